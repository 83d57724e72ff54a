// The shape drawing window's arithmetic: snap, corners, presets, sectors, read-outs, the
// outline's bounds and the six slots.

#include "tools/figures/shape_drawing.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace figures;

// ---- snap

struct SnapCase {
    int pixel;
    int snapped;
};

class SnapToGridTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToGridTest, MovesToTheNearestTenHalvesUp)
{
    EXPECT_EQ(SnapToGrid(GetParam().pixel), GetParam().snapped);
}

// Halves go up: 25 becomes 30 and 35 becomes 40, while 24 drops to 20. 0 and 20 are already on the
// grid and stay put, and 264 shows the rule holds past one hundred.
INSTANTIATE_TEST_SUITE_P(Pixels, SnapToGridTest,
                         ::testing::Values(SnapCase{24, 20}, SnapCase{25, 30}, SnapCase{29, 30},
                                           SnapCase{35, 40}, SnapCase{45, 50}, SnapCase{0, 0},
                                           SnapCase{20, 20}, SnapCase{264, 260}));

// ---- corners

struct CornerCase {
    const char *name;
    SideSettings sides;
    // Four entries for a three-cornered figure: in every case below the fourth repeats the first.
    std::array<QPoint, 4> triangle;
    std::array<QPoint, 4> quadrilateral;
};

class CornersTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornersTest, FollowLengthsAndSliders)
{
    EXPECT_EQ(TriangleCorners(GetParam().sides), GetParam().triangle);
    EXPECT_EQ(QuadrilateralCorners(GetParam().sides), GetParam().quadrilateral);
}

