// How controls look on the screen: single borders, graphical buttons, and lines and controls
// placed far outside any window.

#include "common/controls.h"
#include "support/shown_whole.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The graphical button's back colour; the face pixel is compared to it exactly, so any blending or
// shading on the face fails the test.
const QColor Orange(255, 128, 0);

// A white window of 200 × 200 pixels to draw controls on.
class WhiteWindow {
public:
    WhiteWindow()
    {
        // 200 pixels each way leaves room for every control below, which land at pixel 10 and
        // reach at most about 110 pixels.
        window.resize(200, 200);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        // Without auto-fill the Window colour of the palette is not painted, so shot() would not
        // show the white that the border test expects one pixel inside each line.
        window.setAutoFillBackground(true);
    }
    // grab() renders the window and its children into a pixmap, which is turned into an image so
    // that single pixels can be read.
    QImage shot() { return window.grab().toImage(); }

    QWidget window;
};

// Lightness runs from 0 to 255, so below 64 means the darkest quarter; this leaves room for style
// shades and smoothed strokes, while white reads 255.
bool IsDark(const QColor &color)
{
    return color.lightness() < 64;
}

// Whether a pixel within one pixel of `at` is dark (lines land on whole pixels either side).
bool DarkNear(const QImage &image, QPoint at)
{
    // Checks the 3 × 3 block around `at` and skips points outside the image, so a point on the
    // window's edge checks only the pixels that exist.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && IsDark(image.pixelColor(p)))
                return true;
        }
    }
    return false;
}

// ---- disabled captions

// The darkest pixel of the widget's caption area.
int DarkestLightness(QWidget &widget)
{
    // The widget is grabbed alone, so x and y are its own coordinates and the scan covers only
    // this control.
    const QImage image = widget.grab().toImage();
    // Starts at the lightest possible value, so any pixel lowers it; an empty image returns 255
    // and fails the check below.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 3; x < image.width(); ++x) // right of the option's circle or box
            darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
}

// A disabled caption on a grey frame stays legible, as the desktop draws disabled text.
TEST(DisabledCaptions, StandOutFromAGreyFace)
{
    QWidget window;
    window.resize(400, 200);
    rt::Frame frame(&window, QStringLiteral("筆算用マス目"));
    frame.Move(0, 0, 5000, 2500);
    // The same grey (192) as the controls' palette below, so the whole control sits on one face.
    frame.setBackColor(QColor(0xC0, 0xC0, 0xC0));
    rt::OptionButton option(&frame, QStringLiteral("６×６マス"));
    option.Move(120, 300, 1500, 300);
    rt::CheckBox check(&frame, QStringLiteral("答えつき問題印刷"));
    check.Move(120, 700, 2500, 300);
    window.show();
    // The frame is disabled after it is shown and after its children exist, so the option and the
    // check box paint as disabled children of the frame.
    frame.setEnabled(false);
    for (QWidget *control : std::initializer_list<QWidget *>{&option, &check}) {
        // Each control fills its own background with the grey, so the darkest pixel found can only
        // be the caption or the indicator, not a lighter backdrop.
        control->setAutoFillBackground(true);
        QPalette grey = control->palette();
        grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        control->setPalette(grey);
        // 0xC0 − 60 = 132: the caption's darkest pixel must be at least 60 levels darker than the
        // grey face to count as legible.
        EXPECT_LT(DarkestLightness(*control), 0xC0 - 60) << control->metaObject()->className();
    }
}

// ---- check boxes and options on a coloured back

// The box and the circle keep the desktop's white face, so that they show unticked on black
// and on dark green; a tick or a dot shows on them in black.
TEST(IndicatorLook, ShowsOnADarkBackColourWhileOff)
{
    QWidget window;
    window.resize(400, 200);
    rt::CheckBox check(&window, QStringLiteral("早回り"));
    check.Move(120, 120, 1500, 255);
    rt::OptionButton option(&window, QStringLiteral("4面体"));
    option.Move(120, 600, 1500, 255);
    window.show();
    // A generic lambda, so one helper colours both the check box and the option button although
    // their types differ.
    const auto colour = [](auto &control, const QColor &back) {
        control.setBackColor(back);
        control.setForeColor(QColor(0xFF, 0xFF, 0xC0)); // a pale caption, as on the clock's black
    };
    // Black and a dark green (0, 128, 0), each with the pale caption, run in turn on the same two
    // controls.
    for (const QColor &back : {QColor(Qt::black), QColor(0x00, 0x80, 0x00)}) {
        SCOPED_TRACE(back.name().toStdString());
        colour(check, back);
        colour(option, back);
        EXPECT_TRUE(testsupport::IndicatorStandsOut(check));
        EXPECT_TRUE(testsupport::IndicatorStandsOut(option));
        // The back colour set is read back unchanged, so the white face belongs to the indicator
        // alone, not to the control.
        EXPECT_EQ(check.BackColor(), back) << "the control keeps its back colour around the box";
        EXPECT_EQ(option.BackColor(), back);
    }
}

// ---- borders

