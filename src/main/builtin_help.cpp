/*
 * Runs the help inside the problem lists. OpenHelp fills List2 with the topics and sets the hint
 * that IsHelpShown tests. List2_Click acts only while that hint shows: it looks up the topic's
 * effect, and ShowTopic applies it in order, first leaving or clearing, then height and mode, the
 * edit-view reset, the mode labels, the page in List1, and finally the hint and colours. Because
 * the topic's hint replaces Label14's caption, that hint decides whether later clicks are still
 * handled.
 */
#include "main/builtin_help.h"

#include "common/colors.h"
#include "common/maker_site.h"
#include "common/menu.h"
#include "generation/panel_settings.h"


bool IsHelpShown(const rt::Label &label14)
{
    // An exact match of the caption.
    return label14.Caption() == HelpShownHint;
}

BuiltinHelp::BuiltinHelp(BuiltinHelpHost &host, rt::ListBox &List1, rt::ListBox &List2, rt::Label &Label14,
                         rt::Label &Label18, rt::Label &Label19, rt::Frame &Frame1, rt::Frame &Frame3,
                         rt::CommandButton &Command1, const rt::ComboBox &Combo7, rt::MenuItem &hlp, rt::MenuItem &hpo,
                         rt::MenuItem &onl, QObject *parent)
    : QObject(parent), m_host(host), m_list1(List1), m_list2(List2), m_label14(Label14), m_label18(Label18),
      m_label19(Label19), m_frame1(Frame1), m_frame3(Frame3), m_command1(Command1), m_combo7(Combo7)
{
    m_list2.Click.connect(this, [this] { List2_Click(); });
    hlp.Click.connect(this, [this] { m_host.SetStatusPanel(1, QString()); });
    hpo.Click.connect(this, [this] { OpenHelp(); });
    onl.Click.connect(this, [] { rt::OpenMakerWebSite(); });
}

void BuiltinHelp::OpenHelp()
{
    m_host.ClearLists();
    // A topic's row index in List2 is what HelpTopicEffectOf looks up on a click.
    for (const QString &topic : HelpTopics)
        m_list2.AddItem(topic);
    m_label14.setCaption(HelpShownHint);
    m_list2.setBackColor(rt::FromVbColor(HelpListBackColour));
}

void BuiltinHelp::List2_Click()
{
    if (!IsHelpShown(m_label14))
        return;
    // An index with no effect gives null, and the click does nothing.
    if (const HelpTopicEffect *effect = HelpTopicEffectOf(m_list2.ListIndex()))
        ShowTopic(*effect);
}

void BuiltinHelp::ShowTopic(const HelpTopicEffect &effect)
{
    switch (effect.view) {
    case HelpView::Normal:
        m_host.LeaveEditModeForHelp();
        break;
    case HelpView::End:
        // The end topic empties the lists before leaving edit mode.
        m_host.ClearLists();
        m_host.LeaveEditModeForHelp();
        break;
    case HelpView::Edit:
        // This checks the mode from before the click, because SetMode runs only afterwards. Frame3
        // appears for division alone.
        if (m_combo7.Text() == gen::DivideSign && m_host.EditMode())
            m_frame3.setVisible(true);
        break;
    }
    // Height and mode are set before the edit-view reset and the integer panel, so those run with
    // the topic's mode already in place.
    SetMode(effect);
    if (effect.view == HelpView::Edit) {
        // The lists keep the help: ResetForOperation leaves them while the help hint shows.
        m_host.ResetForOperation();
        m_host.ShowIntegerPanel();
    }
    // Exactly one of the two mode labels shows.
    m_label18.setVisible(effect.editMode);
    m_label19.setVisible(!effect.editMode);
    // A topic without a page leaves List1 as it was.
    if (effect.page)
        ShowPage(*effect.page);
    ShowHintAndColours(effect);
}

void BuiltinHelp::SetMode(const HelpTopicEffect &effect)
{
    m_host.SetWindowHeight(effect.windowHeight);
    m_host.SetEditMode(effect.editMode);
    // Printing is disabled in edit mode.
    m_command1.setEnabled(!effect.editMode);
}

void BuiltinHelp::ShowPage(int page)
{
    m_list1.Clear();
    for (const QString &line : HelpPages.at(page))
        m_list1.AddItem(line);
}

void BuiltinHelp::ShowHintAndColours(const HelpTopicEffect &effect)
{
    // If this hint is not HelpShownHint, IsHelpShown turns false and later List2 clicks are
    // ignored. Each colour changes only when the topic gives one.
    m_label14.setCaption(effect.hint);
    if (effect.frame1ForeColour)
        m_frame1.setForeColor(rt::FromVbColor(*effect.frame1ForeColour));
    if (effect.list1BackColour)
        m_list1.setBackColor(rt::FromVbColor(*effect.list1BackColour));
    if (effect.list2BackColour)
        m_list2.setBackColor(rt::FromVbColor(*effect.list2BackColour));
}
