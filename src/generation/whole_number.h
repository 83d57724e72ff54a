#pragma once
// A whole number of any size, for exact decimal arithmetic: its magnitude in base 10^9
// limbs (nine decimal digits each, the lowest first), so that powers of ten and decimal
// digits are cheap.
//
// Invariants: no zero limb at the top, and zero is never negative.

#include <QString>

#include <compare>
#include <cstdint>
#include <vector>

namespace gen {

class WholeNumber {
public:
    WholeNumber() = default;
    WholeNumber(__int128 value); // NOLINT: a whole number stands for any integer

    // The number the decimal digits (ASCII '0' to '9' only) give; empty text is 0.
    static WholeNumber fromDigits(QStringView digits);
    static WholeNumber powerOfTen(int exponent);

    bool isZero() const { return m_limbs.empty(); }
    bool isNegative() const { return m_negative; }
    bool isOdd() const { return !isZero() && m_limbs[0] % 2 != 0; }
    // Decimal digits of the magnitude; 0 for zero.
    int digitCount() const;
    // How many of the magnitude's last decimal digits are 0; 0 for zero.
    int trailingZeroDigits() const;
    double toDouble() const;
    // The magnitude's decimal digits, "0" for zero.
    QString digits() const;

    WholeNumber magnitude() const;
    WholeNumber timesPowerOfTen(int exponent) const;

    WholeNumber operator-() const;
    friend WholeNumber operator+(const WholeNumber &a, const WholeNumber &b);
    friend WholeNumber operator-(const WholeNumber &a, const WholeNumber &b);
    friend WholeNumber operator*(const WholeNumber &a, const WholeNumber &b);
    friend bool operator==(const WholeNumber &a, const WholeNumber &b) = default;
    friend std::strong_ordering operator<=>(const WholeNumber &a, const WholeNumber &b);

    // a / b rounded toward zero, and a - b × that (the remainder takes a's sign); a zero b
    // throws std::domain_error.
    struct Division;
    static Division divide(const WholeNumber &a, const WholeNumber &b);

    using Limbs = std::vector<std::uint32_t>;

private:
    void trim();
    static int compareMagnitudes(const Limbs &a, const Limbs &b);
    static Limbs addMagnitudes(const Limbs &a, const Limbs &b);
    static Limbs subtractMagnitudes(const Limbs &larger, const Limbs &smaller);
    static Limbs multiplyMagnitudes(const Limbs &a, const Limbs &b);
    static WholeNumber withSign(Limbs limbs, bool negative);
    static WholeNumber signedSum(const WholeNumber &a, const WholeNumber &b, bool negateB);

    Limbs m_limbs;
    bool m_negative = false;
};

struct WholeNumber::Division {
    WholeNumber quotient;
    WholeNumber remainder;
};

} // namespace gen
