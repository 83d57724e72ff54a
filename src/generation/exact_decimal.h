#pragma once
// Exact decimal numbers for problem arithmetic: an integer count of 10^-places,
// so 0.1 + 0.2 is exactly 0.3 and 2.1 ÷ 0.7 divides evenly.

#include <QString>

namespace gen {

class ExactDecimal {
public:
    using Mantissa = __int128;

    ExactDecimal() = default;
    // units × 10^-places; places from 0 to 18.
    ExactDecimal(Mantissa units, int places);
    static ExactDecimal whole(long long value) { return ExactDecimal(value, 0); }

    Mantissa units() const { return m_units; }
    int places() const { return m_places; }

    bool isZero() const { return m_units == 0; }
    bool isWhole() const;
    bool isNegative() const { return m_units < 0; }
    double toDouble() const;

    // The same number with at least the given places.
    ExactDecimal withPlaces(int places) const;

    friend ExactDecimal operator+(const ExactDecimal &a, const ExactDecimal &b);
    friend ExactDecimal operator-(const ExactDecimal &a, const ExactDecimal &b);
    friend ExactDecimal operator*(const ExactDecimal &a, const ExactDecimal &b);
    friend bool operator==(const ExactDecimal &a, const ExactDecimal &b);

    // Nearest whole number, halves to the even neighbour.
    ExactDecimal roundedHalfEven() const;
    // Greatest whole number not above a / b; b must not be zero.
    static ExactDecimal floorQuotient(const ExactDecimal &a, const ExactDecimal &b);
    // a - b × trunc(a / b): the remainder with the dividend's sign; b must not be zero.
    static ExactDecimal truncatedRemainder(const ExactDecimal &a, const ExactDecimal &b);
    // a / b in double precision, from the exact operands; b must not be zero.
    static double quotient(const ExactDecimal &a, const ExactDecimal &b);

    // Plain form: "-" before a negative number, "0" before the point below 1,
    // no trailing zeros, no exponent; every digit of the value, never rounded.
    QString plainText() const;

private:
    Mantissa m_units = 0;
    int m_places = 0;
};

} // namespace gen
