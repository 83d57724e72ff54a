// The count-up timer mode of the analog clock: a dial of 12 minutes a turn counting up to a
// target time, which ends with the chime, a navy window and "TIME OUT"; "早回り" counts ten times
// as fast, and the music-note button chooses the chime's sound file.

#include "tools/clocks/analog_clock.h"
#include "tools/clocks/analog_clock_look.h"
#include "tools/clocks/analog_clock_timer.h"
#include "tools/clocks/analog_clock_window.h"

#include "common/messagebox.h"
#include "common/numbers.h"
#include "common/sound.h"

using namespace analogclock;

namespace {

const QString TimerCaption = QStringLiteral("pochiアナログタイマー");

constexpr int CountIntervalMs = 1000;
constexpr int FastCountIntervalMs = 100;

// A reading one up (left button) or one down (right button, never below 0 from 0), written
// without a blank; other buttons leave it.
void NudgeReading(rt::Label &reading, int button)
{
    const double value = rt::Val(reading.Caption());
    if (button == rt::LeftButton)
        reading.setCaption(rt::CStr(value + 1));
    else if (button == rt::RightButton)
        reading.setCaption(value == 0 ? QStringLiteral("0") : rt::CStr(value - 1));
}

} // namespace

void Form88::Command9_Click()
{
    WhatTimeMode = false;
    Timer4->setEnabled(false);
    SetBadgeClicks(false);
    ColourModeButtons(rt::VbButtonFace, rt::VbYellow, rt::VbButtonFace);
    setBackColor(Vb(rt::VbBlack));
    ClockRunning = false;
    setCaption(TimerCaption);
    ResetStopwatch();
    for (QWidget *control : std::initializer_list<QWidget *>{Command3, Combo1, Command5, Command10, Check1})
        control->setVisible(true);
    Command3->SetFocus();
    Hun->setBorderColor(Vb(rt::VbCyan));
    SetMarkColours(Suuji, rt::VbCyan);
    SetMarkColours(Suuji2, rt::VbGreen);
    SetMarkColours(dot, DotLightGreen);
    ShowDialMarks();
    Ji->setVisible(false);
    for (QWidget *control : std::initializer_list<QWidget *>{Command1, Command2, Command4, Command6, Command7,
                                                             Command11, Command13, Label6})
        control->setVisible(false);
    PlaceModeMarker(*Command9);
}

