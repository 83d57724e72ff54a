// The pattern file and the user list read back from damaged copies of real files: no
// crash and no hang under the sanitizers, the lines in memory always those of the file,
// and a name that cannot be a file name refused without touching memory or the folder.
#include "patterns/default_patterns.h"
#include "patterns/pattern_store.h"
#include "patterns/user_list.h"
#include "patterns_test_support.h"
#include "support/file_mutations.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr std::uint64_t Seed = 20240038;

class PatternFilesFuzzTest : public InTemporaryFolder {
protected:
    void SetUp() override
    {
        InTemporaryFolder::SetUp();
        PatternStore::SetFirstRunHandler([this] { ++firstRuns; });
    }

    // A new file each time: replacing one in place makes the file system write it out
    // at once, which a thousand cases cannot wait for.
    static void PutFile(const QString &fileName, const QByteArray &bytes)
    {
        QFile::remove(fileName);
        WriteBytes(fileName, bytes);
    }

    static QStringList FolderEntries()
    {
        return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    int firstRuns = 0;
    testsupport::HangWatchdog watchdog;
};

TEST_F(PatternFilesFuzzTest, ADamagedPatternFileGivesItsOwnLinesAndNothingElse)
{
    const QByteArray original = Cp932Lines(TeachersPatternLines());
    // No read reaches rows 0 and 109 or the last cell of a row, so their marks stay.
    FillWithOldPatternData();
    const PatternStore::PatternTableRows tableBefore = PatternStore::PatternTable;
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(original, Seed, 120)) {
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        PutFile(QStringLiteral("sansup.txt"), file.bytes);
        MarkPatternLines();
        const PatternStore::PatternTableRows tableBeforeRead = PatternStore::PatternTable;
        firstRuns = 0;

        const bool complete = PatternStore::ReadPatternFile();

        // A file the reader refuses changes nothing in memory and offers the first-run window;
        // any other damage, and memory holds the file's lines, empty where it has none.
        if (!testsupport::IsTakenByTheReader(file.bytes, PatternStore::PatternFileBounds)) {
            ASSERT_FALSE(complete);
            ASSERT_EQ(firstRuns, 1);
            for (int i = 0; i < PatternStore::PatternTableRowCount; ++i)
                ASSERT_EQ(PatternStore::PatternLines[i], QStringLiteral("old line %1").arg(i));
            ASSERT_EQ(PatternStore::PatternTable, tableBeforeRead);
            continue;
        }
        const QStringList lines = testsupport::LinesOf(file.bytes);
        for (int i = 0; i < PatternStore::PatternFileLineCount; ++i)
            ASSERT_EQ(PatternStore::PatternLines[i], lines.value(i)) << "line " << i;
        ASSERT_EQ(PatternStore::PatternLines[109], QStringLiteral("old line 109"));
        ASSERT_EQ(complete, PatternStore::PatternLinesHoldCurrentFile());
        ASSERT_LE(firstRuns, 1);
        ASSERT_EQ(complete, firstRuns == 0 && lines.size() >= PatternStore::PatternFileLineCount);
        // The item pass fills rows 1..108, cells 0..50, and nothing else.
        ASSERT_EQ(PatternStore::PatternTable[0], tableBefore[0]);
        ASSERT_EQ(PatternStore::PatternTable[109], tableBefore[109]);
        for (int row = 1; row < PatternStore::PatternFileLineCount; ++row) {
            ASSERT_EQ(PatternStore::PatternTable[row][PatternColumnCount], QStringLiteral("old"));
            PatternRecord::FromTableRow(PatternStore::PatternTable[row]).FirstUnreadableAppliedColumn();
        }
    }
}

// A complete read written back gives the same lines; a write that fails keeps the old file.
TEST_F(PatternFilesFuzzTest, WritingBackADamagedFileLosesNothing)
{
    const QByteArray original = Cp932Lines(TeachersPatternLines());
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(original, Seed + 1, 30)) {
        if (file.description.starts_with("truncated"))
            continue; // too short to read completely
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        PutFile(QStringLiteral("sansup.txt"), file.bytes);
        if (!PatternStore::ReadPatternFile())
            continue;
        const PatternStore::PatternLineArray linesRead = PatternStore::PatternLines;

        const PatternStore::WriteOutcome outcome = PatternStore::WritePatternFile();

        ASSERT_EQ(PatternStore::PatternLines, linesRead);
        if (!outcome.written()) {
            ASSERT_EQ(ReadBytes(QStringLiteral("sansup.txt")), file.bytes);
            continue;
        }
        const QStringList written = testsupport::LinesOf(ReadBytes(QStringLiteral("sansup.txt")));
        ASSERT_EQ(written, QStringList(linesRead.begin(), linesRead.begin() + PatternStore::PatternFileLineCount));
    }
}

// Every name of a damaged user list either names a file in the program's folder or is
// refused: reading and writing patterns under it then change neither memory nor the folder.
TEST_F(PatternFilesFuzzTest, ADamagedUserListNeverLeadsOutOfTheFolder)
{
    const QStringList names = {QStringLiteral("A組"), QStringLiteral("山田先生"), QStringLiteral("2年1組"),
                               QStringLiteral("ｻﾝｽｳ"), QStringLiteral("たなか　はなこ"), QStringLiteral("5-2")};
    WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(DefaultPatternLines()));
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(Cp932Lines(names), Seed + 2, 400)) {
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        PutFile(UserListFile, file.bytes);
        const QStringList entriesBefore = FolderEntries();

        const std::optional<QStringList> read = ReadUserListFile();

        ASSERT_TRUE(read.has_value());
        // A file the reader refuses gives no names.
        ASSERT_EQ(*read, testsupport::IsTakenByTheReader(file.bytes, UserListBounds) ? testsupport::LinesOf(file.bytes) : QStringList());
        for (const QString &name : *read) {
            if (name.isEmpty())
                continue; // the default user, whose file is "sansup.txt"
            if (IsValidUserName(name)) {
                const QFileInfo patternFile(PatternStore::PatternFileNameFor(name));
                ASSERT_EQ(patternFile.absolutePath(), QDir::current().absolutePath()) << name.toStdString();
                continue;
            }
            PatternStore::CurrentUserName = name;
            FillWithOldPatternData();
            const PatternStore::PatternLineArray linesBefore = PatternStore::PatternLines;
            const PatternStore::PatternTableRows tableBefore = PatternStore::PatternTable;
            ASSERT_FALSE(PatternStore::ReadPatternFile());
            ASSERT_FALSE(PatternStore::WritePatternFile().written());
            ASSERT_EQ(PatternStore::PatternLines, linesBefore);
            ASSERT_EQ(PatternStore::PatternTable, tableBefore);
            ASSERT_EQ(PatternStore::MenuCaptionLine, QStringLiteral("old captions"));
            ASSERT_EQ(FolderEntries(), entriesBefore);
        }
        PatternStore::CurrentUserName.clear();
    }
}

} // namespace
