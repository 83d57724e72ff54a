#include "common/drawing/print_system.h"

#include "common/drawing/cups_library.h"
#include "common/drawing/within_bound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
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
// How often a followed job is asked about, and a cancel the server did not answer tried again.
constexpr std::chrono::milliseconds AskAgainInterval{200};
constexpr double PointsPerHundredthMillimetre = 72.0 / 2540.0;

const QString ConnectionRefused = QStringLiteral("印刷サーバーが接続を受け付けませんでした");
const QString ConnectionDropped = QStringLiteral("印刷サーバーとの接続が切れました");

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

// No print server runs on this machine: its local socket is missing, or nothing listens on
// the local port.
bool noLocalServer(const QByteArray &server)
{
    if (server.startsWith('/'))
        return !QFileInfo::exists(QString::fromLocal8Bit(server));
    return server == "localhost";
}

// Whether the last request failed with the server's own answer (rather than a connection
// that failed on the way, or a status left from an earlier request).
bool serverSaidNo(const CupsLibrary &cups)
{
    const ipp_status_t status = cups.cupsLastError();
    return status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
           status != IPP_STATUS_ERROR_INTERNAL;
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

// Why no default printer came: the server answers that none is set, or it did not answer.
DefaultPrinterAnswer whyNoDefaultPrinter(const CupsLibrary &cups, http_t *http, const WaitOutcome &outcome)
{
    using State = DefaultPrinterAnswer::State;
    ipp_t *answer = outcome.ranOut ? nullptr : cups.cupsDoRequest(http, cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const std::optional<ipp_status_t> status =
        answer && !outcome.ranOut ? std::optional(cups.ippGetStatusCode(answer)) : std::nullopt;
    cups.ippDelete(answer);
    if (outcome.ranOut)
        return {State::NoAnswer, {}, {}, {}};
    if (!status)
        return {State::Unreachable, {}, {}, ConnectionDropped};
    if (*status == IPP_STATUS_ERROR_NOT_FOUND)
        return {State::NoPrinter, {}, {}, {}};
    return {State::Unreachable, {}, {}, lastError(cups)};
}

DefaultPrinterAnswer askDefaultPrinter(const CupsLibrary &cups, const QByteArray &server)
{
    using State = DefaultPrinterAnswer::State;
    if (noLocalServer(server))
        return {State::NoPrinter, {}, {}, {}};
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return outcome.ranOut ? DefaultPrinterAnswer{State::NoAnswer, {}, {}, {}}
                               : DefaultPrinterAnswer{State::Unreachable, {}, {}, ConnectionRefused};
    cups_dest_t *dest = cups.cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest)
        return whyNoDefaultPrinter(cups, http.get(), outcome);
    DefaultPrinterAnswer answer{State::Printer, QString::fromUtf8(dest->name), {}, {}};
    answer.margins = printableA4Margins(cups, http.get(), dest);
    cups.cupsFreeDests(1, dest);
    if (outcome.ranOut)
        return {State::NoAnswer, {}, {}, {}};
    return answer;
}

// ---- sending a job

// Why a request failed: the server's own answer, no answer in time, or a connection lost.
JobSubmission failedSubmission(const CupsLibrary &cups, const WaitOutcome &outcome, int jobId = 0)
{
    using State = JobSubmission::State;
    if (outcome.ranOut)
        return {State::NoAnswer, jobId, QString()};
    if (serverSaidNo(cups))
        return {State::Refused, jobId, lastError(cups)};
    return {State::Unreachable, jobId, ConnectionDropped};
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

// The server's answer to the end of the document, read fresh: true only when it confirmed
// the document within the wait.
bool documentEndConfirmed(const CupsLibrary &cups, http_t *http, const QByteArray &printer, const WaitOutcome &outcome)
{
    const QByteArray resource = "/printers/" + printer;
    if (outcome.ranOut)
        return false;
    cups.httpFlushWrite(http);
    ipp_t *answer = cups.cupsGetResponse(http, resource.constData());
    const bool confirmed =
        answer && !outcome.ranOut && cups.ippGetStatusCode(answer) <= IPP_STATUS_OK_CONFLICTING;
    cups.ippDelete(answer);
    return confirmed;
}

bool sendDocument(const CupsLibrary &cups, http_t *http, const PrintJobRequest &job, int jobId, const QByteArray &pdf,
                  const WaitOutcome &outcome)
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
    return documentEndConfirmed(cups, http, printer, outcome);
}

// Cancels a job that is not the printer's, on connections of its own, until the server
// answers (whatever it answers: the job may have ended meanwhile) or the program ends.
void cancelUntilAnswered(const CupsLibrary &cups, const QByteArray &server, const QString &printer, int jobId)
{
    const QByteArray name = printer.toUtf8();
    for (;;) {
        WaitOutcome outcome;
        if (const Connection http = connectBounded(cups, server, outcome)) {
            const ipp_status_t status = cups.cupsCancelJob2(http.get(), name.constData(), jobId, 0);
            if (!outcome.ranOut && (status <= IPP_STATUS_OK_EVENTS_COMPLETE || serverSaidNo(cups)))
                return;
        }
        std::this_thread::sleep_for(AskAgainInterval);
    }
}

// Sends the job. A job begun whose document the server did not confirm is canceled.
JobSubmission submitPdfJob(const CupsLibrary &cups, const QByteArray &server, const PrintJobRequest &job,
                           const QByteArray &pdf)
{
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return outcome.ranOut ? JobSubmission{JobSubmission::State::NoAnswer, 0, QString()}
                              : JobSubmission{JobSubmission::State::Unreachable, 0, ConnectionRefused};
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(cups, job, &options);
    const int jobId = cups.cupsCreateJob(http.get(), job.printer.toUtf8().constData(), job.title.toUtf8().constData(),
                                         optionCount, options);
    cups.cupsFreeOptions(optionCount, options);
    if (jobId <= 0)
        return failedSubmission(cups, outcome);
    if (!sendDocument(cups, http.get(), job, jobId, pdf, outcome)) {
        const JobSubmission failed = failedSubmission(cups, outcome, jobId);
        cancelUntilAnswered(cups, server, job.printer, jobId);
        return failed;
    }
    return {JobSubmission::State::Accepted, jobId, QString()};
}

// ---- following a job

struct JobState {
    bool answered = false;
    bool known = true; // false: the server no longer keeps the job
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

JobState askJobState(const CupsLibrary &cups, const QByteArray &server, const QString &printer, int jobId)
{
    JobState job;
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return job;
    ipp_t *response = askAbout(cups, http.get(), IPP_OP_GET_JOB_ATTRIBUTES, printer, jobId);
    const ipp_status_t status = response ? cups.ippGetStatusCode(response) : cups.cupsLastError();
    if (!outcome.ranOut && status == IPP_STATUS_ERROR_NOT_FOUND) {
        cups.ippDelete(response);
        return {true, false, IPP_JSTATE_COMPLETED, {}, false};
    }
    if (!response || outcome.ranOut) {
        cups.ippDelete(response);
        return job;
    }
    const std::optional<int> state = enumOf(cups, response, "job-state");
    job.answered = state.has_value();
    job.state = static_cast<ipp_jstate_t>(state.value_or(IPP_JSTATE_PENDING));
    job.message = textOf(cups, response, "job-printer-state-message");
    cups.ippDelete(response);
    if (job.state != IPP_JSTATE_PENDING)
        return job;
    ipp_t *printerAnswer = askAbout(cups, http.get(), IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    job.answered = printerAnswer != nullptr && !outcome.ranOut;
    if (printerAnswer) {
        job.printerStopped = enumOf(cups, printerAnswer, "printer-state") == IPP_PSTATE_STOPPED;
        cups.ippDelete(printerAnswer);
    }
    return job;
}

QString failureReason(const JobState &job)
{
    if (!job.message.isEmpty())
        return job.message;
    return job.state == IPP_JSTATE_CANCELED ? QStringLiteral("プリンターで取り消されました")
                                            : QStringLiteral("プリンターで中止されました");
}

// Why a job that has not ended waits on something other than printing, or nothing.
std::optional<QString> waitingReason(const JobState &job)
{
    if (job.state == IPP_JSTATE_HELD)
        return QStringLiteral("印刷が保留されています");
    if (job.printerStopped || job.state == IPP_JSTATE_STOPPED)
        return QStringLiteral("プリンターが一時停止しています");
    return std::nullopt;
}

std::atomic<int> followedJobs{0};

// Runs on the GUI thread, after what was posted before it.
void onGuiThread(std::function<void()> call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void followJob(const CupsLibrary &cups, const QByteArray &server, const QString &printer, int jobId,
               const std::function<void(const JobOutcome &)> &told)
{
    bool toldWaiting = false;
    for (;;) {
        const JobState job = askJobState(cups, server, printer, jobId);
        if (job.answered && (!job.known || job.state == IPP_JSTATE_COMPLETED))
            return;
        if (job.answered && (job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED)) {
            onGuiThread([told, outcome = JobOutcome{JobOutcome::State::Failed, failureReason(job)}] { told(outcome); });
            return;
        }
        const std::optional<QString> why = job.answered ? waitingReason(job) : std::nullopt;
        if (why && !toldWaiting) {
            toldWaiting = true;
            onGuiThread([told, outcome = JobOutcome{JobOutcome::State::Waiting, *why}] { told(outcome); });
        }
        std::this_thread::sleep_for(AskAgainInterval);
    }
}

} // namespace

DefaultPrinterAnswer AskDefaultPrinter()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {DefaultPrinterAnswer::State::NoPrinter, {}, {}, {}};
    const QByteArray server = PrintServerName().toUtf8();
    return ResultWithin<DefaultPrinterAnswer>([cups, server] { return askDefaultPrinter(*cups, server); },
                                              PrintSystemWait)
        .value_or(DefaultPrinterAnswer{DefaultPrinterAnswer::State::NoAnswer, {}, {}, {}});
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
        return {JobSubmission::State::Unreachable, 0, QStringLiteral("印刷システムのライブラリを読み込めませんでした")};
    const QByteArray server = PrintServerName().toUtf8();
    const auto bound = PrintSystemWait + std::chrono::milliseconds(pdf.size() / SentBytesPerMillisecond);
    // A job the server accepted after the bound is not the printer's: the sheet is saved instead.
    const auto cancelLate = [cups, server, printer = job.printer](const JobSubmission &late) {
        if (late.jobId > 0 && late.state == JobSubmission::State::Accepted)
            cancelUntilAnswered(*cups, server, printer, late.jobId);
    };
    return ResultWithin<JobSubmission>([cups, server, job, pdf] { return submitPdfJob(*cups, server, job, pdf); },
                                       bound, cancelLate)
        .value_or(JobSubmission{JobSubmission::State::NoAnswer, 0, QString()});
}

void FollowJobInBackground(const QString &printer, int jobId, std::function<void(const JobOutcome &)> told)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return;
    const QByteArray server = PrintServerName().toUtf8();
    ++followedJobs;
    std::thread([cups, server, printer, jobId, told = std::move(told)] {
        followJob(*cups, server, printer, jobId, told);
        onGuiThread([] { --followedJobs; });
    }).detach();
}

int JobsFollowed()
{
    return followedJobs;
}

} // namespace rt
