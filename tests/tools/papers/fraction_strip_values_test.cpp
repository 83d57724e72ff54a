// The fraction strip window's arithmetic: the typed denominators a strip takes, the colour
// toggle of a strip label and the upright strip's ticks and width.
#include "tools/papers/fraction_strip.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace strip = papers::upright_strip;

struct DenominatorCase {
    const char *text;
    std::optional<short> denominator;
};

// The cases bear out the accepted range: 1 and 100 are taken and 0, 101 and 32767 are refused, so
// the upper bound checked here is 100. Blanks around the digits are trimmed and full-width digits
// read as their values ("１２" gives 12). An exponent, a decimal point, a trailing letter, a minus
// sign, the empty text and numbers past the short's range are all refused.
TEST(StripDenominator, OnlyAWholeNumberFromOneToTheSixteenBitLimitIsTaken)
{
    for (const DenominatorCase &c : {
             DenominatorCase{"10", 10},
             DenominatorCase{"2", 2},
             DenominatorCase{"12", 12},
             DenominatorCase{" 7 ", 7},
             DenominatorCase{"1", 1},
             DenominatorCase{"100", 100},
             DenominatorCase{"１２", 12},
             DenominatorCase{" ８ ", 8},
             DenominatorCase{"1e1", std::nullopt},
             DenominatorCase{"101", std::nullopt},
             DenominatorCase{"32767", std::nullopt},
             DenominatorCase{"-5", std::nullopt},
             DenominatorCase{"-32768", std::nullopt},
             DenominatorCase{"0", std::nullopt},
             DenominatorCase{"-0", std::nullopt},
             DenominatorCase{"abc", std::nullopt},
             DenominatorCase{"", std::nullopt},
             DenominatorCase{"2.5", std::nullopt},
             DenominatorCase{"4a", std::nullopt},
             DenominatorCase{"32768", std::nullopt},
             DenominatorCase{"-32769", std::nullopt},
             DenominatorCase{"99999999999999999999", std::nullopt},
         }) {
        // The quoted text in the failure message shows exactly which case failed, blanks included,
        // as in " 7 ".
        EXPECT_EQ(papers::StripDenominatorOf(QString::fromUtf8(c.text)), c.denominator) << '"' << c.text << '"';
    }
}

// The toggle does not undo itself for every colour. White goes to green, and toggling again gives
// pink, so white never comes back.
TEST(StripColour, AssignmentFlipsGreenToPinkAndEveryOtherColourToGreen)
{
    const QColor green = papers::StripColour(papers::StripGreen);
    const QColor pink = papers::StripColour(papers::StripPink);
    // These RGB triples are the same pale green and pink that the window test declares for its own
    // checks.
    EXPECT_EQ(green, QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(pink, QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(papers::ToggledStripColour(green), pink);
    EXPECT_EQ(papers::ToggledStripColour(pink), green);
    EXPECT_EQ(papers::ToggledStripColour(Qt::white), green);
}

// Only ticks 1 to n are listed. Tick 0, at the top y of 120, is left out because every denominator
// shares it.
struct TickCase {
    int denominator;
    std::vector<double> ys; // ticks 1..n
};

TEST(UprightStrip, TicksCutTheStripIntoEqualParts)
{
    // The strip runs from y 120 to 2620, 2500 long, and tick i lies at 120 + i × 2500 / n. For n =
    // 4, tick 1 is 120 + 625 = 745, and tick n always lands on 2620. Thirds are not whole numbers,
    // so the expected values are computed in double.
    for (const TickCase &c : {TickCase{4, {745, 1370, 1995, 2620}},
                              TickCase{2, {1370, 2620}},
                              TickCase{3, {120 + 2500.0 / 3, 120 + 5000.0 / 3, 2620}},
                              TickCase{10, {370, 620, 870, 1120, 1370, 1620, 1870, 2120, 2370, 2620}}}) {
        SCOPED_TRACE(c.denominator);
        std::vector<double> ys;
        // Every tick up to MaxTick is asked, and only those that TickShown allows are kept. The
        // size check below therefore also proves that ticks past n are hidden.
        for (int i = 1; i <= strip::MaxTick; ++i) {
            if (strip::TickShown(i, c.denominator))
                ys.push_back(strip::TickY(i, c.denominator));
        }
        // This is an ASSERT so that the element loop never indexes past the shorter vector.
        ASSERT_EQ(ys.size(), c.ys.size());
        for (std::size_t i = 0; i < ys.size(); ++i)
            EXPECT_DOUBLE_EQ(ys[i], c.ys[i]) << "tick " << i + 1;
    }
}

// The width is 200 × step: step 4 gives 800, step 10 gives 2000 and step 0 gives 0. The window's
// opening label width of 1995 is not WidthFor(10); the window only sets the width on a slider
// release.
TEST(UprightStrip, WidthGrowsTwoHundredTwipsPerStep)
{
    EXPECT_DOUBLE_EQ(strip::WidthFor(0), 0);
    EXPECT_DOUBLE_EQ(strip::WidthFor(4), 800);
    EXPECT_DOUBLE_EQ(strip::WidthFor(10), 2000);
}

} // namespace
