#pragma once
// The system's print service (CUPS). Every exchange with it runs on a thread of its own
// (common/drawing/within_bound.h) and the caller waits at most its bound: a print server
// that takes a connection and then stays silent, at any request, never holds the program.
// Safe to call from the GUI thread.

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <chrono>
#include <optional>

namespace rt {

// How long the program waits for the print server to answer one exchange.
inline constexpr std::chrono::milliseconds PrintSystemWait{3000};
// How long a print follows its accepted job before telling that it waits in the queue.
inline constexpr std::chrono::milliseconds JobFollowWait{10000};

struct DefaultPrinterAnswer {
    enum class State {
        Printer,   // a default printer is set: `printer` is its name, `margins` its printable area
        NoPrinter, // no print server, or a server without a default printer
        NoAnswer,  // the server took the connection but did not answer in time
    };
    State state = State::NoPrinter;
    QString printer;
    // The unprintable edges of a portrait A4 page in points, when the printer tells them.
    std::optional<QMarginsF> margins;
};

// Asks the print server for its default printer and that printer's printable A4 area.
DefaultPrinterAnswer AskDefaultPrinter();

// The print server asked: a socket path or a host name, for messages. Asks nothing.
QString PrintServerName();

struct PrintJobRequest {
    QString printer;
    QString title;
    bool landscape = false;
    bool monochrome = false;
};

struct JobSubmission {
    enum class State {
        Accepted,    // the server took the job: `jobId` is its number
        Refused,     // the server answered no: `reason` says why, in its words
        Unreachable, // the server could not be reached: `reason` says why
        NoAnswer,    // the server stopped answering on the way (a job begun is canceled)
    };
    State state = State::NoAnswer;
    int jobId = 0;
    QString reason;
};

// Sends a PDF document to the printer as one job.
JobSubmission SubmitPdfJob(const PrintJobRequest &job, const QByteArray &pdf);

struct JobOutcome {
    enum class State {
        Printed, // the job completed
        Failed,  // the job ended canceled or aborted
        Waiting, // the job is held, its printer paused, or it had not ended within the bound
    };
    State state = State::Waiting;
    QString reason; // why it failed or waits, for the teacher
};

// Follows an accepted job until it ends, is held or waits on a paused printer, or until
// JobFollowWait has passed.
JobOutcome FollowJob(const QString &printer, int jobId);

} // namespace rt
