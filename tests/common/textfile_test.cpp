/*
 * Tests the rt text-file layer: code page 932 encoding and decoding, reading lines and
 * comma-separated items, refusing whole files, and writing lines that replace a file only when the
 * result could be read back. Every file is made inside the fixture's temporary directory by
 * fileWith, and Reader fixes the limits to TestBounds, 1 MiB per file and 8192 characters per
 * line. Refusal tests check the failure kind and its cause text, and through bytesReadSoFar they
 * check that the reader stopped early rather than reading a large or endless source to its end.
 * Write tests check that each failed save leaves the old file and directory unchanged.
 */
#include "common/textfile.h"
#include "common/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Every expected text in these tests goes through this, so the source's UTF-8 literals become the
// QString the reader is compared against.
QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The first member is the byte limit of a whole file and the second is the limit of one line in
// characters, as the uses of maxBytes and maxLineLength below show.
constexpr rt::TextFileBounds TestBounds{1024 * 1024, 8192};

// The bytes this program has read so far from files, pipes and devices, as the system counts
// them (rchar of /proc/self/io): what a reader read, whatever the machine's load.
qint64 bytesReadSoFar()
{
    // Returns -1 when /proc/self/io cannot be opened or has no rchar line, for example on a system
    // without that file.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // A line reads like "rchar: 12345": mid(6) drops the six-character prefix and trimmed drops
    // the space before the number.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    // Reached only when no line starts with rchar, which gives the same -1 as a failed open.
    return -1;
}

// What counting the bytes read itself reads, with room to spare.
constexpr qint64 CountingReads = 4096;

// The reader with the bounds of these tests.
struct Reader : rt::TextFileReader {
    // Every test reader is built through this, so changing TestBounds changes the limits of all
    // reading tests together.
    explicit Reader(const QString &path) : rt::TextFileReader(path, TestBounds) {}
};

