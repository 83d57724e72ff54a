// The blackboard-mode start's panel restore over the real main window.
#include "blackboard/blackboard_display.h"
#include "blackboard/panel_restore_file.h"
#include "generation/condition_panel.h"
#include "generation/panel_columns.h"
#include "main/frm_splash1.h"
#include "main_window_fixture.h"
#include "support/file_mutations.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

QStringList RestoreLines()
{
    // PanelRestoreLineCount lines, all empty at first; lines after 47 stay empty.
    QStringList lines(blackboard::PanelRestoreLineCount, QString());
    for (int line = 0; line < 45; ++line) {
        // PanelRestoreColumn maps a file line to its pattern column, and FormOf gives the kind of
        // value that column takes.
        switch (PatternRecord::FormOf(blackboard::PanelRestoreColumn(line))) {
        case PatternRecord::Form::Boolean: lines[line] = QStringLiteral("False"); break;
        case PatternRecord::Form::Check: lines[line] = QStringLiteral("0"); break;
        default: lines[line] = QStringLiteral("5"); break;
        }
    }
    lines[6] = QStringLiteral("－");
    lines[7 + 3] = lines[11 + 3] = lines[26] = lines[29] = lines[36] = QStringLiteral("True");
    lines[25] = QStringLiteral("＋");
    lines[45] = lines[46] = lines[47] = QStringLiteral("なし");
    return lines;
}

class PanelRestoreTest : public MainWindowTest {
protected:
    // Writing the file and then clearing Label23's caption makes the window read the file, so
    // tests check the panel and the boxes right after.
    void Restore(const QStringList &lines)
    {
        WriteBytes(blackboard::PanelRestoreFileName, Cp932Lines(lines));
        Main().Label23->setCaption(QString());
    }
    // A refused file must leave the operator and the first carry text unset, keep edit mode, and
    // end with the restore-failure message.
    void ExpectRefused(const QStringList &lines)
    {
        Restore(lines);
        EXPECT_NE(Main().Panel->Combo7->Text(), QStringLiteral("－"));
        EXPECT_NE(Main().Panel->Combo11[0]->Text(), QStringLiteral("なし"));
        EXPECT_TRUE(Main().EditMode());
        ASSERT_FALSE(boxes.texts().isEmpty());
        EXPECT_TRUE(boxes.texts().last().startsWith(QStringLiteral("sansuTMP.txt を読み込めなかったため")));
    }
};

TEST_F(PanelRestoreTest, RestoresTheOperatorAndCarryTextsButNotTheCarryCode)
{
    // Kept to show that the restore leaves the carry code alone even while the operator and carry
    // texts change.
    const QString carryCode = Main().Panel->CarryCode;
    // Label23 reads "Label23" before the restore, so the empty caption that Restore sets is a
    // change.
    EXPECT_EQ(Main().Label23->Caption(), QStringLiteral("Label23"));
    Restore(RestoreLines());
    EXPECT_EQ(Main().Panel->Combo7->Text(), QStringLiteral("－"));
    // Label25 follows the restored operator: "－" gives くり下がり.
    EXPECT_EQ(Main().Panel->Label25->Caption(), QStringLiteral("くり下がり"));
    EXPECT_EQ(Main().Panel->Combo11[0]->Text(), QStringLiteral("なし"));
    EXPECT_EQ(Main().Panel->CarryCode, carryCode);
    EXPECT_TRUE(Main().EditMode());
    EXPECT_TRUE(boxes.shown().empty());
}

