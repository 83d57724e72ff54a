// The circles-and-polygons sheet on a recording surface in millimetres: the title box and the
// instruction, the stacked column, the order of the passes, the centred dot marks, the chord
// pattern, n below 1, and the inputs the print refuses.

#include "tools/figures/circles_polygons_sheet.h"

#include "common/drawing/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

const QColor Black(Qt::black);
// Each dot is drawn as this text mark, so dot records are recognised by their text rather than by
// a point kind.
const QString Dot = QStringLiteral("●");

// A printable A4 portrait area at 600 dpi, set up as the print sets the page up.
struct SheetSurface : rt::RecordingSurface {
    // 4760 by 6816 pixels at 600 dpi is about 201.5 by 288.5 mm, the page bound the fitting test
    // checks against.
    SheetSurface() : rt::RecordingSurface(QSizeF(4760, 6816), 600)
    {
        SetScaleMode(rt::ScaleMillimeters);
        SetDrawWidth(CirclesPolygonsSheetLineWidth);
    }
    std::vector<DrawRecord> ofKind(DrawKind kind) const { return log().ofKind(kind); }
};

// All four layers are on, in the order dots, circle, spokes, sides, which the tests below rely on
// when they switch single layers.
CirclesPolygonsSheetInput AllLayers(double radius, double n, int count)
{
    CirclesPolygonsSheetInput input;
    input.instruction = QStringLiteral("点を直線でつないでみましょう");
    input.radius = radius;
    input.n = n;
    input.count = count;
    input.layers = {true, true, true, true};
    return input;
}

CirclesPolygonsSheetInput Chords(double radius, double n, const QColor &colour)
{
    // The count of 3 plays no part once chord mode is on, because chord mode draws a single
    // pattern.
    CirclesPolygonsSheetInput input = AllLayers(radius, n, 3);
    input.chordMode = true;
    input.chordColour = colour;
    return input;
}

void ExpectPoint(QPointF actual, QPointF expected)
{
    // A tight tolerance, since expected points are computed by the same helpers the sheet uses.
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
}

// The records drawn after the title box and the instruction line.
std::vector<DrawRecord> FigureRecords(const SheetSurface &surface)
{
    const std::vector<DrawRecord> &records = surface.log().records();
    // Counts the six header records every sheet starts with, so figure indices begin at zero.
    const int headerRecords = 4 + 2; // four box lines, the title line, the instruction
    // The min keeps begin() + 6 inside the log when a sheet records fewer than six.
    return {records.begin() + std::min<std::size_t>(headerRecords, records.size()), records.end()};
}

TEST(CirclesPolygonsSheetTest, HeaderTitleAndInstructionStandAtTheTop)
{
    SheetSurface surface;
    CirclesPolygonsSheetInput input;
    input.instruction = QStringLiteral("正六角形をかきましょう");
    DrawCirclesPolygonsSheet(surface, input);
    const std::vector<DrawRecord> &records = surface.log().records();
    // A default input draws the header alone: four box lines, the title and the instruction.
    ASSERT_EQ(records.size(), 6u);
    const std::vector<std::pair<QPointF, QPointF>> box = {
        {{10, 3}, {10, 23}}, {{10, 3}, {180, 3}}, {{10, 23}, {180, 23}}, {{180, 3}, {180, 23}}};
    for (std::size_t k = 0; k < box.size(); ++k) {
        EXPECT_EQ(records[k].kind, DrawKind::Line);
        ExpectPoint(records[k].points[0], box[k].first);
        ExpectPoint(records[k].points[1], box[k].second);
        // The box uses width 3, while figure lines use 2.
        EXPECT_EQ(records[k].width, 3);
        EXPECT_EQ(records[k].color, Black);
    }
    EXPECT_EQ(records[4].text, QStringLiteral("円と多角形　　　　　名前"));
    ExpectPoint(records[4].points[0], {30, 10});
    EXPECT_EQ(records[5].text, input.instruction);
    ExpectPoint(records[5].points[0], {30, 30});
    // Only the instruction's font size is pinned; the title's is not checked here.
    EXPECT_DOUBLE_EQ(records[5].fontSize, 20);
}

