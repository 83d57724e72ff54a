// Applying a stored pattern to the condition panel, and the pattern labels' click.
//
// The columns go into the panels through ApplyRecordToPanels, each control's
// notification running inside its assignment; the print style, the answer mark and
// the status bar follow here.
#include "main/form1.h"

#include <algorithm>

#include "common/colors.h"
#include "common/messagebox.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/panel_columns.h"
#include "patterns/pattern_store.h"

namespace {

using Column = PatternRecord::Column;

// The pattern of an operation stands on row operation * 12 + pattern + 1.
int PatternRow(int operation, int pattern) { return operation * 12 + pattern + 1; }

Column Next(Column column, int steps) { return static_cast<Column>(static_cast<int>(column) + steps); }

QString UnreadablePatternMessage(const QString &operation, int pattern, const PatternRecord &record, Column column)
{
    return QStringLiteral("「%1」の%2番目のパターン「%3」は、%4番目の項目「%5」が読み取れないため、使えません。\r\n"
                          "パターンファイル「%6」を確かめてください。")
        .arg(operation, QString::number(pattern + 1), record[Column::PatternName],
             QString::number(static_cast<int>(column) + 1), record[column], PatternStore::PatternFileName);
}

} // namespace

PatternPanels Form1::PatternPanelsOfWindow() const
{
    return {Panel.get(), Fractions.get(), Units.get(), CountPrint.get()};
}

PatternRecord Form1::StoredPattern(int pattern) const
{
    return PatternRecord::FromTableRow(PatternStore::PatternTable[PatternRow(m_currentOperation, pattern)]);
}

bool Form1::PatternReadsOrIsReported(int pattern) const
{
    // A pattern the file never held (no file after "無視", or rows a short file lacks) has
    // nothing to apply and nothing to report.
    const PatternTableRow &row = PatternStore::PatternTable[PatternRow(m_currentOperation, pattern)];
    if (std::all_of(row.begin(), row.end(), [](const QString &cell) { return cell.trimmed().isEmpty(); }))
        return false;
    const PatternRecord record = StoredPattern(pattern);
    const std::optional<Column> column = record.FirstUnreadableAppliedColumn();
    if (!column)
        return true;
    rt::MsgBox(UnreadablePatternMessage(OperationMenuCaption(m_currentOperation), pattern, record, *column),
               rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    return false;
}

void Form1::ApplyPattern()
{
    for (int i = 0; i < 12; ++i) {
        const PatternTableRow &row = PatternStore::PatternTable[PatternRow(m_currentOperation, i)];
        Label1[i]->setCaption(row[static_cast<int>(Column::PatternName)]);
    }
    if (!PatternReadsOrIsReported(m_selectedPattern))
        return;
    SetStatusPanel(3, QStringLiteral("12問"));
    const PatternRecord record = StoredPattern(m_selectedPattern);
    ApplyRecordToPanels(PatternPanelsOfWindow(), *Combo13, record, m_answerMarkOption);
    ApplyPrintStyle(record);
    AnswerMarks->SelectByPatternNumber(m_answerMarkOption);
    ShowGridOfPattern(record);
    SetStatusPanel(5, record[Column::SheetTitle]);
    ShowCountAndPrintStyle();
    ShowFormulaOfDigits();
}

void Form1::ShowFormulaOfDigits()
{
    if (!m_fractionMode)
        Panel->ShowFormulaPattern();
}

// Combo10's Change selects the count option of the style; the print layout follows
// the style even when that option was already selected (and so did not run its Click).
void Form1::ApplyPrintStyle(const PatternRecord &record)
{
    Combo10->setText(record[Column::PrintStyle]);
    const QString style = Combo10->Text();
    if (style == gen::WrittenPrintStyle) {
        CountPrint->PrintLayout = gen::LayoutWrittenSheet;
        CountPrint->EnableGridOptions();
    } else if (style == gen::MentalPrintStyle) {
        CountPrint->PrintLayout = gen::LayoutProblemList;
    }
}

// Panel 2: the answer unit, then the caption of the last grid column that reads true.
void Form1::ShowGridOfPattern(const PatternRecord &record)
{
    SetStatusPanel(2, record[Column::AnswerUnit]);
    const gen::GridChoice grids[] = {gen::GridChoice::Grid4x3, gen::GridChoice::Grid6x6, gen::GridChoice::Grid8x8,
                                     gen::GridChoice::VerticalOnly, gen::GridChoice::NoGrid};
    for (int offset = 0; offset < 5; ++offset) {
        if (record.booleanColumn(Next(Column::Grid4x3, offset)).value_or(false))
            SetStatusPanel(2, CountPrint->GridOption(grids[offset])->Caption());
    }
}

// ---- The pattern labels

void Form1::Label1_Click(int index)
{
    // A pattern that cannot be read changes nothing: the panel and the lists stay.
    if (Busy() || !PatternReadsOrIsReported(index))
        return;
    // pmk is disabled in edit mode (entered by menu or icon) and under the editing restriction.
    if (!Menus.pmk.Enabled())
        ClearLists();
    Menus.clkDout.setEnabled(true);
    List1->setEnabled(true);
    PrintLayoutFromPrintStyle();
    m_selectedPattern = index;
    Label8->setCaption(QString::number(index));
    RemoveSelectionBorders();
    const OperationMenu &operation = OperationMenus.at(m_currentOperation);
    if (operation.fractionMode)
        CountPrint->Option25->setValue(true);
    SetPatternLabelColour(operation.labelColor);
    ApplyPattern();
    Label1[index]->setBorderStyle(rt::Border::FixedSingle);

    if (m_editMode) {
        const QString name = Label1[index]->Caption();
        Combo12->setText(name);
        Combo12->AddItem(name);
        Label12->setCaption(NotRegisteredText);
        Label12->setForeColor(rt::FromVbColor(rt::VbRed));
        Combo12->SetFocus();
    }
    if (m_fractionMode) {
        ClearLists();
        GenerateFractionModeSet(*this);
        ShowSetOnVisibleBlackboard();
        return;
    }
    if (!m_editMode) {
        GenerateProblemSet();
        ShowSetOnVisibleBlackboard();
    }
    Label14->setCaption(ProblemListHint);
    m_lastClickedPattern = index;
    Label13->setCaption(QString());
}

// The count and print style the pattern left, which a count option already selected
// (and so not clicked) or a grid option's Click would otherwise leave stale: a list's
// count in panel 3 (the written sheet keeps "12問"), the print style in panel 4.
void Form1::ShowCountAndPrintStyle()
{
    const gen::CountChoice count = CountPrint->SelectedCount();
    if (count != gen::CountChoice::Written && count != gen::CountChoice::None)
        SetStatusPanel(3, CountPrint->CountOption(count)->Caption());
    SetStatusPanel(4, Combo10->Text());
}

void Form1::RemoveSelectionBorders()
{
    for (int i = 0; i < 12; ++i)
        Label1[i]->setBorderStyle(rt::Border::None);
}

// The print layout of the style the combo shows before the pattern is applied.
void Form1::PrintLayoutFromPrintStyle()
{
    if (Combo10->Text() == gen::WrittenPrintStyle)
        CountPrint->PrintLayout = gen::LayoutWrittenSheet;
    else if (Combo10->Text() == gen::MentalPrintStyle)
        CountPrint->PrintLayout = gen::LayoutProblemList;
}
