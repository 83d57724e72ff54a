#pragma once
// The menu "アクセス制限" (`cnt`) of the main window, for pupils who use the program
// themselves:
//   - the label restriction ("ラベル選択制限": `ctlo` 実行, `ctrn` 解除) hides the
//     pattern labels whose box Check1(i) is ticked and locks the operation menus
//     (all but `free1` and `free2`) and the tool menu;
//   - the editing restriction ("編集機能制限": `ho` 実行, `hy` 解除) locks the pattern
//     editing menu items and the repair menus.
// Nothing is stored: every start begins unrestricted (`hy` checked).

#include <QObject>

namespace rt {
class CheckBox;
class Label;
} // namespace rt
struct MainMenus;

// What the restriction needs of the main window.
class AccessRestrictionHost {
public:
    virtual ~AccessRestrictionHost() = default;
    // Label1(index) and Check1(index), index 0..11.
    virtual rt::Label &PatternLabel(int index) = 0;
    virtual rt::CheckBox &PatternCheckBox(int index) = 0;
    // The main window's RefreshNormalView, which ends with KeepEditingLocked().
    virtual void RefreshNormalView() = 0;
};

class AccessRestriction : public QObject {
public:
    // Takes the Click handlers of `ctlo`, `ctrn`, `ho` and `hy`.
    AccessRestriction(AccessRestrictionHost &window, MainMenus &menus);

    // `ctlo`
    void RestrictLabels();
    // `ctrn`: all labels and boxes back, boxes unticked, menus unlocked, then the
    // host's RefreshNormalView.
    void ReleaseLabels();
    // `ho`
    void RestrictEditing();
    // `hy`
    void ReleaseEditing();

    // Whether the editing restriction is in force (`ho` checked).
    bool EditingRestricted() const;
    // The last step of the host's RefreshNormalView, which enables `pmk`: while the
    // editing restriction is in force, `pmk` stays disabled.
    void KeepEditingLocked();

private:
    void SetLockedMenusEnabled(bool enabled);
    void SetEditingMenusEnabled(bool enabled);

    AccessRestrictionHost &m_window;
    MainMenus &m_menus;
};
