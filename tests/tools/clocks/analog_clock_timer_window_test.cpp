// The analog clock's count-up timer offscreen, its ticks raised directly: counting to a target
// with the chime and "TIME OUT", targets picked, typed and refused, the fast mode, the reset,
// resizing while counting, the readings adjusted by hand, the chime's file and closing.

#include "tools/clocks/analog_clock_window.h"

#include "common/colors.h"
#include "support/tool_window_test.h"
#include "tools/clocks/analog_clock_probe.h"
#include "tools/clocks/analog_clock_settings.h"
#include "tools/clocks/analog_clock_timer.h"

#include <QFileInfo>
#include <QTest>
#include <cmath>

namespace {

using testsupport::Click;
using analogclocktest::ClickWindow;
using analogclocktest::HandDegrees;

// Drives Form88's timer mode offscreen: tests click the controls and call Timer2->Tick() by hand,
// each call counting one second. A RecordingSoundPlayer records played files and beeps, and
// ScriptedFileDialogs answers the sound dialog. Start and Stop are the two captions Command3 swaps
// between. openTimer enters the mode through Command9, and startCounting also types Combo1's text
// and presses Command3. expectOneChime builds its expected sounds from whether ProgramChimePath
// names an existing file, so the tests hold whether or not that chime is present.
const QString Start = QStringLiteral("スタート");
const QString Stop = QStringLiteral("ストップ");

QColor Vb(quint32 color) { return rt::FromVbColor(color); }

class AnalogClockTimer : public testsupport::ToolWindowTest {
protected:
    // Opens the window and enters the timer mode.
    Form88 &openTimer()
    {
        Form88 &form = rt::Windows::show<Form88>();
        Click(form.Command9);
        return form;
    }

    // Types a target and presses スタート.
    Form88 &startCounting(const QString &target)
    {
        Form88 &form = openTimer();
        form.Combo1->setText(target);
        Click(form.Command3);
        return form;
    }

    // Each call is one count whatever Timer2's Interval is, so fast mode is tested with the same
    // ticks.
    static void Tick(Form88 &form, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            form.Timer2->Tick();
    }

    // The sounds of one chime: the chosen file, then the program's chime when the build put it
    // beside this program, otherwise the beep.
    void expectOneChime(const QString &chosen = {}) const
    {
        QStringList expected;
        if (!chosen.isEmpty())
            expected << chosen;
        // The program's chime counts only when its path is a regular file; otherwise exactly one
        // beep is expected in its place.
        const bool programChime = QFileInfo(analogclock::ProgramChimePath()).isFile();
        if (programChime)
            expected << analogclock::ProgramChimePath();
        EXPECT_EQ(player.played(), expected);
        EXPECT_EQ(player.beeps(), programChime ? 0 : 1);
    }

    void expectNoSound() const
    {
        EXPECT_TRUE(player.played().isEmpty());
        EXPECT_EQ(player.beeps(), 0);
    }

    // Captions are compared exactly, so the blank that a running count puts before each number ("
    // 0", " 30") matters, while a reset shows "0" with none.
    static void expectReadings(const Form88 &form, const char *minute, const char *second)
    {
        EXPECT_EQ(form.Label1->Caption(), QString::fromLatin1(minute));
        EXPECT_EQ(form.Label2->Caption(), QString::fromLatin1(second));
    }

