/*
 * Tests the first-run window, which opens over the main window when the program starts in an empty
 * folder or on a pattern file it cannot read. Each test clicks the window's agree or ignore button
 * with scripted message-box answers queued. It then checks the message texts, which pattern files
 * were written or left alone, which windows stay loaded and how many quits were counted. A Yes to
 * the confirmation writes the default lines and quits. A No answer or a failed write keeps the
 * program running.
 */
#include "main/startup.h"
#include "main_test_support.h"

namespace {

// Sure is the question asked after agree is clicked, and Restart is the message shown once the
// defaults are written, just before the program quits.
const QString Sure = QStringLiteral("本当に作業を続けてよしいですか？");
const QString Restart = QStringLiteral("作業は終了しました。さんすうシートを再起動してください");

class FirstRunWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Starting here, right after the folder is made, puts the first-run window up in every
        // test; a test that needs other files first must unload the windows and start again.
        StartProgram(); // in an empty folder
    }

    Form1 &Main() { return rt::Windows::get<Form1>(); }
    Form2 &FirstRun() { return rt::Windows::get<Form2>(); }
};

TEST_F(FirstRunWindowTest, AnEmptyFolderShowsTheFirstRunWindowOverTheMainWindow)
{
    ASSERT_TRUE(rt::Windows::isLoaded<Form2>());
    EXPECT_TRUE(FirstRun().Visible());
    EXPECT_TRUE(FirstRun().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Main().Visible());
    EXPECT_FALSE(Main().Menu(QStringLiteral("sgt")).Enabled());
}

TEST_F(FirstRunWindowTest, AgreeWritesTheDefaultsAndEndsWithoutTheSaveQuestion)
{
    // Lines that differ from the file would otherwise raise the save question.
    PatternStore::PatternLines[3] = QStringLiteral("old");
    // A queued Yes answers the Sure question; without it the scripted boxes answer No.
    boxes.queueAnswer(rt::MsgResult::Yes);

    FirstRun().Command1->click(); // "了解"

    EXPECT_EQ(boxes.texts(), (QStringList{Sure, Restart}));
    const QByteArray written = ReadBytes(QStringLiteral("sansup.txt"));
    EXPECT_EQ(written, Cp932Lines(DefaultPatternLines()));
    EXPECT_EQ(written.count("\r\n"), 109);
    EXPECT_FALSE(rt::Windows::isLoaded<Form2>());
    // With both windows gone and exactly one quit counted, the program ended once and only once.
    EXPECT_FALSE(rt::Windows::isLoaded<Form1>());
    EXPECT_EQ(quits, 1);

    // Started again, the program reads the new file and the first-run window stays away.
    FlushDeletes();
    // Clearing the in-memory patterns makes the second start depend only on what was written to
    // disk.
    PatternStore::Reset();
    StartProgram();
    EXPECT_FALSE(rt::Windows::isLoaded<Form2>());
    EXPECT_EQ(Main().Menu(QStringLiteral("pl")).Caption(), QStringLiteral("たし算"));
    EXPECT_EQ(Main().Menu(QStringLiteral("free1")).Caption(), QStringLiteral("フリー１"));
}

// A pattern file that cannot be read is told at start with its cause and offers the same
// repair; the repair keeps the file under a new name instead of writing over it.
TEST_F(FirstRunWindowTest, ARefusedPatternFileIsToldAndKeptBesideTheDefaults)
{
    rt::Windows::unloadAll();
    FlushDeletes();
    PatternStore::Reset();
    const QByteArray refused = QStringLiteral("たし算,\r\n").toUtf8();
    WriteBytes(QStringLiteral("sansup.txt"), refused);
    // Counting first means only the messages raised by this start are compared.
    const qsizetype shownBefore = boxes.texts().size();

    StartProgram();

    EXPECT_EQ(boxes.texts().mid(shownBefore),
              QStringList{QStringLiteral("パターンファイル「sansup.txt」を読み込めません。(1行目に読み取れない文字があります)")});
    ASSERT_TRUE(rt::Windows::isLoaded<Form2>());
    EXPECT_TRUE(FirstRun().Visible());
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), refused);

    boxes.queueAnswer(rt::MsgResult::Yes);
    FirstRun().Command1->click(); // "了解"

    EXPECT_EQ(boxes.texts().last(),
              Restart + QStringLiteral("\n読み込めなかったファイルは「sansup.refused.txt」として残してあります。"));
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.refused.txt")), refused);
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), Cp932Lines(DefaultPatternLines()));
}

