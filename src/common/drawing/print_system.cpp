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
// How long the server keeps telling a job's end when the program no longer asks (it ended).
constexpr int SubscriptionLeaseSeconds = 24 * 60 * 60;
constexpr int UsualIppPort = 631;

const QString ConnectionRefused = QStringLiteral("印刷サーバーが接続を受け付けませんでした");
const QString ConnectionDropped = QStringLiteral("印刷サーバーとの接続が切れました");
const QString ServerError = QStringLiteral("印刷サーバーでエラーが起きました");

// The print server as the configuration names it, read on the GUI thread: a socket path, or a
// host with its port. Each thread of the library keeps its own server, so a worker is told it.
struct PrintServer {
    QByteArray host;
    int port = UsualIppPort;

    bool isSocket() const { return host.startsWith('/'); }
    // As the library takes it: the socket path, or "host:port".
    QByteArray address() const { return isSocket() ? host : host + ':' + QByteArray::number(port); }
};

PrintServer configuredServer(const CupsLibrary &cups)
{
    return {QByteArray(cups.cupsServer()), cups.ippPort()};
}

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

struct IppDelete {
    void operator()(ipp_t *ipp) const { Cups()->ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, IppDelete>;

// A connection to the given print server whose every wait ends after PrintSystemWait. A
// server that does not even take the connection within the wait counts as not answering.
// The thread's own calls of the library go to the same server.
Connection connectBounded(const CupsLibrary &cups, const PrintServer &server, WaitOutcome &outcome)
{
    cups.cupsSetServer(server.address().constData());
    const int waitMs = static_cast<int>(PrintSystemWait.count());
    QElapsedTimer connecting;
    connecting.start();
    Connection http(cups.httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC, cups.cupsEncryption(),
                                      1, waitMs, nullptr));
    if (!http) {
        outcome.ranOut = connecting.elapsed() >= waitMs;
        return http;
    }
    cups.httpSetTimeout(http.get(), waitMs / 1000.0, giveUpWaiting, &outcome);
    return http;
}

// No print server runs on this machine where the library looks by default: its local socket
// is missing, or nothing listens on the local host's usual port. Only a connection that
// failed says so.
bool noLocalServer(const PrintServer &server)
{
    if (server.isSocket())
        return !QFileInfo::exists(QString::fromLocal8Bit(server.host));
    return server.host == "localhost" && server.port == UsualIppPort;
}

// Whether the last request failed with the server's own answer (rather than a connection
// that failed on the way, or a status left from an earlier request).
bool serverSaidNo(const CupsLibrary &cups)
{
    const ipp_status_t status = cups.cupsLastError();
    return status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
           status != IPP_STATUS_ERROR_INTERNAL;
}

// The server's own words on the last request's failure; never the library's name of a status.
QString serverWords(const CupsLibrary &cups)
{
    const ipp_status_t status = cups.cupsLastError();
    const QString words = QString::fromUtf8(cups.cupsLastErrorString());
    if (words.isEmpty() || words == QString::fromUtf8(cups.ippErrorString(status)))
        return ServerError;
    return words;
}

// A request about the printer, from the program's user, with the printer's address.
ipp_t *printerRequest(const CupsLibrary &cups, ipp_op_t operation, const QString &printer)
{
    ipp_t *request = cups.ippNewRequest(operation);
    const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(printer).toUtf8();
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    return request;
}

std::optional<int> integerOf(const CupsLibrary &cups, ipp_t *response, const char *name, ipp_tag_t tag)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, tag);
    return attribute ? std::optional<int>(cups.ippGetInteger(attribute, 0)) : std::nullopt;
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

