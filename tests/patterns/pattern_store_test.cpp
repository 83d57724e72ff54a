/*
 * Tests how PatternStore reads a user's pattern file into PatternLines, PatternTable and
 * MenuCaptionLine, and how it writes memory back. ReadPatternFile refuses outright a file whose
 * bytes it cannot read, leaving memory as it was. Otherwise it stores the file's lines and fills
 * the table item by item across line ends, and it reports whether it took the whole file. A
 * missing, short or refused file calls the first-run handler. WritePatternFile asks before
 * replacing a file that memory does not hold, keeps such a file aside under a free sansup.refused
 * name, and fails without touching the old file when a line cannot be written.
 * WriteDefaultPatternFile writes the defaults without asking and leaves memory as it is.
 */
#include "patterns/default_patterns.h"
#include "patterns/pattern_store.h"
#include "patterns_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

using PatternStore::WriteOutcome;

QStringList FirstLines(int count)
{
    // The first count default lines, used to build files that end early.
    return DefaultPatternLines().mid(0, count);
}

// The lines a short-by-one-item file is made of: line 50 lacks its last column.
QStringList LinesShortByOneItem()
{
    QStringList lines = DefaultPatternLines();
    lines[50].chop(QStringLiteral(",暗算用印刷").size());
    return lines;
}

} // namespace

class PatternStoreTest : public InTemporaryFolder {
protected:
    void SetUp() override
    {
        InTemporaryFolder::SetUp();
        // Counts every first-run call; tests that loop reset the count before each case.
        PatternStore::SetFirstRunHandler([this] { ++firstRunCalls; });
    }

    static QStringList CurrentPatternLines()
    {
        return QStringList(PatternStore::PatternLines.begin(), PatternStore::PatternLines.end());
    }

    int firstRunCalls = 0;
};

TEST_F(PatternStoreTest, FixtureReadsItemByItemAndWritesBackByteForByte)
{
    const QStringList lines = TeachersPatternLines();
    const QByteArray bytes = Cp932Lines(lines);
    // A byte-for-byte round trip of a file holding these two characters also proves their code
    // page 932 mapping both ways.
    ASSERT_TRUE(bytes.contains("\x81\x60")) << "～ must be 0x8160";
    ASSERT_TRUE(bytes.contains("\x81\x7C")) << "－ must be 0x817C";
    WriteBytes("sansup.txt", bytes);

    EXPECT_TRUE(PatternStore::ReadPatternFile());

    EXPECT_EQ(firstRunCalls, 0);
    EXPECT_EQ(PatternStore::PatternFileName, "sansup.txt");
    EXPECT_EQ(PatternStore::MenuCaptionLine, lines[0]);
    for (int i = 0; i < PatternStore::PatternFileLineCount; ++i)
        EXPECT_EQ(PatternStore::PatternLines[i], lines[i]) << i;
    EXPECT_TRUE(PatternStore::PatternLines[109].isEmpty());

    const auto &table = PatternStore::PatternTable;
    // A quoted item keeps its comma, so table cells and a plain split of the line can differ.
    EXPECT_EQ(table[3][2], QStringLiteral("２桁,１桁")) << "quoted item keeps its comma";
    EXPECT_EQ(table[3][3], "0");
    EXPECT_EQ(table[13][9], QString(QChar(0xFF0D)));
    EXPECT_EQ(table[26][5], QStringLiteral("5") + QChar(0xFF5E) + QStringLiteral("9"));
    EXPECT_EQ(table[37][37], "0") << "blanks around an item are dropped";
    EXPECT_EQ(table[37][43], QStringLiteral("わり算練習") + QString(9, QChar(0x3000)) + QStringLiteral("名前"));
    // From the 52-item line on, every row is shifted by one item.
    EXPECT_EQ(table[100][2], QStringLiteral("名前"));
    EXPECT_EQ(table[100][3], QStringLiteral("つき"));
    EXPECT_EQ(table[101][0], QStringLiteral("筆算用印刷"));
    EXPECT_EQ(table[101][1], "8");
    EXPECT_EQ(table[101][2], "4");
    EXPECT_EQ(table[108][44], QStringLiteral("練習") + QString(13, QChar(0x3000)) + QStringLiteral("名前"));
    // The read never fills rows 0 and 109.
    for (int cell = 0; cell < PatternTableCellCount; ++cell) {
        EXPECT_TRUE(table[0][cell].isEmpty());
        EXPECT_TRUE(table[109][cell].isEmpty());
    }
    // Cell 51 lies past a record's 51 columns and stays empty.
    EXPECT_TRUE(table[1][51].isEmpty());

    // The write takes PatternLines, which hold each line exactly as read, so the bytes come back
    // unchanged.
    const WriteOutcome outcome = PatternStore::WritePatternFile();
    EXPECT_TRUE(outcome.written()) << outcome.error.toStdString();
    EXPECT_TRUE(messageBoxes.shown().empty());
    EXPECT_EQ(ReadBytes("sansup.txt"), bytes);
}

