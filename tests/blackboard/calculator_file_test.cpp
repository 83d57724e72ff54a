// The calculator's history in a blackboard file without the window: the bytes a save writes,
// the check and split of a file's lines on load, and the history those lines replace.

#include "blackboard/blackboard_file.h"
#include "blackboard/calculator.h"
#include "blackboard/calculator_file.h"
#include "calculator_test_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace blackboard;

// Turns a text into key presses: signs and the point map to their keypad keys, = to Enter, and any
// other character to the keypad digit of its value, so the text must hold only these characters.
void Press(Calculator &calc, const QString &keys)
{
    for (QChar c : keys) {
        switch (c.unicode()) {
        case u'+': calc.PressKey(keys::KeypadPlus); break;
        case u'-': calc.PressKey(keys::KeypadMinus); break;
        case u'.': calc.PressKey(keys::KeypadPoint); break;
        case u'*': calc.PressKey(keys::KeypadTimes); break;
        case u'/': calc.PressKey(keys::KeypadDivide); break;
        case u'=': calc.PressKey(keys::Enter); break;
        default: calc.PressKey(keys::Keypad0 + c.digitValue()); break;
        }
    }
}

// An empty array stands for a file that could not be opened, so byte comparisons also need a check
// for emptiness.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file of n entries: problem and answer k from their patterns, "%1" standing for k.
QStringList FileOf(int n, const QString &problem, const QString &answer)
{
    QStringList problems;
    QStringList answers;
    for (int k = 1; k <= n; ++k) {
        problems.append(problem.arg(k));
        answers.append(answer.arg(k));
    }
    return BlackboardFileLines(problems, answers);
}

// As the calculator writes it after a step (no extra blank).
QStringList CalculatorFile(int n) { return FileOf(n, QStringLiteral("(%1)　 %1　＋　 1"), QStringLiteral("　=　 %1+1")); }

// A set the main window exported: "(k)　" and the problem, answers beginning with "＝".
QStringList MainWindowExport(int n) { return FileOf(n, QStringLiteral("(%1)　%1＋2＝"), QStringLiteral("＝%1+2")); }

// Typing this makes three entries, one per Enter, in the calculator's default division mode.
TEST(CalculatorFileTest, ThreeTypedEntriesSaveAsEightCodePage932LinesAndLoadBackAsThree)
{
    Calculator typed;
    Press(typed, QStringLiteral("12+34=6*7=9/4="));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lesson.ebb"));
    ASSERT_TRUE(WriteBlackboardFile(path, ColumnLines(typed.History().ShownExpressions()),
                                    ColumnLines(typed.History().ShownAnswers()))
                    .ok);

    // The blank set between the parts of each line, as written in the file's encoding.
    const QByteArray blank("\x81\x40");
    // Three problem lines, each ending in a blank, then an empty line, three answer lines and a
    // closing empty line, every one ended by CR LF.
    const QByteArray expected = "(1)" + blank + " 12" + blank + "\x81\x7b" + blank + " 34" + blank + "\r\n" + //
                                "(2)" + blank + " 6" + blank + "\x81\x7e" + blank + " 7" + blank + "\r\n" +   //
                                "(3)" + blank + " 9" + blank + "\x81\x80" + blank + " 4" + blank + "\r\n" +   //
                                "\r\n" +                                                                        //
                                blank + "=" + blank + "46\r\n" +                                                //
                                blank + "=" + blank + "42\r\n" +                                                //
                                blank + "=" + blank + "2\x81\x63 1\r\n" +                                      //
                                "\r\n";
    EXPECT_EQ(ReadBytes(path), expected);

    // Reading gives back the eight lines, which the split must turn into three expressions and
    // three answers.
    const std::optional<QStringList> lines = ReadBlackboardFile(path).lines;
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 8);
    const HistoryFileSplit split = SplitHistoryFile(*lines);
    ASSERT_TRUE(split.entries) << split.reason.toStdString();
    Calculator fresh;
    ASSERT_TRUE(fresh.History().Replace(split.entries->expressions, split.entries->answers));
    EXPECT_EQ(fresh.History().EntryCount(), 3);
    EXPECT_EQ(fresh.History().ShownAnswers(), typed.History().ShownAnswers());
    // A new entry after the load is numbered on from the loaded ones.
    Press(fresh, QStringLiteral("1+1="));
    EXPECT_EQ(fresh.History().ExpressionLine(4), QStringLiteral("(4)　 1　＋　 1"));
    EXPECT_EQ(fresh.History().ExpressionLine(3), QStringLiteral("(3)　 9　÷　 4　")); // as it stood in the file
}

