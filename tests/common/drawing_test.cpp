// The drawing API: scales, text placement, arcs, line widths and styles, on the recording
// surface (coordinates as callers give them) and on the image canvas (pixels as drawn).

#include "common/drawing/arc.h"
#include "common/drawing/image_canvas.h"
#include "common/drawing/recording_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using rt::DrawKind;
using rt::ImageCanvas;
using rt::RecordingSurface;

constexpr double Pi = std::numbers::pi;

// The printable area of an A4 portrait page at 600 dpi with 240-twip margins.
const QSizeF PrintablePixels(4760, 6816);

// Unites a 1×1 rectangle for every pixel whose colour differs from the background. Uniting with a
// null QRect yields the other rectangle, so the result starts empty and stays empty (isEmpty) on a
// blank image. Every pixel is visited, so the cost grows with width times height.
QRect inkBounds(const QImage &image, const QColor &background = Qt::white)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Compares exact colours, so any antialiased or partly covered pixel counts as ink.
bool inked(const QImage &image, int x, int y, const QColor &background = Qt::white)
{
    return image.pixelColor(x, y) != background;
}

// Inked within a pixel of (x, y), for lines whose rounding may fall either side.
bool inkedNear(const QImage &image, int x, int y)
{
    // Scans the 3×3 block centred on (x, y) and stops at the first inked pixel.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (inked(image, x + dx, y + dy))
                return true;
    return false;
}

// A canvas measured in its own pixels.
struct PixelCanvas : ImageCanvas {
    // Pixel mode makes drawing coordinates equal image pixels, so tests can read pixels at the
    // numbers they drew with; a plain ImageCanvas starts in twips.
    PixelCanvas(int width, int height)
        : ImageCanvas(QSize(width, height))
    {
        SetScaleMode(rt::ScalePixels);
    }
};

// ---- scales

struct ModeCase {
    // One of the rt scale constants.
    int mode;
    // How many units of that mode make one inch; 600 for pixels because the page is set up at 600
    // dpi.
    double unitsPerInch;
};

class StandardScale : public ::testing::TestWithParam<ModeCase> {};

// The page is 4760 px at 600 dpi, which is 7.9333 inches. In twips that is 7.9333 × 1440 = 11424.
// The point (1, 2) inches lands on device (600, 1200), so the origin is the printable top-left.
TEST_P(StandardScale, MeasuresFromThePrintableTopLeft)
{
    const ModeCase c = GetParam();
    RecordingSurface page(PrintablePixels, 600);
    page.SetScaleMode(c.mode);

    EXPECT_DOUBLE_EQ(page.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(page.ScaleTop(), 0);
    EXPECT_NEAR(page.ScaleWidth(), 4760 / 600.0 * c.unitsPerInch, 1e-9);
    EXPECT_NEAR(page.ScaleHeight(), 6816 / 600.0 * c.unitsPerInch, 1e-9);
    const QPointF inch = page.ToDevice(c.unitsPerInch, 2 * c.unitsPerInch);
    EXPECT_NEAR(inch.x(), 600, 1e-9);
    EXPECT_NEAR(inch.y(), 1200, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, StandardScale,
                         ::testing::Values(ModeCase{rt::ScaleTwips, 1440}, ModeCase{rt::ScalePoints, 72},
                                           ModeCase{rt::ScalePixels, 600}, ModeCase{rt::ScaleInches, 1},
                                           ModeCase{rt::ScaleMillimeters, 25.4},
                                           ModeCase{rt::ScaleCentimeters, 2.54}));

// 265 pixels × 15 twips = 3975 twips. Switching to pixel mode gives back the raw width.
TEST(Scale, ScreenCanvasCountsFifteenTwipsToAPixel)
{
    ImageCanvas canvas(QSize(265, 100));
    EXPECT_EQ(canvas.ScaleMode(), rt::ScaleTwips);
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 3975);
    canvas.SetScaleMode(rt::ScalePixels);
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 265);
}

