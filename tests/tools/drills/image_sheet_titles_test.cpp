// The sheets printed from a card window's image take a title only as long as it prints whole
// at the legible floor or larger: the title box at its declared length shows every character,
// and its type, shrunk with the image onto the page, is at least 6 pt.

#include "common/fit_to_room.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"
#include "tools/drills/make_ten_window.h"
#include "tools/drills/triangle_cards_window.h"

#include <QApplication>
#include <QInputMethodEvent>

namespace {

class ImageSheetTitle : public testsupport::ToolWindowTest {
protected:
    // The title at its longest, in the widest characters, as an input method commits it; then
    // the sheet printed and the type the title comes out at, measured from the page.
    void ExpectLongestTitlePrintsLegibly(rt::ToolWindow &window, rt::TextBox &title, rt::CommandButton &print)
    {
        title.setText(QString());
        ASSERT_TRUE(title.Accepts().has_value());
        const int most = title.Accepts()->Characters();
        const auto commit = [&title](const QString &text) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(&title, &event);
        };
        commit(QString(most + 1, QChar(0x7DF4)));
        EXPECT_TRUE(title.Text().isEmpty()) << "a title beyond the length is refused whole";
        EXPECT_FALSE(title.TypingHint().isEmpty());
        commit(QString(most, QChar(0x7DF4)));
        EXPECT_EQ(title.Text().size(), most);
        EXPECT_TRUE(testsupport::ShowsWholeText(title));

        testsupport::Click(&print);
        ASSERT_FALSE(Jobs().empty());
        const std::vector<rt::DrawRecord> pictures = Jobs().back().pages.at(0).ofKind(rt::DrawKind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        const double printedTwips = pictures[0].points.at(1).x() - pictures[0].points.at(0).x();
        const double shrink = printedTwips / (window.client()->width() * 15.0);
        EXPECT_GE(title.font().pointSizeF() * shrink, rt::LegibleFloorPoints - 1e-6)
            << title.font().pointSizeF() << " pt shrunk by " << shrink;
    }
};

TEST_F(ImageSheetTitle, TriangleCardsInBothSizes)
{
    Form20 &form = rt::Windows::show<Form20>();
    ExpectLongestTitlePrintsLegibly(form, *form.Text1, *form.Command3);
    testsupport::Click(form.Command5); // enlarged
    ExpectLongestTitlePrintsLegibly(form, *form.Text1, *form.Command3);
}

TEST_F(ImageSheetTitle, MakeTen)
{
    Form15 &form = rt::Windows::show<Form15>();
    ExpectLongestTitlePrintsLegibly(form, *form.Text1, *form.Command1);
}

} // namespace
