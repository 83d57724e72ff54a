/*
 * Tests the menu-name editor (menuE) against a fake main window and a real pattern file in a
 * temporary folder. Each fixture test reads the default file into PatternStore, opens the editor
 * with the fake host, fills boxes or clicks names, then presses Command2 (save) or Command1
 * (close). It then checks the file's bytes, PatternStore's lines and caption line, the host's
 * count of reported writes and whether the editor is still loaded. Message boxes are scripted and
 * answer No unless a test queues another answer, and the first-run window is replaced by a
 * counter. MenuNameProblem and MenuCaptionLineOf are tested on their own at the end.
 */
#include "main/menu_editor.h"
#include "main_test_support.h"

#include <QTest>

namespace {

// The nine names each end in a comma, so the split leaves no rest; the free names mix a full-width
// and an ASCII digit.
const QString DefaultCaptionLine = QStringLiteral("たし算,ひき算,かけ算,わり算,暗算,小数,分数,フリー１,フリー2,");
// WriteFile and FileBytes both work on this name in the test's folder, which is where PatternStore
// reads and writes.
const QString PatternFile = QStringLiteral("sansup.txt");

// The main window as the editor sees it: menu captions and a count of the writes
// it was told about.
class FakeMainWindow : public MenuEditorHost {
public:
    // The editor shows whatever the captions field holds, so a test changes the shown names by
    // assigning to it before opening the editor.
    QString OperationMenuCaption(int operation) const override { return captions.at(operation); }
    // Save tests expect exactly one report after a good write, and none after a close or a failed
    // write.
    void PatternFileWritten() override { ++writesReported; }

    MenuNames captions = SplitCaptions(DefaultCaptionLine);
    int writesReported = 0;

    // Keeps the first OperationCount pieces of SplitMenuCaptions and drops the rest; the default
    // line gives たし算 through フリー2.
    static MenuNames SplitCaptions(const QString &line)
    {
        const MenuCaptionSplit split = SplitMenuCaptions(line);
        MenuNames names;
        std::copy_n(split.pieces.begin(), OperationCount, names.begin());
        return names;
    }
};

// Each test runs in an empty folder holding the default pattern file, read into
// memory as the main window's load reads it.
class MenuEditorTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        // Installed before the read, so a test can count how often an incomplete read would have
        // opened the first-run window.
        PatternStore::SetFirstRunHandler([this] { ++firstRunWindows; });
        WriteFile(DefaultPatternLines());
        // The read runs in SetUp because every check compares against PatternStore's lines as
        // read; the ASSERT stops a test whose default file could not be read.
        ASSERT_TRUE(PatternStore::ReadPatternFile());
    }

    void TearDown() override
    {
        // The editor is unloaded and its deferred delete processed here, so no editor window
        // carries over into the next test.
        rt::Windows::unload<menuE>();
        FlushDeletes();
        TemporaryFolderTest::TearDown();
    }

    static void WriteFile(const QStringList &lines) { WriteBytes(PatternFile, Cp932Lines(lines)); }
    static QByteArray FileBytes() { return ReadBytes(PatternFile); }

    // The file's lines without their CR LF ends.
    static QStringList DecodeLines(const QByteArray &bytes)
    {
        // When the last line ends in CR LF, the split leaves one empty piece after it; dropping
        // that piece makes the count equal the file's line count.
        QStringList lines = rt::DecodeCp932(bytes).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    menuE &OpenEditor() { return menuE::Open(mainWindow); }
    static bool EditorOpen() { return rt::Windows::isLoaded<menuE>(); }

    // The operation names the main window would show after reading the file again.
    MenuNames NamesAtNextRead()
    {
        // Reads the file back as the main window does and splits the store's new caption line, so
        // the result reflects what was written rather than the editor's memory.
        EXPECT_TRUE(PatternStore::ReadPatternFile());
        return FakeMainWindow::SplitCaptions(PatternStore::MenuCaptionLine);
    }

    FakeMainWindow mainWindow;
    int firstRunWindows = 0;
    // Answers No unless a test queues another answer; shown() lets tests count the boxes and read
    // their text and icon.
    rt::Installed<rt::ScriptedMessageBoxes> boxes{rt::MsgResult::No};
};

TEST_F(MenuEditorTest, LoadShowsTheCurrentCaptionsAndEmptyBoxes)
{
    // The file still holds 分数 at index 6, so the label showing ぶんすう proves the labels take their
    // text from the host.
    mainWindow.captions[6] = QStringLiteral("ぶんすう");

    menuE &editor = OpenEditor();

    for (int i = 0; i < OperationCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor.Label1[i]->Caption(), mainWindow.captions[i]);
        EXPECT_TRUE(editor.Text1[i]->Text().isEmpty());
    }
    EXPECT_TRUE(editor.Visible());
}

