#include "common/drawing/print_system.h"

#include <QElapsedTimer>
#include <cups/cups.h>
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
    void operator()(http_t *http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// A connection to the print server whose every wait ends after PrintSystemWait. A server
// that does not even take the connection within the wait counts as not answering.
Connection connectBounded(WaitOutcome &outcome)
{
    const int waitMs = static_cast<int>(PrintSystemWait.count());
    QElapsedTimer connecting;
    connecting.start();
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, waitMs, nullptr));
    if (!http) {
        outcome.ranOut = connecting.elapsed() >= waitMs;
        return http;
    }
    httpSetTimeout(http.get(), waitMs / 1000.0, giveUpWaiting, &outcome);
    return http;
}

JobSubmission refusedOrSilent(const WaitOutcome &outcome)
{
    if (outcome.ranOut)
        return {JobSubmission::State::NoAnswer, 0, QString()};
    return {JobSubmission::State::Refused, 0, QString::fromUtf8(cupsLastErrorString())};
}

// Options as Qt's own CUPS print engine sends them for an A4 page.
int jobOptions(const PrintJobSpec &spec, cups_option_t **options)
{
    int count = cupsAddOption("media", "A4", 0, options);
    count = cupsAddOption("sides", "one-sided", count, options);
    if (spec.landscape)
        count = cupsAddOption("landscape", "true", count, options);
    if (spec.monochrome)
        count = cupsAddOption("print-color-mode", "monochrome", count, options);
    return count;
}

bool sendDocument(http_t *http, const PrintJobSpec &spec, int jobId, const QByteArray &pdf)
{
    const QByteArray printer = spec.printer.toUtf8();
    const QByteArray title = spec.title.toUtf8();
    if (cupsStartDocument(http, printer.constData(), jobId, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return false;
    for (qsizetype at = 0; at < pdf.size(); at += WriteChunkBytes) {
        const auto length = static_cast<size_t>(std::min<qsizetype>(WriteChunkBytes, pdf.size() - at));
        if (cupsWriteRequestData(http, pdf.constData() + at, length) != HTTP_STATUS_CONTINUE)
            return false;
    }
    return cupsFinishDocument(http, printer.constData()) <= IPP_STATUS_OK_CONFLICTING;
}

} // namespace

DefaultPrinterAnswer AskDefaultPrinter()
{
    WaitOutcome outcome;
    const Connection http = connectBounded(outcome);
    if (!http)
        return {outcome.ranOut ? DefaultPrinterAnswer::State::NoAnswer : DefaultPrinterAnswer::State::NoPrinter, {}};
    cups_dest_t *dest = cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest)
        return {outcome.ranOut ? DefaultPrinterAnswer::State::NoAnswer : DefaultPrinterAnswer::State::NoPrinter, {}};
    const QString name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return {DefaultPrinterAnswer::State::Printer, name};
}

QString PrintServerName()
{
    return QString::fromUtf8(cupsServer());
}

JobSubmission SubmitPdfJob(const PrintJobSpec &spec, const QByteArray &pdf)
{
    WaitOutcome outcome;
    const Connection http = connectBounded(outcome);
    if (!http)
        return outcome.ranOut ? JobSubmission{JobSubmission::State::NoAnswer, 0, QString()}
                              : JobSubmission{JobSubmission::State::Refused, 0, QString::fromUtf8(cupsLastErrorString())};
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(spec, &options);
    const QByteArray printer = spec.printer.toUtf8();
    const int jobId = cupsCreateJob(http.get(), printer.constData(), spec.title.toUtf8().constData(), optionCount,
                                    options);
    cupsFreeOptions(optionCount, options);
    if (jobId <= 0)
        return refusedOrSilent(outcome);
    if (!sendDocument(http.get(), spec, jobId, pdf)) {
        const JobSubmission failed = refusedOrSilent(outcome);
        if (!outcome.ranOut)
            cupsCancelJob2(http.get(), printer.constData(), jobId, 0);
        return failed;
    }
    return {JobSubmission::State::Accepted, jobId, QString()};
}

} // namespace rt
