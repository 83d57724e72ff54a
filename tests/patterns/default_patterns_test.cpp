#include "patterns/default_patterns.h"
#include "patterns/pattern_record.h"
#include "patterns/pattern_store.h"
#include "patterns_test_support.h"

using Column = PatternRecord::Column;

namespace {

// The split does no quote handling, so it matches the record only while no column text holds a
// comma; element i of the result is the text at Column value i.
QStringList ColumnsOf(int line)
{
    return DefaultPatternLines().at(line).split(QLatin1Char(','));
}

} // namespace

TEST(DefaultPatternLinesTest, MenuCaptionsAndOneRecordOfFiftyOneColumnsPerPattern)
{
    const QStringList &lines = DefaultPatternLines();
    // One caption line plus 108 records; the loop below and ColumnsOf depend on this count.
    ASSERT_EQ(lines.size(), 109);
    EXPECT_EQ(lines[0], QStringLiteral("たし算,ひき算,かけ算,わり算,暗算,小数,分数,フリー１,フリー2,"));
    for (int k = 1; k <= 108; ++k) {
        SCOPED_TRACE(k);
        const QStringList columns = ColumnsOf(k);
        ASSERT_EQ(columns.size(), PatternColumnCount);
        EXPECT_EQ(columns[0].trimmed(), QString::number((k - 1) / 12));
        EXPECT_EQ(columns[1].trimmed(), QString::number((k - 1) % 12));
    }
}

TEST(DefaultPatternLinesTest, LinesSevenAndThirtySevenCharacterForCharacter)
{
    EXPECT_EQ(DefaultPatternLines().at(7),
              QStringLiteral("0,6,３桁＋２桁,4,9,9,0,9,9,＋,FALSE,FALSE,FALSE,TRUE,FALSE,FALSE,FALSE,TRUE,0,0,RND,1,0,0,0,"
                             "RND,1,0,＋,FALSE,FALSE,TRUE,TRUE,FALSE,FALSE,FALSE,FALSE,0,0,1,0,,,"
                             "たしざん練習　　　　　　　　名前,0,0,333,0,0,0,筆算用印刷"));
    EXPECT_EQ(DefaultPatternLines().at(37),
              QStringLiteral("3,0,２桁÷１桁（商１桁）,0,9,9,0,0,9,÷,False,False,False,True,False,False,False,True,0,0,"
                             "RND,1,0,0,0,RND,1,0,＋,False,True,False,False,False,False,True,False, 0,False,True, 0,,,"
                             "わり算練習　　　　　　　　　名前, 0, 0,333,0,1,0,筆算用印刷"));
}

TEST(DefaultPatternLinesTest, ShorthandOfTheTablesIsSpelledOut)
{
    struct Expected {
        int line;
        Column column;
        const char *text;
    };
    // Each entry names a line, a column and its exact text. The column's integer value is used as
    // the index into the split line, so these entries also pin where each Column enumerator
    // points.
    const Expected expected[] = {
        {1, Column::DigitsFixed, "FALSE"},          // FT
        {1, Column::DigitsReleased, "TRUE"},
        {1, Column::CarryCode, "332"},
        {12, Column::GridVerticalOnly, "TRUE"},
        {12, Column::Grid4x3, "FALSE"},
        {23, Column::PatternName, "１＊-1桁（繰り下がりあり）"},
        {24, Column::SheetTitle, "かけ算練習　　　　　　　　　名前"},
        {26, Column::AOnesSetting, "5～9"},
        {36, Column::SheetTitle, "大きな数の練習　　　　　　　名前"},
        {40, Column::RemainderYes, "True"},
        {40, Column::BOnesSetting, "0～4"},
        {42, Column::Grid8x8, "True"},
        {42, Column::BExcludeOne, "0"},
        {49, Column::PrintStyle, "暗算用印刷"},
        {59, Column::PrintStyle, "筆算用印刷"},
        {63, Column::ADecimals1, "TRUE"},
        {63, Column::BDecimals0, "FALSE"},          // B: none
        {67, Column::PatternIndex, " 6"},
        {67, Column::Grid6x6, "True"},
        {69, Column::ADecimals2, "TRUE"},
        {71, Column::SheetTitle, "分数の練習　　　　　　　　　名前"},
        {73, Column::CommonDenominator, "1"},
        {74, Column::FracOperator, "－"},
        {75, Column::FractionBInteger, "1"},
        {75, Column::FracBDenOnesSetting, "1"},
        {81, Column::FracAWholeSetting, "RND"},
        {84, Column::RatioProblems, "1"},
        {84, Column::FracANumTensSetting, "RND"},
        {84, Column::SheetTitle, "比の練習　　　　　　　　　名前"},
        {108, Column::SheetTitle, "練習　　　　　　　　　　　　　名前"},
        {108, Column::GridVerticalOnly, "TRUE"},
    };
    // The message names the line and column because this loop has no SCOPED_TRACE.
    for (const Expected &e : expected)
        EXPECT_EQ(ColumnsOf(e.line).at(static_cast<int>(e.column)), QString::fromUtf8(e.text))
            << "line " << e.line << ", column " << static_cast<int>(e.column);
}

