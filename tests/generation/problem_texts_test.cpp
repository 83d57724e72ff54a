/*
 * Tests the text builders for one problem line. WriteProblem turns panel settings and two exact
 * decimals into a problem string and an answer string that starts with ＝. WriteDivisionProblem
 * does the same for division, following the remainder mode. NumberText and GroupByFourDigits
 * format the numbers. One ProblemTexts object is passed into every call and keeps values between
 * calls (GroupedAnswerText, RemainderValue), so some tests make two calls on the same object to
 * check what is overwritten. Most cases start from default PanelSettings: no units, no commas, the
 * ＋ operator and no division remainder mode.
 */
#include "generation/problem_texts.h"
#include "generation_fixtures.h"

#include <gtest/gtest.h>

namespace gen {
namespace {

// Operands are parsed from decimal text into exact decimals, so a case like 0.1＋0.2 can expect
// exactly ＝0.3.
ExactDecimal Dec(const char *text) { return testing::DecimalOf(QString::fromLatin1(text)); }

// One row of the operator table: the operator as the panel shows it, both operand texts, and the
// expected problem and answer lines.
struct AnswerCase {
    const char *op;
    const char *a;
    const char *b;
    const char *problem;
    const char *answer;
};

class AnswerTexts : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTexts, ProblemAndAnswerLines)
{
    const AnswerCase &c = GetParam();
    // Only the operator is changed from the defaults, so no case gets units and none of the long
    // answers gets commas.
    PanelSettings settings;
    settings.operatorText = QString::fromUtf8(c.op);
    ProblemTexts texts;
    const ProblemLine line = WriteProblem(settings, Dec(c.a), Dec(c.b), texts);
    EXPECT_EQ(line.problem, QString::fromUtf8(c.problem));
    EXPECT_EQ(line.answer, QString::fromUtf8(c.answer));
}

// Worked values: 0.123×0.456 keeps all six decimals (0.056088), and 3－6 is written with an ASCII
// minus (＝-3) even though the operator sign is full width.
INSTANTIATE_TEST_SUITE_P(
    Operators, AnswerTexts,
    ::testing::Values(AnswerCase{"＋", "36", "47", "36＋47", "＝83"},
                      AnswerCase{"×", "0.5", "12", "0.5×12", "＝6"},
                      AnswerCase{"－", "3", "6", "3－6", "＝-3"},
                      AnswerCase{"－", "0.25", "0.5", "0.25－0.5", "＝-0.25"},
                      AnswerCase{"＋", "0.1", "0.2", "0.1＋0.2", "＝0.3"},
                      AnswerCase{"－", "0", "0", "0－0", "＝0"},
                      AnswerCase{"×", "0.001", "0.001", "0.001×0.001", "＝0.000001"},
                      AnswerCase{"×", "0.123", "0.456", "0.123×0.456", "＝0.056088"},
                      AnswerCase{"＋", "1200", "3", "1200＋3", "＝1203"},
                      // Operands of eight digits and more are written as they are computed.
                      AnswerCase{"＋", "55009193", "2", "55009193＋2", "＝55009195"},
                      AnswerCase{"－", "123456789.123", "0.001", "123456789.123－0.001", "＝123456789.122"},
                      AnswerCase{"×", "12345678", "87654321", "12345678×87654321", "＝1082152022374638"}));

TEST(AnswerTexts, AnOperatorOutsideTheFourLeavesTheAnswerEmpty)
{
    PanelSettings settings;
    ProblemTexts texts;
    // This call uses the default operator and writes 2＋3. The second call below uses the ASCII
    // "+", which is not one of the full-width signs, and must give a bare ＝ rather than the
    // earlier ＝5.
    WriteProblem(settings, Dec("2"), Dec("3"), texts); // a first answer that must not carry over
    settings.operatorText = QStringLiteral("+");
    const ProblemLine line = WriteProblem(settings, Dec("7"), Dec("8"), texts);
    EXPECT_EQ(line.problem, QStringLiteral("7+8"));
    EXPECT_EQ(line.answer, QStringLiteral("＝"));
}

TEST(AnswerTexts, NumbersAreWrittenWithEveryDigit)
{
    // ExactDecimal(value, scale) places `scale` decimals in `value`: 1234567 at scale 3 is
    // 1234.567. 12000 at scale 3 drops its trailing zeros to 12, -5 at scale 1 gains a leading
    // zero (-0.5), and 19 digits are still written out in full.
    EXPECT_EQ(NumberText(ExactDecimal(12345678, 0)), QStringLiteral("12345678"));
    EXPECT_EQ(NumberText(ExactDecimal(1234567, 3)), QStringLiteral("1234.567"));
    EXPECT_EQ(NumberText(ExactDecimal(1234567890123456789LL, 0)), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(NumberText(ExactDecimal(-5, 1)), QStringLiteral("-0.5"));
    EXPECT_EQ(NumberText(ExactDecimal(12000, 3)), QStringLiteral("12"));
}

TEST(AnswerTexts, FourDigitCommasOnlyWhenOption31IsNotSelected)
{
    PanelSettings settings;
    settings.operatorText = TimesSign;
    ProblemTexts texts;
    // With default settings, Option31Selected is set and 998001 has no commas. Clearing it groups
    // the answer as 99,8001, and that grouped text is also kept in texts.GroupedAnswerText.
    EXPECT_EQ(WriteProblem(settings, Dec("999"), Dec("999"), texts).answer, QStringLiteral("＝998001"));
    settings.Option31Selected = false;
    EXPECT_EQ(WriteProblem(settings, Dec("999"), Dec("999"), texts).answer, QStringLiteral("＝99,8001"));
    EXPECT_EQ(texts.GroupedAnswerText, QStringLiteral("99,8001"));
}

TEST(AnswerTexts, UnitOfAAloneEndsTheAnswerWithoutCommas)
{
    PanelSettings settings;
    // Only the unit of A is set. It follows the first operand (250g) and ends the answer (630g),
    // while the second operand stays bare.
    settings.units.Combo8Text = QStringLiteral("g");
    ProblemTexts texts;
    const ProblemLine line = WriteProblem(settings, Dec("250"), Dec("380"), texts);
    EXPECT_TRUE(line.problem.startsWith(QStringLiteral("250g＋380")));
    EXPECT_EQ(line.answer, QStringLiteral("＝630g"));
}

TEST(AnswerTexts, AnswerUnitIsNotDoubledByTheUnitOfA)
{
    PanelSettings settings;
    settings.units.Combo8Text = QStringLiteral("g");
    // The answer caption equals the unit of A, and the answer still carries g only once.
    settings.units.Label21Caption = QStringLiteral("g");
    ProblemTexts texts;
    EXPECT_EQ(WriteProblem(settings, Dec("250"), Dec("380"), texts).answer, QStringLiteral("＝630g"));
}

struct GroupCase {
    const char *text;
    const char *grouped;
};

// Commas are counted from the right end of the integer part every four digits. A sign, the
// decimals and a trailing unit are left in place: 12345.678 gives 1,2345.678, and 0.12345 is
// unchanged because its integer part is 0.
class FourDigitGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FourDigitGroups, CommasBeforeTheLastFourAndEightDigits)
{
    EXPECT_EQ(GroupByFourDigits(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().grouped));
}

INSTANTIATE_TEST_SUITE_P(Answers, FourDigitGroups,
                         ::testing::Values(GroupCase{"1234", "1234"}, GroupCase{"12345", "1,2345"},
                                           GroupCase{"123456", "12,3456"}, GroupCase{"12345678", "1234,5678"},
                                           GroupCase{"123456789", "1,2345,6789"},
                                           GroupCase{"1234567890", "12,3456,7890"},
                                           GroupCase{"123456789012", "1234,5678,9012"},
                                           GroupCase{"-12345", "-1,2345"}, GroupCase{"12345.678", "1,2345.678"},
                                           GroupCase{"12345g", "1,2345g"}, GroupCase{"0.12345", "0.12345"}));

// `name` becomes the suffix of each instantiated test's name, through the lambda at the end of the
// instantiation.
struct DivisionCase {
    const char *name;
    RemainderMode mode;
    const char *a;
    const char *b;
    const char *unitA;
    const char *unitB;
    const char *problem;
    const char *answer;
};

class DivisionTexts : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionTexts, ProblemAndAnswerLines)
{
    const DivisionCase &c = GetParam();
    PanelSettings settings;
    // The operator is fixed to ÷; each case varies the remainder mode and the units of A and B.
    settings.operatorText = DivideSign;
    settings.remainder = c.mode;
    settings.units.Combo8Text = QString::fromUtf8(c.unitA);
    settings.units.Combo9Text = QString::fromUtf8(c.unitB);
    ProblemTexts texts;
    const std::optional<ProblemLine> line = WriteDivisionProblem(settings, Dec(c.a), Dec(c.b), texts);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->problem, QString::fromUtf8(c.problem));
    EXPECT_EQ(line->answer, QString::fromUtf8(c.answer));
}

