// A window's own drawing under its controls, the mouse on its client area in its scale, and
// controls placed in scale units.

#include "common/window.h"

#include "common/controls.h"
#include "common/picturebox.h"
#include "common/scale_place.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// Grabs the client area as drawn and converts it to RGB32, so pixel colours and whole images
// compare one way however the grab was stored.
QImage Shown(rt::Window &window)
{
    return window.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class WindowSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At 15 twips a pixel, 3000 by 1500 twips gives 200 by 100 pixels, and ScalePixels makes
        // surface coordinates equal to those pixels.
        window.setClientSize(3000, 1500); // 200 x 100 pixels
        window.setBackColor(Qt::white);
        window.surface().SetScaleMode(rt::ScalePixels);
    }

    rt::Window window;
};

TEST_F(WindowSurface, DrawingLiesUnderTheControlsAndSurvivesBeingCovered)
{
    // Placed 1500 twips from the left and 600 wide, the label covers pixels 100 to 139 across and
    // 0 to 39 down, so (110, 10) lies on it and (50, 10) does not.
    auto *label = rt::PlaceControl<rt::Label>(window.client(), QStringLiteral("時"), 1500, 0, 600, 600);
    label->setBackColor(Qt::green);
    window.surface().Line(0, 10, 199, 10, QColor(Qt::red)); // drawn before the window shows
    window.Show();
    const QImage first = Shown(window);
    EXPECT_EQ(first.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(110, 10), QColor(Qt::green)) << "the label stands over the drawing";

    rt::Window cover;
    // A second window over the same client rectangle is shown and hidden, then the window itself
    // is hidden and reshown; after a forced repaint the grab must equal the first pixel for pixel.
    cover.setClientGeometry(window.ClientLeft(), window.ClientTop(), 3000, 1500);
    cover.Show();
    cover.Hide();
    window.Hide();
    window.Show();
    window.client()->repaint();
    EXPECT_EQ(Shown(window), first);
}

TEST_F(WindowSurface, DrawingSurvivesResizesAnchoredTopLeft)
{
    window.surface().Line(0, 10, 199, 10, QColor(Qt::red));
    window.surface().PSet(190, 90, QColor(Qt::blue));

    // 4500 by 2250 twips is 300 by 150 pixels; the drawing stays at the top left, the new strip is
    // filled with the background, and ScaleWidth follows the new pixel width.
    window.setClientSize(4500, 2250);
    QImage shown = Shown(window);
    EXPECT_EQ(shown.size(), QSize(300, 150));
    EXPECT_EQ(shown.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(250, 10), QColor(Qt::white)) << "the new part takes the background";
    EXPECT_DOUBLE_EQ(window.surface().ScaleWidth(), 300);

    // Shrinking to 100 by 50 pixels cuts off the blue point at (190, 90) and the line beyond x 99;
    // growing back brings only background there, while the kept part of the line remains.
    window.setClientSize(1500, 750);
    window.setClientSize(3000, 1500);
    shown = Shown(window);
    EXPECT_EQ(shown.pixelColor(50, 10), QColor(Qt::red)) << "made smaller and larger again";
    EXPECT_EQ(shown.pixelColor(190, 90), QColor(Qt::white)) << "what was cut off is gone";
}

TEST_F(WindowSurface, NewBackgroundColourOrClsClearsTheDrawing)
{
    window.surface().Line(0, 10, 199, 10, QColor(Qt::red));
    window.setBackColor(Qt::yellow);
    EXPECT_EQ(Shown(window).pixelColor(50, 10), QColor(Qt::yellow));
    EXPECT_EQ(window.BackColor(), QColor(Qt::yellow));

    window.surface().Line(0, 10, 199, 10, QColor(Qt::red));
    window.surface().Cls();
    EXPECT_EQ(Shown(window).pixelColor(50, 10), QColor(Qt::yellow));
}

// ---- the mouse on the client area

enum class Target { ClientArea, DisabledButton, DisabledPictureBox, DisabledButtonInFrame, EnabledButton };

struct MouseCase {
    const char *name;
    Target target;
    bool millimetres; // else the dial scale below
    QPoint pixelInClient;
    // Empty when no press or release may reach the window at all.
    std::optional<QPointF> reported;
};

class WindowMouse : public ::testing::TestWithParam<MouseCase> {};

