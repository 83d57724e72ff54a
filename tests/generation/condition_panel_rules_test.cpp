// The panel's widget-free rules: formula pattern, carry choices and code, design lists.
#include "generation/condition_panel_rules.h"

#include <gtest/gtest.h>

using namespace panel;

namespace {

// settings holds A's hundreds, tens and ones, then B's. Each divisor moves that operand's point:
// 100 turns 999 into "9.99", 10 into "99.9", and 1000 into ".999" with no leading zero.
struct FormulaCase {
    std::array<QString, 6> settings;
    QString op;
    int divisorA;
    int divisorB;
    QString expected;
};

class FormulaPatternTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaPatternTest, WritesBothOperandsBlankLed)
{
    const FormulaCase &c = GetParam();
    EXPECT_EQ(FormulaPatternText(c.settings, c.op, c.divisorA, c.divisorB), c.expected);
}

const QString Range04 = QStringLiteral("0～4");
const QString Range59 = QStringLiteral("5～9");

// Leading zeros are dropped but a lone zero stays. A read as 0, 4, 9 prints " 49", and B read as
// 0, 0, 0 prints " 0".
INSTANTIATE_TEST_SUITE_P(
    Settings, FormulaPatternTest,
    ::testing::Values(
        FormulaCase{{"9", "9", "9", "9", "9", "9"}, Plus, 1, 1, QStringLiteral(" 999＋ 999")},
        // The point after the hundreds, after the tens, before the hundreds.
        FormulaCase{{"9", "9", "9", "9", "9", "9"}, Plus, 100, 1, QStringLiteral(" 9.99＋ 999")},
        FormulaCase{{"9", "9", "9", "9", "9", "9"}, Minus, 10, 1000, QStringLiteral(" 99.9－ .999")},
        // Only the last character counts: ranges give their upper digit, "10" and
        // the trailing zeros give 0, wildcards and "RND" count 0.
        FormulaCase{{"10", Range04, Range59, "RND", "**", "00000"}, Times, 1, 1, QStringLiteral(" 49× 0")},
        FormulaCase{{"0", "0", "7", "0", "1", "****"}, Divide, 1, 1, QStringLiteral(" 7÷ 10")},
        // A typed text ending in a digit reads that digit; an empty one counts 0.
        FormulaCase{{"x3", "", "2", "1", "2", "3"}, Plus, 1, 10, QStringLiteral(" 302＋ 12.3")}));

// Required, Absent and Either stand for 1, 2 and 3, times the column weight. Absent at 10 gives 20
// and Either at 100 gives 300. Any other text, the empty one included, gives nullopt.
TEST(CarryChoiceTest, EachTextSelectsItsChoiceTimesTheColumnWeight)
{
    EXPECT_EQ(CarryChoiceFromText(CarryRequired, 1), 1);
    EXPECT_EQ(CarryChoiceFromText(CarryAbsent, 10), 20);
    EXPECT_EQ(CarryChoiceFromText(CarryEither, 100), 300);
    EXPECT_EQ(CarryChoiceFromText(QStringLiteral("ある"), 10), std::nullopt);
    EXPECT_EQ(CarryChoiceFromText(QString(), 1), std::nullopt);
}

TEST(CarryCodeTest, IsTheSumInDecimal)
{
    // The arguments are the ones, tens and hundreds choices: 3 + 10 + 200 prints "213".
    EXPECT_EQ(CarryCodeFromChoices(3, 10, 200), QStringLiteral("213"));
    EXPECT_EQ(CarryCodeFromChoices(3, 30, 300), QStringLiteral("333"));
}

// A number equal to zero gives Absent, "00" as well as "0", and any other number gives Either.
// Ranges and "RND" give nullopt, so the caller keeps the current text.
TEST(CarryForSettingTest, HundredsFollowTheNumberAndLeaveNonNumbersAlone)
{
    EXPECT_EQ(HundredsCarryForSetting(QStringLiteral("0")), CarryAbsent);
    EXPECT_EQ(HundredsCarryForSetting(QStringLiteral("00")), CarryAbsent);
    EXPECT_EQ(HundredsCarryForSetting(QStringLiteral("3")), CarryEither);
    EXPECT_EQ(HundredsCarryForSetting(Range04), std::nullopt);
    EXPECT_EQ(HundredsCarryForSetting(QStringLiteral("RND")), std::nullopt);
}

TEST(CarryForSettingTest, TensAndOnesAreAbsentOnlyForExactlyZero)
{
    // Only the exact text "0" gives Absent; "00" and ranges give Either.
    EXPECT_EQ(CarryForSetting(QStringLiteral("0")), CarryAbsent);
    EXPECT_EQ(CarryForSetting(QStringLiteral("00")), CarryEither);
    EXPECT_EQ(CarryForSetting(Range04), CarryEither);
}

TEST(DesignDigitListTest, HasTheEntriesOfEachCombo)
{
    // These are the entry counts for combos 1 to 6. No design list holds RandomEntry, which fixed
    // mode appends.
    const int expectedCounts[] = {13, 12, 19, 12, 12, 19};
    for (int combo = 1; combo <= 6; ++combo)
        EXPECT_EQ(DesignDigitList(combo).size(), expectedCounts[combo - 1]) << "Combo" << combo;
    EXPECT_EQ(DesignDigitList(1).last(), QStringLiteral("10"));
    EXPECT_EQ(DesignDigitList(2).mid(10), QStringList({Range04, Range59}));
    EXPECT_EQ(DesignDigitList(6).mid(12), QStringList({"00", "000", "0000", "00000", "**", "***", "****"}));
    EXPECT_FALSE(DesignDigitList(3).contains(RandomEntry));
}

TEST(OperationNameTest, NamesTheFourOperatorsOnly)
{
    EXPECT_EQ(OperationName(Plus), QStringLiteral("たし算"));
    EXPECT_EQ(OperationName(Minus), QStringLiteral("ひき算"));
    EXPECT_EQ(OperationName(Times), QStringLiteral("かけ算"));
    EXPECT_EQ(OperationName(Divide), QStringLiteral("わり算"));
    // Only the four operator constants have names; the ASCII "+" gives nullopt.
    EXPECT_EQ(OperationName(QStringLiteral("+")), std::nullopt);
}

} // namespace
