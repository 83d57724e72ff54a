// The analog clock's settings file: the chime path read from its first line and written back
// atomically in code page 932 with CR LF.

#include "tools/clocks/analog_clock_settings.h"

#include "common/textfile.h"
#include "support/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace analogclock;

namespace {

// Tests ReadChimePath and WriteChimePath on a file inside a QTemporaryDir that each fixture
// creates fresh. Reading is expected to take only the first line, trim blanks and one pair of
// quotes, and give an empty path for anything refused. Refused files include a missing file, an
// over-long line, a control character, a file over ChimeSettingsBounds, or bytes outside code page
// 932 anywhere in the file. Writing must give code page 932 with CR LF; on failure it must leave
// the previous file untouched and report a reason. A fuzz test mutates a valid file with a fixed
// seed under a hang watchdog.
class ChimeSettings : public ::testing::Test {
protected:
    QString pathOf(const QString &name = ChimeSettingsFile) const { return QDir(folder.path()).filePath(name); }

    void writeBytes(const QByteArray &bytes) const
    {
        QFile file(pathOf());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes() const
    {
        QFile file(pathOf());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

QByteArray Cp932(const QString &text)
{
    // Only text that code page 932 can hold is passed here, so the encoder's result always has a
    // value.
    return rt::EncodeCp932(text).value();
}

struct ReadCase {
    const char *name;
    QByteArray content;
    QString expected;
};

TEST_F(ChimeSettings, ReadsTheFirstWholeLine)
{
    // A slash plus MaxChimePathLength − 1 letters is exactly MaxChimePathLength characters, the
    // longest line accepted; the "line too long" case adds one letter.
    const QString longPath = QStringLiteral("/") + QString(MaxChimePathLength - 1, u'a');
    // Some refusals cover the whole file even though the first line is fine. Examples are a file
    // over maxBytes, a 64 KiB second line, and non-CP932 bytes on a later line; each must empty
    // the path.
    const ReadCase cases[] = {
        {"plain", Cp932(QStringLiteral("/home/先生/チャイム.wav\r\n")), QStringLiteral("/home/先生/チャイム.wav")},
        {"comma", "/home/a,b/chime.wav\r\n", QStringLiteral("/home/a,b/chime.wav")},
        {"quoted", "\"/home/a, b/chime.wav\"\r\n", QStringLiteral("/home/a, b/chime.wav")},
        {"blanks around", " \t/x/y.wav  \r\n", QStringLiteral("/x/y.wav")},
        {"no line end", "/x/y.wav", QStringLiteral("/x/y.wav")},
        {"only the first line", "/x/first.wav\n/x/second.wav\r\n", QStringLiteral("/x/first.wav")},
        {"longest line", longPath.toLatin1(), longPath},
        {"empty file", "", QString()},
        {"empty first line", "\r\n/x/y.wav\r\n", QString()},
        {"empty quotes", "\"\"\r\n", QString()},
        {"control character", "/x/\x01y.wav\r\n", QString()},
        {"line too long", (longPath + u'a').toLatin1(), QString()},
        {"file too large", "/x/y.wav\r\n" + QByteArray(analogclock::ChimeSettingsBounds.maxBytes, '\n'), QString()},
        {"second line too long for the reader", "/x/y.wav\r\n" + QByteArray(64 * 1024, ' '), QString()},
        {"bytes that are not code page 932", "/x/\x80y.wav\r\n", QString()},
        {"such bytes on a later line", "/x/y.wav\r\n\xFF\r\n", QString()},
    };
    // All cases share one file name. writeBytes opens it WriteOnly, which truncates, so no case
    // leaves bytes for the next.
    for (const ReadCase &c : cases) {
        writeBytes(c.content);
        EXPECT_EQ(ReadChimePath(pathOf()), c.expected) << c.name;
    }
}

// Damaged copies of a settings file: a file the text reader refuses gives no path; any other
// gives a path taken from its first line without control characters; no crash and no hang.
using ChimeSettingsFuzzTest = ChimeSettings;

TEST_F(ChimeSettingsFuzzTest, ADamagedFileGivesAPathFromItsFirstLineOrNone)
{
    testsupport::HangWatchdog watchdog;
    const QByteArray original = Cp932(QStringLiteral("\"/home/先生/音,楽/～チャイム.wav\"\r\n"));
    // The fixed seed and count of 300 make the mutations the same on every run, so a failing
    // description can be reproduced.
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(original, 20240044, 300)) {
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        QFile::remove(pathOf());
        writeBytes(file.bytes);

        const QString chimePath = ReadChimePath(pathOf());

        // Files the reader refuses as a whole must give an empty path. For the rest, the path must
        // be a piece of the first line, within the length limit, and free of line ends and NUL.
        if (!testsupport::IsTakenByTheReader(file.bytes, analogclock::ChimeSettingsBounds)) {
            ASSERT_EQ(chimePath, QString());
            continue;
        }
        ASSERT_TRUE(testsupport::LinesOf(file.bytes).value(0).contains(chimePath));
        ASSERT_LE(chimePath.size(), MaxChimePathLength);
        ASSERT_FALSE(chimePath.contains(u'\r') || chimePath.contains(u'\n') || chimePath.contains(QChar::Null));
    }
}

TEST_F(ChimeSettings, MissingFileGivesNoPath)
{
    EXPECT_EQ(ReadChimePath(pathOf()), QString());
}

TEST_F(ChimeSettings, WritesOneCodePage932LineThatReadsBackWhole)
{
    const QString chime = QStringLiteral("/home/先生/音,楽/～チャイム.wav");
    const rt::WriteResult written = WriteChimePath(chime, pathOf());
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    // The file holds exactly the encoded path and CR LF, with no quotes added, even though the
    // path contains a comma.
    EXPECT_EQ(fileBytes(), Cp932(chime) + "\r\n");
    EXPECT_EQ(ReadChimePath(pathOf()), chime);
}

TEST_F(ChimeSettings, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    writeBytes("/x/old.wav\r\n");
    // é has no code page 932 form, and a newline cannot stay on one line; both writes must fail
    // with a reason and leave the old bytes as they were.
    for (const QString &unwritable : {QStringLiteral("/x/caf\u00e9.wav"), QStringLiteral("/x/a\nb.wav")}) {
        const rt::WriteResult written = WriteChimePath(unwritable, pathOf());
        EXPECT_FALSE(written.ok);
        EXPECT_FALSE(written.error.isEmpty());
        EXPECT_EQ(fileBytes(), QByteArray("/x/old.wav\r\n"));
    }
    // A missing parent folder makes the write fail with a reason; the folder is not created.
    const rt::WriteResult noFolder = WriteChimePath(QStringLiteral("/x/y.wav"), pathOf(QStringLiteral("none/pochi.ini")));
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.isEmpty());
}

} // namespace