// Scale(left, top, right, bottom) gives width 3.3 − (−1.1) = 4.4 and height −1.22 − 1.1 = −2.32.
// The negative height flips y. ToUnits(110, 116) gives x = −1.1 + 110/440 × 4.4 = 0 and y = 1.1 +
// 116/232 × (−2.32) = −0.06.
TEST(Scale, UserScaleMapsItsCornersAndMayTurnAnAxisRound)
{
    RecordingSurface window(QSizeF(440, 232), 96);
    window.Scale(-1.1, 1.1, 3.3, -1.22);

    EXPECT_EQ(window.ScaleMode(), rt::ScaleUser);
    EXPECT_DOUBLE_EQ(window.ScaleLeft(), -1.1);
    EXPECT_DOUBLE_EQ(window.ScaleTop(), 1.1);
    EXPECT_NEAR(window.ScaleWidth(), 4.4, 1e-12);
    EXPECT_NEAR(window.ScaleHeight(), -2.32, 1e-12);
    const QPointF topLeft = window.ToDevice(-1.1, 1.1);
    const QPointF bottomRight = window.ToDevice(3.3, -1.22);
    EXPECT_NEAR(topLeft.x(), 0, 1e-9);
    EXPECT_NEAR(topLeft.y(), 0, 1e-9);
    EXPECT_NEAR(bottomRight.x(), 440, 1e-9);
    EXPECT_NEAR(bottomRight.y(), 232, 1e-9);
    EXPECT_LT(window.ToDevice(0, 1).y(), window.ToDevice(0, 0).y()) << "y grows upwards";
    const QPointF back = window.ToUnits(QPointF(110, 116));
    EXPECT_NEAR(back.x(), 0, 1e-9);
    EXPECT_NEAR(back.y(), -0.06, 1e-9);
}

