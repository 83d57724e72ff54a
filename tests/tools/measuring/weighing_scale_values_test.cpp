// The weighing scale's arithmetic: the weight check, the needle's direction, the texts of each
// graduation and the registered weights.
#include "tools/measuring/sheet_drawing.h"
#include "tools/measuring/weighing_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace measuring;

// Looks the grams up among the registered graduations and throws std::invalid_argument when none
// matches, so a row naming an unregistered graduation fails its test instead of dereferencing
// null.
const ScaleGraduation &Graduation(int grams)
{
    const ScaleGraduation *graduation = GraduationOf(grams);
    if (!graduation)
        throw std::invalid_argument("no such graduation");
    return *graduation;
}

struct CheckCase {
    const char *typed;
    int grams;
    const char *checked;
};

// GoogleTest prints a failing row this way, e.g. "347" under 5 g, instead of dumping the struct's
// bytes.
void PrintTo(const CheckCase &c, std::ostream *out) { *out << '"' << c.typed << "\" under " << c.grams << " g"; }

class WeightCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(WeightCheck, KeepsWeightsOnTheGraduationAndBringsOthersDownToIt)
{
    const CheckCase &c = GetParam();
    EXPECT_EQ(CheckedWeight(QString::fromUtf8(c.typed), Graduation(c.grams)), QString::fromUtf8(c.checked));
}

// Traced rows: "347" under 10 reads 347 and goes down to 340; "4.5" under 5 rounds half to even to
// 4, which goes down to 0, while "4.6" rounds to 5, lands on the graduation and comes back
// unchanged; "7.5" rounds to 8 and goes down to 5. Every negative, above-full-scale or non-numeric
// row expects its text back exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, WeightCheck,
    ::testing::Values(
        // down to the graduation, whichever it is
        CheckCase{"347", 5, "345"}, CheckCase{"347", 10, "340"}, CheckCase{"347", 100, "300"},
        // a weight below 0 is emptied
        CheckCase{"-7", 5, "-7"}, CheckCase{"0", 5, "0"},
        // the rounding, halves to even, decides; the text stays as typed when it lands on the graduation
        CheckCase{"4.6", 5, "4.6"}, CheckCase{"4.5", 5, "0"}, CheckCase{"2.5", 5, "0"}, CheckCase{"7.5", 5, "5"}, CheckCase{" 350", 5, " 350"},
        // the full scale itself is kept, anything above it emptied
        CheckCase{"1000", 5, "1000"}, CheckCase{"1001", 5, "1001"}, CheckCase{"2000", 10, "2000"},
        CheckCase{"2010", 10, "2010"}, CheckCase{"10000", 100, "10000"}, CheckCase{"10100", 100, "10100"},
        // texts without a number read 0 and stay
        CheckCase{"", 5, ""}, CheckCase{"abc", 5, "abc"},
        CheckCase{"-2147483648", 5, "-2147483648"}, CheckCase{"-99999999999999999999", 100, "-99999999999999999999"}));

// One row: a weight, the needle divisor it is shown under, and the expected direction, with 0
// degrees pointing right and 90 pointing down.
struct NeedleCase {
    float grams;
    int divisor;
    float degrees;
};

TEST(NeedleDirection, ZeroPointsUpAndAFullTurnIsTheFullScale)
{
    // Every row fits grams / divisor × 1.8 − 90: 350 under 5 gives 70 × 1.8 = 126, less 90 is 36;
    // 1500 under 10 gives 270 − 90 = 180.
    const NeedleCase cases[] = {
        {0, 5, -90},     // straight up
        {350, 5, 36},    // a little past four o'clock
        {1000, 5, 270},  // a full turn: up again
        {250, 5, 0},     // right
        {1500, 10, 180}, // left
        {5000, 50, 90},  // down
    };
    for (const NeedleCase &c : cases)
        EXPECT_FLOAT_EQ(NeedleDirection(c.grams, c.divisor), c.degrees) << c.grams << " g / " << c.divisor;
}

TEST(DialPoint, DirectionsTurnClockwiseOnAPageWhoseYGrowsDownwards)
{
    const QPointF centre(2500, 3500);
    const struct {
        float degrees;
        QPointF at;
    } cases[] = {{0, {3500, 3500}}, {90, {2500, 4500}}, {180, {1500, 3500}}, {270, {2500, 2500}}};
    for (const auto &c : cases) {
        const QPointF at = DialPoint(centre, 1000, c.degrees);
        EXPECT_NEAR(at.x(), c.at.x(), 0.01) << c.degrees;
        EXPECT_NEAR(at.y(), c.at.y(), 0.01) << c.degrees;
    }
}