// Why no default printer came: the server answers that none is set, or it did not answer;
// std::nullopt when it now answers that one is (the first question's connection was lost).
std::optional<DefaultPrinterAnswer> whyNoDefaultPrinter(const CupsLibrary &cups, http_t *http,
                                                        const WaitOutcome &outcome)
{
    using State = DefaultPrinterAnswer::State;
    const Answer answer(outcome.ranOut ? nullptr
                                       : cups.cupsDoRequest(http, cups.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (outcome.ranOut)
        return DefaultPrinterAnswer{State::NoAnswer, {}, {}, {}};
    if (!answer)
        return DefaultPrinterAnswer{State::Unreachable, {}, {}, ConnectionDropped};
    const ipp_status_t status = cups.ippGetStatusCode(answer.get());
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return DefaultPrinterAnswer{State::NoPrinter, {}, {}, {}};
    if (status <= IPP_STATUS_OK_CONFLICTING)
        return std::nullopt;
    return DefaultPrinterAnswer{State::Unreachable, {}, {}, serverWords(cups)};
}

DefaultPrinterAnswer askDefaultPrinter(const CupsLibrary &cups, const PrintServer &server)
{
    using State = DefaultPrinterAnswer::State;
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http) {
        if (outcome.ranOut)
            return {State::NoAnswer, {}, {}, {}};
        return noLocalServer(server) ? DefaultPrinterAnswer{State::NoServer, {}, {}, {}}
                                     : DefaultPrinterAnswer{State::Unreachable, {}, {}, ConnectionRefused};
    }
    cups_dest_t *dest = cups.cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest) {
        if (std::optional<DefaultPrinterAnswer> why = whyNoDefaultPrinter(cups, http.get(), outcome))
            return *why;
        // The server answers again on a new connection: ask once more.
        dest = cups.cupsGetNamedDest(http.get(), nullptr, nullptr);
        if (!dest)
            return outcome.ranOut ? DefaultPrinterAnswer{State::NoAnswer, {}, {}, {}}
                                  : DefaultPrinterAnswer{State::Unreachable, {}, {}, ConnectionDropped};
    }
    DefaultPrinterAnswer answer{State::Printer, QString::fromUtf8(dest->name), {}, {}};
    answer.margins = printableA4Margins(cups, http.get(), dest);
    cups.cupsFreeDests(1, dest);
    if (outcome.ranOut)
        return {State::NoAnswer, {}, {}, {}};
    return answer;
}

// ---- sending a job

// Why a request failed: the server's own answer, no answer in time, or a connection lost.
JobSubmission failedSubmission(const CupsLibrary &cups, const WaitOutcome &outcome, int jobId = 0,
                               int subscriptionId = 0)
{
    using State = JobSubmission::State;
    if (outcome.ranOut)
        return {State::NoAnswer, jobId, subscriptionId, QString()};
    if (serverSaidNo(cups))
        return {State::Refused, jobId, subscriptionId, serverWords(cups)};
    return {State::Unreachable, jobId, subscriptionId, ConnectionDropped};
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
    const Answer answer(cups.cupsGetResponse(http, resource.constData()));
    return answer && !outcome.ranOut && cups.ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING;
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

// Asks the server to tell the printer's job ends from now on (pulled with Get-Notifications):
// the subscription's number, or 0 when the server offers none.
int subscribeToJobEnds(const CupsLibrary &cups, http_t *http, const QString &printer)
{
    ipp_t *request = printerRequest(cups, IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS, printer);
    cups.ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    cups.ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", nullptr, "job-completed");
    cups.ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration",
                       SubscriptionLeaseSeconds);
    const Answer answer(cups.cupsDoRequest(http, request, "/"));
    if (!answer || cups.ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING)
        return 0;
    return integerOf(cups, answer.get(), "notify-subscription-id", IPP_TAG_INTEGER).value_or(0);
}

