// The main window's export lines and the pure import of a blackboard file's lines.

#include "blackboard/blackboard_file.h"
#include "blackboard/calculator_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace blackboard;

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, so the comparison fails instead of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Numbered(int n, const QString &pattern)
{
    QStringList rows;
    // Each row replaces %1 with its number, from 1 to n.
    for (int k = 1; k <= n; ++k)
        rows.append(pattern.arg(k));
    return rows;
}

TEST(BlackboardExportTest, TenFractionRowsUnderTwelveGiveTwentySixLinesWithEmptyRowsForTheMissingTwo)
{
    const QStringList problems = Numbered(10, QStringLiteral("%1/3＋1/3＝"));
    const QStringList answers = Numbered(10, QStringLiteral("%1…1"));
    // Layout: 12 problem lines, a blank line, 12 answer lines, a blank line, for 26 in all.
    // Problems get "(k)" and one full-width blank; answers are written as they are.
    const QStringList lines = BlackboardFileLines(ExportProblemLines(problems, 12), ExportAnswerLines(answers, 12));

    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.at(0), QStringLiteral("(1)　1/3＋1/3＝"));
    EXPECT_EQ(lines.at(9), QStringLiteral("(10)　10/3＋1/3＝"));
    // Rows past the given problems keep their numbered prefix; missing answers become empty lines.
    EXPECT_EQ(lines.at(10), QStringLiteral("(11)　"));
    EXPECT_EQ(lines.at(11), QStringLiteral("(12)　"));
    EXPECT_EQ(lines.at(12), QString());
    EXPECT_EQ(lines.at(13), QStringLiteral("1…1"));
    EXPECT_EQ(lines.at(22), QStringLiteral("10…1"));
    for (int i : {23, 24, 25})
        EXPECT_EQ(lines.at(i), QString()) << i;
}

TEST(BlackboardExportTest, FileIsCodePage932WithCrLf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder and the file are removed when QTemporaryDir goes out of scope.
    const QString path = folder.filePath(QStringLiteral("set.ebb"));
    const QStringList problems{QStringLiteral("9－3"), QStringLiteral("2×3"), QStringLiteral("7÷2")};
    const QStringList answers{QStringLiteral("＝6"), QStringLiteral("＝1,2345"), QStringLiteral("＝3…1")};
    ASSERT_TRUE(WriteBlackboardFile(path, ExportProblemLines(problems, 3), ExportAnswerLines(answers, 3)).ok);

    // The whole file is compared byte for byte, including the CR LF endings and the blank line
    // after each block.
    const QByteArray expected = QByteArray("(1)\x81\x40" "9\x81\x7c" "3\r\n"
                                           "(2)\x81\x40" "2\x81\x7e" "3\r\n"
                                           "(3)\x81\x40" "7\x81\x80" "2\r\n"
                                           "\r\n"
                                           "\x81\x81" "6\r\n"
                                           "\x81\x81" "1,2345\r\n"
                                           "\x81\x81" "3\x81\x63" "1\r\n"
                                           "\r\n");
    EXPECT_EQ(ReadBytes(path), expected);
}

struct DetectCase {
    const char *line;
    const char *current;
    const char *expected;
};

class DetectOperatorTest : public testing::TestWithParam<DetectCase> {};

