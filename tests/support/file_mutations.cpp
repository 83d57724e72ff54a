/*
 * Builds damaged copies of a file and judges which of them the text reader should take.
 * MutationsOf returns truncations first, then seeded random cases, in which one to three mutations
 * from a fixed table are applied in turn to the same bytes, each adding its note. It ends with
 * copies that have a very long line inserted. HangWatchdog runs a thread that aborts the process
 * when a case begun with startCase is still running past its limit.
 */
#include "support/file_mutations.h"

#include "common/textfile.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace testsupport {

namespace {

using Random = std::mt19937_64;

// Every length from 0 up to this is a case, so a 10-byte file gives 11 truncations and a long file
// gives 1025.
constexpr int TruncatedPrefix = 1024;
constexpr int LongLineBytes = 200000;

// A value in [0, bound) taken by remainder; a bound of zero or less gives 0, so mutations of empty
// bytes still get a place.
int Below(Random &random, qsizetype bound)
{
    return bound <= 0 ? 0 : static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

// Takes an explicit size so that a token may hold a NUL byte, where a plain literal would end.
QByteArray Bytes(const char *text, qsizetype size) { return QByteArray(text, size); }

// Tokens the readers treat specially, and bytes that begin or break a two-byte character.
const std::vector<QByteArray> &SpecialTokens()
{
    static const std::vector<QByteArray> tokens{
        ",", "\"", "\r", "\n", "\r\n", " ", "\t", "0", "-1", "1.5", "TRUE", "false", "99999999999999999999",
        "\x81", "\x82\xA0", "\xFC\xFC", Bytes("\0", 1), "\x7F",
    };
    return tokens;
}

// Byte sequences code page 932 does not hold: a lead byte alone, before a line end or
// before a byte no character continues with, and bytes that start no character.
const std::vector<QByteArray> &InvalidCp932Sequences()
{
    static const std::vector<QByteArray> sequences{
        "\x81", "\x81\r\n", "\x81 ", "\x81\x7F", "\x80", "\xA0", "\xFD", "\xFE", "\xFF", "\x85\x40", "\xEF\xFC",
    };
    return sequences;
}

// Where each line begins, the end of the file last.
std::vector<qsizetype> LineStarts(const QByteArray &bytes)
{
    // An LF starts a new line only when a byte follows it: "a\nb\n" gives {0, 2, 4} and empty
    // bytes give {0, 0}. Consecutive entries bound one line.
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && i + 1 < bytes.size())
            starts.push_back(i + 1);
    }
    starts.push_back(bytes.size());
    return starts;
}

std::string FlipBytes(Random &random, QByteArray &bytes)
{
    if (bytes.isEmpty())
        return "flip nothing";
    // One to eight flips. XOR with 1 to 255 always changes the byte it hits, though two flips at
    // one place can undo each other.
    const int count = 1 + Below(random, 8);
    for (int i = 0; i < count; ++i)
        bytes[Below(random, bytes.size())] ^= static_cast<char>(1 + Below(random, 255));
    return "flip " + std::to_string(count);
}

std::string InsertBytes(Random &random, QByteArray &bytes)
{
    const int at = Below(random, bytes.size() + 1);
    QByteArray inserted;
    // Half the time a token the readers treat specially, otherwise one to sixteen arbitrary bytes.
    if (random() % 2 == 0) {
        inserted = SpecialTokens()[Below(random, static_cast<qsizetype>(SpecialTokens().size()))];
    } else {
        const int count = 1 + Below(random, 16);
        for (int i = 0; i < count; ++i)
            inserted.append(static_cast<char>(Below(random, 256)));
    }
    bytes.insert(at, inserted);
    return "insert " + std::to_string(inserted.size()) + " at " + std::to_string(at);
}

std::string DeleteBytes(Random &random, QByteArray &bytes)
{
    const int at = Below(random, bytes.size());
    const int count = 1 + Below(random, 32);
    bytes.remove(at, count);
    return "delete " + std::to_string(count) + " at " + std::to_string(at);
}

std::string DuplicateLine(Random &random, QByteArray &bytes)
{
    const std::vector<qsizetype> starts = LineStarts(bytes);
    // starts has one more entry than there are lines, so the picked line always has its end at
    // line + 1.
    const int line = Below(random, static_cast<qsizetype>(starts.size()) - 1);
    bytes.insert(starts[line], bytes.mid(starts[line], starts[line + 1] - starts[line]));
    return "duplicate line " + std::to_string(line);
}

std::string DropLine(Random &random, QByteArray &bytes)
{
    const std::vector<qsizetype> starts = LineStarts(bytes);
    const int line = Below(random, static_cast<qsizetype>(starts.size()) - 1);
    bytes.remove(starts[line], starts[line + 1] - starts[line]);
    return "drop line " + std::to_string(line);
}

