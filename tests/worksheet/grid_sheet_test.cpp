// The written-calculation sheet as drawn: the grid of each choice, measured from the
// width of "A" in the printer's face, and the twelve numbered problems over them.
#include "worksheet/grid_sheet.h"
#include "worksheet_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using gen::GridChoice;
using rt::DrawKind;
using rt::DrawRecord;
using namespace worksheet_test;

// A line counts as horizontal when its two ends share y. Every other line counts as vertical.
bool IsHorizontal(const DrawRecord &line) { return line.points[0].y() == line.points[1].y(); }

struct GridCase {
    const char *name;
    GridChoice grid;
    // Number of grid columns.
    double cell;     // half-width "A" of IPAMincho: 10 twips per point
    int columns;
    // Number of grid rows.
    int rows;
    // Whether any horizontal lines are drawn; VerticalOnly has none.
    bool horizontals;
};

void PrintTo(const GridCase &c, std::ostream *out) { *out << c.name; }

class GridKinds : public ::testing::TestWithParam<GridCase> {
protected:
    // Each test gets a fresh A4 surface with twelve problems drawn, and its lines are split by
    // direction, each kept in drawing order.
    void SetUp() override
    {
        surface = A4Surface();
        worksheet::PrintWrittenGrid(*surface, GetParam().grid, Numbered(12).problems);
        for (const DrawRecord &line : surface->log().ofKind(DrawKind::Line))
            (IsHorizontal(line) ? horizontals : verticals).push_back(line);
    }

    std::unique_ptr<rt::RecordingSurface> surface;
    std::vector<DrawRecord> horizontals;
    std::vector<DrawRecord> verticals;
};

TEST_P(GridKinds, TwelveGridsOfSquaresMeasuredFromTheLetterA)
{
    const GridCase &c = GetParam();
    const double width = c.columns * c.cell;
    const double height = c.rows * c.cell;

    // Each grid has columns + 1 verticals and doubled horizontals, 2 * (rows + 1). For 4x3 that is
    // 5 and 8 per grid, 60 and 96 for twelve grids.
    ASSERT_EQ(verticals.size(), 12u * (c.columns + 1));
    ASSERT_EQ(horizontals.size(), c.horizontals ? 12u * 2 * (c.rows + 1) : 0u);

    // The first grid (problem 1) at (400, 2000); the last (problem 12) at (7400, 12500).
    for (const auto &[left, top, first] : {std::tuple{400.0, 2000.0, std::size_t(0)},
                                           std::tuple{7400.0, 12500.0, std::size_t(11)}}) {
        // The index math relies on grids being drawn in problem order, each with its verticals
        // from left to right. Grid k's left edge is vertical k * (columns + 1).
        const DrawRecord &leftEdge = verticals[first * (c.columns + 1)];
        const DrawRecord &rightEdge = verticals[first * (c.columns + 1) + c.columns];
        EXPECT_EQ(leftEdge.points, (std::vector<QPointF>{{left, top}, {left, top + height}}));
        EXPECT_EQ(rightEdge.points, (std::vector<QPointF>{{left + width, top}, {left + width, top + height}}));
        EXPECT_EQ(leftEdge.style, rt::DrawSolid);
        EXPECT_EQ(leftEdge.width, 3);
        if (!c.horizontals)
            continue;
        const std::size_t base = first * 2 * (c.rows + 1);
        EXPECT_EQ(horizontals[base].points, (std::vector<QPointF>{{left, top}, {left + width, top}}));
        EXPECT_EQ(horizontals[base + 1].points, (std::vector<QPointF>{{left, top + 10}, {left + width, top + 10}}))
            << "each horizontal doubled 10 twips lower";
        EXPECT_EQ(horizontals[base + 2 * c.rows].points,
                  (std::vector<QPointF>{{left, top + height}, {left + width, top + height}}));
        // Horizontals are dotted and verticals solid, both 3 wide.
        EXPECT_EQ(horizontals[base].style, rt::DrawDot);
        EXPECT_EQ(horizontals[base].width, 3);
    }
}

// When no choice is selected, a 4x3 grid of 550-twip cells is still drawn. Only NoGrid draws no
// lines.
INSTANTIATE_TEST_SUITE_P(EachChoice, GridKinds,
                         ::testing::Values(GridCase{"FourByThree", GridChoice::Grid4x3, 500, 4, 3, true},
                                           GridCase{"SixBySix", GridChoice::Grid6x6, 400, 6, 6, true},
                                           GridCase{"EightByEight", GridChoice::Grid8x8, 300, 8, 8, true},
                                           GridCase{"VerticalOnly", GridChoice::VerticalOnly, 300, 8, 8, false},
                                           GridCase{"NoneSelected", GridChoice::None, 550, 4, 3, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GridSheet, WithoutGridOnlyTheNumberedProblemsArePrinted)
{
    auto surface = A4Surface();
    worksheet::PrintWrittenGrid(*surface, GridChoice::NoGrid, Numbered(12).problems);

    EXPECT_TRUE(surface->log().ofKind(DrawKind::Line).empty());
    EXPECT_EQ(surface->log().texts().size(), 12u);
}

TEST(GridSheet, ProblemsStandOverTheirGridsAfterAllLinesAndMissingOnesKeepTheirNumber)
{
    auto surface = A4Surface();
    QStringList problems = Numbered(11).problems;
    // Eleven problems, with the fifth emptied. Numbers 5 and 12 still print, with nothing after
    // them.
    problems[4] = QString();

    worksheet::PrintWrittenGrid(*surface, GridChoice::Grid4x3, problems);

    const auto &records = surface->log().records();
    const auto firstText = std::find_if(records.begin(), records.end(),
                                        [](const DrawRecord &r) { return r.kind == DrawKind::Text; });
    EXPECT_TRUE(std::all_of(firstText, records.end(), [](const DrawRecord &r) { return r.kind == DrawKind::Text; }))
        << "all twelve grids come before any text";

    const std::vector<DrawRecord> texts = surface->log().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 12u);
    // Labels sit 100 right of and 500 above their grid. Three grids to a row, 3500 twips apart
    // both ways, numbered row by row: (3) ends row 1 and (5) is in the middle of row 2.
    const std::vector<std::tuple<int, QString, double, double>> expected{
        {0, QStringLiteral("(1)P1"), 500, 1500},
        {2, QStringLiteral("(3)P3"), 7500, 1500},
        {4, QStringLiteral("(5)"), 4000, 5000},
        {11, QStringLiteral("(12)"), 7500, 12000},
    };
    for (const auto &[index, text, x, y] : expected) {
        EXPECT_EQ(texts[index].text, text);
        EXPECT_EQ(texts[index].points[0], QPointF(x, y)) << text.toStdString();
        EXPECT_EQ(texts[index].fontSize, 20);
    }
    // Drawing leaves the surface at size 20, width 3 and solid lines.
    EXPECT_EQ(surface->FontSize(), 20);
    EXPECT_EQ(surface->DrawWidth(), 3);
    EXPECT_EQ(surface->DrawStyle(), rt::DrawSolid);
}

TEST(GridSheet, RowsPastTheTwelfthAreNotPrinted)
{
    auto surface = A4Surface();
    // Thirty-six problems are given, and only the first twelve are printed.
    worksheet::PrintWrittenGrid(*surface, GridChoice::NoGrid, Numbered(36).problems);
    EXPECT_EQ(surface->log().texts().back(), QStringLiteral("(12)P12"));
    EXPECT_EQ(surface->log().texts().size(), 12u);
}

} // namespace
