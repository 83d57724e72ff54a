#include "common/numbers.h"

#include <QStringView>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {

namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

// A finite value rounded to a number of significant digits and laid out in
// positional notation: the digits before the point (empty below 1) and after it.
struct DecimalParts {
    bool negative = false;
    QString integerDigits;
    QString fractionDigits;
};

DecimalParts ToDecimalParts(double value, int significantDigits)
{
    DecimalParts parts;
    if (value == 0.0) { // also -0.0, which is written as zero
        parts.integerDigits = QStringLiteral("0");
        return parts;
    }
    parts.negative = value < 0;

    // Rounds the exact binary value to the wanted digits, d.ddddde±x, with the period whatever
    // the machine's number format (to_chars never follows the C library's locale).
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                       std::chars_format::scientific, significantDigits - 1);
    const QString scientific = QString::fromLatin1(buffer, written.ptr - buffer);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const qsizetype pointPosition = exponent + 1; // digits before the point
    if (pointPosition <= 0) {
        parts.fractionDigits = QString(-pointPosition, u'0') + digits;
    } else if (pointPosition >= digits.size()) {
        parts.integerDigits = digits + QString(pointPosition - digits.size(), u'0');
    } else {
        parts.integerDigits = digits.left(pointPosition);
        parts.fractionDigits = digits.mid(pointPosition);
    }
    return parts;
}

QString WithFraction(QString text, const DecimalParts &parts)
{
    if (!parts.fractionDigits.isEmpty())
        text += u'.' + parts.fractionDigits;
    return text;
}

QString BlankLed(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const DecimalParts parts = ToDecimalParts(value, significantDigits);
    return WithFraction(QString(parts.negative ? u'-' : u' ') + parts.integerDigits, parts);
}

QString Plain(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const DecimalParts parts = ToDecimalParts(value, significantDigits);
    const QString integerDigits = parts.integerDigits.isEmpty() ? QStringLiteral("0") : parts.integerDigits;
    return WithFraction((parts.negative ? QStringLiteral("-") : QString()) + integerDigits, parts);
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Length of the longest number at the start of text: an optional sign, then
// digits with at most one decimal point (when allowed). 0 when no digit is there.
qsizetype LeadingNumberLength(QStringView text, bool allowPoint)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        if (IsAsciiDigit(text[i])) {
            sawDigit = true;
        } else if (allowPoint && text[i] == u'.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    return sawDigit ? i : 0;
}

// Converts a text already known to be a number of the form above.
double ToDouble(QStringView number)
{
    // QString::toDouble reads the C locale's form, whatever the system locale.
    // Adding 0.0 turns -0 into 0.
    return number.toString().toDouble() + 0.0;
}

} // namespace

QString Str(double value) { return BlankLed(value, DoubleDigits); }
QString StrSingle(float value) { return BlankLed(value, SingleDigits); }
QString CStr(double value) { return Plain(value, DoubleDigits); }
QString CStrSingle(float value) { return Plain(value, SingleDigits); }

double Val(const QString &text)
{
    QStringView rest(text);
    while (!rest.isEmpty() && IsBlank(rest.front()))
        rest = rest.mid(1);
    const qsizetype length = LeadingNumberLength(rest, true);
    return length == 0 ? 0.0 : ToDouble(rest.left(length));
}

std::optional<double> NumericValue(const QString &text)
{
    const QStringView number = TrimBlanks(text);
    if (number.isEmpty() || LeadingNumberLength(number, true) != number.size())
        return std::nullopt;
    return ToDouble(number);
}

std::optional<bool> ReadBoolean(const QString &text)
{
    const QStringView word = TrimBlanks(text);
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> number = NumericValue(text))
        return *number != 0.0;
    return std::nullopt;
}

std::optional<long> ReadWholeNumber(const QString &text)
{
    const QStringView number = TrimBlanks(text);
    if (number.isEmpty() || LeadingNumberLength(number, false) != number.size())
        return std::nullopt;
    bool ok = false;
    const long value = number.toString().toLong(&ok);
    if (!ok)
        return std::nullopt; // beyond the range of long
    return value;
}

double Int(double value) { return std::floor(value); }

namespace {

// Halves-to-even rounding in double, independent of the floating-point rounding mode.
double RoundHalfEvenToDouble(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// The rounded value when it fits in 64 bits; empty for NaN, infinities and values beyond.
std::optional<std::int64_t> RoundHalfEvenChecked(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = RoundHalfEvenToDouble(value);
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (rounded >= limit || rounded < -limit)
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace

std::int64_t RoundHalfEven(double value)
{
    if (const std::optional<std::int64_t> rounded = RoundHalfEvenChecked(value))
        return *rounded;
    if (std::isnan(value))
        return 0;
    return value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::optional<std::int64_t> Mod(double a, double b)
{
    const std::optional<std::int64_t> dividend = RoundHalfEvenChecked(a);
    const std::optional<std::int64_t> divisor = RoundHalfEvenChecked(b);
    if (!dividend || !divisor || *divisor == 0)
        return std::nullopt;
    if (*divisor == -1)
        return 0; // avoids the overflow of INT64_MIN % -1
    return *dividend % *divisor; // C++ keeps the dividend's sign, as wanted
}

} // namespace rt