    rt::Installed<rt::RecordingSoundPlayer> player;
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
};

TEST_F(AnalogClockTimer, EnteringShowsTheTwelveMinuteDial)
{
    Form88 &form = openTimer();
    EXPECT_EQ(form.Caption(), QStringLiteral("pochiアナログタイマー"));
    EXPECT_EQ(form.BackColor(), Vb(rt::VbBlack));
    EXPECT_EQ(form.Command9->BackColor(), Vb(rt::VbYellow));
    // The timer controls and both timer hands must show, while the clock's hour hand, Command13,
    // Check2 and labels 4–6 stay hidden until used.
    for (const QWidget *control : std::initializer_list<const QWidget *>{form.Command3, form.Combo1, form.Check1,
                                                                         form.Command5, form.Command10, form.Hun, form.Byou})
        EXPECT_TRUE(control->isVisible());
    for (const QWidget *control : std::initializer_list<const QWidget *>{form.Ji, form.Command13, form.Check2,
                                                                         form.Label6, form.Label5, form.Label4})
        EXPECT_FALSE(control->isVisible());
    EXPECT_EQ(form.Command3->Caption(), Start);
    EXPECT_EQ(form.Suuji[1]->ForeColor(), Vb(rt::VbCyan));
    EXPECT_EQ(form.dot[1]->ForeColor(), Vb(0xC0FFC0));
    EXPECT_FALSE(form.Image1->isEnabled()) << "the badge takes no clicks";
    EXPECT_EQ(form.focusWidget(), form.Command3);
}

TEST_F(AnalogClockTimer, ThirtySecondsReachedOnTheThirtiethTick)
{
    Form88 &form = startCounting(QStringLiteral("00:30"));
    EXPECT_EQ(form.Command3->Caption(), Stop);
    EXPECT_TRUE(form.Label4->isVisible());
    // 29 ticks leave one second, so there is no sound yet and Label4 reads 0:01. The 30th tick
    // reaches the target.
    Tick(form, 29);
    expectNoSound();
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("あと  0:01"));
    Tick(form);
    expectOneChime();
    // Reaching the target turns the window and Check1 to 0x800000, shows TIME OUT, stops Timer2
    // and offers Start again. The readings stay at 0:30 while the three counters return to zero.
    EXPECT_EQ(form.BackColor(), Vb(0x800000));
    EXPECT_EQ(form.Check1->BackColor(), Vb(0x800000));
    EXPECT_TRUE(form.Label3->isVisible());
    EXPECT_EQ(form.Label3->Caption(), QStringLiteral("TIME OUT"));
    // At time-out Label4 switches to the full-width 00：00 form, not the running format.
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("あと 00：00"));
    EXPECT_EQ(form.Command3->Caption(), Start);
    EXPECT_FALSE(form.Timer2->Enabled());
    expectReadings(form, " 0", " 30");
    EXPECT_EQ(form.ElapsedSeconds, 0);
    EXPECT_EQ(form.SecondOfMinute, 0);
    EXPECT_EQ(form.SecondOfTurn, 0);

    // Start after a time-out restores black, hides TIME OUT and counts from zero toward the same
    // 30 s, so one tick leaves 0:29.
    Click(form.Command3);
    EXPECT_EQ(form.BackColor(), Vb(rt::VbBlack));
    EXPECT_FALSE(form.Label3->isVisible());
    Tick(form);
    expectReadings(form, " 0", " 1");
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("あと  0:29"));
}

TEST_F(AnalogClockTimer, TwelveMinutesReachedWhenTheMinuteHandHasTurnedOnce)
{
    Form88 &form = startCounting(QStringLiteral("12:00"));
    // 719 ticks reach 11:59, and the 720th reaches 12:00 and chimes. Both hands are compared with
    // remainder, so a hand at 360 or at 0 both count as back at 12.
    Tick(form, 719);
    expectNoSound();
    expectReadings(form, " 11", " 59");
    Tick(form);
    expectOneChime();
    EXPECT_NEAR(std::remainder(HandDegrees(form, *form.Hun), 360), 0, 1e-3) << "one full turn";
    EXPECT_NEAR(std::remainder(HandDegrees(form, *form.Byou), 360), 0, 1e-3);
}

TEST_F(AnalogClockTimer, WithoutATargetTheCountNeverEndsAndTheReadingsWrap)
{
    // Both "なし" and an empty box mean no target: Label4 stays hidden, the readings wrap from 12:00
    // to 0:01, and the count runs silently to 720 + 1 + 779 = 1500. Each pass unloads the window
    // so the next starts fresh.
    for (const QString &none : {QStringLiteral("なし"), QString()}) {
        Form88 &form = startCounting(none);
        EXPECT_FALSE(form.Label4->isVisible());
        Tick(form, 720);
        expectReadings(form, " 12", " 0");
        Tick(form);
        expectReadings(form, " 0", " 1");
        Tick(form, 779);
        expectNoSound();
        EXPECT_EQ(form.Command3->Caption(), Stop);
        EXPECT_FALSE(form.Label4->isVisible());
        EXPECT_EQ(form.ElapsedSeconds, 1500);
        rt::Windows::unload<Form88>();
    }
}

