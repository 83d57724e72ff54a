#pragma once
// Damaged forms of a real file for the readers' fuzz tests, drawn from a seeded generator
// so that a failing case can be replayed by its description, and a watchdog that ends the
// test program, naming the case, when one read runs far longer than any read should.

#include "common/textfile.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct MutatedFile {
    std::string description; // what was done, with the seed and the case's number
    QByteArray bytes;
};

// The file truncated at every length of its first kilobyte; then `randomCases` files
// each damaged one to three times (bytes flipped, inserted or deleted, a line duplicated
// or dropped, an invalid code page 932 sequence put in); then the file with a very long
// line put in at its start, middle and end.
std::vector<MutatedFile> MutationsOf(const QByteArray &original, std::uint64_t seed, int randomCases);

// The lines of a file as a reader of whole lines gives them: the text decoded from code
// page 932 and cut at CR LF, CR or LF; no empty line after a final line end.
QStringList LinesOf(const QByteArray &bytes);

// Whether the shared text reader takes a file of these bytes: within the size bound, no
// line beyond the length bound, and every byte code page 932 text other than NUL.
bool IsTakenByTheReader(const QByteArray &bytes, rt::TextFileBounds bounds);

// Ends the program with the case's description when one case runs past the limit: a
// hang is reported at once and by name, not after the test run's own time-out. Every read
// takes milliseconds; a minute leaves room for sanitizers on a machine loaded many times over
// (a read took over 4 s at load 40). Only a case's own time counts, not the test's setting up
// or tidying.
class HangWatchdog {
public:
    explicit HangWatchdog(std::chrono::seconds limit = std::chrono::seconds(60));
    ~HangWatchdog();
    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;

    // A case timed from its start until it goes out of scope.
    class RunningCase {
    public:
        explicit RunningCase(HangWatchdog &watchdog) : m_watchdog(watchdog) {}
        ~RunningCase() { m_watchdog.endCase(); }
        RunningCase(const RunningCase &) = delete;
        RunningCase &operator=(const RunningCase &) = delete;

    private:
        HangWatchdog &m_watchdog;
    };

    // The case now running; its clock starts.
    [[nodiscard]] RunningCase startCase(const std::string &description);

private:
    void endCase();
    void watch();

    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_case;
    std::chrono::steady_clock::time_point m_started;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace testsupport
