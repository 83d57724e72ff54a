// The times table's arithmetic: the problems a click lists in each form and under each
// limit, the cell a removed problem frees, and the answer lines of the answer page.
#include "tools/drills/times_table.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using drills::ClickedPart;
using drills::TableCell;
using drills::TableLayout;
using drills::TableOperation;

// Five spaces take the place of the operand to be filled in, in the fill-in form of a problem.
const QString Blank = QStringLiteral("     ");

// The default layout multiplies, with both headers running from 1 to 9. For example, cell 24 gives
// 3×5.
const TableLayout Times1To9{};
const TableLayout Plus1To9{TableOperation::Addition};
// Row headers start at 10 and column headers at 15. So cell 22 (row 2, column 2) is 12×17 = 204.
const TableLayout RowsFrom10ColumnsFrom15{TableOperation::Multiplication, drills::RangeFrom10, drills::RangeFrom15};
const TableLayout RowsFrom10{TableOperation::Multiplication, drills::RangeFrom10, drills::RangeFrom1};

// Only each problem's text is kept, and the cell it came from is dropped.
QStringList TextsOf(const std::vector<drills::NewProblem> &problems)
{
    QStringList texts;
    for (const drills::NewProblem &problem : problems)
        texts << problem.text;
    return texts;
}

// A column click in fill-in form blanks the first operand. Column index 7 has header 8, so the
// texts run from "     ×8＝8" to "     ×8＝72".
QStringList Column8FirstBlank()
{
    QStringList texts;
    for (int first = 1; first <= 9; ++first)
        texts << Blank + QStringLiteral("×8＝%1").arg(first * 8);
    return texts;
}

// The index of a cell click reads as two digits, tens for the row and units for the column: 24 is
// row 2, column 4, so 3×5, and 67 is 7×8 = 56. Listed is how many problems the list already holds,
// and limit is its cap.
struct ClickCase {
    const char *name;
    TableLayout layout;
    ClickedPart part;
    int index;
    bool fillIn;
    int listed;
    int limit;
    QStringList expected;
};

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, ListsTheProblemsOfTheClickInItsFormUpToTheLimit)
{
    const ClickCase &c = GetParam();
    // Only as many problems are returned as limit − listed allows, and none once the list is full.
    EXPECT_EQ(TextsOf(drills::ProblemsOfClick(c.layout, c.part, c.index, c.fillIn, c.listed, c.limit)), c.expected);
}

// Traces: RowFillsTheLastFive has 15 of 20 listed, so room is left for five, the first five of row
// 4. RowFillInBlanksTheSecond has 27 of 30, so room for three, and a row click blanks the second
// operand. AdditionFillIn has 12 of 14, so two: 1＋5＝6 and 2＋5＝7 with the first operand blanked.
// CellAt30 adds nothing, because listed already equals the limit.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(
        ClickCase{"CellNormal", Times1To9, ClickedPart::Cell, 24, false, 0, 20, {QStringLiteral("3×5＝")}},
        ClickCase{"CellFillIn", Times1To9, ClickedPart::Cell, 67, true, 0, 20, {QStringLiteral("7×") + Blank + QStringLiteral("＝56")}},
        ClickCase{"CellAtTheLimit", Times1To9, ClickedPart::Cell, 24, false, 20, 20, {}},
        ClickCase{"CellUnderThe30Limit", Times1To9, ClickedPart::Cell, 24, false, 29, 30, {QStringLiteral("3×5＝")}},
        ClickCase{"CellAt30", Times1To9, ClickedPart::Cell, 24, false, 30, 30, {}},
        ClickCase{"RowFillsTheLastFive", Times1To9, ClickedPart::RowHeader, 3, false, 15, 20,
                  {QStringLiteral("4×1＝"), QStringLiteral("4×2＝"), QStringLiteral("4×3＝"), QStringLiteral("4×4＝"),
                   QStringLiteral("4×5＝")}},
        ClickCase{"RowWhenFull", Times1To9, ClickedPart::RowHeader, 3, false, 20, 20, {}},
        ClickCase{"RowFillInBlanksTheSecond", Times1To9, ClickedPart::RowHeader, 1, true, 27, 30,
                  {QStringLiteral("2×") + Blank + QStringLiteral("＝2"), QStringLiteral("2×") + Blank + QStringLiteral("＝4"),
                   QStringLiteral("2×") + Blank + QStringLiteral("＝6")}},
        ClickCase{"ColumnNormal", Times1To9, ClickedPart::ColumnHeader, 0, false, 18, 20,
                  {QStringLiteral("1×1＝"), QStringLiteral("2×1＝")}},
        ClickCase{"ColumnFillInBlanksTheFirst", Times1To9, ClickedPart::ColumnHeader, 7, true, 0, 30, Column8FirstBlank()},
        ClickCase{"AdditionCell", Plus1To9, ClickedPart::Cell, 88, false, 0, 20, {QStringLiteral("9＋9＝")}},
        ClickCase{"AdditionFillIn", Plus1To9, ClickedPart::ColumnHeader, 4, true, 12, 14,
                  {Blank + QStringLiteral("＋5＝6"), Blank + QStringLiteral("＋5＝7")}},
        ClickCase{"RangesFrom10And15", RowsFrom10ColumnsFrom15, ClickedPart::Cell, 22, false, 0, 20,
                  {QStringLiteral("12×17＝")}},
        ClickCase{"RangesFrom10And15FillIn", RowsFrom10ColumnsFrom15, ClickedPart::Cell, 22, true, 0, 20,
                  {QStringLiteral("12×") + Blank + QStringLiteral("＝204")}}),
    [](const auto &info) { return std::string(info.param.name); });

