#include "generation/exact_decimal.h"

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

using Mantissa = ExactDecimal::Mantissa;

Mantissa PowerOfTen(int exponent)
{
    Mantissa result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

Mantissa Magnitude(Mantissa value) { return value < 0 ? -value : value; }

QString DigitsOf(Mantissa value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    for (; value > 0; value /= 10)
        digits.prepend(QChar(u'0' + static_cast<int>(value % 10)));
    return digits;
}

// Both numbers over one common number of places.
std::pair<Mantissa, Mantissa> Aligned(const ExactDecimal &a, const ExactDecimal &b)
{
    const int places = std::max(a.places(), b.places());
    return {a.withPlaces(places).units(), b.withPlaces(places).units()};
}

Mantissa FloorDivide(Mantissa a, Mantissa b)
{
    Mantissa q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

ExactDecimal::ExactDecimal(Mantissa units, int places)
    : m_units(units), m_places(places)
{
}

bool ExactDecimal::isWhole() const
{
    return m_units % PowerOfTen(m_places) == 0;
}

double ExactDecimal::toDouble() const
{
    return static_cast<double>(m_units) / static_cast<double>(PowerOfTen(m_places));
}

ExactDecimal ExactDecimal::withPlaces(int places) const
{
    if (places <= m_places)
        return *this;
    return ExactDecimal(m_units * PowerOfTen(places - m_places), places);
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
    return ExactDecimal(a.units() * b.units(), a.places() + b.places());
}

bool operator==(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return x == y;
}

ExactDecimal ExactDecimal::roundedHalfEven() const
{
    const Mantissa scale = PowerOfTen(m_places);
    Mantissa whole = FloorDivide(m_units, scale);
    const Mantissa twiceFraction = 2 * (m_units - whole * scale);
    if (twiceFraction > scale || (twiceFraction == scale && whole % 2 != 0))
        ++whole;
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
    return ExactDecimal(x % y, std::max(a.places(), b.places()));
}

double ExactDecimal::quotient(const ExactDecimal &a, const ExactDecimal &b)
{
    const auto [x, y] = Aligned(a, b);
    return static_cast<double>(x) / static_cast<double>(y);
}

QString ExactDecimal::plainText() const
{
    Mantissa magnitude = Magnitude(m_units);
    int places = m_places;
    // Trailing zeros after the point go.
    while (places > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --places;
    }
    if (magnitude == 0)
        return QStringLiteral("0");
    QString digits = DigitsOf(magnitude);
    if (places > 0) {
        if (digits.size() <= places)
            digits.prepend(QString(places - digits.size() + 1, u'0'));
        digits.insert(digits.size() - places, u'.');
    }
    return m_units < 0 ? u'-' + digits : digits;
}

} // namespace gen