TEST_F(PatternStoreTest, MissingEmptyOrShortFileOpensTheFirstRunWindow)
{
    struct Case {
        const char *name;
        std::optional<QStringList> lines; // none: no file at all
    };
    // All these files open, except the missing one. The short-by-one-item file has every line but
    // one item too few, so the item pass runs off the end.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QStringList()},
        {"only line 0", FirstLines(1)},
        {"108 lines", FirstLines(108)},
        {"a line short by one item", LinesShortByOneItem()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove("sansup.txt");
        if (c.lines)
            WriteBytes("sansup.txt", Cp932Lines(*c.lines));
        FillWithOldPatternData();
        const QStringList linesBefore = CurrentPatternLines();
        firstRunCalls = 0;

        EXPECT_FALSE(PatternStore::ReadPatternFile());

        EXPECT_EQ(firstRunCalls, 1);
        EXPECT_FALSE(PatternStore::PatternLinesHoldCurrentFile());
        if (!c.lines) {
            EXPECT_EQ(CurrentPatternLines(), linesBefore);
            continue;
        }
        // What the file holds, and empty lines where it has none; line 109 is no line of it.
        for (int i = 0; i < PatternStore::PatternFileLineCount; ++i)
            EXPECT_EQ(PatternStore::PatternLines[i], c.lines->value(i)) << i;
        EXPECT_EQ(PatternStore::PatternLines[109], linesBefore[109]);
    }
}