// The formula preview reads what the digit boxes hold after the restore: here the nines
// that releasing the fixed digits puts back after the operator's handler showed the file's.
TEST_F(PanelRestoreTest, ThePreviewShowsTheRestoredDigits)
{
    QStringList lines = RestoreLines();
    lines[0] = lines[3] = lines[4] = QStringLiteral("0");
    lines[1] = lines[2] = lines[5] = QStringLiteral("9");
    lines[35] = lines[36] = QStringLiteral("True");
    Restore(lines);
    // Combo1 reading 9 shows the nines were back before the preview was built; the preview has two
    // three-digit nines around the minus.
    ASSERT_EQ(Main().Panel->Combo1->Text(), QStringLiteral("9"));
    EXPECT_EQ(Main().Panel->Label9->Caption(), QStringLiteral(" 999－ 999"));
}

TEST_F(PanelRestoreTest, FixingThenReleasingTheDigitsSetsThemBackToNine)
{
    QStringList lines = RestoreLines();
    lines[35] = lines[36] = QStringLiteral("True");
    Restore(lines);
    EXPECT_TRUE(Main().Panel->Option54->Value());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Main().Panel->DigitCombo(i + 1)->Text(), QStringLiteral("9")) << "Combo" << i + 1;
}

TEST_F(PanelRestoreTest, LinesAfterTheSixtiethAreNotRead)
{
    QStringList lines = RestoreLines();
    // Ten extra lines follow the file's lines; only the first sixty are read, so the restore
    // succeeds with no message.
    for (int extra = 0; extra < 10; ++extra)
        lines.append(QStringLiteral("たぶん"));
    Restore(lines);
    EXPECT_EQ(Main().Panel->Combo7->Text(), QStringLiteral("－"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PanelRestoreTest, ShortFileSetsNothingAndSaysSo)
{
    // 59 lines, one short of the sixty the restore reads.
    ExpectRefused(RestoreLines().mid(0, 59));
}

// A restore file that cannot be read, or that the text reader refuses, gets the restore
// message with its cause, and the panel stays as it was.
TEST_F(PanelRestoreTest, AFileThatCannotBeReadSetsNothingAndSaysWhy)
{
    const QString restoreFile = blackboard::PanelRestoreFileName;
    const QByteArray good = Cp932Lines(RestoreLines());
    // Finds the CR LF pair on each side of the operator line (index 6) in the encoded file; + 2
    // skips the leading pair so seventhLine points at that line's first byte.
    const qsizetype seventhLine = good.indexOf("\r\n\x81\x7C\r\n") + 2; // "－"
    // Each case puts one kind of unreadable file where the restore file goes, and gives the cause
    // the message must end with. Appending maxBytes newlines pushes the file past its bounds
    // whatever the good file's size. The UTF-8 case swaps the operator's two bytes for three
    // bytes.
    const struct {
        const char *name;
        std::function<void()> put;
        QString cause;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(restoreFile)); }, QStringLiteral("同じ名前のフォルダーがあります")},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), restoreFile)); },
         QStringLiteral("パイプや装置など、ふつうのファイルでないものは読み込めません")},
        {"beyond its bounds", [&] { WriteBytes(restoreFile, good + QByteArray(blackboard::PanelRestoreFileBounds.maxBytes, '\n')); },
         QStringLiteral("16KBをこえるファイルは読み込めません")},
        {"UTF-8 on line 7", [&] { WriteBytes(restoreFile, QByteArray(good).replace(seventhLine, 2, "\xEF\xBC\x8D")); },
         QStringLiteral("7行目に読み取れない文字があります")},
        {"NUL on line 7", [&] { WriteBytes(restoreFile, QByteArray(good).insert(seventhLine, '\0')); },
         QStringLiteral("7行目に読み取れない文字があります")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes both a file and a folder so whatever the previous case left is gone; only one of
        // the two applies each time.
        QFile::remove(restoreFile);
        QDir().rmdir(restoreFile);
        c.put();
        // Label23 gets its caption back first, so clearing it on the next line is a change and
        // starts the read, as in Restore.
        Main().Label23->setCaption(QStringLiteral("Label23"));

        Main().Label23->setCaption(QString());

        EXPECT_NE(Main().Panel->Combo7->Text(), QStringLiteral("－"));
        EXPECT_NE(Main().Panel->Combo11[0]->Text(), QStringLiteral("なし"));
        ASSERT_FALSE(boxes.texts().isEmpty());
        // The whole message is compared: the file name, then the cause in full-width parentheses.
        EXPECT_EQ(boxes.texts().last(),
                  QStringLiteral("sansuTMP.txt を読み込めなかったため、条件を復元しませんでした。（%1）").arg(c.cause));
    }
}

