#include "common/drawing/print_system.h"

#include "common/drawing/cups_library.h"
#include "common/drawing/within_bound.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <atomic>
#include <memory>
#include <sys/socket.h>
#include <thread>

namespace rt {

// Each exchange below runs on a thread of its own, and may wait there on the server for
// longer than the caller does: it keeps its own copies of what it needs.

namespace {

constexpr int WriteChunkBytes = 64 * 1024;
// Time the server is given to take a document in, beyond its answer: a megabyte a second.
constexpr qint64 SentBytesPerMillisecond = 1024;
constexpr std::chrono::milliseconds JobPollInterval{200};
constexpr double PointsPerHundredthMillimetre = 72.0 / 2540.0;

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

// A connection to the given print server whose every wait ends after PrintSystemWait. A
// server that does not even take the connection within the wait counts as not answering.
// The thread's own calls of the library go to the same server.
Connection connectBounded(const CupsLibrary &cups, const QByteArray &server, WaitOutcome &outcome)
{
    cups.cupsSetServer(server.constData());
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

QString lastError(const CupsLibrary &cups)
{
    return QString::fromUtf8(cups.cupsLastErrorString());
}

// ---- the default printer

std::optional<QMarginsF> printableA4Margins(const CupsLibrary &cups, http_t *http, cups_dest_t *dest)
{
    cups_dinfo_t *info = cups.cupsCopyDestInfo(http, dest);
    if (!info)
        return std::nullopt;
    cups_size_t size{};
    const bool known =
        cups.cupsGetDestMediaByName(http, dest, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
    cups.cupsFreeDestInfo(info);
    if (!known)
        return std::nullopt;
    return QMarginsF(size.left, size.top, size.right, size.bottom) * PointsPerHundredthMillimetre;
}

DefaultPrinterAnswer askDefaultPrinter(const CupsLibrary &cups, const QByteArray &server)
{
    using State = DefaultPrinterAnswer::State;
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return {outcome.ranOut ? State::NoAnswer : State::NoPrinter, {}, {}};
    cups_dest_t *dest = cups.cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest)
        return {outcome.ranOut ? State::NoAnswer : State::NoPrinter, {}, {}};
    DefaultPrinterAnswer answer{State::Printer, QString::fromUtf8(dest->name), {}};
    answer.margins = printableA4Margins(cups, http.get(), dest);
    cups.cupsFreeDests(1, dest);
    if (outcome.ranOut)
        return {State::NoAnswer, {}, {}};
    return answer;
}

// ---- sending a job

// Why a request failed: the server's own answer, or no way to reach it.
JobSubmission failedSubmission(const CupsLibrary &cups, const WaitOutcome &outcome)
{
    using State = JobSubmission::State;
    if (outcome.ranOut)
        return {State::NoAnswer, 0, QString()};
    const ipp_status_t status = cups.cupsLastError();
    const bool unreachable = status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
    return {unreachable ? State::Unreachable : State::Refused, 0, lastError(cups)};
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

// Cancels a job the program no longer waits for, on a connection of its own.
void cancelJob(const CupsLibrary &cups, const QByteArray &server, const QString &printer, int jobId)
{
    WaitOutcome outcome;
    if (const Connection http = connectBounded(cups, server, outcome))
        cups.cupsCancelJob2(http.get(), printer.toUtf8().constData(), jobId, 0);
}

// Sends the job; a job begun but not wanted any more (the caller stopped waiting, or the
// document did not get through) is canceled, so that it never prints beside the PDF saved
// in its place.
JobSubmission submitPdfJob(const CupsLibrary &cups, const QByteArray &server, const PrintJobRequest &job,
                           const QByteArray &pdf, const std::atomic<bool> &abandoned)
{
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return outcome.ranOut ? JobSubmission{JobSubmission::State::NoAnswer, 0, QString()}
                              : JobSubmission{JobSubmission::State::Unreachable, 0, lastError(cups)};
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(cups, job, &options);
    const int jobId = cups.cupsCreateJob(http.get(), job.printer.toUtf8().constData(), job.title.toUtf8().constData(),
                                         optionCount, options);
    cups.cupsFreeOptions(optionCount, options);
    if (jobId <= 0)
        return failedSubmission(cups, outcome);
    if (!sendDocument(cups, http.get(), job, jobId, pdf)) {
        const JobSubmission failed = failedSubmission(cups, outcome);
        cancelJob(cups, server, job.printer, jobId);
        return failed;
    }
    if (abandoned) {
        cancelJob(cups, server, job.printer, jobId);
        return {JobSubmission::State::NoAnswer, jobId, QString()};
    }
    return {JobSubmission::State::Accepted, jobId, QString()};
}

// ---- following a job

struct JobState {
    bool answered = false;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    QString message;             // the printer's or backend's last word on the job
    bool printerStopped = false; // the queue is paused
};

// One IPP request about the printer (and the job, when given); the answer, or nullptr.
ipp_t *askAbout(const CupsLibrary &cups, http_t *http, ipp_op_t operation, const QString &printer, int jobId = 0)
{
    ipp_t *request = cups.ippNewRequest(operation);
    const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(printer).toUtf8();
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    if (jobId > 0)
        cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    return cups.cupsDoRequest(http, request, "/");
}

QString textOf(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, IPP_TAG_TEXT);
    return attribute ? QString::fromUtf8(cups.ippGetString(attribute, 0, nullptr)) : QString();
}

std::optional<int> enumOf(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, IPP_TAG_ENUM);
    return attribute ? std::optional<int>(cups.ippGetInteger(attribute, 0)) : std::nullopt;
}

JobState askJobState(const CupsLibrary &cups, http_t *http, const QString &printer, int jobId)
{
    JobState job;
    ipp_t *response = askAbout(cups, http, IPP_OP_GET_JOB_ATTRIBUTES, printer, jobId);
    if (!response)
        return job;
    const std::optional<int> state = enumOf(cups, response, "job-state");
    job.answered = state.has_value();
    job.state = static_cast<ipp_jstate_t>(state.value_or(IPP_JSTATE_PENDING));
    job.message = textOf(cups, response, "job-printer-state-message");
    cups.ippDelete(response);
    if (job.state != IPP_JSTATE_PENDING)
        return job;
    ipp_t *printerAnswer = askAbout(cups, http, IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    job.answered = printerAnswer != nullptr;
    if (printerAnswer) {
        job.printerStopped = enumOf(cups, printerAnswer, "printer-state") == IPP_PSTATE_STOPPED;
        cups.ippDelete(printerAnswer);
    }
    return job;
}

const QString NoAnswerReason = QStringLiteral("印刷サーバーが応答しません");

QString failureReason(const JobState &job)
{
    if (!job.message.isEmpty())
        return job.message;
    return job.state == IPP_JSTATE_CANCELED ? QStringLiteral("プリンターで取り消されました")
                                            : QStringLiteral("プリンターで中止されました");
}

// Why a job that has not ended waits, or nothing while it may still end soon.
std::optional<QString> waitingReason(const JobState &job, bool timeUp)
{
    if (job.state == IPP_JSTATE_HELD)
        return QStringLiteral("印刷が保留されています");
    if (job.printerStopped || job.state == IPP_JSTATE_STOPPED)
        return QStringLiteral("プリンターが一時停止しています");
    if (timeUp)
        return QStringLiteral("プリンターがまだ印刷を終えていません");
    return std::nullopt;
}

JobOutcome followJob(const CupsLibrary &cups, const QByteArray &server, const QString &printer, int jobId)
{
    using State = JobOutcome::State;
    const QDeadlineTimer deadline(JobFollowWait);
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return {State::Waiting, NoAnswerReason};
    for (;;) {
        const JobState job = askJobState(cups, http.get(), printer, jobId);
        if (!job.answered)
            return {State::Waiting, NoAnswerReason};
        if (job.state == IPP_JSTATE_COMPLETED)
            return {State::Printed, QString()};
        if (job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED)
            return {State::Failed, failureReason(job)};
        if (const std::optional<QString> why = waitingReason(job, deadline.hasExpired()))
            return {State::Waiting, *why};
        std::this_thread::sleep_for(JobPollInterval);
    }
}

} // namespace

DefaultPrinterAnswer AskDefaultPrinter()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {DefaultPrinterAnswer::State::NoPrinter, {}, {}};
    const QByteArray server = PrintServerName().toUtf8();
    return ResultWithin<DefaultPrinterAnswer>([cups, server] { return askDefaultPrinter(*cups, server); },
                                              PrintSystemWait)
        .value_or(DefaultPrinterAnswer{DefaultPrinterAnswer::State::NoAnswer, {}, {}});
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
        return {JobSubmission::State::Unreachable, 0, QStringLiteral("the CUPS client library cannot be loaded")};
    const QByteArray server = PrintServerName().toUtf8();
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    const auto bound = PrintSystemWait + std::chrono::milliseconds(pdf.size() / SentBytesPerMillisecond);
    const std::optional<JobSubmission> sent = ResultWithin<JobSubmission>(
        [cups, server, job, pdf, abandoned] { return submitPdfJob(*cups, server, job, pdf, *abandoned); }, bound);
    if (!sent)
        *abandoned = true;
    return sent.value_or(JobSubmission{JobSubmission::State::NoAnswer, 0, QString()});
}

JobOutcome FollowJob(const QString &printer, int jobId)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {JobOutcome::State::Waiting, NoAnswerReason};
    const QByteArray server = PrintServerName().toUtf8();
    return ResultWithin<JobOutcome>([cups, server, printer, jobId] { return followJob(*cups, server, printer, jobId); },
                                    JobFollowWait + PrintSystemWait)
        .value_or(JobOutcome{JobOutcome::State::Waiting, NoAnswerReason});
}

} // namespace rt