// A file the program did not take whole is never written over: 保存 asks with いいえ the
// default, keeps the file aside byte for byte, and writes what the teacher changed since the
// read over the default patterns, a file the program reads whole at the next start.
TEST_F(PatternStoreTest, SavingOverAFileNotReadWholeKeepsItAsideAndWritesTheChangesOverTheDefaults)
{
    const auto withLine2 = [](const QString &line) {
        QStringList lines = TeachersPatternLines();
        lines[2] = line;
        return Cp932Lines(lines);
    };
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // A NUL byte, an overlong line or a file of fifty lines each leaves memory not holding the
    // file, as the assertion after the read requires.
    const Case cases[] = {
        {"a NUL byte in line 2", withLine2(TeachersPatternLines()[2].left(10) + QChar(0) + TeachersPatternLines()[2].mid(10))},
        {"a 5,000-character line 2", withLine2(QString(5000, QChar(0x7DF4)))},
        {"fifty lines", Cp932Lines(FirstLines(50))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file and any copies kept aside by an earlier case, so the kept name is
        // sansup.refused.txt every time.
        for (const QString &name : QDir().entryList({QStringLiteral("sansup*")}))
            QFile::remove(name);
        WriteBytes("sansup.txt", c.bytes);
        FillWithOldPatternData();
        PatternStore::ReadPatternFile();
        ASSERT_FALSE(PatternStore::PatternLinesHoldCurrentFile());
        const QString registered = QString(DefaultPatternLines()[17]).replace(QStringLiteral("ひき算"), QStringLiteral("新しいひき算"));
        PatternStore::PatternLines[17] = registered;
        PatternStore::PatternLines[0] = QStringLiteral("A,B,C,D,E,F,G,H,I,");
        const std::size_t boxesBefore = messageBoxes.shown().size();

        // The queued Yes answers the overwrite question.
        messageBoxes.queueAnswer(rt::MsgResult::Yes);
        const WriteOutcome outcome = PatternStore::WritePatternFile();
        ASSERT_TRUE(outcome.written()) << outcome.error.toStdString();

        const auto &question = messageBoxes.shown()[boxesBefore];
        EXPECT_TRUE(question.text.contains(QStringLiteral("完全には読み込まれていません")));
        // Builds a real box from the recorded question to check which button is its default.
        QMessageBox box;
        rt::ConfigureMessageBox(box, question.text, question.buttons, question.icon, question.title);
        EXPECT_EQ(static_cast<QAbstractButton *>(box.defaultButton()), box.button(QMessageBox::No)) << "the default loses nothing";
        EXPECT_EQ(outcome.keptAs, QStringLiteral("sansup.refused.txt"));
        EXPECT_EQ(ReadBytes("sansup.refused.txt"), c.bytes) << "kept aside whole";
        EXPECT_TRUE(messageBoxes.texts().last().contains(QStringLiteral("sansup.refused.txt")));
        // The expected file is the defaults with the lines changed since the read laid over them;
        // nothing that the damaged file held is carried over.
        QStringList expected = DefaultPatternLines();
        expected[0] = QStringLiteral("A,B,C,D,E,F,G,H,I,");
        expected[17] = registered;
        EXPECT_EQ(ReadBytes("sansup.txt"), Cp932Lines(expected));
        firstRunCalls = 0;
        EXPECT_TRUE(PatternStore::ReadPatternFile()) << "the new file reads whole";
        EXPECT_EQ(firstRunCalls, 0);
    }
}

// A line the pattern reader would not take back as written (a line break inside it) is never
// written: the save fails naming the cause and the old file stays as it was.
TEST_F(PatternStoreTest, ALineThatWouldNotReadBackAsWrittenIsNotSaved)
{
    const QByteArray original = Cp932Lines(DefaultPatternLines());
    for (const QString &lineEnd : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        WriteBytes("sansup.txt", original);
        ASSERT_TRUE(PatternStore::ReadPatternFile());
        // Inside the name of たし算's first pattern.
        PatternStore::PatternLines[1].insert(4, QStringLiteral("たしざん") + lineEnd + QStringLiteral("れんしゅう"));

        const WriteOutcome outcome = PatternStore::WritePatternFile();

        EXPECT_EQ(outcome.status, WriteOutcome::Status::Failed);
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("2行目に改行"))) << outcome.error.toStdString();
        EXPECT_EQ(ReadBytes("sansup.txt"), original);
    }
}

// Two records joined on one line read item by item as a whole file, yet the file has a
// line too few: the line it lacks is empty, not what an earlier read left there.
TEST_F(PatternStoreTest, AFileWhoseItemsAreCompleteButALineShortLacksOnlyThatLine)
{
    QStringList lines = DefaultPatternLines();
    lines[50] += u',' + lines.takeAt(51);
    WriteBytes("sansup.txt", Cp932Lines(lines));
    FillWithOldPatternData();

    EXPECT_FALSE(PatternStore::ReadPatternFile());

    EXPECT_EQ(firstRunCalls, 0) << "every item was read";
    EXPECT_FALSE(PatternStore::PatternLinesHoldCurrentFile());
    EXPECT_EQ(CurrentPatternLines().mid(0, 108), lines);
    EXPECT_EQ(PatternStore::PatternLines[108], QString());
}

