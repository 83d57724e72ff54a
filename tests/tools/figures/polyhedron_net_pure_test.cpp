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

struct NumberCase {
    const char *text;
    double value;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith)
{
    EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(NumberCase{"50", 50}, NumberCase{"  2.5mm", 2.5}, NumberCase{"-30", -30},
                                           NumberCase{"+7", 7}, NumberCase{".5", 0.5}, NumberCase{"5.", 5},
                                           NumberCase{"2.5e1", 25}, NumberCase{"1E-1x", 0.1},
                                           NumberCase{"3e", 3}, NumberCase{"1.2.3", 1.2}, NumberCase{"abc", 0},
                                           NumberCase{"", 0}, NumberCase{"e5", 0}, NumberCase{"５０", 0},
                                           NumberCase{"1e-999", 0}));

TEST(LeadingNumberTest, ExponentBeyondRangeIsInfinite)
{
    EXPECT_EQ(LeadingNumber(QStringLiteral("1e999")), HUGE_VAL);
    EXPECT_EQ(LeadingNumber(QStringLiteral("-1e999")), -HUGE_VAL);
}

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

// The prompt means 50 on the screen and 10 on paper; anything else is read as typed.
TEST(ReadSideTest, PromptStandsForTheReadersDefault)
{
    EXPECT_EQ(ReadSide(QStringLiteral("１辺の長さ"), PreviewPromptSide), 50);
    EXPECT_EQ(ReadSide(QStringLiteral("１辺の長さ"), PrintPromptSide), 10);
    EXPECT_EQ(ReadSide(QStringLiteral("30"), PrintPromptSide), 30);
    EXPECT_EQ(ReadSide(QStringLiteral("１辺の長さ "), PrintPromptSide), 0);
    EXPECT_EQ(ReadSide(QStringLiteral("辺"), PreviewPromptSide), 0);
}

struct WidthCase {
    const char *text;
    std::optional<int> width;
};

class ReadLineWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ReadLineWidthTest, WholeNumberFromOneToTwenty)
{
    EXPECT_EQ(ReadLineWidth(QString::fromUtf8(GetParam().text)), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLineWidthTest,
    ::testing::Values(WidthCase{"線の太さ", 1}, WidthCase{"3", 3}, WidthCase{"2.5", 2}, WidthCase{"3.5", 4},
                      WidthCase{"0.5", std::nullopt}, WidthCase{"0.51", 1}, WidthCase{"20.5", 20},
                      WidthCase{"20.51", std::nullopt}, WidthCase{"0", std::nullopt}, WidthCase{"25", std::nullopt},
                      WidthCase{"-3", std::nullopt}, WidthCase{"太い", std::nullopt},
                      WidthCase{"1e999", std::nullopt}));

TEST(SizeDivisorTest, OnlyTheListsSizes)
{
    EXPECT_EQ(SizeDivisorOf(QStringLiteral("大")), 1.0f);
    EXPECT_EQ(SizeDivisorOf(QStringLiteral("中")), 2.0f);
    EXPECT_EQ(SizeDivisorOf(QStringLiteral("小")), 3.0f);
    EXPECT_FALSE(SizeDivisorOf(QStringLiteral("大きさ")));
    EXPECT_FALSE(SizeDivisorOf(QStringLiteral("2")));
}

// ---- the cuboid's limits

struct LimitCase {
    CuboidEdges edges;
    bool tooHigh;
    bool tooWide;
};

class CuboidLimitsTest : public ::testing::TestWithParam<LimitCase> {};

// A4 portrait less the printer's 240-twip margins, in millimetres.
constexpr double PrintableWidth = (11906 - 480) * 25.4 / 1440;

TEST_P(CuboidLimitsTest, NetMustFitThePortraitPage)
{
    EXPECT_EQ(TooHigh(GetParam().edges), GetParam().tooHigh);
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
                      // 139.99999 and 0.00001 add up to 140 in single precision.
                      LimitCase{{139.99999f, 0.00001f, 0}, true, false},
                      LimitCase{{FLT_MAX, FLT_MAX, 0}, true, true}));

TEST(ReadCuboidEdgesTest, AnEdgeBeyondSinglePrecisionSpoilsTheReading)
{
    const std::optional<CuboidEdges> read =
        ReadCuboidEdges(QStringLiteral("80"), QStringLiteral(" 40.5"), QStringLiteral("x"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->a, 80);
    EXPECT_EQ(read->b, 40.5f);
    EXPECT_EQ(read->c, 0);
    EXPECT_FALSE(ReadCuboidEdges(QStringLiteral("1e39"), QStringLiteral("50"), QStringLiteral("50")));
    EXPECT_FALSE(ReadCuboidEdges(QStringLiteral("50"), QStringLiteral("50"),
                                 QStringLiteral("-1000000000000000000000000000000000000000")));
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