// At a random byte, at the end of a line (where a lead byte meets CR LF) or at the end.
std::string InsertInvalidSequence(Random &random, QByteArray &bytes)
{
    const QByteArray &sequence = InvalidCp932Sequences()[Below(random, static_cast<qsizetype>(InvalidCp932Sequences().size()))];
    qsizetype at = bytes.size();
    switch (Below(random, 3)) {
    case 0:
        at = Below(random, bytes.size() + 1);
        break;
    case 1: {
        // The search begins at a random place and stops at the next CR, so the sequence goes just
        // before a line's CR LF; with no CR after that place, it goes at the end.
        const qsizetype lineEnd = bytes.indexOf('\r', Below(random, bytes.size() + 1));
        at = lineEnd < 0 ? bytes.size() : lineEnd;
        break;
    }
    default:
        break;
    }
    bytes.insert(at, sequence);
    return "invalid sequence at " + std::to_string(at);
}

using Mutation = std::function<std::string(Random &, QByteArray &)>;

const std::vector<Mutation> &Mutations()
{
    static const std::vector<Mutation> mutations{FlipBytes, InsertBytes, DeleteBytes, DuplicateLine, DropLine,
                                                 InsertInvalidSequence};
    return mutations;
}

// Lines that run far beyond any the program writes: items without end, one endless
// item, and a quote that never closes over two-byte characters.
std::vector<std::pair<std::string, QByteArray>> LongLines()
{
    QByteArray items, plain, quoted("\"");
    while (items.size() < LongLineBytes)
        items.append("9,");
    plain.fill('x', LongLineBytes);
    while (quoted.size() < LongLineBytes)
        quoted.append("\x82\xA0");
    return {{"items", items + "\r\n"}, {"one item", plain + "\r\n"}, {"open quote", quoted + "\r\n"}};
}

} // namespace

std::vector<MutatedFile> MutationsOf(const QByteArray &original, std::uint64_t seed, int randomCases)
{
    std::vector<MutatedFile> files;
    for (int length = 0; length <= std::min<qsizetype>(TruncatedPrefix, original.size()); ++length)
        files.push_back({"truncated at " + std::to_string(length), original.left(length)});

    // One generator serves all cases in order, so a case is replayed only by drawing from the same
    // seed through every case before it.
    Random random(seed);
    for (int index = 0; index < randomCases; ++index) {
        QByteArray bytes = original;
        std::string description = "seed " + std::to_string(seed) + " case " + std::to_string(index) + ":";
        const int count = 1 + Below(random, 3);
        for (int i = 0; i < count; ++i)
            description += " " + Mutations()[Below(random, static_cast<qsizetype>(Mutations().size()))](random, bytes);
        files.push_back({description, bytes});
    }

    const std::vector<qsizetype> starts = LineStarts(original);
    // The middle is the line start at half the starts: for "a\nb\nc\nd\n" the starts are {0, 2, 4,
    // 6, 8}, so the long line goes in at 4.
    const std::pair<const char *, qsizetype> places[] = {
        {"start", 0}, {"middle", starts[starts.size() / 2]}, {"end", original.size()}};
    for (const auto &[kind, line] : LongLines()) {
        for (const auto &[where, at] : places) {
            QByteArray bytes = original;
            bytes.insert(at, line);
            files.push_back({"long line of " + kind + " at the " + where, bytes});
        }
    }
    return files;
}

QStringList LinesOf(const QByteArray &bytes)
{
    const QString text = rt::DecodeCp932(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one line end, and a lone CR or LF each ends a line, so "a\r\nb\n\n"
        // gives "a", "b" and "".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

bool IsTakenByTheReader(const QByteArray &bytes, rt::TextFileBounds bounds)
{
    // The size bound counts bytes; the line bound counts UTF-16 units of the decoded line.
    if (bytes.size() > bounds.maxBytes)
        return false;
    for (const QString &line : LinesOf(bytes)) {
        if (line.size() > bounds.maxLineLength || line.contains(QChar::ReplacementCharacter) ||
            line.contains(QChar::Null))
            return false;
    }
    return true;
}

// ---- HangWatchdog

HangWatchdog::HangWatchdog(std::chrono::seconds limit)
    : m_limit(limit), m_started(std::chrono::steady_clock::now()), m_thread([this] { watch(); })
{
}

HangWatchdog::~HangWatchdog()
{
    {
        // The flag is set under the lock so the watcher cannot miss it between its check and its
        // wait. The notify then ends the wait at once.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

// Restarting the clock here keeps the test's setting up and tidying outside the limit.
HangWatchdog::RunningCase HangWatchdog::startCase(const std::string &description)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_case = description;
    m_started = std::chrono::steady_clock::now();
    m_running = true;
    return RunningCase(*this);
}

void HangWatchdog::endCase()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
}

void HangWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        // Checked about every 200 ms, so the abort comes up to that much after the limit.
        if (m_running && std::chrono::steady_clock::now() - m_started > m_limit) {
            std::fprintf(stderr, "A read hung (over %lld s): %s\n", static_cast<long long>(m_limit.count()),
                         m_case.c_str());
            std::fflush(stderr);
            std::abort();
        }
        m_wake.wait_for(lock, std::chrono::milliseconds(200));
    }
}

} // namespace testsupport