// Tracing the presets: in the trapezoid {150, 150, 60, 60} the quadrilateral's top-left corner
// moves from 10 to 70 and its bottom-right from 160 to 220, and the triangle's second corner rises
// from 160 to 100. In the equilateral case the -100 puts the apex at 210 - 100 = 110 and the
// top-left corner at -90. The height there is parsed from the text "173.2", so the foot lands at
// 10 + 173.2 = 183.2, which rounds to 183.
INSTANTIATE_TEST_SUITE_P(
    Settings, CornersTest,
    ::testing::Values(
        // Right triangle with the right angle at B; a b × h rectangle at (10, 10).
        CornerCase{"defaults", {200, 200, 0, 0},
                   {QPoint(10, 210), QPoint(210, 210), QPoint(210, 10), QPoint(10, 210)},
                   {QPoint(10, 10), QPoint(210, 10), QPoint(210, 210), QPoint(10, 210)}},
        // 正三角形 from a base of 200: the height read "173.2" unrounded, apex over the middle.
        CornerCase{"equilateral", {rt::Val(EquilateralHeightText(200)), 200, -100, 0},
                   {QPoint(10, 183), QPoint(210, 183), QPoint(110, 10), QPoint(10, 183)},
                   {QPoint(-90, 10), QPoint(210, 10), QPoint(210, 183), QPoint(10, 183)}},
        // 台形.
        CornerCase{"trapezoid", {150, 150, 60, 60},
                   {QPoint(10, 160), QPoint(160, 100), QPoint(220, 10), QPoint(10, 160)},
                   {QPoint(70, 10), QPoint(160, 10), QPoint(220, 160), QPoint(10, 160)}},
        // Each coordinate rounds halves to even: 182.5 -> 182, 100.5 -> 100.
        CornerCase{"halves", {172.5, 90.5, 5, 30},
                   {QPoint(10, 182), QPoint(100, 152), QPoint(105, 10), QPoint(10, 182)},
                   {QPoint(15, 10), QPoint(100, 10), QPoint(130, 182), QPoint(10, 182)}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- presets and ranges

TEST(ShapePresetsTest, EquilateralHeightIsWrittenWithoutABlank)
{
    // The height is base × √3 / 2, written to one decimal: 200 gives 173.2 and 100 gives 86.6.
    EXPECT_EQ(EquilateralHeightText(200), QStringLiteral("173.2"));
    EXPECT_EQ(EquilateralHeightText(100), QStringLiteral("86.6"));
}

TEST(ShapePresetsTest, HalfOfAMaximumRoundsHalvesToEven)
{
    // Half of 5 is 2.5, rounded to the even 2, and half of 7 is 3.5, rounded to 4. Negatives
    // mirror this, so -7 gives -4.
    EXPECT_EQ(HalfOf(200), 100);
    EXPECT_EQ(HalfOf(5), 2);
    EXPECT_EQ(HalfOf(7), 4);
    EXPECT_EQ(HalfOf(-7), -4);
}

TEST(ShapePresetsTest, RangesComeInOrder)
{
    // Bounds given high then low are swapped, so the range comes out the same whichever end is
    // passed first.
    const SliderRange reversed = OrderedRange(50, -50);
    EXPECT_EQ(reversed.min, -50);
    EXPECT_EQ(reversed.max, 50);
    const SliderRange ordered = OrderedRange(0, 120);
    EXPECT_EQ(ordered.min, 0);
    EXPECT_EQ(ordered.max, 120);
}

// ---- sectors

struct SectorCase {
    int radius;
    int angle;
    bool drawable;
};

class DrawableSectorTest : public ::testing::TestWithParam<SectorCase> {};

// The radius must be positive and the angle between 0 and 360 inclusive. Both ends of the angle
// pass, 361 and -1 fail, and so do radii of 0 and -5.
TEST_P(DrawableSectorTest, NeedsARadiusAndAnAngleWithinOneTurn)
{
    EXPECT_EQ(IsDrawableSector(GetParam().radius, GetParam().angle), GetParam().drawable);
}

INSTANTIATE_TEST_SUITE_P(Values, DrawableSectorTest,
                         ::testing::Values(SectorCase{100, 180, true}, SectorCase{1, 0, true},
                                           SectorCase{1, 360, true}, SectorCase{0, 90, false},
                                           SectorCase{-5, 90, false}, SectorCase{100, 361, false},
                                           SectorCase{100, -1, false}));

TEST(SectorTest, ArcStartsJustPastThreeOClockWithARadiusAtEachEnd)
{
    // For a radius of 100 the centre is 10 + 100 = 110 and the start is a fixed -0.001 rather than
    // 0. The end is minus the angle in radians with π taken as 3.14159, so 180 degrees gives
    // -3.14159.
    const SectorArc half = SectorOf(100, 180);
    EXPECT_DOUBLE_EQ(half.centre, 110);
    EXPECT_DOUBLE_EQ(half.radius, 100);
    EXPECT_DOUBLE_EQ(half.start, -0.001);
    EXPECT_DOUBLE_EQ(half.end, -3.14159);

    // The third argument divides the size: the centre is (10 + 200) / 2 = 105 and the radius 200 /
    // 2 = 100, while the end still follows the full 90 degrees.
    const SectorArc scaled = SectorOf(200, 90, 2);
    EXPECT_DOUBLE_EQ(scaled.centre, 105);
    EXPECT_DOUBLE_EQ(scaled.radius, 100);
    EXPECT_DOUBLE_EQ(scaled.end, -90 * 3.14159 / 180);
}

TEST(SectorTest, NoAngleEndsWithoutARadius)
{
    const SectorArc none = SectorOf(50, 0);
    // The end must be a plain zero; signbit rules out the negative zero that negating a zero
    // product would give.
    EXPECT_EQ(none.end, 0.0);
    EXPECT_FALSE(std::signbit(none.end));
}

// ---- read-outs

TEST(ReadoutTest, ShowPointerWithTheLeadingBlank)
{
    // The x read-out puts an arrow and a blank before the number, and the y read-out a blank
    // before and the arrow after. Zero is written as 0, with no special case.
    EXPECT_EQ(PointerXReadout(120), QStringLiteral("↓ 120"));
    EXPECT_EQ(PointerYReadout(85), QStringLiteral(" 85→"));
    EXPECT_EQ(PointerXReadout(0), QStringLiteral("↓ 0"));
}

// ---- the outline

CurrentDrawing PolygonOf(int points)
{
    // Point i is (10 i, 20 i), so any entry's value shows which add put it there; points are
    // stored from entry 1.
    CurrentDrawing drawing;
    for (int i = 1; i <= points; ++i)
        drawing.AddPolygonPoint(QPoint(10 * i, 20 * i));
    return drawing;
}

TEST(OutlineTest, HoldsAtMostTwentyNinePoints)
{
    // A full outline refuses one more point and keeps its count. Entry 29 holds the last point
    // added, (290, 580), entry 30 stays default, and closing adds the first point again for 30
    // vertices.
    CurrentDrawing drawing = PolygonOf(MaxPolygonPoints);
    ASSERT_EQ(drawing.pointCount, 29);
    EXPECT_FALSE(drawing.AddPolygonPoint(QPoint(1, 1)));
    EXPECT_EQ(drawing.pointCount, 29);
    EXPECT_EQ(drawing.points[29], QPoint(290, 580));
    EXPECT_EQ(drawing.points[30], QPoint());
    EXPECT_EQ(drawing.ClosedPolygon().size(), 30u);
}

TEST(OutlineTest, TakingBackStopsAtNoPoint)
{
    // Taking back the only point succeeds. A second take-back at zero returns false and leaves the
    // count at 0 rather than below it.
    CurrentDrawing drawing = PolygonOf(1);
    EXPECT_TRUE(drawing.TakeBackPoint());
    EXPECT_FALSE(drawing.TakeBackPoint());
    EXPECT_EQ(drawing.pointCount, 0);
    // The next point goes to entry 1 again.
    drawing.AddPolygonPoint(QPoint(30, 50));
    EXPECT_EQ(drawing.points[1], QPoint(30, 50));
}

TEST(OutlineTest, ClosedPolygonReturnsToTheFirstPoint)
{
    // Fewer than two points close to nothing. With two or more the first point is appended again,
    // so two points give three vertices.
    EXPECT_TRUE(PolygonOf(0).ClosedPolygon().empty());
    EXPECT_TRUE(PolygonOf(1).ClosedPolygon().empty());
    EXPECT_EQ(PolygonOf(2).ClosedPolygon(),
              (std::vector<QPointF>{QPointF(10, 20), QPointF(20, 40), QPointF(10, 20)}));
    EXPECT_EQ(PolygonOf(3).ClosedPolygon(),
              (std::vector<QPointF>{QPointF(10, 20), QPointF(20, 40), QPointF(30, 60), QPointF(10, 20)}));
}

// ---- slots

CurrentDrawing TriangleDrawing()
{
    CurrentDrawing drawing;
    // Default sides give the 200 × 200 right triangle of the defaults case, stored as three
    // corners.
    drawing.StoreCorners(TriangleCorners({}), 3, TriangleKind);
    return drawing;
}

TEST(ShapeSlotsTest, SixRegistrationsFillTheSlotsInOrderAndASeventhChangesNothing)
{
    ShapeSlots shapeSlots;
    // Each registration goes to the slot CurrentSlot reports, 0 to 5 in turn, and a success clears
    // the drawing's kind.
    for (int k = 0; k < SlotCount; ++k) {
        CurrentDrawing drawing;
        drawing.kind = CircleKind;
        drawing.radius = 10 * (k + 1);
        ASSERT_EQ(shapeSlots.CurrentSlot(), k);
        ASSERT_TRUE(shapeSlots.Register(drawing));
        EXPECT_TRUE(drawing.kind.isEmpty());
    }
    EXPECT_EQ(shapeSlots.CurrentSlot(), std::nullopt);
    // Once all six slots are registered there is no current slot. The snapshot lets the loop below
    // show that the seventh attempt altered none of them.
    const SlotArray before = shapeSlots.all();

    CurrentDrawing seventh = TriangleDrawing();
    // A refused registration returns false and leaves the drawing's kind as it was.
    EXPECT_FALSE(shapeSlots.Register(seventh));
    EXPECT_EQ(seventh.kind, TriangleKind);
    for (int k = 0; k < SlotCount; ++k) {
        EXPECT_TRUE(shapeSlots.slot(k).registered);
        EXPECT_EQ(shapeSlots.slot(k).kind, CircleKind);
        EXPECT_EQ(shapeSlots.slot(k).radius, before[static_cast<std::size_t>(k)].radius);
        EXPECT_EQ(shapeSlots.slot(k).radius, 10 * (k + 1));
    }
}

TEST(ShapeSlotsTest, AFigureRegisteredTwiceFillsTheSecondSlotWithNoKind)
{
    ShapeSlots shapeSlots;
    CurrentDrawing drawing = TriangleDrawing();
    shapeSlots.Register(drawing);
    // The first Register cleared the drawing's kind, so the second stores an empty kind. The
    // corners are not cleared, so they reach slot 1 too, and the current slot moves on to 2.
    shapeSlots.Register(drawing);
    EXPECT_EQ(shapeSlots.slot(0).kind, TriangleKind);
    EXPECT_TRUE(shapeSlots.slot(1).registered);
    EXPECT_TRUE(shapeSlots.slot(1).kind.isEmpty());
    // The points stay with the drawing and go into both slots.
    EXPECT_EQ(shapeSlots.slot(1).points[2], QPoint(210, 10));
    EXPECT_EQ(shapeSlots.CurrentSlot(), 2);
}

TEST(ShapeSlotsTest, StoresPointsUpToThePointCountOnly)
{
    CurrentDrawing drawing = PolygonOf(5);
    drawing.TakeBackPoint();
    drawing.TakeBackPoint();
    drawing.kind = PolygonKind;
    ShapeSlot slot;
    // Five points less two taken back leave three. Only those three are copied, so the slot's
    // entry 4 is empty even though a fourth point was once added.
    StoreDrawingInSlot(slot, drawing);
    EXPECT_EQ(slot.pointCount, 3);
    EXPECT_EQ(slot.points[3], QPoint(30, 60));
    EXPECT_EQ(slot.points[4], QPoint());
}

TEST(ShapeSlotsTest, ResetEmptiesSlotsKindAndPoints)
{
    ShapeSlots shapeSlots;
    CurrentDrawing drawing = TriangleDrawing();
    shapeSlots.Register(drawing);
    drawing = TriangleDrawing();
    // Reset works on the drawing as well as the slots. Afterwards the current slot is 0 again,
    // slot 0 is unregistered with no kind or points, and the drawing has no kind and a count of 0.
    shapeSlots.Reset(drawing);
    EXPECT_EQ(shapeSlots.CurrentSlot(), 0);
    EXPECT_FALSE(shapeSlots.slot(0).registered);
    EXPECT_TRUE(shapeSlots.slot(0).kind.isEmpty());
    EXPECT_EQ(shapeSlots.slot(0).points[1], QPoint());
    EXPECT_TRUE(drawing.kind.isEmpty());
    EXPECT_EQ(drawing.pointCount, 0);
}

TEST(ShapeSlotsTest, FindFreeSlotTakesTheFirstUnregistered)
{
    // The array is value-initialised, so every slot starts unregistered. With slots 0 and 2 taken
    // the first free one is 1, and a full array gives no slot.
    SlotArray shapeSlots{};
    shapeSlots[0].registered = true;
    shapeSlots[2].registered = true;
    EXPECT_EQ(FindFreeSlot(shapeSlots), 1);
    for (ShapeSlot &slot : shapeSlots)
        slot.registered = true;
    EXPECT_EQ(FindFreeSlot(shapeSlots), std::nullopt);
}

} // namespace