// Worked values: 2.5÷0.7 gives quotient 3, and 3×0.7 = 2.1 leaves 0.4. With the same unit on both
// sides the quotient is unitless but the remainder keeps m. 10÷3 divided out stops at 15 digits, 3
// followed by 14 threes.
INSTANTIATE_TEST_SUITE_P(
    Modes, DivisionTexts,
    ::testing::Values(
        DivisionCase{"Remainder", RemainderMode::WithRemainder, "17", "5", "", "", "17÷5", "＝3…2"},
        DivisionCase{"QuotientZero", RemainderMode::WithRemainder, "3", "5", "", "", "3÷5", "＝0…3"},
        DivisionCase{"DecimalRemainder", RemainderMode::WithRemainder, "2.5", "0.7", "", "", "2.5÷0.7", "＝3…0.4"},
        DivisionCase{"UnitOnAOnly", RemainderMode::WithRemainder, "7", "2", "m", "", "7m÷2", "＝3m…1m"},
        DivisionCase{"SameUnit", RemainderMode::WithRemainder, "7", "2", "m", "m", "7m÷2m", "＝3…1m"},
        DivisionCase{"ExactQuotientOfDecimals", RemainderMode::ExactQuotient, "2.1", "0.7", "", "", "2.1÷0.7", "＝3"},
        DivisionCase{"ExactQuotientUnit", RemainderMode::ExactQuotient, "8", "2", "kg", "", "8kg÷2", "＝4kg"},
        DivisionCase{"DivideOut", RemainderMode::DivideOut, "10", "4", "", "", "10÷4", "＝2.5"},
        DivisionCase{"DivideOutFifteenDigits", RemainderMode::DivideOut, "10", "3", "", "", "10÷3",
                     "＝3.33333333333333"},
        DivisionCase{"DivideOutBelowOne", RemainderMode::DivideOut, "1", "4", "", "", "1÷4", "＝0.25"},
        DivisionCase{"DivideOutUnit", RemainderMode::DivideOut, "0.3", "0.1", "L", "", "0.3L÷0.1", "＝3L"},
        DivisionCase{"EightDigitDividend", RemainderMode::ExactQuotient, "69199193", "1", "", "", "69199193÷1",
                     "＝69199193"},
        DivisionCase{"EightDigitRemainder", RemainderMode::WithRemainder, "55009193", "2", "", "", "55009193÷2",
                     "＝27504596…1"}),
    [](const ::testing::TestParamInfo<DivisionCase> &info) { return std::string(info.param.name); });

