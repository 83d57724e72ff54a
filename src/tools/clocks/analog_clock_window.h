#pragma once
// The analog classroom clock, Form88 ("アナログストップウオッチ" in the tool menu): one large
// dial the teacher enlarges on the screen, with three modes chosen on its left edge (時計, the
// automatic clock; 何時でしょう, a clock run by the mouse; タイマー, a count-up timer). The
// window draws on its own kept surface in dial units (centre (0, 0), y upwards) set at every
// resize; the marks and hands are controls placed over it from those units.

#include "common/controls.h"
#include "common/filedialog.h"
#include "common/tool_window.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace analogclock {
struct CountStep;
}

class Form88 : public rt::ToolWindow {
public:
    Form88();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(rt::UnloadMode mode) override;

    // The shared steps of the three modes.
    // Hands at 12 o'clock, readings and counters at 0, read-out and "TIME OUT" hidden; a
    // running count-up timer goes on.
    void ResetStopwatch();
    // Shows the dots, the hour numerals, the minute numerals in a large enough window, and
    // the hands; hides the title and the mode marker until the next marker step.
    void ShowDialMarks();
    // Paints the dial area in the background colour (the clock's green or the opening grey).
    void ClearClockFace();

    // The automatic clock.
    void PrepareClockMode();
    void ShowCurrentTime();
    void ShadeCurrentHour();

    // The what-time clock: the slice of the hour the hands reached going forward, and the
    // face painted plain in the mode's brown.
    void ShadeWhatTimeHour();
    void ClearWhatTimeFace();

    // The count-up timer: the target reached (chime, navy, "TIME OUT") or the time left shown;
    // the chime the teacher chose, then the program's own one, or the beep without it.
    void CheckTarget();
    void SoundChime();

    // Mode buttons.
    rt::CommandButton *Command8 = nullptr;  // "時計"
    rt::CommandButton *Command9 = nullptr;  // "タイマー"
    rt::CommandButton *Command12 = nullptr; // "何時でしょう"
    // The automatic clock's hand buttons and the hour shading button.
    rt::CommandButton *Command7 = nullptr;  // all three hands
    rt::CommandButton *Command1 = nullptr;  // hour hand only
    rt::CommandButton *Command2 = nullptr;  // minute hand only
    rt::CommandButton *Command4 = nullptr;  // second hand only
    rt::CommandButton *Command6 = nullptr;  // hour and minute hands
    rt::CommandButton *Command11 = nullptr; // hour shading on or off
    rt::Label *Label6 = nullptr;            // hint for the minute numerals
    // The what-time clock's controls.
    rt::CheckBox *Check2 = nullptr;         // "５分きざみ"
    rt::CommandButton *Command13 = nullptr; // "リセット"
    // The count-up timer's controls.
    rt::CommandButton *Command3 = nullptr;  // "スタート" / "ストップ"
    rt::ComboBox *Combo1 = nullptr;         // target time
    rt::CheckBox *Check1 = nullptr;         // "早回り"
    rt::CommandButton *Command5 = nullptr;  // "リセット"
    rt::CommandButton *Command10 = nullptr; // chooses the chime sound
    rt::CommonDialogState CommonDialog1;    // the sound file dialog
    // Labels on the dial.
    rt::Label *Label5 = nullptr; // title
    rt::Label *Label3 = nullptr; // "TIME OUT"
    rt::Label *Label4 = nullptr; // digital read-out
    rt::Label *Label1 = nullptr; // minute reading, never shown
    rt::Label *Label2 = nullptr; // second reading, never shown
    // Pictures: the centre badge (eyes shut, eyes open) and the walking puppy's two frames.
    rt::Image *Image1 = nullptr;
    rt::Image *Image4 = nullptr;
    rt::Image *Image2 = nullptr;
    rt::Image *Image3 = nullptr;
    // The dial marks; member 0 of each is its hidden template.
    rt::ControlArray<rt::Label> Suuji;  // hour numerals 1 .. 12
    rt::ControlArray<rt::Label> dot;    // minute dots 1 .. 60
    rt::ControlArray<rt::Label> Suuji2; // minute numerals 1 .. 60
    // The hands.
    rt::Line *Ji = nullptr;   // hour
    rt::Line *Hun = nullptr;  // minute
    rt::Line *Byou = nullptr; // second
    rt::Timer *Timer1 = nullptr; // clock tick, 1000 ms
    rt::Timer *Timer2 = nullptr; // count-up tick, 1000 ms
    rt::Timer *Timer3 = nullptr; // mode marker and read-out, 100 ms
    rt::Timer *Timer4 = nullptr; // what-time motion, 10 ms, stopped

