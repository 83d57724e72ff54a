// The main window as one: the panels reach one another through the window, the
// generators draw from every panel, a click on a problem replaces it, the print
// buttons print what the lists hold, and nothing starts while a set is being drawn.
#include "common/colors.h"
#include "common/drawing/printer.h"
#include "generation/comma_options.h"
#include "generation/fraction_panel.h"
#include "generation/problem_set.h"
#include "main_window_fixture.h"
#include "worksheet/worksheet_print.h"

#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Operation indices passed to `Choose`.
constexpr int Addition = 0;
constexpr int Multiplication = 2;
constexpr int Fractions = 6;

class WiringTest : public MainWindowTest {
protected:
    // Always reads the twelve row labels, whatever the problem count.
    static QStringList RowLabelCaptions()
    {
        QStringList captions;
        for (int i = 0; i < 12; ++i)
            captions << Main().Label2[i]->Caption();
        return captions;
    }
};

// ---- What one panel's handler asks of another, through the window

TEST_F(WiringTest, ThePanelsReachTheirNeighboursThroughTheWindow)
{
    // Each step acts on one panel and checks the effect on another. Steps run in order on shared
    // window state, so later steps build on earlier ones, such as the fraction switch before the
    // status and unit steps.
    struct Step {
        const char *name;
        std::function<void()> action;
        std::function<bool()> done;
    };
    Form1 &w = Main();
    Choose(Addition);
    // `pmk_Click` puts the window in edit mode, where the panels' handlers are exercised.
    w.pmk_Click();
    const Step steps[] = {
        {"the operator × hides the unit of B",
         [&] {
             // The unit box is first shown and given a value, so the check sees that × both hides
             // it and empties it.
             w.Units->Combo9->setVisible(true);
             w.Units->Combo9->setText(QStringLiteral("g"));
             w.Panel->Combo7->setText(gen::TimesSign);
         },
         [&] { return w.Units->Combo9->isHidden() && w.Units->Combo9->Text().isEmpty(); }},
        {"a new operator turns unit conversion off",
         [&] {
             // `Option34` is set first, so the switch to `Option35` can only come from the
             // operator handler.
             w.Units->Option34->setValue(true);
             w.Panel->Combo7->setText(gen::MinusSign);
         },
         [&] { return w.Units->Option35->Value(); }},
        {"a ones digit picked from the list enables the 8×8 grid",
         [&] {
             // The grid option is disabled first, so its enabling must come from the list pick.
             w.CountPrint->Option5->setEnabled(false);
             w.Panel->Combo3->setListIndex(1);
         },
         [&] { return w.CountPrint->Option5->Enabled(); }},
        {"fixed digits turn the fraction digit boxes yellow",
         [&] { w.Panel->Option53->setValue(true); },
         [&] { return w.Fractions->Combo51[0]->BackColor() == rt::FromVbColor(0x00FFFF); }},
        {"the 6×6 grid turns them white again",
         [&] { w.CountPrint->Option4->setValue(true); },
         [&] { return w.Fractions->Combo53[4]->BackColor() == rt::FromVbColor(0xFFFFFF); }},
        {"twelve problems renumber the row labels and select the minus mark",
         [&] {
             // `Option19` and a stale "13★" caption are set first, so the step sees both the
             // renumbering to " 1★" and the switch to `Option18`.
             w.AnswerMarks->Option19->setValue(true);
             w.Label2[0]->setCaption(QStringLiteral("13★"));
             w.CountPrint->Option22->setValue(true);
         },
         [&] { return w.Label2[0]->Caption() == QStringLiteral(" 1★") && w.AnswerMarks->Option18->Value(); }},
        {"the ratio box names the pattern",
         [&] { w.Fractions->Check55->setValue(1); },
         [&] { return w.Combo12->Text() == QStringLiteral("比の問題練習"); }},
        {"the switch button shows the fraction conditions in the window",
         [&] { w.CountPrint->Command8->click(); },
         [&] {
             // After the switch, the integer boxes and carry boxes hide, the fraction digit boxes
             // show, and `Frame4` moves to Left 360.
             return w.FractionMode() && w.Panel->Combo1->isHidden() && !w.Fractions->Combo51[0]->isHidden()
                 && w.Frame4->Left() == 360 && w.Panel->Combo11[0]->isHidden();
         }},
        {"a typed title shows in status panel 5",
         [&] { w.Combo13->setText(QStringLiteral("かけ算の練習")); },
         [&] { return StatusPanel(5) == QStringLiteral("かけ算の練習"); }},
        {"a click on the answer unit rewrites the answers",
         [&] {
             // List2 holds one answer ending in c㎡. With `Combo8` at ㎝, a click on the unit label
             // must rewrite it to "＝12㎝".
             w.List2->Clear();
             w.List2->AddItem(QStringLiteral("＝12c㎡"));
             w.Units->Combo8->setText(QStringLiteral("㎝"));
             w.Units->Label21->setCaption(QStringLiteral("c㎡"));
             QTest::mouseClick(w.Units->Label21, Qt::LeftButton);
         },
         [&] { return w.List2->List(0) == QStringLiteral("＝12㎝"); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Each step's action runs before its check, and a failure is traced by the step's name.
        step.action();
        EXPECT_TRUE(step.done());
    }
}

// ---- The settings the generator draws from

TEST_F(WiringTest, TheGeneratorDrawsFromEveryPanel)
{
    Choose(Multiplication);
    // Pattern 11 with options 32 and 24 gives 36 problems, each answer with its commas set as
    // option 32 asks.
    Main().Label1_Click(11); // three-digit numbers ending in 0, multiplied
    Main().Commas->Option32->setValue(true);
    Main().CountPrint->Option24->setValue(true);

    Main().GenerateProblemSet();

    ASSERT_EQ(Main().List1->ListCount(), 36);
    for (const QString &answer : Rows(*Main().List2)) {
        // With ＝ and commas removed, a comma must appear exactly when five or more characters
        // remain. For example, "＝12,000" leaves "12000" (5) and needs a comma, while "＝9000"
        // leaves 4 and must have none.
        const QString digits = QString(answer).remove(u'＝').remove(u',');
        EXPECT_EQ(answer.contains(u','), digits.size() >= 5) << answer.toStdString();
    }

    Choose(Addition);
    Main().Label1_Click(7);
    // With `Option31` and the unit g, every answer must end in g.
    Main().Commas->Option31->setValue(true);
    Main().Units->Combo8->setText(QStringLiteral("g"));
    Main().GenerateProblemSet();

    EXPECT_EQ(Main().List1->ListCount(), 12);
    for (const QString &answer : Rows(*Main().List2))
        EXPECT_TRUE(answer.endsWith(u'g')) << answer.toStdString();
}

// ---- A click on a problem

TEST_F(WiringTest, AClickOnAProblemReplacesItWithOneAtTheEnd)
{
    for (int operation : {Addition, Fractions}) {
        SCOPED_TRACE(operation);
        Choose(operation);
        Main().Label1_Click(3);
        QStringList before = Rows(*Main().List1);
        const int count = before.size();

        // Pressing row 2 removes it and appends a new problem. The count stays the same, and the
        // first count−1 rows are the old ones without row 2.
        ClickRow(*Main().List1, 2);

        const QStringList after = Rows(*Main().List1);
        ASSERT_EQ(after.size(), count);
        before.removeAt(2);
        EXPECT_EQ(after.mid(0, count - 1), before);
        EXPECT_EQ(Main().List2->ListCount(), count);
        if (operation == Fractions) {
            // For fractions, the stored fraction rows must still match both lists after the
            // replacement.
            EXPECT_TRUE(gen::RowsMatchLists(Main().FractionProblemRows(), {after, Rows(*Main().List2)}));
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WiringTest, ReplacingALaterRowShowsItsPageInBothListsWithItsNumbers)
{
    Choose(Addition);
    // `Option23` gives 24 problems, two pages of twelve.
    Main().CountPrint->Option23->setValue(true);
    Main().GenerateProblemSet();
    ASSERT_EQ(Main().List1->ListCount(), 24);

    // Row 13 lies on the second page, rows 12–23. Both lists scroll to top index 12 and the labels
    // read 13★ to 24★.
    Main().ReplaceProblem(13);

    EXPECT_EQ(Main().List1->ListCount(), 24);
    EXPECT_EQ(Main().List1->TopIndex(), 12);
    EXPECT_EQ(Main().List2->TopIndex(), 12);
    EXPECT_EQ(RowLabelCaptions().first(), QStringLiteral("13★"));
    EXPECT_EQ(RowLabelCaptions().last(), QStringLiteral("24★"));

    // Drawing another pattern returns both the lists and the labels to the first page.
    Main().Label1_Click(0);

    EXPECT_EQ(Main().List1->TopIndex(), 0);
    EXPECT_EQ(RowLabelCaptions().first(), QStringLiteral("1★"));
}

// ---- The print buttons

class PrintButtonTest : public WiringTest {
protected:
    void SetUp() override
    {
        WiringTest::SetUp();
        // Clears earlier recordings, so each test sees only the documents it printed.
        Printer().ClearRecordedDocuments();
    }

    static rt::Printer &Printer() { return rt::Printer::Instance(); }
    // Reads only the first page of the first document, and `at()` throws if none was recorded, so
    // callers assert the count first.
    static QStringList PrintedTexts()
    {
        QStringList texts;
        for (const QString &text : Printer().RecordedDocuments().at(0).pages.at(0).texts())
            texts << text;
        return texts;
    }

    // As a member it is constructed before `SetUp`, so everything printed in these tests is
    // recorded rather than sent to a printer.
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
};

TEST_F(PrintButtonTest, ThePrintButtonPrintsTheSetAsItsLayoutAsks)
{
    // With no set drawn, the button only shows the nothing-to-print message.
    Main().Command1_Click();
    EXPECT_EQ(boxes.texts(), QStringList{worksheet::NothingToPrintMessage});
    EXPECT_TRUE(Printer().RecordedDocuments().empty());

    Choose(Addition);
    Main().Label1_Click(0);
    // A mouse click goes through the button's connection rather than calling the handler directly.
    QTest::mouseClick(Main().Command1, Qt::LeftButton);

    ASSERT_EQ(Printer().RecordedDocuments().size(), 1u);
    const QStringList printed = PrintedTexts();
    EXPECT_TRUE(printed.contains(Main().Combo13->Text()));
    // The grid sheet prefixes each problem with its number, so "(1)" joined to List1's first row
    // marks that sheet.
    EXPECT_TRUE(printed.contains(QStringLiteral("(1)") + Main().List1->List(0)));
    EXPECT_TRUE(printed.contains(QStringLiteral("(12)") + Main().List1->List(11)));
}

TEST_F(PrintButtonTest, AFractionSetPrintsTheFractionSheet)
{
    Choose(Fractions);
    Main().Label1_Click(4);

    Main().Command1_Click();

    ASSERT_EQ(Printer().RecordedDocuments().size(), 1u);
    const QStringList printed = PrintedTexts();
    // The fraction sheet shows the numbers on their own, and the joined form below must be absent.
    EXPECT_TRUE(printed.contains(QStringLiteral("(1)")));
    EXPECT_TRUE(printed.contains(QStringLiteral("(10)")));
    EXPECT_FALSE(printed.contains(QStringLiteral("(1)") + Main().List1->List(0))); // not the grid sheet
}

TEST_F(PrintButtonTest, TheRegistrationFramesButtonPrintsWithoutTheChecks)
{
    Choose(Addition);
    Main().pmk_Click();
    Main().Label1_Click(0); // edit mode: nothing drawn

    // In edit mode with nothing drawn, the registration frame's button still prints a sheet,
    // without any message.
    Main().Command5_Click();

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Printer().RecordedDocuments().size(), 1u);
    EXPECT_TRUE(PrintedTexts().contains(QStringLiteral("(1)")));
}

TEST_F(PrintButtonTest, NeitherButtonPrintsTheHelpShownInTheLists)
{
    Choose(Addition);
    Main().Label1_Click(0);
    Trigger(Main().Menus.hpo);
    ClickRow(*Main().List2, 0); // a help page in List1, normal view

    // A help page in List1 is no set, so the main print refuses it.
    Main().Command1_Click();

    EXPECT_EQ(boxes.texts(), QStringList{worksheet::NothingToPrintMessage});
    EXPECT_TRUE(Printer().RecordedDocuments().empty());

    ClickRow(*Main().List2, 1); // the help edit view, with the registration frame
    ASSERT_TRUE(Main().EditMode());

    Main().Command5_Click();

    // The registration frame's button refuses too, adding a second copy of the same message.
    EXPECT_EQ(boxes.texts(), QStringList(2, worksheet::NothingToPrintMessage));
    EXPECT_TRUE(Printer().RecordedDocuments().empty());

    // Once the help ends, that button prints again.
    ClickRow(*Main().List2, 8); // the help ends: the lists are empty, as the message said
    Main().Command5_Click();
    EXPECT_EQ(Printer().RecordedDocuments().size(), 1u) << "the registration frame's button prints again";
}

// ---- While a set is being drawn

// Conditions no problem can meet keep the generator drawing until its bound; the
// window's pending events run meanwhile. A request to close stops the set.
TEST_F(WiringTest, NothingStartsWhileASetIsDrawnAndClosingWaitsForIt)
{
    Choose(Addition);
    Main().Label1_Click(0);
    // Besides making the conditions impossible, this keeps the generator drawing until its bound,
    // so the timer below fires mid-generation.
    Main().Panel->CarryCode = QStringLiteral("111"); // one-digit numbers cannot carry three times
    bool busySeen = false;
    // A zero timer fires while the generator runs the window's pending events. Each call requests
    // a change that must be ignored while the window is busy. The close is held until the set
    // stops.
    QTimer::singleShot(0, &Main(), [&] {
        Form1 &w = Main();
        busySeen = w.Busy();
        w.Label1_Click(5);
        w.ReplaceProblem(0);
        Trigger(w.OperationMenuItem(1));
        w.pmk_Click();
        w.Command1_Click();
        w.close();
    });

    Main().GenerateProblemSet();

    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(boxes.shown().empty());
    // None of the requests took effect: the pattern, the operation and the mode are unchanged, and
    // no print box appeared.
    EXPECT_EQ(Main().SelectedPattern(), 0);
    EXPECT_EQ(Main().CurrentOperation(), Addition);
    EXPECT_FALSE(Main().EditMode());
    EXPECT_TRUE(rt::Windows::isLoaded<Form1>());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(Main().List1->ListCount(), 0); // the stopped set made no problem
    EXPECT_FALSE(Main().Busy());

    // Only after generation ends do the held close and the deferred deletions run, unloading the
    // window and quitting once.
    QCoreApplication::processEvents();
    FlushDeletes();

    EXPECT_FALSE(rt::Windows::isLoaded<Form1>());
    EXPECT_EQ(quits, 1);
}

} // namespace
