// The polyhedron nets' readers and constructions: numbers with exponents, prompts, line
// widths, sizes, the cuboid's limits in single precision, and the nets drawn on a recording
// surface.

#include "tools/figures/polyhedron_net.h"

#include "common/colors.h"
#include "polyhedron_net_lines.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

// ---- reading the boxes

TEST(ToSingleTest, RefusesWhatSinglePrecisionCannotHold)
{
    EXPECT_EQ(ToSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(ToSingle(-FLT_MAX), -FLT_MAX);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_FALSE(ToSingle(1e39));
    EXPECT_FALSE(ToSingle(-3.5e38));
    EXPECT_FALSE(ToSingle(HUGE_VAL));
    EXPECT_FALSE(ToSingle(std::nan("")));
}

struct WidthCase {
    const char *text;
    std::optional<int> width;
};

class ReadLineWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ReadLineWidthTest, AWholeNumberFromOneToTwentyReadThroughItsDeclaration)
{
    EXPECT_EQ(ReadLineWidth(QString::fromUtf8(GetParam().text)), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLineWidthTest,
    ::testing::Values(WidthCase{"線の太さ", 1}, WidthCase{"3", 3}, WidthCase{"３", 3}, WidthCase{" 20 ", 20},
                      WidthCase{"2.5", std::nullopt}, WidthCase{"0", std::nullopt}, WidthCase{"25", std::nullopt},
                      WidthCase{"-3", std::nullopt}, WidthCase{"太い", std::nullopt}, WidthCase{"3mm", std::nullopt},
                      WidthCase{"1e1", std::nullopt}));

TEST(SizeDivisorTest, OnlyTheListsSizes)
{
    EXPECT_EQ(SizeDivisorOf(QStringLiteral("大")), 1.0f);
    EXPECT_EQ(SizeDivisorOf(QStringLiteral("中")), 2.0f);
    EXPECT_EQ(SizeDivisorOf(QStringLiteral("小")), 3.0f);
    EXPECT_FALSE(SizeDivisorOf(QStringLiteral("大きさ")));
    EXPECT_FALSE(SizeDivisorOf(QStringLiteral("2")));
}

// ---- the cuboid's limits

// A4 portrait less the printer's 240-twip margins, in millimetres.
constexpr double PrintableWidth = (11906 - 480) * 25.4 / 1440;
constexpr double PrintableHeight = (16838 - 480) * 25.4 / 1440;
// The same page's height on a printer with 36-point top and bottom margins, lower than the
// 284.8 mm net that a + b below 140 lets through.
constexpr double NarrowPrintableHeight = 297 - 2 * 12.7;

struct LimitCase {
    CuboidEdges edges;
    bool tooHigh;
    bool tooWide;
    double printableHeight = PrintableHeight;
};

class CuboidLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CuboidLimitsTest, NetMustFitThePortraitPage)
{
    EXPECT_EQ(TooHigh(GetParam().edges, GetParam().printableHeight), GetParam().tooHigh);
    EXPECT_EQ(TooWide(GetParam().edges, PrintableWidth), GetParam().tooWide);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CuboidLimitsTest,
    ::testing::Values(LimitCase{{50, 50, 50}, false, false}, LimitCase{{90, 50, 50}, true, false},
                      LimitCase{{89, 50, 50}, false, false}, LimitCase{{50, 75, 50}, false, true},
                      // 5 + 2b + c against the printable width of 201.5 mm: 199 and 198 reach
                      // beyond it, 196 stays inside.
                      LimitCase{{50, 74, 50}, false, true}, LimitCase{{50, 75, 49}, false, true},
                      LimitCase{{50, 73, 50}, false, false}, LimitCase{{50, 73, 51}, false, true},
                      LimitCase{{67, 73, 50}, true, false}, LimitCase{{-500, -500, -500}, false, false},
                      // 5 + 2a + 2b against the printable height of 271.6 mm: 270 stays inside,
                      // 272 and 284.8 reach beyond it.
                      LimitCase{{83.5, 49, 50}, false, false, NarrowPrintableHeight},
                      LimitCase{{84.5, 49, 50}, true, false, NarrowPrintableHeight},
                      LimitCase{{89.9f, 50, 50}, false, false}, LimitCase{{89.9f, 50, 50}, true, false, NarrowPrintableHeight},
                      // 139.99999 and 0.00001 add up to 140 in single precision.
                      LimitCase{{139.99999f, 0.00001f, 0}, true, false},
                      LimitCase{{FLT_MAX, FLT_MAX, 0}, true, true}));