    // The window's state.
    QString ChimePath;
    float HeightFactor = 0;
    // The window's smaller side relative to the opening size: the dial and its type fit it.
    float DialFactor = 0;
    // The size each hour numeral's pulse asked for (0 where none did since the dial was placed).
    std::vector<double> PulsePoints = std::vector<double>(13, 0);
    double DialRadius = 0;
    double DialMarkScale = 1; // the share of DialRadius the marks, the hands and the shading stand on
    QPointF DialMarkShift; // pixels the marks stand from the dial's centre (the resize moves it after)
    bool ClockRunning = false;
    bool StopwatchRunning = false;
    float ElapsedSeconds = 0;
    float SecondOfMinute = 0;
    float SecondOfTurn = 0;
    float MinuteValue = 0;
    int SecondsOfDay = 0;
    double HourValue = 0;
    bool HourShadeOn = false;
    bool WhatTimeMode = false;
    bool MoveForward = false;
    bool MoveBackward = false;

private:
    void CreateControls();
    void CreateModeButtons();
    void CreateClockControls();
    void CreateWhatTimeControls();
    void CreateTimerControls();
    void CreateDialLabels();
    void CreatePictures();
    void CreateDialTemplates();
    void CreateHands();
    void CreateTimers();
    void WireHandlers();
    void LoadDialMarks();

    // Resize steps.
    void PlaceTimeOutLabel();
    void PlaceControlsOnDial(bool withMarks);
    void PlaceHandButtons();
    void PlaceModeButtons();
    void PlaceDialMarks();
    void ArrangeDialMarks();
    std::vector<QWidget *> ControlsOverTheDial() const;
    bool ModeMarkerMeetsMarks() const;
    std::vector<const rt::Label *> NumeralsOnTheDial() const;

    void Command8_Click();
    void Command7_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command6_Click();
    void Command11_Click();
    void Timer1_Timer();
    void Timer3_Timer();
    // The mouse on the window: the what-time motion, or the timer's readings adjusted by hand.
    void Form_MouseDown(int button, int shift, double x, double y);

    // The what-time clock (analog_clock_window_what_time.cpp).
    void Command12_Click();
    void Timer4_Timer();
    void Check2_Click();
    void Command13_Click();
    void WhatTimeMouseDown(int button);

    // The count-up timer (analog_clock_window_timer.cpp).
    void Command9_Click();
    void Command3_Click();
    void Combo1_Click();
    void Check1_Click();
    void Command5_Click();
    void Command10_Click();
    void Timer2_Timer();
    void AdjustReadings(int button);
    void StartCount();
    void StopCount();
    // Whether the count runs: its flag is set and its timer ticks.
    bool CountRunning() const;
    // "ストップ" exactly while the count runs, else "スタート": the caption names the next press.
    void ShowStartStopCaption();
    // The window's and the fast-mode box's background.
    void SetTimerBackground(quint32 vbColor);
    void ShowCountStep(const analogclock::CountStep &step);
    // Image1 and Image4 share it: the badge swaps with the read-out.
    void Badge_Click();

    void StepModeMarker();
    void FillReadout();
    // The hands of a hand button: shown or hidden after the common preparation.
    void ShowHands(bool hour, bool minute, bool second);
    // Enables or disables the badge's clicks (Image1 and Image4 alike).
    void SetBadgeClicks(bool on);
    // Puts the mode marker beside a mode button.
    void PlaceModeMarker(const rt::CommandButton &modeButton);
    void SetHand(rt::Line &hand, double length, float degrees);
    // The colours of the three mode buttons, as &HBBGGRR values.
    void ColourModeButtons(quint32 clock, quint32 timer, quint32 whatTime);
    // Paints the dial area in one colour.
    void PaintFace(const QColor &colour);
    // The slice of an hour in pink, the slice before it painted back in `background`.
    void ShadeHourSlice(int hour, quint32 background);
    void SetMarkColours(rt::ControlArray<rt::Label> &marks, quint32 vbColor);
    void SetMarksVisible(rt::ControlArray<rt::Label> &marks, bool visible);
    void YieldHands();
    void SizeHourNumeral(int hour, double points);
    bool InClockMode() const;
    void SaveChimePath();
    void StopTimers();
};
