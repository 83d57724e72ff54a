#include "common/drawing/print_system.h"

#include "common/drawing/cups_library.h"

#include <QElapsedTimer>
#include <memory>
#include <sys/socket.h>

namespace rt {

namespace {

constexpr int WriteChunkBytes = 64 * 1024;

// Notes whether a wait for the server ran out; telling the library to give up then.
struct WaitOutcome {
    bool ranOut = false;
};

int giveUpWaiting(http_t *, void *outcome)
{
    static_cast<WaitOutcome *>(outcome)->ranOut = true;
    return 0;
}

struct HttpClose {
    void operator()(http_t *http) const { Cups()->httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection to the print server whose every wait ends after PrintSystemWait. A server
// that does not even take the connection within the wait counts as not answering.
Connection connectBounded(const CupsLibrary &cups, WaitOutcome &outcome)
{
    const int waitMs = static_cast<int>(PrintSystemWait.count());
    QElapsedTimer connecting;
    connecting.start();
    Connection http(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                      waitMs, nullptr));
    if (!http) {
        outcome.ranOut = connecting.elapsed() >= waitMs;
        return http;
    }
    cups.httpSetTimeout(http.get(), waitMs / 1000.0, giveUpWaiting, &outcome);
    return http;
}

JobSubmission refusedOrSilent(const CupsLibrary &cups, const WaitOutcome &outcome)
{
    if (outcome.ranOut)
        return {JobSubmission::State::NoAnswer, 0, QString()};
    return {JobSubmission::State::Refused, 0, QString::fromUtf8(cups.cupsLastErrorString())};
}

// Options as Qt's own CUPS print engine sends them for an A4 page.
int jobOptions(const CupsLibrary &cups, const PrintJobRequest &job, cups_option_t **options)
{
    int count = cups.cupsAddOption("media", "A4", 0, options);
    count = cups.cupsAddOption("sides", "one-sided", count, options);
    if (job.landscape)
        count = cups.cupsAddOption("landscape", "true", count, options);
    if (job.monochrome)
        count = cups.cupsAddOption("print-color-mode", "monochrome", count, options);
    return count;
}

bool sendDocument(const CupsLibrary &cups, http_t *http, const PrintJobRequest &job, int jobId, const QByteArray &pdf)
{
    const QByteArray printer = job.printer.toUtf8();
    const QByteArray title = job.title.toUtf8();
    if (cups.cupsStartDocument(http, printer.constData(), jobId, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return false;
    for (qsizetype at = 0; at < pdf.size(); at += WriteChunkBytes) {
        const auto length = static_cast<size_t>(std::min<qsizetype>(WriteChunkBytes, pdf.size() - at));
        if (cups.cupsWriteRequestData(http, pdf.constData() + at, length) != HTTP_STATUS_CONTINUE)
            return false;
    }
    return cups.cupsFinishDocument(http, printer.constData()) <= IPP_STATUS_OK_CONFLICTING;
}

} // namespace

DefaultPrinterAnswer AskDefaultPrinter()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {DefaultPrinterAnswer::State::NoPrinter, {}};
    WaitOutcome outcome;
    const Connection http = connectBounded(*cups, outcome);
    if (!http)
        return {outcome.ranOut ? DefaultPrinterAnswer::State::NoAnswer : DefaultPrinterAnswer::State::NoPrinter, {}};
    cups_dest_t *dest = cups->cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest)
        return {outcome.ranOut ? DefaultPrinterAnswer::State::NoAnswer : DefaultPrinterAnswer::State::NoPrinter, {}};
    const QString name = QString::fromUtf8(dest->name);
    cups->cupsFreeDests(1, dest);
    return {DefaultPrinterAnswer::State::Printer, name};
}

QString PrintServerName()
{
    const CupsLibrary *cups = Cups();
    return cups ? QString::fromUtf8(cups->cupsServer()) : QString();
}

JobSubmission SubmitPdfJob(const PrintJobRequest &job, const QByteArray &pdf)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {JobSubmission::State::Refused, 0, QStringLiteral("the CUPS client library cannot be loaded")};
    WaitOutcome outcome;
    const Connection http = connectBounded(*cups, outcome);
    if (!http)
        return outcome.ranOut ? JobSubmission{JobSubmission::State::NoAnswer, 0, QString()}
                              : JobSubmission{JobSubmission::State::Refused, 0,
                                              QString::fromUtf8(cups->cupsLastErrorString())};
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(*cups, job, &options);
    const QByteArray printer = job.printer.toUtf8();
    const int jobId = cups->cupsCreateJob(http.get(), printer.constData(), job.title.toUtf8().constData(),
                                          optionCount, options);
    cups->cupsFreeOptions(optionCount, options);
    if (jobId <= 0)
        return refusedOrSilent(*cups, outcome);
    if (!sendDocument(*cups, http.get(), job, jobId, pdf)) {
        const JobSubmission failed = refusedOrSilent(*cups, outcome);
        if (!outcome.ranOut)
            cups->cupsCancelJob2(http.get(), printer.constData(), jobId, 0);
        return failed;
    }
    return {JobSubmission::State::Accepted, jobId, QString()};
}

} // namespace rt