// Sends the job, subscribed to its end. A job begun whose document the server did not confirm
// is left to the caller, which cancels it.
JobSubmission submitPdfJob(const CupsLibrary &cups, const PrintServer &server, const PrintJobRequest &job,
                           const QByteArray &pdf)
{
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return outcome.ranOut ? JobSubmission{JobSubmission::State::NoAnswer, 0, 0, QString()}
                              : JobSubmission{JobSubmission::State::Unreachable, 0, 0, ConnectionRefused};
    const int subscriptionId = subscribeToJobEnds(cups, http.get(), job.printer);
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(cups, job, &options);
    const int jobId = cups.cupsCreateJob(http.get(), job.printer.toUtf8().constData(), job.title.toUtf8().constData(),
                                         optionCount, options);
    cups.cupsFreeOptions(optionCount, options);
    if (jobId <= 0)
        return failedSubmission(cups, outcome, 0, subscriptionId);
    if (!sendDocument(cups, http.get(), job, jobId, pdf, outcome))
        return failedSubmission(cups, outcome, jobId, subscriptionId);
    return {JobSubmission::State::Accepted, jobId, subscriptionId, QString()};
}

// ---- following a job

struct JobEnd {
    enum class Kind { Completed, Failed, Unknown } kind = Kind::Unknown;
    QString reason; // why it failed
};

struct JobState {
    bool answered = false;
    std::optional<JobEnd> end;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    bool printerStopped = false; // the queue is paused
};

QString textOf(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, IPP_TAG_TEXT);
    return attribute ? QString::fromUtf8(cups.ippGetString(attribute, 0, nullptr)) : QString();
}

// How a job in the given state ended, with the printer's last word on it; nothing while it
// has not ended.
std::optional<JobEnd> endOf(int state, const QString &printersWord)
{
    switch (state) {
    case IPP_JSTATE_COMPLETED: return JobEnd{JobEnd::Kind::Completed, {}};
    case IPP_JSTATE_CANCELED:
        return JobEnd{JobEnd::Kind::Failed,
                      printersWord.isEmpty() ? QStringLiteral("プリンターで取り消されました") : printersWord};
    case IPP_JSTATE_ABORTED:
        return JobEnd{JobEnd::Kind::Failed,
                      printersWord.isEmpty() ? QStringLiteral("プリンターで中止されました") : printersWord};
    default: return std::nullopt;
    }
}

// The job's end as the subscription's notifications tell it: nothing when the server did not
// answer; Unknown when it keeps no subscription or no word of the job's end.
std::optional<JobEnd> notifiedEnd(const CupsLibrary &cups, http_t *http, const QString &printer, int jobId,
                                  int subscriptionId, const WaitOutcome &outcome)
{
    if (subscriptionId <= 0)
        return JobEnd{};
    ipp_t *request = printerRequest(cups, IPP_OP_GET_NOTIFICATIONS, printer);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids", subscriptionId);
    const Answer answer(cups.cupsDoRequest(http, request, "/"));
    if (!answer || outcome.ranOut)
        return std::nullopt;
    if (cups.ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING)
        return JobEnd{};
    // Each event is a group of attributes; groups are parted by an attribute without a name.
    std::optional<int> eventJob;
    std::optional<int> eventState;
    for (ipp_attribute_t *attribute = cups.ippFirstAttribute(answer.get());; attribute = cups.ippNextAttribute(answer.get())) {
        const char *name = attribute ? cups.ippGetName(attribute) : nullptr;
        if (!name) {
            if (eventJob == jobId && eventState)
                if (std::optional<JobEnd> end = endOf(*eventState, {}))
                    return end;
            eventJob.reset();
            eventState.reset();
            if (!attribute)
                return JobEnd{};
            continue;
        }
        if (qstrcmp(name, "notify-job-id") == 0)
            eventJob = cups.ippGetInteger(attribute, 0);
        else if (qstrcmp(name, "job-state") == 0)
            eventState = cups.ippGetInteger(attribute, 0);
    }
}

