// The what-time mode of the analog clock: a left click runs the hour and minute hands forward,
// a right click runs them back, the next click stops them; going forward, the slice of the hour
// they reached is shaded.

#include "tools/clocks/analog_clock.h"
#include "tools/clocks/analog_clock_look.h"
#include "tools/clocks/analog_clock_what_time.h"
#include "tools/clocks/analog_clock_window.h"

#include "common/numbers.h"

using namespace analogclock;

namespace {

const QString WhatTimeCaption = QStringLiteral(
    "pochiアナログ手動時計【今何時】・・・左クッリクで前進左クッリクで停止。右クッリクで後退右クリックで停止。");

} // namespace

void Form88::Command12_Click()
{
    WhatTimeMode = true;
    Check2->setVisible(true);
    Command13->setVisible(true);
    ColourModeButtons(rt::VbButtonFace, OpeningGrey, rt::VbYellow);
    ClockRunning = false;
    Timer2->setEnabled(false);
    StopwatchRunning = false;
    ShowStartStopCaption();
    setCaption(WhatTimeCaption);
    ElapsedSeconds = 0;
    SecondOfMinute = 0;
    SecondOfTurn = 0;
    Hun->setBorderColor(Vb(rt::VbCyan));
    SetMarkColours(Suuji, rt::VbCyan);
    SetMarkColours(Suuji2, rt::VbGreen);
    SetMarkColours(dot, DotLightGreen);
    setBackColor(Vb(WhatTimeBrown));
    Ji->setVisible(true);
    Hun->setVisible(true);
    SetMarksVisible(dot, true);
    SetMarksVisible(Suuji2, true);
    SetMarksVisible(Suuji, true);
    // The hands start at 12 o'clock, clear of the numerals now shown; the reading stays, so the
    // first step goes on from it.
    SetHand(*Byou, SecondHandLength, 0);
    SetHand(*Hun, MinuteHandLength, 0);
    SetHand(*Ji, HourHandLength, 0);
    Byou->setVisible(false);
    for (QWidget *control : std::initializer_list<QWidget *>{Command3, Command5, Command10, Combo1, Check1, Command1,
                                                             Command2, Command4, Command6, Command7, Command11, Label5,
                                                             Label6, Label3, Label4})
        control->setVisible(false);
    PlaceModeMarker(*Command12);
}

// A left or right click starts the hands (on a plain face) or stops them, and sets the direction
// of the next start; other buttons do nothing here.
void Form88::WhatTimeMouseDown(int button)
{
    Timer1->setEnabled(false);
    if (button != rt::LeftButton && button != rt::RightButton)
        return;
    if (Timer4->Enabled()) {
        Timer4->setEnabled(false);
    } else {
        Timer4->setEnabled(true);
        ClearWhatTimeFace();
    }
    MoveForward = button == rt::LeftButton;
    MoveBackward = button == rt::RightButton;
}

void Form88::Timer4_Timer()
{
    const WhatTimeStep step = StepWhatTime(rt::Val(Label1->Caption()), Check2->Value() == 1, MoveForward, MoveBackward);
    if (Timer4->Interval() != step.intervalMs)
        Timer4->setInterval(step.intervalMs);
    Label1->setCaption(rt::CStr(step.reading));
    SetHand(*Hun, MinuteHandLength, step.minuteDegrees);
    SetHand(*Ji, HourHandLength, step.hourDegrees);
    if (MoveForward)
        ShadeWhatTimeHour();
}

// The slice of the hour the reading is in, for readings from 0 to 719 minutes.
void Form88::ShadeWhatTimeHour()
{
    if (const std::optional<int> hour = WhatTimeShadedHour(rt::Val(Label1->Caption())))
        ShadeHourSlice(*hour, WhatTimeBrown);
}

void Form88::ClearWhatTimeFace()
{
    if (BackColor() == Vb(WhatTimeBrown))
        PaintFace(Vb(WhatTimeBrown));
}

// The hands stay where they are until the next step, which starts from 0.
void Form88::Check2_Click()
{
    ClearWhatTimeFace();
    Label1->setCaption(QStringLiteral("0"));
}

void Form88::Command13_Click()
{
    Timer4->setEnabled(false);
    Label1->setCaption(QStringLiteral("0"));
    SetHand(*Hun, MinuteHandLength, 0);
    SetHand(*Ji, HourHandLength, 0);
    ClearWhatTimeFace();
}
