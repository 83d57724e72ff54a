#pragma once
// What the condition panel needs of the main window that owns it. The main window
// implements this; every method has a harmless default so the panel can grow
// without breaking the window.

#include <QColor>
#include <QString>

namespace rt {
class CommandButton;
}

class PanelHost {
public:
    virtual ~PanelHost() = default;

    virtual bool EditMode() const { return false; }
    virtual bool FractionMode() const { return false; }
    // Status-bar panel 1..5.
    virtual void SetStatusPanel(int panel, const QString &text) { (void)panel; (void)text; }
    // Empties the problem list List1 and the answer list List2.
    virtual void ClearLists() {}
    // The test button "テスト" of the registration frame (enabled or disabled by the condition check).
    virtual rt::CommandButton *TestButton() { return nullptr; }

    // Controls of the neighbouring panels that the condition panel's handlers touch.
    // Label21 (the answer unit) becomes empty.
    virtual void ClearAnswerUnit() {}
    // SetAnswerUnit when Combo8 holds "km", "m", "㎝" or "㎜".
    virtual void SetAnswerUnitForLengthUnit() {}
    // Combo9 (the unit of B) becomes empty and hidden; shown.
    virtual void HideUnitOfB() {}
    virtual void ShowUnitOfB() {}
    // Option35 ("なし", no unit conversion) is selected, running its Click when it was not.
    virtual void SelectNoUnitConversion() {}
    // Option5 ("８×８マス") is enabled.
    virtual void EnableEightByEightGrid() {}
    // Combo51(0..4) and Combo53(0..4), the fraction digit combos, take this back colour.
    virtual void SetFractionDigitComboBackColor(const QColor &color) { (void)color; }
};