TEST_F(PatternStoreTest, FirstPassKeepsWhatItReadBeforeTheFileEnded)
{
    const QStringList lines = LinesShortByOneItem();
    WriteBytes("sansup.txt", Cp932Lines(lines));
    FillWithOldPatternData();

    PatternStore::ReadPatternFile();

    const auto &table = PatternStore::PatternTable;
    EXPECT_EQ(PatternStore::MenuCaptionLine, lines[0]);
    EXPECT_EQ(table[50][2], QStringLiteral("１桁＋１桁（繰り上がりなし）"));
    EXPECT_EQ(table[50][50], "4") << "the short row borrows line 51's first item";
    EXPECT_EQ(table[51][0], "2");
    // The last row runs past the end: its last cell keeps the old text.
    EXPECT_EQ(table[108][49], QStringLiteral("筆算用印刷"));
    EXPECT_EQ(table[108][50], "old");
    // Row 0 is outside the item pass and keeps its old mark.
    EXPECT_EQ(table[0][0], "old");
}

TEST_F(PatternStoreTest, LongerFileReadsWithoutComplaintAndLosesItsExtraLinesOnWrite)
{
    const QStringList lines = DefaultPatternLines() + QStringList{QStringLiteral("line 109"), QStringLiteral("line 110")};
    WriteBytes("sansup.txt", Cp932Lines(lines));
    FillWithOldPatternData();

    EXPECT_TRUE(PatternStore::ReadPatternFile());

    EXPECT_EQ(firstRunCalls, 0);
    EXPECT_EQ(CurrentPatternLines().mid(0, 109), DefaultPatternLines());
    EXPECT_EQ(PatternStore::PatternLines[109], "old line 109");
    ASSERT_TRUE(PatternStore::WritePatternFile().written());
    EXPECT_EQ(ReadBytes("sansup.txt"), Cp932Lines(DefaultPatternLines()));
}

TEST_F(PatternStoreTest, UserReadsAndWritesTheFileNamedAfterThem)
{
    WriteBytes(QStringLiteral("A組sansup.txt"), Cp932Lines(DefaultPatternLines()));
    // The file name is the user name followed by sansup.txt; the empty default name gives plain
    // sansup.txt.
    PatternStore::CurrentUserName = QStringLiteral("A組");

    EXPECT_TRUE(PatternStore::ReadPatternFile());
    EXPECT_EQ(PatternStore::PatternFileName, QStringLiteral("A組sansup.txt"));

    PatternStore::PatternLines[0] = QStringLiteral("A,B,C,D,E,F,G,H,I,");
    ASSERT_TRUE(PatternStore::WritePatternFile().written());
    EXPECT_TRUE(ReadBytes(QStringLiteral("A組sansup.txt")).startsWith("A,B,C,D,E,F,G,H,I,\r\n"));
    EXPECT_FALSE(QFileInfo::exists("sansup.txt"));
}

TEST_F(PatternStoreTest, FailedWriteReportsAndKeepsMemoryAndTheOldFile)
{
    const QByteArray original = Cp932Lines(DefaultPatternLines());
    WriteBytes("sansup.txt", original);
    ASSERT_TRUE(PatternStore::ReadPatternFile());
    // A character outside code page 932 makes encoding fail before the file is touched.
    PatternStore::PatternLines[5] = QStringLiteral("a character code page 932 cannot hold: \U0001F600");
    const QStringList linesBefore = CurrentPatternLines();

    const WriteOutcome outcome = PatternStore::WritePatternFile();

    EXPECT_EQ(outcome.status, WriteOutcome::Status::Failed);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(CurrentPatternLines(), linesBefore);
    EXPECT_EQ(ReadBytes("sansup.txt"), original);
}

TEST_F(PatternStoreTest, FailedWriteToAPlaceThatCannotTakeAFileIsReported)
{
    WriteBytes("sansup.txt", Cp932Lines(DefaultPatternLines()));
    ASSERT_TRUE(PatternStore::ReadPatternFile());
    ASSERT_TRUE(QFile::remove("sansup.txt"));
    // A folder with the file's name takes its place after a complete read, so only the write can
    // fail.
    ASSERT_TRUE(QDir().mkdir("sansup.txt"));
    const QStringList linesBefore = CurrentPatternLines();

    const WriteOutcome outcome = PatternStore::WritePatternFile();

    EXPECT_EQ(outcome.status, WriteOutcome::Status::Failed);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(CurrentPatternLines(), linesBefore);
    EXPECT_TRUE(QFileInfo("sansup.txt").isDir());
}

