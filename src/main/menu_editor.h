#pragma once
// The menu-name editor: the teacher renames the nine operation menus of the main
// window for the current user. The new names go into line 0 of the user's pattern
// file and appear on the menus the next time the main window reads that file.
//
//   menuE::Open(host);   // shows the editor; a first load takes the host's captions

#include "common/controls.h"
#include "common/window.h"
#include "main/menu_captions.h"
#include "patterns/pattern_store.h"

#include <array>
#include <optional>

// What the editor needs of the main window.
class MenuEditorHost {
public:
    virtual ~MenuEditorHost() = default;
    // The caption operation menu `operation` (0 pl .. 8 free2) shows now.
    virtual QString OperationMenuCaption(int operation) const = 0;
    // The editor has written PatternLines to the pattern file.
    virtual void PatternFileWritten() = 0;
};

using MenuNames = std::array<QString, OperationCount>;

// The names, each followed by a comma, the last one too.
QString MenuCaptionLineOf(const MenuNames &names);

// Why a name cannot be stored in the menu-caption line (a comma would split it, a
// line break would break the file, code page 932 must hold every character); empty
// when it can.
std::optional<QString> MenuNameProblem(const QString &name);

// Line 0 of PatternLines (and MenuCaptionLine) becomes the line, and PatternLines is
// written to the current user's pattern file through the guarded write. When the
// write does not happen, both keep what they held before.
PatternStore::WriteOutcome SaveMenuCaptionLine(const QString &line);

class menuE : public rt::Window {
public:
    menuE();

    // Shows the editor, loading it first with the host's captions of this moment.
    static menuE &Open(MenuEditorHost &host);

    void Form_Load() override;

    rt::Label *Label2 = nullptr; // "SansuSheet Original Menu"
    rt::ControlArray<rt::Label> Label1;   // the current names
    rt::Label *Label3 = nullptr; // "Your Custom New Menu"
    rt::ControlArray<rt::TextBox> Text1;  // the new names
    rt::Image *Image1 = nullptr;
    rt::CommandButton *Command1 = nullptr; // "閉じる"
    rt::CommandButton *Command2 = nullptr; // "保存"

private:
    void CreateControls();
    void CreateNameRow(int index);
    void Label1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void FillEmptyBoxesWithCurrentNames();
    MenuNames TypedNames() const;
    // Tells the teacher about the first name that cannot be stored; false when all can.
    bool RefuseUnstorableName(const MenuNames &names);

    MenuEditorHost *m_host = nullptr;
    static MenuEditorHost *s_openingHost;
};
