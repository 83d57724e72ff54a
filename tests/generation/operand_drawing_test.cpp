/*
 * Checks how one operand pair is drawn from panel settings. It covers digit ranges at both ends of
 * the random scale, trailing-zero and wildcard multipliers, the carry and borrow tables for
 * addition and subtraction, remainder rules and the bound on attempts. Most tests either install a
 * ConstantRandom, so every draw lands at the same end, or fix every digit, so each attempt yields
 * the same pair. DrawWith keeps this order: PrepareZeroMultipliers on the state, startProblem on
 * the session, then GenerateOperands, which returns false once no attempt is accepted. The
 * session's first hook pumps events and the second runs the condition check, and either may change
 * settings or request a cancel mid-drawing.
 */
#include "generation/carry_tables.h"
#include "generation/operand_drawing.h"
#include "generation_fixtures.h"

#include <gtest/gtest.h>

namespace gen {
namespace {

using testing::ConstantRandom;
using testing::FixedOperands;
using testing::JustUnderOne;

// Draws once under a constant random number; the drawing must be accepted.
OperandState DrawWith(double random, const PanelSettings &settings, DrawingHooks hooks = {})
{
    // The constant source stays installed until DrawWith returns, so each random draw inside
    // GenerateOperands reads the same value.
    rt::Installed<ConstantRandom> source(random);
    OperandState state;
    // Multipliers for trailing zeros and wildcards live in the state and are worked out before
    // drawing; EachSetStartsAfreshAfterAWildcard shows they are recomputed from the current
    // settings each time this runs.
    PrepareZeroMultipliers(settings, state);
    DrawingSession session(std::move(hooks));
    // Opens a new problem, whose attempts are bounded by AttemptsPerProblem, as the AttemptBound
    // tests check.
    session.startProblem();
    // EXPECT rather than ASSERT, so the state is still returned and the caller's own checks report
    // what was drawn.
    EXPECT_TRUE(GenerateOperands(settings, state, session));
    return state;
}

// ---- digit ranges ---------------------------------------------------------

struct DigitCase {
    const char *name;
    DigitIndex index;
    const char *text;
    // Fixed and released forms of the same text give different ranges, e.g. "10" is 1 to 10 when
    // released but always 10 when fixed.
    bool fixed;
    // One flag sets both excludeOneA and excludeOneB, so it covers whichever operand the index
    // belongs to.
    bool excludeOne;
    int low;  // digit at Rnd = 0
    int high; // digit at Rnd just under 1
};

class DigitRange : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitRange, LowAndHighEndOfTheSetting)
{
    const DigitCase &c = GetParam();
    PanelSettings settings;
    settings.operatorText = TimesSign; // no carry test
    // Only the digit under test is set; every other digit keeps its default.
    settings.digits[c.index] = {QString::fromUtf8(c.text), c.fixed};
    settings.excludeOneA = settings.excludeOneB = c.excludeOne;