TEST_P(WindowMouse, PressAndReleaseReportTheirPlaceInTheWindowScale)
{
    const MouseCase c = GetParam();
    rt::Window window;
    // 320 by 240 pixels; in millimetres 96 pixels make 25.4 mm, so pixel (96, 48) reports (25.4,
    // 12.7).
    window.setClientSize(4800, 3600); // 320 x 240 pixels
    if (c.millimetres)
        window.surface().SetScaleMode(rt::ScaleMillimeters);
    else
        window.surface().Scale(-1.1, 1.1, 3.3, -1.22);
    // The frame covers pixels 160 to 259 across and 100 to 199 down, so (180, 130) lies within it.
    auto *frame = rt::PlaceControl<rt::Frame>(window.client(), QStringLiteral("枠"), 2400, 1500, 1500, 1500);
    QWidget *target = window.client();
    QPoint origin;
    switch (c.target) {
    case Target::ClientArea: break;
    case Target::DisabledButton:
    case Target::EnabledButton:
        // At 600 twips each way and 1200 by 600, the button covers pixels 40 to 119 across and 40
        // to 79 down; (50, 45) is on it, and (41, 42) on the picture box placed the same.
        target = rt::PlaceControl<rt::CommandButton>(window.client(), QStringLiteral("印刷"), 600, 600, 1200, 600);
        break;
    case Target::DisabledPictureBox: {
        auto *box = new rt::PictureBox(window.client());
        box->Move(600, 600, 1200, 600);
        box->SetScaleMode(rt::ScaleTwips);
        target = box;
        break;
    }
    case Target::DisabledButtonInFrame:
        target = rt::PlaceControl<rt::CommandButton>(frame, QStringLiteral("登録"), 150, 300, 900, 450);
        break;
    }
    // Only the client area and the enabled button stay enabled; the cases expect a press on a
    // disabled control to be reported by the window, unless that control sits in a frame.
    target->setEnabled(c.target == Target::ClientArea || c.target == Target::EnabledButton);
    window.Show();

    std::vector<QPointF> downs, ups;
    std::vector<int> shifts;
    window.MouseDown.connect(&window, [&](int button, int shift, double x, double y) {
        EXPECT_EQ(button, rt::LeftButton);
        shifts.push_back(shift);
        downs.emplace_back(x, y);
    });
    window.MouseUp.connect(&window, [&](int, int, double x, double y) { ups.emplace_back(x, y); });

    // Turns the client pixel into the target's own coordinates, so each case clicks the same point
    // of the window whatever control lies there.
    const QPoint local = c.pixelInClient - target->mapTo(window.client(), QPoint());
    QTest::mouseClick(target, Qt::LeftButton, Qt::ShiftModifier, local);

    if (!c.reported) {
        EXPECT_TRUE(downs.empty());
        EXPECT_TRUE(ups.empty());
        return;
    }
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_NEAR(downs[0].x(), c.reported->x(), 1e-9);
    EXPECT_NEAR(downs[0].y(), c.reported->y(), 1e-9);
    EXPECT_EQ(ups[0], downs[0]);
    EXPECT_EQ(shifts, std::vector<int>{rt::ShiftMask});
}

constexpr double MmPerPixel = 25.4 / 96;

INSTANTIATE_TEST_SUITE_P(
    Targets, WindowMouse,
    ::testing::Values(
        MouseCase{"ClientAreaInMillimetres", Target::ClientArea, true, {96, 48}, QPointF(25.4, 12.7)},
        MouseCase{"DisabledButton", Target::DisabledButton, true, {50, 45}, QPointF(50 * MmPerPixel, 45 * MmPerPixel)},
        MouseCase{"DisabledPictureBox", Target::DisabledPictureBox, true, {41, 42},
                  QPointF(41 * MmPerPixel, 42 * MmPerPixel)},
        MouseCase{"DisabledButtonGoesToItsFrame", Target::DisabledButtonInFrame, true, {180, 130}, std::nullopt},
        MouseCase{"EnabledButtonKeepsItsMouse", Target::EnabledButton, true, {50, 45}, std::nullopt},
        // 320 pixels span 4.4 dial units, 240 pixels span -2.32 from 1.1 down.
        MouseCase{"ClientAreaInADialScale", Target::ClientArea, false, {160, 120},
                  QPointF(-1.1 + 4.4 * 0.5, 1.1 - 2.32 * 0.5)}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- controls placed in scale units

TEST_F(WindowSurface, ControlsPlacedInMillimetresAndInADialScale)
{
    auto *label = rt::PlaceControl<rt::Label>(window.client(), QStringLiteral("目盛"), 0, 0, 100, 100);
    window.surface().SetScaleMode(rt::ScaleMillimeters);
    rt::MoveInScale(*label, window.surface(), 10, 20, 5, 2.5);
    // 1440 twips make an inch of 25.4 mm, so 10 mm is about 566.9 twips.
    EXPECT_NEAR(label->Left(), 10 * 1440 / 25.4, 1e-6);
    EXPECT_NEAR(label->Top(), 20 * 1440 / 25.4, 1e-6);
    EXPECT_NEAR(label->Width(), 5 * 1440 / 25.4, 1e-6);
    EXPECT_NEAR(label->Height(), 2.5 * 1440 / 25.4, 1e-6);
    // UnitsAt turns twips back into the surface's scale, giving the 20 mm the label was moved to.
    EXPECT_NEAR(rt::UnitsAt(window.surface(), label->Left(), label->Top()).y(), 20, 1e-9);

    window.surface().Scale(-1.1, 1.1, 3.3, -1.22); // 200 x 100 pixels: 4.4 units wide, y upwards
    auto *hour = rt::PlaceControl<rt::Label>(window.client(), QStringLiteral("12"), 0, 0, 100, 100);
    hour->setAutoSize(true);
    rt::CentreOn(*hour, window.surface(), 0, 1);
    // x = 0 lies 1.1 units right of the left edge at -1.1, out of 4.4 units across 3000 twips: 750
    // twips.
    const double centreX = 1.1 / 4.4 * 3000;
    // y = 1 lies 0.1 below the top at 1.1, out of 2.32 units down 1500 twips: about 64.7 twips.
    const double centreY = 0.1 / 2.32 * 1500;
    EXPECT_NEAR(hour->Left() + hour->Width() / 2, centreX, 1e-6);
    EXPECT_NEAR(hour->Top() + hour->Height() / 2, centreY, 1e-6);
    EXPECT_GT(hour->Width(), 100) << "sized to its caption before it is centred";

    rt::MoveInScale(*label, window.surface(), 0, 0.5, 1, 0.5);
    // The axis runs upward (top 1.1, bottom -1.22), yet a height of 0.5 becomes a positive 0.5 /
    // 2.32 * 1500, about 323.3 twips.
    EXPECT_NEAR(label->Height(), 0.5 / 2.32 * 1500, 1e-6) << "a length, whichever way the axis runs";
}

} // namespace
