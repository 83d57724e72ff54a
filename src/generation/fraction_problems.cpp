/*
 * Fills the two problem lists and their FractionRows with fraction problems, as whole sets or as
 * one replaced row, for arithmetic or for the reduce and ratio kinds. GenerateSet and
 * ReplaceProblem pick a maker by settings.kind and hand it to GenerateWith or ReplaceWith. Those
 * two refuse reentry through m_drawing, call the maker and mark the answers. Each maker draws
 * digits through DrawFraction, which spends attempts from m_session, and builds a row. A failed
 * draw stops the run and goes through ReportStop. Append keeps List1, List2 and rows in step.
 */
#include "generation/fraction_problems.h"

#include "common/numbers.h"
#include "generation/reduce_ratio_problems.h"

#include <QScopedValueRollback>

namespace gen {

namespace {

QString NumberText(std::int64_t value) { return rt::Str(static_cast<double>(value)); }

// Keeps List1, List2 and rows the same length, so that RowsMatchLists holds.
void Append(ProblemLists &lists, FractionRows &rows, const FractionRow &row)
{
    lists.List1.append(row.problem);
    lists.List2.append(row.FracRowAnswer);
    rows.append(row);
}

} // namespace

bool RowsMatchLists(const FractionRows &rows, const ProblemLists &lists)
{
    // Sizes are checked first, so the loop can index all three containers.
    if (rows.size() != lists.List1.size() || rows.size() != lists.List2.size())
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].problem != lists.List1[i] || rows[i].FracRowAnswer != lists.List2[i])
            return false;
    }
    return true;
}

FractionGenerator::FractionGenerator(ReportFailure reportFailure)
    : m_reportFailure(std::move(reportFailure))
{
}

FractionOutcome FractionGenerator::GenerateSet(const FractionSettings &settings, ProblemLists &lists,
                                               FractionRows &rows)
{
    return settings.kind == FractionKind::Arithmetic ? GenerateFractionSet(settings, lists, rows)
                                                     : GenerateReduceSet(settings, lists, rows);
}

FractionOutcome FractionGenerator::ReplaceProblem(const FractionSettings &settings, ProblemLists &lists,
                                                  FractionRows &rows, int index, int topRow)
{
    return settings.kind == FractionKind::Arithmetic
               ? ReplaceFractionProblem(settings, lists, rows, index, topRow)
               : ReplaceReduceProblem(settings, lists, rows, index, topRow);
}

FractionOutcome FractionGenerator::GenerateFractionSet(const FractionSettings &settings, ProblemLists &lists,
                                                       FractionRows &rows)
{
    return GenerateWith(&FractionGenerator::MakeFractionProblem, settings, lists, rows);
}

FractionOutcome FractionGenerator::ReplaceFractionProblem(const FractionSettings &settings, ProblemLists &lists,
                                                          FractionRows &rows, int index, int topRow)
{
    return ReplaceWith(&FractionGenerator::MakeFractionProblem, settings, lists, rows, index, topRow);
}

FractionOutcome FractionGenerator::GenerateReduceSet(const FractionSettings &settings, ProblemLists &lists,
                                                     FractionRows &rows)
{
    return GenerateWith(&FractionGenerator::MakeReduceProblem, settings, lists, rows);
}

FractionOutcome FractionGenerator::ReplaceReduceProblem(const FractionSettings &settings, ProblemLists &lists,
                                                        FractionRows &rows, int index, int topRow)
{
    return ReplaceWith(&FractionGenerator::MakeReduceProblem, settings, lists, rows, index, topRow);
}

FractionOutcome FractionGenerator::GenerateWith(MakeProblem make, const FractionSettings &settings,
                                                ProblemLists &lists, FractionRows &rows)
{
    FractionOutcome outcome;
    if (m_drawing) {
        outcome.status = GenerationStatus::Busy;
        return outcome;
    }
    // The rollback resets m_drawing on every return, so a failing maker cannot leave the generator
    // busy.
    QScopedValueRollback<bool> busy(m_drawing, true);
    // A new set replaces the lists and rows entirely, even when its first draw fails.
    lists = {};
    rows.clear();
    bool divisionByZero = false;
    // On a failed draw the loop stops, keeping the problems made so far, and ReportStop sets the
    // outcome.
    for (int i = 0; i < FractionSetSize; ++i) {
        const MadeProblem made = (this->*make)(settings);
        if (made.result != DrawResult::Drawn) {
            outcome.status = ReportStop(made.result);
            if (made.result == DrawResult::ZeroDenominator)
                divisionByZero = false; // the teacher has just been told
            break;
        }
        Append(lists, rows, made.row);
        // Zero divisions are collected so a full set gives at most one message, after the loop.
        divisionByZero = divisionByZero || made.divisionByZero;
    }
    if (divisionByZero)
        Report(ZeroDenominatorMessage, ZeroDenominatorTitle);
    // A set is marked from row 0; ReplaceWith passes the caller's topRow instead.
    outcome.rowLabelColours = MarkAnswers(settings.answerMarks, lists.List1, lists.List2, 0);
    return outcome;
}

