/*
 * Tests for how the program starts up and how it picks a user, driven through the start window
 * (frmSplash) and the main window (Form1). A test writes the files it needs into the working
 * folder, such as the CP932 user list sansupM.txt and the pattern files, and then calls
 * StartProgram. It then clicks or sets the window controls and checks four things: which windows
 * are loaded and visible, PatternStore's current user and pattern file name, the menu captions,
 * and the message boxes recorded in `boxes`. SwitchUserTest builds on this with two registered
 * users, the first one already chosen.
 */
#include "main/startup.h"
#include "main_test_support.h"

namespace {

// Nine menu names for a pattern file's first line, each followed by a comma. The tests read the
// first, あ, on "pl" and the ninth, け, on "free2".
const QString NoMenuNames = QStringLiteral("あ,い,う,え,お,か,き,く,け,");
// Names that differ from NoMenuNames, so that after a switch to B組 the "pl" caption A1 shows which
// user's file was loaded.
const QString OtherMenuNames = QStringLiteral("A1,A2,A3,A4,A5,A6,A7,A8,A9,");

class StartWindowTest : public WindowTest {
protected:
    frmSplash &Splash() { return rt::Windows::get<frmSplash>(); }
    Form1 &Main() { return rt::Windows::get<Form1>(); }

    // The user list holds one name per line, encoded by Cp932Lines.
    void WriteUserList(const QStringList &names) { WriteBytes(QStringLiteral("sansupM.txt"), Cp932Lines(names)); }

