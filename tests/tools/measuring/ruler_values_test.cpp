// The ruler window's arithmetic: box values, the limit each box keeps to and the preview bar.
#include "tools/measuring/ruler.h"

#include <gtest/gtest.h>

namespace {

using measuring::BoxTable;
using measuring::LengthProblem;
using measuring::RulerLength;

// One row of the limit table: a box text, the table its box sits in and the ruler length, with
// whether the range refuses it; the name only labels the case in gtest output through the PrintTo
// below.
struct LimitCase {
    const char *name;
    BoxTable table;
    RulerLength length;
    const char *text;
    bool refused;
};

void PrintTo(const LimitCase &c, std::ostream *out) { *out << c.name; }

class LengthLimitCheck : public ::testing::TestWithParam<LimitCase> {};

// What a box's declaration reads under the ruler's length; the print refuses the rest.
TEST_P(LengthLimitCheck, ReadsOnlyValuesInsideTheRange)
{
    const LimitCase &c = GetParam();
    // Read's result is tested as a boolean that is false for a refused text, so negating it gives
    // true exactly when the text is refused; the table and the length together choose the upper
    // limit.
    EXPECT_EQ(!measuring::LengthRange(c.table, c.length).Read(QString::fromUtf8(c.text)), c.refused);
}

// The cases pin the limits. The first table's boxes take up to 250 on the 25 cm ruler and up to
// 100 on the 10 cm one, while the last table's boxes take up to 100 under either length. Zero and
// one decimal place are read; a negative value or a second place (99.55) is not. Full-width digits
// count as the number they show. In 101mm the leading 101 alone is already past the 10 cm limit.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LengthLimitCheck,
    ::testing::Values(LimitCase{"FirstTable25cm_25", BoxTable::FirstThree, RulerLength::TwentyFiveCm, "25", false},
                      LimitCase{"FirstTable25cm_250", BoxTable::FirstThree, RulerLength::TwentyFiveCm, "250", false},
                      LimitCase{"FirstTable25cm_251", BoxTable::FirstThree, RulerLength::TwentyFiveCm, "251", true},
                      LimitCase{"FirstTable25cm_250point5", BoxTable::FirstThree, RulerLength::TwentyFiveCm, "250.5",
                                true},
                      LimitCase{"FirstTable10cm_100", BoxTable::FirstThree, RulerLength::TenCm, "100", false},
                      LimitCase{"FirstTable10cm_101", BoxTable::FirstThree, RulerLength::TenCm, "101", true},
                      LimitCase{"LastTable10cm_101", BoxTable::LastThree, RulerLength::TenCm, "101", true},
                      LimitCase{"LastTable25cm_101", BoxTable::LastThree, RulerLength::TwentyFiveCm, "101", true},
                      LimitCase{"LastTable25cm_100", BoxTable::LastThree, RulerLength::TwentyFiveCm, "100", false},
                      LimitCase{"Negative", BoxTable::FirstThree, RulerLength::TenCm, "-50", true},
                      LimitCase{"Zero", BoxTable::FirstThree, RulerLength::TenCm, "0", false},
                      LimitCase{"Tenth", BoxTable::FirstThree, RulerLength::TenCm, "99.5", false},
                      LimitCase{"Hundredth", BoxTable::FirstThree, RulerLength::TenCm, "99.55", true},
                      LimitCase{"NoNumber", BoxTable::LastThree, RulerLength::TenCm, "abc", true},
                      LimitCase{"NumberBeforeLetters", BoxTable::FirstThree, RulerLength::TenCm, "101mm", true},
                      LimitCase{"FullWidthBeyond", BoxTable::FirstThree, RulerLength::TenCm, "１０１", true},
                      LimitCase{"FullWidthInside", BoxTable::FirstThree, RulerLength::TenCm, "１２．５", false}));

// Expected results of LengthBoxValue and LengthBoxFilled for one text: value is the number read
// from the start of the text, and filled is whether the box counts as holding input.
struct ValueCase {
    const char *name;
    const char *text;
    double value;
    bool filled;
};

void PrintTo(const ValueCase &c, std::ostream *out) { *out << c.name; }

class LengthBox : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LengthBox, ValueIsTheLeadingNumberAndAnyTextIsFilled)
{
    const ValueCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_DOUBLE_EQ(measuring::LengthBoxValue(text), c.value);
    EXPECT_EQ(measuring::LengthBoxFilled(text), c.filled);
}

// Among these cases, filled is false only for the empty text. A single blank, or letters alone,
// count as filled with value 0. A leading blank is skipped before 12 is read, and trailing letters
// are dropped after it.
INSTANTIATE_TEST_SUITE_P(Texts, LengthBox,
                         ::testing::Values(ValueCase{"Empty", "", 0, false}, ValueCase{"Blank", " ", 0, true},
                                           ValueCase{"Letters", "abc", 0, true}, ValueCase{"Negative", "-5", -5, true},
                                           ValueCase{"LeadingBlank", " 12", 12, true},
                                           ValueCase{"TrailingLetters", "12abc", 12, true},
                                           ValueCase{"Fraction", "12.5", 12.5, true}));

// One preview: a problem's two box texts and the bar ends expected in twips, held as float and
// compared with EXPECT_FLOAT_EQ.
struct PreviewCase {
    const char *name;
    const char *start;
    const char *end;
    float startX;
    float endX;
};

void PrintTo(const PreviewCase &c, std::ostream *out) { *out << c.name; }

class PreviewBar : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewBar, EndsAtTwentyTwipsAMillimetreFromX100)
{
    const PreviewCase &c = GetParam();
    const auto bar = measuring::PreviewBarOf({QString::fromUtf8(c.start), QString::fromUtf8(c.end)});
    ASSERT_TRUE(bar.has_value());
    EXPECT_FLOAT_EQ(bar->startX, c.startX);
    EXPECT_FLOAT_EQ(bar->endX, c.endX);
}

// Each end is 100 + 20 × value: 12 gives 100 + 240 = 340 and 87 gives 1840; -5 gives 0, and abc,
// read as 0, gives 100. The ends are neither swapped when the start exceeds the end nor clamped to
// the ruler, so -9999999 gives 100 − 199999980 = -199999880.
INSTANTIATE_TEST_SUITE_P(Problems, PreviewBar,
                         ::testing::Values(PreviewCase{"WithinTheRuler", "12", "87", 340, 1840},
                                           PreviewCase{"BeyondTheTenCentimetres", "0", "230", 100, 4700},
                                           PreviewCase{"NegativeAndNoNumber", "-5", "abc", 0, 100},
                                           PreviewCase{"StartAfterEnd", "87", "12", 1840, 340},
                                           PreviewCase{"SmallestValue", "-9999999", "0", -199999880.0f, 100}));

TEST(PreviewBar, NoBarWhileEitherBoxIsEmpty)
{
    // Any empty box withholds the bar, while a blank is not empty, so a pair of blanks still
    // yields one.
    for (const LengthProblem &problem : {LengthProblem{"", "87"}, LengthProblem{"12", ""}, LengthProblem{"", ""}})
        EXPECT_FALSE(measuring::PreviewBarOf(problem).has_value()) << problem.start.toStdString() << "-"
                                                                   << problem.end.toStdString();
    EXPECT_TRUE(measuring::PreviewBarOf({" ", " "}).has_value()) << "blanks count as filled";
}

} // namespace
