#pragma once
// The first-run window: shown when the current user's pattern file is missing, ends
// early or cannot be read, and on demand from the menu "障害対策". "了解" writes the default
// patterns as the user's file and asks for a restart; "無視" lets the main window
// run with placeholder operation names.

#include "common/controls.h"
#include "common/window.h"

class Form2 : public rt::Window {
public:
    Form2();

    void Form_Load() override;

    rt::CommandButton *Command2 = nullptr; // "無視"
    rt::Label *Label1 = nullptr;
    rt::Label *Label2 = nullptr;
    rt::CommandButton *Command1 = nullptr; // "了解"

private:
    void CreateControls();
    // Keeps the window above the other windows, the main window included.
    void SetTopmost();
    void Command1_Click();
    void Command2_Click();
    void WriteDefaultPatternFile();
};
