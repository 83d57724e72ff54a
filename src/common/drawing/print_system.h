#pragma once
// The system's print service (CUPS). Every exchange with it runs on a thread of its own
// (common/drawing/within_bound.h) and the caller waits at most its bound: a print server
// that takes a connection and then stays silent, at any request, never holds the program.
// Safe to call from the GUI thread.

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace rt {

// How long the program waits for the print server to answer one exchange.
inline constexpr std::chrono::milliseconds PrintSystemWait{3000};

struct DefaultPrinterAnswer {
    enum class State {
        Printer,     // a default printer is set: `printer` is its name, `margins` its printable area
        NoPrinter,   // the server answered that no default printer is set
        NoServer,    // no print server is set up here: none is configured, and the library's default
                     // place (its local socket, the local host's usual port) has none
        NoAnswer,    // the server took the connection but did not answer in time
        Unreachable, // the server refused the connection or dropped it: `reason` says why
    };
    State state = State::NoPrinter;
    QString printer;
    // The unprintable edges of a portrait A4 page in points, when the printer tells them.
    std::optional<QMarginsF> margins;
    QString reason;
};

// Asks the print server for its default printer and that printer's printable A4 area.
DefaultPrinterAnswer AskDefaultPrinter();

// The print server the configuration names (CUPS_SERVER, client.conf), the one asked: a socket
// path, or a host name with its port when that is not the usual one; for messages. Asks nothing.
QString PrintServerName();

struct PrintJobRequest {
    QString printer;
    QString title;
    bool landscape = false;
    bool monochrome = false;
};

struct JobSubmission {
    enum class State {
        Accepted,    // the server confirmed the end of the whole document: `jobId` is the job
        Refused,     // the server answered no: `reason` says why, in its words
        Unreachable, // the server refused the connection or dropped it: `reason` says why
        NoAnswer,    // the server did not answer in time
    };
    State state = State::NoAnswer;
    int jobId = 0;
    // The server's notifications of the job's end (a subscription made with the job), or 0 when
    // the server offers none.
    int subscriptionId = 0;
    QString reason;
};

struct JobOutcome {
    enum class State {
        Failed,       // the job ended canceled or aborted
        Waiting,      // the job is held, or its printer paused
        PrintedAnyway, // a job the program gave up on (and canceled) printed all the same
        Untraceable,  // the server cannot tell how the job ended (it forgot the job without a
                      // word, its queue is gone, no subscription was free)
        ProgramEnding, // the program ends before the job's end is known (`reason`: what it waited on)
    };
    State state = State::Waiting;
    QString reason; // why it failed or waits, for the teacher
};

// Sends a PDF document to the printer as one job. Only a job whose whole document the server
// confirmed within the bound is accepted. A job begun but not accepted (also one the server
// accepts after the bound) is canceled once the caller has its answer, on a thread of its own,
// tried again until the server answers, and then followed to its end: `toldOfGivenUp` runs on
// the GUI thread when it printed all the same, or when its end cannot be known.
JobSubmission SubmitPdfJob(const PrintJobRequest &job, const QByteArray &pdf,
                           std::function<void(const JobOutcome &)> toldOfGivenUp);

// Follows an accepted job on a thread of its own until it ends (or the program does), holding
// nothing of the caller's. Its end comes from the server: the job's state while the server
// keeps it, else the notification of its end. `told` runs on the GUI thread once when the job
// is found held or its printer paused, once when it ended canceled or aborted or the server
// stopped it or holds it for something nobody here can give (the server's words; the job is
// then canceled), once when the server cannot tell how it ended, and once when the program
// ends before its end is known. A job pending, printing or completed says
// nothing; while the server does not answer, the job is asked about again.
void FollowJobInBackground(const QString &printer, const JobSubmission &job,
                           std::function<void(const JobOutcome &)> told);

// How many jobs are still followed, or canceled, or have something still to tell.
int JobsFollowed();

// At the program's end, with the application still there: stops the background work, waiting
// for each thread, and tells what it had to tell (a job whose end is not known has its sheet
// saved as a PDF, and the teacher is told where). No thread runs on after it.
void EndPrintingWithTheProgram();

} // namespace rt
