#include "blackboard/calculator_arithmetic.h"

namespace blackboard {

namespace {

using gen::ExactDecimal;

const QChar IdeographicBlank(0x3000);

// A quotient that does not end shows this many significant digits while its whole part has
// fewer; one with a longer whole part shows it whole and this many decimals.
constexpr int RoundedQuotientDigits = 7;
constexpr int LongQuotientDecimals = 1;

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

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

ExactDecimal ExactResult(const ExactDecimal &a, const QString &sign, const ExactDecimal &b)
{
    if (sign == PlusSign)
        return a + b;
    if (sign == MinusSign)
        return a - b;
    return a * b;
}

CalculationOutcome ExactOperation(const ExactDecimal &a, const QString &sign, const ExactDecimal &b)
{
    return Done({TextWithLeadingZero(a), sign, TextWithLeadingZero(b), TextWithLeadingZero(ExactResult(a, sign, b))});
}

// The places a quotient a / b of positive operands that does not end is shown to.
int ShownPlaces(const ExactDecimal &a, const ExactDecimal &b)
{
    const int wholeDigits = ExactDecimal::floorQuotient(a, b).units().digitCount();
    if (wholeDigits >= RoundedQuotientDigits)
        return LongQuotientDecimals;
    if (wholeDigits > 0)
        return RoundedQuotientDigits - wholeDigits;
    // Below 1: the zeros after the point before the first significant digit come first.
    int zeros = 0;
    while (a.timesPowerOfTen(zeros + 1) < b)
        ++zeros;
    return zeros + RoundedQuotientDigits;
}

// a / b for positive a and b: exact when it ends, otherwise rounded at its last shown digit.
ExactDecimal ShownQuotient(const ExactDecimal &a, const ExactDecimal &b)
{
    if (const std::optional<ExactDecimal> exact = ExactDecimal::endingQuotient(a, b))
        return *exact;
    return ExactDecimal::roundedQuotient(a, b, ShownPlaces(a, b));
}

// ÷: the whole quotient "…" the exact remainder while the remainder mode is on and the
// division leaves one, otherwise the quotient.
CalculationOutcome Division(const ExactDecimal &a, const ExactDecimal &b, bool remainderMode)
{
    if (b.isZero())
        return Message(DivisionByZeroMessage);
    QString result = BlankLedText(ShownQuotient(a, b));
    if (remainderMode) {
        const ExactDecimal quotient = ExactDecimal::floorQuotient(a, b);
        const ExactDecimal remainder = a - quotient * b;
        if (!remainder.isZero())
            result = BlankLedText(quotient) + QStringLiteral("…") + BlankLedText(remainder);
    }
    return Done({BlankLedText(a), DivideSign, BlankLedText(b), result});
}

} // namespace

bool IsMessage(const QString &text)
{
    return text == DivisionByZeroMessage || text == TooManyDigitsMessage || text == HistoryFullMessage;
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
    if (whole.size() > MaxOperandDigits || fraction.size() > MaxOperandDigits)
        return std::nullopt;
    return ExactDecimal::fromDigits(whole, fraction);
}

CalculationOutcome Calculate(const QString &first, const QString &sign, const QString &second, bool remainderMode)
{
    if (first.isEmpty() || second.isEmpty())
        return {};
    const std::optional<ExactDecimal> a = ReadOperand(first);
    const std::optional<ExactDecimal> b = ReadOperand(second);
    if (!a || !b)
        return Message(TooManyDigitsMessage);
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
