// The blank graph forms' sizes: each kind's prompt and items, and the size a recorded pick
// gives each kind: its own items only, never another kind's, the prompt or nothing.

#include "tools/papers/graph_forms.h"

#include <gtest/gtest.h>

namespace {

using namespace papers;

// name labels the case in gtest output, and size is nullopt where the choice must be refused. A
// GraphSize holds the size first (band right edge, circle radius or bar columns) and then the bar
// rows.
struct SizeCase {
    const char *name;
    GraphKind kind;
    const char *choice;
    std::optional<GraphSize> size;
};

// With this, gtest prints a failing case by its name instead of its raw bytes.
void PrintTo(const SizeCase &c, std::ostream *out) { *out << c.name; }

class GraphSizeResolution : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GraphSizeResolution, OwnItemsOnly)
{
    const SizeCase &c = GetParam();
    // The same text resolves only under its own kind. A band item under Circle, for example, gives
    // nullopt.
    EXPECT_EQ(GraphSizeFor(c.kind, QString::fromUtf8(c.choice)), c.size);
}

// Bar items put rows first, so "30×10" gives 10 columns and 30 rows. Only the full-width "×"
// matches: "40x20" with a Latin x is refused.
INSTANTIATE_TEST_SUITE_P(
    KindAndChoice, GraphSizeResolution,
    ::testing::Values(SizeCase{"BandLarge", GraphKind::Band, "大型帯グラフ", GraphSize{10000, 0}},
                      SizeCase{"BandMiddle", GraphKind::Band, "中型帯グラフ", GraphSize{8000, 0}},
                      SizeCase{"BandSmall", GraphKind::Band, "小型帯グラフ", GraphSize{6000, 0}},
                      SizeCase{"CircleLarge", GraphKind::Circle, "大型円グラフ", GraphSize{3000, 0}},
                      SizeCase{"CircleMiddle", GraphKind::Circle, "中型円グラフ", GraphSize{2500, 0}},
                      SizeCase{"CircleSmall", GraphKind::Circle, "小型円グラフ", GraphSize{2000, 0}},
                      SizeCase{"BarThirtyRowsTenColumns", GraphKind::Bar, "30×10", GraphSize{10, 30}},
                      SizeCase{"BarFortyRowsTwentyColumns", GraphKind::Bar, "40×20", GraphSize{20, 40}},
                      SizeCase{"BarFiftyRowsTwentyColumns", GraphKind::Bar, "50×20", GraphSize{20, 50}},
                      SizeCase{"BandWidthIsNoRadius", GraphKind::Circle, "大型帯グラフ", std::nullopt},
                      SizeCase{"RadiusIsNoColumnCount", GraphKind::Bar, "小型円グラフ", std::nullopt},
                      SizeCase{"GridIsNoBand", GraphKind::Band, "40×20", std::nullopt},
                      SizeCase{"Prompt", GraphKind::Circle, "半径の選択", std::nullopt},
                      SizeCase{"StartText", GraphKind::Bar, "モード選択", std::nullopt},
                      SizeCase{"NothingPicked", GraphKind::Band, "", std::nullopt},
                      SizeCase{"HalfWidthTimes", GraphKind::Bar, "40x20", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// items must equal GraphSizeItems exactly, in order, and each must resolve for its kind.
struct KindCase {
    GraphKind kind;
    const char *name;
    const char *prompt;
    QStringList items;
};

// The three instantiated kinds cover the name, the prompt and the list for band, circle and bar.
class GraphKinds : public ::testing::TestWithParam<KindCase> {};

// Each item of the list resolves for its kind: the combo offers nothing that cannot print.
TEST_P(GraphKinds, NamePromptAndItemsThatPrint)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(GraphKindName(c.kind), QString::fromUtf8(c.name));
    EXPECT_EQ(GraphSizePrompt(c.kind), QString::fromUtf8(c.prompt));
    EXPECT_EQ(GraphSizeItems(c.kind), c.items);
    // Each item in the list must resolve, so any row the combo offers can print.
    for (const QString &item : c.items)
        EXPECT_TRUE(GraphSizeFor(c.kind, item).has_value()) << item.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GraphKinds,
    ::testing::Values(KindCase{GraphKind::Band, "帯グラフ", "帯の幅の選択",
                               {QStringLiteral("大型帯グラフ"), QStringLiteral("中型帯グラフ"),
                                QStringLiteral("小型帯グラフ")}},
                      KindCase{GraphKind::Circle, "円グラフ", "半径の選択",
                               {QStringLiteral("大型円グラフ"), QStringLiteral("中型円グラフ"),
                                QStringLiteral("小型円グラフ")}},
                      KindCase{GraphKind::Bar, "棒グラフ", "マスの選択",
                               {QStringLiteral("30×10"), QStringLiteral("40×20"), QStringLiteral("50×20")}}));

} // namespace
