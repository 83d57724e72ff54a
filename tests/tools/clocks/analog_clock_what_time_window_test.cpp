// The analog clock's what-time mode offscreen, its steps raised directly: clicks that start,
// stop and turn the hands, the shading of the hour reached, five-minute steps and the reset.

#include "tools/clocks/analog_clock_window.h"

#include "common/colors.h"
#include "support/tool_window_test.h"
#include "tools/clocks/analog_clock_probe.h"

#include <QTest>

namespace {

using testsupport::Click;
using analogclocktest::ClickWindow;
using analogclocktest::FaceAt;
using analogclocktest::HandDegrees;

// Drives the analog clock window's what-time mode offscreen. Command12 enters the mode, clicks on
// the window start, stop or turn Timer4, and each Timer4 tick advances the reading in Label1,
// turns the hands and shades the hour slice reached in pink on a brown face. Check2 switches
// between single-minute and five-minute steps, and Command13 resets. The fixture raises ticks
// directly, so no real time passes, and helpers read the kept drawing and the hand angles.
const QColor Brown = rt::FromVbColor(0x404080);
// The shading colour; tests look for any pixel of it to tell whether a slice is still shaded.
const QColor Pink = rt::FromVbColor(0xC0C0FF);

// Whether any pixel of the kept drawing has the colour.
bool FaceHas(const Form88 &form, const QColor &colour)
{
    const QImage face = form.surface().image();
    // The whole image is scanned, so a single shaded pixel anywhere on the face is found.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

class AnalogClockWhatTime : public testsupport::ToolWindowTest {
protected:
    // Every test that uses this starts in the what-time mode with the hands still and the reading
    // found in Label1.
    Form88 &openWhatTime()
    {
        Form88 &form = rt::Windows::show<Form88>();
        Click(form.Command12);
        return form;
    }

    // Calls Tick directly instead of waiting out the interval, so each call is exactly one step.
    static void Step(Form88 &form, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            form.Timer4->Tick();
    }
};

TEST_F(AnalogClockWhatTime, EnteringShowsHourAndMinuteHandsOnTheBrownFace)
{
    Form88 &form = rt::Windows::show<Form88>();
    // Set before entering, so the test can show that the hands are drawn at twelve whatever Label1
    // holds.
    form.Label1->setCaption(QStringLiteral("135"));
    Click(form.Command12);
    EXPECT_TRUE(form.WhatTimeMode);
    EXPECT_EQ(form.Caption(), QStringLiteral("pochiアナログ手動時計【今何時】・・・左クッリクで前進左クッリクで停止。"
                                             "右クッリクで後退右クリックで停止。"));
    EXPECT_EQ(form.BackColor(), Brown);
    EXPECT_EQ(form.Command12->BackColor(), rt::FromVbColor(rt::VbYellow));
    EXPECT_TRUE(form.Ji->isVisible() && form.Hun->isVisible());
    EXPECT_FALSE(form.Byou->isVisible());
    EXPECT_TRUE(form.Suuji2[30]->isVisible()) << "the minute numerals show at any size";
    EXPECT_EQ(form.Suuji2[30]->ForeColor(), rt::FromVbColor(rt::VbGreen));
    EXPECT_TRUE(form.Check2->isVisible() && form.Command13->isVisible());
    // The controls of the other modes and the badge caption are hidden here.
    for (const QWidget *control : std::initializer_list<const QWidget *>{form.Command3, form.Combo1, form.Check1,
                                                                         form.Command5, form.Command10, form.Label5})
        EXPECT_FALSE(control->isVisible());
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 0, 1e-6);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("135")) << "the reading stays for the next step";
    // The hands stay still until a click on the window starts Timer4.
    EXPECT_FALSE(form.Timer4->Enabled());
}

TEST_F(AnalogClockWhatTime, NinetyStepsForwardShadeTheHourFromOneToTwo)
{
    Form88 &form = openWhatTime();
    ClickWindow(form, Qt::LeftButton);
    EXPECT_TRUE(form.Timer4->Enabled());
    // The automatic clock's tick stays off, so it cannot move the hands while they are stepped.
    EXPECT_FALSE(form.Timer1->Enabled());
    Step(form, 90);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("90"));
    // 90 minutes give 540 degrees in the arithmetic, which points the same way as 180; the hour
    // hand is at 90 / 2 = 45.
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 180, 1e-3);
    EXPECT_NEAR(HandDegrees(form, *form.Ji), 45, 1e-3);
    // Slice 1 spans 30 to 60 degrees from twelve, so 45 lies in its middle, and 15 and 75 lie in
    // the slices on either side.
    EXPECT_EQ(FaceAt(form, 45), Pink) << "1 to 2 o'clock";
    EXPECT_EQ(FaceAt(form, 15), Brown) << "12 to 1 o'clock, painted back";
    EXPECT_EQ(FaceAt(form, 75), Brown);
}

TEST_F(AnalogClockWhatTime, RightClickRunsBackPastTwelveWithoutShading)
{
    Form88 &form = openWhatTime();
    ClickWindow(form, Qt::RightButton);
    Step(form, 5);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("-5"));
    // -5 minutes give -30 and -2.5 degrees, measured here as 330 and 357.5.
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 330, 1e-3);
    EXPECT_NEAR(HandDegrees(form, *form.Ji), 357.5, 1e-3);
    // Negative readings have no slice, so nothing is shaded.
    EXPECT_FALSE(FaceHas(form, Pink));
}

