#pragma once
// The unit controls of the condition panel: the unit of A (Combo8) and of B
// (Combo9), the button that clears them (Command4), the answer unit (Label21) and
// the unit-conversion options "あり" / "なし" (Option34, Option35 in Frame12), on the
// main window's client area.

#include "common/controls.h"
#include "common/panel_widgets.h"
#include "generation/units.h"

#include <QString>

class ConditionPanel;

class UnitControls {
public:
    // Builds the controls as designed (no units, Option35 selected); runs no handler.
    // The operator comes from the condition panel; a click on Label21 rewrites the
    // answers in List2. The widgets go with the controls.
    UnitControls(QWidget *client, const ConditionPanel &conditions, rt::ListBox &List2);
    UnitControls(const UnitControls &) = delete;
    UnitControls &operator=(const UnitControls &) = delete;

    // Label21 from the length unit of A and the operator (its area unit for "×");
    // selects Option35 first, so that the area unit stays.
    void SetAnswerUnit();
    // SetAnswerUnit, when Combo8 holds a length unit.
    void SetAnswerUnitForLengthUnit();
    // Label21 shows the length unit that A and B share.
    void ShowSameUnit();

    // What the operator handlers do to these controls.
    void ClearAnswerUnit();         // Label21 empty
    void HideUnitOfB();             // Combo9's text empty, Combo9 hidden
    void ShowUnitOfB();             // Combo9 shown
    void SelectNoUnitConversion();  // Option35 selected (its Click runs when it was not)

    // The units as the problem writer reads them.
    gen::UnitSettings Settings() const;

    rt::Frame *Frame12 = nullptr;        // "単位変換"
    rt::ComboBox *Combo8 = nullptr;      // unit of A
    rt::ComboBox *Combo9 = nullptr;      // unit of B
    rt::CommandButton *Command4 = nullptr; // "単位削除"
    rt::Label *Label21 = nullptr;        // the answer unit
    rt::OptionButton *Option34 = nullptr; // conversion "あり"
    rt::OptionButton *Option35 = nullptr; // conversion "なし"

private:
    void CreateControls();
    void WireHandlers();

    void Combo8_Click();
    void Combo9_Click();
    void Command4_Click();
    void Label21_Click();

    bool IsMultiplication() const;
    void FillUnitOfBList(gen::UnitFamily family);

    const ConditionPanel &m_conditions;
    rt::ListBox &m_answers;
    QWidget *m_client;
    rt::PanelWidgets m_widgets; // last: the widgets go before the members above
};