TEST_F(MenuEditorTest, SaveWithEmptyBoxesStoresTheShownCaptionsAndTheLinesInMemory)
{
    struct Case {
        const char *what;
        QString shownCaptionLine;
    };
    // The second line is what a host shows when the first-run window was ignored: placeholder
    // names with ASCII digits 1 to 9.
    const Case cases[] = {
        {"the file's names", DefaultCaptionLine},
        {"the placeholders after ignoring the first-run window",
         QStringLiteral("フリー1,フリー2,フリー3,フリー4,フリー5,フリー6,フリー7,フリー8,フリー9,")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(DefaultPatternLines());
        ASSERT_TRUE(PatternStore::ReadPatternFile());
        // With every box empty, the saved caption line is the host's captions joined, even where
        // they differ from the file's first line.
        mainWindow.captions = FakeMainWindow::SplitCaptions(c.shownCaptionLine);
        mainWindow.writesReported = 0;
        // A registration not yet saved is written with the names.
        const QString registration = PatternStore::PatternLines[14] + QStringLiteral("X");
        // PatternLines[14] is changed only in memory; the expected file keeps the change, so the
        // save writes all of PatternLines and not only the caption line.
        PatternStore::PatternLines[14] = registration;

        OpenEditor().Command2->click(); // "保存"

        QStringList expected = DefaultPatternLines();
        expected[0] = c.shownCaptionLine;
        expected[14] = registration;
        EXPECT_EQ(FileBytes(), Cp932Lines(expected));
        EXPECT_EQ(PatternStore::PatternLines[0], c.shownCaptionLine);
        EXPECT_EQ(PatternStore::MenuCaptionLine, c.shownCaptionLine);
        EXPECT_EQ(mainWindow.writesReported, 1);
        EXPECT_FALSE(EditorOpen());
        // Each case opens a new editor, so the closed one is destroyed here before the next
        // OpenEditor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuEditorTest, OneFilledBoxChangesOnlyThatOperationsNameAtTheNextRead)
{
    struct Case {
        int box;
        QString name;
    };
    const Case cases[] = {
        {0, QStringLiteral("たしざん")},
        {3, QStringLiteral("あまり算")},
        {8, QStringLiteral("ふくしゅう")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        WriteFile(DefaultPatternLines());
        ASSERT_TRUE(PatternStore::ReadPatternFile());
        menuE &editor = OpenEditor();
        editor.Text1[c.box]->setText(c.name);

        editor.Command2->click();

        MenuNames expected = FakeMainWindow::SplitCaptions(DefaultCaptionLine);
        expected[c.box] = c.name;
        EXPECT_EQ(NamesAtNextRead(), expected);
        EXPECT_EQ(firstRunWindows, 0);
        const QStringList lines = DecodeLines(FileBytes());
        // The file keeps PatternFileLineCount lines, and every line after the caption line is
        // unchanged.
        ASSERT_EQ(lines.size(), PatternStore::PatternFileLineCount);
        EXPECT_EQ(lines.mid(1), DefaultPatternLines().mid(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Names read from the file longer than a teacher may type stay whole: copied whole into their
// boxes, and a rename of one name writes every other name as the file held it.
TEST_F(MenuEditorTest, NamesLongerThanTheBoxTakesStayWholeWhenAnotherIsRenamed)
{
    MenuNames longNames;
    for (int i = 0; i < OperationCount; ++i)
        longNames[i] = QString(10, QStringLiteral("漢字算数国語理科図工").at(i % 10));
    mainWindow.captions = longNames;
    menuE &editor = OpenEditor();
    // A label click copies its name into the box; the check shows the ten-character name is copied
    // whole.
    QTest::mouseClick(editor.Label1[2], Qt::LeftButton);
    EXPECT_EQ(editor.Text1[2]->Text(), longNames[2]);
    editor.Text1[0]->setText(QStringLiteral("たしざん"));

    editor.Command2->click();

    MenuNames expected = longNames;
    expected[0] = QStringLiteral("たしざん");
    // Only name 0 changes; the other eight come back exactly as the host showed them.
    EXPECT_EQ(NamesAtNextRead(), expected);
}

TEST_F(MenuEditorTest, ClickingANameCopiesItIntoItsBoxAndClickingAgainEmptiesIt)
{
    menuE &editor = OpenEditor();
    rt::TextBox &box = *editor.Text1[4];

    QTest::mouseClick(editor.Label1[4], Qt::LeftButton);
    EXPECT_EQ(box.Text(), QStringLiteral("暗算"));
    // A second click on the same label empties the box, whatever it holds.
    QTest::mouseClick(editor.Label1[4], Qt::LeftButton);
    EXPECT_TRUE(box.Text().isEmpty());

    // Typed text is emptied too, and the other boxes stay as they were.
    box.setText(QStringLiteral("あんざん"));
    editor.Text1[5]->setText(QStringLiteral("しょうすう"));
    QTest::mouseClick(editor.Label1[4], Qt::LeftButton);
    EXPECT_TRUE(box.Text().isEmpty());
    EXPECT_EQ(editor.Text1[5]->Text(), QStringLiteral("しょうすう"));
}

TEST_F(MenuEditorTest, CloseWritesNothing)
{
    const QByteArray before = FileBytes();
    menuE &editor = OpenEditor();
    editor.Text1[0]->setText(QStringLiteral("たしざん"));

    // Command1 closes without saving, so the typed name reaches neither the file nor memory.
    editor.Command1->click(); // "閉じる"

    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(PatternStore::PatternLines[0], DefaultCaptionLine);
    EXPECT_EQ(mainWindow.writesReported, 0);
}

TEST_F(MenuEditorTest, AFailedWriteIsReportedAndTheEditorKeepsWhatWasTyped)
{
    // The file's place is taken by a folder, so the write cannot replace it.
    ASSERT_TRUE(QFile::remove(PatternFile));
    // A folder with the pattern file's name makes the write fail, while the lines read in SetUp
    // stay in memory.
    ASSERT_TRUE(QDir().mkdir(PatternFile));
    menuE &editor = OpenEditor();
    editor.Text1[2]->setText(QStringLiteral("かけざん"));

    editor.Command2->click();

    // Exactly one message, with the exclamation icon, and the editor stays open with the typed
    // text.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Exclamation);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(editor.Text1[2]->Text(), QStringLiteral("かけざん"));
    // Memory keeps the old name, so a later save of the patterns does not store it.
    EXPECT_EQ(PatternStore::PatternLines[0], DefaultCaptionLine);
    EXPECT_EQ(PatternStore::MenuCaptionLine, DefaultCaptionLine);
    EXPECT_EQ(mainWindow.writesReported, 0);
}

TEST_F(MenuEditorTest, AnIncompletelyReadFileIsOverwrittenOnlyWhenTheTeacherSaysYes)
{
    // A file one line short: the read does not complete, and PatternLines is not from it.
    QStringList shortFile = DefaultPatternLines();
    // Dropping the last line leaves the file one line short; the first-run count confirms the read
    // took its incomplete path.
    shortFile.removeLast();
    WriteFile(shortFile);
    PatternStore::ReadPatternFile();
    ASSERT_EQ(firstRunWindows, 1);
    const QByteArray before = FileBytes();

    menuE &editor = OpenEditor();
    editor.Text1[1]->setText(QStringLiteral("ひきざん"));
    // No to the overwrite question leaves the file byte for byte as it was and keeps the editor
    // open.
    boxes.queueAnswer(rt::MsgResult::No);
    editor.Command2->click();

    EXPECT_EQ(boxes.shown().size(), 1u); // the overwrite question only
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(EditorOpen());

    // Yes writes the file: the first name is unchanged and the typed second name follows it.
    boxes.queueAnswer(rt::MsgResult::Yes);
    editor.Command2->click();

    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(DecodeLines(FileBytes()).value(0).startsWith(QStringLiteral("たし算,ひきざん,")));
}

TEST_F(MenuEditorTest, ANameTheLineCannotHoldIsRefusedAndNothingIsWritten)
{
    const QByteArray before = FileBytes();
    menuE &editor = OpenEditor();
    // An ASCII comma inside a name would add a piece when the line is split, so the save is
    // refused and the message quotes the name.
    editor.Text1[5]->setText(QStringLiteral("小数,点"));

    editor.Command2->click();

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("小数,点")));
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(PatternStore::PatternLines[0], DefaultCaptionLine);
}

TEST(MenuNameProblem, RefusesWhatWouldSplitOrBreakTheLine)
{
    struct Case {
        QString name;
        bool storable;
    };
    // storable means MenuNameProblem returns no value. A full-width comma and a full-width tilde
    // pass; an ASCII comma, CR or LF, Hangul and an emoji are refused.
    const Case cases[] = {
        {QStringLiteral("わり算"), true},
        {QString(), true},
        {QStringLiteral("小数，分数"), true}, // the full-width comma is text
        {QStringLiteral("１～９"), true},
        {QStringLiteral("a,b"), false},
        {QStringLiteral(","), false},
        {QStringLiteral("上\r\n下"), false},
        {QStringLiteral("下\n"), false},
        {QStringLiteral("한글"), false},
        {QStringLiteral("たし算🙂"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(!MenuNameProblem(c.name).has_value(), c.storable);
    }
}

TEST(MenuCaptionLineOf, EveryNameIsFollowedByAComma)
{
    MenuNames names;
    // Default names are nine empty strings, and each one is still followed by a comma.
    EXPECT_EQ(MenuCaptionLineOf(names), QStringLiteral(",,,,,,,,,"));
    names = FakeMainWindow::SplitCaptions(DefaultCaptionLine);
    // Joining the split default line gives back the same line.
    EXPECT_EQ(MenuCaptionLineOf(names), DefaultCaptionLine);
}

} // namespace