TEST(ReadCuboidEdgesTest, EachEdgeIsReadThroughItsBoxsDeclaration)
{
    const std::optional<CuboidEdges> read =
        ReadCuboidEdges(QStringLiteral("８０"), QStringLiteral(" 40.5"), QStringLiteral("９６"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->a, 80);
    EXPECT_EQ(read->b, 40.5f);
    EXPECT_EQ(read->c, 96);
    EXPECT_FALSE(ReadCuboidEdges(QStringLiteral("80"), QStringLiteral("50"), QStringLiteral("x")));
    EXPECT_FALSE(ReadCuboidEdges(QStringLiteral("1e1"), QStringLiteral("50"), QStringLiteral("50")));
    EXPECT_FALSE(ReadCuboidEdges(QStringLiteral("50"), QStringLiteral("50.05"), QStringLiteral("50")));
    EXPECT_FALSE(ReadCuboidEdges(QStringLiteral("90"), QStringLiteral("50"), QStringLiteral("50")));
}

// ---- constructions

TEST(PointAtAngleTest, AnglesTurnFromStraightDownTowardsTheRight)
{
    const QPointF centre(10, 20);
    const QPointF down = PointAtAngle(centre, 5, 0);
    const QPointF right = PointAtAngle(centre, 5, 90);
    const QPointF up = PointAtAngle(centre, 5, 180);
    EXPECT_NEAR(down.x(), 10, 1e-6);
    EXPECT_NEAR(down.y(), 25, 1e-6);
    EXPECT_NEAR(right.x(), 15, 1e-6);
    EXPECT_NEAR(right.y(), 20, 1e-6);
    EXPECT_NEAR(up.y(), 15, 1e-6);
}

struct TriangleNetCase {
    TriangleNet kind;
    std::size_t lines;
};

class TriangleNetLinesTest : public ::testing::TestWithParam<TriangleNetCase> {};

// Every triangle as three sides of length s, in the colour given or the surface's own.
TEST_P(TriangleNetLinesTest, EachFaceAsThreeSides)
{
    nettest::MillimetreSheet surface;
    surface.SetForeColor(Qt::darkCyan);
    DrawTriangleNet(surface, GetParam().kind, 20, 30, 100, 140, std::nullopt);
    DrawTriangleNet(surface, GetParam().kind, 20, 30, 100, 140, QColor(Qt::white));

    const std::vector<DrawRecord> lines = surface.lines();
    ASSERT_EQ(lines.size(), 2 * GetParam().lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(nettest::Length(lines[i]), 20, 1e-5) << i;
        EXPECT_EQ(lines[i].color, i < GetParam().lines ? QColor(Qt::darkCyan) : QColor(Qt::white)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Solids, TriangleNetLinesTest,
                         ::testing::Values(TriangleNetCase{TriangleNet::Tetrahedron, 9},
                                           TriangleNetCase{TriangleNet::Octahedron, 24},
                                           TriangleNetCase{TriangleNet::Icosahedron, 41}));

// The tetrahedron stands on its base line whatever the origin's y; the others on the origin.
TEST(TriangleNetTest, TetrahedronStandsOnItsBaseLine)
{
    nettest::MillimetreSheet tetrahedron;
    DrawTriangleNet(tetrahedron, TriangleNet::Tetrahedron, 10, 20, 999, 60, std::nullopt);
    const nettest::Extent extent = nettest::ExtentOf(tetrahedron.lines());
    EXPECT_NEAR(extent.left, 20, 1e-9);
    EXPECT_NEAR(extent.right, 40, 1e-9);
    EXPECT_NEAR(extent.bottom, 60, 1e-9);
    EXPECT_NEAR(extent.top, 60 - 20 * std::cos(M_PI / 6), 1e-5);

    nettest::MillimetreSheet octahedron;
    DrawTriangleNet(octahedron, TriangleNet::Octahedron, 10, 20, 60, 999, std::nullopt);
    const DrawRecord first = octahedron.lines().front();
    EXPECT_EQ(first.points[0], QPointF(15, 60));
    EXPECT_EQ(first.points[1], QPointF(25, 60));
}

// Five pentagons of side 2r·sin 36° whose centres lie R from the flower's centre; the sides
// go out one round at a time, pentagon after pentagon.
TEST(PentagonFlowerTest, FivePentagonsAroundTheCentre)
{
    nettest::MillimetreSheet surface;
    const QPointF centre(100, 80);
    DrawPentagonFlower(surface, centre, 48, 29.7, 36, std::nullopt);

    const std::vector<DrawRecord> lines = surface.lines();
    ASSERT_EQ(lines.size(), 25u);
    for (const DrawRecord &line : lines)
        EXPECT_NEAR(nettest::Length(line), 2 * 29.7 * std::sin(M_PI / 5), 1e-4);
    for (int pentagon = 0; pentagon < 5; ++pentagon) {
        std::vector<DrawRecord> sides;
        for (int side = 0; side < 5; ++side)
            sides.push_back(lines[5 * side + pentagon]);
        const QPointF middle = nettest::MiddleOfStarts(sides);
        EXPECT_NEAR(std::hypot(middle.x() - centre.x(), middle.y() - centre.y()), 48, 1e-4) << pentagon;
        // Each side ends where the pentagon's next side starts.
        for (int side = 0; side + 1 < 5; ++side)
            EXPECT_NEAR(QLineF(sides[side].points[1], sides[side + 1].points[0]).length(), 0, 1e-4);
    }
    const QPointF middle = nettest::MiddleOfStarts(lines);
    EXPECT_NEAR(middle.x(), centre.x(), 1e-4);
    EXPECT_NEAR(middle.y(), centre.y(), 1e-4);
}

// The front face A = a/2 wide and B = b/2 high on y = 85 from x = 5, the depth C = c/3 up and
// to the right at 30° from the vertical; red along a, blue along c.
TEST(CuboidSketchTest, ObliqueSketchInTheEdgesColours)
{
    nettest::MillimetreSheet surface;
    surface.SetForeColor(Qt::black);
    DrawCuboidSketch(surface, 80, 40, 30);

    const std::vector<DrawRecord> lines = surface.lines();
    ASSERT_EQ(lines.size(), 9u);
    const QColor red = rt::FromVbColor(rt::VbRed);
    const QColor blue = rt::FromVbColor(rt::VbBlue);
    const std::vector<QColor> colours = {red, red, red, Qt::black, Qt::black, Qt::black, blue, blue, blue};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].color, colours[i]) << i;

    EXPECT_EQ(lines[0].points[0], QPointF(5, 85));
    EXPECT_EQ(lines[0].points[1], QPointF(45, 85));
    EXPECT_EQ(lines[4].points[0], QPointF(45, 85));
    EXPECT_EQ(lines[4].points[1], QPointF(45, 65));
    const QPointF depth = lines[6].points[1] - lines[6].points[0];
    EXPECT_EQ(lines[6].points[0], QPointF(45, 85));
    EXPECT_NEAR(depth.x(), 5, 1e-6);
    EXPECT_NEAR(depth.y(), -10 * std::cos(M_PI / 6), 1e-6);
    const nettest::Extent extent = nettest::ExtentOf(lines);
    EXPECT_NEAR(extent.right, 50, 1e-6);
    EXPECT_NEAR(extent.top, 65 - 10 * std::cos(M_PI / 6), 1e-6);
}

} // namespace
