// The blackboard calculator's toolbar buttons 1, 2 and 13: the history saved as a blackboard
// file, a blackboard file loaded into the history, and the problem sheet printed.

#include "blackboard/blackboard_file.h"
#include "blackboard/calculator_file.h"
#include "blackboard/calculator_sheet.h"
#include "blackboard/calculator_window.h"
#include "common/clock.h"
#include "common/helpers.h"
#include "common/messagebox.h"
#include "common/save_path.h"

#include <QFileInfo>

using namespace blackboard;

namespace {

constexpr int SaveFilterIndex = 2;
constexpr int OpenFilterIndex = 1;

void ReportRefusedFile(const QString &path, const QString &reason)
{
    const QString text = UnreadableHistoryFileMessage.arg(QFileInfo(path).fileName()) + QStringLiteral("\r\n") + reason;
    rt::MsgBox(text, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

} // namespace

void Form202::PrepareDialog(int filterIndex, int flags)
{
    CommonDialog1.CancelError = true;
    CommonDialog1.Filter = BlackboardFileFilter;
    CommonDialog1.FilterIndex = filterIndex;
    CommonDialog1.Flags = flags;
}

// The columns as shown go to the file; entries stepped back over stay out. A name typed
// without ".ebb" gets it, and a file that name then meets is replaced only after a Yes.
void Form202::SaveHistory()
{
    if (Label6->Caption().isEmpty())
        return;
    CommonDialog1.FileName = rt::SuggestedFileName(rt::Now(), BlackboardFileExtension);
    PrepareDialog(SaveFilterIndex, rt::OverwritePrompt);
    const std::optional<QString> chosen = rt::AskSavePath(CommonDialog1, BlackboardFileExtension);
    if (!chosen)
        return;
    const QString &path = *chosen;

    const rt::WriteResult written =
        WriteBlackboardFile(path, ColumnLines(Label6->Caption()), ColumnLines(Label7->Caption()));
    if (!written.ok)
        rt::MsgBox(written.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

// The file is read and checked whole before the history changes: one that cannot be read, or
// is not a history of 1 to 50 entries, is refused with its reason.
void Form202::LoadHistory()
{
    PrepareDialog(OpenFilterIndex, rt::FileMustExist);
    const std::optional<QString> path = rt::ShowOpen(CommonDialog1);
    if (!path)
        return;
    rt::SetLastProblemFilePath(*path);

    const HistoryFileSplit split = ReadBlackboardEntries(*path);
    if (!split.entries) {
        ReportRefusedFile(*path, split.reason);
        return;
    }
    m_calculator.History().Replace(split.entries->expressions, split.entries->answers);
    ShowHistory();
}

void Form202::PrintProblemSheet()
{
    const QStringList expressions = ProblemSheetExpressions(m_calculator.History());
    PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&](rt::Printer &printer) {
        SetUpProblemSheetPage(printer);
        DrawProblemSheet(printer, expressions);
    });
}