TEST_F(AnalogClockTimer, TimeOutShowsWholeInsideTheWindow)
{
    Form88 &form = startCounting(QStringLiteral("00:01"));
    // The first pass is still counting from startCounting, so it is stopped before Start. After a
    // time-out the caption is already Start, so one click starts, and one tick reaches the 1 s
    // target at each size.
    for (const double size : {5800.0, 8000.0, 12000.0}) {
        form.setOuterHeight(size);
        form.setOuterWidth(size);
        if (form.Command3->Caption() == Stop)
            Click(form.Command3);
        Click(form.Command3);
        Tick(form);
        ASSERT_TRUE(form.Label3->isVisible()) << size;
        // TIME OUT must fit within the client width and lie in the lower-right quarter.
        EXPECT_LE(form.Label3->Left() + form.Label3->Width(), form.ClientWidth()) << size;
        EXPECT_GT(form.Label3->Left(), form.ClientWidth() / 2) << size << ": right of the centre";
        EXPECT_GT(form.Label3->Top(), form.ClientHeight() / 2) << size << ": below the centre";
    }
}

TEST_F(AnalogClockTimer, TimeLeftAndATargetPassedByTyping)
{
    Form88 &form = startCounting(QStringLiteral("05:00"));
    // After 83 of 300 seconds, 217 remain, which reads 3:37; 212 more ticks leave 5.
    Tick(form, 83);
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("あと  3:37"));
    Tick(form, 212);
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("あと  0:05"));
    // Typing a target below the elapsed 295 s does not stop the count. The next tick leaves 60 −
    // 296 = −236 s, and Command3 still offers Stop.
    form.Combo1->setText(QStringLiteral("01:00")); // typed: the count goes on
    Tick(form);
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("あと -4:0-56"));
    EXPECT_EQ(form.Command3->Caption(), Stop);
}

TEST_F(AnalogClockTimer, AListPickWhileCountingRestartsAtZeroStillCounting)
{
    Form88 &form = startCounting(QStringLiteral("なし"));
    Tick(form, 10);
    // Unlike typing, a pick from the list zeroes the count and keeps it running, so the 30 s
    // target is met after 1 + 29 ticks.
    form.Combo1->setListIndex(0); // "00:30"
    EXPECT_EQ(form.Combo1->Text(), QStringLiteral("00:30"));
    EXPECT_EQ(form.ElapsedSeconds, 0);
    EXPECT_EQ(form.Command3->Caption(), Stop);
    EXPECT_TRUE(form.Timer2->Enabled());
    Tick(form);
    expectReadings(form, " 0", " 1");
    Tick(form, 29);
    expectOneChime();
}

TEST_F(AnalogClockTimer, FastModeTicksEveryTenthOfASecond)
{
    Form88 &form = openTimer();
    // Check1 switches Timer2 to 100 ms and back to 1000 ms. A tick still counts one second, so 60
    // ticks reach 01:00.
    Click(form.Check1);
    EXPECT_EQ(form.Timer2->Interval(), 100);
    form.Combo1->setText(QStringLiteral("01:00"));
    Click(form.Command3);
    Tick(form, 60);
    expectOneChime();
    Click(form.Check1);
    EXPECT_EQ(form.Timer2->Interval(), 1000);
}

TEST_F(AnalogClockTimer, NumeralsMarkTheSecondsAndPulseWithTheMinute)
{
    Form88 &form = startCounting(QStringLiteral("なし"));
    // After 3 seconds, numeral 3 is yellow and numeral 4 is still green.
    Tick(form, 3);
    EXPECT_EQ(form.Suuji2[3]->ForeColor(), Vb(rt::VbYellow));
    EXPECT_EQ(form.Suuji2[4]->ForeColor(), Vb(rt::VbGreen));
    const double opening = form.Suuji[1]->FontSize();
    // Ticks 4 to 59 stay in the first minute. Tick 60 starts the pulse and tick 61 takes it to the
    // larger size.
    Tick(form, 56);
    EXPECT_EQ(form.Suuji[1]->FontSize(), opening) << "no pulse in the first minute";
    // The pulse asks for 32.25 and 64 points; the numeral takes them or the largest smaller size
    // that keeps it apart from its neighbours.
    Tick(form);
    const double small = form.Suuji[1]->FontSize();
    EXPECT_GT(small, opening);
    EXPECT_LE(small, 32.25);
    Tick(form);
    EXPECT_GT(form.Suuji[1]->FontSize(), small);
    EXPECT_LE(form.Suuji[1]->FontSize(), 64);
    Tick(form, 3);
    EXPECT_EQ(form.Suuji2[3]->ForeColor(), Vb(rt::VbGreen)) << "back to green in the next minute";
}

