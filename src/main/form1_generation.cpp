// Problem sets into the lists: whole-number and decimal sets from the condition panel,
// fraction, reduction and ratio sets from the fraction panel, one problem replaced at
// a time, and the row labels marked for the rows in view.
//
// While a set is drawn the window's pending events run now and then (never the
// teacher's clicks and keys, which wait until the set is done), and nothing starts a
// second drawing; a request to close waits until the drawing has stopped.
#include "main/form1.h"

#include "common/messagebox.h"
#include "generation/answer_mark_options.h"
#include "generation/comma_options.h"
#include "generation/condition_panel.h"
#include "common/list_rows.h"
#include "generation/unit_controls.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The rows of a list box made equal to `rows`, keeping the rows they share at the front.
void SyncRows(rt::ListBox &list, const QStringList &rows)
{
    int same = 0;
    while (same < rows.size() && same < list.ListCount() && list.List(same) == rows[same])
        ++same;
    while (list.ListCount() > same)
        list.RemoveItem(list.ListCount() - 1);
    for (int i = same; i < rows.size(); ++i)
        list.AddItem(rows[i]);
}

} // namespace

// Marks the window busy for one drawing; closes it afterwards when that was asked meanwhile.
class Form1::DrawingScope {
public:
    explicit DrawingScope(Form1 &window) : m_window(window) { m_window.m_drawing = true; }
    ~DrawingScope()
    {
        m_window.m_drawing = false;
        m_window.CloseIfAskedWhileDrawing();
    }
    DrawingScope(const DrawingScope &) = delete;
    DrawingScope &operator=(const DrawingScope &) = delete;

private:
    Form1 &m_window;
};

gen::GenerationHooks Form1::GenerationHooksOfWindow()
{
    gen::GenerationHooks hooks;
    hooks.drawing.pumpEvents = [this] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_drawingSettings = CurrentPanelSettings();
    };
    // The check may put "9" into a digit box: the drawing goes on from the panel as it is then.
    hooks.drawing.checkConditions = [this] {
        Panel->CheckConditions();
        m_drawingSettings = CurrentPanelSettings();
    };
    hooks.reportFailure = [](const QString &text, const QString &title) {
        rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::None, title);
    };
    return hooks;
}

void Form1::CloseIfAskedWhileDrawing()
{
    if (!m_closeAfterDrawing)
        return;
    m_closeAfterDrawing = false;
    QTimer::singleShot(0, this, [this] { close(); });
}

// ---- What the generators draw from

gen::PanelSettings Form1::CurrentPanelSettings() const
{
    gen::PanelSettings settings = Panel->Snapshot();
    settings.units = Units->Settings();
    settings.Option31Selected = Commas->NoCommasSelected();
    settings.Option23Selected = CountPrint->Option23->Value();
    settings.LastProblemIndex = CountPrint->LastProblemIndex;
    settings.answerMarks = {AnswerMarks->Selected(), m_fractionMode};
    return settings;
}

gen::FractionSettings Form1::CurrentFractionSettings() const
{
    gen::FractionSettings settings = Fractions->Snapshot(Panel->Option53->Value());
    settings.answerMarks = {AnswerMarks->Selected(), m_fractionMode};
    return settings;
}

bool Form1::ReductionOrRatioChosen() const
{
    return Fractions->Check54->Value() != 0 || Fractions->Check55->Value() != 0;
}

// ---- The lists

void Form1::ClearLists()
{
    List1->Clear();
    List2->Clear();
    m_fractionRows.clear();
}

gen::ProblemLists Form1::ListsShown() const
{
    return {RowsOf(*List1), RowsOf(*List2)};
}

void Form1::ShowLists(const gen::ProblemLists &lists)
{
    const int top = List1->TopIndex();
    SyncRows(*List1, lists.List1);
    SyncRows(*List2, lists.List2);
    List1->setTopIndex(top);
}

// The lists from List1's top row on, the row labels numbering the rows in view, and
// the marks the generator made for them (or marks for the rows now in view).
void Form1::ShowRowsFrom(int top, const std::optional<gen::RowLabelColours> &colours)
{
    List1->setTopIndex(top);
    List2->setTopIndex(List1->TopIndex());
    if (Lists->ProblemListTop != List1->TopIndex())
        Lists->List1_Scroll();
    else if (colours)
        AnswerMarks->ShowRowLabelColours(*colours);
}

void Form1::MarkAnswers()
{
    AnswerMarks->MarkAnswers();
}

// ---- Whole-number and decimal sets

void Form1::GenerateProblemSet()
{
    if (Busy())
        return;
    const DrawingScope drawing(*this);
    m_drawingSettings = CurrentPanelSettings();
    gen::ProblemLists lists;
    const gen::GenerationOutcome outcome = m_problemGenerator.GenerateProblemSet(m_drawingSettings, lists);
    CountPrint->LastProblemIndex = static_cast<short>(outcome.LastProblemIndex);
    m_fractionRows.clear();
    ShowLists(lists);
    if (outcome.Command2Shown)
        Command2->setVisible(true);
    ShowRowsFrom(0, outcome.rowLabelColours);
}

void Form1::ReplaceProblem(int index)
{
    if (Busy())
        return;
    const DrawingScope drawing(*this);
    m_drawingSettings = CurrentPanelSettings();
    gen::ProblemLists lists = ListsShown();
    const gen::GenerationOutcome outcome = m_problemGenerator.ReplaceProblem(m_drawingSettings, lists, index);
    m_fractionRows.clear();
    ShowLists(lists);
    if (outcome.List1TopIndex)
        ShowRowsFrom(*outcome.List1TopIndex, outcome.rowLabelColours);
}

// ---- Fraction, reduction and ratio sets

void Form1::GenerateFractionSet()
{
    RunFractionSet(&gen::FractionGenerator::GenerateFractionSet);
}

void Form1::GenerateReduceSet()
{
    RunFractionSet(&gen::FractionGenerator::GenerateReduceSet);
}

void Form1::ReplaceFractionProblem(int index)
{
    RunFractionReplacement(&gen::FractionGenerator::ReplaceFractionProblem, index);
}

void Form1::ReplaceReduceProblem(int index)
{
    RunFractionReplacement(&gen::FractionGenerator::ReplaceReduceProblem, index);
}

void Form1::RunFractionSet(FractionSetCall generate)
{
    if (Busy())
        return;
    const DrawingScope drawing(*this);
    gen::ProblemLists lists;
    gen::FractionRows rows;
    const gen::FractionOutcome outcome = (m_fractionGenerator.*generate)(CurrentFractionSettings(), lists, rows);
    if (outcome.status == gen::GenerationStatus::Busy)
        return;
    m_fractionRows = rows;
    ShowLists(lists);
    ShowRowsFrom(0, outcome.rowLabelColours);
}

void Form1::RunFractionReplacement(FractionReplaceCall replace, int index)
{
    if (Busy())
        return;
    const DrawingScope drawing(*this);
    gen::ProblemLists lists = ListsShown();
    // Rows that belong to other lists (a loaded file, the help) are not the set's.
    gen::FractionRows rows = gen::RowsMatchLists(m_fractionRows, lists) ? m_fractionRows : gen::FractionRows();
    const int top = List1->TopIndex();
    const gen::FractionOutcome outcome =
        (m_fractionGenerator.*replace)(CurrentFractionSettings(), lists, rows, index, top);
    if (outcome.status == gen::GenerationStatus::Busy)
        return;
    m_fractionRows = rows;
    ShowLists(lists);
    ShowRowsFrom(top, outcome.rowLabelColours);
}
