#pragma once
// The mode choice offered at start when the program's folder holds the condition-panel
// restore file: "電子黒板モード" starts in the blackboard strip with the panel restored,
// "通常モード" (or the close box) opens the main window as usual. Without the file the
// main window opens at once and the choice is never seen.

#include "common/controls.h"
#include "common/window.h"

class frmSplash1 : public rt::Window {
public:
    frmSplash1();

    // Notes whether the restore file exists.
    void Form_Load() override;
    // Shows the choice, or without a restore file opens the main window at once.
    void Offer();

    rt::Label *Label1 = nullptr;           // what the choice is about
    rt::CommandButton *Command1 = nullptr; // "電子黒板モード"
    rt::CommandButton *Command2 = nullptr; // "通常モード"

protected:
    void Form_Unload(rt::UnloadMode mode) override;

private:
    void CreateControls();
    void Command1_Click();
    void Command2_Click();

    bool m_restoreFileFound = false;
};
