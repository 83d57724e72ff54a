#pragma once
// Exact decimal numbers for problem and calculator arithmetic: a whole number of any size
// counting 10^-places, so 0.1 + 0.2 is exactly 0.3, 2.1 ÷ 0.7 divides evenly, and no sum,
// difference, product or quotient of two numbers can overflow.

#include "generation/whole_number.h"

#include <QString>
#include <compare>
#include <optional>

namespace gen {

class ExactDecimal {
public:
    ExactDecimal() = default;
    // units × 10^-places; places 0 or more.
    ExactDecimal(WholeNumber units, int places);
    static ExactDecimal whole(long long value) { return ExactDecimal(value, 0); }
    // The value of a decimal text: ASCII digits, at most one point; empty digits read as 0.
    static ExactDecimal fromDigits(QStringView wholeDigits, QStringView fractionDigits);

    const WholeNumber &units() const { return m_units; }
    int places() const { return m_places; }

    bool isZero() const { return m_units.isZero(); }
    bool isWhole() const;
    bool isNegative() const { return m_units.isNegative(); }
    double toDouble() const;

    // The same number with at least the given places.
    ExactDecimal withPlaces(int places) const;
    // × 10^exponent, exactly, the exponent of either sign.
    ExactDecimal timesPowerOfTen(int exponent) const;

    friend ExactDecimal operator+(const ExactDecimal &a, const ExactDecimal &b);
    friend ExactDecimal operator-(const ExactDecimal &a, const ExactDecimal &b);
    friend ExactDecimal operator*(const ExactDecimal &a, const ExactDecimal &b);
    friend bool operator==(const ExactDecimal &a, const ExactDecimal &b);
    friend std::strong_ordering operator<=>(const ExactDecimal &a, const ExactDecimal &b);

    // Nearest whole number, halves to the even neighbour.
    ExactDecimal roundedHalfEven() const;
    // The divisions below throw std::domain_error for a zero b (quotient gives an infinity).
    // Greatest whole number not above a / b.
    static ExactDecimal floorQuotient(const ExactDecimal &a, const ExactDecimal &b);
    // a - b × trunc(a / b): the remainder with the dividend's sign.
    static ExactDecimal truncatedRemainder(const ExactDecimal &a, const ExactDecimal &b);
    // a / b in double precision, from the exact operands.
    static double quotient(const ExactDecimal &a, const ExactDecimal &b);
    // a / b exactly when its decimal digits end, otherwise nothing.
    static std::optional<ExactDecimal> endingQuotient(const ExactDecimal &a, const ExactDecimal &b);
    // a / b rounded to the given places, a half away from zero.
    static ExactDecimal roundedQuotient(const ExactDecimal &a, const ExactDecimal &b, int places);

    // Plain form: "-" before a negative number, "0" before the point below 1,
    // no trailing zeros, no exponent; every digit of the value, never rounded.
    QString plainText() const;

private:
    WholeNumber m_units;
    int m_places = 0;
};

} // namespace gen