// Setting only the width turns the mode to user while keeping the height. The 100 units then span
// all 4760 device pixels. Scale() with no arguments returns to twips: 4760/600 × 1440 = 11424.
TEST(Scale, SettingOneFrameValueKeepsTheOthersAndScaleWithoutArgumentsGoesBackToTwips)
{
    RecordingSurface page(PrintablePixels, 600);
    page.SetScaleMode(rt::ScaleMillimeters);
    const double height = page.ScaleHeight();
    page.SetScaleWidth(100);

    EXPECT_EQ(page.ScaleMode(), rt::ScaleUser);
    EXPECT_DOUBLE_EQ(page.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(page.ScaleHeight(), height);
    EXPECT_NEAR(page.ToDevice(100, 0).x(), 4760, 1e-9);

    page.Scale();
    EXPECT_EQ(page.ScaleMode(), rt::ScaleTwips);
    EXPECT_NEAR(page.ScaleWidth(), 11424, 1e-9);
}

// A zero width, a zero height or an unrecognised mode throws. The last check shows that a refused
// call leaves the mode as it was.
TEST(Scale, RefusesEmptyFramesAndUnknownModes)
{
    RecordingSurface page(PrintablePixels, 600);
    EXPECT_THROW(page.Scale(0, 0, 0, 10), rt::DrawError);
    EXPECT_THROW(page.SetScaleHeight(0), rt::DrawError);
    EXPECT_THROW(page.SetScaleMode(4), rt::DrawError);
    EXPECT_EQ(page.ScaleMode(), rt::ScaleTwips);
}

// ---- text

TEST(Text, PrintsAtTheCurrentPointAndMovesOneLineDownToTheLeftEdge)
{
    // Text is recorded at the current point before it moves. Afterwards X returns to the left
    // edge, 0 in twips, and Y drops by one line. A 20-point font is 400 twips, and a line with
    // leading is taller than that.
    RecordingSurface page(PrintablePixels, 600);
    page.SetFontSize(20);
    page.SetCurrentX(500);
    page.SetCurrentY(1500);
    page.Print(QStringLiteral("(1)12+3"));

    ASSERT_EQ(page.log().records().size(), 1u);
    const rt::DrawRecord &text = page.log().records()[0];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_EQ(text.points[0], QPointF(500, 1500));
    EXPECT_EQ(text.text, QStringLiteral("(1)12+3"));
    EXPECT_DOUBLE_EQ(text.fontSize, 20);
    EXPECT_DOUBLE_EQ(page.CurrentX(), 0);
    EXPECT_NEAR(page.CurrentY(), 1500 + page.TextHeight(QStringLiteral("A")), 1e-9);
    EXPECT_GT(page.TextHeight(QStringLiteral("A")), 400) << "a 20-point line is taller than 20 points";
}

// Under Scale(−1, 1, 1, −1) the left edge is −1. Units grow upwards, so moving one line down the
// device subtracts the positive TextHeight from Y.
TEST(Text, LineAdvanceGoesDownTheDeviceUnderAnUpwardScale)
{
    RecordingSurface dial(QSizeF(400, 400), 96);
    dial.Scale(-1, 1, 1, -1);
    dial.SetCurrentX(0.5);
    dial.SetCurrentY(0.5);
    dial.Print(QStringLiteral("12"));

    EXPECT_DOUBLE_EQ(dial.CurrentX(), -1);
    EXPECT_NEAR(dial.CurrentY(), 0.5 - dial.TextHeight(QStringLiteral("12")), 1e-12);
    EXPECT_GT(dial.TextHeight(QStringLiteral("12")), 0);
}

// "\r\n" splits the text into lines. Height adds up per line, while width is that of the widest
// line, here "二三".
TEST(Text, SeveralLinesStartAtTheLeftEdgeOneBelowTheOther)
{
    RecordingSurface page(PrintablePixels, 600);
    page.SetCurrentX(1000);
    page.SetCurrentY(2000);
    page.Print(QStringLiteral("一\r\n二"));

    const double line = page.TextHeight(QStringLiteral("一"));
    EXPECT_NEAR(page.TextHeight(QStringLiteral("一\r\n二")), 2 * line, 1e-9);
    EXPECT_NEAR(page.CurrentY(), 2000 + 2 * line, 1e-9);
    EXPECT_NEAR(page.TextWidth(QStringLiteral("一\r\n二三")), page.TextWidth(QStringLiteral("二三")), 1e-9);
}

TEST(Text, InkStandsBelowAndRightOfTheCurrentPoint)
{
    // In pixel units with a 30-point font, the glyph's ink must start within a few pixels right of
    // and below (40, 30). It must also end inside the measured line height.
    PixelCanvas canvas(200, 120);
    canvas.SetFontSize(30);
    canvas.SetCurrentX(40);
    canvas.SetCurrentY(30);
    canvas.Print(QStringLiteral("■"));

    const QRect ink = inkBounds(canvas.image());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 40);
    EXPECT_GE(ink.top(), 30);
    EXPECT_LT(ink.left(), 40 + 8);
    EXPECT_LT(ink.top(), 30 + 12) << "the top of the line, not the baseline, is at the current point";
    EXPECT_LE(ink.bottom(), 30 + std::ceil(canvas.TextHeight(QStringLiteral("■"))));
}

class HalfWidthLetters : public ::testing::TestWithParam<double> {};