TEST(ScaleGraduations, EachGraduationHasItsOwnTextsAndNeedle)
{
    const struct {
        int grams;
        int fullScale;
        int divisor;
        QString option;
        QString fullScaleLabel;
        QString caption;
        QString top;
        QString first;
        QString last;
    } cases[] = {
        {5, 1000, 5, "５g", "最大1000gまで", "最小目盛　５g", "1000ｇ", " 100", " 900"},
        {10, 2000, 10, "１０g", "最大２kgまで", "最小目盛　１０g", "２ｋｇ", " 200", " 1800"},
        {100, 10000, 50, "１００g", "最大１０kgまで", "最小目盛　１００g", "10kg", " 1㎏", " 9㎏"},
    };
    for (const auto &c : cases) {
        const ScaleGraduation &g = Graduation(c.grams);
        EXPECT_EQ(g.fullScale, c.fullScale) << c.grams;
        EXPECT_EQ(g.needleDivisor, c.divisor) << c.grams;
        EXPECT_EQ(g.optionCaption, c.option) << c.grams;
        EXPECT_EQ(g.fullScaleLabel, c.fullScaleLabel) << c.grams;
        EXPECT_EQ(GraduationCaption(g), c.caption) << c.grams;
        EXPECT_EQ(g.sheetTopText, c.top) << c.grams;
        EXPECT_EQ(DialNumeral(g, 1), c.first) << c.grams;
        EXPECT_EQ(DialNumeral(g, 9), c.last) << c.grams;
        // A full turn of the needle is the full scale, so numeral n stands at n tenths of it.
        EXPECT_FLOAT_EQ(NeedleDirection(static_cast<float>(c.fullScale) / 10 * 3, c.divisor), 270 + 3 * 36 - 360);
    }
    // Grams that no table row registers, 0 and 50 among them, give null rather than any
    // graduation.
    EXPECT_EQ(GraduationOf(0), nullptr) << "a slot never registered";
    EXPECT_EQ(GraduationOf(50), nullptr);
}

TEST(WeightTexts, ListEntryAndPrintedReadingHaveABlankTheDialReadingNone)
{
    // A non-negative weight gets a leading blank where a negative one shows its minus sign; the
    // sheet reading ends in an ASCII g, the list entry and preview in the full-width ｇ, and the
    // preview has no blank.
    EXPECT_EQ(WeightListEntry(350), QStringLiteral(" 350ｇ"));
    EXPECT_EQ(WeightListEntry(0), QStringLiteral(" 0ｇ"));
    EXPECT_EQ(WeightListEntry(4.6f), QStringLiteral(" 4.6ｇ")) << "single precision, seven digits";
    EXPECT_EQ(WeightListEntry(-10), QStringLiteral("-10ｇ"));
    EXPECT_EQ(SheetReading(250), QStringLiteral(" 250g"));
    EXPECT_EQ(PreviewReading(QStringLiteral("350")), QStringLiteral("350ｇ"));
}

TEST(WeightRegistrations, SixSlotsFilledInOrderAndEmptiedTogether)
{
    WeightRegistrations items;
    for (int k = 0; k < WeightRegistrations::MaxItems; ++k)
        ASSERT_TRUE(items.Register(100.0f * k, k % 2 ? 10 : 5, 1 + k % 3)) << k;
    EXPECT_TRUE(items.Full());
    EXPECT_FALSE(items.Register(999, 100, NeedleOnly)) << "a seventh is refused";
    EXPECT_EQ(items.Count(), 6);
    EXPECT_FLOAT_EQ(items.ItemWeight[5], 500);
    EXPECT_EQ(items.ItemGraduation[5], 10);
    EXPECT_EQ(items.ItemDisplayKind[5], NeedleAndReading);
    // Index 6 being readable means the arrays are longer than MaxItems; the refused seventh
    // registration must leave that spare slot at 0.
    EXPECT_EQ(items.ItemGraduation[6], 0) << "slot 6 is never written";

    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    // Clear resets every one of the Slots entries, not only the filled ones, and Count returns to
    // 0 so the next Register starts at slot 0.
    for (int k = 0; k < WeightRegistrations::Slots; ++k) {
        EXPECT_EQ(items.ItemGraduation[k], 0) << k;
        EXPECT_EQ(items.ItemDisplayKind[k], NoWeight) << k;
    }
    ASSERT_TRUE(items.Register(40, 100, ReadingOnly));
    EXPECT_FLOAT_EQ(items.ItemWeight[0], 40) << "the next registration takes slot 0 again";
}

} // namespace
