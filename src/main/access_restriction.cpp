#include "main/access_restriction.h"

#include "common/controls.h"
#include "common/menu.h"

#include <array>

namespace {

constexpr int PatternLabelCount = 12;

// The menus the label restriction locks: every operation but the two free ones,
// and the tools.
constexpr std::array<const char *, 8> LabelRestrictionMenus{"pl", "mai", "by", "dv", "bld", "min", "bun", "tool"};

} // namespace

AccessRestriction::AccessRestriction(AccessRestrictionHost &host)
    : m_host(host)
{
    m_host.Menu(QStringLiteral("ctlo")).Click.connect(this, [this] { RestrictLabels(); });
    m_host.Menu(QStringLiteral("ctrn")).Click.connect(this, [this] { ReleaseLabels(); });
    m_host.Menu(QStringLiteral("ho")).Click.connect(this, [this] { RestrictEditing(); });
    m_host.Menu(QStringLiteral("hy")).Click.connect(this, [this] { ReleaseEditing(); });
}

void AccessRestriction::RestrictLabels()
{
    for (int i = 0; i < PatternLabelCount; ++i) {
        if (m_host.PatternCheckBox(i).Value() == 1) {
            m_host.PatternLabel(i).setVisible(false);
            m_host.PatternCheckBox(i).setVisible(false);
        }
    }
    SetLockedMenusEnabled(false);
}

void AccessRestriction::ReleaseLabels()
{
    for (int i = 0; i < PatternLabelCount; ++i) {
        m_host.PatternLabel(i).setVisible(true);
        m_host.PatternCheckBox(i).setVisible(true);
        m_host.PatternCheckBox(i).setValue(0);
    }
    SetLockedMenusEnabled(true);
    m_host.RefreshNormalView();
}

void AccessRestriction::RestrictEditing()
{
    SetEditingMenusEnabled(false);
    m_host.Menu(QStringLiteral("ho")).setChecked(true);
    m_host.Menu(QStringLiteral("hy")).setChecked(false);
    m_host.Menu(QStringLiteral("sgt")).setEnabled(false);
    m_host.Menu(QStringLiteral("stgg")).setEnabled(false);
}

// `sgt` stays disabled until `stgg` enables it.
void AccessRestriction::ReleaseEditing()
{
    SetEditingMenusEnabled(true);
    m_host.Menu(QStringLiteral("hy")).setChecked(true);
    m_host.Menu(QStringLiteral("ho")).setChecked(false);
    m_host.Menu(QStringLiteral("stgg")).setEnabled(true);
}

bool AccessRestriction::EditingRestricted() const
{
    return m_host.Menu(QStringLiteral("ho")).Checked();
}

void AccessRestriction::KeepEditingLocked()
{
    if (EditingRestricted())
        m_host.Menu(QStringLiteral("pmk")).setEnabled(false);
}

void AccessRestriction::SetLockedMenusEnabled(bool enabled)
{
    for (const char *name : LabelRestrictionMenus)
        m_host.Menu(QString::fromLatin1(name)).setEnabled(enabled);
}

void AccessRestriction::SetEditingMenusEnabled(bool enabled)
{
    m_host.Menu(QStringLiteral("pmk")).setEnabled(enabled);
    m_host.Menu(QStringLiteral("pme")).setEnabled(enabled);
}
