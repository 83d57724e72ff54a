#include "worksheet/problem_set_file.h"

#include "common/numbers.h"
#include "common/textfile.h"

#include <limits>

namespace worksheet {

namespace {

using Column = ProblemSetHeader::Column;
using Field = ProblemSetHeader::Field;
using Form = ProblemSetHeader::Form;

// Fields 0..2 (operation, pattern, pattern name) are kept in the file but never applied.
constexpr int FirstAppliedField = 3;

std::optional<int> ToInt(std::optional<long> value)
{
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

bool FieldConverts(const ProblemSetHeader &header, int field)
{
    return PatternRecord::Reads(ProblemSetHeader::FormOf(field), header.items[field]);
}

QString RowOrEmpty(const QStringList &rows, int row)
{
    return row < rows.size() ? rows[row] : QString();
}

QString UnreadableFieldError(const ProblemSetHeader &header, int field)
{
    return QStringLiteral("設定の%1番目の項目「%2」が読み取れません。").arg(QString::number(field + 1), header.items[field]);
}

// The header's items, read as the item reader reads them: commas and line ends both
// separate, and a short line takes its missing items from the next.
std::optional<ProblemSetHeader> ReadHeaderItems(rt::TextFileReader &reader)
{
    ProblemSetHeader header;
    for (QString &item : header.items) {
        std::optional<QString> read = reader.readItem();
        if (!read)
            return std::nullopt;
        item = *read;
    }
    return header;
}

const QString TooFewLinesError = QStringLiteral("問題と答えの行が足りません。");

QString LinesDoNotMatchCountError(int count)
{
    return QStringLiteral("問題と答えの行が、設定の問題数（%1問）と合いません。").arg(count);
}

// Lines 2..count+1 are the problems, line count+2 the empty separator, lines
// count+3..2*count+2 the answers; after them only empty lines (the closing one) may
// stand. Anything else would put problems among the answers, so the file is refused.
std::optional<QString> ReadListLines(rt::TextFileReader &reader, int count, ProblemSetContent &content)
{
    const int lineCount = 2 * count + 2;
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) {
        std::optional<QString> line = reader.readLine();
        if (!line)
            return TooFewLinesError;
        lines << *line;
    }
    const QString &separator = lines[count + 1];
    if (!separator.isEmpty())
        return LinesDoNotMatchCountError(count);
    while (const std::optional<QString> after = reader.readLine()) {
        if (!after->isEmpty())
            return LinesDoNotMatchCountError(count);
    }
    content.problems = lines.mid(1, count);
    content.answers = lines.mid(count + 2, count);
    return std::nullopt;
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

ProblemSetRead Failure(const QString &error)
{
    return {std::nullopt, error};
}

} // namespace

// ---- ProblemSetHeader

int ProblemSetHeader::FieldOf(Column column)
{
    // The print style (column 50) has no place in the header: field 50 is "12問".
    Q_ASSERT(column != Column::PrintStyle);
    return static_cast<int>(column);
}

ProblemSetHeader::Form ProblemSetHeader::FormOf(int field)
{
    if (field >= FieldOf(Field::Count12))
        return Form::Boolean;
    return PatternRecord::FormOf(static_cast<Column>(field));
}

void ProblemSetHeader::setText(int field, const QString &text) { items[field] = StorablePatternText(text); }

void ProblemSetHeader::setBoolean(int field, bool value) { items[field] = BooleanText(value); }

void ProblemSetHeader::setNumber(int field, long value) { items[field] = rt::Str(static_cast<double>(value)); }

std::optional<bool> ProblemSetHeader::boolean(int field) const { return rt::ReadBoolean(items[field]); }

std::optional<int> ProblemSetHeader::wholeNumber(int field) const { return ToInt(rt::ReadWholeNumber(items[field])); }

QString ProblemSetHeader::toLine() const
{
    return QStringList(items.begin(), items.end()).join(QLatin1Char(','));
}

// ---- The file

int ProblemCount(const ProblemSetHeader &header)
{
    const auto set = [&header](Field field) {
        return header.boolean(ProblemSetHeader::FieldOf(field)).value_or(false);
    };
    if (set(Field::Count36))
        return 36;
    if (set(Field::Count24))
        return 24;
    if (set(Field::Count12) || set(Field::WrittenLayout))
        return 12;
    return 0;
}

QStringList ProblemSetFileLines(const ProblemSetHeader &header, const QStringList &problems,
                                const QStringList &answers)
{
    const int count = ProblemCount(header);
    QStringList lines{header.toLine()};
    for (int row = 0; row < count; ++row)
        lines << RowOrEmpty(problems, row);
    lines << QString();
    for (int row = 0; row < count; ++row)
        lines << RowOrEmpty(answers, row);
    lines << QString();
    return lines;
}

std::optional<int> FirstUnreadableField(const ProblemSetHeader &header)
{
    for (int field = FirstAppliedField; field < ProblemSetHeaderItemCount; ++field) {
        if (!FieldConverts(header, field))
            return field;
    }
    return std::nullopt;
}

ProblemSetRead ReadProblemSetFile(const QString &path)
{
    rt::TextFileReader lines(path, ProblemSetFileBounds);
    if (!lines.isOpen())
        return Failure(lines.refusalSentence());
    // The header's items are read from a copy, so that the lists are read again from the top,
    // whole line by whole line: what follows the 54th item on its line is never a problem.
    rt::TextFileReader items = lines;
    const std::optional<ProblemSetHeader> header = ReadHeaderItems(items);
    if (!header)
        return Failure(QStringLiteral("設定の項目が%1個に足りません。").arg(ProblemSetHeaderItemCount));
    if (const std::optional<int> field = FirstUnreadableField(*header))
        return Failure(UnreadableFieldError(*header, *field));

    ProblemSetContent content{*header, {}, {}};
    if (const std::optional<QString> error = ReadListLines(lines, ProblemCount(*header), content))
        return Failure(*error);
    return {content, QString()};
}

QString ProblemSetReadBackFault(const QString &writtenPath)
{
    return ReadProblemSetFile(writtenPath).error;
}

} // namespace worksheet
