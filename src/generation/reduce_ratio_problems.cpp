#include "generation/reduce_ratio_problems.h"

#include "common/numbers.h"

namespace gen {

namespace {

const QString RatioSeparator = QStringLiteral("　：　");
const QString FullWidthEquals = QStringLiteral("＝");

QString NumberText(std::int64_t value) { return rt::Str(static_cast<double>(value)); }

QString Separator(FractionKind kind) { return kind == FractionKind::Ratio ? RatioSeparator : QStringLiteral("/"); }

} // namespace

Fraction ReduceProblemFraction(const FractionOperand &drawn)
{
    // A whole part of 0 or below is ignored. For example, whole 2 with 1/3 gives (2 × 3 + 1)/3 =
    // 7/3.
    if (drawn.whole <= 0)
        return {drawn.numerator, drawn.denominator};
    return {drawn.whole * drawn.denominator + drawn.numerator, drawn.denominator};
}

QString ReduceProblemText(FractionKind kind, const Fraction &fraction)
{
    return NumberText(fraction.numerator) + Separator(kind) + NumberText(fraction.denominator) + FullWidthEquals;
}

QString ReduceAnswerText(FractionKind kind, const Fraction &reduced)
{
    // Only a reduction whose denominator is 1 becomes a bare number, written by QString::number
    // rather than rt::Str; a ratio always keeps both terms.
    if (kind != FractionKind::Ratio && reduced.denominator == 1)
        return QString::number(reduced.numerator);
    return NumberText(reduced.numerator) + Separator(kind) + NumberText(reduced.denominator);
}

} // namespace gen