// Answers past single precision, in both division modes, keep every digit through a save and a
// load: the file written again from the loaded history is the same, byte for byte.
TEST(CalculatorFileTest, ExactAnswersSaveAndLoadBackByteIdentical)
{
    struct Typed {
        const char *keys;
        bool remainderMode;
        const char *answer;
    };
    const Typed typed[] = {
        {"12+34=", true, "46"},
        {"16777217/2=", true, "8388608… 1"},
        {"16777217/2=", false, "8388608.5"},
        {"123456789/10=", true, "12345678… 9"},
        {"2147483647/2=", false, "1073741823.5"},
        {"1234567*89=", true, "109876463"},
        {"123456789+1=", true, "123456790"},
        {"7/2=", false, "3.5"},
        {"1/4=", false, ".25"},
        {"10/3=", false, "3.333333"},
        {"2/3=", false, ".6666667"},
        {"5/0.4=", true, "12… .2"},
        {"5/0.4=", false, "12.5"},
        {"7.4/2=", true, "3… 1.4"},
        {"1234567890123456/1=", false, "1234567890123456"},
        {"0.2+0.3=", true, "0.5"},
        {"0.2-0.5=", true, "-0.3"},
        {"3000000000/7=", true, "428571428… 4"},
        {"3000000000/7=", false, "428571428.6"},
        {"100000000/3=", true, "33333333… 1"},
    };
    // One calculator takes all the entries, its mode set before each, so both modes stand side by
    // side in one history.
    Calculator calc;
    for (const Typed &t : typed) {
        calc.SetRemainderMode(t.remainderMode);
        Press(calc, QString::fromUtf8(t.keys));
    }
    const QStringList answers = ColumnLines(calc.History().ShownAnswers());
    ASSERT_EQ(answers.size(), std::size(typed));
    // Each answer line is the equals part followed by the expected digits, with no blank ahead of
    // them.
    for (qsizetype k = 0; k < answers.size(); ++k)
        EXPECT_EQ(answers[k], QStringLiteral("　=　") + QString::fromUtf8(typed[k].answer)) << typed[k].keys;

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("saved.ebb"));
    const QString savedAgain = folder.filePath(QStringLiteral("saved-again.ebb"));
    // Save, read, split and load, then save the loaded history again; the two files must match
    // byte for byte.
    ASSERT_TRUE(WriteBlackboardFile(saved, ColumnLines(calc.History().ShownExpressions()), answers).ok);
    const BlackboardFileRead read = ReadBlackboardFile(saved);
    ASSERT_TRUE(read.lines) << read.refusal.toStdString();
    const HistoryFileSplit split = SplitHistoryFile(*read.lines);
    ASSERT_TRUE(split.entries) << split.reason.toStdString();
    Calculator loaded;
    ASSERT_TRUE(loaded.History().Replace(split.entries->expressions, split.entries->answers));
    EXPECT_EQ(loaded.History().ShownAnswers(), calc.History().ShownAnswers());
    ASSERT_TRUE(WriteBlackboardFile(savedAgain, ColumnLines(loaded.History().ShownExpressions()),
                                    ColumnLines(loaded.History().ShownAnswers()))
                    .ok);
    EXPECT_EQ(ReadBytes(savedAgain), ReadBytes(saved));
    // Guards the comparison above: ReadBytes gives empty on failure, and two empty reads would
    // compare equal.
    EXPECT_FALSE(ReadBytes(saved).isEmpty());
}

