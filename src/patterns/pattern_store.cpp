#include "patterns/pattern_store.h"

#include "common/messagebox.h"
#include "common/textfile.h"
#include "patterns/default_patterns.h"
#include "patterns/user_list.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <optional>

namespace PatternStore {

namespace {

std::function<void()> FirstRunHandler;

// The file whose lines PatternLines holds, as read or last written; empty when
// PatternLines holds no file completely.
QString LinesSourceFileName;

// The file the last read refused (it could not be read, or not as text); empty when none.
QString RefusedFileName;

// PatternLines as the last read or write left them: a line that differs since was registered,
// deleted or renamed by the teacher.
PatternLineArray LinesAtLastReadOrWrite;

enum class FirstPassEnd { Completed, FileMissing, FileShort, Unreadable };

// The file name is used bare, so the file stays in the program's folder; a user
// name that could lead elsewhere is never opened.
bool IsBareFileNameFor(const QString &userName)
{
    return userName.isEmpty() || IsValidUserName(userName);
}

bool ReadItemsIntoTable(rt::TextFileReader &reader, QString &captionLine, PatternTableRows &table)
{
    const std::optional<QString> captions = reader.readLine();
    if (!captions)
        return false;
    captionLine = *captions;
    // Items run on across line ends, so a line with a missing or extra item shifts
    // every later row; cells read before the file ends keep what was read.
    for (int row = 1; row < PatternFileLineCount; ++row) {
        for (int cell = 0; cell < PatternColumnCount; ++cell) {
            const std::optional<QString> item = reader.readItem();
            if (!item)
                return false;
            table[row][cell] = *item;
        }
    }
    return true;
}

void TellUnreadableFile(const QString &fileName, const QString &cause)
{
    rt::MsgBox(QStringLiteral("パターンファイル「%1」を読み込めません。(%2)").arg(fileName, cause), rt::MsgButtons::Ok,
               rt::MsgIcon::Exclamation);
}

// The file is read once: `file` keeps what was read (when the file exists), for its lines.
FirstPassEnd ReadFirstPass(const QString &fileName, std::optional<rt::TextFileReader> &file)
{
    if (!QFileInfo::exists(fileName))
        return FirstPassEnd::FileMissing;
    file.emplace(fileName, PatternFileBounds);
    if (!file->isOpen()) {
        TellUnreadableFile(fileName, file->failureCause());
        return FirstPassEnd::Unreadable;
    }
    rt::TextFileReader items = *file;
    return ReadItemsIntoTable(items, MenuCaptionLine, PatternTable) ? FirstPassEnd::Completed : FirstPassEnd::FileShort;
}

// Lines 0..108 of the file into PatternLines, and empty lines where the file has none,
// so that a write the teacher confirms keeps every line the file held instead of what
// an earlier read left. A file that cannot be opened changes nothing. True when the
// file held all the lines. `reader` is read from its start.
bool ReadWholeLines(rt::TextFileReader reader)
{
    if (!reader.isOpen())
        return false;
    bool complete = true;
    for (int i = 0; i < PatternFileLineCount; ++i) {
        const std::optional<QString> line = reader.readLine();
        complete = complete && line.has_value();
        PatternLines[i] = line.value_or(QString());
    }
    return complete;
}

WriteOutcome RefusedUserName()
{
    return {WriteOutcome::Status::Failed,
            QStringLiteral("ユーザー名「%1」はファイル名に使えないため、パターンファイルを書き込めません。")
                .arg(CurrentUserName),
            QString()};
}

// The pattern file as ReadPatternFile takes it: 108 rows of 51 items after the operation names;
// a file that ends before them would open the first-run window at the next start.
QString PatternRowsReadBackFault(const QString &writtenPath)
{
    rt::TextFileReader items(writtenPath, PatternFileBounds);
    QString captions;
    auto rows = std::make_unique<PatternTableRows>();
    return ReadItemsIntoTable(items, captions, *rows) ? QString() : QStringLiteral("パターンの項目が足りません");
}

WriteOutcome WriteLines(const QString &fileName, const QStringList &lines)
{
    const rt::WriteResult result = rt::WriteLinesCp932(fileName, lines, PatternFileBounds, PatternRowsReadBackFault);
    if (!result.ok)
        return {WriteOutcome::Status::Failed, result.error, QString()};
    return {WriteOutcome::Status::Written, QString(), QString()};
}

QStringList PatternLinesToWrite()
{
    return QStringList(PatternLines.begin(), PatternLines.begin() + PatternFileLineCount);
}

// The file is renamed to KeptAsideName, then the lines are written in its place; a failed write
// gives the file its name back. `notDone` ends the refusal when the file cannot be kept.
WriteOutcome WriteKeepingOldFileAside(const QString &fileName, const QStringList &lines, const QString &notDone)
{
    const QString keptAs = KeptAsideName(fileName);
    if (!QDir().rename(fileName, keptAs))
        return {WriteOutcome::Status::Failed,
                QStringLiteral("読み込めなかったパターンファイル「%1」を「%2」として残せないため、%3。")
                    .arg(fileName, keptAs, notDone),
                QString()};
    WriteOutcome outcome = WriteLines(fileName, lines);
    if (!outcome.written()) {
        QDir().rename(keptAs, fileName);
        return outcome;
    }
    outcome.keptAs = keptAs;
    return outcome;
}

// Every line the teacher changed since the last read or write (a registration, a deletion, the
// operation names), and the default pattern file's line wherever nothing was changed.
PatternLineArray ChangedLinesOverDefaults()
{
    PatternLineArray lines{};
    const QStringList &defaults = DefaultPatternLines();
    for (int i = 0; i < PatternFileLineCount; ++i)
        lines[i] = PatternLines[i] != LinesAtLastReadOrWrite[i] ? PatternLines[i] : defaults.value(i);
    return lines;
}

// PatternLines now holds the file as written.
void TakeWrittenLines(const QString &fileName, const PatternLineArray &lines)
{
    PatternLines = lines;
    LinesAtLastReadOrWrite = lines;
    LinesSourceFileName = fileName;
}

enum class ReadEnd { Complete, Incomplete, FirstRunNeeded };

ReadEnd ReadPatternFileLines()
{
    PatternFileName = PatternFileNameFor(CurrentUserName);
    LinesSourceFileName.clear();
    RefusedFileName.clear();
    if (!IsBareFileNameFor(CurrentUserName))
        return ReadEnd::Incomplete;

    std::optional<rt::TextFileReader> file;
    const FirstPassEnd firstPass = ReadFirstPass(PatternFileName, file);
    if (firstPass == FirstPassEnd::Completed) {
        if (!ReadWholeLines(*file))
            return ReadEnd::Incomplete;
        LinesSourceFileName = PatternFileName;
        return ReadEnd::Complete;
    }
    if (firstPass == FirstPassEnd::FileShort)
        ReadWholeLines(*file);
    if (firstPass == FirstPassEnd::Unreadable)
        RefusedFileName = PatternFileName;
    return ReadEnd::FirstRunNeeded;
}

} // namespace

QString PatternFileNameFor(const QString &userName)
{
    return userName + QStringLiteral("sansup.txt");
}

void SetFirstRunHandler(std::function<void()> handler)
{
    FirstRunHandler = std::move(handler);
}

bool ReadPatternFile()
{
    const ReadEnd end = ReadPatternFileLines();
    LinesAtLastReadOrWrite = PatternLines;
    if (end == ReadEnd::FirstRunNeeded && FirstRunHandler)
        FirstRunHandler();
    return end == ReadEnd::Complete;
}

bool PatternLinesHoldCurrentFile()
{
    return !LinesSourceFileName.isEmpty() && LinesSourceFileName == PatternFileNameFor(CurrentUserName);
}

bool ConfirmOverwriteOfIncompletelyReadFile()
{
    const QString fileName = PatternFileNameFor(CurrentUserName);
    if (PatternLinesHoldCurrentFile() || !QFileInfo::exists(fileName))
        return true;
    const QString question =
        QStringLiteral("パターンファイル「%1」は完全には読み込まれていません。\n"
                       "上書きすると、このファイルは「%2」として残し、新しいファイルには登録したパターンのほかは"
                       "初期設定のパターンを入れます。\n"
                       "上書きしてもよろしいですか？")
            .arg(fileName, KeptAsideName(fileName));
    return rt::MsgBox(question, rt::MsgButtons::YesNoDefaultNo, rt::MsgIcon::Exclamation) == rt::MsgResult::Yes;
}

WriteOutcome WritePatternFile()
{
    if (!IsBareFileNameFor(CurrentUserName))
        return RefusedUserName();
    const QString fileName = PatternFileNameFor(CurrentUserName);
    if (PatternLinesHoldCurrentFile()) {
        const WriteOutcome outcome = WriteLines(fileName, PatternLinesToWrite());
        if (outcome.written())
            TakeWrittenLines(fileName, PatternLines);
        return outcome;
    }
    if (!ConfirmOverwriteOfIncompletelyReadFile())
        return {WriteOutcome::Status::Declined, QString(), QString()};
    // Memory holds no whole file, so the new one holds what the teacher changed since the read
    // and the default patterns elsewhere; a file the program did not read whole is kept aside.
    const PatternLineArray lines = ChangedLinesOverDefaults();
    const QStringList toWrite(lines.begin(), lines.begin() + PatternFileLineCount);
    const bool keepAside = QFileInfo::exists(fileName);
    const WriteOutcome outcome = keepAside ? WriteKeepingOldFileAside(fileName, toWrite, QStringLiteral("保存しませんでした"))
                                           : WriteLines(fileName, toWrite);
    if (!outcome.written())
        return outcome;
    TakeWrittenLines(fileName, lines);
    if (keepAside)
        rt::MsgBox(KeptAsideSentence(outcome.keptAs), rt::MsgButtons::Ok, rt::MsgIcon::Information);
    return outcome;
}

QString KeptAsideName(const QString &fileName)
{
    QString base = fileName;
    if (base.endsWith(QStringLiteral(".txt")))
        base.chop(4);
    QString name = base + QStringLiteral(".refused.txt");
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = base + QStringLiteral(".refused%1.txt").arg(number);
    return name;
}

QString KeptAsideSentence(const QString &keptAs)
{
    return QStringLiteral("読み込めなかったファイルは「%1」として残してあります。").arg(keptAs);
}

WriteOutcome WriteDefaultPatternFile()
{
    if (!IsBareFileNameFor(CurrentUserName))
        return RefusedUserName();
    const QString fileName = PatternFileNameFor(CurrentUserName);
    const bool refused = fileName == RefusedFileName && QFileInfo::exists(fileName);
    const WriteOutcome outcome =
        refused ? WriteKeepingOldFileAside(fileName, DefaultPatternLines(), QStringLiteral("初期設定を書き出しませんでした"))
                : WriteLines(fileName, DefaultPatternLines());
    if (!outcome.written())
        return outcome;
    if (LinesSourceFileName == fileName)
        LinesSourceFileName.clear();
    RefusedFileName.clear();
    return outcome;
}

void Reset()
{
    CurrentUserName.clear();
    PatternFileName.clear();
    MenuCaptionLine.clear();
    PatternTable = {};
    PatternLines = {};
    FirstRunHandler = nullptr;
    LinesSourceFileName.clear();
    RefusedFileName.clear();
    LinesAtLastReadOrWrite = {};
}

} // namespace PatternStore
