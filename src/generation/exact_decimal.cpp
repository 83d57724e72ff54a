#include "generation/exact_decimal.h"

#include <algorithm>

namespace gen {

namespace {

// Both numbers over one common number of places.
std::pair<WholeNumber, WholeNumber> Aligned(const ExactDecimal &a, const ExactDecimal &b)
{
    const int places = std::max(a.places(), b.places());
    return {a.withPlaces(places).units(), b.withPlaces(places).units()};
}

// Lowers the quotient by one when there is a remainder and the signs differ, giving floor
// division: for -7 and 2, a quotient of -3 becomes -4.
WholeNumber FloorDivide(const WholeNumber &a, const WholeNumber &b)
{
    const WholeNumber::Division division = WholeNumber::divide(a, b);
    if (!division.remainder.isZero() && (a.isNegative() != b.isNegative()))
        return division.quotient - 1;
    return division.quotient;
}

} // namespace

ExactDecimal::ExactDecimal(WholeNumber units, int places) : m_units(std::move(units)), m_places(places)
{
    Q_ASSERT(places >= 0);
}

ExactDecimal ExactDecimal::fromDigits(QStringView wholeDigits, QStringView fractionDigits)
{
    return ExactDecimal(WholeNumber::fromDigits(wholeDigits.toString() + fractionDigits.toString()),
                        static_cast<int>(fractionDigits.size()));
}

// Whole when the units end in at least as many zeros as there are places: 1200 with 2 places (12)
// is whole, 1230 with 2 places is not.
bool ExactDecimal::isWhole() const { return isZero() || m_units.trailingZeroDigits() >= m_places; }

double ExactDecimal::toDouble() const
{
    // The decimal text converts with one correct rounding, at any size.
    return plainText().toDouble();
}

ExactDecimal ExactDecimal::withPlaces(int places) const
{
    // Never removes places; a smaller request returns the value unchanged, so Aligned only ever
    // scales up.
    if (places <= m_places)
        return *this;
    return ExactDecimal(m_units.timesPowerOfTen(places - m_places), places);
}

ExactDecimal ExactDecimal::timesPowerOfTen(int exponent) const
{
    // Places are removed first, and only the rest of the exponent scales the units. For example,
    // 1.23 (units 123, 2 places) times 10^3 becomes units 1230 with 0 places. A negative exponent
    // just adds places.
    if (exponent <= 0)
        return ExactDecimal(m_units, m_places - exponent);
    const int dropped = std::min(exponent, m_places);
    return ExactDecimal(m_units.timesPowerOfTen(exponent - dropped), m_places - dropped);
}

ExactDecimal operator+(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return ExactDecimal(x + y, std::max(a.places(), b.places()));
}

ExactDecimal operator-(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return ExactDecimal(x - y, std::max(a.places(), b.places()));
}

ExactDecimal operator*(const ExactDecimal &a, const ExactDecimal &b)
{
    // Places add up: 1.5 × 0.25 is 15 × 25 = 375 units with 3 places, i.e. 0.375. No trailing
    // zeros are dropped.
    return ExactDecimal(a.units() * b.units(), a.places() + b.places());
}

bool operator==(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return x == y;
}

std::strong_ordering operator<=>(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return x <=> y;
}

ExactDecimal ExactDecimal::roundedHalfEven() const
{
    // Example: 2.5 (units 25, scale 10) floors to 2, and twiceFraction = 10 equals scale; since 2
    // is even it stays 2, while 3.5 becomes 4. For -2.5, the floor is -3 and twiceFraction is (-25
    // + 30) × 2 = 10; since -3 is odd it rounds to -2.
    const WholeNumber scale = WholeNumber::powerOfTen(m_places);
    WholeNumber whole = FloorDivide(m_units, scale);
    const WholeNumber twiceFraction = (m_units - whole * scale) * 2;
    if (twiceFraction > scale || (twiceFraction == scale && whole.isOdd()))
        whole = whole + 1;
    return ExactDecimal(whole, 0);
}

ExactDecimal ExactDecimal::floorQuotient(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return ExactDecimal(FloorDivide(x, y), 0);
}

ExactDecimal ExactDecimal::truncatedRemainder(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    // Keeps the aligned place count: 7.5 and 2 align to 75 and 20, the remainder is 15, and that
    // reads as 1.5.
    return ExactDecimal(WholeNumber::divide(x, y).remainder, std::max(a.places(), b.places()));
}

double ExactDecimal::quotient(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    // Aligned units share one scale, so their ratio equals the decimals' ratio: 1.5 / 0.25 becomes
    // 150 / 25 = 6.
    return x.toDouble() / y.toDouble();
}

// With x / y the aligned quotient, y = 2^i × 5^j × k: the digits end exactly when k is 1,
// and then within max(i, j) places. Since 2^i <= y < 10^digits(y), i and j are below
// 4 × digits(y), so y divides x × 10^that when the digits end at all.
std::optional<ExactDecimal> ExactDecimal::endingQuotient(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    const int places = 4 * y.digitCount();
    const WholeNumber::Division division = WholeNumber::divide(x.timesPowerOfTen(places), y);
    if (!division.remainder.isZero())
        return std::nullopt;
    // Drops trailing quotient zeros, at most places of them. Example: for 1 / 4, places is 4 and
    // 10000 / 4 = 2500; two zeros go, leaving units 25 with 2 places, i.e. 0.25.
    const int zeros = std::min(division.quotient.trailingZeroDigits(), places);
    const WholeNumber scale = WholeNumber::powerOfTen(zeros);
    return ExactDecimal(WholeNumber::divide(division.quotient, scale).quotient, places - zeros);
}

ExactDecimal ExactDecimal::roundedQuotient(const ExactDecimal &a, const ExactDecimal &b, int places)
{
    const auto [x, y] = Aligned(a, b);
    const WholeNumber::Division division = WholeNumber::divide(x.timesPowerOfTen(places), y);
    WholeNumber units = division.quotient;
    // A remainder of at least half of y moves the quotient by one, down when the signs differ and
    // up otherwise. Example: 2/3 at 2 places is 200/3 = 66 remainder 2; since 4 ≥ 3, the result is
    // 0.67.
    if (division.remainder.magnitude() * 2 >= y.magnitude())
        units = (x.isNegative() != y.isNegative()) ? units - 1 : units + 1;
    return ExactDecimal(units, places);
}

QString ExactDecimal::plainText() const
{
    // Only zeros after the point are dropped: 1200 with 3 places becomes 12 with 1 place, shown as
    // "1.2".
    const int dropped = std::min(m_units.trailingZeroDigits(), m_places);
    QString digits = m_units.digits();
    digits.chop(dropped); // trailing zeros after the point go
    const int places = m_places - dropped;
    // Zero returns "0" whatever its place count.
    if (isZero())
        return QStringLiteral("0");
    if (places > 0) {
        // Pads so at least one digit precedes the point: units 5 with 3 places become "0005" and
        // then "0.005".
        if (digits.size() <= places)
            digits.prepend(QString(places - digits.size() + 1, u'0'));
        digits.insert(digits.size() - places, u'.');
    }
    return isNegative() ? u'-' + digits : digits;
}

} // namespace gen
