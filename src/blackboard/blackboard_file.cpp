/*
 * Reads and writes the blackboard file's lines, and turns the main window's lists into export
 * lines and a file's lines back into an import. Writing joins problems and answers with
 * BlackboardFileLines and passes WriteLinesCp932 a callback that returns the reason
 * ReadBlackboardEntries gives for the written path. The import splits the lines with
 * SplitHistoryFile. It takes the operator from the first problem line, strips the "(k)" prefixes,
 * and caps the problems at MaxImportedProblems and the answers at the problems taken.
 */
#include "blackboard/blackboard_file.h"

#include "blackboard/calculator_file.h"

namespace blackboard {

BlackboardFileRead ReadBlackboardFile(const QString &path)
{
    rt::TextFileReader reader(path, BlackboardFileBounds);
    if (!reader.isOpen())
        return {std::nullopt, reader.refusalSentence()};
    QStringList lines;
    // An empty line comes back as an engaged optional holding an empty string, so only the
    // reader's end stops the loop.
    while (const std::optional<QString> line = reader.readLine())
        lines.append(*line);
    return {lines, QString()};
}

QStringList BlackboardFileLines(const QStringList &problems, const QStringList &answers)
{
    // For example, two problems and two answers give six lines: p1, p2, "", a1, a2, "".
    return problems + QStringList{QString()} + answers + QStringList{QString()};
}

rt::WriteResult WriteBlackboardFile(const QString &path, const QStringList &problems, const QStringList &answers)
{
    return rt::WriteLinesCp932(path, BlackboardFileLines(problems, answers), BlackboardFileBounds,
                               [](const QString &writtenPath) { return ReadBlackboardEntries(writtenPath).reason; });
}

namespace {

const QChar IdeographicBlank(0x3000);

QString RowOrEmpty(const QStringList &rows, int index)
{
    // An index past the end gives an empty row, so an export of 36 rows from a list of 12 still
    // writes 36 lines.
    return index < rows.size() ? rows.at(index) : QString();
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == IdeographicBlank;
}

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Both loops stop when begin meets end, so a text made only of blanks gives an empty string.
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString SignIfFound(const QString &line, const QString &sign, const QString &current)
{
    return line.contains(sign) ? sign : current;
}

} // namespace

QStringList ExportProblemLines(const QStringList &rows, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("(%1)").arg(i + 1) + IdeographicBlank + RowOrEmpty(rows, i));
    return lines;
}

QStringList ExportAnswerLines(const QStringList &rows, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(RowOrEmpty(rows, i));
    return lines;
}

QString DetectPlus(const QString &line, const QString &current) { return SignIfFound(line, QStringLiteral("＋"), current); }
QString DetectMinus(const QString &line, const QString &current) { return SignIfFound(line, QStringLiteral("－"), current); }
QString DetectTimes(const QString &line, const QString &current) { return SignIfFound(line, QStringLiteral("×"), current); }
QString DetectDivide(const QString &line, const QString &current) { return SignIfFound(line, QStringLiteral("÷"), current); }

QString DetectOperator(const QString &line, const QString &current)
{
    // Nested so that Plus runs first and Divide last: a line holding both "＋" and "×" gives "×",
    // and a line with no sign keeps `current`.
    return DetectDivide(line, DetectTimes(line, DetectMinus(line, DetectPlus(line, current))));
}

QString ImportProblemLine(const QString &line)
{
    const qsizetype bracket = line.indexOf(QLatin1Char(')'));
    return TrimBlanks(bracket < 0 ? line : line.mid(bracket + 1));
}

QString ImportAnswerLine(const QString &line)
{
    return line;
}

std::variant<BlackboardImport, ImportRefusal> ParseBlackboardImport(const QStringList &lines,
                                                                      const QString &currentOperator)
{
    const HistoryFileSplit split = SplitHistoryFile(lines);
    if (!split.entries)
        return ImportRefusal{split.reason};
    const QStringList &problemLines = split.entries->expressions;
    BlackboardImport result;
    result.operatorSign = DetectOperator(problemLines.first(), currentOperator);
    // Only more than 36 problem lines set truncated, and mid(0, 36) takes at most that many.
    result.truncated = problemLines.size() > MaxImportedProblems;
    for (const QString &line : problemLines.mid(0, MaxImportedProblems))
        result.problems.append(ImportProblemLine(line));
    // The answers the list takes end at the first empty one, as the rows of an export end.
    for (const QString &line : split.entries->answers.mid(0, result.problems.size())) {
        if (line.isEmpty())
            break;
        result.answers.append(ImportAnswerLine(line));
    }
    return result;
}

} // namespace blackboard