FractionOutcome FractionGenerator::ReplaceWith(MakeProblem make, const FractionSettings &settings,
                                               ProblemLists &lists, FractionRows &rows, int index, int topRow)
{
    FractionOutcome outcome;
    if (m_drawing) {
        outcome.status = GenerationStatus::Busy;
        return outcome;
    }
    // The index is checked against List2; List1 and rows are only trimmed when long enough.
    if (index < 0 || index >= lists.List2.size())
        return outcome;
    QScopedValueRollback<bool> busy(m_drawing, true);
    if (index < lists.List1.size())
        lists.List1.removeAt(index);
    lists.List2.removeAt(index);
    if (index < rows.size())
        rows.removeAt(index);
    const MadeProblem made = (this->*make)(settings);
    if (made.result != DrawResult::Drawn) {
        outcome.status = ReportStop(made.result);
    } else {
        // The new problem goes to the end of the lists, not back to the removed index.
        Append(lists, rows, made.row);
        if (made.divisionByZero)
            Report(ZeroDenominatorMessage, ZeroDenominatorTitle);
    }
    outcome.rowLabelColours = MarkAnswers(settings.answerMarks, lists.List1, lists.List2, topRow);
    return outcome;
}

FractionGenerator::MadeProblem FractionGenerator::MakeFractionProblem(const FractionSettings &settings)
{
    MadeProblem made;
    // The problem is started in m_session before either operand is drawn.
    m_session.startProblem();
    made.result = DrawFraction(settings.A, settings.fixedDigits, m_aDigits);
    if (made.result != DrawResult::Drawn)
        return made;
    FractionOperand a = OperandOfDigits(m_aDigits);
    // DrawFraction keeps a whole-valued draw only for a 整数 operand, so only such an operand folds
    // here. The folded whole part is written back to m_aDigits.
    FoldWholeValue(a);
    m_aDigits[FracWholePart] = static_cast<int>(a.whole);

    made.result = DrawFraction(settings.B, settings.fixedDigits, m_bDigits);
    if (made.result != DrawResult::Drawn)
        return made;
    FractionOperand b = OperandOfDigits(m_bDigits);
    // The drawn B denominator is replaced by A's after A has folded, so a whole-number A gives B
    // denominator 1. For example, A 3/4 and B 2/7 give B 2/4.
    if (settings.commonDenominator)
        b.denominator = a.denominator;
    FoldWholeValue(b);
    m_bDigits[FracWholePart] = static_cast<int>(b.whole);

    const FractionAnswer answer = AnswerFractionProblem(a, settings.operatorText, b, settings.mixedNumbers);
    FractionRow &row = made.row;
    row.problem = FractionProblemText(a, settings.operatorText, b);
    row.kind = FractionKind::Arithmetic;
    row.FractionAInteger = settings.A.wholeNumber;
    row.FractionBInteger = settings.B.wholeNumber;
    row.FracRowAWhole = static_cast<int>(a.whole);
    row.FracRowANumerator = NumberText(a.numerator);
    row.FracRowADenominator = NumberText(a.denominator);
    row.FracRowOperator = settings.operatorText;
    row.FracRowBWhole = static_cast<int>(b.whole);
    row.FracRowBNumerator = NumberText(b.numerator);
    row.FracRowBDenominator = NumberText(b.denominator);
    // Empty when AnswerFractionProblem could form no answer; divisionByZero then tells which case
    // it was.
    row.FracRowAnswer = answer.text;
    made.divisionByZero = answer.divisionByZero;
    return made;
}

FractionGenerator::MadeProblem FractionGenerator::MakeReduceProblem(const FractionSettings &settings)
{
    MadeProblem made;
    m_session.startProblem();
    made.result = DrawFraction(settings.A, settings.fixedDigits, m_aDigits);
    if (made.result != DrawResult::Drawn)
        return made;
    const Fraction fraction = ReduceProblemFraction(OperandOfDigits(m_aDigits));
    FractionRow &row = made.row;
    row.problem = ReduceProblemText(settings.kind, fraction);
    row.kind = settings.kind;
    row.FractionAInteger = settings.A.wholeNumber;
    row.FracRowANumerator = NumberText(fraction.numerator);
    row.FracRowADenominator = NumberText(fraction.denominator);
    // The drawn denominator is never 0 here, so the fraction always reduces.
    row.FracRowAnswer = ReduceAnswerText(settings.kind, ReduceFraction(fraction).value_or(fraction));
    return made;
}

FractionGenerator::DrawResult FractionGenerator::DrawFraction(const FractionOperandSettings &operand, bool fixed,
                                                              FractionDigits &digits)
{
    // Each pass spends one attempt. A 00 denominator ends the draw at once without retrying. A
    // whole-valued draw such as 4/2 is redrawn unless the operand is 整数.
    for (;;) {
        if (!m_session.beginAttempt())
            return DrawResult::OutOfAttempts;
        DrawFractionDigits(operand.digits, fixed, digits);
        const FractionOperand drawn = OperandOfDigits(digits);
        if (drawn.denominator == 0)
            return DrawResult::ZeroDenominator;
        if (operand.wholeNumber || drawn.numerator % drawn.denominator != 0)
            return DrawResult::Drawn;
    }
}

// Every stop clears m_session's exhausted state and reports NoProblemPossible, whichever message
// is shown.
GenerationStatus FractionGenerator::ReportStop(DrawResult result)
{
    if (result == DrawResult::ZeroDenominator)
        Report(ZeroDenominatorMessage, ZeroDenominatorTitle);
    else
        Report(NoProblemMessage, NoProblemTitle);
    m_session.clearExhausted();
    return GenerationStatus::NoProblemPossible;
}

void FractionGenerator::Report(const QString &text, const QString &title) const
{
    // With no callback set, failures are silent.
    if (m_reportFailure)
        m_reportFailure(text, title);
}

} // namespace gen
