#include "blackboard/calculator_arithmetic.h"

#include <cstdint>
#include <limits>

namespace blackboard {

namespace {

using gen::ExactDecimal;
using Mantissa = ExactDecimal::Mantissa;

const QChar IdeographicBlank(0x3000);

// The digits an operand may have on each side of the point; every result of two such
// operands stays within the exact arithmetic's reach, except a product that is checked.
constexpr int MaxWholeDigits = 18;
constexpr int MaxPlaces = 18;

// A quotient that ends within this many significant digits is shown exactly; any other is
// rounded to the single-precision number text's digits.
constexpr int ExactQuotientDigits = 15;
constexpr int RoundedQuotientDigits = 7;

const ExactDecimal LargestWhole32 = ExactDecimal::whole(std::numeric_limits<std::int32_t>::max());

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int DigitCount(Mantissa value)
{
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

Mantissa PowerOfTen(int exponent)
{
    Mantissa power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// value × 10^exponent, the exponent of either sign; the caller knows that the result fits.
ExactDecimal ScaledByPowerOfTen(Mantissa units, int exponent)
{
    return exponent >= 0 ? ExactDecimal(units * PowerOfTen(exponent), 0) : ExactDecimal(units, -exponent);
}

// The blank-led number text: " 12", " .25", "-2", "-.5"; every digit of the value.
QString BlankLedText(const ExactDecimal &value)
{
    QString digits = value.plainText();
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return (negative ? QChar(u'-') : QChar(u' ')) + digits;
}

// A value strictly between -1 and 1 written with its "0" before the point and no blank
// (0.5 -> "0.5", -0.25 -> "-0.25"); any other value as the blank-led number text (" 12", "-2").
QString TextWithLeadingZero(const ExactDecimal &value)
{
    const QString plain = value.plainText();
    const bool belowOne = plain.startsWith(QStringLiteral("0.")) || plain.startsWith(QStringLiteral("-0."));
    return belowOne ? plain : BlankLedText(value);
}

CalculationOutcome Message(const QString &text) { return {std::nullopt, text}; }

CalculationOutcome Done(Calculation calculation) { return {std::move(calculation), QString()}; }

// a × b, ＋ or － exactly; a product with more digits than the arithmetic holds gives nothing.
std::optional<ExactDecimal> ExactResult(const ExactDecimal &a, const QString &sign, const ExactDecimal &b)
{
    if (sign == PlusSign)
        return a + b;
    if (sign == MinusSign)
        return a - b;
    Mantissa units = 0;
    if (__builtin_mul_overflow(a.units(), b.units(), &units))
        return std::nullopt;
    return ExactDecimal(units, a.places() + b.places());
}

CalculationOutcome ExactOperation(const ExactDecimal &a, const QString &sign, const ExactDecimal &b)
{
    const std::optional<ExactDecimal> result = ExactResult(a, sign, b);
    if (!result)
        return Message(TooLargeMessage);
    return Done({TextWithLeadingZero(a), sign, TextWithLeadingZero(b), TextWithLeadingZero(*result)});
}

// a / b for operands of at most 18 digits on each side of the point, b not 0: exact when the
// quotient ends within 15 significant digits, otherwise rounded to 7 (ties to even, as the
// number text rounds).
ExactDecimal Quotient(const ExactDecimal &a, const ExactDecimal &b)
{
    const Mantissa divisor = b.units();
    const int shift = b.places() - a.places(); // a / b = a.units() / b.units() × 10^shift
    Mantissa digits = a.units() / divisor;
    Mantissa remainder = a.units() % divisor;
    int places = 0;
    // Long division up to one digit more than the exact form may have, and one to round on.
    while (remainder != 0 && DigitCount(digits) < ExactQuotientDigits + 2) {
        remainder *= 10;
        digits = digits * 10 + remainder / divisor;
        remainder %= divisor;
        ++places;
    }
    Mantissa significant = digits;
    while (significant != 0 && significant % 10 == 0)
        significant /= 10;
    if (remainder == 0 && DigitCount(significant) <= ExactQuotientDigits)
        return ScaledByPowerOfTen(digits, shift - places);

    if (remainder != 0) { // a digit that keeps a cut-off tail from reading as an exact half
        digits = digits * 10 + 1;
        ++places;
    }
    const int dropped = DigitCount(digits) - RoundedQuotientDigits;
    const Mantissa rounded = ExactDecimal(digits, dropped).roundedHalfEven().units();
    return ScaledByPowerOfTen(rounded, dropped + shift - places);
}

// Both operands whole numbers that fit in 32 bits, the divisor not 0.
bool IsWholeDivision(const ExactDecimal &a, const ExactDecimal &b)
{
    auto whole32 = [](const ExactDecimal &value) {
        return value.isWhole() && !(LargestWhole32 - value).isNegative();
    };
    return whole32(a) && whole32(b) && !b.isZero();
}

// ÷: quotient "…" remainder for whole operands that leave a remainder while the remainder
// mode is on, otherwise the decimal quotient.
CalculationOutcome Division(const ExactDecimal &a, const ExactDecimal &b, bool remainderMode)
{
    if (b.isZero())
        return Message(DivisionByZeroMessage);
    QString result = BlankLedText(Quotient(a, b));
    if (remainderMode && IsWholeDivision(a, b)) {
        const ExactDecimal remainder = ExactDecimal::truncatedRemainder(a, b);
        if (!remainder.isZero())
            result = BlankLedText(ExactDecimal::floorQuotient(a, b)) + QStringLiteral("…") + BlankLedText(remainder);
    }
    return Done({BlankLedText(a), DivideSign, BlankLedText(b), result});
}

} // namespace

bool IsMessage(const QString &text)
{
    return text == DivisionByZeroMessage || text == TooLargeMessage || text == HistoryFullMessage;
}

std::optional<ExactDecimal> ReadOperand(const QString &text)
{
    QString whole;
    QString fraction;
    qsizetype i = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
        whole += text[i];
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && IsAsciiDigit(text[i]); ++i)
            fraction += text[i];
    }
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.size() > MaxWholeDigits || fraction.size() > MaxPlaces)
        return std::nullopt;
    Mantissa units = 0;
    for (const QChar digit : whole + fraction)
        units = units * 10 + digit.digitValue();
    return ExactDecimal(units, static_cast<int>(fraction.size()));
}

CalculationOutcome Calculate(const QString &first, const QString &sign, const QString &second, bool remainderMode)
{
    if (first.isEmpty() || second.isEmpty())
        return {};
    const std::optional<ExactDecimal> a = ReadOperand(first);
    const std::optional<ExactDecimal> b = ReadOperand(second);
    if (!a || !b)
        return Message(TooLargeMessage);
    if (sign == TimesSign || sign == PlusSign || sign == MinusSign)
        return ExactOperation(*a, sign, *b);
    if (sign == DivideSign)
        return Division(*a, *b, remainderMode);
    return {};
}

QString TrimAsciiBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString ExpressionText(int entry, const Calculation &calculation)
{
    return QStringLiteral("(%1)").arg(entry) + IdeographicBlank + calculation.firstOperandText + IdeographicBlank +
           calculation.sign + IdeographicBlank + calculation.secondOperandText;
}

QString AnswerText(const Calculation &calculation)
{
    return QString(IdeographicBlank) + u'=' + IdeographicBlank + TrimAsciiBlanks(calculation.resultText);
}

} // namespace blackboard
