/*
 * Checks BuildDisplayTexts, which turns parallel problem and answer lists into two CR LF-ended
 * texts with one numbered line per problem. The tests fix the prefix spacing, which answer signs
 * are dropped, how missing answers are filled, and that an empty problem list empties both texts.
 */
#include "blackboard/blackboard_display_texts.h"

#include <gtest/gtest.h>

namespace {

using blackboard::BuildDisplayTexts;

QStringList Lines(const QString &text)
{
    // Every line ends with CR LF, so splitting leaves one empty piece after the last separator; an
    // empty text gives a single empty piece and so an empty list.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Removing that trailing piece and requiring it to be empty also checks that the last line was
    // terminated.
    EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR LF";
    return lines;
}

struct AnswerCase {
    const char *answer;
    const char *shown;
};

TEST(BlackboardDisplayTexts, AnAnswerLosesOnlyALeadingEqualsSign)
{
    // Only a leading full-width equals sign is dropped: an ASCII one after a blank, one at the
    // end, or none at all leaves the answer unchanged.
    const AnswerCase cases[] = {
        {"＝3", "3"},
        {"＝1,2345cm", "1,2345cm"},
        {"（ 1/ 6）", "（ 1/ 6）"},      // fraction answers have no sign to drop
        {"　=　46", "　=　46"},          // the calculator's answers are shown whole
        {"3＝", "3＝"},
        {"", ""},
    };
    for (const AnswerCase &c : cases) {
        // With one problem, each answer line must read "(1)", two full-width blanks, then the
        // shown text.
        const auto texts = BuildDisplayTexts({QStringLiteral("1＋2")}, {QString::fromUtf8(c.answer)});
        EXPECT_EQ(texts.answers, QStringLiteral("(1)　　") + QString::fromUtf8(c.shown) + QStringLiteral("\r\n"))
            << c.answer;
    }
}

TEST(BlackboardDisplayTexts, RowsUpToNineTakeTwoBlanksLaterRowsOne)
{
    QStringList problems;
    QStringList answers;
    // Twelve rows cross from one-digit to two-digit numbers.
    for (int i = 1; i <= 12; ++i) {
        problems << QStringLiteral("%1＋1").arg(i);
        answers << QStringLiteral("＝%1").arg(i + 1);
    }
    const auto texts = BuildDisplayTexts(problems, answers);
    const QStringList problemLines = Lines(texts.problems);
    const QStringList answerLines = Lines(texts.answers);
    ASSERT_EQ(problemLines.size(), 12);
    // "(9)" plus two blanks and "(10)" plus one blank are both five characters, so the problems
    // start in the same column.
    EXPECT_EQ(problemLines[0], QStringLiteral("(1)　　1＋1"));
    EXPECT_EQ(problemLines[8], QStringLiteral("(9)　　9＋1"));
    EXPECT_EQ(problemLines[9], QStringLiteral("(10)　10＋1"));
    // Row 9's answer "＝10" loses its sign and takes the same two blanks.
    EXPECT_EQ(answerLines[8], QStringLiteral("(9)　　10"));
    EXPECT_EQ(answerLines[11], QStringLiteral("(12)　13"));
}

TEST(BlackboardDisplayTexts, FewerAnswersThanProblemsLeaveThePrefixAlone)
{
    const auto texts = BuildDisplayTexts({QStringLiteral("1＋1"), QStringLiteral("2＋2"), QStringLiteral("3＋3")},
                                         {QStringLiteral("＝2")});
    // Rows without an answer still get their numbered prefix, so the answer text has as many lines
    // as the problem text.
    EXPECT_EQ(Lines(texts.answers), (QStringList{QStringLiteral("(1)　　2"), QStringLiteral("(2)　　"),
                                                 QStringLiteral("(3)　　")}));
}

TEST(BlackboardDisplayTexts, ThirtySixRowsAreAllShown)
{
    QStringList problems;
    for (int i = 1; i <= 36; ++i)
        problems << QStringLiteral("%1×2").arg(i);
    // The problems serve as answers too; they carry no sign, so they are shown whole.
    const auto texts = BuildDisplayTexts(problems, problems);
    const QStringList lines = Lines(texts.problems);
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines.last(), QStringLiteral("(36)　36×2"));
    EXPECT_EQ(Lines(texts.answers).size(), 36);
}

TEST(BlackboardDisplayTexts, NoProblemsGiveEmptyTexts)
{
    // An answer with no problems gives no lines, so the problem list alone decides how many lines
    // there are.
    const auto texts = BuildDisplayTexts({}, {QStringLiteral("＝3")});
    EXPECT_TRUE(texts.problems.isEmpty());
    EXPECT_TRUE(texts.answers.isEmpty());
}

} // namespace
