// The circles-and-polygons arithmetic: vertices for whole and fractional n, the layers and the
// chord pattern as recorded lines, and the count of figures that fit on a sheet.

#include "tools/figures/circles_polygons.h"

#include "common/drawing/recording_surface.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

constexpr double Near = 0.01;

// The window's vertex at an angle in degrees.
QPointF AtDegrees(double degrees)
{
    // Degrees are measured from straight below the centre (42, 40) on a radius of 30, with y
    // growing downward: 0° gives (42, 70), 90° gives (72, 40) and 180° gives (42, 10).
    const double radians = degrees * std::numbers::pi / 180;
    return {42 + 30 * std::sin(radians), 40 + 30 * std::cos(radians)};
}

void ExpectPoint(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), Near);
    EXPECT_NEAR(actual.y(), expected.y(), Near);
}

// A screen-sized surface in millimetres.
struct MillimetreSurface : rt::RecordingSurface {
    // The scale mode is set before anything is drawn, so recorded coordinates read in millimetres.
    MillimetreSurface() : rt::RecordingSurface(QSizeF(440, 303), 96) { SetScaleMode(rt::ScaleMillimeters); }
    // Filtering to line records keeps the line indices stable when the same layer also logs points
    // or circles.
    std::vector<DrawRecord> lines() const { return log().ofKind(DrawKind::Line); }
};

// ---- vertices

struct VertexCase {
    double n;
    // A whole index that may pass n; it wraps round the circle rather than being refused.
    int index;
    QPointF expected;
};

class VertexTest : public ::testing::TestWithParam<VertexCase> {};

TEST_P(VertexTest, StandsAtItsAngleFromStraightDown)
{
    ExpectPoint(PolygonVertex(WindowPolygon(GetParam().n), GetParam().index), GetParam().expected);
}

// The table follows vertex k at k·360/n degrees from straight down. For n = 3, P1 at 120° is
// (67.98, 25) and P4 at 480° repeats it. For n = 2.5 the step is 144°, so P3 lands at 432°, the
// same as 72°.
INSTANTIATE_TEST_SUITE_P(Table, VertexTest,
                         ::testing::Values(VertexCase{6, 6, {42, 70}},    // straight below the centre
                                           VertexCase{6, 3, {42, 10}},    // straight above
                                           VertexCase{3, 1, {67.98, 25}}, // upper right: counter-clockwise
                                           VertexCase{3, 2, {16.02, 25}},
                                           VertexCase{3, 3, {42, 70}},
                                           VertexCase{3, 4, {67.98, 25}},  // wraps round to P1
                                           VertexCase{2.5, 1, AtDegrees(144)}, VertexCase{2.5, 2, AtDegrees(288)},
                                           VertexCase{2.5, 3, AtDegrees(72)}));

struct CountCase {
    double n;
    int count;
};

class VertexCountTest : public ::testing::TestWithParam<CountCase> {};

// The table shows the whole part of n for n of 1 or more, and zero for anything below 1, negatives
// included.
TEST_P(VertexCountTest, CountsTheWholeIndicesUpToN) { EXPECT_EQ(VertexCount(GetParam().n), GetParam().count); }

INSTANTIATE_TEST_SUITE_P(Table, VertexCountTest,
                         ::testing::Values(CountCase{6, 6}, CountCase{2.5, 2}, CountCase{1, 1}, CountCase{0.99, 0},
                                           CountCase{0, 0}, CountCase{-4, 0}, CountCase{100, 100}));

TEST(VertexBoundTest, ZeroToOneHundredToATenthIsAccepted)
{
    EXPECT_FALSE(VertexCountRefused(100));
    EXPECT_FALSE(VertexCountRefused(0));
    EXPECT_FALSE(VertexCountRefused(2.5));
    EXPECT_TRUE(VertexCountRefused(100.5));
    EXPECT_TRUE(VertexCountRefused(101));
    EXPECT_TRUE(VertexCountRefused(2.55));
    EXPECT_TRUE(VertexCountRefused(-1e9));
}

// ---- layers

TEST(PolygonLayerTest, FractionalNDrawsSidesFromTheNextVertexBack)
{
    MillimetreSurface surface;
    const RegularPolygon polygon = WindowPolygon(2.5);
    DrawLayer(surface, PolygonLayer::Sides, polygon, Qt::black);
    const std::vector<DrawRecord> lines = surface.lines();
    // With n = 2.5 only the whole indices 1 and 2 give sides. Each is drawn from vertex k + 1 back
    // to vertex k, so the second reaches P3, past the last whole vertex.
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoint(lines[0].points[0], PolygonVertex(polygon, 2));
    ExpectPoint(lines[0].points[1], PolygonVertex(polygon, 1));
    ExpectPoint(lines[1].points[0], PolygonVertex(polygon, 3)); // at 432°, that is 72°
    ExpectPoint(lines[1].points[1], PolygonVertex(polygon, 2));
}

TEST(PolygonLayerTest, WholeNClosesTheSidesBackToTheFirstVertex)
{
    MillimetreSurface surface;
    DrawLayer(surface, PolygonLayer::Sides, WindowPolygon(6), Qt::black);
    const std::vector<DrawRecord> lines = surface.lines();
    // Six sides for a hexagon; the last runs from P1 back to P6, which stands straight below the
    // centre.
    ASSERT_EQ(lines.size(), 6u);
    ExpectPoint(lines.back().points[0], PolygonVertex(WindowPolygon(6), 1));
    ExpectPoint(lines.back().points[1], QPointF(42, 70));
}