// Grids are measured with the width of "A": in the printer's face it is half the size.
TEST_P(HalfWidthLetters, LetterAIsHalfTheFontSizeWide)
{
    const double points = GetParam();
    RecordingSurface page(PrintablePixels, 600);
    page.SetFontSize(points);

    EXPECT_NEAR(page.TextWidth(QStringLiteral("A")), points * 10, 0.05);
    EXPECT_NEAR(page.TextWidth(QStringLiteral("名")), points * 20, 0.05);
    page.SetScaleMode(rt::ScaleMillimeters);
    EXPECT_NEAR(page.TextWidth(QStringLiteral("A")), points * 10 / 1440 * 25.4, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HalfWidthLetters, ::testing::Values(1.0, 10.0, 10.5, 21.75, 30.0, 55.0));

// ---- arcs

TEST(ArcSweep, ResolvesStartEndWrapAndRadii)
{
    // The expected fields are: fullCircle only when both angles are absent, the resolved start,
    // the counter-clockwise span, and whether a radius is drawn to the start or to the end.
    struct Case {
        std::optional<double> start, end;
        bool full;
        double startRadians, span;
        bool toStart, toEnd;
    };
    // From these cases: a negative angle asks for a radius and its magnitude is used, while −0.0
    // counts as plain 0. An end smaller than the start wraps, as in 2π − 1.0. An absent start acts
    // as 0, and equal angles give a full 2π span without counting as fullCircle.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, 0, 0, false, false},
        {0.5, 1.5, false, 0.5, 1.0, false, false},
        {1.5, 0.5, false, 1.5, 2 * Pi - 1.0, false, false}, // wraps past 3 o'clock
        {-0.001, -Pi, false, 0.001, Pi - 0.001, true, true},
        {0.0, -Pi / 2, false, 0, Pi / 2, false, true},
        {-0.0, Pi / 2, false, 0, Pi / 2, false, false}, // 0 cannot ask for a radius
        {std::nullopt, Pi, false, 0, Pi, false, false},
        {Pi, std::nullopt, false, Pi, Pi, false, false},
        {1.0, 1.0, false, 1.0, 2 * Pi, false, false},
    };
    for (const Case &c : cases) {
        const rt::ArcSweep sweep = rt::ResolveArcSweep(c.start, c.end);
        // value_or(−99) only labels absent angles in the failure trace.
        SCOPED_TRACE(testing::Message() << c.start.value_or(-99) << " to " << c.end.value_or(-99));
        EXPECT_EQ(sweep.fullCircle, c.full);
        // Only fullCircle is checked for the case with both angles absent.
        if (c.full)
            continue;
        EXPECT_NEAR(sweep.startRadians, c.startRadians, 1e-12);
        EXPECT_NEAR(sweep.spanRadians, c.span, 1e-12);
        EXPECT_EQ(sweep.radiusToStart, c.toStart);
        EXPECT_EQ(sweep.radiusToEnd, c.toEnd);
    }
}

// 6.3 exceeds 2π ≈ 6.28319, so it is refused. 360 × 3.14159 / 180 = 6.28318 stays just under 2π
// and is accepted. A negative radius and a zero second argument to ResolveRadii are refused.
TEST(ArcSweep, RefusesMoreThanOneTurnAndNegativeRadii)
{
    EXPECT_THROW(rt::ResolveArcSweep(0.0, 6.3), rt::DrawError);
    EXPECT_THROW(rt::ResolveArcSweep(-6.3, 1.0), rt::DrawError);
    EXPECT_NO_THROW(rt::ResolveArcSweep(0.001, 360 * 3.14159 / 180));
    EXPECT_THROW(rt::ResolveRadii(-1, 1, 1, 1), rt::DrawError);
    EXPECT_THROW(rt::ResolveRadii(1, 0, 1, 1), rt::DrawError);
}

// With 0.5, x = 10 × 3 = 30 and y = 30 × 0.5 = 15. With 2, y = 10 × 7 = 70, taking the magnitude
// of −7, and x = 70 / 2 = 35.
TEST(ArcSweep, RadiusFollowsXAndAspectShapesY)
{
    const rt::EllipseRadii wide = rt::ResolveRadii(10, 0.5, 3, -7);
    EXPECT_DOUBLE_EQ(wide.x, 30);
    EXPECT_DOUBLE_EQ(wide.y, 15);
    const rt::EllipseRadii tall = rt::ResolveRadii(10, 2, 3, -7);
    EXPECT_DOUBLE_EQ(tall.y, 70);
    EXPECT_DOUBLE_EQ(tall.x, 35);
}