// Stops a running count; otherwise starts it, unless its target can never be reached.
void Form88::Command3_Click()
{
    if (CountRunning()) {
        StopCount();
    } else if (!IsReachableTarget(Combo1->Text())) {
        rt::MsgBox(UnreachableTargetMessage(Combo1->Text()), rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    } else {
        StartCount();
    }
}

// The count goes on from its counters; the read-out shows only with a target.
void Form88::StartCount()
{
    Label4->setVisible(true);
    SetTimerBackground(rt::VbBlack);
    const QString target = Combo1->Text();
    if (target.isEmpty() || target == NoTarget)
        Label4->setVisible(false);
    StopwatchRunning = true;
    Timer2->setEnabled(true);
    ShowStartStopCaption();
    Label3->setVisible(false);
}

// The readings and counters stay for the next start.
void Form88::StopCount()
{
    StopwatchRunning = false;
    Timer2->setEnabled(false);
    ShowStartStopCaption();
}

bool Form88::CountRunning() const
{
    return StopwatchRunning && Timer2->Enabled();
}

void Form88::ShowStartStopCaption()
{
    Command3->setCaption(CountRunning() ? StopCaption : StartCaption);
}

void Form88::SetTimerBackground(quint32 vbColor)
{
    setBackColor(Vb(vbColor));
    Check1->setBackColor(Vb(vbColor));
}

// A target picked from the list counts from 0; a running count goes on.
void Form88::Combo1_Click()
{
    Command3->SetFocus();
    ElapsedSeconds = 0;
    SecondOfMinute = 0;
    SecondOfTurn = 0;
    setBackColor(Vb(rt::VbBlack));
}

// Each tick counts one second, at either speed.
void Form88::Check1_Click()
{
    Timer2->setInterval(Check1->Value() == 1 ? FastCountIntervalMs : CountIntervalMs);
}

void Form88::Command5_Click()
{
    ResetStopwatch();
    Combo1->setText(NoTarget);
    Check1->setValue(0);
    StopCount();
    ElapsedSeconds = 0;
    SecondOfMinute = 0;
    Command3->SetFocus();
    SetTimerBackground(rt::VbBlack);
    PulsePoints.assign(13, 0);
    for (int i = 1; i <= 12; ++i)
        SizeHourNumeral(i, HourNumeralPoints * DialFactor);
}

// A cancel keeps the chime chosen before.
void Form88::Command10_Click()
{
    CommonDialog1.FilterIndex = 1;
    const std::optional<QString> chosen = rt::ShowOpen(CommonDialog1);
    if (chosen && !CommonDialog1.Cancelled && !chosen->isEmpty())
        ChimePath = *chosen;
}

void Form88::Timer2_Timer()
{
    if (!StopwatchRunning)
        return;
    const CountStep step = CountOneSecond({ElapsedSeconds, SecondOfMinute, SecondOfTurn});
    ElapsedSeconds = step.counters.elapsedSeconds;
    SecondOfMinute = step.counters.secondOfMinute;
    SecondOfTurn = step.counters.secondOfTurn;
    MinuteValue = step.minuteValue;
    ShowCountStep(step);
    CheckTarget();
}

// The hands, the minute numeral of the second turning yellow or back to green, the hour
// numeral of the minute pulsing, and the readings.
void Form88::ShowCountStep(const CountStep &step)
{
    SetHand(*Byou, SecondHandLength, step.secondDegrees);
    if (step.secondNumeral > 0) {
        rt::Label &numeral = *Suuji2[step.secondNumeral];
        numeral.setForeColor(Vb(numeral.ForeColor() == Vb(rt::VbYellow) ? rt::VbGreen : rt::VbYellow));
    }
    if (step.minuteNumeral > 0) {
        double &asked = PulsePoints.at(size_t(step.minuteNumeral));
        asked = NextPulseSize(asked);
        SizeHourNumeral(step.minuteNumeral, asked);
    }
    SetHand(*Hun, MinuteHandLength, step.minuteDegrees);
    Label1->setCaption(rt::Str(step.minuteReading));
    Label2->setCaption(rt::Str(step.secondReading));
}

void Form88::CheckTarget()
{
    const TimerTarget target = TargetOf(Combo1->Text());
    const double minutes = rt::Val(Label1->Caption());
    const double seconds = rt::Val(Label2->Caption());
    if (minutes == target.minutes && seconds == target.seconds) {
        SoundChime();
        SetTimerBackground(TimeOutNavy);
        Label3->setVisible(true);
        Timer2->setEnabled(false);
        ShowStartStopCaption();
        Label4->setCaption(TimeOutReadout);
        ElapsedSeconds = 0;
        SecondOfMinute = 0;
        SecondOfTurn = 0;
    } else {
        const double remaining = target.minutes * 60 + target.seconds - (seconds + minutes * 60);
        Label4->setCaption(RemainingText(static_cast<int>(remaining)));
    }
}

void Form88::SoundChime()
{
    const ChimeSounds sounds = ChimeChain(ChimePath, ProgramChimePath(), rt::IsPlayableLocalFile);
    for (const QString &path : sounds.played)
        rt::PlaySoundFile(path);
    if (sounds.beep)
        rt::Beep();
}

// With "早回り" checked a click moves the minute reading, otherwise the second reading; the
// hands follow, the counters stay (a running count overwrites both at its next tick).
void Form88::AdjustReadings(int button)
{
    Timer1->setEnabled(false);
    if (Check1->Value() == 1) {
        NudgeReading(*Label1, button);
        const double minutes = rt::Val(Label2->Caption()) / 60 + rt::Val(Label1->Caption());
        SetHand(*Hun, MinuteHandLength, static_cast<float>(minutes * 30));
    } else {
        NudgeReading(*Label2, button);
        const double seconds = rt::Val(Label2->Caption());
        SetHand(*Byou, SecondHandLength, static_cast<float>(seconds * 6));
        MinuteValue = static_cast<float>(rt::Val(Label1->Caption()) + rt::Mod(seconds, 60).value_or(0) / 60.0);
        SetHand(*Hun, MinuteHandLength, MinuteValue * 30);
    }
}