    // Picks entry `index` of the start window's user list, as the teacher does.
    void ChooseUser(int index) { ASSERT_TRUE(Splash().Combo1->setListIndex(index)); }
};

TEST_F(StartWindowTest, WithoutUserListTheMainWindowOpensAtOnceAndTheStartWindowStaysHidden)
{
    WritePatternFile(QString(), QStringLiteral("たし算,ひき算,かけ算,わり算,暗算,小数,分数,フリー１,フリー2,"));

    StartProgram();

    ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
    EXPECT_TRUE(Main().Visible());
    ASSERT_TRUE(rt::Windows::isLoaded<frmSplash>());
    EXPECT_FALSE(Splash().Visible());
    EXPECT_FALSE(rt::Windows::isLoaded<Form2>());
    // With no user chosen, the pattern file name carries no prefix. With user A組 it becomes
    // A組sansup.txt, as shown further down.
    EXPECT_EQ(PatternStore::PatternFileName, QStringLiteral("sansup.txt"));
    EXPECT_EQ(Main().Menu(QStringLiteral("pl")).Caption(), QStringLiteral("たし算"));
    EXPECT_EQ(Main().Menu(QStringLiteral("mauN")).Caption(), QStringLiteral("ユーザー名："));

    // "マルチユーザー設定画面" shows the start window, with an empty list, to register the first user.
    Trigger(Main().Menu(QStringLiteral("mau")));
    // The start window is only hidden, not unloaded, so the menu can show it again.
    EXPECT_TRUE(Splash().Visible());
    EXPECT_EQ(Splash().Combo1->ListCount(), 0);
}

TEST_F(StartWindowTest, WithUserListTheStartWindowShowsTheNames)
{
    // The second name contains a comma, yet the list keeps it as a single entry: list lines are
    // not split on commas.
    WriteUserList({QStringLiteral("A組"), QStringLiteral("1年,2組")});

    StartProgram();

    EXPECT_TRUE(Splash().Visible());
    EXPECT_FALSE(rt::Windows::isLoaded<Form1>());
    ASSERT_EQ(Splash().Combo1->ListCount(), 2);
    EXPECT_EQ(Splash().Combo1->List(1), QStringLiteral("1年,2組"));
    // The combo text shows the prompt, not any name, so no user is chosen until an entry is
    // picked.
    EXPECT_EQ(Splash().Combo1->Text(), QStringLiteral("ユーザー選択"));
}

TEST_F(StartWindowTest, ChoosingAUserOpensTheMainWindowWithThatUsersPatterns)
{
    WriteUserList({QStringLiteral("A組")});
    WritePatternFile(QStringLiteral("A組"), NoMenuNames);
    StartProgram();

    ChooseUser(0);

    EXPECT_EQ(PatternStore::CurrentUserName, QStringLiteral("A組"));
    ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
    EXPECT_TRUE(Main().Visible());
    EXPECT_EQ(PatternStore::PatternFileName, QStringLiteral("A組sansup.txt"));
    EXPECT_EQ(Main().Menu(QStringLiteral("pl")).Caption(), QStringLiteral("あ"));
    EXPECT_EQ(Main().Menu(QStringLiteral("free2")).Caption(), QStringLiteral("け"));
    EXPECT_EQ(Main().Menu(QStringLiteral("mauN")).Caption(), QStringLiteral("ユーザー名：A組"));
    ASSERT_TRUE(rt::Windows::isLoaded<frmSplash>());
    EXPECT_FALSE(Splash().Visible());
}

// A name the list file holds, twice as long as the box lets a teacher type, is kept whole: in the
// list, in the user's pattern file name and in the menu that shows it.
TEST_F(StartWindowTest, ANameTwiceAsLongAsTheBoxTakesIsKeptWhole)
{
    // Ten copies of one kanji. The assert below takes Text1's limit to be 5 characters, since 10 =
    // 2 × 5.
    const QString name = QString(10, QChar(0x7DF4));
    WriteUserList({name});
    WritePatternFile(name, NoMenuNames);
    StartProgram();
    ASSERT_EQ(name.size(), 2 * Splash().Text1->Accepts()->Characters());
    EXPECT_EQ(Splash().Combo1->List(0), name);

    ChooseUser(0);

    EXPECT_EQ(PatternStore::CurrentUserName, name);
    EXPECT_EQ(PatternStore::PatternFileName, name + QStringLiteral("sansup.txt"));
    EXPECT_EQ(Main().Menu(QStringLiteral("mauN")).Caption(), QStringLiteral("ユーザー名：") + name);
}

TEST_F(StartWindowTest, ANameThatCannotFormAFileNameIsRefusedWhenChosen)
{
    // A name holding a path part is refused only when it is chosen, with one box. No user is set,
    // and the start window stays up.
    WriteUserList({QStringLiteral("../x")});
    StartProgram();

    ChooseUser(0);

    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(PatternStore::CurrentUserName.isEmpty());
    EXPECT_FALSE(rt::Windows::isLoaded<Form1>());
    EXPECT_TRUE(Splash().Visible());
}

TEST_F(StartWindowTest, TextTypedButNotChosenDoesNotChangeTheUser)
{
    WriteUserList({QStringLiteral("A組")});
    WritePatternFile(QString(), NoMenuNames);
    StartProgram();

    // Setting the combo's text does not choose a user. Only picking a list index does, as
    // ChooseUser does.
    Splash().Combo1->setText(QStringLiteral("B組"));
    Splash().Command2->click(); // "スキップ"

    EXPECT_TRUE(PatternStore::CurrentUserName.isEmpty());
    EXPECT_EQ(PatternStore::PatternFileName, QStringLiteral("sansup.txt"));
    EXPECT_TRUE(Main().Visible());
    // Skipping unloads the start window, unlike choosing a user, which leaves it loaded but
    // hidden.
    EXPECT_FALSE(rt::Windows::isLoaded<frmSplash>());
}

TEST_F(StartWindowTest, RegisteringAppendsTheNameToTheListFileWithoutChoosingIt)
{
    WriteUserList({QStringLiteral("A組")});
    StartProgram();

    // Registering appends the name to the file and to the combo, keeps the typed text, and shows
    // no box.
    Splash().Text1->setText(QStringLiteral("B組～"));
    Splash().Command1->click(); // "新規登録"

    EXPECT_EQ(ReadBytes(QStringLiteral("sansupM.txt")), Cp932Lines({QStringLiteral("A組"), QStringLiteral("B組～")}));
    EXPECT_EQ(Splash().Combo1->List(1), QStringLiteral("B組～"));
    EXPECT_EQ(Splash().Text1->Text(), QStringLiteral("B組～"));
    EXPECT_TRUE(PatternStore::CurrentUserName.isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartWindowTest, ANameAlreadyRegisteredIsRefusedAndWrittenOnce)
{
    WriteUserList({QStringLiteral("A組"), QStringLiteral("B組")});
    StartProgram();

    Splash().Text1->setText(QStringLiteral("B組"));
    Splash().Command1->click(); // "新規登録"

    EXPECT_EQ(ReadBytes(QStringLiteral("sansupM.txt")), Cp932Lines({QStringLiteral("A組"), QStringLiteral("B組")}));
    EXPECT_EQ(Splash().Combo1->ListCount(), 2);
    // A duplicate name leaves the file byte for byte as it was and shows exactly this message.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「B組」はもう登録されています。")});
}

// A name is compared and stored without the blanks around it: one that reads like a registered
// name (blanks before or after, ASCII or full-width, full-width letters) is refused.
TEST_F(StartWindowTest, ANameThatReadsLikeARegisteredOneIsRefusedAndANewOneIsStoredWithoutBlanks)
{
    WriteUserList({QStringLiteral("たろう"), QStringLiteral("Ｂ組")});
    StartProgram();

    // The four forms are a trailing ASCII blank, a leading ASCII blank, ideographic blanks on both
    // sides, and an ASCII B where the list holds a full-width Ｂ.
    for (const char *alike : {"たろう ", " たろう", "\u3000たろう\u3000", "B組"}) {
        SCOPED_TRACE(alike);
        const qsizetype told = boxes.texts().size();
        Splash().Text1->setText(QString::fromUtf8(alike));
        Splash().Command1->click(); // "新規登録"
        // Each refused click must add exactly one box, counted from the total before that click.
        ASSERT_EQ(boxes.texts().size(), told + 1);
        EXPECT_TRUE(boxes.texts().back().endsWith(QStringLiteral("はもう登録されています。")));
    }
    EXPECT_EQ(Splash().Combo1->ListCount(), 2);

    // The new name has a leading ASCII blank and a trailing ideographic blank, and it is stored as
    // はなこ.
    Splash().Text1->setText(QStringLiteral(" はなこ\u3000"));
    Splash().Command1->click();
    EXPECT_EQ(ReadBytes(QStringLiteral("sansupM.txt")),
              Cp932Lines({QStringLiteral("たろう"), QStringLiteral("Ｂ組"), QStringLiteral("はなこ")}));
    EXPECT_EQ(Splash().Combo1->List(2), QStringLiteral("はなこ"));
}

TEST_F(StartWindowTest, RegisteringRefusesEmptyAndUnsafeNamesAndReportsAFailedWrite)
{
    // listIsAFolder replaces the list file with a folder, so the list cannot be read or written.
    struct Case {
        QString name;
        bool listIsAFolder;
    };
    for (const Case &c : {Case{QString(), false}, Case{QStringLiteral("  "), false},
                          Case{QStringLiteral("\u3000\u3000"), false}, Case{QStringLiteral("a/b"), false},
                          Case{QStringLiteral("x\ty"), false}, Case{QStringLiteral("C組"), true}}) {
        SCOPED_TRACE(c.name.toStdString());
        WriteUserList({QStringLiteral("A組")});
        // Unloading and flushing deletes gives each case a freshly loaded start window that reads
        // the list again.
        rt::Windows::unload<frmSplash>();
        FlushDeletes();
        if (c.listIsAFolder) {
            ASSERT_TRUE(QFile::remove(QStringLiteral("sansupM.txt")));
            ASSERT_TRUE(QDir().mkdir(QStringLiteral("sansupM.txt")));
        }
        StartProgram();
        const std::size_t shownBefore = boxes.shown().size();

        Splash().Text1->setText(c.name);
        Splash().Command1->click();

        EXPECT_EQ(boxes.shown().size(), shownBefore + 1);
        // Only blank names are checked for the exact message. Other cases only need one more box.
        if (c.name.trimmed().isEmpty()) {
            EXPECT_EQ(boxes.shown().back().text, QStringLiteral("ユーザー名を入れてください"));
        }
        // In the folder case the list could not be read, so the combo stays empty.
        EXPECT_EQ(Splash().Combo1->ListCount(), c.listIsAFolder ? 0 : 1);
        if (!c.listIsAFolder) {
            EXPECT_EQ(ReadBytes(QStringLiteral("sansupM.txt")), Cp932Lines({QStringLiteral("A組")}));
        }
    }
}

// The teacher learns at start why no user is listed, and the file stays as it was.
TEST_F(StartWindowTest, AUserListThatCannotBeReadIsToldAtStartWithItsCause)
{
    const struct {
        const char *name;
        QByteArray bytes;
        QString cause;
    } cases[] = {
        {"UTF-8", QStringLiteral("A組\r\n").toUtf8(), QStringLiteral("1行目に読み取れない文字があります")},
        {"NUL", QByteArray("A\r\nB\0\r\n", 6), QStringLiteral("2行目に読み取れない文字があります")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rt::Windows::unload<frmSplash>();
        FlushDeletes();
        WriteBytes(QStringLiteral("sansupM.txt"), c.bytes);
        // Counted before start-up, since the message is shown while the program starts.
        const std::size_t shownBefore = boxes.shown().size();

        StartProgram();

        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().text,
                  QStringLiteral("sansupM.txt を読み込めないため、登録したユーザーを表示できません。（%1）").arg(c.cause));
        EXPECT_EQ(Splash().Combo1->ListCount(), 0);
        // Start-up leaves the unreadable file untouched.
        EXPECT_EQ(ReadBytes(QStringLiteral("sansupM.txt")), c.bytes);
    }
}

// After a failed read, registering must not write a new list over the file and lose the names in
// it.
TEST_F(StartWindowTest, AUserListThatCannotBeReadIsNotWrittenOverByARegistration)
{
    const QByteArray utf8List = QStringLiteral("A組\r\nB組\r\n").toUtf8();
    WriteBytes(QStringLiteral("sansupM.txt"), utf8List);
    StartProgram();

    Splash().Text1->setText(QStringLiteral("C組"));
    Splash().Command1->click(); // "新規登録"

    EXPECT_EQ(ReadBytes(QStringLiteral("sansupM.txt")), utf8List);
    EXPECT_EQ(Splash().Combo1->ListCount(), 0);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_TRUE(boxes.shown().back().text.startsWith(
        QStringLiteral("sansupM.txt を読み込めなかったため、ユーザーを登録できません。（1行目")))
        << boxes.shown().back().text.toStdString();
}

class SwitchUserTest : public StartWindowTest {
protected:
    // A組 gets NoMenuNames. B組's file starts from the default lines, gets OtherMenuNames, and gets
    // a name for addition pattern 11. The test then starts, chooses A組, and chooses operation 0,
    // so Label1 shows the addition patterns.
    void SetUp() override
    {
        StartWindowTest::SetUp();
        WriteUserList({QStringLiteral("A組"), QStringLiteral("B組")});
        WritePatternFile(QStringLiteral("A組"), NoMenuNames);
        QStringList lines = DefaultPatternLines();
        lines[0] = OtherMenuNames;
        QStringList fields = lines[12].split(QLatin1Char(',')); // addition, pattern 11: unnamed by default
        // Field 2 is the value that a later test reads as Label1[11]'s caption.
        fields[2] = QStringLiteral("B組の問題");
        lines[12] = fields.join(QLatin1Char(','));
        WriteBytes(QStringLiteral("B組sansup.txt"), Cp932Lines(lines));
        StartProgram();
        ChooseUser(0);
        Main().ChooseOperation(0);
    }

    // Opens the start window again through the "mau" menu, as a teacher switching users would.
    void ChooseUserAgain(int index)
    {
        Trigger(Main().Menu(QStringLiteral("mau")));
        ASSERT_TRUE(Splash().Visible());
        ChooseUser(index);
    }
};

TEST_F(SwitchUserTest, TheMainWindowTakesTheNewUsersNamesAndLabels)
{
    // Under A組 pattern 11 has no name, so its label is hidden. After the switch it shows B組's
    // name.
    EXPECT_FALSE(Main().Label1[11]->Visible());

    ChooseUserAgain(1);

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(PatternStore::CurrentUserName, QStringLiteral("B組"));
    EXPECT_EQ(Main().Menu(QStringLiteral("pl")).Caption(), QStringLiteral("A1"));
    EXPECT_EQ(Main().Menu(QStringLiteral("mauN")).Caption(), QStringLiteral("ユーザー名：B組"));
    EXPECT_EQ(Main().Label1[11]->Caption(), QStringLiteral("B組の問題"));
    EXPECT_TRUE(Main().Label1[11]->Visible());
    EXPECT_FALSE(Splash().Visible());
}

TEST_F(SwitchUserTest, UnsavedRegistrationsAreOfferedForSavingIntoTheCurrentUsersFile)
{
    // After the No pass the current user is B組, so the Yes pass picks index 0 and switches back to
    // A組. previousFile is therefore worked out again on each pass.
    for (const rt::MsgResult answer : {rt::MsgResult::No, rt::MsgResult::Yes}) {
        const QString previousFile = PatternStore::PatternFileNameFor(PatternStore::CurrentUserName);
        // Changes a pattern line so there is an unsaved change. The queued answer replies to the
        // save question.
        PatternStore::PatternLines[5] = RegisteredLine(5);
        boxes.queueAnswer(answer);

        ChooseUserAgain(PatternStore::CurrentUserName == QStringLiteral("A組") ? 1 : 0);

        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().text, QStringLiteral("変更を保存しますか？"));
        // Only a Yes writes the change into the file of the user being left. Either answer still
        // switches the user.
        const bool written = ReadBytes(previousFile).contains("registered");
        EXPECT_EQ(written, answer == rt::MsgResult::Yes);
        EXPECT_NE(PatternStore::PatternFileNameFor(PatternStore::CurrentUserName), previousFile);
    }
}

TEST_F(SwitchUserTest, AFailedSaveKeepsTheCurrentUser)
{
    // A folder in place of A組's pattern file makes the save fail.
    ASSERT_TRUE(QFile::remove(QStringLiteral("A組sansup.txt")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("A組sansup.txt")));
    PatternStore::PatternLines[5] = QStringLiteral("registered");
    boxes.queueAnswer(rt::MsgResult::Yes);

    ChooseUserAgain(1);

    ASSERT_EQ(boxes.shown().size(), 2u); // the question, then the failure
    EXPECT_EQ(PatternStore::CurrentUserName, QStringLiteral("A組"));
    // The unsaved line is kept, so nothing is lost when the save fails.
    EXPECT_EQ(PatternStore::PatternLines[5], QStringLiteral("registered"));
    EXPECT_EQ(Main().Menu(QStringLiteral("pl")).Caption(), QStringLiteral("あ"));
}

} // namespace