TEST(Circle, ArcsRunCounterClockwiseAsSeenUnderEitherYDirection)
{
    // The same angles, 0.1 to π/2 − 0.1, must ink the upper-right quadrant as displayed, whichever
    // way the scale's y runs.
    for (bool upward : {false, true}) {
        ImageCanvas canvas(QSize(101, 101));
        if (upward)
            canvas.Scale(0, 100, 100, 0);
        else
            canvas.Scale(0, 0, 100, 100);
        canvas.Circle(50, 50, 40, std::nullopt, 0.1, Pi / 2 - 0.1);

        SCOPED_TRACE(upward ? "y upwards" : "y downwards");
        const QRect ink = inkBounds(canvas.image());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.left(), 50) << "right half only";
        EXPECT_LT(ink.bottom(), 50) << "upper half only, as seen";
    }
}

TEST(Circle, WrapsPastThreeOClockWhenTheEndIsSmaller)
{
    PixelCanvas canvas(101, 101);
    // The end π/2 − 0.2 is below the start 3π/2 + 0.2. The sweep therefore passes through 0,
    // spanning π − 0.4, and covers only the right half.
    canvas.Circle(50, 50, 40, std::nullopt, 3 * Pi / 2 + 0.2, Pi / 2 - 0.2);

    const QImage &image = canvas.image();
    EXPECT_TRUE(inked(image, 90, 50)) << "3 o'clock lies inside the sweep";
    EXPECT_FALSE(inked(image, 10, 50)) << "9 o'clock lies outside";
    EXPECT_GT(inkBounds(image).left(), 50);
}

TEST(Circle, NegativeAnglesDrawRadiiToTheCentre)
{
    // The points 20 px either side of the centre lie on the two radii drawn because of the
    // negative angles. The positive-angle arc has no radii, and its ink stays 40 px from the
    // centre.
    PixelCanvas pie(101, 101);
    pie.Circle(50, 50, 40, std::nullopt, -0.001, -Pi);
    EXPECT_TRUE(inkedNear(pie.image(), 50, 50));
    EXPECT_TRUE(inkedNear(pie.image(), 30, 50)) << "the radius to the end at 9 o'clock";
    EXPECT_TRUE(inkedNear(pie.image(), 70, 50)) << "the radius to the start at 3 o'clock";

    PixelCanvas arc(101, 101);
    arc.Circle(50, 50, 40, std::nullopt, 0.001, Pi);
    EXPECT_FALSE(inkedNear(arc.image(), 50, 50));
    EXPECT_FALSE(inkedNear(arc.image(), 30, 50));
    EXPECT_FALSE(inkedNear(arc.image(), 70, 50));
}

TEST(Circle, StaysRoundInDevicePixelsUnderUnequalUnits)
{
    // The radius follows the x units: 40 × 2.01 ≈ 80.4 px, so the width is about 161 px. The
    // height must match it in pixels, not shrink with the y units.
    ImageCanvas canvas(QSize(201, 201));
    canvas.Scale(0, 0, 100, 400); // one unit is 2 pixels across and half a pixel down
    canvas.Circle(50, 200, 40);

    const QRect ink = inkBounds(canvas.image());
    EXPECT_NEAR(ink.width(), 161, 2);
    EXPECT_NEAR(ink.height(), ink.width(), 1);
}

TEST(Circle, MovesTheCurrentPointToTheCentreAndRecordsAsGiven)
{
    RecordingSurface page(PrintablePixels, 600);
    // The record keeps the centre, radius and angles exactly as passed, in page units, with no
    // conversion.
    page.Circle(3500, 4000, 2500, QColor(Qt::red), 0.0, 3.14159);

    EXPECT_DOUBLE_EQ(page.CurrentX(), 3500);
    EXPECT_DOUBLE_EQ(page.CurrentY(), 4000);
    const rt::DrawRecord &circle = page.log().records().at(0);
    EXPECT_EQ(circle.kind, DrawKind::Circle);
    EXPECT_EQ(circle.points[0], QPointF(3500, 4000));
    EXPECT_DOUBLE_EQ(circle.radius, 2500);
    EXPECT_EQ(circle.start, 0.0);
    EXPECT_EQ(circle.end, 3.14159);
    EXPECT_EQ(circle.color, QColor(Qt::red));
}