TEST(DivisionTexts, ExactQuotientKeepsTheRemainderForTheRetry)
{
    PanelSettings settings;
    settings.remainder = RemainderMode::ExactQuotient;
    ProblemTexts texts;
    // In exact-quotient mode, 2.2÷0.7 gives 3 with 0.1 left over (3×0.7 = 2.1). That remainder is
    // stored in texts, and the next call with 2.1÷0.7 overwrites it with zero.
    WriteDivisionProblem(settings, Dec("2.2"), Dec("0.7"), texts);
    EXPECT_EQ(NumberText(texts.RemainderValue), QStringLiteral("0.1"));
    WriteDivisionProblem(settings, Dec("2.1"), Dec("0.7"), texts);
    EXPECT_TRUE(texts.RemainderValue.isZero());
}

TEST(DivisionTexts, NoRemainderModeWritesNothing)
{
    PanelSettings settings;
    ProblemTexts texts;
    // The default remainder mode gives no line at all for a division, rather than a line with an
    // empty answer.
    EXPECT_FALSE(WriteDivisionProblem(settings, Dec("17"), Dec("5"), texts).has_value());
}

TEST(ExactDecimalRounding, HalvesGoToTheEvenNeighbour)
{
    // Exact ties go to the even neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2. Anything past the tie
    // rounds to the nearest value: -2.6 → -3, 2.501 → 3.
    EXPECT_EQ(Dec("2.5").roundedHalfEven(), Dec("2"));
    EXPECT_EQ(Dec("3.5").roundedHalfEven(), Dec("4"));
    EXPECT_EQ(Dec("-2.5").roundedHalfEven(), Dec("-2"));
    EXPECT_EQ(Dec("-2.6").roundedHalfEven(), Dec("-3"));
    EXPECT_EQ(Dec("2.501").roundedHalfEven(), Dec("3"));
}

} // namespace
} // namespace gen
