// Fraction, reduction and ratio sets: problem and answer lines, the drawing rules of the
// digit settings, the redraw of whole values and its bound, the zero-denominator and
// division-by-zero reports, and the fraction rows kept in step with the lists.
#include "generation/fraction_problems.h"

#include "support/scripted_services.h"
#include "generation/fraction_arithmetic.h"
#include "generation_fixtures.h"

#include <gtest/gtest.h>

namespace {

using gen::FractionGenerator;
using gen::FractionKind;
using gen::FractionOperandSettings;
using gen::FractionRows;
using gen::FractionSettings;
using gen::GenerationStatus;
using gen::ProblemLists;
using gen::testing::JustUnderOne;

// An operand from its five settings, e.g. "1 0 1 0 2" for 1 1/2 when the digits are fixed.
FractionOperandSettings Operand(const QString &settings, bool wholeNumber = false)
{
    // The five texts come in position order. A missing position gets an empty text, which
    // DrawFractionDigits leaves at the previous digit, as the "" case below shows.
    FractionOperandSettings operand;
    const QStringList parts = settings.split(u' ');
    for (int i = 0; i < gen::FractionPositionCount; ++i)
        operand.digits[i] = parts.value(i);
    operand.wholeNumber = wholeNumber;
    return operand;
}

// fixedDigits is on, so a numeric setting is used as that digit with no random draw, and "RND"
// draws only from 1 to 8.
FractionSettings Fixed(const FractionOperandSettings &a, const QString &op, const FractionOperandSettings &b,
                       FractionKind kind = FractionKind::Arithmetic)
{
    FractionSettings settings;
    settings.A = a;
    settings.B = b;
    settings.operatorText = op;
    settings.fixedDigits = true;
    settings.kind = kind;
    return settings;
}

const QString Plus = gen::PlusSign;
const QString Minus = gen::MinusSign;
const QString Times = gen::TimesSign;
const QString Divide = gen::DivideSign;
// The design settings for B, passed where the kind reads only operand A.
const FractionOperandSettings Unused = Operand(QStringLiteral("0 0 RND 0 RND"));

struct Reports {
    QStringList texts;
    QStringList titles;
    // The lambda keeps a pointer to this Reports. The fixture declares reports before generator,
    // and `reports = {}` later empties it without replacing the object the lambda points to.
    FractionGenerator::ReportFailure hook()
    {
        return [this](const QString &text, const QString &title) {
            texts << text;
            titles << title;
        };
    }
};

class FractionSetTest : public ::testing::Test {
protected:
    Reports reports;
    FractionGenerator generator{reports.hook()};
    ProblemLists lists;
    FractionRows rows;
};

// ---- Answers: the worked examples, both answer forms

struct AnswerCase {
    const char *name;
    FractionSettings settings;
    QString problem;
    QString improperAnswer; // 仮分数表示 あり
    QString mixedAnswer;    // 仮分数表示 なし
};

TEST_F(FractionSetTest, ProblemAndAnswerLinesInBothAnswerForms)
{
    // j zeroes the whole part and the numerator tens, so the text that follows gives numerator
    // ones, denominator tens and denominator ones.
    const QString j = QStringLiteral("0 0 ");
    // Worked values: 1 1/2 + 2 2/3 = 9/6 + 16/6 = 25/6 = 4 1/6; 9 96/98 is 489/49, so twice it is
    // 978/49 = 19 47/49; 1/3 − 3/2 = −7/6 = −1 1/6. A reduction folds 1 2/4 into 6/4 and answers
    // 3/2 in both forms. A ratio reads its numerator and denominator as the two terms: 12 : 18
    // reduces to 2 : 3.
    const AnswerCase cases[] = {
        {"halves plus thirds", Fixed(Operand(j + "1 0 2"), Plus, Operand(j + "1 0 3")),
         "( 1/ 2)＋( 1/ 3)", "（ 5/ 6）", "（ 5/ 6）"},
        {"improper sum", Fixed(Operand(j + "3 0 4"), Plus, Operand(j + "3 0 4")),
         "( 3/ 4)＋( 3/ 4)", "（ 3/ 2）", " 1と（ 1/ 2）"},
        {"whole sum", Fixed(Operand(j + "1 0 2"), Plus, Operand(j + "1 0 2")), "( 1/ 2)＋( 1/ 2)", " 1", " 1"},
        {"zero difference", Fixed(Operand(j + "1 0 2"), Minus, Operand(j + "1 0 2")),
         "( 1/ 2)－( 1/ 2)", " 0", " 0"},
        {"unreduced operand", Fixed(Operand(j + "2 0 4"), Times, Operand(j + "2 0 3")),
         "( 2/ 4)×( 2/ 3)", "（ 1/ 3）", "（ 1/ 3）"},
        {"mixed numbers", Fixed(Operand("1 0 1 0 2"), Plus, Operand("2 0 2 0 3")),
         " 1と( 1/ 2)＋ 2と( 2/ 3)", "（ 25/ 6）", " 4と（ 1/ 6）"},
        {"mixed quotient", Fixed(Operand("2 0 1 0 3"), Divide, Operand(j + "5 0 6")),
         " 2と( 1/ 3)÷( 5/ 6)", "（ 14/ 5）", " 2と（ 4/ 5）"},
        {"whole B", Fixed(Operand(j + "3 0 4"), Times, Operand("2 0 0 0 1", true)),
         "( 3/ 4)× 2", "（ 3/ 2）", " 1と（ 1/ 2）"},
        {"whole A", Fixed(Operand("3 0 0 0 1", true), Plus, Operand(j + "1 0 4")),
         " 3＋( 1/ 4)", "（ 13/ 4）", " 3と（ 1/ 4）"},
        {"negative difference", Fixed(Operand(j + "1 0 3"), Minus, Operand(j + "1 0 2")),
         "( 1/ 3)－( 1/ 2)", "（-1/ 6）", "（-1/ 6）"},
        {"negative beyond one", Fixed(Operand(j + "1 0 3"), Minus, Operand(j + "3 0 2")),
         "( 1/ 3)－( 3/ 2)", "（-7/ 6）", "-1と（ 1/ 6）"},
        {"large values reduced fully", Fixed(Operand("9 9 6 9 8"), Plus, Operand("9 9 6 9 8")),
         " 9と( 96/ 98)＋ 9と( 96/ 98)", "（ 978/ 49）", " 19と（ 47/ 49）"},
        {"large quotient of equals", Fixed(Operand("9 9 8 9 9"), Divide, Operand("9 9 8 9 9")),
         " 9と( 98/ 99)÷ 9と( 98/ 99)", " 1", " 1"},
        {"reduction", Fixed(Operand(j + "6 0 8"), Plus, Unused, FractionKind::Reduction),
         " 6/ 8＝", " 3/ 4", " 3/ 4"},
        {"reduction with whole part", Fixed(Operand("1 0 2 0 4"), Plus, Unused, FractionKind::Reduction),
         " 6/ 4＝", " 3/ 2", " 3/ 2"},
        {"reduction in lowest terms", Fixed(Operand(j + "3 0 4"), Plus, Unused, FractionKind::Reduction),
         " 3/ 4＝", " 3/ 4", " 3/ 4"},
        {"reduction of a whole number", Fixed(Operand("3 0 0 0 1", true), Plus, Unused, FractionKind::Reduction),
         " 3/ 1＝", "3", "3"},
        {"ratio", Fixed(Operand("0 1 2 1 8"), Plus, Unused, FractionKind::Ratio),
         " 12　：　 18＝", " 2　：　 3", " 2　：　 3"},
        {"ratio with whole part", Fixed(Operand("2 0 1 0 3"), Plus, Unused, FractionKind::Ratio),
         " 7　：　 3＝", " 7　：　 3", " 7　：　 3"},
        {"ratio to one", Fixed(Operand("4 0 0 0 1", true), Plus, Unused, FractionKind::Ratio),
         " 4　：　 1＝", " 4　：　 1", " 4　：　 1"},
    };
    for (const AnswerCase &c : cases) {
        // Each case runs twice: with mixedNumbers off the improper answer is expected, with it on
        // the mixed answer. Only the first line of the set is compared.
        for (const bool mixed : {false, true}) {
            FractionSettings settings = c.settings;
            settings.mixedNumbers = mixed;
            const gen::FractionOutcome outcome = generator.GenerateSet(settings, lists, rows);
            SCOPED_TRACE(std::string(c.name) + (mixed ? " (なし)" : " (あり)"));
            EXPECT_EQ(outcome.status, GenerationStatus::Completed);
            ASSERT_EQ(lists.List1.size(), gen::FractionSetSize);
            EXPECT_EQ(lists.List1[0], c.problem);
            EXPECT_EQ(lists.List2[0], mixed ? c.mixedAnswer : c.improperAnswer);
            EXPECT_TRUE(gen::RowsMatchLists(rows, lists));
        }
    }
    EXPECT_TRUE(reports.texts.isEmpty());
}

// ---- Fraction rows

TEST_F(FractionSetTest, RowsHoldOperandsAsTheProblemShowsThem)
{
    FractionSettings settings = Fixed(Operand("1 0 1 0 2"), Divide, Operand("0 0 6 0 4"));
    settings.commonDenominator = true; // B takes A's denominator 2: 6/2 folds into the whole 3
    // A is 1 1/2 = 3/2 and B becomes 3, so the answer is 3/2 ÷ 3 = 1/2. The row stores whole parts
    // as ints and numerators and denominators as padded texts, with the folded B kept as 0 over 1.
    generator.GenerateFractionSet(settings, lists, rows);

    ASSERT_EQ(rows.size(), gen::FractionSetSize);
    const gen::FractionRow &row = rows[4];
    EXPECT_EQ(row.problem, QStringLiteral(" 1と( 1/ 2)÷ 3"));
    EXPECT_EQ(row.FracRowAWhole, 1);
    EXPECT_EQ(row.FracRowANumerator, QStringLiteral(" 1"));
    EXPECT_EQ(row.FracRowADenominator, QStringLiteral(" 2"));
    EXPECT_EQ(row.FracRowOperator, Divide);
    EXPECT_EQ(row.FracRowBWhole, 3);
    EXPECT_EQ(row.FracRowBNumerator, QStringLiteral(" 0"));
    EXPECT_EQ(row.FracRowBDenominator, QStringLiteral(" 1"));
    EXPECT_EQ(row.FracRowAnswer, QStringLiteral("（ 1/ 2）"));
    EXPECT_EQ(row.kind, FractionKind::Arithmetic);
}

TEST_F(FractionSetTest, ReductionRowsFoldTheWholePartIntoTheNumerator)
{
    // The whole part is folded into the numerator: 1 2/4 is stored as 0 and 6/4.
    generator.GenerateReduceSet(Fixed(Operand("1 0 2 0 4"), Plus, Unused, FractionKind::Reduction), lists, rows);

    ASSERT_EQ(rows.size(), gen::FractionSetSize);
    EXPECT_EQ(rows[0].FracRowAWhole, 0);
    EXPECT_EQ(rows[0].FracRowANumerator, QStringLiteral(" 6"));
    EXPECT_EQ(rows[0].FracRowADenominator, QStringLiteral(" 4"));
    EXPECT_EQ(rows[0].FracRowAnswer, QStringLiteral(" 3/ 2"));
    EXPECT_EQ(rows[0].kind, FractionKind::Reduction);
}

// ---- Drawing rules

struct DrawCase {
    QString setting;
    bool fixed;
    double random;
    int expected;
    bool drawsRandom;
};

TEST(FractionDigits, EachSettingDrawsItsRange)
{
    // "RND" draws 1 to 8 when fixed and 1 to 9 when released. A released numeric setting n draws 1
    // to n, so 0.0 gives 1 and JustUnderOne gives n. A fixed one uses n with no draw. "0", "1",
    // "12" and "" draw nothing, and "12" and "" keep the previous 7.
    const DrawCase cases[] = {
        {"RND", true, 0.0, 1, true},         {"RND", true, JustUnderOne, 8, true},
        {"RND", false, 0.0, 1, true},        {"RND", false, JustUnderOne, 9, true},
        {"5", false, 0.0, 1, true},          {"5", false, JustUnderOne, 5, true},
        {"5", true, JustUnderOne, 5, false}, {"9", true, 0.0, 9, false},
        {"0", false, JustUnderOne, 0, false}, {"0", true, JustUnderOne, 0, false},
        {"1", false, JustUnderOne, 1, false}, {"12", false, 0.0, 7, false},
        {"", true, 0.0, 7, false},
    };
    for (const DrawCase &c : cases) {
        SCOPED_TRACE(c.setting.toStdString() + (c.fixed ? " fixed" : " released"));
        rt::Installed<rt::ScriptedRandom> random(std::vector<double>{c.random});
        const QString zero = QStringLiteral("0");
        gen::FractionDigitTexts settings{c.setting, zero, zero, zero, zero};
        // Every digit starts at 7, so a setting that draws nothing shows the previous value.
        gen::FractionDigits digits{7, 7, 7, 7, 7}; // the digits of the draw before
        gen::DrawFractionDigits(settings, c.fixed, digits);
        EXPECT_EQ(digits[0], c.expected);
        EXPECT_EQ(random.drawn(), c.drawsRandom ? 1u : 0u);
    }
}

TEST(FractionDigits, RandomSettingDrawsEveryPositionInOrder)
{
    // Positions draw in order, one value each, from 1 to 9: 0.0→1, 0.15→2, 0.3→3, 0.5→5, 0.95→9.
    rt::Installed<rt::ScriptedRandom> random(std::vector<double>{0.0, 0.15, 0.3, 0.5, 0.95});
    gen::FractionDigitTexts settings{"RND", "RND", "RND", "RND", "RND"};
    gen::FractionDigits digits{};
    gen::DrawFractionDigits(settings, false, digits);
    EXPECT_EQ(digits, (gen::FractionDigits{1, 2, 3, 5, 9}));
}

TEST_F(FractionSetTest, WholeValuesAreDrawnAgainUnlessTheOperandIsAWholeNumber)
{
    // Released "RND" ones digits: numerator and denominator. 0.35 → 4, 0.15 → 2 gives 4/2,
    // a whole value; the next attempt 0.25 → 3 over 2 is kept.
    const std::vector<double> draws{0.35, 0.15, 0.25, 0.15};
    FractionSettings settings = Fixed(Operand("0 0 RND 0 RND"), Plus, Operand("1 0 0 0 1", true));
    settings.fixedDigits = false;
    lists.List1 = lists.List2 = {QStringLiteral("p")};
    {
        rt::Installed<rt::ScriptedRandom> random(draws);
        generator.ReplaceFractionProblem(settings, lists, rows, 0);
        EXPECT_EQ(random.drawn(), 4u);
    }
    EXPECT_EQ(lists.List1, QStringList{QStringLiteral("( 3/ 2)＋ 1")});

    settings.A.wholeNumber = true; // 整数: the whole value 4/2 is kept and shown as 2
    {
        rt::Installed<rt::ScriptedRandom> random(draws);
        generator.ReplaceFractionProblem(settings, lists, rows, 0);
        // Only two draws are used: 4/2 is kept instead of drawn again, so the answer is 2 + 1 = 3.
        EXPECT_EQ(random.drawn(), 2u);
    }
    EXPECT_EQ(lists.List1, QStringList{QStringLiteral(" 2＋ 1")});
    EXPECT_EQ(lists.List2, QStringList{QStringLiteral(" 3")});
}

// ---- Sets that cannot be made

TEST_F(FractionSetTest, NoAcceptableOperandStopsTheSetWithOneMessage)
{
    const FractionOperandSettings zeroNumerator = Operand("0 0 0 0 3");
    for (const FractionKind kind : {FractionKind::Arithmetic, FractionKind::Reduction}) {
        reports = {};
        // A numerator of 0 leaves no acceptable operand under either kind. The set stops with one
        // message and empty lists and rows, but row label colours are still returned.
        const gen::FractionOutcome outcome = generator.GenerateSet(Fixed(zeroNumerator, Plus, Unused, kind), lists, rows);

        EXPECT_EQ(outcome.status, GenerationStatus::NoProblemPossible);
        EXPECT_EQ(reports.texts, QStringList{gen::NoProblemMessage});
        EXPECT_TRUE(lists.List1.isEmpty());
        EXPECT_TRUE(rows.isEmpty());
        EXPECT_TRUE(outcome.rowLabelColours.has_value());
        EXPECT_FALSE(generator.isDrawing());
    }
}

TEST(FractionGeneratorBusy, NoSecondSetStartsWhileOneIsBeingMade)
{
    // The message box of a stopped set lets the teacher click again before the set ends.
    FractionGenerator *self = nullptr;
    std::vector<GenerationStatus> nested;
    // The report hook starts a second set and a replacement while the first set is still running.
    // Both must return Busy.
    FractionGenerator generator([&](const QString &, const QString &) {
        ProblemLists otherLists;
        FractionRows otherRows;
        nested.push_back(self->GenerateSet(FractionSettings(), otherLists, otherRows).status);
        nested.push_back(self->ReplaceProblem(FractionSettings(), otherLists, otherRows, 0).status);
    });
    // self is filled in only after construction, because the lambda captured it by reference
    // before the generator existed.
    self = &generator;
    ProblemLists lists;
    FractionRows rows;
    // A denominator of 0 makes the first set report a failure, and that report runs the hook.
    generator.GenerateSet(Fixed(Operand("0 0 1 0 0"), Plus, Unused), lists, rows);

    EXPECT_EQ(nested, (std::vector<GenerationStatus>{GenerationStatus::Busy, GenerationStatus::Busy}));
    EXPECT_FALSE(generator.isDrawing());
}

TEST_F(FractionSetTest, ZeroDenominatorStopsTheSetWithItsMessage)
{
    for (const FractionKind kind : {FractionKind::Arithmetic, FractionKind::Ratio}) {
        reports = {};
        // The zero denominator is reported the same way for arithmetic and for ratio sets, each
        // with the title checked below.
        const gen::FractionOutcome outcome =
            generator.GenerateSet(Fixed(Operand("0 0 1 0 0"), Plus, Unused, kind), lists, rows);
        EXPECT_EQ(outcome.status, GenerationStatus::NoProblemPossible);
        EXPECT_EQ(reports.texts, QStringList{gen::ZeroDenominatorMessage});
        EXPECT_EQ(reports.titles, QStringList{QStringLiteral("エラーメッセージ")});
        EXPECT_TRUE(lists.List1.isEmpty());
    }
}

TEST_F(FractionSetTest, DivisionByWholeZeroLeavesEmptyAnswersAndWarnsOnce)
{
    // B is the whole number 0. Each problem line ends at the sign, every answer stays empty, the
    // set still completes, and only one message is shown for the whole set.
    const gen::FractionOutcome outcome =
        generator.GenerateFractionSet(Fixed(Operand("0 0 1 0 2"), Divide, Operand("0 0 0 0 1", true)), lists, rows);

    EXPECT_EQ(outcome.status, GenerationStatus::Completed);
    ASSERT_EQ(lists.List1.size(), gen::FractionSetSize);
    EXPECT_EQ(lists.List1[0], QStringLiteral("( 1/ 2)÷"));
    EXPECT_EQ(lists.List2, QStringList(gen::FractionSetSize, QString()));
    EXPECT_EQ(reports.texts, QStringList{gen::ZeroDenominatorMessage});
    EXPECT_TRUE(gen::RowsMatchLists(rows, lists));
}

// ---- Replacing one problem

// A set of ten whose rows belong to its lines, told apart by their texts.
void FillNumberedSet(ProblemLists &lists, FractionRows &rows, int size = gen::FractionSetSize)
{
    // Each line and its row share the index in their texts, so a test can tell which rows moved
    // after a replacement.
    lists = {};
    rows.clear();
    for (int i = 0; i < size; ++i) {
        gen::FractionRow row;
        row.problem = QStringLiteral("p%1").arg(i);
        row.FracRowAnswer = QStringLiteral("a%1").arg(i);
        lists.List1 << row.problem;
        lists.List2 << row.FracRowAnswer;
        rows << row;
    }
}

TEST_F(FractionSetTest, ReplacementMovesTheLaterRowsUpAndAddsTheNewProblemLast)
{
    const FractionSettings fraction = Fixed(Operand("0 0 1 0 2"), Plus, Operand("0 0 1 0 3"));
    const FractionSettings ratio = Fixed(Operand("0 1 2 1 8"), Plus, Unused, FractionKind::Ratio);
    for (const FractionSettings &settings : {fraction, ratio}) {
        // Replacement is tried at the first, a middle and the last index, for both a fraction and
        // a ratio set.
        for (const int index : {0, 3, 9}) {
            SCOPED_TRACE(index);
            FillNumberedSet(lists, rows);
            generator.ReplaceProblem(settings, lists, rows, index);

            QStringList expected;
            for (int i = 0; i < gen::FractionSetSize; ++i) {
                if (i != index)
                    expected << QStringLiteral("p%1").arg(i);
            }
            // The clicked line is removed, the later lines move up one, and the new problem is
            // added last.
            expected << (settings.kind == FractionKind::Ratio ? QStringLiteral(" 12　：　 18＝")
                                                               : QStringLiteral("( 1/ 2)＋( 1/ 3)"));
            EXPECT_EQ(lists.List1, expected);
            EXPECT_TRUE(gen::RowsMatchLists(rows, lists));
            EXPECT_EQ(rows.last().kind, settings.kind);
        }
    }
}

TEST_F(FractionSetTest, ReplacementInListsNoFractionSetMadeLeavesRowsThatDoNotMatch)
{
    FillNumberedSet(lists, rows, 12);
    // The lists hold twelve lines but no rows. Replacing index 11 updates the lists only, so the
    // rows still do not match them.
    rows.clear(); // an integer set of twelve shown in fraction mode
    generator.ReplaceFractionProblem(Fixed(Operand("0 0 1 0 2"), Plus, Operand("0 0 1 0 3")), lists, rows, 11);

    EXPECT_EQ(lists.List1.size(), 12);
    EXPECT_EQ(lists.List1.last(), QStringLiteral("( 1/ 2)＋( 1/ 3)"));
    EXPECT_FALSE(gen::RowsMatchLists(rows, lists));
}

TEST_F(FractionSetTest, ReplacementOutsideTheListsChangesNothing)
{
    FillNumberedSet(lists, rows);
    const ProblemLists before = lists;
    // -1 and the set size are both out of range. No row label colours are returned and the lists
    // stay as they were.
    for (const int index : {-1, gen::FractionSetSize}) {
        const gen::FractionOutcome outcome =
            generator.ReplaceReduceProblem(Fixed(Operand("0 0 6 0 8"), Plus, Unused, FractionKind::Reduction),
                                           lists, rows, index);
        EXPECT_FALSE(outcome.rowLabelColours.has_value());
    }
    EXPECT_EQ(lists.List1, before.List1);
    EXPECT_TRUE(gen::RowsMatchLists(rows, lists));
}

TEST_F(FractionSetTest, ReplacementMeetingAZeroDenominatorRemovesTheClickedProblemOnly)
{
    FillNumberedSet(lists, rows);
    // A replacement that meets a zero denominator removes the clicked line and adds none, which
    // leaves nine lines with their rows still matching.
    const gen::FractionOutcome outcome =
        generator.ReplaceFractionProblem(Fixed(Operand("0 0 1 0 0"), Plus, Unused), lists, rows, 2);

    EXPECT_EQ(outcome.status, GenerationStatus::NoProblemPossible);
    EXPECT_EQ(reports.texts, QStringList{gen::ZeroDenominatorMessage});
    EXPECT_EQ(lists.List1.size(), gen::FractionSetSize - 1);
    EXPECT_FALSE(lists.List1.contains(QStringLiteral("p2")));
    EXPECT_TRUE(gen::RowsMatchLists(rows, lists));
    EXPECT_TRUE(outcome.rowLabelColours.has_value());
}

} // namespace
