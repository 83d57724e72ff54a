// Whole numbers of any size and exact decimals over them: signs, limbs carried and borrowed
// across, division checked by multiplying back, quotients that end or are rounded.

#include "generation/exact_decimal.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>

namespace {

using gen::ExactDecimal;
using gen::WholeNumber;

// Builds a WholeNumber from text that may start with '-': the sign is stripped, only the digits go
// to fromDigits, and the result is negated afterwards. For example, "-5" parses "5" and then
// returns its negation.
WholeNumber Whole(const char *digits)
{
    const QString text = QString::fromLatin1(digits);
    const bool negative = text.startsWith(u'-');
    const WholeNumber magnitude = WholeNumber::fromDigits(negative ? QStringView(text).mid(1) : QStringView(text));
    return negative ? -magnitude : magnitude;
}

// Writes a number the way the expected strings are written, with "-" only when isNegative is true.
// The "zero is never negative" case therefore checks that -5 + 5 reads "0" and not "-0".
QString Text(const WholeNumber &number) { return (number.isNegative() ? "-" : "") + number.digits(); }

// Reads "[-]digits[.digits]". The text before the dot is the integer part, and parts.value(1)
// gives the fraction digits, or a default QString when there is no dot. A negative value is made
// by subtracting the magnitude from whole(0).
ExactDecimal Decimal(const char *text)
{
    const QString written = QString::fromLatin1(text);
    const bool negative = written.startsWith(u'-');
    const QStringList parts = written.mid(negative ? 1 : 0).split(u'.');
    const ExactDecimal magnitude = ExactDecimal::fromDigits(parts[0], parts.value(1));
    return negative ? ExactDecimal::whole(0) - magnitude : magnitude;
}

TEST(WholeNumberTest, ArithmeticAcrossLimbsAndSigns)
{
    // Each result is computed once when the array is built. The loop only compares texts, and the
    // name field tells which case failed.
    const struct {
        const char *name;
        WholeNumber result;
        const char *expected;
    } cases[] = {
        {"carry across limbs", Whole("999999999999999999") + 1, "1000000000000000000"},
        {"borrow across limbs", Whole("1000000000000000000") - 1, "999999999999999999"},
        {"difference below zero", Whole("5") - Whole("1000000000000"), "-999999999995"},
        {"negative plus larger positive", Whole("-5") + Whole("1000000000"), "999999995"},
        {"zero is never negative", Whole("-5") + 5, "0"},
        {"product of limbs", Whole("123456789123456789") * Whole("987654321987654321"),
         "121932631356500531347203169112635269"},
        {"product of signs", Whole("-3") * Whole("-4"), "12"},
        {"power of ten", Whole("7").timesPowerOfTen(20), "700000000000000000000"},
        {"smallest 128-bit integer", WholeNumber(std::numeric_limits<__int128>::min()),
         "-170141183460469231731687303715884105728"},
    };
    // The "smallest 128-bit integer" case has no positive counterpart in __int128, so the
    // constructor must get its magnitude without negating it in that type.
    for (const auto &c : cases)
        EXPECT_EQ(Text(c.result), QString::fromLatin1(c.expected)) << c.name;
    // 1000000000 has ten digits, and nine of them are trailing zeros.
    EXPECT_EQ(Whole("1000000000").digitCount(), 10);
    EXPECT_EQ(Whole("1000000000").trailingZeroDigits(), 9);
    // Order follows the signed value: -10 sorts before -9, and a nine-digit number sorts before a
    // ten-digit one.
    EXPECT_LT(Whole("-10"), Whole("-9"));
    EXPECT_LT(Whole("999999999"), Whole("1000000000"));
}

// The quotient rounds toward zero and the remainder takes the dividend's sign; the quotient
// times the divisor plus the remainder gives the dividend back, for numbers of many limbs.
TEST(WholeNumberTest, DivisionMultipliesBack)
{
    // -7 / 2 gives quotient -3 and remainder -1, because (-3)·2 + (-1) = -7. 7 / -2 gives -3 and
    // 1, because (-3)·(-2) + 1 = 7.
    EXPECT_EQ(Text(WholeNumber::divide(-7, 2).quotient), "-3");
    EXPECT_EQ(Text(WholeNumber::divide(-7, 2).remainder), "-1");
    EXPECT_EQ(Text(WholeNumber::divide(7, -2).quotient), "-3");
    EXPECT_EQ(Text(WholeNumber::divide(7, -2).remainder), "1");

    // The fixed seed 7 makes the 2000 pairs the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    const auto randomNumber = [&random] {
        QString digits;
        // Each number has 1 to 80 digits, leading zeros allowed, and another draw picks its sign.
        // An all-zero draw can therefore produce zero.
        const int count = 1 + static_cast<int>(random() % 80);
        for (int i = 0; i < count; ++i)
            digits += QChar(u'0' + static_cast<int>(random() % 10));
        const WholeNumber magnitude = WholeNumber::fromDigits(digits);
        return random() % 2 == 0 ? magnitude : -magnitude;
    };
    for (int i = 0; i < 2000; ++i) {
        const WholeNumber a = randomNumber();
        WholeNumber b = randomNumber();
        // A zero divisor would throw domain_error, as the next test checks, so it is replaced by
        // 1.
        if (b.isZero())
            b = 1;
        const WholeNumber::Division division = WholeNumber::divide(a, b);
        // Each pair is checked three ways: quotient·divisor + remainder gives the dividend back,
        // the remainder's magnitude is below the divisor's, and a nonzero remainder has the
        // dividend's sign.
        ASSERT_EQ(division.quotient * b + division.remainder, a) << Text(a).toStdString() << " / " << Text(b).toStdString();
        ASSERT_LT(division.remainder.magnitude(), b.magnitude());
        ASSERT_TRUE(division.remainder.isZero() || division.remainder.isNegative() == a.isNegative());
    }
}

