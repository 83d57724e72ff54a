/*
 * Holds one pattern as 51 text columns and gives each column one of four forms, which decide how
 * it is compared, checked and written. FromTableRow fills the columns from a table row, and toLine
 * joins them into one file line. The column readers and writers convert between text and values
 * through rt::ReadBoolean, rt::ReadWholeNumber and rt::Str. StorablePatternText and
 * MakeTextColumnsStorable replace the characters an unquoted comma-separated line cannot hold, and
 * UnstorableNamesMessage reports the first name box whose text rt::TextItemFault rejects.
 */
#include "patterns/pattern_record.h"

#include "common/numbers.h"
#include "common/textfile.h"

#include <QStringList>

using Column = PatternRecord::Column;

PatternRecord::Form PatternRecord::FormOf(Column column)
{
    switch (column) {
    case Column::Operation:
    case Column::PatternIndex:
    case Column::AnswerMarkOption:
        return Form::Number;
    case Column::ADecimals3:
    case Column::ADecimals2:
    case Column::ADecimals1:
    case Column::ADecimals0:
    case Column::BDecimals3:
    case Column::BDecimals2:
    case Column::BDecimals1:
    case Column::BDecimals0:
    case Column::RemainderYes:
    case Column::RemainderNoneA:
    case Column::RemainderNoneB:
    case Column::Grid4x3:
    case Column::Grid6x6:
    case Column::Grid8x8:
    case Column::GridVerticalOnly:
    case Column::GridNone:
    case Column::DigitsFixed:
    case Column::DigitsReleased:
        return Form::Boolean;
    case Column::CommonDenominator:
    case Column::RatioProblems:
    case Column::FractionAInteger:
    case Column::FractionBInteger:
    case Column::AExcludeOne:
    case Column::BExcludeOne:
        return Form::Check;
    // Every column not listed above (digit settings, operators, units, the title, CarryCode,
    // PrintStyle and the name) is Text.
    default:
        return Form::Text;
    }
}

PatternRecord PatternRecord::FromTableRow(const PatternTableRow &row)
{
    PatternRecord record;
    // Only the first 51 cells are copied, so the table row's extra cell is dropped.
    std::copy_n(row.begin(), PatternColumnCount, record.columns.begin());
    return record;
}

bool PatternRecord::SameValues(const PatternRecord &other) const
{
    for (int i = 0; i < PatternColumnCount; ++i) {
        const QString &mine = columns[i];
        const QString &theirs = other.columns[i];
        switch (FormOf(static_cast<Column>(i))) {
        case Form::Text:
            if (mine != theirs)
                return false;
            break;
        case Form::Boolean:
            // Negating an optional tests whether it holds a value, so "True" and "TRUE" match, but
            // two unreadable texts count as different even when they are equal.
            if (rt::ReadBoolean(mine) != rt::ReadBoolean(theirs) || !rt::ReadBoolean(mine))
                return false;
            break;
        case Form::Check:
        case Form::Number:
            // For example, " 0" and "0" both read as 0 and match.
            if (rt::ReadWholeNumber(mine) != rt::ReadWholeNumber(theirs) || !rt::ReadWholeNumber(mine))
                return false;
            break;
        }
    }
    return true;
}

QString PatternRecord::toLine() const
{
    // Nothing is quoted, so a text column holding an ASCII comma would split into two items;
    // MakeTextColumnsStorable prevents that.
    return QStringList(columns.begin(), columns.end()).join(QLatin1Char(','));
}

std::optional<bool> PatternRecord::booleanColumn(Column column) const
{
    return rt::ReadBoolean((*this)[column]);
}

std::optional<long> PatternRecord::checkColumn(Column column) const
{
    return rt::ReadWholeNumber((*this)[column]);
}

std::optional<long> PatternRecord::numberColumn(Column column) const
{
    return rt::ReadWholeNumber((*this)[column]);
}

bool PatternRecord::Reads(Form form, const QString &text)
{
    constexpr long HighestCheckValue = 2;
    switch (form) {
    case Form::Text:
        return true;
    case Form::Boolean:
        return rt::ReadBoolean(text).has_value();
    case Form::Check: {
        const std::optional<long> value = rt::ReadWholeNumber(text);
        // A check value outside 0..2, such as 3 or -1, is refused.
        return value && *value >= 0 && *value <= HighestCheckValue;
    }
    case Form::Number:
        return rt::ReadWholeNumber(text).has_value();
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

std::optional<Column> PatternRecord::FirstUnreadableAppliedColumn() const
{
    // The loop covers columns 3 to 49, so Operation, PatternIndex, PatternName and PrintStyle are
    // never tested.
    for (int i = static_cast<int>(Column::AHundredsSetting); i <= static_cast<int>(Column::AnswerMarkOption); ++i) {
        const auto column = static_cast<Column>(i);
        if (!Reads(FormOf(column), (*this)[column]))
            return column;
    }
    return std::nullopt;
}

void PatternRecord::setBooleanColumn(Column column, bool value)
{
    (*this)[column] = value ? QStringLiteral("True") : QStringLiteral("False");
}

void PatternRecord::setCheckColumn(Column column, int value)
{
    (*this)[column] = rt::Str(value);
}

void PatternRecord::setNumberColumn(Column column, long value)
{
    (*this)[column] = rt::Str(static_cast<double>(value));
}

QString StorablePatternText(const QString &text)
{
    QString storable = text;
    // Every ASCII comma becomes a full-width comma, so the reader does not split the item there.
    storable.replace(QLatin1Char(','), QStringLiteral("，"));
    qsizetype first = 0;
    // Blanks and tabs at the front are skipped, and only a quote at the first other position is
    // replaced; for example, `  "a"` becomes `  ＂a"`.
    while (first < storable.size() && (storable[first] == QLatin1Char(' ') || storable[first] == QLatin1Char('\t')))
        ++first;
    if (first < storable.size() && storable[first] == QLatin1Char('"'))
        storable.replace(first, 1, QStringLiteral("＂"));
    return storable;
}

void MakeTextColumnsStorable(PatternRecord &record)
{
    for (int i = 0; i < PatternColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        // Boolean, Check and Number columns are left as they are.
        if (PatternRecord::FormOf(column) == PatternRecord::Form::Text)
            record[column] = StorablePatternText(record[column]);
    }
}

QString UnstorableNamesMessage(const QString &patternName, const QString &sheetTitle, const QString &action)
{
    // The name is checked before the title, so only the first fault found is reported.
    for (const auto &[caption, text] : {std::pair{PatternNameCaption, patternName}, std::pair{SheetTitleCaption, sheetTitle}}) {
        const QString fault = rt::TextItemFault(text);
        if (!fault.isEmpty())
            return QStringLiteral("「%1」に%2ため、%3できません。").arg(caption, fault, action);
    }
    return QString();
}

// Fails the build if the last column and the column count fall out of step.
static_assert(static_cast<int>(Column::PrintStyle) == PatternColumnCount - 1);
