/*
 * Tests rt's conversions between numbers and text, and its rounding, with one table of cases per
 * test. Str and StrSingle give blank-led text: a blank where a minus would go, no zero before the
 * point and no exponent, with 15 and 7 significant digits. CStr and CStrSingle drop the leading
 * blank and keep a zero before the point. Val, NumericValue, ReadBoolean and ReadWholeNumber read
 * text back, from a loose leading prefix to whole, strict values. Int, RoundHalfEven and Mod cover
 * flooring, half-even rounding with saturation, and an integer remainder.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

template <typename Number>
struct TextCase {
    Number value;
    // Decoded with QString::fromUtf8 before the comparison, so literals may hold non-ASCII text.
    const char *expected; // UTF-8
};

TEST(NumberText, BlankLedDoubleKeepsOneSignPositionAndFifteenDigits)
{
    // Rounding to 15 significant digits hides binary error, so 0.1 + 0.2 prints " .3". Large
    // values show trailing zeros, never an exponent: 123456789012345678 becomes "
    // 123456789012346000". Negative zero prints like zero, with the blank.
    const TextCase<double> cases[] = {
        {3, " 3"},
        {0.5, " .5"},
        {-2, "-2"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {11, " 11"},
        {12.5, " 12.5"},
        {0.1 + 0.2, " .3"},
        {10.0 / 3, " 3.33333333333333"},
        {2.0 / 3, " .666666666666667"},
        {-1250.25, "-1250.25"},
        {1e15, " 1000000000000000"},
        {1e20, " 100000000000000000000"},
        {123456789012345678.0, " 123456789012346000"},
        {1e-7, " .0000001"},
        {-1.5e-12, "-.0000000000015"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::Str(c.value), QString::fromUtf8(c.expected)) << "value " << c.value;
}

TEST(NumberText, BlankLedSingleKeepsSevenDigits)
{
    // Seven significant digits: 1234567.8f gives " 1234568" and 16777216 gives " 16777220".
    const TextCase<float> cases[] = {
        {3.0f, " 3"},
        {0.1f, " .1"},
        {-0.25f, "-.25"},
        {1.0f / 3, " .3333333"},
        {1.1f, " 1.1"},
        {1234567.8f, " 1234568"},
        {16777216.0f, " 16777220"},
        {1e-10f, " .0000000001"},
        {0.0f, " 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::StrSingle(c.value), QString::fromUtf8(c.expected)) << "value " << c.value;
}

TEST(NumberText, PlainDoubleHasZeroBeforePointAndNoExponent)
{
    // Same digit rules as Str, but a non-negative value has no leading blank and a fraction keeps
    // its "0." prefix.
    const TextCase<double> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {0.25, "0.25"},
        {-0.5, "-0.5"},
        {-123.456, "-123.456"},
        {10.0 / 3, "3.33333333333333"},
        {0.1 * 3, "0.3"},
        {1e16, "10000000000000000"},
        {98765432109876543210.0, "98765432109876500000"},
        {1.5e-8, "0.000000015"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::CStr(c.value), QString::fromUtf8(c.expected)) << "value " << c.value;
}

// The float overloads round to 7 digits, so 12345678 prints as "12345680".
TEST(NumberText, PlainSingleKeepsSevenDigits)
{
    const TextCase<float> cases[] = {
        {0.1f, "0.1"},
        {1.1f, "1.1"}, // the double form would show 1.10000002384186
        {-0.75f, "-0.75"},
        {99999.99f, "99999.99"},
        {12345678.0f, "12345680"},
        {2.0f / 3, "0.6666667"},
        {3e-9f, "0.000000003"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::CStrSingle(c.value), QString::fromUtf8(c.expected)) << "value " << c.value;
}

TEST(NumberText, LeadingNumericValue)
{
    // Val skips spaces and tabs, then reads the longest leading number: an optional sign, digits
    // and at most one point. It returns 0 when nothing numeric leads. For example, "  12.5.3"
    // stops at the second point, giving 12.5.
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"5～9", 5},
        {"0～4", 0},
        {"RND", 0},
        {"**", 0},
        {"-3x", -3},
        {"+4", 4},
        {"  12.5.3", 12.5},
        {"\t7", 7},
        {" .5", 0.5},
        {"-.25cm", -0.25},
        {"10", 10},
        {"00", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"- 3", 0},   // no blank between sign and digits
        {"1e3", 1},   // no exponent
        {"１２", 0},  // full-width digits are not digits here
        {"　5", 0},   // U+3000 is not a blank
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::Val(QString::fromUtf8(c.text)), c.expected) << "text [" << c.text << "]";
}

TEST(NumberText, NumericValueTakesOnlyWholeNumbers)
{
    // Unlike Val, the whole text after trimming blanks must be one number, or the result is
    // nullopt; a trailing point as in "5." is accepted.
    const struct {
        const char *text;
        std::optional<double> expected;
    } cases[] = {
        {"12", 12},
        {" -3.5 ", -3.5},
        {"\t7\t", 7},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"5～9", std::nullopt},
        {"RND", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},
        {"1 2", std::nullopt},
        {"１２", std::nullopt},
        {"　5", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::NumericValue(QString::fromUtf8(c.text)), c.expected) << "text [" << c.text << "]";
}

TEST(ColumnReaders, BooleanTakesWordsInAnyCaseOrNumbers)
{
    // The words True and False are accepted in any case after trimming, and any number counts as
    // true unless it is zero. Empty text, other words and words with extra letters give nullopt.
    const struct {
        const char *text;
        std::optional<bool> expected;
    } cases[] = {
        {"True", true},
        {"TRUE", true},
        {"true", true},
        {" False ", false},
        {"FALSE", false},
        {"0", false},
        {" 0", false},
        {"1", true},
        {" 1", true},
        {"-1", true},
        {"2.5", true},
        {"0.0", false},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"Yes", std::nullopt},
        {"Truex", std::nullopt},
        {"Tru e", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::ReadBoolean(QString::fromUtf8(c.text)), c.expected) << "text [" << c.text << "]";
}

TEST(ColumnReaders, WholeNumberTakesOnlyIntegers)
{
    // Only an optionally signed run of digits is accepted, leading zeros included. A value too
    // large for long gives nullopt rather than a wrapped number.
    const struct {
        const char *text;
        std::optional<long> expected;
    } cases[] = {
        {" 0", 0},
        {"11", 11},
        {"-1", -1},
        {" 7 ", 7},
        {"\t3", 3},
        {"+2", 2},
        {"007", 7},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1.0", std::nullopt},
        {"1x", std::nullopt},
        {"True", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::ReadWholeNumber(QString::fromUtf8(c.text)), c.expected) << "text [" << c.text << "]";
}

TEST(Rounding, IntIsFloor)
{
    // Flooring, not truncation: -2.3 gives -3.
    EXPECT_EQ(rt::Int(2.7), 2);
    EXPECT_EQ(rt::Int(-2.3), -3);
    EXPECT_EQ(rt::Int(-2), -2);
}

TEST(Rounding, HalvesGoToEvenNeighbour)
{
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. In double arithmetic
    // 0.49999999999999994 + 0.5 rounds to 1.0, so adding a half and flooring would give 1.
    // 4503599627370497 is 2^52 + 1, where doubles are spaced 1 apart, and it must come back
    // unchanged.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},    {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {2.4, 2},   {2.6, 3},    {-2.6, -3},
        {0.49999999999999994, 0}, // just below a half: must not round up
        {4503599627370497.0, 4503599627370497},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::RoundHalfEven(c.value), c.expected) << "value " << c.value;
}

// Values beyond the int64_t range clamp to its limits, and NaN gives 0.
TEST(Rounding, OutOfRangeSaturatesInsteadOfOverflowing)
{
    EXPECT_EQ(rt::RoundHalfEven(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(rt::RoundHalfEven(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(rt::RoundHalfEven(std::nan("")), 0);
}

// Both operands are rounded half-even, then the remainder takes the dividend's sign. For example,
// 3.5 mod 2 becomes 4 mod 2, which is 0. The result is nullopt when the rounded divisor is 0, when
// an operand is NaN, or when it lies out of range, as 1e30 does here, unlike RoundHalfEven's
// clamping.
TEST(Rounding, ModRoundsOperandsAndKeepsDividendSign)
{
    const struct {
        double a;
        double b;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {7, 3, 1},
        {-7, 3, -1},
        {7, -3, 1},
        {-7, -3, -1},
        {2.5, 2, 0},  // 2 mod 2
        {3.5, 2, 0},  // 4 mod 2
        {7, 2.5, 1},  // 7 mod 2
        {1250.5, 1000, 250},
        {-9, -1, 0},
        {5, 0, std::nullopt},
        {5, 0.5, std::nullopt}, // divisor rounds to 0
        {1e30, 3, std::nullopt},
        {5, std::nan(""), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::Mod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

} // namespace
