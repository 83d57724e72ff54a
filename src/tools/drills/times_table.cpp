/*
 * Writes, reads and answers the problem lines of a times table or an addition table.
 * ProblemsOfClick turns a click on a cell or a header into problem lines, stopping at a limit on
 * the listed total. ReadProblem parses a line back into its operation, operands and form, and
 * solves a blank operand from the result. CellFreedByRemoval and AnswerLine build on ReadProblem
 * to find the cell a removed line came from and to write a line's answer. The shared sign strings
 * keep the text that is written and the text that is read in step.
 */
#include "tools/drills/times_table.h"

namespace drills {

namespace {

// The operand or result a problem shows: plain digits, or nothing for the blank.
struct Term {
    bool blank = false;
    int value = 0;
};

std::optional<Term> ReadTerm(const QString &text)
{
    // The blank marker is read as a blank term; its value is ignored.
    if (text == MissingOperand)
        return Term{true, 0};
    // At most nine digits keeps toInt inside int, since 999,999,999 is below 2³¹ − 1.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text) {
        // Only ASCII digits pass, so full-width digits, signs or spaces reject the term.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return Term{false, text.toInt()};
}

std::optional<TableOperation> OperationOfSign(const QString &text, qsizetype &signAt)
{
    const qsizetype times = text.indexOf(TimesSign);
    const qsizetype plus = text.indexOf(PlusSign);
    // Exactly one of the two signs must be present; a line with both, or with neither, is not a
    // problem line.
    if ((times < 0) == (plus < 0))
        return std::nullopt;
    signAt = times >= 0 ? times : plus;
    return times >= 0 ? TableOperation::Multiplication : TableOperation::Addition;
}

// The operand a fill-in problem leaves blank, from its result and the operand it gives.
std::optional<int> MissingOperandOf(TableOperation operation, int result, int given)
{
    // For example, a result of 7 with 3 given leaves 4.
    if (operation == TableOperation::Addition)
        return result - given;
    // A zero operand or an uneven quotient, such as 13 with 4 given, has no whole missing operand.
    // The zero check also keeps the division from dividing by zero.
    if (given == 0 || result % given != 0)
        return std::nullopt;
    return result / given;
}

NewProblem ProblemOfCell(const TableLayout &layout, TableCell cell, ProblemForm form)
{
    return {cell, ProblemText(layout.operation, layout.RowHeader(cell.row), layout.ColumnHeader(cell.column), form)};
}

std::vector<TableCell> CellsOfClick(ClickedPart part, int index)
{
    std::vector<TableCell> cells;
    switch (part) {
    case ClickedPart::Cell:
        cells.push_back(CellOfIndex(index));
        break;
    case ClickedPart::RowHeader:
        // A row header click yields every cell across that row; a column header click, handled
        // next, yields every cell down that column.
        for (int column = 0; column < TableSide; ++column)
            cells.push_back({index, column});
        break;
    case ClickedPart::ColumnHeader:
        for (int row = 0; row < TableSide; ++row)
            cells.push_back({row, index});
        break;
    }
    return cells;
}

} // namespace

QString OperationSign(TableOperation operation)
{
    return operation == TableOperation::Multiplication ? TimesSign : PlusSign;
}

int Combine(TableOperation operation, int first, int second)
{
    return operation == TableOperation::Multiplication ? first * second : first + second;
}

std::optional<TableCell> TableLayout::FindCell(int first, int second) const
{
    std::optional<int> row;
    std::optional<int> column;
    for (int i = 0; i < TableSide; ++i) {
        // If a header value appears twice, the last match wins.
        if (RowHeader(i) == first)
            row = i;
        if (ColumnHeader(i) == second)
            column = i;
    }
    if (!row || !column)
        return std::nullopt;
    return TableCell{*row, *column};
}

QString ProblemText(TableOperation operation, int first, int second, ProblemForm form)
{
    const QString sign = OperationSign(operation);
    const QString result = QString::number(Combine(operation, first, second));
    switch (form) {
    case ProblemForm::Normal:
        // The normal form leaves the result off, for the pupil to write after the equals sign.
        return QString::number(first) + sign + QString::number(second) + EqualsSign;
    case ProblemForm::SecondBlank:
        return QString::number(first) + sign + MissingOperand + EqualsSign + result;
    case ProblemForm::FirstBlank:
        return MissingOperand + sign + QString::number(second) + EqualsSign + result;
    }
    // Reached only for a form value outside the three cases.
    return QString();
}

std::vector<NewProblem> ProblemsOfClick(const TableLayout &layout, ClickedPart part, int index, bool fillInForm,
                                        int listed, int limit)
{
    ProblemForm form = ProblemForm::Normal;
    if (fillInForm)
        form = part == ClickedPart::ColumnHeader ? ProblemForm::FirstBlank : ProblemForm::SecondBlank;
    std::vector<NewProblem> problems;
    for (const TableCell cell : CellsOfClick(part, index)) {
        // The cap counts the lines already listed, so with 48 listed and a limit of 50, a whole
        // row adds only two.
        if (listed + static_cast<int>(problems.size()) >= limit)
            break;
        problems.push_back(ProblemOfCell(layout, cell, form));
    }
    return problems;
}

std::optional<ListedProblem> ReadProblem(const QString &text)
{
    qsizetype signAt = -1;
    const std::optional<TableOperation> operation = OperationOfSign(text, signAt);
    const qsizetype equalsAt = text.indexOf(EqualsSign);
    // This also rejects a missing equals sign, since its index of −1 is below the sign's.
    if (!operation || equalsAt < signAt)
        return std::nullopt;
    const std::optional<Term> first = ReadTerm(text.left(signAt));
    const std::optional<Term> second = ReadTerm(text.mid(signAt + 1, equalsAt - signAt - 1));
    const QString resultText = text.mid(equalsAt + 1);
    if (!first || !second)
        return std::nullopt;
    if (!first->blank && !second->blank)
        return resultText.isEmpty() ? std::optional(ListedProblem{*operation, first->value, second->value}) : std::nullopt;
    const std::optional<Term> result = ReadTerm(resultText);
    // A fill-in line needs exactly one blank operand and a digit result.
    if ((first->blank && second->blank) || !result || result->blank)
        return std::nullopt;
    const int given = first->blank ? second->value : first->value;
    const std::optional<int> missing = MissingOperandOf(*operation, result->value, given);
    if (!missing)
        return std::nullopt;
    if (first->blank)
        return ListedProblem{*operation, *missing, given, ProblemForm::FirstBlank};
    return ListedProblem{*operation, given, *missing, ProblemForm::SecondBlank};
}

std::optional<TableCell> CellFreedByRemoval(const TableLayout &layout, const QString &problem)
{
    // Only a layout whose rows and columns both start at RangeFrom1 maps a problem back to a cell.
    if (layout.rowOffset != RangeFrom1 || layout.columnOffset != RangeFrom1)
        return std::nullopt;
    const std::optional<ListedProblem> read = ReadProblem(problem);
    if (!read)
        return std::nullopt;
    return layout.FindCell(read->first, read->second);
}

QString FullWidthDigits(const QString &text)
{
    QString wide = text;
    for (QChar &c : wide) {
        if (c >= u'0' && c <= u'9')
            c = QChar(c.unicode() - u'0' + 0xFF10);
    }
    return wide;
}

QString AnswerLine(const QString &problem)
{
    const std::optional<ListedProblem> read = ReadProblem(problem);
    // An unreadable line is returned unchanged as its own answer.
    if (!read)
        return problem;
    const QString result = QString::number(read->Result());
    if (read->form == ProblemForm::Normal)
        return problem + (read->operation == TableOperation::Multiplication ? result : FullWidthDigits(result));
    // A fill-in line is rewritten with the missing operand filled in, and every digit turned
    // full-width; the signs stay as they are.
    return FullWidthDigits(QString::number(read->first) + OperationSign(read->operation)
                           + QString::number(read->second) + EqualsSign + result);
}

} // namespace drills