TEST(PolygonLayerTest, SpokesRunFromTheCentreToEachVertex)
{
    MillimetreSurface surface;
    DrawLayer(surface, PolygonLayer::Spokes, WindowPolygon(4), Qt::black);
    const std::vector<DrawRecord> lines = surface.lines();
    // One spoke per whole vertex, in index order, each starting at the centre (42, 40).
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(lines[i].points[0], QPointF(42, 40));
        ExpectPoint(lines[i].points[1], PolygonVertex(WindowPolygon(4), i + 1));
    }
}

TEST(PolygonLayerTest, DotsMarkEachVertexThenTheCentreInTheColour)
{
    MillimetreSurface surface;
    DrawLayer(surface, PolygonLayer::Dots, WindowPolygon(3), Qt::blue);
    const std::vector<DrawRecord> points = surface.log().ofKind(DrawKind::Point);
    // Three vertex dots come first and the centre last, so index 0 is P1 at 120° and index 3 is
    // the centre.
    ASSERT_EQ(points.size(), 4u);
    ExpectPoint(points[0].points[0], QPointF(67.98, 25));
    ExpectPoint(points[3].points[0], QPointF(42, 40));
    for (const DrawRecord &point : points)
        EXPECT_EQ(point.color, QColor(Qt::blue));
}

// n below 1: the dots keep the centre and the circle stays; spokes and sides draw nothing.
TEST(PolygonLayerTest, NBelowOneLeavesOnlyTheCentreDotAndTheCircle)
{
    // Zero, a fraction and a negative value each give no whole vertex.
    for (double n : {0.0, 0.5, -3.0}) {
        MillimetreSurface surface;
        for (PolygonLayer layer : {PolygonLayer::Dots, PolygonLayer::Circle, PolygonLayer::Spokes, PolygonLayer::Sides})
            DrawLayer(surface, layer, WindowPolygon(n), Qt::black);
        DrawChordPattern(surface, WindowPolygon(n), Qt::black);
        const std::vector<DrawRecord> &records = surface.log().records();
        // Only the Dots layer's centre point and the Circle layer's radius-30 circle are recorded;
        // vertex dots, spokes, sides and chords add nothing.
        ASSERT_EQ(records.size(), 2u) << n;
        EXPECT_EQ(records[0].kind, DrawKind::Point);
        ExpectPoint(records[0].points[0], QPointF(42, 40));
        EXPECT_EQ(records[1].kind, DrawKind::Circle);
        EXPECT_DOUBLE_EQ(records[1].radius, 30);
    }
}

// ---- chord pattern

TEST(ChordPatternTest, JoinsEveryVertexToEveryOtherOneFromBothEnds)
{
    MillimetreSurface surface;
    // The width is set on the surface, and the check below expects every chord record to carry it.
    surface.SetDrawWidth(4);
    const RegularPolygon polygon = WindowPolygon(5);
    DrawChordPattern(surface, polygon, QColor(10, 20, 30));
    const std::vector<DrawRecord> lines = surface.lines();
    // Five offsets j times five start vertices i gives 25 lines, ordered with j outermost.
    ASSERT_EQ(lines.size(), 25u);
    for (int j = 1; j <= 5; ++j) {
        for (int i = 1; i <= 5; ++i) {
            const DrawRecord &line = lines[(j - 1) * 5 + (i - 1)];
            // Line (j, i) runs from P(i + j + 1) to P(i); with n = 5, j = 1 and i = 1 that is P3
            // to P1.
            ExpectPoint(line.points[0], PolygonVertex(polygon, i + j + 1));
            ExpectPoint(line.points[1], PolygonVertex(polygon, i));
            EXPECT_EQ(line.color, QColor(10, 20, 30));
            EXPECT_EQ(line.width, 4);
        }
    }
    // Offset n draws a point at each vertex: a line of no length.
    const DrawRecord &toItself = lines[(4 - 1) * 5];
    // For j = 4 and i = 1 the start is P6, which wraps to P1, so both ends coincide.
    ExpectPoint(toItself.points[0], toItself.points[1]);
}

// ---- figures on a sheet

struct FittingCase {
    double radius;
    int count;
};

class FittingCountTest : public ::testing::TestWithParam<FittingCase> {};

// The listed radii give counts that fall from 5 at 20 mm, through 3 at 30 to 40 mm and 2 at 45 to
// 65 mm, down to 1 from 70 mm.
TEST_P(FittingCountTest, IsTheWholePartOfTheRatio) { EXPECT_EQ(FittingCount(GetParam().radius), GetParam().count); }

INSTANTIATE_TEST_SUITE_P(ListedRadii, FittingCountTest,
                         ::testing::Values(FittingCase{20, 5}, FittingCase{25, 4}, FittingCase{30, 3},
                                           FittingCase{35, 3}, FittingCase{40, 3}, FittingCase{45, 2},
                                           FittingCase{50, 2}, FittingCase{55, 2}, FittingCase{60, 2},
                                           FittingCase{65, 2}, FittingCase{70, 1}, FittingCase{75, 1},
                                           FittingCase{80, 1}));

TEST(FittingCountTest, ARatioNotAboveZeroCountsOne)
{
    // Negative radii still count one figure rather than zero or a negative number.
    EXPECT_EQ(FittingCount(-50), 1);  // 150 / -100
    EXPECT_EQ(FittingCount(-200), 1); // 0
}

} // namespace