// ---- lines

int inkRunDown(const QImage &image, int x)
{
    int run = 0;
    for (int y = 0; y < image.height(); ++y)
        run += inked(image, x, y) ? 1 : 0;
    return run;
}

TEST(Lines, WidthCountsDevicePixelsWhateverTheUnits)
{
    // Width 5 must give a 5-pixel stroke in twips and in millimetres alike. The line runs through
    // the middle of the scale height.
    for (int mode : {rt::ScaleTwips, rt::ScaleMillimeters}) {
        ImageCanvas canvas(QSize(100, 60));
        canvas.SetScaleMode(mode);
        canvas.SetDrawWidth(5);
        const double y = canvas.ScaleHeight() / 2;
        canvas.Line(0, y, canvas.ScaleWidth(), y);

        SCOPED_TRACE(mode);
        EXPECT_EQ(inkRunDown(canvas.image(), 50), 5);
    }
}

TEST(Lines, DotsAndDashesOnlyAtOnePixel)
{
    // The dot style set first stays in force for the second line, which still draws solid because
    // its width is 3.
    PixelCanvas canvas(100, 40);
    canvas.SetDrawStyle(rt::DrawDot);
    canvas.Line(0, 10, 99, 10);
    canvas.SetDrawWidth(3);
    canvas.Line(0, 30, 99, 30);

    int dotted = 0;
    int wide = 0;
    for (int x = 10; x < 90; ++x) {
        dotted += inked(canvas.image(), x, 10) ? 1 : 0;
        wide += inked(canvas.image(), x, 30) ? 1 : 0;
    }
    // Of the 80 pixels sampled, a one-pixel dotted line inks roughly half. The 3-pixel line must
    // ink all 80.
    EXPECT_GT(dotted, 25);
    EXPECT_LT(dotted, 55) << "dotted at 1 pixel";
    EXPECT_EQ(wide, 80) << "wider than 1 pixel draws solid";
}

// Refused settings leave the default width of 1 in place.
TEST(Lines, RefusesWidthsBelowOneAndUnknownStyles)
{
    RecordingSurface page(PrintablePixels, 600);
    EXPECT_THROW(page.SetDrawWidth(0), rt::DrawError);
    EXPECT_THROW(page.SetDrawStyle(6), rt::DrawError);
    EXPECT_EQ(page.DrawWidth(), 1);
}

TEST(Lines, BoxesOutlineOrFillAndMoveTheCurrentPoint)
{
    // The corners may come in any order. The current point ends at the second corner, (20, 20).
    PixelCanvas canvas(100, 100);
    canvas.Line(80, 80, 20, 20, QColor(Qt::blue), rt::LineBox::Box);
    EXPECT_TRUE(inked(canvas.image(), 20, 50));
    EXPECT_FALSE(inked(canvas.image(), 50, 50)) << "an outline by default";
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), 20);
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 20);

    // With a solid fill style the box interior takes the fill colour. FilledBox then fills with
    // the line colour, red, overriding the green.
    canvas.SetFillStyle(rt::FillSolid);
    canvas.SetFillColor(Qt::green);
    canvas.Line(20, 20, 80, 80, QColor(Qt::blue), rt::LineBox::Box);
    EXPECT_EQ(canvas.image().pixelColor(50, 50), QColor(Qt::green));

    canvas.Line(30, 30, 70, 70, QColor(Qt::red), rt::LineBox::FilledBox);
    EXPECT_EQ(canvas.image().pixelColor(50, 50), QColor(Qt::red));
}