TEST_F(AnalogClockTimer, ResetPutsNumeralsTargetAndSpeedBack)
{
    Form88 &form = openTimer();
    Click(form.Check1);
    form.Combo1->setText(QStringLiteral("05:00"));
    Click(form.Command3);
    Tick(form, 70);
    // 70 ticks pass the first minute, so the hour numerals have pulsed away from their rest size
    // of 20 points times HeightFactor.
    ASSERT_NE(form.Suuji[1]->FontSize(), 20 * form.HeightFactor);
    // Command5 must put back every numeral's size, "なし", normal speed, the stopped state, readings
    // "0" without blanks, minute numerals in 0x00C000 and the second hand at 12.
    Click(form.Command5);
    for (int i = 1; i <= 12; ++i)
        EXPECT_DOUBLE_EQ(form.Suuji[i]->FontSize(), 20 * form.HeightFactor) << i;
    EXPECT_EQ(form.Combo1->Text(), QStringLiteral("なし"));
    EXPECT_EQ(form.Check1->Value(), 0);
    EXPECT_EQ(form.Timer2->Interval(), 1000);
    EXPECT_FALSE(form.StopwatchRunning);
    EXPECT_FALSE(form.Timer2->Enabled());
    EXPECT_EQ(form.Command3->Caption(), Start);
    expectReadings(form, "0", "0");
    EXPECT_EQ(form.Suuji2[1]->ForeColor(), Vb(0x00C000));
    EXPECT_NEAR(HandDegrees(form, *form.Byou), 0, 1e-6);
}

TEST_F(AnalogClockTimer, AResizeWhileCountingRestartsAtZeroAndTheButtonStillStops)
{
    Form88 &form = startCounting(QStringLiteral("なし"));
    Tick(form, 5);
    // Widening by 600 twips zeroes the readings but leaves the count running: the next tick is
    // 0:01, and one press of Command3 still stops it.
    form.setOuterWidth(form.OuterWidth() + 600);
    EXPECT_EQ(form.Command3->Caption(), Stop);
    expectReadings(form, "0", "0");
    Tick(form);
    expectReadings(form, " 0", " 1");
    Click(form.Command3);
    EXPECT_EQ(form.Command3->Caption(), Start);
    EXPECT_FALSE(form.StopwatchRunning);
    EXPECT_FALSE(form.Timer2->Enabled());
}

TEST_F(AnalogClockTimer, TimerPressedAgainWhileCountingRestartsAtZero)
{
    Form88 &form = startCounting(QStringLiteral("なし"));
    Tick(form, 5);
    // Pressing the timer mode again while counting also restarts at zero without stopping.
    Click(form.Command9);
    EXPECT_EQ(form.Command3->Caption(), Stop);
    Tick(form);
    expectReadings(form, " 0", " 1");
}

TEST_F(AnalogClockTimer, StopKeepsTheReadingsAndTheNextStartGoesOn)
{
    Form88 &form = startCounting(QStringLiteral("なし"));
    Tick(form, 5);
    // While stopped, ticks leave 0:05 unchanged; the next Start goes on to 0:06 instead of
    // restarting.
    Click(form.Command3);
    Tick(form, 3);
    expectReadings(form, " 0", " 5");
    Click(form.Command3);
    Tick(form);
    expectReadings(form, " 0", " 6");
}

TEST_F(AnalogClockTimer, TargetsTheCountNeverReachesAreRefused)
{
    Form88 &form = openTimer();
    for (const char *target : {"30:00", "1:75", "0:00", "abc"}) {
        form.Combo1->setText(QString::fromLatin1(target));
        // Each refused target keeps the count stopped and shows a message box naming the typed
        // text, so four targets give four boxes.
        Click(form.Command3);
        EXPECT_FALSE(form.StopwatchRunning) << target;
        EXPECT_EQ(form.Command3->Caption(), Start) << target;
    }
    ASSERT_EQ(boxes.texts().size(), 4);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("「タイマーの時間」の「30:00」は「分:秒」の形で、12:00までを入力してください。"));
    EXPECT_EQ(boxes.texts()[3], QStringLiteral("「タイマーの時間」の「abc」は「分:秒」の形で、12:00までを入力してください。"));
}

TEST_F(AnalogClockTimer, TheChosenSoundIsRequestedBeforeTheChimeEvenWhenItCannotPlay)
{
    // Playing fails, yet the chosen path must still be requested before the program chime or the
    // beep.
    player.setPlayResult(false);
    Form88 &form = openTimer();
    form.ChimePath = QStringLiteral("/nowhere/ベル.wav");
    form.Combo1->setText(QStringLiteral("00:02"));
    Click(form.Command3);
    Tick(form, 2);
    expectOneChime(QStringLiteral("/nowhere/ベル.wav"));
}

