// The features the main window reaches through its own buttons and menus, driven
// offscreen through Form1 as a teacher drives them: the registration frame, the
// problem-set file, the built-in help, the menu-name editor and the access restriction.
#include "common/drawing/printer.h"
#include "common/filedialog.h"
#include "main/menu_editor.h"
#include "main_window_fixture.h"
#include "worksheet/problem_set_io.h"

#include <QDir>
#include <QTest>

namespace {

// Operation indices for `Choose` (`Addition`, `Fractions`, `Free1`) and a pattern index for
// `Label1_Click` (`PatternThree`). They must match the order of the window's operations and
// pattern labels.
constexpr int Addition = 0;
constexpr int Fractions = 6;
constexpr int Free1 = 7;
constexpr int PatternThree = 3; // "２桁＋１桁（繰り上がりあり）"

class WiredFeatureTest : public MainWindowTest {
protected:
    // Looks up a main-window menu item by its ASCII name.
    static rt::MenuItem &Item(const char *name) { return Main().Menu(QString::fromLatin1(name)); }

    // Addition's pattern three in edit mode, with A's tens limited to 4.
    static void ChangePatternThree()
    {
        Choose(Addition);
        Main().pmk_Click();
        Main().Label1_Click(PatternThree);
        // A's tens box is set to "4", unlike the "8" the stored pattern holds (see the first
        // test), so the panel counts as changed.
        Main().Panel->Combo2->setText(QStringLiteral("4"));
    }

    static std::string Joined(const QStringList &rows) { return rows.join(u'|').toStdString(); }

    // Reads the stored pattern table cell itself, not the panel. The first test shows it changes
    // only at 保存, not at 登録.
    static QString &StoredATens() { return Cell(Addition, PatternThree, Column::ATensSetting); }

    // The fields a load applies (3..53) of the header the panel gives now.
    static QStringList AppliedFields()
    {
        // The first three header items are dropped because a load applies only items 3 onward, so
        // save and load can be compared field by field.
        const worksheet::ProblemSetHeader header = worksheet::HeaderFromPanel(Main());
        return QStringList(header.items.begin() + 3, header.items.end());
    }

