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

struct HelpLinks {
    rt::ListBox *List1 = nullptr;
    rt::ListBox *List2 = nullptr;
    rt::Label *Label14 = nullptr;        // hint line
    rt::Label *Label18 = nullptr;        // "編集モード"
    rt::Label *Label19 = nullptr;        // "通常モード"
    rt::Frame *Frame1 = nullptr;         // "筆算用マス目"
    rt::Frame *Frame3 = nullptr;         // "わり算のあまり"
    rt::CommandButton *Command1 = nullptr; // "印刷"
    rt::ComboBox *Combo7 = nullptr;      // operator
    rt::MenuItem *hlp = nullptr;         // "ヘルプ"
    rt::MenuItem *hpo = nullptr;         // "開く"
    rt::MenuItem *onl = nullptr;         // the maker's web site
};

class BuiltinHelp : public QObject {
public:
    BuiltinHelp(BuiltinHelpHost &host, HelpLinks links, QObject *parent = nullptr);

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
    HelpLinks m_links;
};
