#include "common/textfile.h"

#include "common/file_errors.h"

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// glibc's "CP932" is the Microsoft mapping (unlike its "SHIFT_JIS").
constexpr const char *Cp932Name = "CP932";
constexpr const char *Utf8Name = "UTF-8";

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char *to, const char *from) : m_handle(iconv_open(to, from)) {}
    ~Converter()
    {
        if (isValid())
            iconv_close(m_handle);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool isValid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    enum class Stop { Done, InvalidInput, IncompleteInput };

    // Converts as much of input as it can into output; input advances past what was used.
    Stop convert(const char *&input, size_t &inputLeft, QByteArray &output)
    {
        char chunk[4096];
        while (inputLeft > 0) {
            char *out = chunk;
            size_t outLeft = sizeof chunk;
            char *in = const_cast<char *>(input);
            const size_t result = iconv(m_handle, &in, &inputLeft, &out, &outLeft);
            const int error = errno;
            input = in;
            output.append(chunk, static_cast<qsizetype>(sizeof chunk - outLeft));
            if (result != static_cast<size_t>(-1))
                continue;
            if (error == E2BIG)
                continue;
            return error == EINVAL ? Stop::IncompleteInput : Stop::InvalidInput;
        }
        return Stop::Done;
    }

private:
    iconv_t m_handle;
};

// Names the file and the first line and character that code page 932 cannot hold.
QString DescribeUnencodable(const QString &path, const QStringList &lines)
{
    for (qsizetype row = 0; row < lines.size(); ++row) {
        for (const char32_t c : lines[row].toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            if (!IsCp932Representable(character))
                return QStringLiteral("ファイル「%1」の%2行目の文字「%3」(U+%4)はファイルに保存できません。")
                    .arg(path)
                    .arg(row + 1)
                    .arg(character)
                    .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
        }
    }
    return QStringLiteral("ファイル「%1」に保存できない文字が含まれています。").arg(path);
}

bool HasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A file opened without waiting (a named pipe would otherwise wait for a writer), or the
// cause it is not read: only a regular file is, so that no read can wait on a writer or a
// device. The cause is empty when the file opened.
struct OpenedFile {
    QString refusal;
    qint64 size = 0;
};

const QString NotRegularFileRefusal = QStringLiteral("パイプや装置など、ふつうのファイルでないものは読み込めません");

// Whether the path names something that is neither a regular file nor a folder (a pipe, a
// socket, a device), judged before opening it: opening a socket fails with the system's own
// English text.
bool NamesSpecialFile(const QByteArray &path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

OpenedFile OpenForReading(QFile &file, const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (NamesSpecialFile(encoded))
        return {NotRegularFileRefusal, 0};
    const int handle = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return {FileFailureCause(path, FileUse::Read, QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(errno))), 0};
    struct stat status {};
    QString refusal;
    if (::fstat(handle, &status) != 0)
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    else if (S_ISDIR(status.st_mode))
        refusal = FileFailureCause(path, FileUse::Read, QFileDevice::OpenError, QString());
    else if (!S_ISREG(status.st_mode))
        refusal = NotRegularFileRefusal;
    else if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = FileFailureCause(path, FileUse::Read, file);
    else
        return {QString(), static_cast<qint64>(status.st_size)};
    ::close(handle);
    return {refusal, 0};
}

// "1MB", "64KB": a bound on bytes as the teacher reads it.
QString SizeText(qsizetype bytes)
{
    constexpr qsizetype Kilobyte = 1024;
    constexpr qsizetype Megabyte = 1024 * Kilobyte;
    if (bytes % Megabyte == 0)
        return QStringLiteral("%1MB").arg(bytes / Megabyte);
    return QStringLiteral("%1KB").arg(bytes / Kilobyte);
}

// At most `limit` bytes, fewer when the file ends first; nothing when a read fails. The size
// the file system gave is not trusted: a file may grow while it is read.
std::optional<QByteArray> ReadAtMost(QFile &file, qsizetype limit)
{
    QByteArray bytes;
    char chunk[16384];
    while (bytes.size() < limit) {
        const qint64 got = file.read(chunk, std::min<qint64>(sizeof chunk, limit - bytes.size()));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    return bytes;
}

// The first place that keeps a text from being taken, with its line (counted from 1).
struct TextFault {
    enum class Kind { None, Unreadable, LineTooLong };
    Kind kind = Kind::None;
    int line = 0;
};

// Code page 932 holds no U+FFFD, so each one stands for bytes that could not be read; NUL
// is a byte no text file of the program holds.
bool IsUnreadable(QChar c) { return c == QChar::ReplacementCharacter || c == QChar::Null; }

TextFault FirstFault(const QString &text, qsizetype maxLineLength)
{
    int line = 1;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsLineEnd(c)) {
            // CR LF ends one line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            lineLength = 0;
            continue;
        }
        if (IsUnreadable(c))
            return {TextFault::Kind::Unreadable, line};
        if (++lineLength > maxLineLength)
            return {TextFault::Kind::LineTooLong, line};
    }
    return {};
}

} // namespace