class TextFileTest : public ::testing::Test {
protected:
    // Files live only in m_dir, so each test starts with an empty folder and leaves nothing
    // behind.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Opening WriteOnly truncates, so cases that reuse the default name replace the previous
    // case's file. The QFile closes when it goes out of scope, so the bytes are on disk before a
    // reader opens the returned path.
    QString fileWith(const QByteArray &bytes, const QString &name = QStringLiteral("data.txt")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    // An unreadable or absent file gives an empty array, so a check against an old file's bytes
    // fails visibly rather than throwing.
    static QByteArray contents(const QString &filePath)
    {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads until readItem gives nullopt, which also happens at once for a refused or missing
    // file.
    static std::vector<QString> allItems(const QString &filePath)
    {
        Reader reader(filePath);
        std::vector<QString> items;
        while (const std::optional<QString> item = reader.readItem())
            items.push_back(*item);
        return items;
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST(Cp932, MicrosoftMappingBothWays)
{
    const struct {
        const char *text;
        QByteArray bytes;
    } cases[] = {
        {"～", QByteArray("\x81\x60")},
        {"－", QByteArray("\x81\x7C")},
        {"㎝", QByteArray("\x87\x70")},
        {"㎜", QByteArray("\x87\x6F")},
        {"㎡", QByteArray("\x87\x75")},
        {"あ", QByteArray("\x82\xA0")},
        {"＝", QByteArray("\x81\x81")},
        {"0～4\r\n", QByteArray("0\x81\x60" "4\r\n")},
    };
    // Each case is checked both ways: encoding the text gives exactly these bytes, and decoding
    // those bytes gives the text back. The last case shows ASCII digits and CR LF pass through
    // unchanged around a two-byte character.
    for (const auto &c : cases) {
        EXPECT_EQ(rt::EncodeCp932(U(c.text)), c.bytes) << c.text;
        EXPECT_EQ(rt::DecodeCp932(c.bytes), U(c.text)) << c.text;
    }
}

TEST(Cp932, CharactersOutsideTheCodePageAreRefused)
{
    // Encoding is all or nothing: "a€b" gives nullopt even though a and b alone would encode, and
    // IsCp932Representable must agree with EncodeCp932 on each case.
    for (const char *text : {"é", "한", "😀", "a€b"}) {
        EXPECT_FALSE(rt::EncodeCp932(U(text)).has_value()) << text;
        EXPECT_FALSE(rt::IsCp932Representable(U(text))) << text;
    }
    // A lone surrogate is not a complete character, so it has no mapping at all.
    EXPECT_FALSE(rt::IsCp932Representable(QString(QChar(0xD800)))); // lone surrogate
    // ASCII, kanji, kana and the ideographic space mixed in one string are all representable.
    EXPECT_TRUE(rt::IsCp932Representable(U("A組　たろう")));
}

TEST(Cp932, UndecodableBytesReadAsReplacementAndReadingGoesOn)
{
    // Decoding never fails: each byte that starts no valid character becomes U+FFFD, and decoding
    // resumes at the next byte.
    EXPECT_EQ(rt::DecodeCp932(QByteArray("a\x80" "b")), U("a\uFFFDb"));
    // Here 0x20 cannot follow the lead byte, so only the lead byte is replaced and the space is
    // still read as a space.
    EXPECT_EQ(rt::DecodeCp932(QByteArray("\x81\x20x")), U("\uFFFD x"));
    // A lead byte with no second byte at the end of the input also gives one replacement
    // character.
    EXPECT_EQ(rt::DecodeCp932(QByteArray("z\x82")), U("z\uFFFD")); // cut off at the end
}

TEST_F(TextFileTest, LinesEndAtCrLfCrOrLf)
{
    // Traced: CR LF ends "one", a bare CR ends "two", LF ends "three", then CR LF alone ends an
    // empty line, and "last" has no line end at all.
    Reader reader(fileWith("one\r\ntwo\rthree\n\r\nlast"));
    ASSERT_TRUE(reader.isOpen());
    for (const char *expected : {"one", "two", "three", "", "last"})
        EXPECT_EQ(reader.readLine(), U(expected));
    EXPECT_TRUE(reader.atEnd());
    // Past the end, readLine keeps giving nullopt rather than an empty line.
    EXPECT_EQ(reader.readLine(), std::nullopt);
}

// Refused whole: the reader gives nothing, and the cause names the line at fault.
void ExpectRefused(const rt::TextFileReader &reader, rt::TextFileReader::Failure failure, const QString &cause)
{
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.failure(), failure);
    EXPECT_EQ(reader.failureCause(), cause);
    // The copy lets a non-const reader be read from, and shows that a copy of a refused reader is
    // also at its end and gives no line.
    rt::TextFileReader copy = reader;
    EXPECT_TRUE(copy.atEnd());
    EXPECT_EQ(copy.readLine(), std::nullopt);
}

TEST_F(TextFileTest, BytesThatAreNotCodePage932OrNulRefuseTheFileNamingTheLine)
{
    const struct {
        const char *name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"lone byte 0x80", "\x80", 1},
        {"after CR LF", "a\r\nb\x80", 2},
        {"every kind of line end counted", "a\rb\nc\r\nd\x80\r\ne\x80", 4},
        {"lead byte before a line end", "ok\r\n\x81\r\n", 2},
        {"UTF-8 text", "(1)\r\n\xE3\x80\x80" "25\r\n", 2},
        {"NUL byte", QByteArray("1+1\r\n2\0" "3\r\n", 10), 2},
        {"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary Reader binds to ExpectRefused's const reference and lives until the call
        // ends.
        ExpectRefused(Reader(fileWith(c.bytes)), rt::TextFileReader::Failure::Unreadable,
                      QStringLiteral("%1行目に読み取れない文字があります").arg(c.line));
    }
}

TEST_F(TextFileTest, FilesUpToTheBoundsAreTaken)
{
    // A line of exactly maxLineLength characters is accepted whole.
    const QByteArray longestLine(TestBounds.maxLineLength, 'x');
    Reader lineReader(fileWith("a\r\n" + longestLine + "\r\n"));
    ASSERT_TRUE(lineReader.isOpen());
    lineReader.readLine();
    EXPECT_EQ(lineReader.readLine(), QString::fromLatin1(longestLine));

    QByteArray largest;
    // Appends ten-byte lines while one more fits: with 1048576 as the bound the loop stops at
    // 1048570 bytes.
    while (largest.size() + 10 <= TestBounds.maxBytes)
        largest.append("123456789\n");
    // Pads the remainder with LF bytes, here 6, so the file is exactly maxBytes long and sits on
    // the bound.
    largest.append(QByteArray(TestBounds.maxBytes - largest.size(), '\n'));
    ASSERT_EQ(largest.size(), TestBounds.maxBytes);
    EXPECT_TRUE(Reader(fileWith(largest)).isOpen());
}

TEST_F(TextFileTest, ALineBeyondTheBoundRefusesTheFileNamingTheLine)
{
    // Two-byte characters count once: the bound is on characters, not bytes.
    const QByteArray tooLong = QByteArray("\x82\xA0").repeated(TestBounds.maxLineLength + 1);
    // The third line is 8193 two-byte characters, 16386 bytes, which is far under the byte bound,
    // so only the character count can refuse it.
    ExpectRefused(Reader(fileWith("one\r\ntwo\r\n" + tooLong + "\r\n")),
                  rt::TextFileReader::Failure::LineTooLong, QStringLiteral("3行目が長すぎます"));
}

// A file too large is refused at once, by the size the file system gives or after reading
// one byte past the bound.
TEST_F(TextFileTest, TooLargeFilesAreRefusedAtOnceWithoutReadingThemToTheEnd)
{
    // The three files reach the bound in different ways. The sparse file is large by its reported
    // size, one file has a single 5 MiB line, and the last is only one byte over the bound.
    const QString sparse = path(QStringLiteral("sparse.txt"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize sets the length to 1 << 30 = 1073741824 bytes without writing data.
        ASSERT_TRUE(file.resize(qint64(1) << 30)); // 1 GB of holes, no disk used
    }
    const QString fiveMegabyteLine = fileWith("(1)\r\n" + QByteArray(5 * 1024 * 1024, '9') + "\r\n");
    const QString justOver = fileWith(QByteArray(TestBounds.maxBytes + 1, '\n'), QStringLiteral("over.txt"));
    // Reading stops near the bound for each file, so the line-length check on the long line is
    // never reached and the cause is always the size.
    for (const QString &file : {sparse, fiveMegabyteLine, justOver}) {
        SCOPED_TRACE(file.toStdString());
        const qint64 before = bytesReadSoFar();
        const Reader reader(file);
        // One byte past the bound, in the chunks a file is read in.
        EXPECT_LT(bytesReadSoFar() - before, TestBounds.maxBytes + 64 * 1024) << "read to the end";
        ExpectRefused(reader, rt::TextFileReader::Failure::TooLarge, QStringLiteral("1MBをこえるファイルは読み込めません"));
    }
}

// Nothing but a regular file is read: a named pipe whose writer holds it open and writes
// nothing, a pipe whose writer never stops, a socket (which cannot even be opened) and devices
// are refused before any read, at once, in the reader's own sentence.
TEST_F(TextFileTest, WhatIsNotARegularFileIsRefusedAtOnceBeforeAnyRead)
{
    const QString socketPath = path(QStringLiteral("socket.txt"));
    // Binding a UNIX socket creates a file system entry at socketPath that cannot be opened as a
    // file.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encodedSocket = QFile::encodeName(socketPath);
    // Strictly less than sun_path leaves at least one zero byte from the zero-initialised address,
    // so the copied path stays NUL-terminated.
    ASSERT_LT(size_t(encodedSocket.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, encodedSocket.constData(), size_t(encodedSocket.size()));
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);

    const QString fifo = path(QStringLiteral("fifo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening the FIFO read-write does not block and keeps a writer on it, so a reader would never
    // see end of file and a read would wait forever.
    const int silentWriter = ::open(QFile::encodeName(fifo).constData(), O_RDWR); // holds it open
    ASSERT_GE(silentWriter, 0);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // With SIGPIPE ignored, the writer's write fails once the read end is closed, instead of the
    // signal ending the test process.
    const auto previous = std::signal(SIGPIPE, SIG_IGN); // the writer stops at the broken pipe
    // Writes 64 KiB chunks until write fails, so the pipe stays full however much a reader takes.
    std::thread endlessWriter([&] {
        const QByteArray chunk(64 * 1024, 'x');
        while (::write(ends[1], chunk.constData(), static_cast<size_t>(chunk.size())) > 0) {
        }
        ::close(ends[1]);
    });

    // The /proc/self/fd path gives the pipe's read end a name the Reader can be given.
    const QString pipe = QStringLiteral("/proc/self/fd/%1").arg(ends[0]);
    for (const QString &file : {fifo, pipe, socketPath, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(file.toStdString());
        const qint64 before = bytesReadSoFar();
        const Reader reader(file);
        // Refusal must come before any read: only the bytes of the two counting calls themselves
        // may appear.
        EXPECT_LT(bytesReadSoFar() - before, CountingReads) << "nothing was read";
        ExpectRefused(reader, rt::TextFileReader::Failure::CannotRead,
                      QStringLiteral("パイプや装置など、ふつうのファイルでないものは読み込めません"));
    }
    // Nothing was taken from the pipe: what its writer put in is still there.
    char first = 0;
    // One byte can still be read, so the pipe still holds what its writer put in.
    EXPECT_EQ(::read(ends[0], &first, 1), 1);
    ::close(ends[0]);
    // The join comes after the read end is closed, because only that makes the writer's loop stop.
    endlessWriter.join();
    // Restores whatever SIGPIPE handling was in place before the test.
    std::signal(SIGPIPE, previous);
    ::close(silentWriter);
    ::close(listening);
}

TEST_F(TextFileTest, AFileThatCannotBeReadGivesItsCause)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.txt")));
    // A folder with the file's name and a missing file are both CannotRead, but each has its own
    // cause text.
    ExpectRefused(Reader(path(QStringLiteral("folder.txt"))), rt::TextFileReader::Failure::CannotRead,
                  QStringLiteral("同じ名前のフォルダーがあります"));
    ExpectRefused(Reader(path(QStringLiteral("absent.txt"))), rt::TextFileReader::Failure::CannotRead,
                  QStringLiteral("ファイルが見つかりません"));
}

TEST_F(TextFileTest, ItemReading)
{
    // Spaces and tabs around an item are dropped, but the ideographic space is kept. Text after a
    // closing quote is dropped up to the next comma or line end, and a quoted item keeps its line
    // end unchanged. An unclosed quote runs to the end of the file. A line end after the last item
    // separates it, so it adds no empty item, while an empty or blank-only line gives one empty
    // item.
    const struct {
        const char *name;
        QByteArray bytes;
        std::vector<const char *> items;
    } cases[] = {
        {"commas and line ends both separate", "a,b\r\nc", {"a", "b", "c"}},
        {"blanks around dropped", "  x  ,\ty\t\r\n", {"x", "y"}},
        {"ideographic space kept", "\x81\x40" "a\x81\x40,b", {"　a　", "b"}},
        {"quoted item keeps commas", "\"a,b\",c", {"a,b", "c"}},
        {"text after closing quote dropped", "\"q\"junk,next", {"q", "next"}},
        {"text after closing quote dropped up to line end", "\"q\" junk\r\nnext", {"q", "next"}},
        {"quoted item spans a line end", "\"multi\r\nline\",x", {"multi\r\nline", "x"}},
        {"unclosed quote runs to end of file", " \"open, text", {"open, text"}},
        {"empty line is one empty item", "a\r\n\r\nb", {"a", "", "b"}},
        {"blank-only line is one empty item", "a\r\n  \r\nb", {"a", "", "b"}},
        {"comma before line end leaves an empty item", "a,\r\nb", {"a", "", "b"}},
        {"adjacent commas", "a,,b", {"a", "", "b"}},
        {"bare CR and LF", "a\rb\nc", {"a", "b", "c"}},
        {"line end after last item is its separator", "a\r\n", {"a"}},
        {"empty file", "", {}},
        {"decoded from code page 932", "0\x81\x60" "4,\x81\x7C\r\n", {"0～4", "－"}},
    };
    for (const auto &c : cases) {
        std::vector<QString> expected;
        for (const char *item : c.items)
            expected.push_back(U(item));
        // Each case reuses data.txt, and fileWith replaces it before reading.
        EXPECT_EQ(allItems(fileWith(c.bytes)), expected) << c.name;
    }
}

TEST_F(TextFileTest, LineEndsDoNotRealignRowsOfItems)
{
    // Rows of three: a short line borrows from the next, a long one lends to it.
    Reader reader(fileWith("1,2\r\n3,4,5\r\n6,7,8,9\r\n"));
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < 3; ++row) {
        std::vector<QString> cells;
        for (int cell = 0; cell < 3; ++cell)
            cells.push_back(reader.readItem().value_or(QStringLiteral("<eof>")));
        rows.push_back(cells);
    }
    const std::vector<std::vector<QString>> expected = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(reader.readItem(), std::nullopt);
}

TEST_F(TextFileTest, WholeFirstLineThenItems)
{
    // value() throws if the text were not encodable, so the test would stop here rather than read
    // a wrong file.
    Reader reader(fileWith(rt::EncodeCp932(U("たし算,ひき算,\r\n 1 ,\"x,y\"\r\n")).value()));
    // readLine takes the whole line, commas included, and readItem then goes on from the start of
    // the next line.
    EXPECT_EQ(reader.readLine(), U("たし算,ひき算,"));
    EXPECT_EQ(reader.readItem(), U("1"));
    EXPECT_EQ(reader.readItem(), U("x,y"));
    EXPECT_EQ(reader.readItem(), std::nullopt);
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(TextFileTest, MissingFileReadsNothing)
{
    // A missing file behaves like an empty one for every read: not open, already at its end, and
    // nothing from either readLine or readItem.
    Reader reader(path(QStringLiteral("absent.txt")));
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), std::nullopt);
    EXPECT_EQ(reader.readItem(), std::nullopt);
}

TEST_F(TextFileTest, WritesCp932WithCrLfAndReadsBack)
{
    const QString target = path(QStringLiteral("out.txt"));
    // The empty QString last line is written as a bare CR LF, and reading it back gives an empty
    // line rather than the end.
    const QStringList lines = {U("たし算,ひき算,"), U("0～4,－,㎝"), QString()};
    const rt::WriteResult result = rt::WriteLinesCp932(target, lines, TestBounds);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(contents(target), QByteArray("\x82\xBD\x82\xB5\x8E\x5A,\x82\xD0\x82\xAB\x8E\x5A,\r\n"
                                           "0\x81\x60" "4,\x81\x7C,\x87\x70\r\n"
                                           "\r\n"));
    Reader reader(target);
    for (const QString &line : lines)
        EXPECT_EQ(reader.readLine(), line);
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(TextFileTest, UnencodableTextLeavesOldFileIntact)
{
    const QByteArray old("old\r\n");
    const QString target = fileWith(old, QStringLiteral("keep.txt"));
    const rt::WriteResult result = rt::WriteLinesCp932(target, {U("fine"), U("caf\u00e9")}, TestBounds);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("ファイル「%1」の2行目").arg(target))) << result.error.toStdString();
    EXPECT_EQ(contents(target), old);
    // Only keep.txt is in the folder, so no temporary file was left beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
}

// What is written is read back with the bounds its kind is read with: a line the reader would
// refuse is not saved, and the old file is left as it was, with nothing beside it.
TEST_F(TextFileTest, AWriteTheReaderWouldRefuseLeavesTheOldFileIntact)
{
    // These bounds are 256 KiB per file and 2048 characters per line.
    const rt::TextFileBounds patternLike{256 * 1024, 2048};
    const QByteArray old("old\r\n");
    const QString target = fileWith(old, QStringLiteral("sansup.txt"));
    const rt::WriteResult longLine = rt::WriteLinesCp932(target, {U("a"), QString(2049, QChar(0x7DF4))}, patternLike);
    EXPECT_FALSE(longLine.ok);
    EXPECT_EQ(longLine.error, QStringLiteral("ファイル「%1」は、読み込めなくなるため保存しませんでした。(2行目が長すぎます)")
                                  .arg(target));
    // 300 lines of 1000 characters plus CR LF make 300600 bytes, more than 262144, so the written
    // file would be too large to read.
    const rt::WriteResult tooLarge = rt::WriteLinesCp932(target, QStringList(300, QString(1000, u'x')), patternLike);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_EQ(contents(target), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sansup.txt")});

    const rt::WriteResult longest = rt::WriteLinesCp932(target, {QString(2048, QChar(0x7DF4))}, patternLike);
    EXPECT_TRUE(longest.ok) << longest.error.toStdString();
    // 2048 two-byte characters plus CR LF give 4098 bytes, exactly at the line bound, and the
    // write is saved.
    EXPECT_EQ(contents(target).size(), 2 * 2048 + 2);
}

TEST_F(TextFileTest, FailedWriteIsReportedAndLeavesOldFileIntact)
{
    // A name so long that no temporary file can be made beside it: the
    // replacement cannot even start, whoever runs the test (root included).
    const QByteArray old("old\r\n");
    // The 250-character name can still be created here, but a longer temporary name beside it
    // cannot.
    const QString target = fileWith(old, QString(250, u'n'));
    const rt::WriteResult result = rt::WriteLinesCp932(target, {QStringLiteral("new")}, TestBounds);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(contents(target), old);
}

TEST_F(TextFileTest, WriteIntoMissingFolderIsReported)
{
    const QString target = path(QStringLiteral("no-such-folder/out.txt"));
    const rt::WriteResult result = rt::WriteLinesCp932(target, {QStringLiteral("x")}, TestBounds);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // A failed write into a missing folder creates no file.
    EXPECT_FALSE(QFile::exists(target));
}

// The system's error texts are English; the causes a teacher meets are said in Japanese.
TEST_F(TextFileTest, FailuresNameTheirCauseInJapanese)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sansup.txt")));
    const struct {
        QString path;
        rt::FileUse use;
        QString cause;
    } cases[] = {
        {path(QStringLiteral("sansup.txt")), rt::FileUse::Write, QStringLiteral("同じ名前のフォルダーがあります")},
        {path(QStringLiteral("sansup.txt")), rt::FileUse::Read, QStringLiteral("同じ名前のフォルダーがあります")},
        {path(QStringLiteral("missing.txt")), rt::FileUse::Read, QStringLiteral("ファイルが見つかりません")},
        {path(QStringLiteral("none/out.txt")), rt::FileUse::Write,
         QStringLiteral("フォルダー「%1」が見つかりません").arg(path(QStringLiteral("none")))},
    };
    // FileFailureCause decides the cause from the path and its use, not from the system text: a
    // folder in the way, a missing file, or a missing parent folder, which it names by that
    // folder's path.
    for (const auto &c : cases)
        EXPECT_EQ(rt::FileFailureCause(c.path, c.use, QFileDevice::OpenError, QStringLiteral("system text")), c.cause)
            << c.path.toStdString();
    // For ResourceError, the system's no-space text maps to the disk-full cause.
    EXPECT_EQ(rt::FileFailureCause(path(QStringLiteral("full.txt")), rt::FileUse::Write, QFileDevice::ResourceError,
                                   QStringLiteral("No space left on device")),
              QStringLiteral("ディスクの空き容量が足りません"));
}

TEST_F(TextFileTest, SavingOverAFolderSaysSoInJapanese)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sansup.txt")));
    const rt::WriteResult result = rt::WriteLinesCp932(path(QStringLiteral("sansup.txt")), {QStringLiteral("x")}, TestBounds);
    EXPECT_FALSE(result.ok);
    // The save error ends with the cause in parentheses, here the folder in the way.
    EXPECT_TRUE(result.error.endsWith(QStringLiteral("(同じ名前のフォルダーがあります)"))) << result.error.toStdString();
}

TEST_F(TextFileTest, SavingInAReadOnlyFolderSaysThePermissionIsMissing)
{
    const QString folder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("locked")));
    // Owner read and execute only, so no new file can be made in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Root can write there anyway, so the test is skipped rather than reporting a false pass.
    if (QFileInfo(folder).isWritable())
        GTEST_SKIP() << "an administrator writes in a read-only folder all the same";
    const rt::WriteResult result = rt::WriteLinesCp932(folder + QStringLiteral("/sansup.txt"), {QStringLiteral("x")}, TestBounds);
    // Restores write permission before any check, so QTemporaryDir can still remove the folder
    // even if a check fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.endsWith(QStringLiteral("(このフォルダーに書き込む権限がありません)"))) << result.error.toStdString();
}