TEST_F(AnalogClockTimer, ReadingsAdjustedByHandMoveOnlyTheHands)
{
    struct Case {
        const char *name;
        bool minutes;
        std::vector<Qt::MouseButton> clicks;
        const char *minute;
        const char *second;
        double secondHand, minuteHand;
    };
    // Clicks in the window's corner adjust a reading: left adds one, right takes one away but not
    // below zero, and middle does nothing. With Check1 checked, clicks adjust minutes. The hands
    // follow: 2 s puts the second hand at 12° and the minute hand at 2/60 × 30 = 1°, and 3 min
    // puts the minute hand at 90°. Through all of this ElapsedSeconds stays 0.
    const Case cases[] = {
        {"seconds up", false, {Qt::LeftButton, Qt::LeftButton}, "0", "2", 12, 1},
        {"seconds not below 0", false, {Qt::RightButton}, "0", "0", 0, 0},
        {"seconds down", false, {Qt::LeftButton, Qt::LeftButton, Qt::RightButton}, "0", "1", 6, 0.5},
        {"minutes up", true, {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton}, "3", "0", 0, 90},
        {"minutes down", true, {Qt::LeftButton, Qt::RightButton, Qt::RightButton}, "0", "0", 0, 0},
        {"middle button", false, {Qt::MiddleButton}, "0", "0", 0, 0},
    };
    for (const Case &c : cases) {
        Form88 &form = openTimer();
        if (c.minutes)
            Click(form.Check1);
        for (const Qt::MouseButton button : c.clicks)
            ClickWindow(form, button);
        EXPECT_EQ(form.Label1->Caption(), QString::fromLatin1(c.minute)) << c.name;
        EXPECT_EQ(form.Label2->Caption(), QString::fromLatin1(c.second)) << c.name;
        EXPECT_NEAR(HandDegrees(form, *form.Byou), c.secondHand, 1e-3) << c.name;
        EXPECT_NEAR(HandDegrees(form, *form.Hun), c.minuteHand, 1e-3) << c.name;
        EXPECT_EQ(form.ElapsedSeconds, 0) << c.name;
        // Unloading between cases gives each one a fresh window with readings at zero.
        rt::Windows::unload<Form88>();
    }
}

TEST_F(AnalogClockTimer, InTheClockModeAClickChangesNothing)
{
    Form88 &form = rt::Windows::show<Form88>();
    Click(form.Command8);
    // In clock mode a click leaves the second reading at "0" and Timer1 running.
    ClickWindow(form, Qt::LeftButton);
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("0"));
    EXPECT_TRUE(form.Timer1->Enabled());
}

TEST_F(AnalogClockTimer, SoundDialogCancelKeepsTheChimeAndAChoiceIsKept)
{
    Form88 &form = openTimer();
    form.ChimePath = QStringLiteral("/x/kept.wav");
    // A cancelled Open dialog leaves ChimePath as it was. The dialog is expected to show the WAV
    // filter first, require an existing file and raise no cancel error.
    dialogs.queueCancel();
    Click(form.Command10);
    EXPECT_EQ(form.ChimePath, QStringLiteral("/x/kept.wav"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const rt::CommonDialogState &shown = dialogs.shown()[0].state;
    EXPECT_EQ(dialogs.shown()[0].kind, rt::FileDialogKind::Open);
    EXPECT_EQ(shown.Filter, QStringLiteral("音楽ファイル(*.wav)|*.wav|すべてのファイル|*.*"));
    EXPECT_EQ(shown.FilterIndex, 1);
    EXPECT_TRUE(shown.Flags & rt::FileMustExist);
    EXPECT_FALSE(shown.CancelError);

    dialogs.queuePath(QStringLiteral("/home/先生/チャイム.wav"));
    Click(form.Command10);
    EXPECT_EQ(form.ChimePath, QStringLiteral("/home/先生/チャイム.wav"));
    // Closing the window saves the chosen path, which ReadChimePath reads back from the default
    // settings location when given no path.
    rt::Windows::unload<Form88>();
    EXPECT_EQ(analogclock::ReadChimePath(), QStringLiteral("/home/先生/チャイム.wav"));
}

TEST_F(AnalogClockTimer, NoTickOrChimeAfterTheWindowCloses)
{
    Form88 &form = startCounting(QStringLiteral("00:01"));
    // Unloading disables Timer2. A tick raised afterwards, as a queued one would be, must play
    // nothing even though the 1 s target is due.
    rt::Windows::unload<Form88>();
    EXPECT_FALSE(form.Timer2->Enabled());
    Tick(form); // a tick already on its way
    expectNoSound();
}

} // namespace
