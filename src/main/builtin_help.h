#pragma once
// The built-in help, which borrows the problem lists: "開く" puts the topics into
// List2, a click on a topic shows its page in List1 and switches the window into or
// out of edit mode, the last topic ends the help. The help menu also opens the
// maker's web site.
//
// The class wires List2's Click and the Click of the menus hlp, hpo and onl; what it
// needs of the main window goes through BuiltinHelpHost.

#include "common/controls.h"
#include "main/help_texts.h"

#include <QObject>

namespace rt {
class MenuItem;
}

// Whether the help occupies the lists (the hint line shows HelpShownHint).
bool IsHelpShown(const rt::Label &label14);

class BuiltinHelpHost {
public:
    virtual ~BuiltinHelpHost() = default;

    virtual bool EditMode() const = 0;
    virtual void SetEditMode(bool on) = 0;
    // The window's outer height in twips (6200 normal view, 9100 help edit view).
    virtual void SetWindowHeight(double outerHeight) = 0;
    // Status-bar panel 1..5.
    virtual void SetStatusPanel(int panel, const QString &text) = 0;
    // Empties List1 and List2 (and whatever rows belong to them).
    virtual void ClearLists() = 0;
    // Leaves edit mode for the help's normal view (asking to save unsaved changes).
    virtual void LeaveEditModeForHelp() = 0;
    virtual void ResetForOperation() = 0;
    virtual void ShowIntegerPanel() = 0;
};

class BuiltinHelp : public QObject {
public:
    // List1/List2: the problem and answer lists, Label14: the hint line, Label18/Label19:
    // "編集モード"/"通常モード", Frame1: "筆算用マス目", Frame3: "わり算のあまり",
    // Command1: "印刷", Combo7: the operator, hlp/hpo/onl: "ヘルプ", "開く" and the maker's
    // web site.
    BuiltinHelp(BuiltinHelpHost &host, rt::ListBox &List1, rt::ListBox &List2, rt::Label &Label14, rt::Label &Label18,
                rt::Label &Label19, rt::Frame &Frame1, rt::Frame &Frame3, rt::CommandButton &Command1,
                const rt::ComboBox &Combo7, rt::MenuItem &hlp, rt::MenuItem &hpo, rt::MenuItem &onl,
                QObject *parent = nullptr);

    // "開く": the topics in List2, the help hint on Label14.
    void OpenHelp();
    // A click on List2: the topic's view, while the help is shown.
    void List2_Click();

private:
    void ShowTopic(const HelpTopicEffect &effect);
    void SetMode(const HelpTopicEffect &effect);
    void ShowPage(int page);
    void ShowHintAndColours(const HelpTopicEffect &effect);

    BuiltinHelpHost &m_host;
    rt::ListBox &m_list1;
    rt::ListBox &m_list2;
    rt::Label &m_label14;
    rt::Label &m_label18;
    rt::Label &m_label19;
    rt::Frame &m_frame1;
    rt::Frame &m_frame3;
    rt::CommandButton &m_command1;
    const rt::ComboBox &m_combo7;
};