// The list is capped at 30. Rows 1 to 3 add 27 problems, so row 4 adds only three, ending at 4×3
// in cell {3, 2}.
TEST(TimesTableClicks, NineRowClicksUnderThe30LimitStopAfterThreeOfRow4)
{
    std::vector<drills::NewProblem> listed;
    for (int row = 0; row < drills::TableSide; ++row) {
        // The running size is passed on each click, so each click sees what the earlier clicks
        // added.
        const auto added = drills::ProblemsOfClick(Times1To9, ClickedPart::RowHeader, row, false,
                                                   static_cast<int>(listed.size()), drills::LargeProblemLimit);
        listed.insert(listed.end(), added.begin(), added.end());
    }
    ASSERT_EQ(listed.size(), 30u);
    EXPECT_EQ(listed[26].text, QStringLiteral("3×9＝"));
    EXPECT_EQ(listed[29].text, QStringLiteral("4×3＝"));
    EXPECT_EQ(listed[29].cell, (TableCell{3, 2}));
    EXPECT_EQ(listed[0].cell, (TableCell{0, 0}));
}

TEST(TimesTableClicks, EachProblemNamesTheCellItWasMadeFrom)
{
    // Column index 6 in fill-in form gives nine problems, and problem r was made from cell {r, 6}.
    const auto column = drills::ProblemsOfClick(Times1To9, ClickedPart::ColumnHeader, 6, true, 0, 20);
    ASSERT_EQ(column.size(), 9u);
    for (int row = 0; row < drills::TableSide; ++row)
        EXPECT_EQ(column[row].cell, (TableCell{row, 6}));
    // Cell index 85 names row 8, column 5.
    EXPECT_EQ(drills::ProblemsOfClick(Times1To9, ClickedPart::Cell, 85, false, 0, 20).at(0).cell, (TableCell{8, 5}));
}

TEST(TimesTableLayout, CellValuesFollowTheHeadersAndTheOperation)
{
    // Cell {2, 2} under headers from 10 and 15 is 12 × 17 = 204. Addition's corner cells are 1 + 1
    // and 9 + 9. Headers from 15 run 15 to 23, so 23 × 23 = 529.
    EXPECT_EQ(RowsFrom10ColumnsFrom15.CellValue({2, 2}), 204);
    EXPECT_EQ(Plus1To9.CellValue({0, 0}), 2);
    EXPECT_EQ(Plus1To9.CellValue({8, 8}), 18);
    const TableLayout from15{TableOperation::Multiplication, drills::RangeFrom15, drills::RangeFrom15};
    EXPECT_EQ(from15.RowHeader(0), 15);
    EXPECT_EQ(from15.ColumnHeader(8), 23);
    EXPECT_EQ(from15.CellValue({8, 8}), 529);
}

struct RemovalCase {
    const char *name;
    TableLayout layout;
    QString problem;
    // Freed is empty when the removal frees no cell.
    std::optional<TableCell> freed;
};

class RemovalTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalTest, FreesTheCellWhoseHeadersEqualTheOperands)
{
    const RemovalCase &c = GetParam();
    EXPECT_EQ(drills::CellFreedByRemoval(c.layout, c.problem), c.freed);
}

