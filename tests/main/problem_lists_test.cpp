// The problem and answer lists driven offscreen: which replacement a click on a
// problem asks for, nothing while the help occupies the lists, and the two lists and
// the row labels scrolling together.
#include "main/builtin_help.h"
#include "main/problem_lists.h"

#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the main window. It answers the two mode questions from fields the test sets, and
// records each call as a string in `calls`, in order, with the row index for replacements. A test
// can then compare the whole sequence of requests with one expected list.
class FakeHost : public ProblemListsHost {
public:
    bool FractionMode() const override { return fractionMode; }
    bool ReductionOrRatioChosen() const override { return reductionOrRatio; }
    void ClearLists() override { calls << QStringLiteral("ClearLists"); }
    void GenerateProblemSet() override { calls << QStringLiteral("GenerateProblemSet"); }
    void GenerateFractionSet() override { calls << QStringLiteral("GenerateFractionSet"); }
    void GenerateReduceSet() override { calls << QStringLiteral("GenerateReduceSet"); }
    void ReplaceProblem(int index) override { calls << QStringLiteral("ReplaceProblem %1").arg(index); }
    void ReplaceFractionProblem(int index) override { calls << QStringLiteral("ReplaceFractionProblem %1").arg(index); }
    void ReplaceReduceProblem(int index) override { calls << QStringLiteral("ReplaceReduceProblem %1").arg(index); }
    void MarkAnswers() override { calls << QStringLiteral("MarkAnswers"); }

    // Set by a test before it acts; ProblemLists reads these two through FractionMode and
    // ReductionOrRatioChosen.
    bool fractionMode = false;
    bool reductionOrRatio = false;
    // A test clears this before the action it checks, so only that action's calls remain.
    QStringList calls;
};

// The lists, the row labels and the hint line where the main window places them.
class ProblemListsTest : public ::testing::Test {
protected:
    // Builds the problems, answers, twelve row labels "1★" to "12★" and the hint label on one
    // client widget. ProblemLists is built last because it takes references to the host and every
    // widget. The client is shown so that rows have visual rectangles and scroll bars get ranges.
    ProblemListsTest()
    {
        client.resize(914, 420);
        List1 = new rt::ListBox(&client);
        List1->setFontSize(14.25);
        List1->Move(7560, 480, 3015, 3480);
        List2 = new rt::ListBox(&client);
        List2->setFontSize(14.25);
        List2->Move(10680, 480, 2775, 3480);
        for (int i = 0; i < 12; ++i) {
            auto *label = new rt::Label(&client, QStringLiteral("%1★").arg(i + 1));
            label->Move(7080, 540 + 280 * i, 480, 255);
            Label2.add(i, label);
        }
        Label14 = new rt::Label(&client, ProblemListHint);
        lists = std::make_unique<ProblemLists>(host, *List1, *List2, Label2, *Label14);
        client.show();
    }

    // Adds `rows` matching pairs, so row i of each list belongs together: Fill(2) gives "0＋1" with
    // "＝1" and "1＋1" with "＝2".
    void Fill(int rows)
    {
        for (int i = 0; i < rows; ++i) {
            List1->AddItem(QStringLiteral("%1＋1").arg(i));
            List2->AddItem(QStringLiteral("＝%1").arg(i + 1));
        }
    }

    // The teacher clicks a row of the list.
    static void ClickRow(rt::ListBox &list, int row)
    {
        // The click lands on the centre of the row's rectangle in the viewport, so it passes
        // through Qt's mouse handling rather than setting the index directly.
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

    QStringList LabelCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < 12; ++i)
            captions << Label2[i]->Caption();
        return captions;
    }

    // The captions expected when row first−1 is at the top: Numbered(25) gives "25★" through
    // "36★".
    static QStringList Numbered(int first)
    {
        QStringList captions;
        for (int i = 0; i < 12; ++i)
            captions << QStringLiteral("%1★").arg(first + i);
        return captions;
    }

    // Declared first, so it is destroyed last; it parents every list and label, and `lists` is
    // destroyed before it.
    QWidget client;
    rt::ListBox *List1;
    rt::ListBox *List2;
    rt::ControlArray<rt::Label> Label2;
    rt::Label *Label14;
    FakeHost host;
    std::unique_ptr<ProblemLists> lists;
};

