#include "blackboard/calculator_arithmetic.h"

#include "common/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace blackboard {

namespace {

const QChar IdeographicBlank(0x3000);

bool IsFiniteSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// A value strictly between -1 and 1 written with its "0" before the point and no blank
// (0.5 -> "0.5", -0.25 -> "-0.25"); any other value as the blank-led number text (" 12", "-2").
QString TextWithLeadingZero(double value)
{
    if (value == 0 || std::fabs(value) >= 1)
        return rt::Str(value);
    const QString digits = rt::Str(std::fabs(value)); // " .25"
    return QString(value < 0 ? QStringLiteral("-0") : QStringLiteral("0")) + digits.mid(digits.indexOf(u'.'));
}

CalculationOutcome Message(const QString &text) { return {std::nullopt, text}; }

CalculationOutcome Done(Calculation calculation) { return {std::move(calculation), QString()}; }

// ×, ＋ and －: double precision, the result rounded to single precision and read back from
// its 7-digit text.
CalculationOutcome DoubleOperation(double a, const QString &sign, double b)
{
    const double exact = sign == TimesSign ? a * b : sign == PlusSign ? a + b : a - b;
    if (!IsFiniteSingle(exact))
        return Message(TooLargeMessage);
    const double result = rt::Val(rt::CStrSingle(static_cast<float>(exact)));
    return Done({TextWithLeadingZero(a), sign, TextWithLeadingZero(b), TextWithLeadingZero(result)});
}

// Both operands whole numbers that fit in 32 bits, the divisor not 0.
bool IsWholeDivision(float a, float b)
{
    auto whole32 = [](float value) {
        return value == std::floor(value) && value >= static_cast<float>(std::numeric_limits<std::int32_t>::min()) &&
               value < 2147483648.0f;
    };
    return whole32(a) && whole32(b) && b != 0;
}

// ÷: single precision; quotient "…" remainder for whole operands that leave a remainder while
// the remainder mode is on, otherwise the decimal quotient.
CalculationOutcome Division(float a, float b, bool remainderMode)
{
    if (b == 0)
        return Message(DivisionByZeroMessage);
    const float quotient = a / b;
    if (!IsFiniteSingle(quotient))
        return Message(TooLargeMessage);
    QString result = rt::StrSingle(quotient);
    if (remainderMode && IsWholeDivision(a, b)) {
        const auto dividend = static_cast<std::int64_t>(a);
        const auto divisor = static_cast<std::int64_t>(b);
        const std::int64_t remainder = dividend % divisor; // the dividend's sign
        if (remainder != 0) {
            // The whole quotient by integer division: a single-precision quotient loses digits
            // above 16777216 (100000000 ÷ 3 would give 33333330).
            const std::int64_t wholeQuotient = (dividend - remainder) / divisor;
            result = rt::Str(static_cast<double>(wholeQuotient)) + QStringLiteral("…") +
                     rt::Str(static_cast<double>(remainder));
        }
    }
    return Done({rt::StrSingle(a), DivideSign, rt::StrSingle(b), result});
}

} // namespace

bool IsMessage(const QString &text)
{
    return text == DivisionByZeroMessage || text == TooLargeMessage || text == HistoryFullMessage;
}

double ReadOperand(const QString &text) { return rt::Val(text); }

CalculationOutcome Calculate(const QString &first, const QString &sign, const QString &second, bool remainderMode)
{
    if (first.isEmpty() || second.isEmpty())
        return {};
    const double a = ReadOperand(first);
    const double b = ReadOperand(second);
    if (!IsFiniteSingle(a) || !IsFiniteSingle(b))
        return Message(TooLargeMessage);
    if (sign == TimesSign || sign == PlusSign || sign == MinusSign)
        return DoubleOperation(a, sign, b);
    if (sign == DivideSign)
        return Division(static_cast<float>(a), static_cast<float>(b), remainderMode);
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
