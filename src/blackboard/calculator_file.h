#pragma once
// The blackboard calculator's history in a blackboard file: a save writes the two columns as
// shown; a load takes a file of 1 to 50 entries (its own or one the main window exported)
// after checking it whole, so that a file it refuses leaves the history as it was.

#include <QString>
#include <QStringList>
#include <optional>

namespace blackboard {

// The lines of a shown column, each without its CR LF: "a\r\nb\r\n" gives {"a", "b"}.
QStringList ColumnLines(const QString &column);

// The entries a file holds: expression k and answer k stand at index k - 1.
struct HistoryFileEntries {
    QStringList expressions;
    QStringList answers;
};

// The message a refused file gets, and its reasons.
inline const QString UnreadableHistoryFileMessage = QStringLiteral("%1 は電子黒板データとして読み込めませんでした。");
inline const QString LineCountMismatchReason = QStringLiteral("問題と答えの行の数が合いません。");
inline const QString NoProblemsReason = QStringLiteral("問題が入っていません。");
inline const QString TooManyProblemsReason = QStringLiteral("50問をこえる問題は読み込めません。");
// %1: the number of the empty line, counted from 1.
inline const QString EmptyProblemLineReason = QStringLiteral("%1行目の問題が空です。");

struct HistoryFileSplit {
    std::optional<HistoryFileEntries> entries;
    QString reason; // why the file was refused; empty when it was taken
};

// A file of N entries has 2N + 2 lines, 1 <= N <= 50: N expression lines, none of them empty,
// an empty line, N answer lines and an empty line, which may be missing when the last answer
// line is not empty. The lines are taken as they stand.
HistoryFileSplit SplitHistoryFile(const QStringList &lines);

// The one reader of a blackboard file's entries, for every reader of the kind (the calculator's
// load, the main window's import, the read-back of a written file): the file read through the
// text reader and split; a file either refuses gives no entries and the reason.
HistoryFileSplit ReadBlackboardEntries(const QString &path);

} // namespace blackboard
