// The printed nets on a recording surface in millimetres: the triangle nets' extents for every
// side of the list, the cuboid's cross line by line, the dodecahedron's two flowers at each
// size with the gluing note, and each print's page set-up on the recording printer.

#include "tools/figures/polyhedron_net_sheet.h"

#include "polyhedron_net_lines.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <span>

namespace {

using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

void ExpectExtent(const nettest::Extent &extent, const nettest::Extent &expected, double tolerance)
{
    EXPECT_NEAR(extent.left, expected.left, tolerance);
    EXPECT_NEAR(extent.right, expected.right, tolerance);
    EXPECT_NEAR(extent.top, expected.top, tolerance);
    EXPECT_NEAR(extent.bottom, expected.bottom, tolerance);
}

// ---- triangle nets

struct TriangleSheetCase {
    TriangleNet kind;
    float side;
    nettest::Extent extent; // left, right, top, bottom
};

class TriangleNetSheetTest : public ::testing::TestWithParam<TriangleSheetCase> {};

TEST_P(TriangleNetSheetTest, SpansItsPlaceOnTheLandscapePage)
{
    nettest::MillimetreSheet surface;
    DrawTriangleNetSheet(surface, GetParam().kind, GetParam().side);
    ExpectExtent(nettest::ExtentOf(surface.lines()), GetParam().extent, 0.05);
}

constexpr auto Tetra = TriangleNet::Tetrahedron;
constexpr auto Octa = TriangleNet::Octahedron;
constexpr auto Icosa = TriangleNet::Icosahedron;

INSTANTIATE_TEST_SUITE_P(
    Sides, TriangleNetSheetTest,
    ::testing::Values(TriangleSheetCase{Tetra, 10, {15, 35, 122.7, 140}}, TriangleSheetCase{Octa, 10, {10, 45, 122.7, 148.7}},
                      TriangleSheetCase{Icosa, 10, {10, 65, 122.7, 148.7}},
                      TriangleSheetCase{Tetra, 20, {20, 60, 105.4, 140}}, TriangleSheetCase{Octa, 20, {10, 80, 95.4, 147.3}},
                      TriangleSheetCase{Icosa, 20, {10, 120, 95.4, 147.3}},
                      TriangleSheetCase{Tetra, 30, {25, 85, 88.0, 140}}, TriangleSheetCase{Octa, 30, {10, 115, 68.0, 146.0}},
                      TriangleSheetCase{Icosa, 30, {10, 175, 68.0, 146.0}},
                      TriangleSheetCase{Tetra, 40, {30, 110, 70.7, 140}}, TriangleSheetCase{Octa, 40, {10, 150, 40.7, 144.6}},
                      TriangleSheetCase{Icosa, 40, {10, 230, 40.7, 144.6}},
                      TriangleSheetCase{Tetra, 50, {35, 135, 53.4, 140}}, TriangleSheetCase{Octa, 50, {10, 185, 13.4, 143.3}},
                      TriangleSheetCase{Icosa, 50, {10, 285, 13.4, 143.3}}));

TEST(TriangleNetSheetPoints, TetrahedronApexAndOctahedronEnds)
{
    nettest::MillimetreSheet tetrahedron;
    DrawTriangleNetSheet(tetrahedron, Tetra, 30);
    const DrawRecord upperRight = tetrahedron.lines().back();
    EXPECT_NEAR(upperRight.points[0].x(), 55, 1e-6);
    EXPECT_NEAR(upperRight.points[0].y(), 88.04, 0.005);

    // Side 20: the strip's bases run from x = 10 to 70 on y = 130, the end triangles' free
    // corners lie at (70, 95.36) above and (20, 147.32) below.
    nettest::MillimetreSheet octahedron;
    DrawTriangleNetSheet(octahedron, Octa, 20);
    const std::vector<DrawRecord> lines = octahedron.lines();
    EXPECT_EQ(lines.front().points[0], QPointF(10, 130));
    EXPECT_EQ(lines[6].points[1], QPointF(70, 130));
    EXPECT_NEAR(lines[19].points[1].x(), 70, 1e-6);
    EXPECT_NEAR(lines[19].points[1].y(), 95.36, 0.005);
    EXPECT_NEAR(lines[22].points[1].x(), 20, 1e-6);
    EXPECT_NEAR(lines[22].points[1].y(), 147.32, 0.005);
}

// ---- the cuboid

TEST(CuboidNetSheet, NineLinesOfTheCrossInOrder)
{
    nettest::MillimetreSheet surface;
    DrawCuboidNetSheet(surface, {80, 40, 30});

    const std::vector<std::pair<QPointF, QPointF>> expected = {
        {{45, 5}, {75, 5}},     {{45, 85}, {75, 85}},   {{5, 125}, {115, 125}}, {{5, 205}, {115, 205}},
        {{45, 245}, {75, 245}}, {{45, 5}, {45, 245}},   {{75, 5}, {75, 245}},   {{5, 125}, {5, 205}},
        {{115, 125}, {115, 205}},
    };
    const std::vector<DrawRecord> lines = surface.lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points[0], expected[i].first) << i;
        EXPECT_EQ(lines[i].points[1], expected[i].second) << i;
    }
    EXPECT_EQ(surface.log().records().size(), 9u);
}