std::optional<QByteArray> EncodeCp932(const QString &text)
{
    // toUtf8 would silently turn a lone surrogate into "?".
    if (HasLoneSurrogate(text))
        return std::nullopt;
    Converter converter(Cp932Name, Utf8Name);
    if (!converter.isValid())
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    const char *input = utf8.constData();
    size_t inputLeft = static_cast<size_t>(utf8.size());
    QByteArray encoded;
    if (converter.convert(input, inputLeft, encoded) != Converter::Stop::Done)
        return std::nullopt;
    return encoded;
}

QString DecodeCp932(const QByteArray &bytes)
{
    Converter converter(Utf8Name, Cp932Name);
    if (!converter.isValid())
        return QString();
    const char *input = bytes.constData();
    size_t inputLeft = static_cast<size_t>(bytes.size());
    QByteArray utf8;
    // A byte that starts no valid character reads as U+FFFD and the reading goes on.
    for (;;) {
        const Converter::Stop stop = converter.convert(input, inputLeft, utf8);
        if (stop == Converter::Stop::Done)
            break;
        utf8.append("\xEF\xBF\xBD");
        if (stop == Converter::Stop::IncompleteInput)
            break;
        ++input;
        --inputLeft;
    }
    return QString::fromUtf8(utf8);
}

bool IsCp932Representable(const QString &text) { return EncodeCp932(text).has_value(); }

TextFileReader::TextFileReader(const QString &path, TextFileBounds bounds) { read(path, bounds); }

void TextFileReader::read(const QString &path, TextFileBounds bounds)
{
    QFile file;
    const OpenedFile opened = OpenForReading(file, path);
    if (!opened.refusal.isEmpty()) {
        refuse(Failure::CannotRead, opened.refusal);
        return;
    }
    const QString tooLarge = QStringLiteral("%1をこえるファイルは読み込めません").arg(SizeText(bounds.maxBytes));
    if (opened.size > bounds.maxBytes) {
        refuse(Failure::TooLarge, tooLarge);
        return;
    }
    // The size given is not trusted (a file still growing, one of the system's own files).
    const std::optional<QByteArray> bytes = ReadAtMost(file, bounds.maxBytes + 1);
    if (!bytes) {
        refuse(Failure::CannotRead, FileFailureCause(path, FileUse::Read, file));
        return;
    }
    if (bytes->size() > bounds.maxBytes) {
        refuse(Failure::TooLarge, tooLarge);
        return;
    }
    takeText(*bytes, bounds.maxLineLength);
}

void TextFileReader::refuse(Failure failure, const QString &cause)
{
    m_failure = failure;
    m_failureCause = cause;
}

void TextFileReader::takeText(const QByteArray &bytes, qsizetype maxLineLength)
{
    QString text = DecodeCp932(bytes);
    const TextFault fault = FirstFault(text, maxLineLength);
    switch (fault.kind) {
    case TextFault::Kind::None:
        m_text = std::move(text);
        return;
    case TextFault::Kind::Unreadable:
        refuse(Failure::Unreadable, QStringLiteral("%1行目に読み取れない文字があります").arg(fault.line));
        return;
    case TextFault::Kind::LineTooLong:
        refuse(Failure::LineTooLong, QStringLiteral("%1行目が長すぎます").arg(fault.line));
        return;
    }
}

QString TextFileReader::refusalSentence() const
{
    if (m_failure == Failure::CannotRead)
        return QStringLiteral("ファイルを開けませんでした。(%1)").arg(m_failureCause);
    return m_failureCause + QStringLiteral("。");
}

bool TextFileReader::atEnd() const { return m_pos >= m_text.size(); }

bool TextFileReader::atLineStart() const { return m_pos == 0 || IsLineEnd(m_text[m_pos - 1]); }

void TextFileReader::skipLineEnd()
{
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
}

void TextFileReader::skipBlanks()
{
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
        ++m_pos;
}

qsizetype TextFileReader::findLineEnd(qsizetype from) const
{
    qsizetype end = from;
    while (end < m_text.size() && !IsLineEnd(m_text[end]))
        ++end;
    return end;
}

qsizetype TextFileReader::findSeparator(qsizetype from) const
{
    qsizetype end = from;
    while (end < m_text.size() && m_text[end] != u',' && !IsLineEnd(m_text[end]))
        ++end;
    return end;
}