    // Each end is a separate drawing with fresh state, so the low and high cases cannot affect
    // each other.
    EXPECT_EQ(DrawWith(0.0, settings).digit(c.index), c.low);
    EXPECT_EQ(DrawWith(JustUnderOne, settings).digit(c.index), c.high);
}

// Read off the rows: a released "9" gives 1 to 9, "0～4" gives 0 to 3 and "5～9" gives 5 to 8, so
// neither range reaches its upper bound. With exclude-one, a released ones digit starts at 2, a
// low range at 1 and a high range at 6. Fixed text keeps a leading number ("5x" is 5) and counts
// text without one as 0. Trailing zeros stay 0 whatever exclude-one says, and a fixed A-ones range
// ignores it while a fixed B-ones range does not.
INSTANTIATE_TEST_SUITE_P(
    Settings, DigitRange,
    ::testing::Values(
        DigitCase{"PlainNineNeverZero", AHundreds, "9", false, false, 1, 9},
        DigitCase{"ZeroAlwaysZero", ATens, "0", false, false, 0, 0},
        DigitCase{"LowRangeFourValues", ATens, "0～4", false, false, 0, 3},
        DigitCase{"HighRangeFourValues", BHundreds, "5～9", false, false, 5, 8},
        DigitCase{"ReleasedRndIsOne", AHundreds, "RND", false, false, 1, 1},
        DigitCase{"ReleasedTenUpToTenHundreds", AHundreds, "10", false, false, 1, 10},
        DigitCase{"FixedTenIsTenHundreds", AHundreds, "10", true, false, 10, 10},
        DigitCase{"FixedRndOneToEight", BTens, "RND", true, false, 1, 8},
        DigitCase{"FixedPlainIsItself", ATens, "7", true, false, 7, 7},
        DigitCase{"FixedLowRange", ATens, "0～4", true, false, 0, 3},
        DigitCase{"FixedHighRange", AHundreds, "5～9", true, false, 5, 8},
        DigitCase{"FixedWordCountsLeadingValue", AHundreds, "5x", true, false, 5, 5},
        DigitCase{"FixedWordWithoutNumberIsZero", BHundreds, "abc", true, false, 0, 0},
        DigitCase{"FixedWildcardCountsZero", ATens, "**", true, false, 0, 0},
        DigitCase{"ExcludeOnePlain", AOnes, "9", false, true, 2, 9},
        DigitCase{"ExcludeOneWithLimitOne", BOnes, "1", false, true, 2, 2},
        DigitCase{"ExcludeOneLowRange", AOnes, "0～4", false, true, 1, 3},
        DigitCase{"ExcludeOneHighRange", BOnes, "5～9", false, true, 6, 8},
        DigitCase{"ExcludeOneReleasedRnd", AOnes, "RND", false, true, 2, 11},
        DigitCase{"TrailingZerosOnes", AOnes, "000", false, false, 0, 0},
        DigitCase{"TrailingZerosIgnoreExcludeOne", BOnes, "00", false, true, 0, 0},
        DigitCase{"FixedBOnesLowRangeWithExcludeOne", BOnes, "0～4", true, true, 1, 4},
        DigitCase{"FixedBOnesLowRange", BOnes, "0～4", true, false, 0, 3},
        DigitCase{"FixedAOnesLowRangeIgnoresExcludeOne", AOnes, "0～4", true, true, 0, 3},
        DigitCase{"FixedOneIgnoresExcludeOne", AOnes, "1", true, true, 1, 1}),
    [](const ::testing::TestParamInfo<DigitCase> &info) { return std::string(info.param.name); });

TEST(DigitRange, RangesInBothOnesDecideTheOnesCarry)
{
    PanelSettings low;
    low.digits[AOnes].text = low.digits[BOnes].text = QStringLiteral("0～4");
    low.CarryCode = QStringLiteral("331"); // a ones carry is required: never possible
    rt::Installed<ConstantRandom> source(JustUnderOne);
    OperandState state;
    DrawingSession session;
    session.startProblem();
    // At the high end both ones digits are 3, so their sum is 6; no attempt carries and the
    // drawing runs out its bound.
    EXPECT_FALSE(GenerateOperands(low, state, session));

    PanelSettings high = low;
    high.digits[AOnes].text = high.digits[BOnes].text = QStringLiteral("5～9");
    high.CarryCode = QStringLiteral("332"); // no ones carry: never possible
    OperandState highState;
    session.startProblem();
    // Here even the smallest pair, 5 + 5 = 10, carries, so a code forbidding the ones carry fails
    // under any random value.
    EXPECT_FALSE(GenerateOperands(high, highState, session));
}

// ---- trailing zeros and wildcards ----------------------------------------

TEST(ZeroMultipliers, TrailingZerosMultiplyTheDigitValue)
{
    PanelSettings settings = FixedOperands(120, 3, TimesSign);
    settings.digits[AOnes] = {QStringLiteral("00"), false};
    settings.digits[BOnes] = {QStringLiteral("00000"), false};
    const OperandState state = DrawWith(0.5, settings);
    // The multiplier is ten to the power of one less than the zeros: "00" gives 10 and "00000"
    // gives 10000. A's 1, 2 and ones 0 make 120, times 10 is 1200. B's ones is 0, so B is 0
    // whatever its multiplier.
    EXPECT_EQ(state.ZeroMultiplierA, 10);
    EXPECT_EQ(state.ZeroMultiplierB, 10000);
    EXPECT_EQ(state.valueA(settings).plainText(), QStringLiteral("1200"));
    EXPECT_EQ(state.valueB(settings).plainText(), QStringLiteral("0"));
}

TEST(ZeroMultipliers, WildcardAddsALowPartAndRedrawsTheOnes)
{
    PanelSettings settings = FixedOperands(450, 0, TimesSign);
    settings.digits[AOnes] = {QStringLiteral("**"), false};
    const OperandState high = DrawWith(JustUnderOne, settings);
    EXPECT_EQ(high.ZeroMultiplierA, 10);
    EXPECT_EQ(high.WildExtraA, 9);
    EXPECT_EQ(high.digit(AOnes), 8);
    // At the high end "**" gives multiplier 10 and wild extra 9, with the ones drawn as 8: A = 458
    // × 10 + 9 = 4589, while baseValueA leaves out the extra, 4580.
    EXPECT_EQ(high.valueA(settings).plainText(), QStringLiteral("4589"));
    EXPECT_EQ(high.baseValueA(settings).plainText(), QStringLiteral("4580"));

    settings.digits[AOnes].text = QStringLiteral("****");
    // "****" gives 1000, one zero per star beyond the first; the extra is 0 at the low end and
    // multiplier − 1 (9, 99) at the high end.
    const OperandState low = DrawWith(0.0, settings);
    EXPECT_EQ(low.ZeroMultiplierA, 1000);
    EXPECT_EQ(low.WildExtraA, 0);
}

TEST(ZeroMultipliers, EachSetStartsAfreshAfterAWildcard)
{
    // One constant source, one state and one session serve three sets in a row.
    rt::Installed<ConstantRandom> source(JustUnderOne);
    PanelSettings settings = FixedOperands(45, 0, TimesSign);
    settings.digits[AOnes] = {QStringLiteral("***"), false};
    OperandState state;
    DrawingSession session;
    PrepareZeroMultipliers(settings, state);
    ASSERT_TRUE(GenerateOperands(settings, state, session));
    EXPECT_EQ(state.ZeroMultiplierA, 100);
    EXPECT_EQ(state.WildExtraA, 99);

    settings.digits[AOnes].text = QStringLiteral("**");
    // PrepareZeroMultipliers runs again after each settings change, so the values from "***" do
    // not carry over.
    PrepareZeroMultipliers(settings, state);
    ASSERT_TRUE(GenerateOperands(settings, state, session));
    EXPECT_EQ(state.ZeroMultiplierA, 10);
    EXPECT_EQ(state.WildExtraA, 9);

    settings.digits[AOnes] = {QStringLiteral("6"), true};
    PrepareZeroMultipliers(settings, state);
    ASSERT_TRUE(GenerateOperands(settings, state, session));
    // Once the ones digit is fixed, neither the earlier multiplier nor the wild extra is applied:
    // 4 and 6 give 46.
    EXPECT_EQ(state.valueA(settings).plainText(), QStringLiteral("46"));
}

// ---- carry and borrow tables ----------------------------------------------

struct CarryCase {
    CarryOperator op;
    // A three-character code looked up in the operator's table; each row pins whether one concrete
    // pair meets it.
    const char *code;
    int a;
    int b;
    bool accepted;
    // Whether the rule adds ten to A's hundreds; in these rows that holds for the subtraction
    // codes starting with 1 and for "312".
    bool addsTen;
};

class CarryTable : public ::testing::TestWithParam<CarryCase> {};

TEST_P(CarryTable, ColumnConditionsOfTheCode)
{
    const CarryCase &c = GetParam();
    const std::optional<CarryRule> rule = FindCarryRule(c.op, QString::fromLatin1(c.code));
    ASSERT_TRUE(rule.has_value());
    // Splits the pair into columns in the same order FixedOperands uses: A's hundreds, tens and
    // ones, then B's.
    const ColumnDigits digits{c.a / 100, c.a / 10 % 10, c.a % 10, c.b / 100, c.b / 10 % 10, c.b % 10};
    // MeetsCarryRule is checked directly on the columns with no drawing, e.g. 459 + 561 under
    // addition "111" carries in all three columns (9+1, 5+6+1, 4+5+1) and is accepted.
    EXPECT_EQ(MeetsCarryRule(*rule, c.op, digits), c.accepted) << c.code << " " << c.a << " " << c.b;
    EXPECT_EQ(rule->addTenToAHundreds, c.addsTen) << c.code;
}

constexpr CarryOperator Add = CarryOperator::Addition;
constexpr CarryOperator Sub = CarryOperator::Subtraction;

// Subtraction "111" accepts 523 − 145 even though its hundreds column needs no borrow (5 − 1 ≥ 1);
// the rule adds ten to A's hundreds instead, as BorrowFromTheThousandsMakesAFourDigitMinuend shows
// with 1523.
INSTANTIATE_TEST_SUITE_P(
    Rows, CarryTable,
    ::testing::Values(
        // Addition: "at least 9" counts the carry arriving from the right.
        CarryCase{Add, "111", 459, 561, true, false},
        CarryCase{Add, "111", 359, 561, false, false},
        CarryCase{Add, "112", 452, 563, true, false},
        CarryCase{Add, "221", 419, 511, true, false},
        CarryCase{Add, "231", 419, 511, false, false},
        CarryCase{Add, "312", 152, 163, true, false},
        CarryCase{Add, "313", 159, 153, true, false},
        CarryCase{Add, "321", 119, 111, true, false},
        CarryCase{Add, "321", 189, 111, false, false},
        CarryCase{Add, "331", 114, 116, true, false},
        CarryCase{Add, "331", 114, 115, false, false},
        CarryCase{Add, "201", 59, 61, true, false},
        CarryCase{Add, "201", 159, 61, false, false},
        CarryCase{Add, "202", 12, 34, true, false},
        CarryCase{Add, "202", 15, 35, false, false},
        CarryCase{Add, "333", 999, 999, true, false},
        // Subtraction: differences A − B per column.
        CarryCase{Sub, "111", 523, 145, true, true},
        CarryCase{Sub, "111", 543, 125, false, true},
        CarryCase{Sub, "133", 100, 999, true, true},
        CarryCase{Sub, "311", 523, 145, true, false},
        CarryCase{Sub, "312", 553, 161, true, true},
        CarryCase{Sub, "313", 553, 161, true, false},
        CarryCase{Sub, "313", 552, 163, false, false},
        CarryCase{Sub, "321", 332, 215, true, false},
        CarryCase{Sub, "321", 132, 215, false, false},
        CarryCase{Sub, "331", 532, 123, true, false},
        CarryCase{Sub, "331", 512, 123, false, false},
        CarryCase{Sub, "211", 523, 145, true, false},
        CarryCase{Sub, "211", 123, 145, false, false},
        CarryCase{Sub, "222", 555, 555, true, false},
        CarryCase{Sub, "223", 565, 555, false, false},
        CarryCase{Sub, "322", 155, 555, true, false}));

TEST(CarryTable, UnlistedCodesImposeNothing)
{
    // Codes missing from a table give no rule. "201" and "202" are found for addition but not for
    // subtraction, and the lookup matches the exact text, so a leading space finds nothing.
    EXPECT_FALSE(FindCarryRule(Sub, QStringLiteral("201")).has_value());
    EXPECT_FALSE(FindCarryRule(Sub, QStringLiteral("202")).has_value());
    EXPECT_FALSE(FindCarryRule(Add, QStringLiteral("444")).has_value());
    EXPECT_FALSE(FindCarryRule(Add, QStringLiteral(" 333")).has_value());

    // Through the drawing: a subtraction with "201" accepts a pair that no table row would.
    PanelSettings settings = FixedOperands(111, 999, MinusSign);
    settings.CarryCode = QStringLiteral("201");
    // 111 − 999 borrows in every column, yet the drawing accepts it and A keeps hundreds 1, so an
    // unlisted code adds no ten either.
    EXPECT_EQ(DrawWith(0.5, settings).digit(AHundreds), 1);
}

TEST(CarryTable, BorrowFromTheThousandsMakesAFourDigitMinuend)
{
    PanelSettings settings = FixedOperands(523, 145, MinusSign);
    settings.CarryCode = QStringLiteral("111");
    const OperandState state = DrawWith(0.5, settings);
    // Subtraction "111" adds ten to the drawn hundreds digit 5, giving 15 and the four-digit
    // minuend 1523.
    EXPECT_EQ(state.digit(AHundreds), 15);
    EXPECT_EQ(state.valueA(settings).plainText(), QStringLiteral("1523"));
}

TEST(CarryTable, OtherOperatorsIgnoreTheCode)
{
    for (const QString &op : {TimesSign, DivideSign, QStringLiteral("+")}) {
        PanelSettings settings = FixedOperands(111, 111, op);
        settings.CarryCode = QStringLiteral("111");
        // 111 + 111 has no carry at all, so code "111" would reject it as an addition; its value
        // comes through unchanged, so the ASCII "+" counts as a non-carry operator here.
        EXPECT_EQ(DrawWith(0.5, settings).digitValueA(), 111) << op.toStdString();
    }
}

// ---- remainder rules -------------------------------------------------------

struct RemainderCase {
    const char *name;
    RemainderMode mode;
    const char *op;
    int a;
    int b;
    // DivisorB divides B's drawn value; with 10 the pair is a decimal division and the check hook
    // does not run (DecimalDivisorSkipsTheCheck).
    int divisorB;
    bool accepted;
    int conditionChecks; // runs of the panel's condition check
};

class RemainderRules : public ::testing::TestWithParam<RemainderCase> {};

TEST_P(RemainderRules, AcceptOrDrawAgain)
{
    const RemainderCase &c = GetParam();
    PanelSettings settings = FixedOperands(c.a, c.b, QString::fromUtf8(c.op));
    settings.remainder = c.mode;
    settings.DivisorB = c.divisorB;
    int checks = 0;
    // The first hook, the event pump, is left empty; the second runs the panel's condition check
    // and is counted.
    DrawingSession session({{}, [&checks] { ++checks; }});
    OperandState state;
    // No random source is installed because every digit is fixed, so each attempt yields the same
    // pair and a rejected pair exhausts the bound.
    session.startProblem();
    EXPECT_EQ(GenerateOperands(settings, state, session), c.accepted);
    // A failed drawing leaves CancelGeneration set, and an accepted one leaves it clear.
    EXPECT_EQ(state.CancelGeneration, !c.accepted);
    EXPECT_EQ(checks, c.conditionChecks);
}

// Read off the rows: the condition check runs once when an integer pair is accepted and never when
// one is rejected. WithRemainder rejects 15 ÷ 5 and a zero B, and it also applies under "＋".
// ExactQuotient rejects a zero B but accepts 17 ÷ 5 at this level, while DivideOut and None accept
// 15 ÷ 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, RemainderRules,
    ::testing::Values(
        RemainderCase{"WithRemainderAccepts", RemainderMode::WithRemainder, "÷", 17, 5, 1, true, 1},
        RemainderCase{"WithRemainderRejectsExact", RemainderMode::WithRemainder, "÷", 15, 5, 1, false, 0},
        RemainderCase{"WithRemainderRejectsZero", RemainderMode::WithRemainder, "÷", 15, 0, 1, false, 0},
        RemainderCase{"WithRemainderAppliesToAddition", RemainderMode::WithRemainder, "＋", 15, 5, 1, false, 0},
        RemainderCase{"DecimalDivisorSkipsTheCheck", RemainderMode::WithRemainder, "÷", 15, 15, 10, true, 0},
        RemainderCase{"ExactQuotientRejectsZero", RemainderMode::ExactQuotient, "÷", 15, 0, 1, false, 0},
        RemainderCase{"ExactQuotientAcceptsRemainder", RemainderMode::ExactQuotient, "÷", 17, 5, 1, true, 1},
        RemainderCase{"DivideOutAcceptsZero", RemainderMode::DivideOut, "÷", 15, 0, 1, true, 1},
        RemainderCase{"NoneAcceptsZero", RemainderMode::None, "÷", 15, 0, 1, true, 1}),
    [](const ::testing::TestParamInfo<RemainderCase> &info) { return std::string(info.param.name); });

