// The main window's blackboard-file menu items: export of the set on screen and import of
// a blackboard file.
#include "blackboard/blackboard_file_transfer.h"
#include "generation/condition_panel.h"
#include "generation/condition_panel_rules.h"
#include "main/builtin_help.h"
#include "main/form1.h"

#include <optional>

namespace {

// The main window as the export and import see it.
class MainWindowBlackboardFiles : public blackboard::BlackboardFileHost {
public:
    explicit MainWindowBlackboardFiles(Form1 &window)
        : m_window(window)
    {
    }

    rt::ListBox &ProblemList() override { return m_window.ProblemList(); }
    rt::ListBox &AnswerList() override { return m_window.AnswerList(); }
    // Only an import that takes a file's set empties the lists.
    void ClearLists() override
    {
        m_window.ClearLists();
        m_setTaken = true;
    }
    gen::CountPrintOptions &CountAndPrintOptions() override { return m_window.CountAndPrintOptions(); }
    ConditionPanel &IntegerConditions() override { return m_window.IntegerConditions(); }
    bool HelpShown() const override { return IsHelpShown(*m_window.Label14); }
    bool DrawingSet() const override { return m_window.Busy(); }

    bool SetTaken() const { return m_setTaken; }

private:
    Form1 &m_window;
    bool m_setTaken = false;
};

// The operation menu of the operator sign: たし算 to わり算.
std::optional<int> OperationOfSign(const QString &sign)
{
    const QString signs[] = {panel::Plus, panel::Minus, panel::Times, panel::Divide};
    for (int operation = 0; operation < 4; ++operation) {
        if (sign == signs[operation])
            return operation;
    }
    return std::nullopt;
}

} // namespace

void Form1::clkDout_Click()
{
    MainWindowBlackboardFiles files(*this);
    blackboard::ExportBlackboardFile(files);
}

void Form1::clkDin_Click()
{
    MainWindowBlackboardFiles files(*this);
    blackboard::ImportBlackboardFile(files);
    // Panel 1 names the imported operation, as choosing that operation does.
    if (!files.SetTaken())
        return;
    if (const std::optional<int> operation = OperationOfSign(Panel->Combo7->Text()))
        SetStatusPanel(1, OperationMenuCaption(*operation));
}

void Form1::WireBlackboardFiles()
{
    Menus.clkDout.Click.connect(this, [this] { clkDout_Click(); });
    Menus.clkDin.Click.connect(this, [this] { clkDin_Click(); });
}
