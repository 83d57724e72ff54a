#pragma once
// The blackboard display Form18: the numbered problems in the left half and, on request,
// their answers or the timer in the right half, on dark green. The main window fills and
// places it; closing it by its close box gives the main window its normal layout back.

#include "blackboard/blackboard_display_host.h"
#include "blackboard/blackboard_timer.h"
#include "common/controls.h"
#include "common/menu.h"
#include "common/window.h"

#include <QPointer>

class Form18 : public rt::Window {
public:
    Form18();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(rt::UnloadMode mode) override;

    // The main window, which implements BlackboardDisplayHost; the display forgets it
    // when that window goes.
    void SetHost(QObject *hostWindow) { m_host = hostWindow; }

    // Over the screen down to 2800 twips above its bottom edge; the main window's top
    // follows while the size changes.
    void PlaceOverScreen();

    // The bar back to 0 (a new set, the timer switched on or off).
    void ClearProgress();

    void dis1_Click();
    void dis2_Click();
    void tmr_Click();
    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    bool TakeTypedTarget();
    void Command2_Click();
    void Timer1_Timer();
    void Label6_Change();

    // The width the window was created with, the reference for the size of the texts.
    double DesignWidth() const { return m_designWidth; }
    const blackboard::BlackboardTimer &TimerState() const { return m_timer; }

private:
    rt::MenuBar m_menuBar;

public:
    rt::MenuItem &dis;
    rt::MenuItem &dis1;
    rt::MenuItem &dis2;
    rt::MenuItem &tmr;

    rt::Label *Label1 = nullptr; // problems
    rt::Label *Label2 = nullptr; // answers
    rt::Label *Label7 = nullptr; // instructions
    rt::Label *Label6 = nullptr; // the count, hidden
    rt::Frame *Frame1 = nullptr; // "タイマー"
    rt::Label *Label3 = nullptr; // minutes
    rt::Label *Label4 = nullptr; // "："
    rt::Label *Label5 = nullptr; // seconds
    rt::ProgressBar *ProgressBar1 = nullptr;
    rt::OptionButton *Option1 = nullptr; // count up
    rt::OptionButton *Option2 = nullptr; // count down
    rt::ComboBox *Combo1 = nullptr;      // target
    rt::CommandButton *Command1 = nullptr; // "スタート" / "ストップ"
    rt::CommandButton *Command2 = nullptr; // "リセット"
    rt::Timer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void ShowViewChecks();
    void CreateTimerFrame();
    void PlaceTimerButtons(double frameWidth);
    void WireHandlers();
    BlackboardDisplayHost *Host() const;
    // The timer's state onto the labels, the bar and the start button.
    void ShowTimerState();
    void MoveFrameBesideProblems() { Frame1->setLeft(Label2->Left()); }
    // The size the window's width gives the problems and answers.
    double FormulaTypeSize() const;
    // The problems and answers in the formula's size, or smaller where the set would
    // not show whole.
    void FitBoardType();

    blackboard::BlackboardTimer m_timer;
    // The target the timer took from the box ("" before any).
    QString m_targetTaken;
    QPointer<QObject> m_host;
    double m_designWidth = 0;
    bool m_placing = false;
};
