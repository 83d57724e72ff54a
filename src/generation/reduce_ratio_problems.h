#pragma once
// Reduction and ratio problems without widgets: the fraction or ratio a drawn operand
// gives, and the problem and answer lines.

#include "generation/fraction_arithmetic.h"
#include "generation/fraction_drawing.h"

#include <QString>

namespace gen {

// The fraction of the drawn operand with its whole part folded into the numerator
// (w + n/d becomes (w × d + n)/d); no whole part is left.
Fraction ReduceProblemFraction(const FractionOperand &drawn);

// " 6/ 8＝" for a reduction, " 12　：　 18＝" for a ratio.
QString ReduceProblemText(FractionKind kind, const Fraction &fraction);

// The answer of a reduced fraction: " 3/ 4", or the bare number ("3") when the
// denominator is 1; for a ratio both terms, " 2　：　 1" too.
QString ReduceAnswerText(FractionKind kind, const Fraction &reduced);

} // namespace gen
