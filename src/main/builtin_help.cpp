#include "main/builtin_help.h"

#include "common/colors.h"
#include "common/maker_site.h"
#include "common/menu.h"
#include "generation/panel_settings.h"


bool IsHelpShown(const rt::Label &label14)
{
    return label14.Caption() == HelpShownHint;
}

BuiltinHelp::BuiltinHelp(BuiltinHelpHost &host, HelpLinks links, QObject *parent)
    : QObject(parent), m_host(host), m_links(links)
{
    m_links.List2->Click.connect(this, [this] { List2_Click(); });
    m_links.hlp->Click.connect(this, [this] { m_host.SetStatusPanel(1, QString()); });
    m_links.hpo->Click.connect(this, [this] { OpenHelp(); });
    m_links.onl->Click.connect(this, [] { rt::OpenMakerWebSite(); });
}

void BuiltinHelp::OpenHelp()
{
    m_host.ClearLists();
    for (const QString &topic : HelpTopics)
        m_links.List2->AddItem(topic);
    m_links.Label14->setCaption(HelpShownHint);
    m_links.List2->setBackColor(rt::FromVbColor(HelpListBackColour));
}

void BuiltinHelp::List2_Click()
{
    if (!IsHelpShown(*m_links.Label14))
        return;
    if (const HelpTopicEffect *effect = HelpTopicEffectOf(m_links.List2->ListIndex()))
        ShowTopic(*effect);
}

void BuiltinHelp::ShowTopic(const HelpTopicEffect &effect)
{
    switch (effect.view) {
    case HelpView::Normal:
        m_host.LeaveEditModeForHelp();
        break;
    case HelpView::End:
        m_host.ClearLists();
        m_host.LeaveEditModeForHelp();
        break;
    case HelpView::Edit:
        if (m_links.Combo7->Text() == gen::DivideSign && m_host.EditMode())
            m_links.Frame3->setVisible(true);
        break;
    }
    SetMode(effect);
    if (effect.view == HelpView::Edit) {
        // The lists keep the help: ResetForOperation leaves them while the help hint shows.
        m_host.ResetForOperation();
        m_host.ShowIntegerPanel();
    }
    m_links.Label18->setVisible(effect.editMode);
    m_links.Label19->setVisible(!effect.editMode);
    if (effect.page)
        ShowPage(*effect.page);
    ShowHintAndColours(effect);
}

void BuiltinHelp::SetMode(const HelpTopicEffect &effect)
{
    m_host.SetWindowHeight(effect.windowHeight);
    m_host.SetEditMode(effect.editMode);
    m_links.Command1->setEnabled(!effect.editMode);
}

void BuiltinHelp::ShowPage(int page)
{
    m_links.List1->Clear();
    for (const QString &line : HelpPages.at(page))
        m_links.List1->AddItem(line);
}

void BuiltinHelp::ShowHintAndColours(const HelpTopicEffect &effect)
{
    m_links.Label14->setCaption(effect.hint);
    if (effect.frame1ForeColour)
        m_links.Frame1->setForeColor(rt::FromVbColor(*effect.frame1ForeColour));
    if (effect.list1BackColour)
        m_links.List1->setBackColor(rt::FromVbColor(*effect.list1BackColour));
    if (effect.list2BackColour)
        m_links.List2->setBackColor(rt::FromVbColor(*effect.list2BackColour));
}
