#pragma once
// The blackboard calculator "ケタ丸": the teacher types a calculation of two numbers on the
// numeric keypad and presses Enter; it joins a numbered history in large type on a green
// board, the answers in a second column shown on request. The toolbar steps the history back
// and forward, enlarges its type, erases, shows the answers, switches between division with
// remainder and decimal division, and opens the help window.
//
//   rt::Windows::show<Form202>();

#include "blackboard/calculator.h"
#include "blackboard/calculator_toolbar.h"
#include "common/controls.h"
#include "common/filedialog.h"
#include "common/tool_window.h"

class QScrollArea;

class Form202 : public rt::ToolWindow {
public:
    Form202();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(rt::UnloadMode mode) override;

    // The keypad's input, the history and the remainder mode behind the labels.
    const blackboard::Calculator &Calculator() const { return m_calculator; }
    int EntryCount() const { return m_calculator.History().EntryCount(); }
    bool RemainderMode() const { return m_calculator.RemainderMode(); }
    // Whether the history columns stand at 1.5 times their normal type size.
    bool HistoryEnlarged() const { return m_historyEnlarged; }
    // The window's height over the screen's: every type size of the input and history lines
    // is a multiple of it.
    double ScaleFactor() const { return m_scaleFactor; }

    // Toolbar buttons 10 and 11.
    void RemainderOff() { m_calculator.SetRemainderMode(false); }
    void RemainderOn() { m_calculator.SetRemainderMode(true); }
    // Toolbar buttons 4 to 7 and 17; Image3 erases too.
    void StepBack();
    void StepForward();
    void ToggleEnlarged();
    void EraseInputOrHistory();
    void OpenMakerPage();

    blackboard::CalculatorToolbar *Toolbar1 = nullptr;

    // The input area on its band.
    rt::Label *Label18 = nullptr; // dark green band behind the input area
    rt::Label *Label10 = nullptr; // "計算の式"
    rt::Label *Label12 = nullptr; // the instruction
    rt::Label *Label1 = nullptr;  // first operand, or a message
    rt::Label *Label2 = nullptr;  // operator sign
    rt::Label *Label3 = nullptr;  // second operand
    rt::Label *Label4 = nullptr;  // never visible
    rt::Image *Image6 = nullptr;
    rt::Line *Line1 = nullptr; // rule between the input area and the history

    // The history, in an area that ends before the date column and scrolls sideways where an
    // answer at the smallest type is wider than the area.
    QScrollArea *HistoryArea = nullptr;
    rt::Label *Label6 = nullptr; // expressions
    rt::Label *Label7 = nullptr; // answers, hidden at first

    // The chalk tray along the bottom.
    rt::Label *Label13 = nullptr; // brown band
    rt::Label *Label14 = nullptr; // orange band
    rt::Image *Image11 = nullptr;
    rt::Image *Image10 = nullptr;
    rt::Image *Image9 = nullptr;
    rt::Image *Image3 = nullptr; // the eraser: a click erases

    // Today's date read downwards at the right edge.
    rt::Label *Label5 = nullptr;  // month
    rt::Label *Label8 = nullptr;  // "月"
    rt::Label *Label9 = nullptr;  // day
    rt::Label *Label11 = nullptr; // "日"
    rt::Label *Label15 = nullptr; // weekday

private:
    void CreateControls();
    void CreateInputArea();
    void CreateHistory();
    void CreateChalkTray();
    void CreateDateColumn();
    void PlaceDateColumnAboveTheTray();
    void WireEvents();

    void Form_KeyDown(int keyCode, int shift);
    void Label1_Change();
    void Label2_Change();
    void Label6_Change();
    void Image3_Click() { EraseInputOrHistory(); }
    void Toolbar1_ButtonClick(int position);
    void ShowOrHideAnswers();
    void ChooseDivision(int pressed, int released);

    // The history's files and its problem sheet (toolbar buttons 1, 2 and 13).
    void SaveHistory();
    void LoadHistory();
    void PrintProblemSheet();
    void PrepareDialog(int filterIndex, int flags);

    // The labels show the calculator's input lines and history.
    void ShowInput();
    void ShowHistory();
    void ScrollHistory(double by);
    void PutHistoryUnderTheRule();
    void FitInputLine();
    void KeepToolbarAndInstructionWhole();
    void SetHistoryTypeSize(double points);
    void PlaceAnswersBesideExpressions();
    double FittingHistoryTypeSize() const;
    bool AnswersReachDate() const;
    double DateColumnLeft() const;
    void FitHistoryArea();

    // The state of the calculator's own save and open dialogs.
    rt::CommonDialogState CommonDialog1;

    blackboard::Calculator m_calculator;
    bool m_historyEnlarged = false;
    double m_scaleFactor = 1;
    double m_historyTypeSize = 0; // of both history columns where the answers end before the date
};
