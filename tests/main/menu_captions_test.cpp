#include "main/menu_captions.h"

#include <gtest/gtest.h>

namespace {

struct CaptionCase {
    const char *line;
    std::array<const char *, OperationCount> captions;
    const char *rest;
};

class MenuCaptionSplitTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MenuCaptionSplitTest, GivesTheNineCaptionsAndTheUncutRest)
{
    const CaptionCase &c = GetParam();
    const MenuCaptionSplit split = SplitMenuCaptions(QString::fromUtf8(c.line));
    for (int i = 0; i < OperationCount; ++i)
        EXPECT_EQ(split.pieces[i], QString::fromUtf8(c.captions[i])) << "menu " << OperationMenus[i].name;
    EXPECT_EQ(split.rest, QString::fromUtf8(c.rest));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MenuCaptionSplitTest,
    ::testing::Values(
        // Nine names, each followed by a comma: every menu named, nothing left.
        CaptionCase{"たし算,ひき算,かけ算,わり算,暗算,小数,分数,フリー１,フリー2,",
                    {"たし算", "ひき算", "かけ算", "わり算", "暗算", "小数", "分数", "フリー１", "フリー2"},
                    ""},
        // The last comma missing: free2 stays empty and its name is left over.
        CaptionCase{"a,b,c,d,e,f,g,h,i", {"a", "b", "c", "d", "e", "f", "g", "h", ""}, "i"},
        // Ten names: the tenth piece is cut off but names no menu.
        CaptionCase{"a,b,c,d,e,f,g,h,i,j,", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, ""},
        // Eleven names: the text after the tenth comma is not split.
        CaptionCase{"a,b,c,d,e,f,g,h,i,j,k,l,", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "k,l,"},
        // Three commas fill the first three menus.
        CaptionCase{"a,b,c,", {"a", "b", "c", "", "", "", "", "", ""}, ""},
        // No comma: every caption empty, the line uncut.
        CaptionCase{"たし算", {"", "", "", "", "", "", "", "", ""}, "たし算"},
        // Empty names between commas stay empty; blanks are kept.
        CaptionCase{",, x ,", {"", "", " x ", "", "", "", "", "", ""}, ""}));

TEST(PlaceholderMenuCaptions, AreFree1ToFree9WithAsciiDigits)
{
    const auto captions = PlaceholderMenuCaptions();
    EXPECT_EQ(captions.front(), QStringLiteral("フリー1"));
    EXPECT_EQ(captions.back(), QStringLiteral("フリー9"));
}

} // namespace