    // Each `queuePath` answers the next file dialog with that path. `shown()` lists the dialogs
    // that were answered.
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
};

// ---- The registration frame

TEST_F(WiredFeatureTest, APatternTestedRegisteredAndSavedWithTheFramesButtonsIsThereAfterARestart)
{
    ChangePatternThree();
    Main().Combo12->setText(QStringLiteral("たし算の練習"));

    Main().Command2->click(); // "テスト"
    EXPECT_EQ(Main().List1->ListCount(), 12);
    // 登録 marks the pattern registered and the patterns unsaved, but leaves the stored cell at "8"
    // until 保存 writes the file.
    Main().Command3->click(); // "登録"
    EXPECT_EQ(Main().Label12->Caption(), RegisteredText);
    EXPECT_EQ(Main().Label13->Caption(), UnsavedPatternsText);
    EXPECT_TRUE(Main().HasUnsavedPatterns());
    EXPECT_EQ(StoredATens(), QStringLiteral("8")) << "registered, not yet read back";
    Main().Command6->click(); // "保存"
    EXPECT_EQ(Main().Label13->Caption(), SavedPatternsText);
    EXPECT_FALSE(Main().HasUnsavedPatterns());
    EXPECT_EQ(StoredATens(), QStringLiteral("4"));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(u'|').toStdString();

    // `Restart` reads the pattern file again, so the caption and the tens value below come from
    // what was saved.
    Restart();
    Choose(Addition);
    Main().Label1_Click(PatternThree);

    EXPECT_EQ(Main().Label1[PatternThree]->Caption(), QStringLiteral("たし算の練習"));
    EXPECT_EQ(Main().Panel->Combo2->Text(), QStringLiteral("4"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WiredFeatureTest, EditEndYesRegistersAndSavesTheChangedPanel)
{
    ChangePatternThree();
    // The queued Yes answers the save question that 編集終了 asks for the changed panel, the only box
    // expected.
    boxes.queueAnswer(rt::MsgResult::Yes);

    Main().Command7->click(); // "編集終了"

    EXPECT_EQ(boxes.texts(), QStringList{SavePatternsQuestion});
    EXPECT_FALSE(Main().EditMode());
    EXPECT_EQ(StoredATens(), QStringLiteral("4"));
    EXPECT_FALSE(Main().HasUnsavedPatterns());
}

TEST_F(WiredFeatureTest, ADeletedPatternIsGoneFromTheFileAndEditEndAsksNothingMore)
{
    Choose(Addition);
    Main().pmk_Click();
    Main().Label1_Click(PatternThree);
    // This Yes answers the delete question. After the delete, 編集終了 must ask nothing, so exactly
    // one box is shown.
    boxes.queueAnswer(rt::MsgResult::Yes);

    Main().Command9->click(); // "項目削除"
    Main().Command7->click();

    EXPECT_EQ(boxes.shown().size(), 1u) << "only the delete question";
    EXPECT_EQ(Cell(Addition, PatternThree, Column::PatternName), QString());
    EXPECT_FALSE(Main().EditMode());
    EXPECT_FALSE(Main().Label1[PatternThree]->Visible());
    // The deleted pattern's label hides while the next one stays shown.
    EXPECT_TRUE(Main().Label1[PatternThree + 1]->Visible());
}

// ---- The problem-set file

TEST_F(WiredFeatureTest, AProblemSetSavedAndLoadedByTheMenuComesBackWithoutTheFractionRowsOfBefore)
{
    Choose(Addition);
    Main().Label1_Click(7);
    const QStringList problems = Rows(*Main().List1);
    const QStringList answers = Rows(*Main().List2);
    const QStringList savedFields = AppliedFields();
    const QString path = QDir::current().filePath(QStringLiteral("set.sansu"));
    dialogs.queuePath(path);
    Trigger(Item("nsave"));
    ASSERT_TRUE(QFile::exists(path));

    // Drawing fraction pattern 4 leaves fraction rows that the load must clear.
    Choose(Fractions);
    Main().Label1_Click(4);
    ASSERT_FALSE(Main().FractionProblemRows().empty());
    dialogs.queuePath(path);

    Trigger(Item("dopen"));

    EXPECT_EQ(Rows(*Main().List1), problems);
    EXPECT_EQ(Rows(*Main().List2), answers);
    EXPECT_TRUE(Main().FractionProblemRows().empty());
    EXPECT_EQ(AppliedFields(), savedFields);
    EXPECT_EQ(StatusPanel(5), Main().Combo13->Text());
    // Two dialogs were answered: the save and the open.
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(u'|').toStdString();

    // Still in fraction mode: the fraction sheet has no rows for these lists.
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Printer::Instance().ClearRecordedDocuments();
    Main().Command1_Click();
    EXPECT_TRUE(rt::Printer::Instance().RecordedDocuments().empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Exclamation);
}

// Qt makes a row current when the focus comes to List1 by Tab or with the window's
// activation (the file dialog closing): no choice of the teacher's. One press on a
// problem of a loaded set replaces that problem alone.
TEST_F(WiredFeatureTest, OnePressOnALoadedSetReplacesThatProblemAlone)
{
    Main().show();
    Main().activateWindow();
    // A real activation is needed, since the focus behaviour under test comes from the window
    // gaining activation. The wait is up to 60000 ms.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main(), 60000));
    Choose(Addition);
    Main().Label1_Click(0);
    const QString path = QDir::current().filePath(QStringLiteral("set.sansu"));
    dialogs.queuePath(path);
    Trigger(Item("nsave"));
    Main().Label1_Click(3);
    dialogs.queuePath(path);
    Trigger(Item("dopen"));
    const QStringList problems = Rows(*Main().List1), answers = Rows(*Main().List2);
    ASSERT_EQ(Main().List1->ListCount(), 12);

    // Tabs through at most 100 focus steps until List1 has the focus. With no focused widget, the
    // key goes to the main window.
    for (int presses = 0; presses < 100 && QApplication::focusWidget() != Main().List1; ++presses)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Main(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Main().List1);
    // A second window takes the activation and gives it back, as a closing file dialog does. List1
    // regaining focus must change no row.
    QWidget otherWindow; // a dialog takes the activation and gives it back
    otherWindow.show();
    otherWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow, 60000));
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main(), 60000));
    EXPECT_EQ(Joined(Rows(*Main().List1)), Joined(problems)) << "the focus replaced a problem";

    // One press on row 1 removes that problem and appends a new one. The first 11 rows must equal
    // the old ones without row 1, and the count stays 12.
    ClickRow(*Main().List1, 1);

    QStringList kept = problems, keptAnswers = answers;
    kept.removeAt(1);
    keptAnswers.removeAt(1);
    EXPECT_EQ(Joined(Rows(*Main().List1).mid(0, 11)), Joined(kept));
    EXPECT_EQ(Joined(Rows(*Main().List2).mid(0, 11)), Joined(keptAnswers));
    EXPECT_EQ(Main().List1->ListCount(), 12);
}