TEST_F(AnalogClockWhatTime, ClicksStartStopAndTurnTheHands)
{
    struct Expected {
        Qt::MouseButton click;
        bool running;
        bool forward;
        bool backward;
    };
    // Each left or right click toggles whether Timer4 runs and sets the direction to that
    // button's. Middle clicks change nothing. Traced: left starts forward, right stops and turns
    // backward, right starts again, left stops and turns forward.
    const Expected sequence[] = {
        {Qt::LeftButton, true, true, false},   {Qt::RightButton, false, false, true},
        {Qt::RightButton, true, false, true},  {Qt::LeftButton, false, true, false},
        {Qt::MiddleButton, false, true, false}, {Qt::LeftButton, true, true, false},
        {Qt::MiddleButton, true, true, false},
    };
    Form88 &form = openWhatTime();
    int i = 0;
    for (const Expected &e : sequence) {
        ClickWindow(form, e.click);
        EXPECT_EQ(form.Timer4->Enabled(), e.running) << "click " << i;
        EXPECT_EQ(form.MoveForward, e.forward) << "click " << i;
        EXPECT_EQ(form.MoveBackward, e.backward) << "click " << i;
        ++i;
    }
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("0")) << "clicks alone move nothing";
}

TEST_F(AnalogClockWhatTime, StartingPaintsThePreviousShadingOver)
{
    Form88 &form = openWhatTime();
    ClickWindow(form, Qt::LeftButton);
    Step(form, 30);
    ClickWindow(form, Qt::LeftButton);
    ASSERT_TRUE(FaceHas(form, Pink));
    // This click starts the hands again, backward, and starting repaints the face, clearing the
    // slice left at reading 30.
    ClickWindow(form, Qt::RightButton);
    EXPECT_FALSE(FaceHas(form, Pink));
}

TEST_F(AnalogClockWhatTime, FiveMinuteStepsStartAgainFromTwelve)
{
    Form88 &form = openWhatTime();
    ClickWindow(form, Qt::LeftButton);
    Step(form, 3);
    // Turning five-minute steps on puts Label1 back to 0 at once, even though 3 steps have been
    // taken.
    Click(form.Check2);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("0"));
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 18, 1e-3) << "the hands wait for the next step";
    Step(form);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("5"));
    // Five-minute steps come a second apart, against 10 ms for single minutes.
    EXPECT_EQ(form.Timer4->Interval(), 1000);
    Step(form);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("10"));
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 60, 1e-3);
    // Turning five-minute steps off also restarts from 0, so the next step reads 1, not 11.
    Click(form.Check2);
    Step(form);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("1"));
    EXPECT_EQ(form.Timer4->Interval(), 10);
}

TEST_F(AnalogClockWhatTime, PastTwelveHoursNothingMoreIsShaded)
{
    Form88 &form = openWhatTime();
    // Steps continue from whatever reading the label holds, so 718 reaches 719 and slice 11 in one
    // step.
    form.Label1->setCaption(QStringLiteral("718"));
    ClickWindow(form, Qt::LeftButton);
    Step(form);
    ASSERT_EQ(FaceAt(form, 345), Pink) << "11 to 12 o'clock";
    const QImage before = form.surface().image();
    Step(form);
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("720"));
    // At 720 WhatTimeShadedHour gives no slice, so the kept drawing stays exactly as it was, with
    // slice 11 still shaded.
    EXPECT_EQ(form.surface().image(), before);
}

TEST_F(AnalogClockWhatTime, ResetStopsTheHandsAtTwelveOnAPlainFace)
{
    Form88 &form = openWhatTime();
    // These three clicks leave the hands running forward, so the last check can show that the
    // reset keeps the direction.
    ClickWindow(form, Qt::RightButton);
    ClickWindow(form, Qt::RightButton);
    ClickWindow(form, Qt::LeftButton);
    Step(form, 100);
    Click(form.Command13);
    EXPECT_FALSE(form.Timer4->Enabled());
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("0"));
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 0, 1e-6);
    EXPECT_NEAR(HandDegrees(form, *form.Ji), 0, 1e-6);
    EXPECT_FALSE(FaceHas(form, Pink));
    EXPECT_TRUE(form.MoveForward) << "the direction stays";
}

TEST_F(AnalogClockWhatTime, EnteringStopsACountAndOtherModesStopTheHands)
{
    Form88 &form = rt::Windows::show<Form88>();
    // Command9 then Command3 set a count running, seen as StopwatchRunning.
    Click(form.Command9);
    Click(form.Command3);
    ASSERT_TRUE(form.StopwatchRunning);
    Click(form.Command12);
    EXPECT_FALSE(form.StopwatchRunning);
    EXPECT_FALSE(form.Timer2->Enabled());
    // Each pass enters the what-time mode again and starts the hands before switching modes, so
    // every mode change is checked against running hands.
    for (QWidget *mode : std::initializer_list<QWidget *>{form.Command8, form.Command9}) {
        Click(form.Command12);
        ClickWindow(form, Qt::LeftButton);
        ASSERT_TRUE(form.Timer4->Enabled());
        Click(mode);
        EXPECT_FALSE(form.Timer4->Enabled());
        EXPECT_FALSE(form.WhatTimeMode);
        EXPECT_FALSE(form.Check2->isVisible());
    }
}

} // namespace
