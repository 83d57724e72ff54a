/*
 * Checks PatternRecord column by column: how each form (Boolean, Check, Number, Text) reads and
 * writes its text, that a table row turns back into the line it came from, and that each Column
 * value sits at a fixed place with a fixed form. It also checks StorablePatternText, which changes
 * typed text so that it cannot add columns to a line or start a quoted item. Each test builds its
 * own record, so no state is shared.
 */
#include "patterns/default_patterns.h"
#include "patterns/pattern_record.h"

#include <gtest/gtest.h>

using Column = PatternRecord::Column;

namespace {

// One input text, with what the Boolean reader and the Check and Number readers must return for
// it; nullopt means the text is refused.
struct ColumnReading {
    const char *text;
    std::optional<bool> boolean;
    std::optional<long> wholeNumber;
};

// Every form the writers use ("True", "TRUE", " 0", "0", "1") and what is unreadable.
const ColumnReading Readings[] = {
    {"True", true, std::nullopt},
    {"TRUE", true, std::nullopt},
    {"false", false, std::nullopt},
    {"FALSE", false, std::nullopt},
    {" 0", false, 0},
    {"0", false, 0},
    {"1", true, 1},
    {" 1 ", true, 1},
    {"-1", true, -1},
    {" 11", true, 11},
    {"1.0", true, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"  ", std::nullopt, std::nullopt},
    {"RND", std::nullopt, std::nullopt},
    {"Truex", std::nullopt, std::nullopt},
};

} // namespace

TEST(PatternRecordTest, ColumnReadersAcceptEveryWrittenFormAndRefuseTheRest)
{
    // Any nonzero whole number reads as true, so " 11" and "-1" are true; "1.0" reads as true but
    // is refused as a whole number.
    for (const ColumnReading &reading : Readings) {
        SCOPED_TRACE(reading.text);
        PatternRecord record;
        // The same text goes into one column of each form, so a single table entry tests all three
        // readers at once.
        record[Column::GridNone] = QString::fromUtf8(reading.text);
        record[Column::CommonDenominator] = QString::fromUtf8(reading.text);
        record[Column::AnswerMarkOption] = QString::fromUtf8(reading.text);
        EXPECT_EQ(record.booleanColumn(Column::GridNone), reading.boolean);
        EXPECT_EQ(record.checkColumn(Column::CommonDenominator), reading.wholeNumber);
        EXPECT_EQ(record.numberColumn(Column::AnswerMarkOption), reading.wholeNumber);
    }
}

TEST(PatternRecordTest, WritersUseTheRegisteredFormsAndReadBack)
{
    PatternRecord record;
    record.setBooleanColumn(Column::Grid4x3, true);
    record.setBooleanColumn(Column::Grid6x6, false);
    record.setCheckColumn(Column::RatioProblems, 1);
    record.setCheckColumn(Column::FractionAInteger, 0);
    record.setNumberColumn(Column::PatternIndex, 11);
    record.setNumberColumn(Column::AnswerMarkOption, -1);

    // Booleans are written as True/False. Whole numbers get a leading blank where a minus sign
    // would stand, so 11 becomes " 11" and -1 becomes "-1".
    EXPECT_EQ(record[Column::Grid4x3], "True");
    EXPECT_EQ(record[Column::Grid6x6], "False");
    EXPECT_EQ(record[Column::RatioProblems], " 1");
    EXPECT_EQ(record[Column::FractionAInteger], " 0");
    EXPECT_EQ(record[Column::PatternIndex], " 11");
    EXPECT_EQ(record[Column::AnswerMarkOption], "-1");

    // Each written form reads back to the value that was set.
    EXPECT_EQ(record.booleanColumn(Column::Grid4x3), true);
    EXPECT_EQ(record.checkColumn(Column::RatioProblems), 1);
    EXPECT_EQ(record.numberColumn(Column::PatternIndex), 11);
}

TEST(PatternRecordTest, TableRowFormatsBackToTheLineItCameFrom)
{
    // A line in the registered form, with blanks, empty columns and U+3000 runs.
    const QString line = DefaultPatternLines().at(37);
    const QStringList columns = line.split(QLatin1Char(','));
    ASSERT_EQ(columns.size(), PatternColumnCount);
    PatternTableRow row;
    std::copy(columns.begin(), columns.end(), row.begin());
    // The row has one cell more than a record; filling it shows that FromTableRow takes only the
    // first PatternColumnCount cells.
    row[PatternColumnCount] = QStringLiteral("never part of the record");

    const PatternRecord record = PatternRecord::FromTableRow(row);

    // toLine joins the cells with commas and keeps blanks and full-width spaces as they were, so
    // the line returns unchanged.
    EXPECT_EQ(record.toLine(), line);
    EXPECT_EQ(record[Column::PatternName], QStringLiteral("２桁÷１桁（商１桁）"));
    EXPECT_EQ(record[Column::PrintStyle], QStringLiteral("筆算用印刷"));
}

TEST(PatternRecordTest, ColumnsStandAtTheirPlacesWithTheirForms)
{
    struct Sample {
        Column column;
        int place;
        PatternRecord::Form form;
    };
    const Sample samples[] = {
        {Column::Operation, 0, PatternRecord::Form::Number},
        {Column::PatternName, 2, PatternRecord::Form::Text},
        {Column::ADecimals3, 10, PatternRecord::Form::Boolean},
        {Column::FracOperator, 28, PatternRecord::Form::Text},
        {Column::GridNone, 36, PatternRecord::Form::Boolean},
        {Column::CommonDenominator, 37, PatternRecord::Form::Check},
        {Column::DigitsReleased, 39, PatternRecord::Form::Boolean},
        {Column::RatioProblems, 40, PatternRecord::Form::Check},
        {Column::SheetTitle, 43, PatternRecord::Form::Text},
        {Column::CarryCode, 46, PatternRecord::Form::Text},
        {Column::BExcludeOne, 48, PatternRecord::Form::Check},
        {Column::AnswerMarkOption, 49, PatternRecord::Form::Number},
        {Column::PrintStyle, 50, PatternRecord::Form::Text},
    };
    for (const Sample &sample : samples) {
        // The place is the Column's integer value, which is also the cell index within a line, so
        // renumbering an enumerator fails here.
        EXPECT_EQ(static_cast<int>(sample.column), sample.place);
        EXPECT_EQ(PatternRecord::FormOf(sample.column), sample.form) << sample.place;
    }
}

TEST(PatternTextTest, CommasAndALeadingQuoteCannotReachTheLine)
{
    struct Case {
        const char *typed;
        const char *stored;
    };
    // A comma becomes a full-width comma, so the text stays a single column. A double quote is
    // replaced by a full-width one only when it is the first non-blank character. Later quotes,
    // full-width spaces and empty text pass through unchanged.
    const Case cases[] = {
        {"たし,ひき,かけ", "たし，ひき，かけ"},
        {"\"春\"の練習", "＂春\"の練習"},
        {" \t\"春", " \t＂春"}, // the reader drops the blanks before looking for a quote
        {"春の\"練習\"", "春の\"練習\""},
        {"練習　名前", "練習　名前"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StorablePatternText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
}
