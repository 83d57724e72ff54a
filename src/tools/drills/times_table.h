#pragma once
// The times table's arithmetic apart from its window: the header and cell values of the
// 9 × 9 table, the problems a click on a cell, a row header or a column header lists, reading
// a listed problem back to its operands and its cell, and the answer line of each problem.
//
// A problem is listed as text: normal "3×5＝", or a fill-in form in which five ASCII blanks
// stand for one operand and the result follows "＝": "3×     ＝15", "     ×5＝15".

#include "tools/drills/drill_signs.h"

#include <QString>
#include <optional>
#include <vector>

namespace drills {

enum class TableOperation { Multiplication, Addition };

// Which operand a new problem leaves blank.
enum class ProblemForm {
    Normal,      // both operands given, the result asked
    SecondBlank, // the second operand blank, the result given
    FirstBlank,  // the first operand blank, the result given
};

inline constexpr int TableSide = 9;
inline constexpr int SmallProblemLimit = 20;
inline constexpr int LargeProblemLimit = 30;
// The header offsets of the three ranges: 1 to 9, 10 to 18 and 15 to 23.
inline constexpr int RangeFrom1 = 0;
inline constexpr int RangeFrom10 = 9;
inline constexpr int RangeFrom15 = 14;

inline const QString MissingOperand = QStringLiteral("     ");

QString OperationSign(TableOperation operation);
int Combine(TableOperation operation, int first, int second);

// Row r and column j (0..8) of the table; its label's index is 10·r + j.
struct TableCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const TableCell &, const TableCell &) = default;
};
inline int CellIndex(TableCell cell) { return 10 * cell.row + cell.column; }
inline TableCell CellOfIndex(int index) { return {index / 10, index % 10}; }

// What the table shows: the operation and the offsets of the two header ranges.
struct TableLayout {
    TableOperation operation = TableOperation::Multiplication;
    int rowOffset = RangeFrom1;
    int columnOffset = RangeFrom1;

    int RowHeader(int row) const { return row + 1 + rowOffset; }
    int ColumnHeader(int column) const { return column + 1 + columnOffset; }
    int CellValue(TableCell cell) const { return Combine(operation, RowHeader(cell.row), ColumnHeader(cell.column)); }
    // The cell whose row header and column header are these operands, if the table shows one.
    std::optional<TableCell> FindCell(int first, int second) const;
};

// The text of the problem of two operands in a form.
QString ProblemText(TableOperation operation, int first, int second, ProblemForm form);

// What the teacher clicked: a cell (index 10·r + j), a row header or a column header (0..8).
enum class ClickedPart { Cell, RowHeader, ColumnHeader };

struct NewProblem {
    TableCell cell;
    QString text;
};

// The problems a click adds to a list that holds `listed` problems under `limit`: a cell gives
// its own, a row header its row left to right, a column header its column top to bottom, as
// many as the limit leaves room for. The fill-in form blanks the second operand, except on a
// column click, which blanks the first.
std::vector<NewProblem> ProblemsOfClick(const TableLayout &layout, ClickedPart part, int index,
                                        bool fillInForm, int listed, int limit);

// A listed problem read back: its operation, both operands (a blank one worked out from the
// result) and its form.
struct ListedProblem {
    TableOperation operation = TableOperation::Multiplication;
    int first = 0;
    int second = 0;
    ProblemForm form = ProblemForm::Normal;

    int Result() const { return Combine(operation, first, second); }
};
std::optional<ListedProblem> ReadProblem(const QString &text);

// The cell that turns white again when a problem is taken off the list: only while both
// ranges run 1 to 9, and only when a row header and a column header equal its operands (a
// problem listed before the ranges changed may have no cell).
std::optional<TableCell> CellFreedByRemoval(const TableLayout &layout, const QString &problem);

// Digits 0-9 turned into full-width digits; every other character kept.
QString FullWidthDigits(const QString &text);

// The answered problem of the answer page: a normal product is the text followed by the
// product, a normal sum the text followed by the sum in full-width digits; a fill-in problem
// is written out whole in full-width digits ("３×５＝１５"). A text that is no problem stays
// as it is.
QString AnswerLine(const QString &problem);

} // namespace drills