TEST_P(DetectOperatorTest, LastSignFoundInOrderWins)
{
    const DetectCase &c = GetParam();
    // Signs are checked in a fixed order and the last one found wins: "8－2÷2" gives ÷ and "3×2＋1"
    // gives ×. ASCII "-" and "/" do not count, so the current sign is kept.
    EXPECT_EQ(DetectOperator(QString::fromUtf8(c.line), QString::fromUtf8(c.current)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Signs, DetectOperatorTest,
    testing::Values(DetectCase{"(1)　25＋47", "－", "＋"}, DetectCase{"(1)　9－3", "＋", "－"},
                    DetectCase{"(1)　2×3", "＋", "×"}, DetectCase{"(1)　8÷2", "＋", "÷"},
                    DetectCase{"(1)　8－2÷2", "＋", "÷"}, DetectCase{"(1)　3×2＋1", "－", "×"},
                    DetectCase{"(1)　1/2", "×", "×"}, DetectCase{"(1)　1-2", "＋", "＋"}));

TEST(DetectSignTest, EachFindsOnlyItsOwnSign)
{
    const QString line = QStringLiteral("9－3");
    const QString kept = QStringLiteral("kept");
    // Each detector returns its own sign when the line contains it; otherwise it returns the value
    // it was given.
    EXPECT_EQ(DetectPlus(line, kept), kept);
    EXPECT_EQ(DetectMinus(line, kept), QStringLiteral("－"));
    EXPECT_EQ(DetectTimes(line, kept), kept);
    EXPECT_EQ(DetectDivide(line, kept), kept);
}

struct ProblemLineCase {
    const char *line;
    const char *expected;
};

class ImportProblemLineTest : public testing::TestWithParam<ProblemLineCase> {};

TEST_P(ImportProblemLineTest, TextAfterFirstBracketWithoutBlanks)
{
    // Keeps what follows the first closing bracket, trimmed of full-width and ASCII blanks at both
    // ends. Blanks inside are kept, a line without a number is trimmed whole, and an empty row
    // gives an empty string.
    EXPECT_EQ(ImportProblemLine(QString::fromUtf8(GetParam().line)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Lines, ImportProblemLineTest,
                         testing::Values(ProblemLineCase{"(3)　25＋47", "25＋47"},
                                         ProblemLineCase{"(3)　　　25＋47　　", "25＋47"},
                                         ProblemLineCase{"(12)  1 ＋ 2 ", "1 ＋ 2"},
                                         ProblemLineCase{"　25＋47　", "25＋47"},
                                         ProblemLineCase{"(1)　(2+3)×4", "(2+3)×4"},
                                         ProblemLineCase{"(11)　", ""}));

TEST(ImportAnswerLineTest, KeepsTheLineWholeWithItsGroupingComma)
{
    // Answers are taken unchanged, with their signs, blanks and grouping commas.
    for (const QString &line : {QStringLiteral("＝1,2345"), QStringLiteral("　=　 12,3456,7890"), QStringLiteral("3/4")})
        EXPECT_EQ(ImportAnswerLine(line), line);
}

BlackboardImport Imported(const QStringList &lines, const QString &current = QStringLiteral("＋"))
{
    // A refusal fails the check and yields an empty import, so the calling test goes on comparing.
    const auto parsed = ParseBlackboardImport(lines, current);
    EXPECT_TRUE(std::holds_alternative<BlackboardImport>(parsed));
    return std::holds_alternative<BlackboardImport>(parsed) ? std::get<BlackboardImport>(parsed) : BlackboardImport{};
}

TEST(ParseBlackboardImportTest, ExportedSetComesBackRowForRow)
{
    const QStringList problems = Numbered(12, QStringLiteral("%1×3"));
    const QStringList answers = Numbered(12, QStringLiteral("＝%1,0000"));
    const BlackboardImport result =
        Imported(BlackboardFileLines(ExportProblemLines(problems, 12), ExportAnswerLines(answers, 12)));
    // A file written by the export reads back to the same rows and sign, without truncation.
    EXPECT_EQ(result.operatorSign, QStringLiteral("×"));
    EXPECT_EQ(result.problems, problems);
    EXPECT_EQ(result.answers, answers);
    EXPECT_FALSE(result.truncated);
}

TEST(ParseBlackboardImportTest, FiftyEntryCalculatorFileGivesFirstThirtySixProblemsAndAnswers)
{
    // Fifty rows in the calculator's layout: the import keeps the first 36 problems and answers,
    // and sets truncated.
    const QStringList lines = BlackboardFileLines(Numbered(50, QStringLiteral("(%1)　 %1　÷　 1")),
                                                  Numbered(50, QStringLiteral("　=　 %1")));
    const BlackboardImport result = Imported(lines);
    ASSERT_EQ(result.problems.size(), 36);
    ASSERT_EQ(result.answers.size(), 36);
    EXPECT_EQ(result.problems.at(35), QStringLiteral("36　÷　 1"));
    EXPECT_EQ(result.answers.at(35), QStringLiteral("　=　 36"));
    EXPECT_EQ(result.operatorSign, QStringLiteral("÷"));
    EXPECT_TRUE(result.truncated);
}

TEST(ParseBlackboardImportTest, NoSignKeepsTheCurrentOperator)
{
    // A fraction line holds none of the four signs, so the current operator is kept.
    EXPECT_EQ(Imported({QStringLiteral("(1)　1/2"), QString(), QStringLiteral("0.5"), QString()},
                       QStringLiteral("－"))
                  .operatorSign,
              QStringLiteral("－"));
}

// The import refuses what the calculator's load refuses: no problem, answers that do not match
// the problems one for one (a file cut short after its problems), an empty problem line.
TEST(ParseBlackboardImportTest, AFileTheCalculatorRefusesIsRefused)
{
    const QString p1 = QStringLiteral("(1)　1＋1"), p2 = QStringLiteral("(2)　2＋2");
    // Refused inputs: no lines, no problem, no blank after the problems, missing answers, answers
    // that do not match one for one, and an empty problem line.
    const QStringList refused[] = {
        {},
        {QString(), QStringLiteral("＝2"), QString()},
        {p1, p2},
        {p1, p2, QString()},
        {p1, p2, QString(), QStringLiteral("＝2")},
        {p1, p2, QString(), QStringLiteral("＝2"), QStringLiteral("＝4"), QStringLiteral("＝6"), QStringLiteral("＝8"), QString()},
        {p1, QString(), p2, QString(), QStringLiteral("＝2"), QString()},
    };
    for (const QStringList &lines : refused) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        const auto parsed = ParseBlackboardImport(lines, QStringLiteral("＋"));
        ASSERT_TRUE(std::holds_alternative<ImportRefusal>(parsed));
        // The refusal reason must equal the one SplitHistoryFile gives for the same lines, so both
        // loaders refuse alike.
        EXPECT_EQ(std::get<ImportRefusal>(parsed).reason, SplitHistoryFile(lines).reason);
    }
}

} // namespace