// ---- the bound of attempts -------------------------------------------------

TEST(AttemptBound, ImpossibleConditionsStopAfterTheBoundWithEventsPumped)
{
    // 1 + 1 never carries and code "331" requires a ones carry, so no attempt is ever accepted.
    PanelSettings settings = FixedOperands(1, 1, PlusSign);
    settings.CarryCode = QStringLiteral("331");
    int pumps = 0;
    DrawingSession session({[&pumps] { ++pumps; }, {}});
    OperandState state;
    session.startProblem();
    EXPECT_FALSE(GenerateOperands(settings, state, session));
    EXPECT_TRUE(state.CancelGeneration);
    EXPECT_TRUE(session.exhausted());
    // The pump runs once per PumpInterval attempts, so the whole bound pumps AttemptsPerProblem /
    // PumpInterval times.
    EXPECT_EQ(pumps, DrawingSession::AttemptsPerProblem / DrawingSession::PumpInterval);
}

TEST(AttemptBound, SettingsChangedWhileEventsRunTakeEffectAtTheNextAttempt)
{
    PanelSettings settings = FixedOperands(1, 1, PlusSign);
    settings.CarryCode = QStringLiteral("331");
    int pumps = 0;
    // Settings are captured by reference, so the pump's change reaches GenerateOperands while it
    // is still drawing.
    DrawingSession session({[&] {
                                ++pumps;
                                settings.digits[AOnes].text = QStringLiteral("9");
                            },
                            {}});
    OperandState state;
    session.startProblem();
    // With A's ones now released up to 9, only a 9 carries with B's 1; the accepted value is 9,
    // and it arrives before a second pump.
    EXPECT_TRUE(GenerateOperands(settings, state, session));
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(state.digitValueA(), 9);
}

TEST(AttemptBound, ACancelRequestedWhileEventsRunStopsTheDrawing)
{
    PanelSettings settings = FixedOperands(1, 1, PlusSign);
    settings.CarryCode = QStringLiteral("331");
    OperandState state;
    int pumps = 0;
    DrawingSession session({[&] {
                                ++pumps;
                                // The pump sets the cancel flag on the same state the drawing
                                // writes to.
                                state.CancelGeneration = true;
                            },
                            {}});
    session.startProblem();
    EXPECT_FALSE(GenerateOperands(settings, state, session));
    EXPECT_EQ(pumps, 1);
    // A cancel ends the drawing before the bound, so exhausted() stays false and tells a cancel
    // apart from running out.
    EXPECT_FALSE(session.exhausted());
}

} // namespace
} // namespace gen