// The widest and the tallest cuboid the window lets through lie inside the portrait page's
// printable area; the next wider one is refused.
TEST(CuboidNetSheet, TheLargestNetLetThroughStaysInsideThePrintableArea)
{
    testsupport::PortraitMillimetrePage surface;
    const double printableWidth = surface.ScaleWidth();
    for (const CuboidEdges edges : {CuboidEdges{50, 73, 50}, CuboidEdges{50, 48, 100.5f}, CuboidEdges{89, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << edges.a << " " << edges.b << " " << edges.c);
        ASSERT_FALSE(TooWide(edges, printableWidth) || TooHigh(edges, surface.ScaleHeight()));
        surface.log().clear();
        DrawCuboidNetSheet(surface, edges);
        const nettest::Extent extent = nettest::ExtentOf(surface.log().ofKind(DrawKind::Line));
        EXPECT_GE(extent.left, 0);
        EXPECT_GE(extent.top, 0);
        EXPECT_LE(extent.right, surface.ScaleWidth());
        EXPECT_LE(extent.bottom, surface.ScaleHeight());
    }
    EXPECT_TRUE(TooWide({50, 48, 101.5f}, printableWidth));
}

// The three edges swept over their declared ranges, on pages whose printable area is the
// program's PDF page and printers' with narrower margins: every combination either draws its
// whole net inside the printable area, or is refused with a message naming the three boxes,
// each with a largest value that, put in its box, makes a net that fits.
TEST(CuboidNetSheet, EveryCombinationOfTheEdgesFitsThePrintableAreaOrIsRefusedWithTheValuesThatWork)
{
    const auto sweep = [](const rt::InputRange &range) {
        std::vector<float> values;
        for (int k = 0; k <= 6; ++k)
            values.push_back(float(std::round((range.Least() + k * (range.Most() - range.Least()) / 6) * 10) / 10));
        return values;
    };
    testsupport::PortraitMillimetrePage surface;
    // A4 less 240-twip margins; less 18 and 36 points; a printer with wide margins.
    for (const QSizeF printable : {QSizeF(surface.ScaleWidth(), surface.ScaleHeight()), QSizeF(210 - 2 * 6.35, 297 - 2 * 12.7),
                                   QSizeF(180.0, 250.0)}) {
        for (const float a : sweep(EdgeARange))
            for (const float b : sweep(EdgeBRange))
                for (const float c : sweep(EdgeCRange)) {
                    const CuboidEdges edges{a, b, c};
                    SCOPED_TRACE(testing::Message() << printable.width() << "×" << printable.height() << " mm: " << a
                                                    << " " << b << " " << c);
                    const std::optional<QString> refusal = CuboidRefusal(edges, printable);
                    if (!refusal) {
                        surface.log().clear();
                        DrawCuboidNetSheet(surface, edges);
                        const nettest::Extent extent = nettest::ExtentOf(surface.log().ofKind(DrawKind::Line));
                        EXPECT_GT(extent.right - extent.left, 0);
                        EXPECT_LE(extent.right, printable.width());
                        EXPECT_LE(extent.bottom, printable.height());
                        continue;
                    }
                    for (const QString &box : {QStringLiteral("「a」"), QStringLiteral("「b」"), QStringLiteral("「c」")})
                        EXPECT_TRUE(refusal->contains(box)) << refusal->toStdString();
                    // each largest value named works with the other two edges
                    static const QRegularExpression named(QStringLiteral("「([abc])」を ([0-9.]+) ㎜まで"));
                    for (const QRegularExpressionMatch &m : named.globalMatch(*refusal)) {
                        CuboidEdges tried = edges;
                        const float value = m.captured(2).toFloat();
                        (m.captured(1) == QStringLiteral("a") ? tried.a : m.captured(1) == QStringLiteral("b") ? tried.b : tried.c) = value;
                        EXPECT_EQ(CuboidRefusal(tried, printable), std::nullopt) << m.captured(0).toStdString();
                    }
                }
    }
    // b 50 and c 93 fit the PDF page, not a printer with 6.35 mm side margins: refused with c's
    // largest value there (92.3 in single precision reaches just beyond 197.3 mm)
    EXPECT_EQ(CuboidRefusal({50, 50, 93}, QSizeF(surface.ScaleWidth(), surface.ScaleHeight())), std::nullopt);
    const std::optional<QString> narrow = CuboidRefusal({50, 50, 93}, QSizeF(210 - 2 * 6.35, 297 - 2 * 12.7));
    ASSERT_TRUE(narrow.has_value());
    EXPECT_TRUE(narrow->contains(QStringLiteral("「c」を 92.2 ㎜まで"))) << narrow->toStdString();
}

// ---- the dodecahedron

struct FlowerSheetCase {
    float sizeDivisor;
    nettest::Extent left;
    nettest::Extent right;
};

class DodecahedronSheetTest : public ::testing::TestWithParam<FlowerSheetCase> {};

// The two figures at each size, side by side, neither reaching into the other's box.
TEST_P(DodecahedronSheetTest, TwoFlowersAtTheirSize)
{
    nettest::MillimetreSheet surface;
    DrawDodecahedronNetSheet(surface, GetParam().sizeDivisor);

    const std::vector<DrawRecord> lines = surface.lines();
    ASSERT_EQ(lines.size(), 50u);
    const std::span<const DrawRecord> all(lines);
    ExpectExtent(nettest::ExtentOf(all.first(25)), GetParam().left, 0.006);
    ExpectExtent(nettest::ExtentOf(all.last(25)), GetParam().right, 0.006);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DodecahedronSheetTest,
                         ::testing::Values(FlowerSheetCase{1, {4.35, 152.15, 2.39, 142.95}, {124.10, 271.90, 56.30, 196.86}},
                                           FlowerSheetCase{2, {17.30, 91.20, 9.82, 80.10}, {137.05, 210.95, 71.15, 141.43}},
                                           FlowerSheetCase{3, {21.62, 70.88, 12.30, 59.15}, {141.37, 190.63, 76.10, 122.95}}));

TEST(DodecahedronSheet, MiddleSizeCentresAndTheGluingNote)
{
    nettest::MillimetreSheet surface;
    surface.SetFontSize(14);
    DrawDodecahedronNetSheet(surface, 2);

    const std::vector<DrawRecord> lines = surface.lines();
    const std::span<const DrawRecord> all(lines);
    const QPointF left = nettest::MiddleOfStarts(all.first(25));
    const QPointF right = nettest::MiddleOfStarts(all.last(25));
    EXPECT_NEAR(left.x(), 54.25, 1e-4);
    EXPECT_NEAR(left.y(), 41.25, 1e-4);
    EXPECT_NEAR(right.x(), 174, 1e-4);
    EXPECT_NEAR(right.y(), 110, 1e-4);

    const DrawRecord &note = surface.log().records().back();
    EXPECT_EQ(note.kind, DrawKind::Text);
    EXPECT_EQ(note.text, QStringLiteral("左の図と右の図の1辺が重なるように台紙に貼りつけてください"));
    EXPECT_EQ(note.points.at(0), QPointF(10, 180));
    EXPECT_EQ(note.fontSize, 8);
}

// ---- the page each print sets up

class NetPrintTest : public ::testing::Test {
protected:
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Printer &printer = output.printer();

    const rt::DrawingLog &Print(const std::function<void(rt::Printer &)> &print)
    {
        printer.SetDrawStyle(rt::DrawDot);
        printer.SetScaleMode(rt::ScaleTwips);
        print(printer);
        printer.EndDoc();
        return printer.RecordedDocuments().back().pages.at(0);
    }

    void ExpectPage(const rt::DrawingLog &page, int orientation, int width)
    {
        EXPECT_EQ(printer.Orientation(), orientation);
        EXPECT_EQ(printer.ScaleMode(), rt::ScaleMillimeters);
        EXPECT_EQ(printer.PaperSize(), rt::Printer::PaperA4);
        for (const DrawRecord &line : page.ofKind(DrawKind::Line)) {
            EXPECT_EQ(line.width, width);
            EXPECT_EQ(line.style, rt::DrawSolid);
            EXPECT_EQ(line.color, QColor(Qt::black));
        }
    }
};

TEST_F(NetPrintTest, TriangleNetOnALandscapePage)
{
    const rt::DrawingLog &page = Print([](rt::Printer &p) { PrintTriangleNet(p, Icosa, 50, 3); });
    ExpectPage(page, rt::Printer::Landscape, 3);
    EXPECT_EQ(page.ofKind(DrawKind::Line).size(), 41u);
}

TEST_F(NetPrintTest, CuboidNetOnAPortraitPage)
{
    printer.SetOrientation(rt::Printer::Landscape);
    const rt::DrawingLog &page = Print([](rt::Printer &p) { PrintCuboidNet(p, {50, 50, 50}, 5); });
    ExpectPage(page, rt::Printer::Portrait, 5);
    ExpectExtent(nettest::ExtentOf(page.ofKind(DrawKind::Line)), {5, 155, 5, 205}, 1e-9);
}

TEST_F(NetPrintTest, DodecahedronNetOnALandscapePage)
{
    const rt::DrawingLog &page = Print([](rt::Printer &p) { PrintDodecahedronNet(p, 1, 1); });
    ExpectPage(page, rt::Printer::Landscape, 1);
    EXPECT_EQ(page.ofKind(DrawKind::Line).size(), 50u);
    EXPECT_EQ(page.texts().size(), 1u);
}

} // namespace