TEST_F(FirstRunWindowTest, AgreeThenNoWritesNothing)
{
    boxes.queueAnswer(rt::MsgResult::No);

    FirstRun().Command1->click();

    EXPECT_FALSE(QFile::exists(QStringLiteral("sansup.txt")));
    EXPECT_FALSE(rt::Windows::isLoaded<Form2>());
    EXPECT_TRUE(rt::Windows::isLoaded<Form1>());
    EXPECT_EQ(quits, 0);
}

TEST_F(FirstRunWindowTest, AFailedWriteIsReportedAndTheProgramGoesOn)
{
    // A folder named like the pattern file makes the write fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sansup.txt")));
    boxes.queueAnswer(rt::MsgResult::Yes);

    FirstRun().Command1->click();

    // The two boxes are the Sure question and a failure report in place of Restart.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown().back().text, Restart);
    EXPECT_TRUE(rt::Windows::isLoaded<Form1>());
    EXPECT_TRUE(rt::Windows::isLoaded<Form2>());
    EXPECT_EQ(quits, 0);
}

TEST_F(FirstRunWindowTest, IgnoreGivesPlaceholderNamesAndTheRepairMenuOpensTheWindowAgain)
{
    FirstRun().Command2->click(); // "無視"

    EXPECT_FALSE(rt::Windows::isLoaded<Form2>());
    EXPECT_TRUE(Main().Visible());
    EXPECT_FALSE(Main().Menu(QStringLiteral("sgt")).Enabled());
    EXPECT_EQ(Main().Menu(QStringLiteral("pl")).Caption(), QStringLiteral("フリー1"));
    EXPECT_EQ(Main().Menu(QStringLiteral("free2")).Caption(), QStringLiteral("フリー9"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("sansup.txt")));

    Trigger(Main().Menu(QStringLiteral("sgt"))); // disabled: nothing
    EXPECT_FALSE(rt::Windows::isLoaded<Form2>());
    Main().StatusBar1->setPanelText(1, QStringLiteral("たし算"));
    // After stgg clears status panel 1, the next trigger shows that sgt opens the first-run window
    // again.
    Trigger(Main().Menu(QStringLiteral("stgg")));
    EXPECT_TRUE(Main().StatusBar1->PanelText(1).isEmpty());
    Trigger(Main().Menu(QStringLiteral("sgt")));
    ASSERT_TRUE(rt::Windows::isLoaded<Form2>());
    EXPECT_TRUE(FirstRun().Visible());
}

TEST_F(FirstRunWindowTest, AfterIgnoreTheOperationsAndLabelsHoldNoPatternAndSayNothing)
{
    FirstRun().Command2->click(); // "無視": no pattern file
    // The snapshot proves that choosing an operation and clicking a label raise no message when no
    // pattern file exists.
    const QStringList before = boxes.texts();

    Trigger(Main().OperationMenuItem(0));
    Main().Label1_Click(0);

    EXPECT_EQ(boxes.texts(), before);
    EXPECT_EQ(Main().List1->ListCount(), 0);
}

TEST_F(FirstRunWindowTest, AChosenUsersDefaultsGoToThatUsersFileOnly)
{
    // The fixture is rebuilt so that this start finds sansupM.txt with one user line; choosing
    // that entry opens the first-run window, and agreeing writes the defaults only to that user's
    // file.
    TearDown();
    WindowTest::SetUp();
    WriteBytes(QStringLiteral("sansupM.txt"), Cp932Lines({QStringLiteral("A組")}));
    StartProgram();
    ASSERT_TRUE(rt::Windows::get<frmSplash>().Combo1->setListIndex(0));
    ASSERT_TRUE(rt::Windows::isLoaded<Form2>());
    boxes.queueAnswer(rt::MsgResult::Yes);

    FirstRun().Command1->click();

    EXPECT_EQ(ReadBytes(QStringLiteral("A組sansup.txt")), Cp932Lines(DefaultPatternLines()));
    EXPECT_FALSE(QFile::exists(QStringLiteral("sansup.txt")));
}

} // namespace