// A small file system of its own, filled up: the save fails, says the disk is full, and leaves
// the old file as it was.
TEST_F(TextFileTest, SavingOnAFullDiskSaysTheDiskIsFull)
{
    const QString disk = path(QStringLiteral("disk"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("disk")));
    // Mounting needs root. Without it the test is skipped, with the system's reason.
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here (" << std::strerror(errno) << "); it needs root";
    // The guard detaches the mount on every exit from the test, including a failed ASSERT.
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    const QString target = disk + QStringLiteral("/sansup.txt");
    const QByteArray old("old\r\n");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    {
        QFile filler(disk + QStringLiteral("/filler"));
        // Unbuffered makes each write reach the file system at once, so the loop stops at the
        // first short write, when the disk is full.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    // 100 lines of 100 two-byte characters are about 20200 bytes, within these bounds. So only the
    // full disk can fail the save.
    const rt::WriteResult result =
        rt::WriteLinesCp932(target, QStringList(100, QString(100, QChar(0x7DF4))), {256 * 1024, 2048});

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.endsWith(QStringLiteral("(ディスクの空き容量が足りません)"))) << result.error.toStdString();
    EXPECT_EQ(contents(target), old);
}

// The kind's own reader judges the written file before it replaces the old one: what it
// refuses is not saved, with its cause; a line broken by a line break never reaches it.
TEST_F(TextFileTest, WhatTheKindsReaderRefusesIsNotSaved)
{
    const QByteArray old("old\r\n");
    const QString target = fileWith(old, QStringLiteral("kind.txt"));
    QByteArray judged;
    // Records exactly what was written and always returns a cause; a non-empty cause is taken as a
    // refusal.
    const auto refuseAll = [&judged](const QString &writtenPath) {
        QFile written(writtenPath);
        if (written.open(QIODevice::ReadOnly))
            judged = written.readAll();
        return QStringLiteral("項目が足りません");
    };
    const rt::WriteResult refused = rt::WriteLinesCp932(target, {QStringLiteral("a,b")}, TestBounds, refuseAll);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.endsWith(QStringLiteral("(項目が足りません)"))) << refused.error.toStdString();
    // The judge saw the written file with its CR LF, before anything replaced the old file.
    EXPECT_EQ(judged, QByteArray("a,b\r\n"));
    EXPECT_EQ(contents(target), old);

    for (const QString &lineEnd : {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n")}) {
        const rt::WriteResult broken =
            rt::WriteLinesCp932(target, {QStringLiteral("first"), QStringLiteral("たしざん") + lineEnd + QStringLiteral("れんしゅう")}, TestBounds);
        EXPECT_FALSE(broken.ok);
        EXPECT_TRUE(broken.error.endsWith(QStringLiteral("(2行目に改行が含まれています)"))) << broken.error.toStdString();
        EXPECT_EQ(contents(target), old);
    }
}

} // namespace