TEST_F(ProblemListsTest, AClickOnAProblemAsksForAProblemOfTheKindThePanelShows)
{
    struct Case {
        bool fractionMode;
        bool reductionOrRatio;
        const char *call;
    };
    const Case cases[] = {
        {false, false, "ReplaceProblem 3"},
        // The fraction boxes mean nothing outside fraction mode.
        {false, true, "ReplaceProblem 3"},
        {true, false, "ReplaceFractionProblem 3"},
        {true, true, "ReplaceReduceProblem 3"},
    };
    // Twelve rows, so row 3 is in view for each click.
    Fill(12);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call);
        host.calls.clear();
        host.fractionMode = c.fractionMode;
        host.reductionOrRatio = c.reductionOrRatio;
        // Each case starts from no selection, so every click on row 3 changes the selection anew.
        List1->setListIndex(-1);

        ClickRow(*List1, 3);

        EXPECT_EQ(host.calls, QStringList{QString::fromUtf8(c.call)});
    }
}

// Label14 shows the help hint and the lists hold a help page and its topics, the way the help
// fills them.
TEST_F(ProblemListsTest, AClickOnAHelpLineReplacesNothing)
{
    Label14->setCaption(HelpShownHint);
    for (const QString &line : HelpPages[0])
        List1->AddItem(line);
    for (const QString &topic : HelpTopics)
        List2->AddItem(topic);

    ClickRow(*List1, 2);

    // On failure, the recorded calls are printed joined by '|'.
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(List2->ListCount(), HelpTopics.size());
}

TEST_F(ProblemListsTest, ScrollingTheProblemsMovesTheAnswersAndRenumbersTheRowLabels)
{
    Fill(36);
    // The checks below read a scroll bar value of 24 as row 24 at the top. The assertion stops the
    // test if 36 rows cannot scroll that far.
    ASSERT_GE(List1->verticalScrollBar()->maximum(), 24);

    List1->verticalScrollBar()->setValue(24); // the teacher drags the scroll bar

    EXPECT_EQ(List2->TopIndex(), 24);
    EXPECT_EQ(lists->ProblemListTop, 24);
    EXPECT_EQ(LabelCaptions(), Numbered(25));
    // The marks are coloured after the labels show the rows in view, once.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("MarkAnswers")});
}

TEST_F(ProblemListsTest, ScrollingTheAnswersMovesTheProblemsAndTheLabelsFollow)
{
    Fill(36);
    // The first move to 24 makes the later move to 5 a real change for both lists; the clear then
    // keeps only the answers' scroll.
    List1->verticalScrollBar()->setValue(24);
    host.calls.clear();

    List2->verticalScrollBar()->setValue(5);

    EXPECT_EQ(List1->TopIndex(), 5);
    EXPECT_EQ(lists->ProblemListTop, 5);
    EXPECT_EQ(LabelCaptions(), Numbered(6));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("MarkAnswers")});
}

TEST_F(ProblemListsTest, TheLabelsNumberTheRowsListOneShowsWhenTheAnswersScrollFurther)
{
    // A short problem list: List1 cannot follow List2 all the way down.
    Fill(14);
    for (int i = 0; i < 22; ++i)
        List2->AddItem(QStringLiteral("＝"));
    // Read from the window rather than fixed, since List1's greatest top row depends on how many
    // rows fit.
    const int list1Bottom = List1->verticalScrollBar()->maximum();
    ASSERT_LT(list1Bottom, 20);

    List2->verticalScrollBar()->setValue(20);

    EXPECT_EQ(List1->TopIndex(), list1Bottom);
    EXPECT_EQ(LabelCaptions(), Numbered(list1Bottom + 1));
}

} // namespace
