#pragma once
// The unit controls of the condition panel: the unit of A (Combo8) and of B
// (Combo9), the button that clears them (Command4), the answer unit (Label21) and
// the unit-conversion options "あり" / "なし" (Option34, Option35 in Frame12).
// The main window creates Frame12; these controls are placed on its client area.

#include "common/controls.h"
#include "generation/units.h"

#include <QObject>
#include <QString>
#include <functional>

// What the unit controls need of the window they sit in.
struct UnitControlsLinks {
    QWidget *client = nullptr;       // the main window's client area (window coordinates)
    rt::Frame *Frame12 = nullptr;    // "単位変換"
    rt::ListBox *List2 = nullptr;    // the answers, rewritten by a click on Label21
    std::function<QString()> OperatorText; // the text of the operator combo Combo7
};

class UnitControls : public QObject {
public:
    // Builds the controls as designed (no units, Option35 selected); runs no handler.
    explicit UnitControls(UnitControlsLinks links, QObject *parent = nullptr);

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

    UnitControlsLinks m_links;
};
