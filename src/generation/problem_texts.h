#pragma once
// The problem and answer lines of whole-number and decimal problems.

#include "generation/exact_decimal.h"
#include "generation/panel_settings.h"

#include <QString>
#include <optional>

namespace gen {

// The texts of the last problem written.
struct ProblemTexts {
    QString OperandAText;
    QString OperandBText;
    QString ProblemText;
    ExactDecimal AnswerValue;    // for division the whole-number quotient
    ExactDecimal RemainderValue;
    QString AnswerText;          // before "＝" is put in front
    QString GroupedAnswerText;
};

// One row of List1 and the row of List2 that answers it.
struct ProblemLine {
    QString problem;
    QString answer;
};

// Plain number form of an operand or an exact answer, every digit written: a problem
// and its answer always show the values they were computed from.
QString NumberText(const ExactDecimal &value);

// Commas before the last four and the last eight digits of the whole-number
// part (at most two): "12345" -> "1,2345", "1234567890" -> "12,3456,7890".
QString GroupByFourDigits(const QString &text);

// An addition, subtraction or multiplication problem of the operand values.
ProblemLine WriteProblem(const PanelSettings &settings, const ExactDecimal &a, const ExactDecimal &b,
                         ProblemTexts &texts);

// Whole-number quotient (floor) and remainder (dividend's sign) of a ÷ b; b is not 0.
struct DivisionResult {
    ExactDecimal quotient;
    ExactDecimal remainder;
};
DivisionResult Divide(const ExactDecimal &a, const ExactDecimal &b);

// A division problem of the base values (b is not 0): sets the operand texts,
// AnswerValue (quotient) and RemainderValue, and returns the lines of the
// settings' remainder mode; none when no remainder mode is selected.
std::optional<ProblemLine> WriteDivisionProblem(const PanelSettings &settings, const ExactDecimal &a,
                                                const ExactDecimal &b, ProblemTexts &texts);

} // namespace gen
