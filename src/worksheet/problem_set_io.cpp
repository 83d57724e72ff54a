/*
 * Connects the panel's controls to the problem-set file. HeaderFromPanel builds the 54 header
 * fields from the panels' pattern record and the four count options. SaveProblemSet turns that
 * header and both lists into file lines and writes them to the path chosen in the main window's
 * shared dialog. LoadProblemSet reads the whole file first, then clears the lists, applies the
 * header through ApplyHeaderToPanel and fills the lists. It keeps the loaded problems and header
 * in fieldsNotApplied, which HeaderFromPanel consults on a later save.
 */
#include "worksheet/problem_set_io.h"

#include "common/clock.h"
#include "common/controls.h"
#include "common/filedialog.h"
#include "common/helpers.h"
#include "common/messagebox.h"
#include "common/save_path.h"
#include "common/textfile.h"
#include "generation/count_print_options.h"
#include "common/list_rows.h"
#include "generation/panel_columns.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace worksheet {

namespace {

using Field = ProblemSetHeader::Field;
using Column = ProblemSetHeader::Column;

// The header's fields 0..49 are the pattern columns 0..49.
constexpr int PatternFieldCount = ProblemSetHeader::FieldOf(Field::Count12);

PatternPanels PanelsOf(ProblemSetHost &host)
{
    return {&host.IntegerConditions(), &host.FractionConditions(), &host.UnitConditions(),
            &host.CountAndPrintOptions()};
}

// Fields 50..53, "12問", "24問", "36問" and "筆算".
std::array<rt::OptionButton *, 4> CountOptions(ProblemSetHost &host)
{
    gen::CountPrintOptions &counts = host.CountAndPrintOptions();
    // The order must match fields 50..53: HeaderFromPanel and ApplyHeaderToPanel both pair these
    // buttons with field numbers counted up from Count12.
    return {counts.Option22, counts.Option23, counts.Option24, counts.Option25};
}

// The pattern columns of the header's fields 0..49; the print style stays empty.
PatternRecord PatternColumnsOf(const ProblemSetHeader &header)
{
    PatternRecord record;
    // Only items 0..49 are copied; ApplyHeaderToPanel applies the count fields 50..53 to the
    // option buttons itself.
    std::copy_n(header.items.begin(), PatternFieldCount, record.columns.begin());
    return record;
}

void Fill(rt::ListBox &list, const QStringList &rows)
{
    for (const QString &row : rows)
        list.AddItem(row);
}

void PrepareDialog(rt::CommonDialogState &dialog, int flags)
{
    dialog.CancelError = true;
    dialog.Filter = ProblemSetFilter;
    dialog.FilterIndex = ProblemSetFilterIndex;
    dialog.Flags = flags;
}

void ReportUnreadableFile(const QString &path, const QString &why)
{
    // Only the file's name is shown, not its folder, with the reader's reason on the next line.
    const QString text = QStringLiteral("%1 は問題ファイルとして読み込めませんでした。\r\n%2")
                             .arg(QFileInfo(path).fileName(), why);
    rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

// The operation, pattern and pattern name of a file loaded, written back in the file's forms.
void KeepFieldsNotApplied(ProblemSetHeader &header, const ProblemSetHeader &loaded)
{
    // A number is rewritten through setNumber, so loaded text " 3" is written as the number 3;
    // text that does not read as a whole number is written back through setText.
    for (const Column column : {Column::Operation, Column::PatternIndex}) {
        const int field = ProblemSetHeader::FieldOf(column);
        if (const std::optional<int> number = loaded.wholeNumber(field))
            header.setNumber(field, *number);
        else
            header.setText(field, loaded.items[field]);
    }
    const int name = ProblemSetHeader::FieldOf(Column::PatternName);
    header.setText(name, loaded.items[name]);
}

} // namespace

ProblemSetHeader HeaderFromPanel(ProblemSetHost &host)
{
    const PatternIdentity identity{host.CurrentOperation(), host.SelectedPattern(), host.PatternNameBox().Text(),
                                   host.SheetTitleBox().Text(), host.AnswerMarkOption()};
    const PatternRecord record = RecordOfPanels(PanelsOf(host), identity);
    ProblemSetHeader header;
    // The record's column 50, the print style, is dropped; the count options fill fields 50..53
    // instead.
    std::copy_n(record.columns.begin(), PatternFieldCount, header.items.begin());
    int field = ProblemSetHeader::FieldOf(Field::Count12);
    for (const rt::OptionButton *count : CountOptions(host))
        header.setBoolean(field++, count->Value());
    const auto &loaded = host.fieldsNotApplied;
    // The loaded fields are kept only while the problem list equals the loaded problems row for
    // row; once the list holds other problems, the panel's own operation, pattern and name are
    // written.
    if (loaded && loaded->problems == RowsOf(host.ProblemList()))
        KeepFieldsNotApplied(header, loaded->header);
    return header;
}

bool ApplyHeaderToPanel(ProblemSetHost &host, const ProblemSetHeader &header)
{
    // Every applied field is checked before any control is written, so a bad field leaves the
    // panel as it was.
    if (FirstUnreadableField(header))
        return false;
    int answerMark = host.AnswerMarkOption();
    // The host's answer mark goes in by reference and whatever ApplyRecordToPanels leaves in it is
    // stored back before `applied` is checked.
    const bool applied = ApplyRecordToPanels(PanelsOf(host), host.SheetTitleBox(), PatternColumnsOf(header), answerMark);
    host.SetAnswerMarkOption(answerMark);
    if (!applied)
        return false;
    int field = ProblemSetHeader::FieldOf(Field::Count12);
    // The dereference relies on FirstUnreadableField having found fields 50..53 readable as
    // Booleans.
    for (rt::OptionButton *count : CountOptions(host))
        count->setValue(*header.boolean(field++));
    return true;
}

void SaveProblemSet(ProblemSetHost &host)
{
    // With no problems, nothing is saved and no message is shown.
    if (host.ProblemList().ListCount() == 0)
        return;
    // Names that cannot be stored are refused before the dialog opens, so nothing is asked of the
    // teacher in vain.
    const QString refusal =
        UnstorableNamesMessage(host.PatternNameBox().Text(), host.SheetTitleBox().Text(), QStringLiteral("保存"));
    if (!refusal.isEmpty()) {
        rt::MsgBox(refusal, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    const QStringList lines =
        ProblemSetFileLines(HeaderFromPanel(host), RowsOf(host.ProblemList()), RowsOf(host.AnswerList()));

    rt::CommonDialogState &dialog = rt::MainCommonDialog();
    dialog.FileName = rt::SuggestedFileName(rt::Now(), ProblemSetExtension);
    PrepareDialog(dialog, rt::OverwritePrompt);
    const std::optional<QString> chosen = rt::AskSavePath(dialog, ProblemSetExtension);
    if (!chosen)
        return;
    const QString &path = *chosen;

    // ProblemSetReadBackFault makes the write read the file back with the same reader loading
    // uses, so a file that would not load again is reported here.
    const rt::WriteResult written = rt::WriteLinesCp932(path, lines, ProblemSetFileBounds, ProblemSetReadBackFault);
    if (!written.ok)
        rt::MsgBox(written.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

void LoadProblemSet(ProblemSetHost &host)
{
    rt::CommonDialogState &dialog = rt::MainCommonDialog();
    PrepareDialog(dialog, rt::FileMustExist);
    const std::optional<QString> path = rt::ShowOpen(dialog);
    if (!path)
        return;
    // The path is recorded before the file is read, so it changes even when reading fails.
    rt::SetLastProblemFilePath(*path);

    // The read finishes before anything on screen changes, so a refused file leaves the panel and
    // lists as they were.
    const ProblemSetRead read = ReadProblemSetFile(rt::LastProblemFilePath());
    if (!read.content) {
        ReportUnreadableFile(*path, read.error);
        return;
    }
    // The handlers the header runs see empty lists, as they would before any set; the
    // fraction rows of the set shown before go with them.
    host.ClearLists();
    // The result is not checked here; ReadProblemSetFile already checked every applied field
    // before giving content.
    ApplyHeaderToPanel(host, read.content->header);
    Fill(host.ProblemList(), read.content->problems);
    Fill(host.AnswerList(), read.content->answers);
    host.fieldsNotApplied = ProblemSetHost::FieldsNotApplied{read.content->problems, read.content->header};
}

} // namespace worksheet
