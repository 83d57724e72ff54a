// The slanted grid sheet on a recording surface in millimetres: the box and the workshop name
// under the grid, and the lines each choice draws, down to the last row.

#include "tools/figures/slanted_grid_sheet.h"

#include "common/drawing/recording_surface.h"

#include "support/sheet_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

using SheetSurface = testsupport::PortraitMillimetrePage;

// The grid stands this far inside the area's left and top edges.
constexpr double Inset = SheetEdgeClearance;

SlantedGridSheetInput InputFor(SlantedGridValues values, SlantedLines lines)
{
    return {PitchOf(values), BoundedCells(SheetCounts(values)).value(), lines};
}

std::vector<DrawRecord> GridLines(const rt::DrawingLog &log) { return log.ofKind(DrawKind::Line); }

double Lowest(const std::vector<DrawRecord> &lines)
{
    double lowest = 0;
    for (const DrawRecord &line : lines)
        lowest = std::max({lowest, line.points[0].y(), line.points[1].y()});
    return lowest;
}

double Rightmost(const std::vector<DrawRecord> &lines)
{
    double rightmost = 0;
    for (const DrawRecord &line : lines)
        rightmost = std::max({rightmost, line.points[0].x(), line.points[1].x()});
    return rightmost;
}

bool IsVertical(const DrawRecord &line) { return line.points[0].x() == line.points[1].x(); }
bool IsHorizontal(const DrawRecord &line) { return line.points[0].y() == line.points[1].y(); }

// The box keeps the width the surface has; the grid is drawn one dot wide.
TEST(SlantedGridSheetDrawing, BoxInTheCurrentWidthThenTheNameThenTheGrid)
{
    SheetSurface surface;
    surface.SetDrawWidth(5);

    DrawSlantedGridSheet(surface, InputFor({10, 60}, SlantedLines::Vertical));

    const std::vector<DrawRecord> &records = surface.log().records();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].kind, DrawKind::Box);
    EXPECT_EQ(records[0].points, (std::vector<QPointF>{{5, 260}, {200, 275}}));
    EXPECT_EQ(records[0].width, 5);
    EXPECT_EQ(records[1].kind, DrawKind::Text);
    EXPECT_EQ(records[1].text, QStringLiteral("TAKIBI工房  "));
    EXPECT_EQ(records[1].points.front(), QPointF(20, 280));
    EXPECT_EQ(records[1].fontSize, 10);
    for (auto record = records.begin() + 2; record != records.end(); ++record) {
        EXPECT_EQ(record->kind, DrawKind::Line);
        EXPECT_EQ(record->width, 1);
    }
}

// 25 rows of 11 cells (a twelfth would end at 207.8 mm, beyond the printable width): the centre
// vertical, the four sides and the left vertical of each.
TEST(SlantedGridSheetDrawing, VerticalLinesReachHalfACellBelowTheLastRow)
{
    SheetSurface surface;
    DrawSlantedGridSheet(surface, InputFor({10, 60}, SlantedLines::Vertical));

    const std::vector<DrawRecord> lines = GridLines(surface.log());
    EXPECT_EQ(lines.size(), 25u * 11u * 6u);
    EXPECT_EQ(Lowest(lines), 255 + Inset);
    EXPECT_NEAR(Rightmost(lines), 11 * 17.3205 + Inset, 1e-3);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), IsVertical), 25 * 11 * 2);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), IsHorizontal), 0);
    // The first cell: its centre vertical first, its left vertical last.
    EXPECT_NEAR(lines[0].points[0].x(), 8.66 + Inset, 1e-3);
    EXPECT_EQ(lines[5].points, (std::vector<QPointF>{{Inset, 5 + Inset}, {Inset, 15 + Inset}}));
}

TEST(SlantedGridSheetDrawing, WithHorizontalsTheLastRowHasNoLeftVerticals)
{
    SheetSurface surface;
    DrawSlantedGridSheet(surface, InputFor({10, 60}, SlantedLines::VerticalAndHorizontal));

    const std::vector<DrawRecord> lines = GridLines(surface.log());
    EXPECT_EQ(lines.size(), 25u * 11u * 7u + 24u * 11u);
    EXPECT_EQ(Lowest(lines), 250 + Inset);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), IsHorizontal), 25 * 11 * 2);
    // The last cell ends with its bottom horizontal; the one above it with its left vertical.
    EXPECT_TRUE(IsHorizontal(lines.back()));
    EXPECT_EQ(lines.back().points[0].y(), 250 + Inset);
    const DrawRecord &aboveLast = lines[lines.size() - 7 * 11 - 1];
    EXPECT_TRUE(IsVertical(aboveLast));
    EXPECT_EQ(aboveLast.points[1].y(), 245 + Inset);
}

TEST(SlantedGridSheetDrawing, SlantedOnlyDrawsTheFourSides)
{
    SheetSurface surface;
    DrawSlantedGridSheet(surface, InputFor({10, 30}, SlantedLines::SlantedOnly));

    const std::vector<DrawRecord> lines = GridLines(surface.log());
    EXPECT_EQ(lines.size(), 25u * 34u * 4u); // 36 counted, two beyond the printable width
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const DrawRecord &line) {
                  return IsVertical(line) || IsHorizontal(line);
              }),
              0);
    EXPECT_NEAR(Rightmost(lines), 34 * 5.7735 + Inset, 1e-3);
}

// A cell size beyond the page, a negative one, or an obtuse angle: the box and the name only.
TEST(SlantedGridSheetDrawing, NoCellsLeaveTheBoxAndTheNameOnly)
{
    for (SlantedGridValues values : {SlantedGridValues{260, 60}, SlantedGridValues{-10, 60}, SlantedGridValues{10, 120}}) {
        SheetSurface surface;
        DrawSlantedGridSheet(surface, InputFor(values, SlantedLines::VerticalAndHorizontal));
        EXPECT_EQ(surface.log().records().size(), 2u) << values.cellSize << " " << values.crossingAngle;
    }
}

} // namespace