// The fixture's base class supplies the folder in which sansup.txt is written and read.
class DefaultPatternFileTest : public InTemporaryFolder {};

TEST_F(DefaultPatternFileTest, WrittenFileReadsBackCompleteAndEveryColumnIsReadable)
{
    int firstRunCalls = 0;
    // The handler only counts calls; a complete read must not call it.
    PatternStore::SetFirstRunHandler([&] { ++firstRunCalls; });
    ASSERT_TRUE(PatternStore::WriteDefaultPatternFile().written());
    const QByteArray bytes = ReadBytes("sansup.txt");
    // 109 CRLF pairs and 109 LF bytes in all means every line, the last included, ends in CRLF and
    // no bare LF occurs.
    EXPECT_EQ(bytes.count("\r\n"), 109);
    EXPECT_EQ(bytes.count('\n'), 109);
    EXPECT_EQ(bytes, Cp932Lines(DefaultPatternLines()));

    ASSERT_TRUE(PatternStore::ReadPatternFile());
    EXPECT_EQ(firstRunCalls, 0);

    for (int row = 1; row <= 108; ++row) {
        SCOPED_TRACE(row);
        // PatternLines keeps each line as text, while PatternTable holds the same line split into
        // cells; both must agree with the defaults.
        EXPECT_EQ(PatternStore::PatternLines[row], DefaultPatternLines().at(row));
        const PatternRecord record = PatternRecord::FromTableRow(PatternStore::PatternTable[row]);
        const QStringList columns = ColumnsOf(row);
        for (int i = 0; i < PatternColumnCount; ++i) {
            const auto column = static_cast<Column>(i);
            // The record holds trimmed text, so a cell written " 6" compares equal to "6".
            EXPECT_EQ(record[column], columns[i].trimmed()) << "column " << i;
            // The column's registered form decides which reader must accept the text; Text columns
            // have no reader and are only compared.
            switch (PatternRecord::FormOf(column)) {
            case PatternRecord::Form::Boolean:
                EXPECT_TRUE(record.booleanColumn(column).has_value()) << "column " << i;
                break;
            case PatternRecord::Form::Check:
                EXPECT_TRUE(record.checkColumn(column).has_value()) << "column " << i;
                break;
            case PatternRecord::Form::Number:
                EXPECT_TRUE(record.numberColumn(column).has_value()) << "column " << i;
                break;
            case PatternRecord::Form::Text:
                break;
            }
        }
        // These parsed numbers must follow the same ordering as the line check in the first test.
        EXPECT_EQ(record.numberColumn(Column::Operation), (row - 1) / 12);
        EXPECT_EQ(record.numberColumn(Column::PatternIndex), (row - 1) % 12);
    }
}
