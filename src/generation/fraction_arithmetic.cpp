/*
 * Answers a fraction problem in fixed steps. AnswerFractionProblem turns each operand into an
 * improper fraction, applies the operator over the product of the denominators with
 * CombineNumerators, and brings the result to lowest terms with a positive denominator using
 * ReduceFraction. It then shapes the result with ToMixedNumber or WithoutWholePart and writes it
 * with FractionAnswerText. The operand and problem texts are built separately from the same
 * operands. No function here keeps state, and all values are std::int64_t.
 */
#include "generation/fraction_arithmetic.h"

#include "common/numbers.h"
#include "generation/panel_settings.h"

#include <numeric>

namespace gen {

namespace {

// Goes through rt::Str on a double, so every number takes that function's written form.
QString NumberText(std::int64_t value) { return rt::Str(static_cast<double>(value)); }

std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

} // namespace

void FoldWholeValue(FractionOperand &operand)
{
    // Only an exact multiple folds: 7/2 stays as it is, while 6/3 adds 2 to the whole part and
    // leaves 0/1.
    if (operand.numerator % operand.denominator != 0)
        return;
    operand.whole += operand.numerator / operand.denominator;
    operand.numerator = 0;
    operand.denominator = 1;
}

Fraction ToImproperFractions(const FractionOperand &operand)
{
    // With no fraction part the denominator is ignored, so whole 3 over 0/d becomes 3/1 whatever d
    // is.
    if (operand.numerator == 0)
        return {operand.whole, 1};
    return {operand.whole * operand.denominator + operand.numerator, operand.denominator};
}

std::optional<Fraction> CombineNumerators(const QString &op, const Fraction &a, const Fraction &b)
{
    // Nothing is reduced here. For ＋ with a = 1/2 and b = 1/3: 1×2 + 3×1 = 5 over 6.
    const std::int64_t denominators = b.denominator * a.denominator;
    if (op == PlusSign)
        return Fraction{b.numerator * a.denominator + b.denominator * a.numerator, denominators};
    if (op == MinusSign)
        return Fraction{b.denominator * a.numerator - b.numerator * a.denominator, denominators};
    if (op == TimesSign)
        return Fraction{b.numerator * a.numerator, denominators};
    // Division multiplies by b's reciprocal. A zero b numerator therefore gives a 0 denominator,
    // which ReduceFraction then rejects.
    if (op == DivideSign)
        return Fraction{b.denominator * a.numerator, b.numerator * a.denominator};
    return std::nullopt;
}

std::optional<Fraction> ReduceFraction(const Fraction &fraction)
{
    if (fraction.denominator == 0)
        return std::nullopt;
    if (fraction.numerator == 0)
        return Fraction{0, 1};
    // Dividing sign × numerator by the gcd moves any sign to the numerator: −4/−6 gives gcd 2 and
    // sign −1, so 2/3; 4/−6 gives −2/3.
    const std::int64_t divisor = std::gcd(fraction.numerator, fraction.denominator); // never negative
    const std::int64_t sign = fraction.denominator < 0 ? -1 : 1;
    return Fraction{sign * fraction.numerator / divisor, sign * fraction.denominator / divisor};
}

MixedNumber ToMixedNumber(const Fraction &fraction)
{
    // Working on the magnitude keeps the fraction part positive for either sign. A magnitude equal
    // to the denominator, which is only 1/1 after reduction, takes the plain path.
    const std::int64_t magnitude = Magnitude(fraction.numerator);
    if (magnitude <= fraction.denominator)
        return WithoutWholePart(fraction);
    const std::int64_t sign = fraction.numerator < 0 ? -1 : 1;
    return {sign * (magnitude / fraction.denominator), magnitude % fraction.denominator, fraction.denominator};
}

MixedNumber WithoutWholePart(const Fraction &fraction)
{
    return {0, fraction.numerator, fraction.denominator};
}

QString FractionOperandText(const FractionOperand &operand)
{
    // A zero numerator or denominator shows only the whole part, and an empty text when that is 0
    // as well.
    if (operand.numerator * operand.denominator == 0)
        return operand.whole == 0 ? QString() : NumberText(operand.whole);
    const QString fraction = QStringLiteral("(") + NumberText(operand.numerator) + QStringLiteral("/")
                             + NumberText(operand.denominator) + QStringLiteral(")");
    if (operand.whole == 0)
        return fraction;
    return NumberText(operand.whole) + QStringLiteral("と") + fraction;
}

QString FractionProblemText(const FractionOperand &a, const QString &op, const FractionOperand &b)
{
    return FractionOperandText(a) + op + FractionOperandText(b);
}

QString FractionAnswerText(const MixedNumber &answer)
{
    // A whole-valued answer, such as 1/1 passed by ToMixedNumber, folds into a single number with
    // its whole part added.
    if (answer.numerator % answer.denominator == 0)
        return NumberText(answer.numerator / answer.denominator + answer.whole);
    const QString fraction = QStringLiteral("（") + NumberText(answer.numerator) + QStringLiteral("/")
                             + NumberText(answer.denominator) + QStringLiteral("）");
    if (answer.whole == 0)
        return fraction;
    return NumberText(answer.whole) + QStringLiteral("と") + fraction;
}

FractionAnswer AnswerFractionProblem(const FractionOperand &a, const QString &op,
                                     const FractionOperand &b, bool mixedNumbers)
{
    // An unknown operator yields an empty text with the flag false. A zero divisor yields an empty
    // text with the flag set: 1/2 ÷ 0 combines to 1/0, which does not reduce.
    const std::optional<Fraction> combined = CombineNumerators(op, ToImproperFractions(a), ToImproperFractions(b));
    if (!combined)
        return {};
    const std::optional<Fraction> reduced = ReduceFraction(*combined);
    if (!reduced)
        return {QString(), true};
    return {FractionAnswerText(mixedNumbers ? ToMixedNumber(*reduced) : WithoutWholePart(*reduced))};
}

} // namespace gen
