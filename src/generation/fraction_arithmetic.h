#pragma once
// Fraction arithmetic and texts without widgets: operands as a problem shows them,
// the answer steps (improper fractions, combining, reducing, mixed numbers) and the
// problem and answer lines of a fraction problem. All values are 64-bit, so every
// answer is reduced to lowest terms.

#include <QString>
#include <cstdint>
#include <optional>

namespace gen {

// An operand as the problem shows it: a whole part and a fraction numerator/denominator.
// A whole-number operand has numerator 0 and denominator 1.
struct FractionOperand {
    std::int64_t whole = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

// An answer: the whole part and the fraction part. A negative mixed number carries
// its sign on the whole part and keeps the fraction part positive.
struct MixedNumber {
    std::int64_t whole = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

// A fraction whose numerator is a multiple of its denominator becomes a whole number:
// its quotient is added to the whole part, leaving 0/1. The denominator must not be 0.
void FoldWholeValue(FractionOperand &operand);

// The improper fraction of an operand: w + n/d becomes (w × d + n)/d, a whole w becomes w/1.
Fraction ToImproperFractions(const FractionOperand &operand);

// The unreduced result of a op b for "＋", "－", "×" and "÷" (the denominators
// multiplied, the numerators combined). Empty for any other operator text.
std::optional<Fraction> CombineNumerators(const QString &op, const Fraction &a, const Fraction &b);

// Lowest terms, the sign on the numerator and a positive denominator; 0 gives 0/1.
// Empty when the denominator is 0.
std::optional<Fraction> ReduceFraction(const Fraction &fraction);

// A reduced fraction whose magnitude exceeds 1 split into a whole part and a proper
// fraction (−7/6 gives −1 and 1/6); other fractions pass unchanged.
MixedNumber ToMixedNumber(const Fraction &fraction);
MixedNumber WithoutWholePart(const Fraction &fraction);

// " 1と( 1/ 2)": the whole part (omitted when 0) and the fraction in ASCII parentheses
// (omitted when the operand is a whole number).
QString FractionOperandText(const FractionOperand &operand);
// A's text, the operator text and B's text, with nothing between them.
QString FractionProblemText(const FractionOperand &a, const QString &op, const FractionOperand &b);
// " 1と（ 1/ 2）", "（-1/ 6）", " 2": the whole part (omitted when 0) and the fraction in
// full-width parentheses; a whole-valued answer is its number alone.
QString FractionAnswerText(const MixedNumber &answer);

// The answer line of a op b, reduced and, with mixedNumbers, written as a mixed number.
// Empty when no answer can be formed: a division by zero or an unknown operator.
struct FractionAnswer {
    QString text;
    bool divisionByZero = false;
};
FractionAnswer AnswerFractionProblem(const FractionOperand &a, const QString &op,
                                     const FractionOperand &b, bool mixedNumbers);

} // namespace gen