// Whatever the form, the cell comes from the operands. A blanked operand is recovered from the
// result and the other operand: 15 / 5 = 3 gives row 2, and 8 − 3 = 5 gives column 4. Operands of
// 12 and 17 match no header of the 1-to-9 table, so they free nothing, and text that is no problem
// frees nothing either.
INSTANTIATE_TEST_SUITE_P(
    Removals, RemovalTest,
    ::testing::Values(
        RemovalCase{"TimesNormal", Times1To9, QStringLiteral("3×5＝"), TableCell{2, 4}},
        RemovalCase{"TimesSecondBlank", Times1To9, QStringLiteral("3×") + Blank + QStringLiteral("＝15"), TableCell{2, 4}},
        RemovalCase{"TimesFirstBlank", Times1To9, Blank + QStringLiteral("×5＝15"), TableCell{2, 4}},
        RemovalCase{"TimesCorner", Times1To9, Blank + QStringLiteral("×9＝81"), TableCell{8, 8}},
        RemovalCase{"PlusNormal", Plus1To9, QStringLiteral("9＋9＝"), TableCell{8, 8}},
        RemovalCase{"PlusSecondBlank", Plus1To9, QStringLiteral("3＋") + Blank + QStringLiteral("＝8"), TableCell{2, 4}},
        RemovalCase{"PlusFirstBlank", Plus1To9, Blank + QStringLiteral("＋5＝8"), TableCell{2, 4}},
        RemovalCase{"RowRangeFrom10KeepsTheCell", RowsFrom10, QStringLiteral("12×5＝"), std::nullopt},
        RemovalCase{"StaleProblemHasNoCell", Times1To9, QStringLiteral("12×17＝"), std::nullopt},
        RemovalCase{"StaleFillInHasNoCell", Times1To9, QStringLiteral("12×") + Blank + QStringLiteral("＝204"), std::nullopt},
        RemovalCase{"NotAProblem", Times1To9, QStringLiteral("れんしゅう"), std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimesTableReading, RefusesTextsThatAreNoListedProblem)
{
    // Refused texts include the empty text, one without "＝", one already answered, one with both
    // operands blank, a fill-in with no result, 3 × ? = 16 (no whole operand), a zero operand, an
    // extra term, and full-width digits.
    for (const QString &text : {QString(), QStringLiteral("3×5"), QStringLiteral("3×5＝15"), Blank + QStringLiteral("×") + Blank + QStringLiteral("＝15"),
                                QStringLiteral("3×") + Blank + QStringLiteral("＝"), QStringLiteral("3×") + Blank + QStringLiteral("＝16"),
                                QStringLiteral("0×") + Blank + QStringLiteral("＝0"), QStringLiteral("3×5＋1＝"), QStringLiteral("３×５＝")})
        EXPECT_FALSE(drills::ReadProblem(text).has_value()) << text.toStdString();
}

struct AnswerCase {
    QString problem;
    QString answer;
};

class AnswerLineTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerLineTest, AnswersEachProblemByItsOwnForm)
{
    // A normal multiplication keeps its text and appends the product in half-width digits, while a
    // normal addition appends its sum in full-width digits. A fill-in problem is rewritten whole
    // in full-width, with the blank worked back: 38 − 15 gives the first operand 23.
    EXPECT_EQ(drills::AnswerLine(GetParam().problem), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerLineTest,
    ::testing::Values(AnswerCase{QStringLiteral("3×5＝"), QStringLiteral("3×5＝15")},
                      AnswerCase{QStringLiteral("12×17＝"), QStringLiteral("12×17＝204")},
                      AnswerCase{QStringLiteral("3＋5＝"), QStringLiteral("3＋5＝８")},
                      AnswerCase{QStringLiteral("12＋17＝"), QStringLiteral("12＋17＝２９")},
                      AnswerCase{QStringLiteral("3×") + Blank + QStringLiteral("＝15"), QStringLiteral("３×５＝１５")},
                      AnswerCase{Blank + QStringLiteral("×5＝15"), QStringLiteral("３×５＝１５")},
                      AnswerCase{QStringLiteral("12×") + Blank + QStringLiteral("＝204"), QStringLiteral("１２×１７＝２０４")},
                      AnswerCase{Blank + QStringLiteral("×17＝204"), QStringLiteral("１２×１７＝２０４")},
                      AnswerCase{QStringLiteral("3＋") + Blank + QStringLiteral("＝8"), QStringLiteral("３＋５＝８")},
                      AnswerCase{Blank + QStringLiteral("＋5＝8"), QStringLiteral("３＋５＝８")},
                      AnswerCase{Blank + QStringLiteral("＋15＝38"), QStringLiteral("２３＋１５＝３８")}));

} // namespace