// A zero divisor is refused in every build, never searched for a quotient for ever.
TEST(WholeNumberTest, AZeroDivisorIsRefused)
{
    // The dividends are zero, a small positive number and -3·10^40, which spans several limbs.
    for (const WholeNumber &dividend : {WholeNumber(0), WholeNumber(7), WholeNumber::powerOfTen(40) * -3})
        EXPECT_THROW(WholeNumber::divide(dividend, 0), std::domain_error);
    // The divisor here is zero units at two places, so 0.00, and it is refused just like a whole
    // zero.
    EXPECT_THROW(ExactDecimal::roundedQuotient(ExactDecimal(WholeNumber(1), 0), ExactDecimal(WholeNumber(0), 2), 3),
                 std::domain_error);
}

TEST(ExactDecimalTest, QuotientsThatEndAndRoundedOnes)
{
    // 1/3 never ends, so endingQuotient returns a false value. 1/0.008 is 125, and -2.1/0.7 is -3.
    EXPECT_FALSE(ExactDecimal::endingQuotient(Decimal("1"), Decimal("3")));
    EXPECT_EQ(ExactDecimal::endingQuotient(Decimal("1"), Decimal("0.008"))->plainText(), "125");
    EXPECT_EQ(ExactDecimal::endingQuotient(Decimal("-2.1"), Decimal("0.7"))->plainText(), "-3");
    // A quotient may end only after many places: this one has 40 places after the point.
    EXPECT_EQ(ExactDecimal::endingQuotient(Decimal("1"), Decimal("1099511627776"))->plainText(),
              "0.0000000000009094947017729282379150390625");

    const struct {
        const char *a;
        const char *b;
        int places;
        const char *expected;
    } rounded[] = {
        {"2", "3", 2, "0.67"},   {"-2", "3", 2, "-0.67"}, {"1", "3", 2, "0.33"},
        {"1", "8", 2, "0.13"},   {"-1", "8", 2, "-0.13"}, {"1", "-8", 2, "-0.13"},
        {"3000000000", "7", 1, "428571428.6"},
    };
    // Ties round away from zero: 1/8 = 0.125 gives 0.13, and both -1/8 and 1/-8 give -0.13.
    // 3000000000/7 = 428571428.571… gives 428571428.6 at one place.
    for (const auto &c : rounded)
        EXPECT_EQ(ExactDecimal::roundedQuotient(Decimal(c.a), Decimal(c.b), c.places).plainText(),
                  QString::fromLatin1(c.expected))
            << c.a << " / " << c.b;
}

TEST(ExactDecimalTest, PlacesOfAnySize)
{
    // ExactDecimal(units, places) stands for units·10^-places, so tiny is 10^-60.
    const ExactDecimal tiny = ExactDecimal(1, 60);
    EXPECT_FALSE(tiny.isWhole());
    EXPECT_TRUE((tiny * ExactDecimal(WholeNumber::powerOfTen(60), 0)).isWhole());
    // withPlaces(70) keeps the value and rescales the units: 1 at 60 places becomes 10^10 at 70.
    EXPECT_EQ(tiny.withPlaces(70).units(), WholeNumber::powerOfTen(10));
    // 45·10^49 at 50 places is 4.5 and 15·10^50 at 51 places is 1.5. Half-even sends them to 4 and
    // 2, unlike the ties-away rounding of roundedQuotient above.
    EXPECT_EQ(ExactDecimal(WholeNumber::powerOfTen(49) * 45, 50).roundedHalfEven().plainText(), "4");
    EXPECT_EQ(ExactDecimal(WholeNumber::powerOfTen(50) * 15, 51).roundedHalfEven().plainText(), "2");
    EXPECT_DOUBLE_EQ(tiny.toDouble(), 1e-60);
    EXPECT_LT(tiny, ExactDecimal(1, 59));
    // A negative power moves the point left: 12.5·10^-3 = 0.0125. A positive power moves it right:
    // 0.0125·10^5 = 1250.
    EXPECT_EQ(Decimal("12.5").timesPowerOfTen(-3).plainText(), "0.0125");
    EXPECT_EQ(Decimal("0.0125").timesPowerOfTen(5).plainText(), "1250");
}

} // namespace