TEST_F(PanelRestoreTest, BadLineSetsNothingAndSaysSo)
{
    QStringList lines = RestoreLines();
    lines[9] = QStringLiteral("たぶん");
    ExpectRefused(lines);
}

class PanelRestoreFuzzTest : public PanelRestoreTest {
protected:
    // What the restore may set: the panel's pattern columns and the carry texts.
    static QStringList PanelState()
    {
        // RecordOfPanels with a default PatternIdentity collects only what the panels hold; the
        // carry texts are appended because the restore sets them as well.
        const PatternRecord record = RecordOfPanels(Main().PatternPanelsOfWindow(), PatternIdentity{});
        QStringList state(record.columns.begin(), record.columns.end());
        for (int i = 0; i < 3; ++i)
            state << Main().Panel->Combo11[i]->Text();
        return state;
    }

    // startCase gives each mutation its own guard, named by the mutation's description.
    testsupport::HangWatchdog watchdog;
};

// Damaged copies of a restore file: one that is refused says so and leaves the panel as it
// was, one that is taken says nothing; no crash and no hang.
TEST_F(PanelRestoreFuzzTest, ADamagedFileIsRestoredOrRefusedWithoutAChange)
{
    // 150 mutations of the good file from a fixed seed, so every run gets the same damaged files.
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(Cp932Lines(RestoreLines()), 20240044, 150)) {
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        QFile::remove(blackboard::PanelRestoreFileName);
        WriteBytes(blackboard::PanelRestoreFileName, file.bytes);
        // Entering edit mode first means a refused file leaves the window as the restore's request
        // would.
        Main().EnterEditMode(); // as the restore's request does before it reads
        const QStringList before = PanelState();
        const qsizetype shownBefore = boxes.texts().size();

        Main().LoadPanelSettings();

        // Works out the outcome apart from the window: the file is refused when the bounded reader
        // would not take its bytes, or when the line check reports a problem in the first sixty
        // lines.
        const bool refused = !testsupport::IsTakenByTheReader(file.bytes, blackboard::PanelRestoreFileBounds) ||
                             blackboard::CheckPanelRestoreLines(testsupport::LinesOf(file.bytes).mid(0, 60));
        if (!refused) {
            // An accepted file adds no message; the panel may change, so it is not compared.
            ASSERT_EQ(boxes.texts().size(), shownBefore);
            continue;
        }
        ASSERT_EQ(boxes.texts().size(), shownBefore + 1);
        ASSERT_TRUE(boxes.texts().last().startsWith(QStringLiteral("sansuTMP.txt を読み込めなかったため")));
        // A refused file adds exactly one restore-failure message and leaves the columns and carry
        // texts exactly as they were.
        ASSERT_EQ(PanelState(), before);
    }
}

// The program started with a restore file in its folder.
class BlackboardStartTest : public WindowTest {
protected:
    // Only the pattern file is written here; each test decides whether a restore file is present
    // before StartProgram.
    void SetUp() override
    {
        WindowTest::SetUp();
        WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(DefaultPatternLines()));
    }
    void TearDown() override
    {
        rt::Windows::unload<frmSplash1>();
        rt::Windows::unload<Form18>(rt::UnloadMode::AppClosing);
        WindowTest::TearDown();
    }

    static void WriteRestoreFile() { WriteBytes(blackboard::PanelRestoreFileName, Cp932Lines(RestoreLines())); }
    static Form1 &Main() { return rt::Windows::get<Form1>(); }
    static frmSplash1 &Choice() { return rt::Windows::get<frmSplash1>(); }
    // Checks isLoaded before calling get, so an unloaded choice window simply counts as not shown.
    static bool ChoiceShown() { return rt::Windows::isLoaded<frmSplash1>() && Choice().Visible(); }
    static bool MainShown() { return rt::Windows::isLoaded<Form1>() && Main().Visible(); }
};

