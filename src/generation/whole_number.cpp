/*
 * Implements the signed whole number on base 10^9 limbs, lowest first. Private helpers compare,
 * add, subtract and multiply bare limb vectors with no sign. The public operators choose the sign
 * and build each result through withSign, whose trim restores the invariants: no zero top limb,
 * and a zero that is never negative. divide estimates each quotient limb in long double from the
 * leading limbs, then corrects it against exact multiples. Conversion to text and to double goes
 * through the decimal digits.
 */
#include "generation/whole_number.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gen {

namespace {

using Limbs = WholeNumber::Limbs;
// With Base at 10^9, a sum of two limbs plus a carry fits in uint32, and a product of two limbs
// plus carries fits in uint64.
constexpr std::uint32_t Base = 1000000000;
constexpr int LimbDigits = 9;

// Entry k holds 10^k, for the shift of exponent % 9 digits within a limb.
constexpr std::uint32_t SmallPowersOfTen[LimbDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

int DigitsOfLimb(std::uint32_t limb)
{
    // Gives 0 for a zero limb. Example: 12345 gives 5.
    int digits = 0;
    for (; limb != 0; limb /= 10)
        ++digits;
    return digits;
}

void TrimTop(Limbs &limbs)
{
    // An all-zero vector becomes empty, which is the form of zero.
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

// The number over Base^position, from its leading limbs only (close enough to estimate a
// quotient limb within one or two).
long double Leading(const Limbs &limbs, size_t position)
{
    long double value = 0;
    // Sums only the top three limbs (i >= size-3), each scaled by Base^(i - position). Example: a
    // divisor {5, 2} at position 1 gives 2 + 5/10^9.
    for (size_t i = limbs.size(); i-- > 0 && i + 3 >= limbs.size();)
        value += limbs[i] * std::pow(static_cast<long double>(Base), static_cast<long double>(i) - position);
    return value;
}

Limbs MultiplySmall(const Limbs &limbs, std::uint32_t factor)
{
    Limbs product;
    std::uint64_t carry = 0;
    for (const std::uint32_t limb : limbs) {
        // A limb below 10^9 times a uint32 factor plus a carry stays below 2^64. A factor of 0
        // yields zero limbs, which the trim empties.
        const std::uint64_t value = std::uint64_t{limb} * factor + carry;
        product.push_back(static_cast<std::uint32_t>(value % Base));
        carry = value / Base;
    }
    if (carry != 0)
        product.push_back(static_cast<std::uint32_t>(carry));
    TrimTop(product);
    return product;
}

} // namespace

WholeNumber::WholeNumber(__int128 value) : m_negative(value < 0)
{
    // The magnitude of the smallest __int128 does not fit in it, so the limbs are taken
    // from the negative side, where every value fits.
    __int128 rest = value < 0 ? value : -value;
    while (rest != 0) {
        // % truncates toward zero, so rest % Base lies in (-Base, 0] and negating it gives the
        // limb. Example: 1000000005 yields limbs {5, 1}. A value of 0 yields no limbs and is not
        // negative.
        m_limbs.push_back(static_cast<std::uint32_t>(-(rest % Base)));
        rest /= Base;
    }
}

WholeNumber WholeNumber::fromDigits(QStringView digits)
{
    WholeNumber number;
    // Cuts nine digits at a time from the right. Example: "1234567890" gives limbs 234567890 and
    // 1. Leading zeros are removed by the trim.
    for (qsizetype end = digits.size(); end > 0; end -= LimbDigits) {
        const qsizetype begin = std::max<qsizetype>(0, end - LimbDigits);
        std::uint32_t limb = 0;
        for (qsizetype i = begin; i < end; ++i)
            limb = limb * 10 + static_cast<std::uint32_t>(digits[i].unicode() - u'0');
        number.m_limbs.push_back(limb);
    }
    number.trim();
    return number;
}

// A negative exponent gives 1, because timesPowerOfTen leaves the number as it is for exponent <=
// 0.
WholeNumber WholeNumber::powerOfTen(int exponent) { return WholeNumber(1).timesPowerOfTen(exponent); }

int WholeNumber::digitCount() const
{
    if (isZero())
        return 0;
    // Example: limbs {0, 12} give 1×9 + 2 = 11 digits.
    return static_cast<int>(m_limbs.size() - 1) * LimbDigits + DigitsOfLimb(m_limbs.back());
}

int WholeNumber::trailingZeroDigits() const
{
    int zeros = 0;
    for (std::uint32_t limb : m_limbs) {
        // Each zero limb adds nine zeros. Example: {200000000, 1} gives 8. A zero number has no
        // limbs and gives 0.
        if (limb == 0) {
            zeros += LimbDigits;
            continue;
        }
        for (; limb % 10 == 0; limb /= 10)
            ++zeros;
        return zeros;
    }
    return 0;
}

double WholeNumber::toDouble() const
{
    // Converting the digits rounds once, correctly.
    const QString text = digits();
    const double magnitude = text.toDouble();
    return m_negative ? -magnitude : magnitude;
}

QString WholeNumber::digits() const
{
    if (isZero())
        return QStringLiteral("0");
    // Only the top limb goes unpadded: {5, 1} becomes "1" + "000000005".
    QString text = QString::number(m_limbs.back());
    for (size_t i = m_limbs.size() - 1; i-- > 0;)
        text += QString::number(m_limbs[i]).rightJustified(LimbDigits, u'0');
    return text;
}

WholeNumber WholeNumber::magnitude() const { return withSign(m_limbs, false); }

WholeNumber WholeNumber::timesPowerOfTen(int exponent) const
{
    if (isZero() || exponent <= 0)
        return *this;
    // exponent / 9 whole zero limbs are put at the low end, and the rest is a small multiply.
    // Example: exponent 11 gives one zero limb and then ×100.
    Limbs shifted(static_cast<size_t>(exponent / LimbDigits), 0);
    shifted.insert(shifted.end(), m_limbs.begin(), m_limbs.end());
    return withSign(MultiplySmall(shifted, SmallPowersOfTen[exponent % LimbDigits]), m_negative);
}

WholeNumber WholeNumber::operator-() const { return withSign(m_limbs, !m_negative); }

WholeNumber operator+(const WholeNumber &a, const WholeNumber &b) { return WholeNumber::signedSum(a, b, false); }

WholeNumber operator-(const WholeNumber &a, const WholeNumber &b) { return WholeNumber::signedSum(a, b, true); }

WholeNumber operator*(const WholeNumber &a, const WholeNumber &b)
{
    return WholeNumber::withSign(WholeNumber::multiplyMagnitudes(a.m_limbs, b.m_limbs), a.m_negative != b.m_negative);
}

std::strong_ordering operator<=>(const WholeNumber &a, const WholeNumber &b)
{
    // Zero is never negative, so zero against a positive number falls through to the magnitudes.
    // Among negatives, the larger magnitude orders first.
    if (a.m_negative != b.m_negative)
        return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const int magnitudes = WholeNumber::compareMagnitudes(a.m_limbs, b.m_limbs);
    const int order = a.m_negative ? -magnitudes : magnitudes;
    return order < 0 ? std::strong_ordering::less : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

// Long division one limb at a time. Each quotient limb is estimated from the leading limbs
// of the running remainder and the divisor, then corrected to the largest whose multiple of
// the divisor the remainder still holds.
WholeNumber::Division WholeNumber::divide(const WholeNumber &a, const WholeNumber &b)
{
    // A zero divisor would never end the search for the quotient's limbs below.
    if (b.isZero())
        throw std::domain_error("whole number divided by zero");
    // Both leading values are scaled to the divisor's top position, so their ratio estimates the
    // quotient limb.
    const size_t divisorTop = b.m_limbs.size() - 1;
    const long double divisorLeading = Leading(b.m_limbs, divisorTop);
    Limbs quotient(a.m_limbs.size(), 0);
    Limbs remainder;
    for (size_t i = a.m_limbs.size(); i-- > 0;) {
        // Bringing in the next limb shifts the remainder up by Base. The trim drops a 0 limb put
        // into an empty remainder.
        remainder.insert(remainder.begin(), a.m_limbs[i]);
        TrimTop(remainder);
        // While the remainder is below the divisor, this quotient limb stays 0.
        if (compareMagnitudes(remainder, b.m_limbs) < 0)
            continue;
        const long double estimate = std::floor(Leading(remainder, divisorTop) / divisorLeading);
        // The remainder is at least the divisor and below divisor × Base, so the true limb lies in
        // 1..Base-1. The two loops below then lower the estimate while its multiple is too large
        // and raise it while the next multiple still fits.
        auto limb = static_cast<std::uint32_t>(std::clamp<long double>(estimate, 1, Base - 1));
        Limbs multiple = MultiplySmall(b.m_limbs, limb);
        while (compareMagnitudes(multiple, remainder) > 0)
            multiple = MultiplySmall(b.m_limbs, --limb);
        for (Limbs next = addMagnitudes(multiple, b.m_limbs); compareMagnitudes(next, remainder) <= 0;
             next = addMagnitudes(multiple, b.m_limbs)) {
            multiple = std::move(next);
            ++limb;
        }
        quotient[i] = limb;
        remainder = subtractMagnitudes(remainder, multiple);
    }
    // Example: -7 / 2 gives quotient -3 and remainder -1, since -3×2 + -1 = -7.
    return {withSign(quotient, a.m_negative != b.m_negative), withSign(remainder, a.m_negative)};
}

void WholeNumber::trim()
{
    TrimTop(m_limbs);
    if (m_limbs.empty())
        m_negative = false;
}

// Compares lengths first, which needs vectors with no zero top limb so that the longer one is the
// larger number.
int WholeNumber::compareMagnitudes(const Limbs &a, const Limbs &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Limbs WholeNumber::addMagnitudes(const Limbs &a, const Limbs &b)
{
    Limbs sum;
    std::uint32_t carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // carry is 0 or 1, so value stays below 2×10^9 + 1.
        std::uint32_t value = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        carry = value >= Base ? 1 : 0;
        sum.push_back(value - carry * Base);
    }
    if (carry != 0)
        sum.push_back(carry);
    return sum;
}

// Needs larger >= smaller in magnitude, so no borrow is left at the end.
Limbs WholeNumber::subtractMagnitudes(const Limbs &larger, const Limbs &smaller)
{
    Limbs difference;
    std::int64_t borrow = 0;
    for (size_t i = 0; i < larger.size(); ++i) {
        std::int64_t value = std::int64_t{larger[i]} - borrow - (i < smaller.size() ? smaller[i] : 0);
        borrow = value < 0 ? 1 : 0;
        difference.push_back(static_cast<std::uint32_t>(value + borrow * Base));
    }
    TrimTop(difference);
    return difference;
}

Limbs WholeNumber::multiplyMagnitudes(const Limbs &a, const Limbs &b)
{
    if (a.empty() || b.empty())
        return {};
    std::vector<std::uint64_t> columns(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            // Each column is reduced below Base before the next row adds to it. The top column of
            // a row is still 0 when it takes the row's carry, so every column ends below Base and
            // the uint32 cast keeps it.
            const std::uint64_t value = columns[i + j] + std::uint64_t{a[i]} * b[j] + carry;
            columns[i + j] = value % Base;
            carry = value / Base;
        }
        columns[i + b.size()] += carry;
    }
    Limbs product;
    for (const std::uint64_t column : columns)
        product.push_back(static_cast<std::uint32_t>(column));
    TrimTop(product);
    return product;
}

WholeNumber WholeNumber::withSign(Limbs limbs, bool negative)
{
    WholeNumber number;
    number.m_limbs = std::move(limbs);
    number.m_negative = negative;
    // Every operation builds its result here, and the trim clears the sign of a zero.
    number.trim();
    return number;
}

WholeNumber WholeNumber::signedSum(const WholeNumber &a, const WholeNumber &b, bool negateB)
{
    const bool bNegative = negateB ? !b.m_negative : b.m_negative;
    if (a.m_negative == bNegative)
        return withSign(addMagnitudes(a.m_limbs, b.m_limbs), a.m_negative);
    if (compareMagnitudes(a.m_limbs, b.m_limbs) >= 0)
        return withSign(subtractMagnitudes(a.m_limbs, b.m_limbs), a.m_negative);
    return withSign(subtractMagnitudes(b.m_limbs, a.m_limbs), bNegative);
}

} // namespace gen
