// The figure sheet on a recording surface in millimetres: cells, the divisor, the four passes,
// sector colour and the closing lines of free polygons.

#include "tools/figures/shape_drawing_sheet.h"

#include "common/drawing/printer.h"
#include "common/drawing/recording_surface.h"

#include "support/sheet_pages.h"

#include <gtest/gtest.h>

namespace {

using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

using SheetSurface = testsupport::PortraitMillimetrePage;

ShapeSlot TriangleSlot(double height = 200, double base = 200)
{
    CurrentDrawing drawing;
    drawing.StoreCorners(TriangleCorners({height, base, 0, 0}), 3, TriangleKind);
    ShapeSlot slot;
    slot.registered = true;
    StoreDrawingInSlot(slot, drawing);
    return slot;
}

ShapeSlot QuadrilateralSlot()
{
    CurrentDrawing drawing;
    drawing.StoreCorners(QuadrilateralCorners({}), 4, QuadrilateralKind);
    ShapeSlot slot;
    slot.registered = true;
    StoreDrawingInSlot(slot, drawing);
    return slot;
}

ShapeSlot SectorSlot(int radius, int angle)
{
    ShapeSlot slot;
    slot.registered = true;
    slot.kind = CircleKind;
    slot.radius = radius;
    slot.centralAngle = angle;
    return slot;
}

ShapeSlot PolygonSlot(int points)
{
    CurrentDrawing drawing;
    for (int i = 1; i <= points; ++i)
        drawing.AddPolygonPoint(QPoint(20 * i, i % 2 == 0 ? 0 : 60));
    drawing.kind = PolygonKind;
    ShapeSlot slot;
    slot.registered = true;
    StoreDrawingInSlot(slot, drawing);
    return slot;
}

std::vector<DrawRecord> Lines(const SheetSurface &surface) { return surface.log().ofKind(DrawKind::Line); }

void ExpectLine(const DrawRecord &line, QPointF from, QPointF to)
{
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_NEAR(line.points[0].x(), from.x(), 0.01);
    EXPECT_NEAR(line.points[0].y(), from.y(), 0.01);
    EXPECT_NEAR(line.points[1].x(), to.x(), 0.01);
    EXPECT_NEAR(line.points[1].y(), to.y(), 0.01);
}

TEST(ShapeSheetTest, TitleStandsAtTheTopInThirtyPoints)
{
    SheetSurface surface;
    DrawShapeSheet(surface, {QStringLiteral("さんかくけい"), 3, {}});
    const auto title = surface.log().findText(QStringLiteral("さんかくけい"));
    ASSERT_TRUE(title.has_value());
    EXPECT_DOUBLE_EQ(title->points[0].x(), 10);
    EXPECT_DOUBLE_EQ(title->points[0].y(), 10);
    EXPECT_DOUBLE_EQ(title->fontSize, 30);
    EXPECT_TRUE(Lines(surface).empty());
}

struct TriangleCellCase {
    int slot;
    int divisor;
    QPointF a, b, c;
};

class TriangleCellTest : public ::testing::TestWithParam<TriangleCellCase> {};

// Lines B -> C, C -> A, A -> B of the 200 × 200 right triangle.
TEST_P(TriangleCellTest, CornersAreScaledIntoTheSlotsCell)
{
    const TriangleCellCase &c = GetParam();
    SlotArray shapeSlots{};
    shapeSlots[static_cast<std::size_t>(c.slot)] = TriangleSlot();
    SheetSurface surface;
    DrawShapeSheet(surface, {QStringLiteral("t"), c.divisor, shapeSlots});
    const auto lines = Lines(surface);
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[0], c.b, c.c);
    ExpectLine(lines[1], c.c, c.a);
    ExpectLine(lines[2], c.a, c.b);
}

// How far inside the page's right edge and foot a figure scaled down to them ends, in mm.
constexpr double EdgeClearance = 0.5;
// The printable page's right edge and foot in millimetres, less that clearance.
constexpr double PageRight = 4760 / 600.0 * 25.4 - EdgeClearance;
constexpr double PageFoot = 6816 / 600.0 * 25.4 - EdgeClearance;
// Slot 1 at 50 % would reach 215 mm across: scaled about its corner (110, 30) to the edge.
constexpr double RightColumnScale = (PageRight - 110) / 105;
// Slot 4 at 100 % would reach 400 mm down: scaled about its corner (10, 190) to the foot.
constexpr double BottomRowScale = (PageFoot - 190) / 210;