struct StackCase {
    double radius;
    int count;
    // Expected circle centres, from top to bottom.
    std::vector<double> centreYs;
};

class StackedColumnTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackedColumnTest, FiguresStandInOneColumnFiveMillimetresApart)
{
    SheetSurface surface;
    DrawCirclesPolygonsSheet(surface, AllLayers(GetParam().radius, 6, GetParam().count));
    const std::vector<DrawRecord> circles = surface.ofKind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), GetParam().centreYs.size());
    for (std::size_t f = 0; f < circles.size(); ++f) {
        // Centres sit at x = 12 + r, so each circle touches a 12 mm left margin. In y the table
        // follows 50 + r + k·(2r + 5); for example, r = 40 gives 90 and 175.
        ExpectPoint(circles[f].points[0], {12 + GetParam().radius, GetParam().centreYs[f]});
        EXPECT_DOUBLE_EQ(circles[f].radius, GetParam().radius);
    }
}

// For r = 40 a third centre would be 260, with its bottom at 300, past the page's 288.5 mm. With r
// = 45.5 the step is 96, so the centres are 95.5 and then 191.5.
INSTANTIATE_TEST_SUITE_P(Table, StackedColumnTest,
                         ::testing::Values(StackCase{40, 2, {90, 175}}, // a third would leave the page (below)
                                           StackCase{40, 1, {90}}, StackCase{20, 5, {70, 115, 160, 205, 250}},
                                           StackCase{45.5, 2, {95.5, 191.5}}));

// Dots of every figure, then circles, spokes and sides, each pass over all figures, all black.
TEST(CirclesPolygonsSheetTest, PassesRunOverAllFiguresInTheirOrder)
{
    SheetSurface surface;
    DrawCirclesPolygonsSheet(surface, AllLayers(30, 6, 3));
    const std::vector<DrawRecord> figures = FigureRecords(surface);
    // Per hexagon: 7 dots (six vertices and the centre), 1 circle, 6 spokes and 6 sides, times
    // three figures.
    ASSERT_EQ(figures.size(), 3u * (7 + 1 + 6 + 6));
    std::size_t k = 0;
    for (; k < 3 * 7; ++k)
        EXPECT_EQ(figures[k].text, Dot) << k;
    for (; k < 3 * 8; ++k)
        EXPECT_EQ(figures[k].kind, DrawKind::Circle) << k;
    const std::vector<DrawRecord> lines(figures.begin() + 3 * 8, figures.end());
    // Spokes are grouped per figure, six at a time, each starting at its figure's stacked centre.
    for (std::size_t spoke = 0; spoke < 3 * 6; ++spoke)
        ExpectPoint(lines[spoke].points[0], StackedCentre(30, static_cast<int>(spoke / 6)));
    // Sides begin with figure 0. As with the side layer alone, each runs from vertex k + 1 back to
    // k, so the first starts at P2.
    ExpectPoint(lines[3 * 6].points[0], PolygonVertex({StackedCentre(30, 0), 30, 6}, 2)); // the first side
    // Widths and colours are checked only from the first circle onward, past the 21 text marks.
    for (k = 3 * 7; k < figures.size(); ++k) {
        EXPECT_EQ(figures[k].width, 2) << k;
        EXPECT_EQ(figures[k].color, Black) << k;
    }
}

