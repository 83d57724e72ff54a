#pragma once
// The fraction half of the main window's condition panel: the digit settings of the
// operands A and B laid out as stacked fractions, the operator, the whole-number boxes
// "整数", the boxes of "分数条件" (Frame2) and the choice "仮分数表示" (Frame51), all on
// the main window's client area. Values written from code run the same handlers as the
// teacher's clicks.

#include "common/controls.h"
#include "common/panel_widgets.h"
#include "generation/fraction_drawing.h"

#include <QString>

class QWidget;

// What the fraction panel needs of the main window.
class FractionPanelHost {
public:
    virtual ~FractionPanelHost() = default;
    // Writes the pattern name box Combo12 of the registration frame.
    virtual void SetPatternName(const QString &name) = 0;
};

class FractionPanel {
public:
    // The panel starts as designed: A and B "0", "0", "RND", "0", "RND", "＋", every box
    // cleared, "あり" selected; the frames and the controls outside them hidden (the
    // integer conditions show at start). Building it runs no handler. The widgets go
    // with the panel.
    FractionPanel(FractionPanelHost &window, QWidget *client);
    FractionPanel(const FractionPanel &) = delete;
    FractionPanel &operator=(const FractionPanel &) = delete;

    // The settings the fraction generators draw from, as the controls show them now.
    // fixedDigits: "固定" (Option53 of the integer panel) is selected.
    gen::FractionSettings Snapshot(bool fixedDigits) const;
    // Arithmetic, or reduction / ratio while "約分の問題" / "比の問題" is ticked.
    gen::FractionKind Kind() const;

    // Shows or hides the fraction controls that stand in place of the integer ones: the
    // ten digit combos, the operator, both bars and both "整数" boxes (the frames
    // "分数条件" and "仮分数表示" are shown and hidden by the panel switch).
    void SetFractionControlsShown(bool shown);
    // The back colour of the ten digit combos (yellow while "固定" is selected).
    void SetFractionDigitComboBackColor(const QColor &color);

    // ---- Frames, on the green edit band
    rt::Frame *Frame51 = nullptr; // "仮分数表示"
    rt::Frame *Frame2 = nullptr;  // "分数条件"

    // ---- Controls
    rt::ControlArray<rt::ComboBox> Combo51; // A: whole part, numerator tens, ones, denominator tens, ones
    rt::ControlArray<rt::ComboBox> Combo53; // the same for B
    rt::ComboBox *Combo52 = nullptr;        // operator
    rt::Line *Line51 = nullptr;             // fraction bar of A
    rt::Line *Line52 = nullptr;             // fraction bar of B
    rt::CheckBox *Check3 = nullptr;         // "整数": A is a whole number
    rt::CheckBox *Check4 = nullptr;         // "整数": B is a whole number
    rt::CheckBox *Check51 = nullptr;        // "共通分母"
    rt::CheckBox *Check52 = nullptr;        // "共通分子"
    rt::CheckBox *Check54 = nullptr;        // "約分の問題"
    rt::CheckBox *Check55 = nullptr;        // "比の問題"
    rt::OptionButton *Option51 = nullptr;   // "仮分数表示" "あり": improper fractions
    rt::OptionButton *Option52 = nullptr;   // "なし": mixed numbers

    // ---- Members the generators, the sheet and the pattern columns read
    bool FractionAInteger = false;
    bool FractionBInteger = false;

private:
    // One operand's controls: its five combos, its bar, its "整数" box and member.
    struct OperandControls {
        rt::ControlArray<rt::ComboBox> &combos;
        rt::Line *&bar;
        rt::CheckBox *&wholeBox;
        bool &wholeNumber;
    };
    OperandControls OperandA() { return {Combo51, Line51, Check3, FractionAInteger}; }
    OperandControls OperandB() { return {Combo53, Line52, Check4, FractionBInteger}; }

    void CreateFrames();
    void CreateOperand(OperandControls operand, const QString &name, const int (&places)[5][2], int barLeft);
    void CreateConditionBoxes();
    void CreateImproperFractionOptions();
    void WireHandlers();

    // Handlers
    void WholeNumberBox_Click(OperandControls operand);
    void ReduceOrRatioBox_Click(rt::CheckBox &box, rt::CheckBox &other);
    void DigitList_Click(OperandControls from, OperandControls to);
    void Check51_Click();
    void Check52_Click();

    void CopyDigits(OperandControls from, OperandControls to, int first, int last);
    void SetOperandBAndOperatorVisible(bool visible);
    static gen::FractionOperandSettings OperandSettings(const rt::ControlArray<rt::ComboBox> &combos, bool whole);

    FractionPanelHost &m_host;
    QWidget *m_client;
    rt::PanelWidgets m_widgets; // last: the widgets go before the members above
};
