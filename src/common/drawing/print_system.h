#pragma once
// The system's print service (CUPS), asked with a bounded wait: a print server that accepts
// a connection but never answers must not hold the program. Every wait for the server ends
// after PrintSystemWait without an answer.

#include <QByteArray>
#include <QString>
#include <chrono>

namespace rt {

inline constexpr std::chrono::milliseconds PrintSystemWait{3000};

struct DefaultPrinterAnswer {
    enum class State {
        Printer,   // a default printer is set: `printer` is its name
        NoPrinter, // no print server, or a server without a default printer
        NoAnswer,  // the server took the connection but did not answer in time
    };
    State state = State::NoPrinter;
    QString printer;
};

// Asks the print server for its default printer.
DefaultPrinterAnswer AskDefaultPrinter();

// The print server asked: a socket path or a host name, for messages.
QString PrintServerName();

struct PrintJobRequest {
    QString printer;
    QString title;
    bool landscape = false;
    bool monochrome = false;
};

struct JobSubmission {
    enum class State {
        Accepted, // the server took the job: `jobId` is its number
        Refused,  // the server answered no: `reason` says why, in its words
        NoAnswer, // the server stopped answering on the way
    };
    State state = State::NoAnswer;
    int jobId = 0;
    QString reason;
};

// Sends a PDF document to the printer as one job.
JobSubmission SubmitPdfJob(const PrintJobRequest &job, const QByteArray &pdf);

} // namespace rt