TEST(CirclesPolygonsSheetTest, LayersSwitchedOffAreLeftOut)
{
    SheetSurface surface;
    CirclesPolygonsSheetInput input = AllLayers(30, 6, 2);
    // Only the spokes layer is on: two hexagons give 12 lines and nothing else.
    input.layers = {false, false, true, false};
    DrawCirclesPolygonsSheet(surface, input);
    const std::vector<DrawRecord> figures = FigureRecords(surface);
    ASSERT_EQ(figures.size(), 12u);
    for (const DrawRecord &spoke : figures) {
        EXPECT_EQ(spoke.kind, DrawKind::Line);
        EXPECT_EQ(spoke.width, 2);
    }
}

class DotMarkTest : public ::testing::TestWithParam<double> {};

// Whatever its size, each mark's middle lies on its vertex or centre.
TEST_P(DotMarkTest, EachMarkIsCentredOnItsPointByItsMeasuredSize)
{
    SheetSurface surface;
    CirclesPolygonsSheetInput input = AllLayers(25, 5, 2);
    input.layers = {true, false, false, false};
    input.dotSize = GetParam();
    DrawCirclesPolygonsSheet(surface, input);
    // The font size is set only after drawing, so the mark is measured as the sheet drew it
    // without touching the records.
    surface.SetFontSize(GetParam());
    const double halfWidth = surface.TextWidth(Dot) / 2;
    const double halfHeight = surface.TextHeight(Dot) / 2;
    ASSERT_GT(halfWidth, 0);
    const std::vector<DrawRecord> marks = FigureRecords(surface);
    // Two pentagons of six marks each: five vertices and the centre.
    ASSERT_EQ(marks.size(), 12u);
    // Expected middles: the first figure's dot points, then the second's.
    std::vector<QPointF> points = DotPoints({StackedCentre(25, 0), 25, 5});
    // Marks taller than the gap between figures widen it, so that they stay apart.
    const std::vector<QPointF> second = DotPoints({StackedCentre(25, 1, std::max(StackedGap, 2 * halfHeight)), 25, 5});
    // Concatenated so that index k lines up with the k-th recorded mark.
    points.insert(points.end(), second.begin(), second.end());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        EXPECT_EQ(marks[k].text, Dot);
        EXPECT_DOUBLE_EQ(marks[k].fontSize, GetParam());
        // A mark is recorded at its top-left corner, so adding half its measured width and height
        // must give back its point.
        ExpectPoint(marks[k].points[0] + QPointF(halfWidth, halfHeight), points[k]);
    }
}

// Up to a mark as wide as the page's margin beside the figures (a larger one moves them clear).
INSTANTIATE_TEST_SUITE_P(Sizes, DotMarkTest, ::testing::Values(1.0, 3.0, 20.0, 60.0));

// Width 3 and the slider colour, whatever the layers and the count.
TEST(CirclesPolygonsSheetTest, ChordModeDrawsOnePatternInItsColour)
{
    SheetSurface surface;
    const QColor mixed(200, 40, 120);
    // A 7-gon of radius 50 in chord mode with a mixed colour; the chords should use that colour
    // rather than black.
    DrawCirclesPolygonsSheet(surface, Chords(50, 7, mixed));
    const std::vector<DrawRecord> figures = FigureRecords(surface);
    // 7 offsets by 7 vertices and nothing else: no dots, circle, spokes or sides, even though all
    // layers are on.
    ASSERT_EQ(figures.size(), 49u);
    // The single pattern's centre on the sheet is (85, 110), with radius 50 and n = 7.
    const RegularPolygon pattern{{85, 110}, 50, 7};
    for (std::size_t k = 0; k < figures.size(); ++k) {
        // k runs with the offset j outermost, matching the order of DrawChordPattern.
        const int j = static_cast<int>(k / 7) + 1;
        const int i = static_cast<int>(k % 7) + 1;
        EXPECT_EQ(figures[k].kind, DrawKind::Line);
        ExpectPoint(figures[k].points[0], PolygonVertex(pattern, i + j + 1));
        ExpectPoint(figures[k].points[1], PolygonVertex(pattern, i));
        EXPECT_EQ(figures[k].width, 3);
        EXPECT_EQ(figures[k].color, mixed);
    }
}