JobState askJobState(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                     const JobSubmission &job)
{
    JobState state;
    WaitOutcome outcome;
    const Connection http = connectBounded(cups, server, outcome);
    if (!http)
        return state;
    ipp_t *request = printerRequest(cups, IPP_OP_GET_JOB_ATTRIBUTES, printer);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.jobId);
    const Answer response(cups.cupsDoRequest(http.get(), request, "/"));
    const ipp_status_t status = response ? cups.ippGetStatusCode(response.get()) : cups.cupsLastError();
    if (!outcome.ranOut && status == IPP_STATUS_ERROR_NOT_FOUND) {
        // The server no longer keeps the job: its end is in the notifications.
        state.end = notifiedEnd(cups, http.get(), printer, job.jobId, job.subscriptionId, outcome);
        state.answered = state.end.has_value();
        return state;
    }
    if (!response || outcome.ranOut)
        return state;
    const std::optional<int> jobState = integerOf(cups, response.get(), "job-state", IPP_TAG_ENUM);
    state.answered = jobState.has_value();
    state.state = static_cast<ipp_jstate_t>(jobState.value_or(IPP_JSTATE_PENDING));
    state.end = endOf(state.state, textOf(cups, response.get(), "job-printer-state-message"));
    if (state.end || state.state != IPP_JSTATE_PENDING)
        return state;
    const Answer printerAnswer(cups.cupsDoRequest(http.get(), printerRequest(cups, IPP_OP_GET_PRINTER_ATTRIBUTES, printer), "/"));
    state.answered = printerAnswer != nullptr && !outcome.ranOut;
    if (printerAnswer)
        state.printerStopped =
            integerOf(cups, printerAnswer.get(), "printer-state", IPP_TAG_ENUM) == IPP_PSTATE_STOPPED;
    return state;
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

void cancelSubscription(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                        int subscriptionId)
{
    if (subscriptionId <= 0)
        return;
    WaitOutcome outcome;
    if (const Connection http = connectBounded(cups, server, outcome)) {
        ipp_t *request = printerRequest(cups, IPP_OP_CANCEL_SUBSCRIPTION, printer);
        cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", subscriptionId);
        cups.ippDelete(cups.cupsDoRequest(http.get(), request, "/"));
    }
}

// Asks about the job until the server tells how it ended (or the program ends); `waiting` runs
// each time it is found waiting on something other than printing.
JobEnd followUntilEnded(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                        const JobSubmission &job, const std::function<void(const QString &)> &waiting)
{
    for (;;) {
        const JobState state = askJobState(cups, server, printer, job);
        if (state.answered && state.end) {
            cancelSubscription(cups, server, printer, job.subscriptionId);
            return *state.end;
        }
        if (const std::optional<QString> why = state.answered ? waitingReason(state) : std::nullopt)
            waiting(*why);
        std::this_thread::sleep_for(AskAgainInterval);
    }
}

// Cancels a job that is not the printer's, on connections of its own, until the server
// answers (whatever it answers: the job may have ended meanwhile) or the program ends.
void cancelUntilAnswered(const CupsLibrary &cups, const PrintServer &server, const QString &printer, int jobId)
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

std::atomic<int> followedJobs{0};

