// The restore file's lines: where each goes, which lines are refused, and the file read.

#include "blackboard/panel_restore_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace blackboard;
using Column = PatternRecord::Column;

// A 60-line file that restores: digit "9"s, "＋", option and check lines in their forms.
QStringList GoodLines()
{
    // Every line starts as "x". Only the first 45 are filled, each in the form of the column it
    // restores; later lines stay "x" because the checker does not read them.
    QStringList lines(PanelRestoreLineCount, QStringLiteral("x"));
    for (int line = 0; line < 45; ++line) {
        switch (PatternRecord::FormOf(PanelRestoreColumn(line))) {
        case PatternRecord::Form::Boolean: lines[line] = QStringLiteral("False"); break;
        case PatternRecord::Form::Check: lines[line] = QStringLiteral("0"); break;
        default: lines[line] = QStringLiteral("9"); break;
        }
    }
    lines[45] = QStringLiteral("あり");
    lines[46] = QStringLiteral("なし");
    lines[47] = QStringLiteral("どちらも");
    return lines;
}

TEST(PanelRestoreFile, LinesGoToTheirColumns)
{
    const struct {
        int line;
        Column column;
    } cases[] = {
        {0, Column::AHundredsSetting}, {6, Column::Operator},          {7, Column::ADecimals3},
        {25, Column::FracOperator},    {35, Column::DigitsFixed},      {40, Column::SheetTitle},
        {41, Column::FractionAInteger}, {42, Column::FractionBInteger}, {43, Column::AExcludeOne},
        {44, Column::BExcludeOne},
    };
    // A sample of the line-to-column map, covering both ends and the fraction and exclusion lines
    // at the end of the used range.
    for (const auto &c : cases)
        EXPECT_EQ(PanelRestoreColumn(c.line), c.column) << c.line;
}

TEST(PanelRestoreFile, RestoreKeepsCarryCodeAndAnswerMark)
{
    PatternRecord current;
    current[Column::CarryCode] = QStringLiteral("123");
    current[Column::AnswerMarkOption] = QStringLiteral(" 4");
    QStringList lines = GoodLines();
    lines[6] = QStringLiteral("－");
    lines[43] = QStringLiteral("1");
    const PanelRestore restore = PanelRestoreFromLines(lines, current);
    EXPECT_EQ(restore.record[Column::Operator], QStringLiteral("－"));
    EXPECT_EQ(restore.record[Column::AExcludeOne], QStringLiteral("1"));
    EXPECT_EQ(restore.record[Column::CarryCode], QStringLiteral("123"));
    EXPECT_EQ(restore.record[Column::AnswerMarkOption], QStringLiteral(" 4"));
    EXPECT_EQ(restore.carryTexts[0], QStringLiteral("あり"));
    EXPECT_EQ(restore.carryTexts[2], QStringLiteral("どちらも"));
}

TEST(PanelRestoreFile, EveryLineIsCheckedBeforeAnythingIsSet)
{
    const struct {
        int line;
        QString text;
        std::optional<int> refusedLine;
    } cases[] = {
        {9, QStringLiteral("yes"), 9},     // an option line neither Boolean nor a number
        {9, QStringLiteral("TRUE"), {}},   // any case
        {9, QStringLiteral("-1"), {}},     // a number is a Boolean
        {34, QStringLiteral("3"), 34},     // a check box takes 0, 1 or 2
        {44, QStringLiteral("2"), {}},
        {44, QStringLiteral("a"), 44},
        {6, QStringLiteral("何でも"), {}}, // a combo takes any text
        {50, QStringLiteral("yes"), {}},   // unused lines are not checked
    };
    // Each case starts from good lines and changes one of them, so a refusal can come only from
    // that line, and it is reported by that line's index counted from 0.
    for (const auto &c : cases) {
        QStringList lines = GoodLines();
        lines[c.line] = c.text;
        const std::optional<PanelRestoreRefusal> refusal = CheckPanelRestoreLines(lines);
        ASSERT_EQ(refusal.has_value(), c.refusedLine.has_value()) << c.line << " " << c.text.toStdString();
        if (refusal) {
            EXPECT_EQ(refusal->line, *c.refusedLine);
            EXPECT_FALSE(refusal->shortFile);
        }
    }
}

TEST(PanelRestoreFile, ShortFileIsRefusedWithItsLineCount)
{
    // With 59 lines, one short, the refusal is marked shortFile and its line holds the count that
    // was read, 59.
    const std::optional<PanelRestoreRefusal> refusal = CheckPanelRestoreLines(GoodLines().mid(0, 59));
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->shortFile);
    EXPECT_EQ(refusal->line, 59);
    EXPECT_TRUE(PanelRestoreRefusalMessage(*refusal).startsWith(
        QStringLiteral("sansuTMP.txt を読み込めなかったため、条件を復元しませんでした。")));
}

TEST(PanelRestoreFile, ReadsAtMostSixtyLinesAndNothingWithoutAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PanelRestoreFileName);
    // A missing file yields no value at all, not an empty list of lines.
    EXPECT_FALSE(ReadPanelRestoreFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 70; ++i)
        file.write(QByteArray::number(i) + "\r\n");
    file.close();
    // Of 70 lines, the read keeps the first 60; the last kept line reads 59 because the written
    // numbers count from 0.
    const std::optional<PanelRestoreRead> read = ReadPanelRestoreFile(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->readFailure.isEmpty());
    ASSERT_EQ(read->lines.size(), 60);
    EXPECT_EQ(read->lines.last(), QStringLiteral("59"));
}

} // namespace