TEST(Lines, LineToStartsFromTheCurrentPointAndTheRecordKeepsTheState)
{
    // The record stores points in the millimetres given. It also keeps the width, style and colour
    // in force when the line was drawn.
    RecordingSurface page(PrintablePixels, 600);
    page.SetScaleMode(rt::ScaleMillimeters);
    page.SetDrawWidth(3);
    page.SetDrawStyle(rt::DrawDashDot);
    page.SetForeColor(Qt::darkGreen);
    page.SetCurrentX(20);
    page.SetCurrentY(3);
    page.LineTo(270, 3);

    const rt::DrawRecord &line = page.log().records().at(0);
    EXPECT_EQ(line.kind, DrawKind::Line);
    EXPECT_EQ(line.points, (std::vector<QPointF>{{20, 3}, {270, 3}}));
    EXPECT_EQ(line.width, 3);
    EXPECT_EQ(line.style, rt::DrawDashDot);
    EXPECT_EQ(line.color, QColor(Qt::darkGreen));
}

TEST(Points, DotIsDrawWidthAcrossAndPolylineJoinsThePoints)
{
    // A point is a dot DrawWidth pixels across, centred on it, and it moves the current point
    // there. After Cls, the polyline draws no closing segment from (50, 50) back to (10, 10), so
    // (30, 30) on that diagonal stays blank.
    PixelCanvas canvas(60, 60);
    canvas.SetDrawWidth(4);
    canvas.PSet(10, 10);
    const QRect dot = inkBounds(canvas.image());
    EXPECT_NEAR(dot.width(), 4, 1);
    EXPECT_NEAR(dot.center().x(), 10, 1);
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), 10);

    canvas.Cls();
    canvas.SetDrawWidth(1);
    canvas.Polyline({{10, 10}, {50, 10}, {50, 50}});
    EXPECT_TRUE(inked(canvas.image(), 30, 10));
    EXPECT_TRUE(inked(canvas.image(), 50, 30));
    EXPECT_FALSE(inked(canvas.image(), 30, 30)) << "an open outline";
}

// ---- canvas

TEST(Canvas, ClsFillsWithTheBackColourAndResetsTheCurrentPoint)
{
    // Setting a new back colour repaints the whole image with it, erasing the diagonal. Cls does
    // the same and returns the current point to (0, 0).
    PixelCanvas canvas(30, 30);
    canvas.Line(0, 0, 29, 29);
    canvas.SetBackColor(QColor(0x40, 0x40, 0x80));
    EXPECT_TRUE(inkBounds(canvas.image(), QColor(0x40, 0x40, 0x80)).isEmpty()) << "a new background clears";

    canvas.Line(0, 0, 29, 29);
    canvas.Cls();
    EXPECT_TRUE(inkBounds(canvas.image(), QColor(0x40, 0x40, 0x80)).isEmpty());
    EXPECT_DOUBLE_EQ(canvas.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 0);
}

TEST(Canvas, ResizingKeepsTheDrawingAnchoredTopLeft)
{
    // Growing adds white area and keeps existing pixels at their place. Shrinking to 30 px high
    // drops (35, 35) for good. In pixel mode ScaleWidth follows the new width.
    PixelCanvas canvas(40, 40);
    canvas.PSet(5, 5, QColor(Qt::red));
    canvas.PSet(35, 35, QColor(Qt::red));
    canvas.resizePixels(QSize(80, 30));

    EXPECT_EQ(canvas.image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(canvas.image().pixelColor(70, 20), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 80);
    canvas.resizePixels(QSize(80, 80));
    EXPECT_EQ(canvas.image().pixelColor(35, 35), QColor(Qt::white)) << "what was cut off is gone";
}

TEST(Canvas, PaintPictureStretchesTheImageOverTheBox)
{
    // The 2×1 image is stretched over the 20×10 box at (10, 10). Columns 10–19 come from the red
    // pixel and 20–29 from the blue one. The exact ink bounds show nothing spills outside the box.
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(1, 0, Qt::blue);
    PixelCanvas canvas(40, 40);
    canvas.PaintPicture(source, 10, 10, 20, 10);

    EXPECT_EQ(inkBounds(canvas.image()), QRect(10, 10, 20, 10));
    EXPECT_EQ(canvas.image().pixelColor(12, 15), QColor(Qt::red));
    EXPECT_EQ(canvas.image().pixelColor(27, 15), QColor(Qt::blue));
}

} // namespace