// Runs on the GUI thread, after what was posted before it.
void onGuiThread(std::function<void()> call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

void tell(const std::function<void(const JobOutcome &)> &told, JobOutcome outcome)
{
    onGuiThread([told, outcome = std::move(outcome)] { told(outcome); });
}

// Background work that may still have something to tell: counted until it is told.
void endOfBackgroundWork()
{
    onGuiThread([] { --followedJobs; });
}

void followJob(const CupsLibrary &cups, const PrintServer &server, const QString &printer, const JobSubmission &job,
               const std::function<void(const JobOutcome &)> &told)
{
    bool toldWaiting = false;
    const JobEnd end = followUntilEnded(cups, server, printer, job, [&](const QString &why) {
        if (!std::exchange(toldWaiting, true))
            tell(told, {JobOutcome::State::Waiting, why});
    });
    if (end.kind == JobEnd::Kind::Failed)
        tell(told, {JobOutcome::State::Failed, end.reason});
    else if (end.kind == JobEnd::Kind::Unknown)
        tell(told, {JobOutcome::State::Untraceable, {}});
}

// A job the program gave up on: canceled, then followed to its end, which is told when it
// printed all the same or cannot be known.
void settleGivenUpJob(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                      const JobSubmission &job, const std::function<void(const JobOutcome &)> &told)
{
    if (job.jobId > 0) {
        cancelUntilAnswered(cups, server, printer, job.jobId);
        const JobEnd end = followUntilEnded(cups, server, printer, job, [](const QString &) {});
        if (end.kind == JobEnd::Kind::Completed)
            tell(told, {JobOutcome::State::PrintedAnyway, {}});
        else if (end.kind == JobEnd::Kind::Unknown)
            tell(told, {JobOutcome::State::Untraceable, {}});
    } else {
        cancelSubscription(cups, server, printer, job.subscriptionId);
    }
    endOfBackgroundWork();
}

} // namespace

DefaultPrinterAnswer AskDefaultPrinter()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {DefaultPrinterAnswer::State::NoServer, {}, {}, {}};
    const PrintServer server = configuredServer(*cups);
    return ResultWithin<DefaultPrinterAnswer>([cups, server] { return askDefaultPrinter(*cups, server); },
                                              PrintSystemWait)
        .value_or(DefaultPrinterAnswer{DefaultPrinterAnswer::State::NoAnswer, {}, {}, {}});
}

QString PrintServerName()
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return QString();
    const PrintServer server = configuredServer(*cups);
    return QString::fromUtf8(server.isSocket() || server.port == UsualIppPort ? server.host : server.address());
}

JobSubmission SubmitPdfJob(const PrintJobRequest &job, const QByteArray &pdf,
                           std::function<void(const JobOutcome &)> toldOfGivenUp)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {JobSubmission::State::Unreachable, 0, 0, QStringLiteral("印刷システムのライブラリを読み込めませんでした")};
    const PrintServer server = configuredServer(*cups);
    const auto bound = PrintSystemWait + std::chrono::milliseconds(pdf.size() / SentBytesPerMillisecond);
    // Counted from here: a job the server takes after the bound is given up on later.
    ++followedJobs;
    // A job the server accepted after the bound is not the printer's: the sheet is saved instead.
    const auto settleLate = [cups, server, printer = job.printer, toldOfGivenUp](const JobSubmission &late) {
        settleGivenUpJob(*cups, server, printer, late, toldOfGivenUp);
    };
    const std::optional<JobSubmission> inTime = ResultWithin<JobSubmission>(
        [cups, server, job, pdf] { return submitPdfJob(*cups, server, job, pdf); }, bound, settleLate);
    if (!inTime)
        return {JobSubmission::State::NoAnswer, 0, 0, QString()};
    const JobSubmission sent = *inTime;
    if (sent.state == JobSubmission::State::Accepted || (sent.jobId == 0 && sent.subscriptionId == 0)) {
        --followedJobs;
        return sent;
    }
    // Canceled after the decision, off the waiting side: the teacher hears what ended the wait.
    std::thread([cups, server, printer = job.printer, sent, toldOfGivenUp] {
        settleGivenUpJob(*cups, server, printer, sent, toldOfGivenUp);
    }).detach();
    return sent;
}

void FollowJobInBackground(const QString &printer, const JobSubmission &job,
                           std::function<void(const JobOutcome &)> told)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return;
    const PrintServer server = configuredServer(*cups);
    ++followedJobs;
    std::thread([cups, server, printer, job, told = std::move(told)] {
        followJob(*cups, server, printer, job, told);
        endOfBackgroundWork();
    }).detach();
}

int JobsFollowed()
{
    return followedJobs;
}

} // namespace rt
