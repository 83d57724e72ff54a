// The main window's blackboard-file menu items: export of the set on screen and import of
// a blackboard file.
#include "blackboard/blackboard_file_transfer.h"
#include "main/builtin_help.h"
#include "main/form1.h"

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
    void ClearLists() override { m_window.ClearLists(); }
    gen::CountPrintOptions &CountAndPrintOptions() override { return m_window.CountAndPrintOptions(); }
    ConditionPanel &IntegerConditions() override { return m_window.IntegerConditions(); }
    bool HelpShown() const override { return IsHelpShown(*m_window.Label14); }
    bool DrawingSet() const override { return m_window.Busy(); }

private:
    Form1 &m_window;
};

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
}

void Form1::WireBlackboardFiles()
{
    Menus.clkDout.Click.connect(this, [this] { clkDout_Click(); });
    Menus.clkDin.Click.connect(this, [this] { clkDin_Click(); });
}