TEST(ControlBorders, ASingleBorderIsAFlatDarkLineOnAllFourSides)
{
    // Each case builds its control through `make` inside a fresh WhiteWindow, so the shots do not
    // share pixels.
    struct Case {
        const char *name;
        std::function<QWidget *(QWidget *parent)> make;
    };
    const Case cases[] = {
        {"label with a single border",
         [](QWidget *parent) {
             // Twips become pixels at 15 to 1: 150, 150, 1500, 750 give the QRect(10, 10, 100, 50)
             // checked below.
             auto *label = rt::PlaceControl<rt::Label>(parent, "", 150, 150, 1500, 750);
             label->setBorderStyle(rt::Border::FixedSingle);
             return label;
         }},
        {"frame without a caption",
         [](QWidget *parent) { return rt::PlaceControl<rt::Frame>(parent, "", 150, 150, 1500, 750); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WhiteWindow white;
        const QRect place = c.make(&white.window)->geometry();
        // ASSERT stops this case when the place differs, because every point below is derived from
        // it.
        ASSERT_EQ(place, QRect(10, 10, 100, 50));
        const QImage shot = white.shot();

        // For QRect(10, 10, 100, 50), right() is 109 and bottom() is 59 (the last pixel inside),
        // so the centre is (59, 34) and the four edge points are (59,10), (59,59), (10,34) and
        // (109,34).
        const QPoint middle = place.center();
        // Each side pairs its edge pixel with a one-pixel step towards the inside of the control.
        const struct {
            QPoint edge;
            QPoint inwards;
        } sides[] = {{{middle.x(), place.top()}, {0, 1}},
                     {{middle.x(), place.bottom()}, {0, -1}},
                     {{place.left(), middle.y()}, {1, 0}},
                     {{place.right(), middle.y()}, {-1, 0}}};
        for (const auto &side : sides) {
            EXPECT_TRUE(IsDark(shot.pixelColor(side.edge))) << side.edge.x() << "," << side.edge.y();
            // One pixel inwards the window's white shows again: the line is flat.
            const QPoint inside = side.edge + side.inwards;
            // Exact white, not just light: a second shaded row, such as a sunken or raised edge,
            // fails here.
            EXPECT_EQ(shot.pixelColor(inside), QColor(Qt::white)) << inside.x() << "," << inside.y();
        }
    }
}

TEST(ControlBorders, ALabelWithoutBorderDrawsNone)
{
    WhiteWindow white;
    auto *label = rt::PlaceControl<rt::Label>(&white.window, "", 150, 150, 1500, 750);
    label->setBorderStyle(rt::Border::FixedSingle);
    // Setting FixedSingle first and then None checks that a border already drawn is removed.
    label->setBorderStyle(rt::Border::None);
    // (60, 10) lies on the top edge of the label placed at pixels 10, 10, 100, 50, where a single
    // border would be dark.
    EXPECT_EQ(white.shot().pixelColor(60, 10), QColor(Qt::white));
}

// ---- graphical buttons

TEST(GraphicalButtons, ShowTheirBackColourAndPictureAboveTheCaption)
{
    WhiteWindow white;
    // 1095 × 975 twips are 73 × 65 pixels, tall enough for a 16-pixel picture above a caption.
    auto *button = rt::PlaceControl<rt::CommandButton>(&white.window, "印刷", 0, 0, 1095, 975);
    QPixmap picture(16, 16);
    // Pure blue, so the search below can find the picture by exact colour.
    picture.fill(Qt::blue);
    button->setStyle(rt::ButtonStyle::Graphical);
    button->setBackColor(Orange);
    button->setPicture(picture);
    ASSERT_EQ(button->Style(), rt::ButtonStyle::Graphical);

    const QImage shot = white.shot();
    // Three pixels in from each side keeps every point checked inside the bevel.
    const QRect face = button->geometry().adjusted(3, 3, -3, -3);
    // Two pixels in from the face's left at mid-height lies left of the centred picture and
    // caption, so only the back colour can show there.
    EXPECT_EQ(shot.pixelColor(face.left() + 2, face.center().y()), Orange);

    // The picture sits above the middle, the caption's dark strokes below it.
    int pictureRow = -1;
    // Walks down the centre column and stops at the first blue pixel, which is the picture's top
    // row.
    for (int y = face.top(); y <= face.bottom() && pictureRow < 0; ++y) {
        if (shot.pixelColor(face.center().x(), y) == QColor(Qt::blue))
            pictureRow = y;
    }
    ASSERT_GE(pictureRow, 0) << "the picture is shown";
    EXPECT_LT(pictureRow, face.center().y());
    int captionRow = -1;
    // Walks up from the bottom, row by row across the face, and stops before the 16 rows below the
    // picture's top; the first dark pixel met is the caption's lowest stroke.
    for (int y = face.bottom(); y > pictureRow + 16 && captionRow < 0; --y) {
        for (int x = face.left(); x <= face.right() && captionRow < 0; ++x) {
            if (IsDark(shot.pixelColor(x, y)))
                captionRow = y;
        }
    }
    // If no dark pixel was found, captionRow stays −1 and this check fails.
    EXPECT_GT(captionRow, pictureRow + 16) << "the caption stands below the picture";
}

TEST(GraphicalButtons, WithoutAPictureTheFaceIsTheBackColourUpToTheBevel)
{
    WhiteWindow white;
    // 495 × 375 twips are 33 × 25 pixels; no caption and no picture, so the whole face should be
    // the back colour.
    auto *button = rt::PlaceControl<rt::CommandButton>(&white.window, "", 0, 0, 495, 375);
    button->setStyle(rt::ButtonStyle::Graphical);
    button->setBackColor(QColor(0, 192, 0));

    const QImage shot = white.shot();
    // Two pixels in from each side of the geometry, just inside the bevel.
    const QRect face = button->geometry().adjusted(2, 2, -2, -2);
    for (const QPoint p : {face.topLeft(), face.center(), face.bottomRight()})
        EXPECT_EQ(shot.pixelColor(p), QColor(0, 192, 0)) << p.x() << "," << p.y();
}

// ---- places far away

TEST(FarPlaces, ControlsPlacedFarAwayStayWithinIntPixelsAndReadBackTheirTwips)
{
    // 3e10 is beyond the int range; 1e300 is beyond any integer type; the negative ones test the
    // other side.
    const double places[] = {3e10, 1e12, -1e12, 1e300, -1e300};
    for (const double twips : places) {
        SCOPED_TRACE(twips);
        QWidget window;
        rt::Label label(&window);
        // The width equals the distance, so a control far to the left stretches far to the right
        // too.
        label.Move(twips, twips, std::abs(twips), 300);
        const QRect pixels = label.geometry();
        // Widened to 64 bits so that the sum of position and width cannot overflow while it is
        // checked against twice the pixel limit.
        EXPECT_LE(std::abs(qint64(pixels.x())) + pixels.width(), qint64(2) * rt::detail::PixelLimit);
        // Exact equality: the control keeps the twips given and reads them back, whatever it
        // clamped its pixels to.
        EXPECT_EQ(label.Left(), twips);
        EXPECT_EQ(label.Width(), std::abs(twips));
    }
}

TEST(FarPlaces, AStatusBarFarTooHighStillDocksAtTheBottom)
{
    QWidget client;
    client.resize(400, 300);
    rt::StatusBar bar(&client, 2);
    bar.setHeight(3e10);
    // The client is 300 pixels high, so 299 is its last row; the bar is still placed against the
    // bottom.
    EXPECT_EQ(bar.geometry().bottom(), 299);
    // The height reads back as set, although the bar cannot be that many pixels high.
    EXPECT_EQ(bar.Height(), 3e10);
}

TEST(FarPlaces, APlaceThatIsNotANumberCountsAsZero)
{
    QWidget window;
    rt::Label label(&window);
    label.Move(std::numeric_limits<double>::quiet_NaN(), 150, 1500, 300);
    // The NaN left becomes 0, and the rest converts at 15 twips a pixel: 150 → 10, 1500 → 100, 300
    // → 20.
    EXPECT_EQ(label.geometry(), QRect(0, 10, 100, 20));
}

TEST(FarPlaces, ALineToAFarPointShowsTheRightPartOfItself)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        double x1, y1, x2, y2;
        QPoint shownAt; // a pixel of the window the line passes through
    };
    // Each pixel is traced from twips at 15 a pixel: 150 → 10; 1500 → 100; on the half-steep line,
    // x 1500 gives y 1500 + 750 = 2250 → 150; 600 → 40; the NaN end from (0, 0) to (100, 100)
    // passes through (50, 50).
    const Case cases[] = {
        {"to the far right", 0, 150, 1e12, 150, {150, 10}},
        {"from far above to far below", 1500, -1e12, 1500, 1e12, {100, 150}},
        {"half as steep, far away", 0, 1500, 1e12, 1500 + 5e11, {100, 150}},
        {"from far left to far right through the window", -1e300, 600, 1e300, 600, {20, 40}},
        {"an end that is not a number, taken as 0", nan, 0, 1500, 1500, {50, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WhiteWindow white;
        rt::Line line(&white.window, c.x1, c.y1, c.x2, c.y2);
        // The stored end stays the value given, however far away, even when only part of the line
        // is drawn.
        EXPECT_EQ(line.X2(), c.x2) << "the line keeps its points as given";
        // DarkNear allows one pixel either side, since a clipped line may round to a neighbouring
        // pixel.
        EXPECT_TRUE(DarkNear(white.shot(), c.shownAt));
    }
}

TEST(FarPlaces, ALineWhollyOutOfSightDrawsNothing)
{
    WhiteWindow white;
    // At y 0, from 1e12 to 2e12 twips, the whole line lies right of a 200-pixel window, so its
    // geometry is empty.
    rt::Line line(&white.window, 1e12, 0, 2e12, 0);
    EXPECT_TRUE(line.geometry().isEmpty());
    // 0 to 3000 twips at height 1500 runs from pixel 0 to 200 along row 100.
    line.setPoints(0, 1500, 3000, 1500);
    EXPECT_TRUE(DarkNear(white.shot(), QPoint(100, 100))) << "and shows again once it comes back";
}

} // namespace
