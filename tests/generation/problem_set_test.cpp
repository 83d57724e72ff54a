/*
 * Tests ProblemGenerator, which fills two parallel string lists, List1 with problem lines and
 * List2 with "＝" answer lines. It either draws a whole set through GenerateProblemSet or redraws
 * one row through ReplaceProblem. Each call returns a GenerationOutcome whose status tells
 * completion, a cancel, a refusal while busy, or that no problem met the settings, together with
 * display hints such as the page top and row colours. GenerationHooks carry the drawing hooks
 * (event pump, condition check) and a reporter for failure messages, which tests use to change
 * settings, cancel or re-enter the generator mid-drawing. The last tests recompute each answer
 * from the shown operands and check every row against its carry code.
 */
#include "generation/carry_tables.h"
#include "generation/problem_set.h"
#include "generation_fixtures.h"

#include <gtest/gtest.h>

namespace gen {
namespace {

using testing::FixedOperands;

struct Report {
    QString text;
    QString title;
};

// A generator whose failure messages are kept for the test.
struct ReportingGenerator {
    // Every failure message in call order, one entry per report.
    std::vector<Report> reports;
    // The first hooks element is the pair of drawing hooks, left empty; the second receives each
    // failure message and title.
    ProblemGenerator generator{GenerationHooks{
        {}, [this](const QString &text, const QString &title) { reports.push_back({text, title}); }}};
};

// Settings no pair can meet: 1 + 1 with a required ones carry.
PanelSettings Impossible()
{
    PanelSettings settings = FixedOperands(1, 1, PlusSign);
    settings.CarryCode = QStringLiteral("331");
    return settings;
}

// Placeholder rows "p0", "a0" and so on, which a generation replaces, shifts or leaves alone, and
// which the tests read back.
ProblemLists ListsOf(int rows)
{
    ProblemLists lists;
    for (int i = 0; i < rows; ++i) {
        lists.List1 << QStringLiteral("p%1").arg(i);
        lists.List2 << QStringLiteral("a%1").arg(i);
    }
    return lists;
}

TEST(ProblemSet, TwentyFourProblemsWhenOption23IsSelected)
{
    PanelSettings settings;
    // Option23Selected wins over LastProblemIndex 11: the set has 24 rows and reports 23 as its
    // last index.
    settings.Option23Selected = true;
    settings.LastProblemIndex = 11;
    ProblemGenerator generator;
    ProblemLists lists = ListsOf(3);
    const GenerationOutcome outcome = generator.GenerateProblemSet(settings, lists);
    EXPECT_EQ(outcome.status, GenerationStatus::Completed);
    EXPECT_EQ(outcome.LastProblemIndex, 23);
    EXPECT_EQ(lists.List1.size(), 24);
    EXPECT_EQ(lists.List2.size(), 24);
    // Old rows are cleared before the set is drawn rather than kept in front of it.
    EXPECT_FALSE(lists.List1.contains(QStringLiteral("p0")));
    EXPECT_TRUE(outcome.Command2Shown);
    EXPECT_TRUE(outcome.rowLabelColours.has_value());
}

TEST(ProblemSet, FixedDigitsGiveTheSameProblemEveryRow)
{
    PanelSettings settings = FixedOperands(120, 5, PlusSign);
    // A's digits 1, 2 with ones "00" released make 1200, and DivisorB 10 turns B's 5 into 0.5, so
    // every row reads 1200＋0.5 with answer ＝1200.5.
    settings.digits[AOnes] = {QStringLiteral("00"), false};
    settings.DivisorB = 10;
    settings.LastProblemIndex = 35;
    ProblemGenerator generator;
    ProblemLists lists;
    generator.GenerateProblemSet(settings, lists);
    ASSERT_EQ(lists.List1.size(), 36);
    // removeDuplicates returns how many rows it removed: 35 of 36, so every row is the same
    // problem.
    EXPECT_EQ(lists.List1.removeDuplicates(), 35);
    EXPECT_EQ(lists.List1.front(), QStringLiteral("1200＋0.5"));
    EXPECT_EQ(lists.List2.front(), QStringLiteral("＝1200.5"));
}

TEST(ProblemSet, DivisionWithoutARemainderModeLeavesTheListsEmpty)
{
    PanelSettings settings = FixedOperands(17, 5, DivideSign);
    ProblemGenerator generator;
    ProblemLists lists = ListsOf(12);
    // With ÷ and the remainder mode at its default, the set still reports Completed but writes no
    // rows, and the twelve placeholders are gone.
    const GenerationOutcome outcome = generator.GenerateProblemSet(settings, lists);
    EXPECT_EQ(outcome.status, GenerationStatus::Completed);
    EXPECT_TRUE(lists.List1.isEmpty());
    EXPECT_TRUE(lists.List2.isEmpty());
}

TEST(ProblemSet, UnmeetableConditionsEndWithinTheBoundAndTellTheTeacher)
{
    ReportingGenerator reporting;
    ProblemLists lists = ListsOf(12);
    const GenerationOutcome outcome = reporting.generator.GenerateProblemSet(Impossible(), lists);
    // A set that fails shows no second command and no row colours, clears the lists and reports
    // once with the message and title below.
    EXPECT_EQ(outcome.status, GenerationStatus::NoProblemPossible);
    EXPECT_FALSE(outcome.Command2Shown);
    EXPECT_FALSE(outcome.rowLabelColours.has_value());
    EXPECT_TRUE(lists.List1.isEmpty());
    ASSERT_EQ(reporting.reports.size(), 1u);
    EXPECT_EQ(reporting.reports[0].text,
              QStringLiteral("条件に合う問題を作ることができませんでした。条件を見直してください。"));
    EXPECT_EQ(reporting.reports[0].title, QStringLiteral("エラーメッセージ"));
    // The cancel flag left by the failed drawing is cleared, so the following call with default
    // settings draws its twelve rows normally.
    EXPECT_FALSE(reporting.generator.operands().CancelGeneration);

    // The next set starts normally.
    EXPECT_EQ(reporting.generator.GenerateProblemSet(PanelSettings(), lists).status, GenerationStatus::Completed);
    EXPECT_EQ(lists.List1.size(), 12);
}

TEST(ProblemSet, ASetThatRunsOutKeepsTheRowsMadeSoFar)
{
    PanelSettings settings = FixedOperands(9, 1, PlusSign);
    settings.CarryCode = QStringLiteral("331");
    int accepted = 0;
    std::vector<Report> reports;
    // After three problems the panel changes to conditions no pair meets.
    ProblemGenerator generator(GenerationHooks{
        {{},
         [&] {
             // The condition hook runs for each accepted problem; on the third, A's ones becomes
             // "1", and 1 + 1 can never give the ones carry that "331" requires.
             if (++accepted == 3)
                 settings.digits[AOnes].text = QStringLiteral("1");
         }},
        [&](const QString &text, const QString &title) { reports.push_back({text, title}); }});
    ProblemLists lists;
    EXPECT_EQ(generator.GenerateProblemSet(settings, lists).status, GenerationStatus::NoProblemPossible);
    // The three rows drawn before the change stay in the lists, and the set ends as
    // NoProblemPossible with one report.
    EXPECT_EQ(lists.List1, QStringList(3, QStringLiteral("9＋1")));
    EXPECT_EQ(lists.List2, QStringList(3, QStringLiteral("＝10")));
    EXPECT_EQ(reports.size(), 1u);
}

TEST(ProblemSet, DivisionThatNeverDividesEvenlyEndsWithinTheBound)
{
    PanelSettings settings = FixedOperands(10, 7, DivideSign);
    settings.remainder = RemainderMode::ExactQuotient;
    ReportingGenerator reporting;
    ProblemLists lists;
    // 10 ÷ 7 always leaves 3, so under ExactQuotient the set never completes and reports once.
    EXPECT_EQ(reporting.generator.GenerateProblemSet(settings, lists).status, GenerationStatus::NoProblemPossible);
    EXPECT_EQ(reporting.reports.size(), 1u);

    settings.digits[BOnes].text = QStringLiteral("0");
    settings.remainder = RemainderMode::DivideOut; // B always 0
    // A zero divisor under DivideOut also ends the set as NoProblemPossible, and each failed set
    // adds its own report.
    EXPECT_EQ(reporting.generator.GenerateProblemSet(settings, lists).status, GenerationStatus::NoProblemPossible);
    EXPECT_EQ(reporting.reports.size(), 2u);
}

TEST(ProblemSet, ACancelRequestStopsTheSetWithoutAMessage)
{
    // The hook needs the generator's address, which exists only after construction, so self is
    // filled in afterwards.
    ProblemGenerator *self = nullptr;
    std::vector<Report> reports;
    ProblemGenerator generator(GenerationHooks{
        {[&] { self->RequestCancel(); }, {}},
        [&](const QString &text, const QString &title) { reports.push_back({text, title}); }});
    self = &generator;
    ProblemLists lists;
    const GenerationOutcome outcome = generator.GenerateProblemSet(Impossible(), lists);
    // A cancel from the pump ends the impossible set as Cancelled, with no report and with the
    // flag cleared again.
    EXPECT_EQ(outcome.status, GenerationStatus::Cancelled);
    EXPECT_FALSE(outcome.Command2Shown);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(generator.operands().CancelGeneration);
}

TEST(ProblemSet, NoSecondSetStartsWhileOneIsDrawn)
{
    ProblemGenerator *self = nullptr;
    ProblemLists nestedLists = ListsOf(2);
    std::vector<GenerationStatus> nested;
    ProblemGenerator generator(GenerationHooks{{[&] {
                                                    nested.push_back(
                                                        self->GenerateProblemSet(PanelSettings(), nestedLists).status);
                                                    nested.push_back(
                                                        self->ReplaceProblem(PanelSettings(), nestedLists, 0).status);
                                                    // Without this cancel the outer set would run on to
                                                    // its bound, since Impossible() never accepts a
                                                    // pair.
                                                    self->RequestCancel();
                                                },
                                                {}},
                                               {}});
    self = &generator;
    EXPECT_FALSE(generator.isDrawing());
    ProblemLists lists;
    generator.GenerateProblemSet(Impossible(), lists);
    // Both nested calls are refused as Busy and leave nestedLists with its two placeholder rows;
    // isDrawing is false before and after the outer call.
    EXPECT_EQ(nested, (std::vector{GenerationStatus::Busy, GenerationStatus::Busy}));
    EXPECT_EQ(nestedLists.List1.size(), 2);
    EXPECT_FALSE(generator.isDrawing());
}

// ---- replacing one problem ------------------------------------------------

TEST(ReplaceProblem, TheNewProblemIsAppendedAndTheListScrollsToItsPage)
{
    PanelSettings settings = FixedOperands(3, 4, TimesSign);
    ProblemGenerator generator;
    ProblemLists lists = ListsOf(24);
    // With 24 rows, index 13 removes "p13", rows 14 to 23 move up one, and 3×4 with ＝12 is
    // appended as row 23; the page top is 12.
    const GenerationOutcome outcome = generator.ReplaceProblem(settings, lists, 13);
    EXPECT_EQ(outcome.status, GenerationStatus::Completed);
    ASSERT_EQ(lists.List1.size(), 24);
    EXPECT_FALSE(lists.List1.contains(QStringLiteral("p13")));
    EXPECT_EQ(lists.List1[13], QStringLiteral("p14"));
    EXPECT_EQ(lists.List2[13], QStringLiteral("a14"));
    EXPECT_EQ(lists.List1[23], QStringLiteral("3×4"));
    EXPECT_EQ(lists.List2[23], QStringLiteral("＝12"));
    EXPECT_EQ(outcome.List1TopIndex, 12);
    EXPECT_TRUE(outcome.rowLabelColours.has_value());
}

TEST(ReplaceProblem, PageTopFollowsTheIndex)
{
    ProblemGenerator generator;
    // Pages hold 12 rows, and the top is the index rounded down to a multiple of 12, e.g. 23 gives
    // 12 and 35 gives 24.
    for (const auto &[index, top] : {std::pair{0, 0}, {11, 0}, {12, 12}, {23, 12}, {24, 24}, {35, 24}}) {
        ProblemLists lists = ListsOf(36);
        EXPECT_EQ(generator.ReplaceProblem(PanelSettings(), lists, index).List1TopIndex, top) << index;
    }
}

TEST(ReplaceProblem, AnIndexOutsideTheAnswerListReplacesNothing)
{
    ProblemGenerator generator;
    // -1 is below the list and 12 equals its size, so only 0 to 11 name a row; outside that, rows
    // stay and no page top or colours come back.
    for (int index : {-1, 12, 40}) {
        ProblemLists lists = ListsOf(12);
        const GenerationOutcome outcome = generator.ReplaceProblem(PanelSettings(), lists, index);
        EXPECT_EQ(lists.List1, ListsOf(12).List1) << index;
        EXPECT_EQ(lists.List2, ListsOf(12).List2) << index;
        EXPECT_FALSE(outcome.List1TopIndex.has_value());
        EXPECT_FALSE(outcome.rowLabelColours.has_value());
    }
}

TEST(ReplaceProblem, DivisionIsDrawnWhenTheOperatorIsDivide)
{
    PanelSettings settings = FixedOperands(17, 5, DivideSign);
    settings.remainder = RemainderMode::WithRemainder;
    ProblemGenerator generator;
    ProblemLists lists = ListsOf(12);
    generator.ReplaceProblem(settings, lists, 0);
    EXPECT_EQ(lists.List1.back(), QStringLiteral("17÷5"));
    // 17 = 3 × 5 + 2, written as quotient … remainder.
    EXPECT_EQ(lists.List2.back(), QStringLiteral("＝3…2"));
}

TEST(ReplaceProblem, ARowThatCannotBeRedrawnStays)
{
    ReportingGenerator reporting;
    ProblemLists lists = ListsOf(12);
    // A failed redraw keeps the chosen row and all others, reports once and clears the cancel
    // flag.
    const GenerationOutcome outcome = reporting.generator.ReplaceProblem(Impossible(), lists, 5);
    EXPECT_EQ(outcome.status, GenerationStatus::NoProblemPossible);
    EXPECT_EQ(lists.List1, ListsOf(12).List1);
    EXPECT_EQ(lists.List2, ListsOf(12).List2);
    EXPECT_EQ(reporting.reports.size(), 1u);
    EXPECT_FALSE(reporting.generator.operands().CancelGeneration);
}

// ---- every answer is the value of the problem shown -------------------------

// The answer line that the problem line's own operands give, computed exactly.
QString AnswerOfShownProblem(const QString &problem, const QString &op)
{
    // Splitting on the operator sign must give two parts; otherwise a text matching no answer is
    // returned so the comparison fails.
    const QStringList operands = problem.split(op);
    if (operands.size() != 2)
        return QStringLiteral("unreadable problem");
    const ExactDecimal a = testing::DecimalOf(operands[0]), b = testing::DecimalOf(operands[1]);
    if (op == DivideSign) {
        // Division uses the floor quotient and the remainder a − quotient × b, both exact, e.g. 17
        // ÷ 5 gives ＝3…2.
        const ExactDecimal quotient = ExactDecimal::floorQuotient(a, b);
        return QStringLiteral("＝") + NumberText(quotient) + QStringLiteral("…") + NumberText(a - quotient * b);
    }
    const ExactDecimal answer = op == PlusSign ? a + b : (op == MinusSign ? a - b : a * b);
    return QStringLiteral("＝") + NumberText(answer);
}

TEST(ProblemSet, EveryAnswerIsTheValueOfTheOperandsShownHoweverLong)
{
    // A fixed seed keeps the 144 drawn rows the same from run to run.
    rt::Installed<rt::MersenneRandomSource> seeded(38);
    for (const QString &op : {PlusSign, MinusSign, TimesSign, DivideSign}) {
        SCOPED_TRACE(op.toStdString());
        PanelSettings settings;
        settings.operatorText = op;
        settings.remainder = RemainderMode::WithRemainder;
        settings.digits[AHundreds].text = QStringLiteral("9999999"); // operands of eight digits
        settings.digits[BHundreds].text = QStringLiteral("9999999");
        // DivisorA scales A down as DivisorB does above, so A carries decimal places through the
        // exact arithmetic.
        settings.DivisorA = 1000;
        settings.LastProblemIndex = 35;
        ProblemGenerator generator;
        ProblemLists lists;
        ASSERT_EQ(generator.GenerateProblemSet(settings, lists).status, GenerationStatus::Completed);
        ASSERT_EQ(lists.List1.size(), 36);
        for (int row = 0; row < 36; ++row)
            EXPECT_EQ(lists.List2[row], AnswerOfShownProblem(lists.List1[row], op)) << lists.List1[row].toStdString();
    }
}

// ---- every problem of a set meets its carry code --------------------------

struct Columns {
    int hundreds, tens, ones;
};

// Hundreds are taken modulo 10, so a four-digit minuend such as 1523 gives columns 5, 2, 3.
Columns ColumnsOf(int value) { return {value / 100 % 10, value / 10 % 10, value % 10}; }

// Whether the code's character allows the event: "1" requires it, "2" forbids it.
bool Allows(QChar code, bool happens) { return code == u'3' || (code == u'1') == happens; }

// Column carries of the written addition, checked against the code.
void ExpectAdditionMeets(const QString &code, int a, int b)
{
    const Columns x = ColumnsOf(a), y = ColumnsOf(b);
    // Each column adds the carry from its right, e.g. 459 + 561: the ones give 10 and carry, the
    // tens give 5 + 6 + 1 = 12 and carry.
    const bool onesCarry = x.ones + y.ones >= 10;
    const bool tensCarry = x.tens + y.tens + onesCarry >= 10;
    // The whole sum reaching 1000 stands for the hundreds carry, since both operands have at most
    // three digits here.
    const bool hundredsCarry = a + b >= 1000;
    // The two-digit codes bound both operands below 100 and check only the ones column.
    if (code == u"201" || code == u"202") {
        EXPECT_TRUE(a < 100 && b < 100) << a << "+" << b;
        EXPECT_TRUE(Allows(code[2], onesCarry)) << code.toStdString() << " " << a << "+" << b;
        return;
    }
    EXPECT_TRUE(Allows(code[0], hundredsCarry) && Allows(code[1], tensCarry) && Allows(code[2], onesCarry))
        << code.toStdString() << " " << a << "+" << b;
}

// Column borrows of the written subtraction; a required hundreds borrow makes A
// a four-digit number beginning with 1, and so does the code "312".
void ExpectSubtractionMeets(const QString &code, int a, int b)
{
    const Columns x = ColumnsOf(a), y = ColumnsOf(b);
    const bool onesBorrow = x.ones < y.ones;
    // A borrow lowers A's next column by one: 523 − 145 borrows in the ones (3 < 5) and then in
    // the tens (2 − 1 < 4).
    const bool tensBorrow = x.tens - onesBorrow < y.tens;
    const bool hundredsBorrow = x.hundreds - tensBorrow < y.hundreds;
    const std::string what = code.toStdString() + " " + std::to_string(a) + "-" + std::to_string(b);
    // A's hundreds digit is 1 to 9 under the "9" setting, and ten more makes 11 to 19 hundreds,
    // hence 1100 to 1999; that column is not checked against the code.
    if (code[0] == u'1' || code == u"312")
        EXPECT_TRUE(a >= 1100 && a < 2000) << what;
    else
        EXPECT_TRUE(a < 1000 && Allows(code[0], hundredsBorrow)) << what;
    EXPECT_TRUE(Allows(code[1], tensBorrow) && Allows(code[2], onesBorrow)) << what;
}

class EveryCarryCode : public ::testing::TestWithParam<CarryOperator> {};

TEST_P(EveryCarryCode, EveryProblemOfASetSatisfiesItsCode)
{
    const bool addition = GetParam() == CarryOperator::Addition;
    PanelSettings settings;
    settings.operatorText = addition ? PlusSign : MinusSign;
    settings.LastProblemIndex = 35;
    ProblemGenerator generator;
    // One generator draws a full 36-row set for each code in the operator's table.
    for (const QString &code : CarryCodes(GetParam())) {
        settings.CarryCode = code;
        const bool twoDigits = code == u"201" || code == u"202";
        // Two-digit codes get hundreds "0" so both operands stay below 100; the rest get "9",
        // which draws hundreds of 1 to 9.
        settings.digits[AHundreds].text = settings.digits[BHundreds].text = twoDigits ? "0" : "9";
        ProblemLists lists;
        ASSERT_EQ(generator.GenerateProblemSet(settings, lists).status, GenerationStatus::Completed)
            << code.toStdString();
        ASSERT_EQ(lists.List1.size(), 36);
        for (int row = 0; row < 36; ++row) {
            const QStringList operands = lists.List1[row].split(settings.operatorText);
            ASSERT_EQ(operands.size(), 2);
            const int a = operands[0].toInt(), b = operands[1].toInt();
            // Answers are checked as plain integer sums or differences, four-digit minuends
            // included.
            EXPECT_EQ(lists.List2[row], QStringLiteral("＝") + QString::number(addition ? a + b : a - b));
            if (addition)
                ExpectAdditionMeets(code, a, b);
            else
                ExpectSubtractionMeets(code, a, b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operators, EveryCarryCode,
                         ::testing::Values(CarryOperator::Addition, CarryOperator::Subtraction));

} // namespace
} // namespace gen
