// Sending a sheet to the printer as one job: accepted only when the server confirmed the end
// of its whole document within the bound; a job begun but not accepted is given up on.

#include "common/drawing/background_threads.h"
#include "common/drawing/job_following.h"
#include "common/drawing/print_system.h"
#include "common/drawing/within_bound.h"


namespace rt {

using namespace printserver;

namespace {

constexpr int WriteChunkBytes = 64 * 1024;
// Time the server is given to take a document in, beyond its answer: a megabyte a second.
constexpr qint64 SentBytesPerMillisecond = 1024;

// Why a request failed: the server's own answer, no answer in time, or a connection lost.
JobSubmission failedSubmission(const CupsLibrary &cups, const WaitOutcome &outcome, int jobId = 0,
                               int subscriptionId = 0)
{
    using State = JobSubmission::State;
    if (outcome.ranOut)
        return {State::NoAnswer, jobId, subscriptionId, QString()};
    if (ServerSaidNo(cups))
        return {State::Refused, jobId, subscriptionId, ServerWords(cups)};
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
    return Succeeded(cups, answer) && !outcome.ranOut;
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

// Sends the job, subscribed to its end. A job begun whose document the server did not confirm
// is left to the caller, which cancels it.
JobSubmission submitPdfJob(const CupsLibrary &cups, const PrintServer &server, const PrintJobRequest &job,
                           const QByteArray &pdf)
{
    WaitOutcome outcome;
    const Connection http = ConnectBounded(cups, server, outcome);
    if (!http)
        return outcome.ranOut ? JobSubmission{JobSubmission::State::NoAnswer, 0, 0, QString()}
                              : JobSubmission{JobSubmission::State::Unreachable, 0, 0, ConnectionRefused};
    const int subscriptionId = SubscribeToJobEnds(cups, http.get(), server, job.printer);
    cups_option_t *options = nullptr;
    const int optionCount = jobOptions(cups, job, &options);
    // A server that answers the job's creation late still names the job, which is then canceled:
    // no empty job is left in its queue.
    WaitPastTheBound(cups, http.get(), outcome);
    const int jobId = cups.cupsCreateJob(http.get(), job.printer.toUtf8().constData(), job.title.toUtf8().constData(),
                                         optionCount, options);
    WaitWithinTheBound(cups, http.get(), outcome);
    cups.cupsFreeOptions(optionCount, options);
    if (jobId <= 0)
        return failedSubmission(cups, outcome, 0, subscriptionId);
    if (outcome.ranOut)
        return {JobSubmission::State::NoAnswer, jobId, subscriptionId, QString()};
    if (!sendDocument(cups, http.get(), job, jobId, pdf, outcome))
        return failedSubmission(cups, outcome, jobId, subscriptionId);
    return {JobSubmission::State::Accepted, jobId, subscriptionId, QString()};
}

} // namespace

JobSubmission SubmitPdfJob(const PrintJobRequest &job, const QByteArray &pdf,
                           std::function<void(const JobOutcome &)> toldOfGivenUp)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return {JobSubmission::State::Unreachable, 0, 0, QStringLiteral("印刷システムのライブラリを読み込めませんでした")};
    const PrintServer server = ConfiguredServer(*cups);
    const auto bound = PrintSystemWait + std::chrono::milliseconds(pdf.size() / SentBytesPerMillisecond);
    // Counted from here: a job the server takes after the bound is given up on later.
    BeginBackgroundWork();
    // A job the server accepted after the bound is not the printer's: the sheet is saved instead.
    const auto settleLate = [cups, server, printer = job.printer, toldOfGivenUp](const JobSubmission &late) {
        SettleGivenUpJob(*cups, server, printer, late, toldOfGivenUp);
    };
    const std::optional<JobSubmission> inTime = ResultWithin<JobSubmission>(
        [cups, server, job, pdf] { return submitPdfJob(*cups, server, job, pdf); }, bound, settleLate);
    if (!inTime)
        return {JobSubmission::State::NoAnswer, 0, 0, QString()};
    const JobSubmission sent = *inTime;
    if (sent.state == JobSubmission::State::Accepted || (sent.jobId == 0 && sent.subscriptionId == 0)) {
        EndOfBackgroundWorkNow();
        return sent;
    }
    // Canceled after the decision, off the waiting side: the teacher hears what ended the wait.
    StartBackgroundThread([cups, server, printer = job.printer, sent, toldOfGivenUp] {
        SettleGivenUpJob(*cups, server, printer, sent, toldOfGivenUp);
    });
    return sent;
}

} // namespace rt
