#pragma once
// What the condition panel needs of the main window that owns it. The main window
// implements this; every method has a harmless default so the panel can grow
// without breaking the window.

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
};
