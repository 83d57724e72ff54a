/*
 * Turns an operand's five setting texts into digits, and digits into an operand.
 * DrawFractionDigits asks DrawDigit for each position and writes only positions that draw
 * something. OperandOfDigits reads the array as whole part, two-digit numerator and two-digit
 * denominator.
 */
#include "generation/fraction_drawing.h"

#include "common/numbers.h"
#include "common/random.h"

#include <optional>

namespace gen {

namespace {

// A uniform whole number in 1..limit.
int UniformUpTo(int limit) { return static_cast<int>(rt::Int(rt::Rnd() * limit)) + 1; }

// The digit a setting draws; empty for a text that draws nothing.
std::optional<int> DrawDigit(const QString &setting, bool fixed)
{
    if (setting == FractionRandomSetting) {
        // RND reseeds through rt::Randomize before each of its draws.
        rt::Randomize();
        return UniformUpTo(fixed ? 8 : 9);
    }
    if (setting.size() != 1 || setting[0] < u'0' || setting[0] > u'9')
        return std::nullopt;
    const int value = setting[0].unicode() - u'0';
    // "0" and "1" never draw, fixed or released. For example, "5" released draws with
    // UniformUpTo(5).
    if (value <= 1 || fixed)
        return value;
    return UniformUpTo(value);
}

} // namespace

void DrawFractionDigits(const FractionDigitTexts &settings, bool fixed, FractionDigits &digits)
{
    for (int position = 0; position < FractionPositionCount; ++position) {
        if (const std::optional<int> digit = DrawDigit(settings[position], fixed))
            digits[position] = *digit;
    }
}

FractionOperand OperandOfDigits(const FractionDigits &digits)
{
    // Digits {0, 0, 3, 1, 2} give whole 0 and 3/12.
    return {digits[FracWholePart], 10 * digits[FracNumeratorTens] + digits[FracNumeratorOnes],
            10 * digits[FracDenominatorTens] + digits[FracDenominatorOnes]};
}

} // namespace gen