TEST_F(BlackboardStartTest, WithoutARestoreFileTheMainWindowOpensAtOnce)
{
    // Without sansuTMP.txt no choice window loads, and Label23 keeps its caption.
    StartProgram();
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(rt::Windows::isLoaded<frmSplash1>());
    EXPECT_EQ(Main().Label23->Caption(), QStringLiteral("Label23"));
}

TEST_F(BlackboardStartTest, TheBlackboardStartRestoresThePanelAndShowsTheStripWithTheInstructions)
{
    WriteRestoreFile();
    StartProgram();
    ASSERT_TRUE(ChoiceShown());
    EXPECT_FALSE(rt::Windows::isLoaded<Form1>());

    // Command1 takes the blackboard start; FlushDeletes destroys the closed choice window before
    // the checks.
    Choice().Command1->click();
    FlushDeletes();

    EXPECT_FALSE(rt::Windows::isLoaded<frmSplash1>());
    ASSERT_TRUE(MainShown());
    Form1 &w = Main();
    EXPECT_FALSE(w.EditMode()) << "the blackboard request leaves edit mode";
    EXPECT_EQ(w.Panel->Combo7->Text(), QStringLiteral("－"));
    EXPECT_TRUE(w.Label23->Caption().isEmpty());
    EXPECT_TRUE(w.Panel->Label24->Caption().isEmpty());
    EXPECT_FALSE(w.List1->Visible()) << "the strip";
    // The main window becomes a strip: List1 is hidden and the window's top sits 2800 above the
    // screen's bottom.
    EXPECT_DOUBLE_EQ(w.OuterTop(), rt::ScreenHeight() - 2800);
    ASSERT_TRUE(rt::Windows::isLoaded<Form18>());
    Form18 &display = rt::Windows::get<Form18>();
    EXPECT_TRUE(display.Visible());
    EXPECT_TRUE(display.Label7->Visible()) << "the instructions";
    EXPECT_TRUE(display.Label1->Caption().isEmpty()) << "no problems yet";
    EXPECT_TRUE(boxes.shown().empty());
}

// A restore file that never ends is refused at once: the teacher hears why and the
// blackboard start goes on without the panel restored.
TEST_F(BlackboardStartTest, ARestoreFileLinkedToADeviceIsRefusedAtOnceWithTheMessage)
{
    // A link to /dev/zero never reaches an end; it is refused as not a regular file, with no read
    // of its contents.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), blackboard::PanelRestoreFileName));
    StartProgram();
    ASSERT_TRUE(ChoiceShown());

    Choice().Command1->click();
    FlushDeletes();

    ASSERT_TRUE(MainShown());
    EXPECT_NE(Main().Panel->Combo7->Text(), QStringLiteral("－"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("sansuTMP.txt を読み込めなかったため、条件を復元しませんでした。"
                                                        "（パイプや装置など、ふつうのファイルでないものは読み込めません）")});
}

