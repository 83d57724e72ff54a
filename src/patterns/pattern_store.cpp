#include "patterns/pattern_store.h"

#include "common/messagebox.h"
#include "common/textfile.h"
#include "patterns/default_patterns.h"
#include "patterns/user_list.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace PatternStore {

namespace {

std::function<void()> FirstRunHandler;

// The file whose lines PatternLines holds, as read or last written; empty when
// PatternLines holds no file completely.
QString LinesSourceFileName;

// The file the last read refused (it could not be read, or not as text); empty when none.
QString RefusedFileName;

enum class FirstPassEnd { Completed, FileMissing, FileShort, Unreadable };

// The file name is used bare, so the file stays in the program's folder; a user
// name that could lead elsewhere is never opened.
bool IsBareFileNameFor(const QString &userName)
{
    return userName.isEmpty() || IsValidUserName(userName);
}

bool ReadItemsIntoTable(rt::TextFileReader &reader)
{
    const std::optional<QString> captions = reader.readLine();
    if (!captions)
        return false;
    MenuCaptionLine = *captions;
    // Items run on across line ends, so a line with a missing or extra item shifts
    // every later row; cells read before the file ends keep what was read.
    for (int row = 1; row < PatternFileLineCount; ++row) {
        for (int cell = 0; cell < PatternColumnCount; ++cell) {
            const std::optional<QString> item = reader.readItem();
            if (!item)
                return false;
            PatternTable[row][cell] = *item;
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
    return ReadItemsIntoTable(items) ? FirstPassEnd::Completed : FirstPassEnd::FileShort;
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

WriteOutcome WriteLines(const QString &fileName, const QStringList &lines)
{
    const rt::WriteResult result = rt::WriteLinesCp932(fileName, lines, PatternFileBounds);
    if (!result.ok)
        return {WriteOutcome::Status::Failed, result.error, QString()};
    return {WriteOutcome::Status::Written, QString(), QString()};
}

QStringList PatternLinesToWrite()
{
    return QStringList(PatternLines.begin(), PatternLines.begin() + PatternFileLineCount);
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
    PatternFileName = PatternFileNameFor(CurrentUserName);
    LinesSourceFileName.clear();
    RefusedFileName.clear();
    if (!IsBareFileNameFor(CurrentUserName))
        return false;

    std::optional<rt::TextFileReader> file;
    const FirstPassEnd firstPass = ReadFirstPass(PatternFileName, file);
    if (firstPass == FirstPassEnd::Completed) {
        if (!ReadWholeLines(*file))
            return false;
        LinesSourceFileName = PatternFileName;
        return true;
    }
    if (firstPass == FirstPassEnd::FileShort)
        ReadWholeLines(*file);
    if (firstPass == FirstPassEnd::Unreadable)
        RefusedFileName = PatternFileName;
    if (FirstRunHandler)
        FirstRunHandler();
    return false;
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
                       "上書きすると、このファイルに残っている内容が失われるおそれがあります。\n"
                       "上書きしてもよろしいですか？")
            .arg(fileName);
    return rt::MsgBox(question, rt::MsgButtons::YesNo, rt::MsgIcon::Exclamation) == rt::MsgResult::Yes;
}

WriteOutcome WritePatternFile()
{
    if (!IsBareFileNameFor(CurrentUserName))
        return RefusedUserName();
    if (!ConfirmOverwriteOfIncompletelyReadFile())
        return {WriteOutcome::Status::Declined, QString(), QString()};
    const QString fileName = PatternFileNameFor(CurrentUserName);
    const WriteOutcome outcome = WriteLines(fileName, PatternLinesToWrite());
    if (outcome.written())
        LinesSourceFileName = fileName;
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

WriteOutcome WriteDefaultPatternFile()
{
    if (!IsBareFileNameFor(CurrentUserName))
        return RefusedUserName();
    const QString fileName = PatternFileNameFor(CurrentUserName);
    QString keptAs;
    if (fileName == RefusedFileName && QFileInfo::exists(fileName)) {
        keptAs = KeptAsideName(fileName);
        if (!QDir().rename(fileName, keptAs))
            return {WriteOutcome::Status::Failed,
                    QStringLiteral("読み込めなかったパターンファイル「%1」を「%2」として残せないため、"
                                   "初期設定を書き出しませんでした。")
                        .arg(fileName, keptAs),
                    QString()};
    }
    WriteOutcome outcome = WriteLines(fileName, DefaultPatternLines());
    if (!outcome.written()) {
        if (!keptAs.isEmpty())
            QDir().rename(keptAs, fileName);
        return outcome;
    }
    if (LinesSourceFileName == fileName)
        LinesSourceFileName.clear();
    RefusedFileName.clear();
    outcome.keptAs = keptAs;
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
}

} // namespace PatternStore
