#pragma once
// Text files in code page 932 (the Microsoft mapping: "～" U+FF5E <-> 0x8160,
// "－" U+FF0D <-> 0x817C, "㎝" U+339D <-> 0x8770), lines ended by CR LF on write.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rt {

// Encodes text in code page 932; empty when a character cannot be held by it.
std::optional<QByteArray> EncodeCp932(const QString &text);
QString DecodeCp932(const QByteArray &bytes);
bool IsCp932Representable(const QString &text);

// Reads a code page 932 file whole-line by whole-line or item by item, from one
// shared position, so a caller may read a line whole and then items that follow.
//
// The file is taken whole or not at all. Every file the program keeps is far smaller than
// MaxFileBytes and has no line longer than MaxLineLength; the reader never reads more than
// MaxFileBytes + 1 bytes (a device or a pipe that never ends included) and refuses a file
// beyond either bound, and one holding bytes that are not code page 932 or a NUL byte.
// A refused file reads as empty, like one that cannot be opened.
class TextFileReader {
public:
    static constexpr qsizetype MaxFileBytes = 1024 * 1024;
    static constexpr qsizetype MaxLineLength = 8192; // characters

    enum class Failure {
        None,
        CannotRead,  // missing, a folder, no permission, an error while reading
        TooLarge,    // more than MaxFileBytes
        LineTooLong, // a line of more than MaxLineLength characters
        Unreadable,  // bytes that are not code page 932, or a NUL byte
    };

    explicit TextFileReader(const QString &path);
    bool isOpen() const { return m_failure == Failure::None; }
    Failure failure() const { return m_failure; }
    // Why the file was not taken, in Japanese, naming the line where one is at fault,
    // without a closing "。"; empty when it was taken.
    const QString &failureCause() const { return m_failureCause; }
    // True when nothing is left to read.
    bool atEnd() const;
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

    void refuse(Failure failure, const QString &cause);
    void takeText(const QByteArray &bytes);

    QString m_text;
    qsizetype m_pos = 0;
    Failure m_failure = Failure::None;
    QString m_failureCause;
};

struct WriteResult {
    bool ok = false;
    QString error; // what went wrong, for the message shown to the teacher
};

// Writes the lines, each followed by CR LF, atomically (a temporary file renamed
// over the old one). Fails, leaving any old file intact, when a line holds a
// character code page 932 cannot hold (the error names the file, the line and the
// character) or the file cannot be written.
WriteResult WriteLinesCp932(const QString &path, const QStringList &lines);

} // namespace rt
