#pragma once
// Text files in code page 932 (the Microsoft mapping: "～" U+FF5E <-> 0x8160,
// "－" U+FF0D <-> 0x817C, "㎝" U+339D <-> 0x8770), lines ended by CR LF on write.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rt {

// Encodes text in code page 932; empty when a character cannot be held by it.
std::optional<QByteArray> EncodeCp932(const QString &text);
QString DecodeCp932(const QByteArray &bytes);
bool IsCp932Representable(const QString &text);

// The most a file of one kind may hold: bytes in all, and characters on one line. Each kind
// of file states its own, far above any real file of that kind and low enough that any file
// within them is read and shown at once.
struct TextFileBounds {
    qsizetype maxBytes = 0;
    qsizetype maxLineLength = 0; // characters
};

// Reads a code page 932 file whole-line by whole-line or item by item, from one
// shared position, so a caller may read a line whole and then items that follow.
//
// The file is taken whole or not at all. Only a regular file is read: a pipe, a device, a
// socket or a folder is refused at once, before any read, so that the reader never waits.
// The reader never reads more than the file's bound on bytes + 1 and refuses a file beyond
// either bound, and one holding bytes that are not code page 932 or a NUL byte.
// A refused file reads as empty, like one that cannot be opened.
class TextFileReader {
public:
    enum class Failure {
        None,
        CannotRead,  // missing, a folder, not a regular file, no permission, an error while reading
        TooLarge,    // more bytes than the bound
        LineTooLong, // a line of more characters than the bound
        Unreadable,  // bytes that are not code page 932, or a NUL byte
    };

    TextFileReader(const QString &path, TextFileBounds bounds);
    bool isOpen() const { return m_failure == Failure::None; }
    Failure failure() const { return m_failure; }
    // Why the file was not taken, in Japanese, naming the line where one is at fault,
    // without a closing "。"; empty when it was taken.
    const QString &failureCause() const { return m_failureCause; }
    // The refusal in a sentence for the teacher: "ファイルを開けませんでした。(cause)" for a
    // file that cannot be read, the cause and "。" for one beyond the bounds or not text.
    QString refusalSentence() const;
    // True when nothing is left to read.
    bool atEnd() const;
    // True at the start of a line: nothing read yet, or the last read ended with a line end.
    bool atLineStart() const;
    // One whole line without its end (CR LF, CR or LF); empty at end of file.
    std::optional<QString> readLine();
    // One comma-separated item: blanks (ASCII space and tab, never U+3000) around it
    // are dropped; an item beginning with a double quote runs to the next double
    // quote, commas included, quotes dropped; commas and line ends both separate
    // items, and a line end does not realign the reading; an empty line is one
    // empty item. Empty when the end of file is reached before an item starts.
    // A quoted item may span line ends; an unclosed quote runs to the end of the
    // file; text between the closing quote and the next separator is dropped.
    std::optional<QString> readItem();

private:
    QString readPlainItem();
    QString readQuotedItem();
    void skipBlanks();
    void skipLineEnd();
    // Moves past the comma or line end at separator (or stays at the end of the text).
    void skipSeparatorAt(qsizetype separator);
    qsizetype findLineEnd(qsizetype from) const;
    qsizetype findSeparator(qsizetype from) const;

    void read(const QString &path, TextFileBounds bounds);
    void refuse(Failure failure, const QString &cause);
    void takeText(const QByteArray &bytes, qsizetype maxLineLength);

    QString m_text;
    qsizetype m_pos = 0;
    Failure m_failure = Failure::None;
    QString m_failureCause;
};

struct WriteResult {
    bool ok = false;
    QString error; // what went wrong, for the message shown to the teacher
};

// How a kind of file is read back before it replaces the old one: the kind's own reader run
// on the written file (at writtenPath), giving why that reader would refuse it or read it
// otherwise than it was meant; empty when it reads as meant.
using ReadBackCheck = std::function<QString(const QString &writtenPath)>;

// Why a text cannot stand as an item of a line: a line break, a tab or another control
// character, or a character code page 932 cannot hold (named); empty when it can.
QString TextItemFault(const QString &text);

// Writes the lines, each followed by CR LF, atomically: a temporary file beside the old one,
// read back through TextFileReader with `bounds` (the bounds its kind is read with), line by
// line, and by the kind's own reader (`readsAsMeant`), then renamed over the old one. Fails,
// leaving any old file intact, when a line holds a character code page 932 cannot hold (the
// error names the file, the line and the character), when the lines or the kind's reader
// would read back otherwise than written (the error gives the cause), or the file cannot be
// written (the error names the cause: a full disk, no right to write, a missing folder).
// A writer gives `readsAsMeant` for every file the program keeps; without one only the lines
// are read back (a test's fixture).
WriteResult WriteLinesCp932(const QString &path, const QStringList &lines, TextFileBounds bounds,
                            const ReadBackCheck &readsAsMeant = {});

} // namespace rt