// The message about a damaged restore file comes over the finished screen: the choice gone,
// the strip and the display in place.
TEST_F(BlackboardStartTest, ADamagedRestoreFileIsReportedOnceTheBlackboardScreenStands)
{
    // Records the screen's state at the moment a message appears, then answers as the scripted
    // boxes would.
    class ScreenAtMessage : public rt::ScriptedMessageBoxes {
    public:
        rt::MsgResult show(const QString &text, rt::MsgButtons buttons, rt::MsgIcon icon, const QString &title) override
        {
            choiceShown = ChoiceShown();
            // The strip is in place when the main window shows, List1 is hidden and the top sits
            // 2800 above the screen's bottom.
            stripInPlace = MainShown() && !Main().List1->Visible() && Main().OuterTop() == rt::ScreenHeight() - 2800;
            displayShown = rt::Windows::isLoaded<Form18>() && rt::Windows::get<Form18>().Visible();
            return rt::ScriptedMessageBoxes::show(text, buttons, icon, title);
        }
        bool choiceShown = true, stripInPlace = false, displayShown = false;
    };
    // 59 lines, one short, so the restore is refused with a message.
    WriteBytes(blackboard::PanelRestoreFileName, Cp932Lines(RestoreLines().mid(0, 59)));
    StartProgram();
    ASSERT_TRUE(ChoiceShown());

    ScreenAtMessage screen;
    // Swapped in only around the click; the fixture's boxes come back before FlushDeletes and
    // teardown.
    rt::SetMessageBoxService(&screen);
    Choice().Command1->click();
    rt::SetMessageBoxService(&boxes);
    FlushDeletes();

    ASSERT_EQ(screen.shown().size(), 1u);
    EXPECT_TRUE(screen.texts().first().startsWith(QStringLiteral("sansuTMP.txt を読み込めなかったため")));
    EXPECT_FALSE(screen.choiceShown);
    EXPECT_TRUE(screen.stripInPlace);
    EXPECT_TRUE(screen.displayShown);
}

TEST_F(BlackboardStartTest, TheNormalStartLeavesThePanelAlone)
{
    WriteRestoreFile();
    StartProgram();
    // Command2 takes the normal start: no restore, no blackboard display, and List1 visible.
    Choice().Command2->click();
    FlushDeletes();

    ASSERT_TRUE(MainShown());
    EXPECT_FALSE(rt::Windows::isLoaded<frmSplash1>());
    EXPECT_NE(Main().Panel->Combo7->Text(), QStringLiteral("－"));
    EXPECT_EQ(Main().Label23->Caption(), QStringLiteral("Label23"));
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
    EXPECT_TRUE(Main().List1->Visible());
}

TEST_F(BlackboardStartTest, ClosingTheChoiceStartsAsUsual)
{
    WriteRestoreFile();
    StartProgram();
    // Closing the choice window itself leads to the normal start.
    Choice().close();
    FlushDeletes();
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
}

TEST_F(BlackboardStartTest, TheChoiceFollowsTheUserChoiceAndComesOnlyOnce)
{
    // sansupM.txt lists the user A組, and WritePatternFile gives that user a pattern file, so the
    // start window has a user to offer.
    WriteBytes(QStringLiteral("sansupM.txt"), Cp932Lines({QStringLiteral("A組")}));
    WritePatternFile(QStringLiteral("A組"), QStringLiteral("たし算,ひき算,かけ算,わり算,暗算,小数,分数,フリー１,フリー2,"));
    WriteRestoreFile();
    StartProgram();
    // Picking the first user leads on to the choice window, with the main window loaded but still
    // hidden.
    ASSERT_TRUE(rt::Windows::get<frmSplash>().Combo1->setListIndex(0));
    ASSERT_TRUE(ChoiceShown());
    EXPECT_FALSE(Main().Visible());

    Choice().Command2->click();
    FlushDeletes();
    ASSERT_TRUE(MainShown());
    EXPECT_EQ(Main().Menu(QStringLiteral("mauN")).Caption(), QStringLiteral("ユーザー名：A組"));

    // The start window again from its menu, then "スキップ": straight to the main window.
    Trigger(Main().Menu(QStringLiteral("mau")));
    rt::Windows::get<frmSplash>().Command2->click();
    FlushDeletes();
    // The restore file is still there, yet reopening the start window and skipping leads straight
    // to the main window without the choice.
    EXPECT_FALSE(rt::Windows::isLoaded<frmSplash1>());
    EXPECT_TRUE(MainShown());
}

} // namespace
