/*
 * Carries out the main window's export and import of blackboard files through BlackboardFileHost.
 * Export takes the row count from the selected count option, builds the problem and answer lines,
 * asks for a save path through the shared common dialog and writes the file, reporting only a
 * failed write. Import asks for an existing file, reads it and parses it. Only when both succeed
 * does it empty the lists, refill them, and set the operator combo and the count option. Each
 * refusal is reported with the file's name.
 */
#include "blackboard/blackboard_file_transfer.h"
#include "blackboard/blackboard_file.h"
#include "common/clock.h"
#include "common/filedialog.h"
#include "common/helpers.h"
#include "common/list_rows.h"
#include "common/messagebox.h"
#include "common/save_path.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"

#include <QFileInfo>

namespace blackboard {

namespace {

constexpr int BlackboardFilterIndex = 2;

void PrepareDialog(rt::CommonDialogState &dialog, int flags)
{
    // Both directions set the same filter on the shared dialog and differ only in their flags: an
    // overwrite prompt for saving, an existing file for opening.
    dialog.CancelError = true;
    dialog.Filter = BlackboardFileFilter;
    dialog.FilterIndex = BlackboardFilterIndex;
    dialog.Flags = flags;
}

void Report(const QString &text)
{
    rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

void ReportRefusedFile(const QString &path, const QString &why)
{
    Report(QStringLiteral("%1 は電子黒板データとして読み込めませんでした。\r\n%2").arg(QFileInfo(path).fileName(), why));
}

// The count option that holds `problems` rows: "筆算" up to 12, "24問" up to 24, else "36問".
rt::OptionButton &CountOptionFor(gen::CountPrintOptions &options, qsizetype problems)
{
    // For example, 20 imported problems select Option23 ("24問") and 30 select Option24.
    if (problems <= 12)
        return *options.Option25;
    if (problems <= 24)
        return *options.Option23;
    return *options.Option24;
}

void Select(rt::OptionButton &option)
{
    if (!option.Value())
        option.setValue(true);
}

void SetOperator(rt::ComboBox &combo, const QString &sign)
{
    if (combo.Text() != sign)
        combo.setText(sign);
}

void Append(rt::ListBox &list, const QStringList &rows)
{
    for (const QString &row : rows)
        list.AddItem(row);
}

void ApplyImport(BlackboardFileHost &host, const BlackboardImport &imported)
{
    host.ClearLists();
    SetOperator(*host.IntegerConditions().Combo7, imported.operatorSign);
    Select(CountOptionFor(host.CountAndPrintOptions(), imported.problems.size()));
    Append(host.ProblemList(), imported.problems);
    Append(host.AnswerList(), imported.answers);
}

} // namespace

int ExportRowCount(const gen::CountPrintOptions &options)
{
    // Checked in this order, so the first selected option wins; Option25 and Option22 both give
    // 12.
    if (options.Option24->Value())
        return 36;
    if (options.Option23->Value())
        return 24;
    if (options.Option25->Value() || options.Option22->Value())
        return 12;
    return 0;
}

void ExportBlackboardFile(BlackboardFileHost &host)
{
    const int count = ExportRowCount(host.CountAndPrintOptions());
    // Each guard returns before any dialog opens, so nothing is asked while a set is drawn, while
    // help is shown or without rows to write.
    if (host.DrawingSet() || host.HelpShown() || host.ProblemList().ListCount() == 0 || count == 0)
        return;
    const QStringList problems = ExportProblemLines(rt::RowsOf(host.ProblemList()), count);
    const QStringList answers = ExportAnswerLines(rt::RowsOf(host.AnswerList()), count);

    rt::CommonDialogState &dialog = rt::MainCommonDialog();
    // The suggested name is made from the current time with the ".ebb" extension.
    dialog.FileName = rt::SuggestedFileName(rt::Now(), BlackboardFileExtension);
    PrepareDialog(dialog, rt::OverwritePrompt);
    const std::optional<QString> chosen = rt::AskSavePath(dialog, BlackboardFileExtension);
    if (!chosen)
        return;
    const QString &path = *chosen;

    // The lines were built before the dialog opened, so the file holds the lists as they stood
    // when the export began.
    const rt::WriteResult written = WriteBlackboardFile(path, problems, answers);
    if (!written.ok)
        Report(written.error);
}

void ImportBlackboardFile(BlackboardFileHost &host)
{
    if (host.DrawingSet())
        return;
    rt::CommonDialogState &dialog = rt::MainCommonDialog();
    PrepareDialog(dialog, rt::FileMustExist);
    const std::optional<QString> path = rt::ShowOpen(dialog);
    if (!path)
        return;

    const BlackboardFileRead read = ReadBlackboardFile(*path);
    if (!read.lines) {
        ReportRefusedFile(*path, read.refusal);
        return;
    }
    // The combo's current text is passed so that a file whose first line holds no sign leaves the
    // operator as it is.
    const auto parsed = ParseBlackboardImport(*read.lines, host.IntegerConditions().Combo7->Text());
    if (const auto *refusal = std::get_if<ImportRefusal>(&parsed)) {
        ReportRefusedFile(*path, refusal->reason);
        return;
    }
    const BlackboardImport &imported = std::get<BlackboardImport>(parsed);
    // The lists are cleared only here, after reading and parsing both succeeded, so a refused file
    // leaves them untouched.
    ApplyImport(host, imported);
    if (imported.truncated)
        Report(QStringLiteral("問題が36問をこえているため、はじめの36問だけを取り込みました。"));
}

} // namespace blackboard