// ---- The built-in help

TEST_F(WiredFeatureTest, TheHelpBorrowsTheListsAndItsEditTopicOpensTheEditBand)
{
    Choose(Fractions);
    Main().Label1_Click(4);
    // The height before the help opens, for comparing once the edit topic is left.
    const double normalHeight = Main().ClientHeight();

    // The help puts its topics in List2 and drops the fraction rows.
    Trigger(Item("hpo"));
    EXPECT_EQ(Rows(*Main().List2), HelpTopics);
    EXPECT_TRUE(Main().FractionProblemRows().empty());

    // Topic 1 enters edit mode, so the window grows past the edit band. List1 shows that topic's
    // page.
    ClickRow(*Main().List2, 1);
    EXPECT_TRUE(Main().EditMode());
    EXPECT_GT(Main().ClientHeight(), Form1::EditBandBottom);
    EXPECT_EQ(Rows(*Main().List1), HelpPages[1]);
    // A press on a help line must not replace it as it would a problem.
    ClickRow(*Main().List1, 0); // a help line is no problem to replace
    EXPECT_EQ(Rows(*Main().List1), HelpPages[1]);

    // Topic 0 leaves edit mode and shrinks the window back to no more than its earlier height.
    ClickRow(*Main().List2, 0);
    EXPECT_FALSE(Main().EditMode());
    EXPECT_LT(Main().ClientHeight(), Form1::EditBandBottom);
    EXPECT_LE(Main().ClientHeight(), normalHeight);
    EXPECT_EQ(Rows(*Main().List1), HelpPages[0]);

    // Topic 8 ends the help: both lists empty and List1's hint is shown.
    ClickRow(*Main().List2, 8);
    EXPECT_EQ(Main().List1->ListCount(), 0);
    EXPECT_EQ(Main().List2->ListCount(), 0);
    EXPECT_EQ(Main().Label14->Caption(), ProblemListHint);
    EXPECT_TRUE(boxes.shown().empty());
}

// ---- The menu-name editor

TEST_F(WiredFeatureTest, TheMenuEditorOpensFromItsMenuAndItsNamesAppearAtTheNextStart)
{
    // The editor's labels must show each operation item's current caption.
    Trigger(Item("MenE"));
    ASSERT_TRUE(rt::Windows::isLoaded<menuE>());
    menuE &editor = rt::Windows::get<menuE>();
    for (int i = 0; i < OperationCount; ++i)
        EXPECT_EQ(editor.Label1[i]->Caption(), Main().OperationMenuItem(i).Caption()) << i;
    editor.Text1[Addition]->setText(QStringLiteral("たしざん"));

    // Saving writes the names and unloads the editor. It is reopened so that closing the main
    // window must unload it, quit once and ask nothing.
    editor.Command2->click(); // "保存"
    FlushDeletes();
    Trigger(Item("MenE"));
    Main().close();
    FlushDeletes();

    EXPECT_TRUE(boxes.shown().empty()) << "the editor's write is no unsaved change";
    EXPECT_FALSE(rt::Windows::isLoaded<menuE>());
    EXPECT_EQ(quits, 1);
    // After `Restart` the addition item takes the name the editor saved.
    Restart();
    EXPECT_EQ(Main().OperationMenuItem(Addition).Caption(), QStringLiteral("たしざん"));
}

// ---- The access restriction

TEST_F(WiredFeatureTest, TheRestrictionMenusHideTickedLabelsAndKeepEditingLocked)
{
    Choose(Addition);
    // Ticking pattern 2's check makes the restriction hide its label.
    Main().Check1[2]->setValue(1);

    // With `ctlo`, the ticked label hides, the others stay, and the operation's menu item is
    // disabled.
    Trigger(Item("ctlo"));
    EXPECT_FALSE(Main().Label1[2]->Visible());
    EXPECT_TRUE(Main().Label1[3]->Visible());
    EXPECT_FALSE(Main().OperationMenuItem(Addition).Enabled());

    // `ho` locks editing independently of `ctlo`/`ctrn`. `pmk` stays disabled through a view
    // refresh and after `ctrn`, until `hy` enables it.
    Trigger(Item("ho"));
    Choose(Free1); // refreshes the normal view, which enables pmk
    EXPECT_FALSE(Item("pmk").Enabled());
    Trigger(Item("ctrn"));
    EXPECT_TRUE(Main().OperationMenuItem(Addition).Enabled());
    EXPECT_FALSE(Item("pmk").Enabled());

    Trigger(Item("hy"));
    EXPECT_TRUE(Item("pmk").Enabled());
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
