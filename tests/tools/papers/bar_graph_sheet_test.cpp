// The simple bar-graph paper on a recording surface in centimetres: the title, the table's
// separators, the axes, the grid lines of each choice of items and graduations, and the
// dotted grid beside the solid table and axes.

#include "tools/papers/bar_graph_sheet.h"

#include "common/drawing/recording_surface.h"
#include "support/text_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace papers;
using rt::DrawKind;
using rt::DrawRecord;

constexpr double Near = 1e-4;

// A printable A4 portrait area at 600 dpi.
struct SheetSurface : rt::RecordingSurface {
    SheetSurface()
        : rt::RecordingSurface(QSizeF(4760, 6816), 600)
    {
        SetScaleMode(rt::ScaleCentimeters);
    }
};

// The lines of a sheet in their drawing order: the table's separators, the Y and X axes, the
// horizontal grid lines from the axis up, the vertical ones from the Y axis right.
struct SheetLines {
    std::vector<DrawRecord> separators;
    std::vector<DrawRecord> axes;
    std::vector<DrawRecord> rows;
    std::vector<DrawRecord> columns;
};

SheetLines LinesOf(const rt::DrawingLog &log, const BarGraphSheetInput &input)
{
    const std::vector<DrawRecord> lines = log.ofKind(DrawKind::Line);
    const std::size_t items = input.itemCount;
    const std::size_t rows = (input.axis == GraduationAxis::ShortTen ? 10 : input.tickCount) + 1;
    EXPECT_EQ(lines.size(), items + 2 + rows + items + 1);
    SheetLines sheet;
    auto next = lines.begin();
    auto take = [&](std::size_t count, std::vector<DrawRecord> &into) {
        into.assign(next, next + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, lines.end() - next)));
        next += static_cast<std::ptrdiff_t>(into.size());
    };
    take(items, sheet.separators);
    take(2, sheet.axes);
    take(rows, sheet.rows);
    take(lines.size(), sheet.columns);
    return sheet;
}

void ExpectLine(const DrawRecord &line, QPointF from, QPointF to)
{
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_NEAR(line.points[0].x(), from.x(), Near);
    EXPECT_NEAR(line.points[0].y(), from.y(), Near);
    EXPECT_NEAR(line.points[1].x(), to.x(), Near);
    EXPECT_NEAR(line.points[1].y(), to.y(), Near);
}

struct GridCase {
    const char *name;
    short items;
    short ticks;
    GraduationAxis axis;
    double axisY;
    double rowSpacing;
    double columnWidth;
};

void PrintTo(const GridCase &c, std::ostream *out) { *out << c.name; }

class BarGraphGridLines : public ::testing::TestWithParam<GridCase> {};

TEST_P(BarGraphGridLines, TableAxesRowsAndColumns)
{
    const GridCase &c = GetParam();
    SheetSurface surface;
    const BarGraphSheetInput input{QStringLiteral("表題"), c.items, c.ticks, c.axis, false};

    DrawBarGraphSheet(surface, input);

    const SheetLines lines = LinesOf(surface.log(), input);
    for (std::size_t k = 0; k < lines.separators.size(); ++k)
        ExpectLine(lines.separators[k], {2 + k * c.columnWidth, 3}, {2 + k * c.columnWidth, 6});
    ASSERT_EQ(lines.axes.size(), 2u);
    ExpectLine(lines.axes[0], {2, 7}, {2, c.axisY});
    ExpectLine(lines.axes[1], {2, c.axisY}, {20, c.axisY});
    for (std::size_t k = 0; k < lines.rows.size(); ++k)
        ExpectLine(lines.rows[k], {2, c.axisY - k * c.rowSpacing}, {20, c.axisY - k * c.rowSpacing});
    for (std::size_t k = 0; k < lines.columns.size(); ++k)
        ExpectLine(lines.columns[k], {2 + k * c.columnWidth, 7}, {2 + k * c.columnWidth, c.axisY});
    ASSERT_FALSE(lines.rows.empty());
    EXPECT_NEAR(lines.rows.back().points[0].y(), 7, Near);
    ASSERT_FALSE(lines.columns.empty());
    EXPECT_NEAR(lines.columns.back().points[0].x(), 20, Near);
}

// The defaults give separators at 2, 3.5 … 18.5, 13 columns and 31 rows from (2, 7) to (20, 27);
// ten graduations stand 1.3 apart on the axis at 20 whatever the graduation count.
INSTANTIATE_TEST_SUITE_P(
    Choices, BarGraphGridLines,
    ::testing::Values(GridCase{"Defaults", 12, 30, GraduationAxis::Long, 27, 20.0 / 30, 1.5},
                      GridCase{"TwentyItemsTenGraduations", 20, 30, GraduationAxis::ShortTen, 20, 1.3, 0.9},
                      GridCase{"TenGraduationsIgnoreTheCount", 15, 50, GraduationAxis::ShortTen, 20, 1.3, 1.2},
                      GridCase{"FiftyGraduations", 12, 50, GraduationAxis::Long, 27, 0.4, 1.5},
                      GridCase{"TenItemsTwentyGraduations", 10, 20, GraduationAxis::Long, 27, 1, 1.8}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BarGraphSheet, TitleAndTheTwoRowTable)
{
    SheetSurface surface;

    DrawBarGraphSheet(surface, {QStringLiteral("すきなくだもの"), 12, 30, GraduationAxis::Long, false});

    const std::vector<DrawRecord> texts = surface.log().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("すきなくだもの"));
    EXPECT_EQ(texts[0].points.front(), QPointF(1, 1));
    EXPECT_EQ(texts[0].fontSize, 30);
    const std::vector<DrawRecord> boxes = surface.log().ofKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    ExpectLine(boxes[0], {0.1, 3}, {20, 4.5});
    ExpectLine(boxes[1], {0.1, 4.5}, {20, 6});
}

// A 21-character title is printed smaller, whole, on the paper.
TEST(BarGraphSheet, ALongTitleShrinksToEndAtThePrintableEdge)
{
    SheetSurface surface;
    const QString title = QStringLiteral("クラスのみんなのすきなくだものをぼうグラフにしよう");
    DrawBarGraphSheet(surface, {title, 12, 30, GraduationAxis::Long, false});

    const auto printed = surface.log().findText(title);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->points.front(), QPointF(1, 1));
    EXPECT_LT(printed->fontSize, 30);
    EXPECT_TRUE(testsupport::Inside(testsupport::TextBoxOf(surface, *printed),
                                    QRectF(0, 0, surface.ScaleWidth(), surface.ScaleHeight())));
}

// Only the grid is dotted; the style is solid again when the sheet is done.
TEST(BarGraphSheet, DottedGridBesideSolidTableAndAxes)
{
    SheetSurface surface;
    const BarGraphSheetInput input{QStringLiteral("表題"), 15, 40, GraduationAxis::Long, true};

    DrawBarGraphSheet(surface, input);

    for (const DrawRecord &box : surface.log().ofKind(DrawKind::Box))
        EXPECT_EQ(box.style, rt::DrawSolid);
    const SheetLines lines = LinesOf(surface.log(), input);
    for (const auto *solid : {&lines.separators, &lines.axes})
        for (const DrawRecord &line : *solid)
            EXPECT_EQ(line.style, rt::DrawSolid);
    for (const auto *dotted : {&lines.rows, &lines.columns})
        for (const DrawRecord &line : *dotted) {
            EXPECT_EQ(line.style, rt::DrawDot);
            EXPECT_EQ(line.width, 1);
        }
    EXPECT_EQ(surface.DrawStyle(), rt::DrawSolid);
}

} // namespace
