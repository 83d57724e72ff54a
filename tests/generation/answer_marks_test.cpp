/*
 * Checks MarkAnswers and MarkColour. MarkAnswers turns a mark option, fraction mode, the problem
 * list, the answer list and the top row in view into one colour per row label. MarkColour gives
 * each option its colour. Each MarkCase row carries a marks string with one character per label,
 * and the one parameterised test expects MarkColour of the row's option for 'x' and UnmarkedColour
 * for '.'. A last test pins every option's colour to an exact value.
 */
#include "generation/answer_marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace gen {
namespace {

using Option = AnswerMarkOption;

// Problems 0..n-1 all different.
QStringList DistinctProblems(int n)
{
    QStringList problems;
    for (int i = 0; i < n; ++i)
        problems << QStringLiteral("%1＋1").arg(i);
    return problems;
}

// Answer lines of 3, 4, 5, 6, 7 and 8 characters.
const QStringList AnswersOfEveryLength{
    QStringLiteral("＝12"),   QStringLiteral("＝123"),    QStringLiteral("＝630g"),
    QStringLiteral("＝12…3m"), QStringLiteral("＝123456"), QStringLiteral("＝12,3456"),
};

// One table row. List1 holds problem lines, read by the Duplicate rows, and List2 holds answer
// lines, read by the others. Lists shorter than the view leave the later labels black.
struct MarkCase {
    const char *name;
    Option option;
    bool fractionMode;
    QStringList List1;
    QStringList List2;
    // Index of the row shown on label 0. With topRow 3, label 0 shows row 3 ("＝-3") and label 11
    // shows row 14 ("＝-1"), which gives "x..........x".
    int topRow;
    const char *marks; // one character per label: 'x' marked in the option's colour, '.' black
};

std::vector<MarkCase> MarkCases()
{
    QStringList repeats = DistinctProblems(12);
    // Rows 4 and 9 copy row 1. Only the later copies are marked, and a topRow of 3 does not change
    // that.
    repeats[4] = repeats[1];
    repeats[9] = repeats[1];
    QStringList scrolled(15, QStringLiteral("＝1"));
    scrolled[3] = QStringLiteral("＝-3");
    scrolled[14] = QStringLiteral("＝-1");
    // With fraction mode off, only "＝-5" and "＝-0.25" count as negative. With it on, "＝2-1/3" is
    // marked too, and "＝ 1kg 250g" never is.
    const QStringList signs{QStringLiteral("＝-5"), QStringLiteral("＝5"), QStringLiteral("＝0"),
                            QStringLiteral("＝-0.25"), QStringLiteral("＝ 1kg 250g"), QStringLiteral("＝2-1/3")};
    // Across AnswersOfEveryLength, each digit option marks the answer one character longer than
    // its count. So the unit in "＝630g" and the "…" in "＝12…3m" are counted, and SixOrMore takes
    // both the 7- and the 8-character lines.
    return {
        {"NegativeAnswers", Option::Negative, false, {}, signs, 0, "x..x........"},
        {"FractionLineWithAMinus", Option::Negative, true, {}, signs, 0, "x..x.x......"},
        {"TwoDigits", Option::TwoDigits, false, {}, AnswersOfEveryLength, 0, "x..........."},
        {"ThreeDigits", Option::ThreeDigits, false, {}, AnswersOfEveryLength, 0, ".x.........."},
        {"FourDigitsCountTheUnit", Option::FourDigits, false, {}, AnswersOfEveryLength, 0, "..x........."},
        {"FiveDigitsCountTheRemainder", Option::FiveDigits, false, {}, AnswersOfEveryLength, 0, "...x........"},
        {"SixOrMore", Option::SixOrMore, false, {}, AnswersOfEveryLength, 0, "....xx......"},
        {"AnswersFollowTheTopRow", Option::Negative, false, {}, scrolled, 3, "x..........x"},
        {"TenAnswersLeaveTheLastTwoBlack", Option::TwoDigits, false, {}, QStringList(10, QStringLiteral("＝12")), 0,
         "xxxxxxxxxx.."},
        {"DuplicatesMarkTheLaterOnes", Option::Duplicate, false, repeats, {}, 0, "....x....x.."},
        {"DuplicatesIgnoreTheTopRow", Option::Duplicate, false, repeats, {}, 3, "....x....x.."},
        {"TenProblemsHaveNoDuplicatesPastTheEnd", Option::Duplicate, false, DistinctProblems(10), {}, 0,
         "............"},
        {"EmptyListsHaveNoDuplicates", Option::Duplicate, false, {}, {}, 0, "............"},
        {"NoOptionSelected", Option::None, false, {}, AnswersOfEveryLength, 0, "............"},
    };
}

class RowLabelMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(RowLabelMarks, TwelveLabelColours)
{
    const MarkCase &c = GetParam();
    const RowLabelColours colours = MarkAnswers({c.option, c.fractionMode}, c.List1, c.List2, c.topRow);
    // The marks strings have twelve characters, and each index below RowLabelsInView is read from
    // them.
    for (int i = 0; i < RowLabelsInView; ++i) {
        const std::uint32_t expected = c.marks[i] == 'x' ? MarkColour(c.option) : UnmarkedColour;
        EXPECT_EQ(colours[i], expected) << "label " << i;
    }
}

// The name generator uses each row's name, so the names must stay unique, valid test identifiers.
INSTANTIATE_TEST_SUITE_P(AnswerMarks, RowLabelMarks, ::testing::ValuesIn(MarkCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnswerMarks, EachOptionHasItsOwnColour)
{
    // These are exact values, so a change in MarkColour fails here even when the table above still
    // passes.
    EXPECT_EQ(MarkColour(Option::Negative), 0x1012B4u);
    EXPECT_EQ(MarkColour(Option::Duplicate), 0x5C5A00u);
    EXPECT_EQ(MarkColour(Option::TwoDigits), 0xDB6800u);
    EXPECT_EQ(MarkColour(Option::ThreeDigits), 0x9009C1u);
    EXPECT_EQ(MarkColour(Option::FourDigits), 0x007D1Du);
    EXPECT_EQ(MarkColour(Option::FiveDigits), 0x80000Fu);
    EXPECT_EQ(MarkColour(Option::SixOrMore), 0x0A658Du);
}

} // namespace
} // namespace gen
