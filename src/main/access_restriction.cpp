/*
 * Carries out the two restrictions of the access menu, each started and ended by a menu click that
 * the constructor wires. The label restriction hides the ticked pattern labels and boxes and
 * disables the operation menus below FirstFreeOperation, along with the tool menu. Releasing it
 * shows and unticks them all, re-enables the menus and then refreshes the host. The editing
 * restriction keeps `ho` and `hy` as a checked pair and toggles `pmk` and `pme`. Its state is read
 * back from `ho` alone, which lets KeepEditingLocked undo the host refresh's enabling of `pmk`.
 */
#include "main/access_restriction.h"

#include "common/controls.h"
#include "main/main_menus.h"

namespace {

// Matches the host's indexes 0..11.
constexpr int PatternLabelCount = 12;

// The operations the label restriction leaves open: the two free ones.
constexpr int FirstFreeOperation = 7;

} // namespace

AccessRestriction::AccessRestriction(AccessRestrictionHost &window, MainMenus &menus)
    : m_window(window), m_menus(menus)
{
    m_menus.ctlo.Click.connect(this, [this] { RestrictLabels(); });
    m_menus.ctrn.Click.connect(this, [this] { ReleaseLabels(); });
    m_menus.ho.Click.connect(this, [this] { RestrictEditing(); });
    m_menus.hy.Click.connect(this, [this] { ReleaseEditing(); });
}

void AccessRestriction::RestrictLabels()
{
    for (int i = 0; i < PatternLabelCount; ++i) {
        // Only the ticked patterns are hidden, and the unticked ones stay usable.
        if (m_window.PatternCheckBox(i).Value() == 1) {
            m_window.PatternLabel(i).setVisible(false);
            m_window.PatternCheckBox(i).setVisible(false);
        }
    }
    SetLockedMenusEnabled(false);
}

void AccessRestriction::ReleaseLabels()
{
    for (int i = 0; i < PatternLabelCount; ++i) {
        m_window.PatternLabel(i).setVisible(true);
        m_window.PatternCheckBox(i).setVisible(true);
        // Unticks each box, so that the next restriction starts with no pattern chosen.
        m_window.PatternCheckBox(i).setValue(0);
    }
    SetLockedMenusEnabled(true);
    // Runs last, after the menus are enabled again. The refresh ends in KeepEditingLocked, so
    // `pmk` stays disabled while the editing restriction holds.
    m_window.RefreshNormalView();
}

void AccessRestriction::RestrictEditing()
{
    SetEditingMenusEnabled(false);
    // EditingRestricted reads `ho` only, so `ho` and `hy` are always set as opposites.
    m_menus.ho.setChecked(true);
    m_menus.hy.setChecked(false);
    m_menus.sgt.setEnabled(false);
    m_menus.stgg.setEnabled(false);
}

// `sgt` stays disabled until `stgg` enables it.
void AccessRestriction::ReleaseEditing()
{
    SetEditingMenusEnabled(true);
    m_menus.hy.setChecked(true);
    m_menus.ho.setChecked(false);
    m_menus.stgg.setEnabled(true);
}

bool AccessRestriction::EditingRestricted() const
{
    return m_menus.ho.Checked();
}

void AccessRestriction::KeepEditingLocked()
{
    // Only disables `pmk` and never enables it.
    if (EditingRestricted())
        m_menus.pmk.setEnabled(false);
}

// Every operation menu but the free ones, and the tools.
void AccessRestriction::SetLockedMenusEnabled(bool enabled)
{
    for (int operation = 0; operation < FirstFreeOperation; ++operation)
        m_menus.operation(operation).setEnabled(enabled);
    m_menus.tool.setEnabled(enabled);
}

void AccessRestriction::SetEditingMenusEnabled(bool enabled)
{
    m_menus.pmk.setEnabled(enabled);
    m_menus.pme.setEnabled(enabled);
}