TEST(CirclesPolygonsSheetTest, NBelowOneKeepsOnlyCentreDotsAndCircles)
{
    SheetSurface polygons;
    DrawCirclesPolygonsSheet(polygons, AllLayers(40, 0, 2));
    const std::vector<DrawRecord> figures = FigureRecords(polygons);
    // Two figures with n = 0: their two centre marks come first, then the two circles.
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[0].text, Dot);
    EXPECT_EQ(figures[1].text, Dot);
    EXPECT_EQ(figures[2].kind, DrawKind::Circle);
    EXPECT_EQ(figures[3].kind, DrawKind::Circle);

    SheetSurface chords;
    DrawCirclesPolygonsSheet(chords, Chords(40, -2, Black));
    // Chord mode with n below 1 draws nothing past the header.
    EXPECT_TRUE(FigureRecords(chords).empty());
}

// ---- refused inputs

struct RefusalCase {
    const char *name;
    CirclesPolygonsSheetInput input;
    QString refusal;
};

// Takes the input by value, so the shared Usual is copied and each table row alters only its own
// copy; capture-free lambdas convert to the function pointer.
CirclesPolygonsSheetInput With(CirclesPolygonsSheetInput input, void (*change)(CirclesPolygonsSheetInput &))
{
    change(input);
    return input;
}

// Figures too large for the page together (two of a radius the window lists, a typed radius
// of 100) are scaled down about their layout's top-left corner until the last one fits; the
// instruction, as long as the box takes it, ends inside the printable width.
TEST(CirclesPolygonsFit, FiguresTooLargeForThePageAreScaledAboutTheirCornerToFitIt)
{
    const struct {
        const char *name;
        CirclesPolygonsSheetInput input;
        QPointF corner;
    } cases[] = {{"two of radius 60", AllLayers(60, 6, 2), {12, 50}}, {"chords of radius 100", Chords(100, 12, Black), {35, 60}}};
    // Two radius-60 hexagons would have centres at 110 and 235 and a bottom edge at 295, past the
    // 288.5 mm page, so they must shrink. Left 12 and top 50 are the stacked layout's corner.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SheetSurface surface;
        CirclesPolygonsSheetInput input = c.input;
        // A long instruction, to check that its width is also limited to the printable area.
        input.instruction = QStringLiteral("点を直線でつないで、いろいろな多角形をかいてみましょう。できたらいろをぬりましょう");
        DrawCirclesPolygonsSheet(surface, input);
        const QRectF page(0, 0, surface.ScaleWidth(), surface.ScaleHeight());
        // A default QRectF is null, so the first |= takes the record's own box.
        QRectF extent;
        for (const DrawRecord &record : FigureRecords(surface)) {
            if (record.kind == DrawKind::Line)
                extent |= QRectF(record.points[0], record.points[1]).normalized();
            if (record.kind == DrawKind::Circle)
                extent |= QRectF(record.points[0] - QPointF(record.radius, record.radius),
                                 record.points[0] + QPointF(record.radius, record.radius));
        }
        EXPECT_TRUE(page.contains(extent)) << extent.bottom() << " " << extent.right();
        EXPECT_NEAR(extent.left(), c.corner.x(), 0.5);
        EXPECT_NEAR(extent.top(), c.corner.y(), 0.5);
        // Checks that the scale-down is no more than needed: the far edge must come within 2 mm of
        // the page's nearer limit.
        EXPECT_GT(std::max(extent.bottom(), extent.right()), std::min(page.bottom(), page.right()) - 2)
            << "no smaller than it must";
        const std::optional<DrawRecord> instruction = surface.log().findText(input.instruction);
        ASSERT_TRUE(instruction);
        // Measured at the font size the sheet recorded, which may have been reduced.
        surface.SetFontSize(instruction->fontSize);
        EXPECT_LE(instruction->points[0].x() + surface.TextWidth(input.instruction), page.right());
    }
}

class SheetRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SheetRefusalTest, NamesWhatWouldSpoilTheDrawing)
{
    // An empty QString means the input is accepted; otherwise the message names what is refused.
    EXPECT_EQ(SheetRefusal(GetParam().input), GetParam().refusal);
}

// Two hexagons of radius 50 with every layer on, accepted as they stand.
const CirclesPolygonsSheetInput Usual = AllLayers(50, 6, 2);

// Rows mark both sides of each bound. The radius must be above zero, finite and at most MaxRadius.
// n must be at most 100 and not negative. Dot size is judged only while dots are drawn outside
// chord mode, and also against how closely the vertices stand. The last argument turns each row's
// name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetRefusalTest,
    ::testing::Values(
        RefusalCase{"usual", Usual, QString()},
        RefusalCase{"zeroRadius", With(Usual, [](auto &in) { in.radius = 0; }), BadRadiusMessage},
        RefusalCase{"negativeRadius", With(Usual, [](auto &in) { in.radius = -5; }), BadRadiusMessage},
        RefusalCase{"infiniteRadius", With(Usual, [](auto &in) { in.radius = HUGE_VAL; }), BadRadiusMessage},
        RefusalCase{"largestRadius", With(Usual, [](auto &in) { in.radius = MaxRadius; }), QString()},
        RefusalCase{"radiusAboveTheLargest", With(Usual, [](auto &in) { in.radius = MaxRadius + 0.5; }), BadRadiusMessage},
        RefusalCase{"hundredVertices", With(Usual, [](auto &in) { in.n = 100; }), QString()},
        RefusalCase{"tooManyVertices", With(Usual, [](auto &in) { in.n = 101; }), TooManyVerticesMessage},
        RefusalCase{"tooManyChordVertices", With(Chords(50, 150, Black), [](auto &) {}), TooManyVerticesMessage},
        RefusalCase{"negativeN", With(Usual, [](auto &in) { in.n = -7; }), TooManyVerticesMessage},
        RefusalCase{"zeroDotSize", With(Usual, [](auto &in) { in.dotSize = 0; }), BadDotSizeMessage},
        RefusalCase{"hugeDotSize", With(Usual, [](auto &in) { in.dotSize = 100; }), BadDotSizeMessage},
        // 100 vertices on 80 mm stand 5.02 mm apart: marks up to 10 pt stay apart
        RefusalCase{"dotsThatWouldMerge", With(Usual, [](auto &in) { in.radius = MaxRadius; in.n = 100; in.dotSize = 11; }),
                    rt::OutOfRangeMessage(DotSizeCaption, rt::InputRange::Number(1, 10))},
        RefusalCase{"largestDotsThatStayApart", With(Usual, [](auto &in) { in.radius = MaxRadius; in.n = 100; in.dotSize = 10; }),
                    QString()},
        // 32 vertices on 1 mm stand 0.2 mm apart: no mark is that small, 2.6 mm is the least radius
        RefusalCase{"radiusTooSmallForAnyDot", With(Usual, [](auto &in) { in.radius = 1; in.n = 32; in.dotSize = 1; }),
                    rt::OutOfRangeMessage(RadiusCaption, rt::InputRange::Number(2.6, MaxRadius, 1))},
        RefusalCase{"smallRadiusWithoutDots", With(Usual, [](auto &in) { in.radius = 1; in.n = 32; in.layers.dots = false; }),
                    QString()},
        RefusalCase{"largestDotSize", With(Usual, [](auto &in) { in.dotSize = MaxDotSize; }), QString()},
        RefusalCase{"dotSizeWithoutDots",
                    With(Usual, [](auto &in) { in.dotSize = 0; in.layers.dots = false; }), QString()},
        RefusalCase{"dotSizeInChordMode", With(Chords(50, 6, Black), [](auto &in) { in.dotSize = -1; }), QString()}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

} // namespace