void TextFileReader::skipSeparatorAt(qsizetype separator)
{
    m_pos = separator;
    if (m_pos < m_text.size() && m_text[m_pos] == u',')
        ++m_pos;
    else
        skipLineEnd();
}

std::optional<QString> TextFileReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype end = findLineEnd(m_pos);
    QString line = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    skipLineEnd();
    return line;
}

std::optional<QString> TextFileReader::readItem()
{
    skipBlanks();
    if (atEnd())
        return std::nullopt;
    return m_text[m_pos] == u'"' ? readQuotedItem() : readPlainItem();
}

QString TextFileReader::readPlainItem()
{
    const qsizetype separator = findSeparator(m_pos);
    qsizetype end = separator;
    while (end > m_pos && IsBlank(m_text[end - 1]))
        --end;
    QString item = m_text.mid(m_pos, end - m_pos);
    skipSeparatorAt(separator);
    return item;
}

QString TextFileReader::readQuotedItem()
{
    const qsizetype begin = m_pos + 1; // after the opening quote
    qsizetype close = m_text.indexOf(u'"', begin);
    if (close < 0)
        close = m_text.size(); // an unclosed quote runs to the end of the file
    QString item = m_text.mid(begin, close - begin);
    // Whatever stands between the closing quote and the next separator is dropped.
    skipSeparatorAt(findSeparator(qMin(close + 1, m_text.size())));
    return item;
}

namespace {

WriteResult WriteFailure(const QString &path, const QString &cause)
{
    return {false, QStringLiteral("ファイル「%1」を保存できませんでした。(%2)").arg(path, cause)};
}

// The permissions the new file takes: the old file's, or those of a new file.
QFileDevice::Permissions PermissionsFor(const QString &path)
{
    const QFileDevice::Permissions old = QFile::permissions(path);
    if (old != QFileDevice::Permissions())
        return old;
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

// Writes all the bytes to an open file and makes them durable; the system's error, 0 when done.
int WriteAllDurably(int handle, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return ::fsync(handle) == 0 ? 0 : errno;
}

// The first line that reads back otherwise than written (a line break inside a line splits
// it): why, empty when every line reads back as written.
QString LinesReadBackFault(TextFileReader reader, const QStringList &lines)
{
    for (qsizetype row = 0; row < lines.size(); ++row) {
        if (reader.readLine() != lines[row])
            return QStringLiteral("%1行目に改行が含まれています").arg(row + 1);
    }
    return QString();
}

QString NotSavedBecauseUnreadable(const QString &path, const QString &cause)
{
    return QStringLiteral("ファイル「%1」は、読み込めなくなるため保存しませんでした。(%2)").arg(path, cause);
}

} // namespace

QString TextItemFault(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (c == U'\r' || c == U'\n')
            return QStringLiteral("改行が含まれています");
        if (c == U'\t')
            return QStringLiteral("タブが含まれています");
        if (QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("制御文字が含まれています");
        if (!IsCp932Representable(character))
            return QStringLiteral("文字「%1」はファイルに保存できません").arg(character);
    }
    return QString();
}

WriteResult WriteLinesCp932(const QString &path, const QStringList &lines, TextFileBounds bounds,
                            const ReadBackCheck &readsAsMeant)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    const std::optional<QByteArray> bytes = EncodeCp932(text);
    if (!bytes)
        return {false, DescribeUnencodable(path, lines)};

    // Written beside the old file, read back, and only then renamed over it.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        const int error = errno;
        return WriteFailure(path, error == ENOSPC || error == EDQUOT ? FileFailureCauseOfErrno(path, FileUse::Write, error)
                                                                     : FileFailureCause(path, FileUse::Write, file));
    }
    if (const int error = WriteAllDurably(file.handle(), *bytes); error != 0)
        return WriteFailure(path, FileFailureCauseOfErrno(path, FileUse::Write, error));
    if (!file.setPermissions(PermissionsFor(path)))
        return WriteFailure(path, FileFailureCause(path, FileUse::Write, file));
    const TextFileReader readBack(file.fileName(), bounds);
    if (!readBack.isOpen())
        return {false, NotSavedBecauseUnreadable(path, readBack.failureCause())};
    QString fault = LinesReadBackFault(readBack, lines);
    if (fault.isEmpty() && readsAsMeant)
        fault = readsAsMeant(file.fileName());
    if (!fault.isEmpty())
        return {false, NotSavedBecauseUnreadable(path, fault)};
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return WriteFailure(path, FileFailureCauseOfErrno(path, FileUse::Write, errno));
    file.setAutoRemove(false);
    return {true, QString()};
}

} // namespace rt