INSTANTIATE_TEST_SUITE_P(
    Scales, TriangleCellTest,
    ::testing::Values(TriangleCellCase{0, 3, {13.333, 100}, {80, 100}, {80, 33.333}},
                      TriangleCellCase{1, 2,
                                       {110 + 5 * RightColumnScale, 30 + 105 * RightColumnScale},
                                       {110 + 105 * RightColumnScale, 30 + 105 * RightColumnScale},
                                       {110 + 105 * RightColumnScale, 30 + 5 * RightColumnScale}},
                      TriangleCellCase{4, 1,
                                       {10 + 10 * BottomRowScale, 190 + 210 * BottomRowScale},
                                       {10 + 210 * BottomRowScale, 190 + 210 * BottomRowScale},
                                       {10 + 210 * BottomRowScale, 190 + 10 * BottomRowScale}},
                      TriangleCellCase{5, 3, {113.333, 260}, {180, 260}, {180, 193.333}}));

TEST(ShapeSheetTest, CellsRunTwoARow)
{
    const QPointF expected[] = {{10, 30}, {110, 30}, {10, 110}, {110, 110}, {10, 190}, {110, 190}};
    for (int k = 0; k < SlotCount; ++k)
        EXPECT_EQ(ShapeCellOrigin(k), expected[k]) << "slot " << k;
}

TEST(ShapeSheetTest, QuadrilateralGoesRoundItsFourCorners)
{
    SlotArray shapeSlots{};
    shapeSlots[2] = QuadrilateralSlot();
    SheetSurface surface;
    DrawShapeSheet(surface, {QString(), 2, shapeSlots});
    const auto lines = Lines(surface);
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], {15, 115}, {115, 115});
    ExpectLine(lines[1], {115, 115}, {115, 215});
    ExpectLine(lines[2], {115, 215}, {15, 215});
    ExpectLine(lines[3], {15, 215}, {15, 115});
}

TEST(ShapeSheetTest, FiguresGoOutInFourPassesWhateverTheirSlots)
{
    SlotArray shapeSlots{};
    shapeSlots[0] = PolygonSlot(3);
    shapeSlots[1] = SectorSlot(90, 120);
    shapeSlots[2] = QuadrilateralSlot();
    shapeSlots[3] = TriangleSlot();
    shapeSlots[4] = TriangleSlot(100, 100);
    SheetSurface surface;
    DrawShapeSheet(surface, {QStringLiteral("t"), 3, shapeSlots});

    std::vector<QPointF> cellOfEachFigure;
    std::vector<DrawKind> kinds;
    for (const DrawRecord &record : surface.log().records()) {
        if (record.kind == DrawKind::Text)
            continue;
        kinds.push_back(record.kind);
        cellOfEachFigure.push_back(record.points[0]);
    }
    const std::vector<DrawKind> expected = {
        DrawKind::Line, DrawKind::Line, DrawKind::Line,                  // triangle, slot 3
        DrawKind::Line, DrawKind::Line, DrawKind::Line,                  // triangle, slot 4
        DrawKind::Line, DrawKind::Line, DrawKind::Line, DrawKind::Line,  // quadrilateral, slot 2
        DrawKind::Circle,                                                // sector, slot 1
        DrawKind::Line, DrawKind::Line, DrawKind::Line};                 // polygon, slot 0
    ASSERT_EQ(kinds, expected);
    EXPECT_GE(cellOfEachFigure[0].x(), 110); // slot 3 is in the right column
    EXPECT_LT(cellOfEachFigure[3].x(), 110); // slot 4 in the left
    EXPECT_GE(cellOfEachFigure[3].y(), 190);
    EXPECT_GE(cellOfEachFigure[6].y(), 110); // slot 2, second row
    EXPECT_LT(cellOfEachFigure[11].y(), 110); // slot 0, first row
}

TEST(ShapeSheetTest, SectorsAreBlackAndLinesTakeThePrintersColour)
{
    SlotArray shapeSlots{};
    shapeSlots[0] = TriangleSlot();
    shapeSlots[1] = SectorSlot(100, 180);
    SheetSurface surface;
    surface.SetForeColor(Qt::red);
    DrawShapeSheet(surface, {QString(), 3, shapeSlots});

    const auto circles = surface.log().ofKind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].color, QColor(Qt::black));
    EXPECT_NEAR(circles[0].points[0].x(), 110 / 3.0 + 110, 1e-9);
    EXPECT_NEAR(circles[0].points[0].y(), 110 / 3.0 + 30, 1e-9);
    EXPECT_DOUBLE_EQ(circles[0].radius, 100 / 3.0);
    EXPECT_DOUBLE_EQ(*circles[0].start, -0.001);
    EXPECT_DOUBLE_EQ(*circles[0].end, -3.14159);
    for (const DrawRecord &line : Lines(surface))
        EXPECT_EQ(line.color, QColor(Qt::red));
}

struct PolygonCase {
    int points;
    std::size_t lines;
};

class PolygonSlotTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonSlotTest, JoinsItsPointsAndClosesBackToTheFirst)
{
    SlotArray shapeSlots{};
    shapeSlots[0] = PolygonSlot(GetParam().points);
    SheetSurface surface;
    DrawShapeSheet(surface, {QString(), 1, shapeSlots});
    const auto lines = Lines(surface);
    ASSERT_EQ(lines.size(), GetParam().lines);
    if (lines.empty())
        return;
    // Point j is (20 j, 0 or 60) drawn from the cell corner (10, 30).
    for (std::size_t j = 0; j + 1 < lines.size(); ++j)
        EXPECT_DOUBLE_EQ(lines[j].points[0].x(), 10 + 20.0 * static_cast<double>(j + 1));
    ExpectLine(lines.back(), {10 + 20.0 * GetParam().points, GetParam().points % 2 == 0 ? 30.0 : 90.0}, {30, 90});
}

// No stray dot at the cell corner for fewer than two points.
INSTANTIATE_TEST_SUITE_P(Counts, PolygonSlotTest,
                         ::testing::Values(PolygonCase{0, 0}, PolygonCase{1, 0}, PolygonCase{2, 2},
                                           PolygonCase{5, 5}));

TEST(ShapeSheetTest, SlotsWithoutAKindOrUnregisteredDrawNothing)
{
    SlotArray shapeSlots{};
    shapeSlots[0] = TriangleSlot();
    shapeSlots[0].kind.clear(); // registered again without a new drawing
    shapeSlots[1] = TriangleSlot();
    shapeSlots[1].registered = false;
    SheetSurface surface;
    DrawShapeSheet(surface, {QStringLiteral("t"), 3, shapeSlots});
    EXPECT_TRUE(Lines(surface).empty());
    EXPECT_TRUE(surface.log().ofKind(DrawKind::Circle).empty());
}

TEST(ShapeSheetTest, OnlyOneHundredPerCentIsLandscape)
{
    EXPECT_EQ(ShapeSheetOrientation(1), rt::Printer::Landscape);
    EXPECT_EQ(ShapeSheetOrientation(2), rt::Printer::Portrait);
    EXPECT_EQ(ShapeSheetOrientation(3), rt::Printer::Portrait);
}

// An arc's extent is taken from points a degree apart: to within a hundredth of a millimetre.
constexpr double ArcTolerance = 0.01;

// Whether every line end and every circle's whole disc lies on the page.
void ExpectOnThePage(const rt::RecordingSurface &surface)
{
    const QRectF page(0, 0, surface.ScaleWidth(), surface.ScaleHeight());
    const auto on = [&](QPointF p) {
        return p.x() >= -ArcTolerance && p.y() >= -ArcTolerance && p.x() <= page.right() + ArcTolerance &&
               p.y() <= page.bottom() + ArcTolerance;
    };
    for (const DrawRecord &line : surface.log().ofKind(DrawKind::Line)) {
        EXPECT_TRUE(on(line.points[0]) && on(line.points[1]))
            << line.points[0].x() << "," << line.points[0].y() << " - " << line.points[1].x() << "," << line.points[1].y();
    }
    for (const DrawRecord &circle : surface.log().ofKind(DrawKind::Circle)) {
        const QPointF c = circle.points[0];
        // A half disc above its diameter reaches no lower than its centre.
        EXPECT_TRUE(on(c - QPointF(circle.radius, circle.radius)) && on(c + QPointF(circle.radius, 0)))
            << c.x() << "," << c.y() << " r " << circle.radius;
    }
}

// At 50 % the right column and the bottom row used to run off the page (to 224 and 314 mm),
// at 100 % the default triangle's base and the circle: each figure is scaled down about its
// cell's corner, just enough, and a figure that fits keeps its place.
TEST(ShapeSheetTest, EveryFigureStaysOnThePageAtEveryScale)
{
    SlotArray shapeSlots{};
    for (int k = 0; k < SlotCount; ++k)
        shapeSlots[static_cast<std::size_t>(k)] = k % 2 == 0 ? TriangleSlot() : SectorSlot(120, 180);
    {
        SCOPED_TRACE("50 %");
        SheetSurface surface;
        DrawShapeSheet(surface, {QStringLiteral("さんかくとはんえん"), 2, shapeSlots});
        ExpectOnThePage(surface);
        // Slot 0's triangle reaches 115 mm across and 135 down: as laid out.
        ExpectLine(Lines(surface)[0], {115, 135}, {115, 35});
    }
    {
        SCOPED_TRACE("100 %, landscape");
        testsupport::LandscapeMillimetrePage surface;
        DrawShapeSheet(surface, {QStringLiteral("さんかくとはんえん"), 1, shapeSlots});
        ExpectOnThePage(surface);
        const auto circles = surface.log().ofKind(DrawKind::Circle);
        ASSERT_EQ(circles.size(), 3u);
        // The circle of slot 1 ends half a millimetre inside the right edge or the foot: scaled
        // no more than it must be.
        const QPointF c = circles[0].points[0];
        EXPECT_NEAR(std::min(surface.ScaleWidth() - (c.x() + circles[0].radius), surface.ScaleHeight() - c.y()),
                    EdgeClearance, ArcTolerance);
    }
}

} // namespace