TEST_F(PatternStoreTest, AfterAnIncompleteReadOverwritingAsksAndRefusesOnNo)
{
    const QByteArray damaged = Cp932Lines(LinesShortByOneItem());
    WriteBytes("sansup.txt", damaged);
    PatternStore::ReadPatternFile();
    // The short file calls the first-run handler once, and memory does not hold the file.
    ASSERT_EQ(firstRunCalls, 1);

    messageBoxes.queueAnswer(rt::MsgResult::No);
    // With No the write is Declined, and the damaged file stays byte for byte.
    EXPECT_EQ(PatternStore::WritePatternFile().status, WriteOutcome::Status::Declined);
    ASSERT_EQ(messageBoxes.shown().size(), 1u);
    EXPECT_EQ(messageBoxes.shown()[0].buttons, rt::MsgButtons::YesNoDefaultNo);
    EXPECT_TRUE(messageBoxes.shown()[0].text.contains(QStringLiteral("完全には読み込まれていません")));
    EXPECT_TRUE(messageBoxes.shown()[0].text.contains(QStringLiteral("sansup.txt")));
    EXPECT_EQ(ReadBytes("sansup.txt"), damaged);

    messageBoxes.queueAnswer(rt::MsgResult::Yes);
    EXPECT_TRUE(PatternStore::WritePatternFile().written());
    // The Yes path shows two boxes, the question and the notice naming where the file was kept, so
    // the total is 3.
    EXPECT_EQ(messageBoxes.shown().size(), 3u) << "the question and where the file was kept";
    EXPECT_EQ(ReadBytes("sansup.refused.txt"), damaged) << "nothing lost";
    EXPECT_EQ(ReadBytes("sansup.txt"), Cp932Lines(DefaultPatternLines())) << "nothing was changed";

    // The file now holds what memory holds, so the next write asks nothing.
    EXPECT_TRUE(PatternStore::WritePatternFile().written());
    EXPECT_EQ(messageBoxes.shown().size(), 3u);
}

