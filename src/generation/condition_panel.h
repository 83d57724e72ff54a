#pragma once
// The main window's condition panel: the controls from which problems are drawn.
// The main window creates the frames at their places; the panel fills them with
// its controls and places its loose controls on the window's client area.
// Every value written into a control from code runs that control's handler, so the
// handlers below keep the panel consistent whoever writes it (teacher, pattern, file).

#include "common/controls.h"
#include "common/panel_widgets.h"
#include "generation/operand_drawing.h"
#include "generation/panel_settings.h"

#include <QColor>
#include <QPointer>
#include <QString>

class QWidget;

// What the condition panel's handlers ask of the main window, and of the unit controls,
// the grid options and the fraction panel, which are built after it and read it.
class ConditionPanelHost {
public:
    virtual ~ConditionPanelHost() = default;

    virtual bool EditMode() const = 0;
    virtual bool FractionMode() const = 0;
    // Status-bar panel 1..5.
    virtual void SetStatusPanel(int panel, const QString &text) = 0;
    // The test button "テスト" of the registration frame (enabled or disabled by the condition check).
    virtual rt::CommandButton &TestButton() = 0;

    // Label21 (the answer unit) becomes empty.
    virtual void ClearAnswerUnit() = 0;
    // SetAnswerUnit when Combo8 holds "km", "m", "㎝" or "㎜".
    virtual void SetAnswerUnitForLengthUnit() = 0;
    // Combo9 (the unit of B) becomes empty and hidden; shown.
    virtual void HideUnitOfB() = 0;
    virtual void ShowUnitOfB() = 0;
    // Option35 ("なし", no unit conversion) is selected, running its Click when it was not.
    virtual void SelectNoUnitConversion() = 0;
    // Option5 ("８×８マス") is enabled.
    virtual void EnableEightByEightGrid() = 0;
    // Combo51(0..4) and Combo53(0..4), the fraction digit combos, take this back colour.
    virtual void SetFractionDigitComboBackColor(const QColor &color) = 0;
};

class ConditionPanel {
public:
    // Builds the panel's frames and controls on the main window's client area at their
    // places, as designed: released mode, every digit setting "9", "＋", whole numbers,
    // no remainder option; building it runs no handler. The widgets go with the panel.
    ConditionPanel(ConditionPanelHost &window, QWidget *client);
    ConditionPanel(const ConditionPanel &) = delete;
    ConditionPanel &operator=(const ConditionPanel &) = delete;

    // Does nothing; kept because several callers run it first.
    void EmptyProcedure();
    // The three carry choices from the texts of the carry combos.
    void BuildCarryCode();
    // The carry combos show CarryCode (hundreds, tens, ones), without their handlers;
    // a character that names no choice leaves its combo as it is.
    void ShowCarryCode();
    // The condition check: may select "なしB", refuses a division by an always-zero B,
    // enables or disables the test button and shows the formula pattern.
    void CheckConditions();
    // FormulaDivisorA/B and Label9's caption from the current settings.
    void ShowFormulaPattern();

    // The settings the problem generator draws from, as the controls show them now.
    gen::PanelSettings Snapshot() const;

    // Combo1..Combo6 by number (1..6).
    rt::ComboBox *DigitCombo(int number) const;
    // A digit combo is fixed ("固定") while its back colour is yellow.
    static bool IsFixed(const rt::ComboBox &combo);

    // ---- Frames, on the green edit band
    rt::Frame *Frame9 = nullptr;  // "Aの桁数"
    rt::Frame *Frame7 = nullptr;  // "Bの桁数"
    rt::Frame *Frame52 = nullptr; // "数値設定"
    rt::Frame *Frame5 = nullptr;  // decimal point of A (borderless)
    rt::Frame *Frame6 = nullptr;  // decimal point of B (borderless)
    rt::Frame *Frame3 = nullptr;  // "わり算のあまり"