TEST(CalculatorFileTest, FilesOfOneToFiftyEntriesSplitIntoTheirExpressionsAndAnswers)
{
    struct Case {
        const char *name;
        QStringList lines;
        int entries;
        QString lastAnswer;
    };
    // Fifty entries take 102 lines: fifty problems, an empty line, fifty answers and a closing
    // empty line. The closing empty line may be left out, and answers may be empty or begin with
    // the main window's equals sign.
    const Case cases[] = {
        {"one entry", CalculatorFile(1), 1, QStringLiteral("　=　 1+1")},
        {"fifty entries in 102 lines", CalculatorFile(50), 50, QStringLiteral("　=　 50+1")},
        {"a main-window export of 36", MainWindowExport(36), 36, QStringLiteral("＝36+2")},
        {"empty answer lines of a short set", BlackboardFileLines({"(1)　1＋1＝", "(2)　"}, {"＝2", ""}), 2, ""},
        {"without its closing empty line", CalculatorFile(3).mid(0, 7), 3, QStringLiteral("　=　 3+1")},
        {"one entry without its closing empty line", {"(1)　 1　＋　 1", "", "　=　 2"}, 1, QStringLiteral("　=　 2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFileSplit split = SplitHistoryFile(c.lines);
        ASSERT_TRUE(split.entries) << split.reason.toStdString();
        EXPECT_TRUE(split.reason.isEmpty());
        ASSERT_EQ(split.entries->expressions.size(), c.entries);
        ASSERT_EQ(split.entries->answers.size(), c.entries);
        EXPECT_EQ(split.entries->expressions.first(), c.lines.first());
        EXPECT_EQ(split.entries->answers.last(), c.lastAnswer);
    }
}

TEST(CalculatorFileTest, FilesThatAreNoHistoryOfOneToFiftyEntriesAreRefusedWithTheirReason)
{
    // In a three-entry file the problems sit at indexes 0 to 2, the separator at 3, the answers at
    // 4 to 6 and the closing line at 7; each copy spoils one of these.
    QStringList missingSeparator = CalculatorFile(3);
    missingSeparator[3] = QStringLiteral("(4)　 4　＋　 1");
    QStringList missingClosingLine = CalculatorFile(3);
    missingClosingLine[7] = QStringLiteral("　=　 4+1");
    QStringList emptyProblem = CalculatorFile(3);
    emptyProblem[1].clear();
    // Fifty entries and one extra empty line make 103 lines, refused as too many problems rather
    // than as a count mismatch.
    QStringList oneLineTooMany = CalculatorFile(50);
    oneLineTooMany.append(QString());

    struct Case {
        const char *name;
        QStringList lines;
        QString reason;
    };
    // Five lines of a two-entry file hold two problems, the separator, one answer and an empty
    // line, so problems and answers do not pair up.
    const Case cases[] = {
        {"no line", {}, NoProblemsReason},
        {"two empty lines", {"", ""}, NoProblemsReason},
        {"five lines, the last empty", CalculatorFile(2).mid(0, 4) << QString(), LineCountMismatchReason},
        {"103 lines", oneLineTooMany, TooManyProblemsReason},
        {"51 entries", CalculatorFile(51), TooManyProblemsReason},
        {"no empty line after the problems", missingSeparator, LineCountMismatchReason},
        {"an answer in place of the closing empty line", missingClosingLine, LineCountMismatchReason},
        {"an empty problem line", emptyProblem, EmptyProblemLineReason.arg(2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFileSplit split = SplitHistoryFile(c.lines);
        EXPECT_FALSE(split.entries);
        EXPECT_EQ(split.reason, c.reason);
    }
}

// Four typed entries, then a load of two: the count drops to two, but the slots above keep the
// typed entries.
TEST(CalculatorFileTest, ALoadReplacesTheShownEntriesAndLeavesTheSlotsAboveAsTheyWere)
{
    Calculator calc;
    Press(calc, QStringLiteral("1+1=2+2=3+3=4+4="));
    ASSERT_TRUE(calc.History().Replace({"(1)　7＋1＝", "(2)　8＋1＝"}, {"＝8", "＝9"}));
    EXPECT_EQ(calc.History().EntryCount(), 2);
    // The shown columns put CR LF after every line, the last included.
    EXPECT_EQ(calc.History().ShownExpressions(), QStringLiteral("(1)　7＋1＝\r\n(2)　8＋1＝\r\n"));
    EXPECT_EQ(calc.History().ShownAnswers(), QStringLiteral("＝8\r\n＝9\r\n"));
    EXPECT_EQ(calc.History().ExpressionLine(3), QStringLiteral("(3)　 3　＋　 3"));
    ASSERT_TRUE(calc.History().StepForward()); // the entry kept above comes back
    EXPECT_EQ(calc.History().AnswerLine(3), QStringLiteral("　=　6"));

    // An empty load and one with more problems than answers are both refused and change nothing:
    // the count stays at the three reached by the step forward.
    EXPECT_FALSE(calc.History().Replace({}, {}));
    EXPECT_FALSE(calc.History().Replace({"(1)　1＋1＝"}, {}));
    EXPECT_EQ(calc.History().EntryCount(), 3);
}

TEST(CalculatorFileTest, ColumnLinesAreTheShownLinesWithoutTheirEnds)
{
    // Splitting on CR LF drops the empty piece after the last line end and keeps trailing blanks;
    // an empty column gives no lines.
    EXPECT_EQ(ColumnLines(QStringLiteral("a　\r\nb\r\n")), (QStringList{"a　", "b"}));
    EXPECT_EQ(ColumnLines(QString()), QStringList());
}

// A missing file yields no lines and a refusal that names why it could not be opened.
TEST(CalculatorFileTest, AFileThatCannotBeOpenedGivesNoLinesAndTheCause)
{
    QTemporaryDir folder;
    const BlackboardFileRead read = ReadBlackboardFile(folder.filePath(QStringLiteral("missing.ebb")));
    EXPECT_FALSE(read.lines);
    EXPECT_EQ(read.refusal, QStringLiteral("ファイルを開けませんでした。(ファイルが見つかりません)"));
}

} // namespace