TEST_F(PatternStoreTest, OverwriteQuestionOnlyWhenAnExistingFileWasNotRead)
{
    struct Case {
        const char *name;
        bool fileWasComplete;
        const char *userWhoRead;
        const char *userWhoWrites;
        bool writersFileExists;
        bool asks;
    };
    // In the third case user A's complete file is read and B writes over B's own existing file.
    // Memory does not hold B's file, so one question is shown and declined.
    const Case cases[] = {
        {"complete read", true, "", "", true, false},
        {"missing file, nothing to lose", false, "", "", false, false},
        {"another user's lines over an existing file", true, "A", "B", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PatternStore::Reset();
        const std::size_t questionsBefore = messageBoxes.shown().size();
        const QString reader = QString::fromUtf8(c.userWhoRead);
        const QString writer = QString::fromUtf8(c.userWhoWrites);
        for (const QString &user : {reader, writer})
            QFile::remove(PatternStore::PatternFileNameFor(user));
        if (c.fileWasComplete)
            WriteBytes(PatternStore::PatternFileNameFor(reader), Cp932Lines(DefaultPatternLines()));
        PatternStore::CurrentUserName = reader;
        PatternStore::ReadPatternFile();
        if (c.writersFileExists && reader != writer)
            WriteBytes(PatternStore::PatternFileNameFor(writer), "x\r\n");
        PatternStore::CurrentUserName = writer;

        const WriteOutcome outcome = PatternStore::WritePatternFile(); // a question is answered No

        EXPECT_EQ(messageBoxes.shown().size() - questionsBefore, c.asks ? 1u : 0u);
        EXPECT_EQ(outcome.written(), !c.asks);
    }
}

TEST_F(PatternStoreTest, DefaultPatternsRepairADamagedFileWithoutAskingAgain)
{
    WriteBytes("sansup.txt", Cp932Lines(LinesShortByOneItem()));
    FillWithOldPatternData();
    PatternStore::ReadPatternFile();
    const QStringList linesBefore = CurrentPatternLines();

    // Only the defaults are written, so no question is asked even though the last read was short.
    const WriteOutcome outcome = PatternStore::WriteDefaultPatternFile();

    EXPECT_TRUE(outcome.written()) << outcome.error.toStdString();
    EXPECT_TRUE(messageBoxes.shown().empty());
    EXPECT_EQ(ReadBytes("sansup.txt"), Cp932Lines(DefaultPatternLines()));
    EXPECT_EQ(CurrentPatternLines(), linesBefore) << "memory is not refreshed";

    // Memory does not hold the defaults just written: writing it back must ask.
    EXPECT_EQ(PatternStore::WritePatternFile().status, WriteOutcome::Status::Declined);
    EXPECT_EQ(messageBoxes.shown().size(), 1u);
    EXPECT_EQ(ReadBytes("sansup.txt"), Cp932Lines(DefaultPatternLines()));
}

// The default patterns never replace a file the teacher could not have read: it is kept
// beside them under a free name, and a file that read well is replaced as before.
TEST_F(PatternStoreTest, DefaultPatternsKeepARefusedFileUnderANewName)
{
    // A leading 0xFF byte makes the reader refuse the file.
    const QByteArray refused = QByteArray("\xFF") + Cp932Lines(TeachersPatternLines());
    // sansup.refused.txt is already taken, so the next free name, sansup.refused2.txt, must be
    // chosen and the earlier file left as it was.
    WriteBytes("sansup.refused.txt", "an earlier refused file");
    WriteBytes("sansup.txt", refused);
    EXPECT_FALSE(PatternStore::ReadPatternFile());
    EXPECT_EQ(firstRunCalls, 1);

    const WriteOutcome outcome = PatternStore::WriteDefaultPatternFile();

    ASSERT_TRUE(outcome.written()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.keptAs, QStringLiteral("sansup.refused2.txt"));
    EXPECT_EQ(ReadBytes("sansup.refused2.txt"), refused);
    EXPECT_EQ(ReadBytes("sansup.refused.txt"), QByteArray("an earlier refused file"));
    EXPECT_EQ(ReadBytes("sansup.txt"), Cp932Lines(DefaultPatternLines()));

    // The defaults now read; writing them again keeps nothing aside.
    ASSERT_TRUE(PatternStore::ReadPatternFile());
    const WriteOutcome again = PatternStore::WriteDefaultPatternFile();
    EXPECT_TRUE(again.written());
    EXPECT_TRUE(again.keptAs.isEmpty());
    EXPECT_FALSE(QFileInfo::exists("sansup.refused3.txt"));
}

TEST_F(PatternStoreTest, DefaultPatternsAfterACompleteReadLeaveMemoryNotHoldingTheFile)
{
    WriteBytes("sansup.txt", Cp932Lines(TeachersPatternLines()));
    ASSERT_TRUE(PatternStore::ReadPatternFile());

    // The defaults replace a file that memory held, so memory no longer holds the current file and
    // a later WritePatternFile is declined.
    ASSERT_TRUE(PatternStore::WriteDefaultPatternFile().written());

    EXPECT_FALSE(PatternStore::PatternLinesHoldCurrentFile());
    EXPECT_EQ(PatternStore::WritePatternFile().status, WriteOutcome::Status::Declined);
}

TEST_F(PatternStoreTest, UserNameThatLeavesTheFolderIsNeverOpened)
{
    ASSERT_TRUE(QDir().mkdir("sub"));
    const QByteArray good = Cp932Lines(DefaultPatternLines());
    WriteBytes("sub/xsansup.txt", good);
    // This name puts the file in the sub folder. It is refused before any access: no read, no
    // first-run call, no question, and both writes fail with that file unchanged.
    PatternStore::CurrentUserName = QStringLiteral("sub/x");

    EXPECT_FALSE(PatternStore::ReadPatternFile());
    EXPECT_TRUE(PatternStore::MenuCaptionLine.isEmpty());
    EXPECT_EQ(firstRunCalls, 0);

    EXPECT_EQ(PatternStore::WritePatternFile().status, WriteOutcome::Status::Failed);
    EXPECT_EQ(PatternStore::WriteDefaultPatternFile().status, WriteOutcome::Status::Failed);
    EXPECT_TRUE(messageBoxes.shown().empty());
    EXPECT_EQ(ReadBytes("sub/xsansup.txt"), good);
}

TEST_F(PatternStoreTest, FolderInPlaceOfThePatternFileIsReported)
{
    // A folder with the pattern file's name is reported with its own cause and counts as a missing
    // file for the first-run window.
    ASSERT_TRUE(QDir().mkdir("sansup.txt"));

    EXPECT_FALSE(PatternStore::ReadPatternFile());

    EXPECT_EQ(messageBoxes.texts(),
              QStringList{QStringLiteral("パターンファイル「sansup.txt」を読み込めません。(同じ名前のフォルダーがあります)")});
    EXPECT_EQ(firstRunCalls, 1);
}

// A file that is not code page 932 text, or beyond the reader's bounds, is refused whole:
// the teacher is told which file and why, the patterns in memory stay as they were, the
// first-run window is offered, and a later save asks before replacing the file.
TEST_F(PatternStoreTest, AFileThatCannotBeReadIsRefusedWholeWithTheLineNamed)
{
    const QByteArray good = Cp932Lines(DefaultPatternLines());
    const qsizetype sixthLine = good.indexOf("\r\n", good.indexOf(Cp932Lines({DefaultPatternLines()[4]}))) + 2;
    // The position of that line's first comma, so the inserted byte lands at the end of the line's
    // first item.
    const qsizetype sixthLineItem = sixthLine + good.mid(sixthLine).indexOf(',');
    const struct {
        const char *name;
        QByteArray bytes;
        QString cause;
    } cases[] = {
        {"byte 0xFF", QByteArray(good).insert(sixthLineItem, "\xFF"), QStringLiteral("6行目に読み取れない文字があります")},
        {"NUL byte", QByteArray(good).insert(sixthLineItem, QByteArray(1, '\0')),
         QStringLiteral("6行目に読み取れない文字があります")},
        {"too large", good + QByteArray(PatternStore::PatternFileBounds.maxBytes, '\n'),
         QStringLiteral("256KBをこえるファイルは読み込めません")},
    };
    PatternStore::CurrentUserName = QStringLiteral("A組");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(PatternStore::PatternFileNameFor(QStringLiteral("A組")), c.bytes);
        FillWithOldPatternData();
        const PatternStore::PatternLineArray linesBefore = PatternStore::PatternLines;
        const PatternStore::PatternTableRows tableBefore = PatternStore::PatternTable;
        const qsizetype shownBefore = messageBoxes.texts().size();
        firstRunCalls = 0;

        EXPECT_FALSE(PatternStore::ReadPatternFile());

        // Exactly one message, naming the user's file and the cause; its line number counts from
        // 1.
        EXPECT_EQ(messageBoxes.texts().mid(shownBefore),
                  QStringList{QStringLiteral("パターンファイル「A組sansup.txt」を読み込めません。(%1)").arg(c.cause)});
        EXPECT_EQ(PatternStore::PatternLines, linesBefore);
        EXPECT_EQ(PatternStore::PatternTable, tableBefore);
        EXPECT_EQ(PatternStore::MenuCaptionLine, QStringLiteral("old captions"));
        EXPECT_EQ(firstRunCalls, 1);
        EXPECT_FALSE(PatternStore::PatternLinesHoldCurrentFile());
    }
}
