/*
 * Turns a blackboard file's lines, or a shown column's text, into the history's lists of
 * expressions and answers. SplitHistoryFile checks the whole layout before giving any entries, so
 * a refused file yields only its reason.
 */
#include "blackboard/calculator_file.h"

#include "blackboard/blackboard_file.h"
#include "blackboard/calculator_history.h"

namespace blackboard {

namespace {

HistoryFileSplit Refused(const QString &reason) { return {std::nullopt, reason}; }

} // namespace

QStringList ColumnLines(const QString &column)
{
    QStringList lines = column.split(QStringLiteral("\r\n"));
    // Only the empty piece after a final CR LF goes.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // what follows the last line's end
    return lines;
}

HistoryFileSplit SplitHistoryFile(const QStringList &fileLines)
{
    QStringList lines = fileLines;
    // A file whose last answer ends it, without the closing empty line, splits the same way.
    if (!lines.isEmpty() && !lines.last().isEmpty())
        lines.append(QString());
    const qsizetype count = lines.size();
    // Checked after the closing empty line is added: 50 entries make 102 lines.
    if (count > 2 * MaxEntries + 2)
        return Refused(TooManyProblemsReason);
    if (count % 2 != 0)
        return Refused(LineCountMismatchReason);
    // 8 lines give 3 entries: expressions at 0 to 2, an empty line at 3, answers at 4 to 6 and an
    // empty line at 7.
    const qsizetype entries = count / 2 - 1;
    if (entries < 1)
        return Refused(NoProblemsReason);

    const QStringList expressions = lines.mid(0, entries);
    const QStringList answers = lines.mid(entries + 1, entries);
    if (!lines[entries].isEmpty() || !lines[count - 1].isEmpty())
        return Refused(LineCountMismatchReason);
    if (const qsizetype empty = expressions.indexOf(QString()); empty >= 0)
        return Refused(EmptyProblemLineReason.arg(empty + 1));
    return {HistoryFileEntries{expressions, answers}, QString()};
}

HistoryFileSplit ReadBlackboardEntries(const QString &path)
{
    const BlackboardFileRead read = ReadBlackboardFile(path);
    if (!read.lines)
        return Refused(read.refusal);
    return SplitHistoryFile(*read.lines);
}

} // namespace blackboard