    // ---- Controls
    QPointer<rt::ComboBox> Combo1; // A hundreds
    QPointer<rt::ComboBox> Combo2; // A tens
    QPointer<rt::ComboBox> Combo3; // A ones
    QPointer<rt::ComboBox> Combo4; // B hundreds
    QPointer<rt::ComboBox> Combo5; // B tens
    QPointer<rt::ComboBox> Combo6; // B ones
    QPointer<rt::ComboBox> Combo7; // operator
    rt::ControlArray<rt::ComboBox> Combo11; // carry of the ones (0), tens (1), hundreds (2)
    QPointer<rt::Label> Label25;           // "くり上がり" / "くり下がり"
    rt::ControlArray<rt::OptionButton> Option1; // decimal point of A, 0 before the hundreds .. 3 whole
    rt::ControlArray<rt::OptionButton> Option2; // decimal point of B
    QPointer<rt::Label> Label4;  // "0" before A
    QPointer<rt::Label> Label5;  // "0" before B
    QPointer<rt::Label> Label7;  // "Aの値"
    QPointer<rt::Label> Label11; // "Bの値"
    QPointer<rt::OptionButton> Option11, Option12, Option13; // A: 1, 2, 3 digits
    QPointer<rt::OptionButton> Option14, Option15, Option16; // B: 1, 2, 3 digits
    QPointer<rt::OptionButton> Option6;  // remainder "あり"
    QPointer<rt::OptionButton> Option7;  // "なしA　（商が整数）"
    QPointer<rt::OptionButton> Option26; // "なしB"
    QPointer<rt::OptionButton> Option53; // "固定"
    QPointer<rt::OptionButton> Option54; // "解除"
    QPointer<rt::Label> Label28;         // hint on the digit settings, blinks in fixed mode
    rt::Timer *Timer1 = nullptr;          // blinks Label28
    QPointer<rt::Label> Label24;         // "数式パターン"
    QPointer<rt::Label> Label9;          // the formula pattern
    QPointer<rt::CheckBox> Check7;       // "【Aの値】で１を除く"
    QPointer<rt::CheckBox> Check6;       // "【Ｂの値】で１を除く"

    // ---- Members the generator, patterns and problem-set files read and write
    short CarryChoiceOnes = 3;
    short CarryChoiceTens = 30;
    short CarryChoiceHundreds = 300;
    QString CarryCode = QStringLiteral("333");
    short DivisorA = 1; // 1000, 100, 10 or 1
    short DivisorB = 1;
    short FormulaDivisorA = 1;
    short FormulaDivisorB = 1;
    short WildExtraA = 0;
    short WildExtraB = 0;
    bool CancelGeneration = false;

private:
    void CreateFrames();
    void CreateDigitControls();
    void CreateOperatorAndCarryControls();
    void CreatePointOptions();
    void CreateFrameOptions();
    void CreateHintAndFormula();
    void WireHandlers();
    void WireDigitCombos();

    // Handlers
    void DigitCombo_Change(rt::ComboBox &combo);
    void Combo4_Change();
    void DigitCombo_Click();
    void Combo3_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Change();
    void Combo7_Click();
    void Combo11_Click();
    void Option1_Click();
    void Option2_Click();
    void DigitCountPreset(rt::ComboBox *hundreds, rt::ComboBox *tens, rt::ComboBox *ones,
                          const QString &hundredsText, const QString &tensText);
    void RemainderOption_Click();
    void Option53_Click();
    void Option54_Click();
    void Timer1_Timer();

    // Pieces of the handlers
    void ReadDigitLimits();
    void TrailingZeroRule(const rt::ComboBox &ones, short &wildExtra);
    static void ExcludeOneRule(const rt::ComboBox &ones, rt::CheckBox &excludeOne);
    void HideCarryControls();
    void ShowCarryControlsFor(const QString &op);
    void ShowHalfWidthOperandCaptions();
    static short DivisorOfSelectedPoint(const rt::ControlArray<rt::OptionButton> &options, short current);
    void SetDigitCombosFixed(bool fixed);
    bool DivisorBIsAlwaysZero() const;

    ConditionPanelHost &m_host;
    QWidget *m_client;
    gen::OperandState m_digitLimits; // what ReadDigitLimits last read
    rt::PanelWidgets m_widgets; // last: the widgets go before the members above
};
