// Following an accepted job, or one given up on, to its end: the job's state while the server
// keeps it, else the notification of its end; subscriptions with a short lease, renewed while
// the job is followed and canceled at its end or the program's.

#include "common/drawing/job_following.h"

#include "common/drawing/background_threads.h"

#include <QElapsedTimer>
#include <atomic>
#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

using namespace printserver;

namespace {

// How often a followed job is asked about, and a cancel the server did not answer tried again.
constexpr std::chrono::milliseconds AskAgainInterval{200};
std::mutex leaseTimesMutex;
LeaseTimes leaseTimes;

LeaseTimes currentLeaseTimes()
{
    const std::lock_guard lock(leaseTimesMutex);
    return leaseTimes;
}

std::atomic<int> followedJobs{0};

// ---- subscriptions

struct Subscription {
    PrintServer server;
    QString printer;
    int id = 0;
};

std::mutex subscriptionsMutex;
std::vector<Subscription> liveSubscriptions;

void cancelSubscriptionOn(const CupsLibrary &cups, const Subscription &subscription)
{
    WaitOutcome outcome;
    if (const Connection http = ConnectBounded(cups, subscription.server, outcome)) {
        ipp_t *request = PrinterRequest(cups, IPP_OP_CANCEL_SUBSCRIPTION, subscription.printer);
        cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", subscription.id);
        cups.ippDelete(cups.cupsDoRequest(http.get(), request, "/"));
    }
}

// The end of the program cancels the subscriptions still followed, within one bound.
void cancelLiveSubscriptionsAtExit()
{
    const CupsLibrary *cups = Cups();
    std::vector<Subscription> left;
    {
        const std::lock_guard lock(subscriptionsMutex);
        left.swap(liveSubscriptions);
    }
    if (!cups || left.empty())
        return;
    // The program is ending: no events to run, only a bounded wait.
    auto canceled = std::make_shared<std::promise<void>>();
    std::future<void> done = canceled->get_future();
    std::thread([cups, left, canceled] {
        for (const Subscription &subscription : left)
            cancelSubscriptionOn(*cups, subscription);
        canceled->set_value();
    }).detach();
    done.wait_for(PrintSystemWait);
}

void keepSubscription(const Subscription &subscription)
{
    static const bool canceledAtExit = std::atexit(cancelLiveSubscriptionsAtExit) == 0;
    (void)canceledAtExit;
    const std::lock_guard lock(subscriptionsMutex);
    liveSubscriptions.push_back(subscription);
}

// Whether the subscription was still kept (and is no longer).
bool forgetSubscription(int id)
{
    const std::lock_guard lock(subscriptionsMutex);
    const auto kept = std::find_if(liveSubscriptions.begin(), liveSubscriptions.end(),
                                   [id](const Subscription &s) { return s.id == id; });
    if (kept == liveSubscriptions.end())
        return false;
    liveSubscriptions.erase(kept);
    return true;
}

void cancelSubscription(const CupsLibrary &cups, const PrintServer &server, const QString &printer, int id)
{
    if (id > 0 && forgetSubscription(id))
        cancelSubscriptionOn(cups, {server, printer, id});
}

void renewSubscription(const CupsLibrary &cups, http_t *http, const QString &printer, int id)
{
    ipp_t *request = PrinterRequest(cups, IPP_OP_RENEW_SUBSCRIPTION, printer);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", id);
    cups.ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration",
                       int(currentLeaseTimes().lease.count()));
    cups.ippDelete(cups.cupsDoRequest(http, request, "/"));
}

// ---- a job's state

struct JobEnd {
    // CannotPrint: the job is still on the server, but stopped or held for something nobody
    // here can give it (filter errors, an account, ...).
    enum class Kind { Completed, Failed, CannotPrint, Unknown } kind = Kind::Unknown;
    QString reason; // why it failed, in the server's words where it gave any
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

QStringList keywordsOf(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    QStringList keywords;
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, IPP_TAG_KEYWORD);
    for (int i = 0; attribute && i < cups.ippGetCount(attribute); ++i)
        keywords << QString::fromUtf8(cups.ippGetString(attribute, i, nullptr));
    return keywords;
}

// A job held only until someone lets it go: the teacher's hold, or the queue's own.
bool heldUntilReleased(const QStringList &reasons)
{
    return reasons.contains(QStringLiteral("job-hold-until-specified")) ||
           reasons.contains(QStringLiteral("job-held-on-create"));
}

// A job the server keeps but will not print by itself: stopped (a filter failed, say), or held
// for something other than a hold that someone releases. Told in the server's own words.
std::optional<JobEnd> cannotPrintEnd(int state, const QStringList &reasons, const QString &printersWord)
{
    if (state != IPP_JSTATE_STOPPED && (state != IPP_JSTATE_HELD || heldUntilReleased(reasons)))
        return std::nullopt;
    return JobEnd{JobEnd::Kind::CannotPrint, printersWord.isEmpty() ? reasons.join(QStringLiteral(", ")) : printersWord};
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
// answer; Unknown when it keeps no subscription or no word of the job's end, or refuses to tell
// (it asks who asks, say).
std::optional<JobEnd> notifiedEnd(const CupsLibrary &cups, http_t *http, const QString &printer, int jobId,
                                  int subscriptionId, const WaitOutcome &outcome)
{
    if (subscriptionId <= 0)
        return JobEnd{};
    ipp_t *request = PrinterRequest(cups, IPP_OP_GET_NOTIFICATIONS, printer);
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids", subscriptionId);
    const Answer answer(cups.cupsDoRequest(http, request, "/"));
    if (outcome.ranOut || (!answer && !ServerSaidNo(cups)))
        return std::nullopt;
    if (!Succeeded(cups, answer))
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

// Asked by the job's own address, so that a job whose queue was deleted is still found.
ipp_t *jobRequest(const CupsLibrary &cups, int jobId)
{
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArray("ipp://localhost/jobs/") + QByteArray::number(jobId);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    return request;
}

JobState askJobState(const CupsLibrary &cups, http_t *http, const WaitOutcome &outcome, const QString &printer,
                     const JobSubmission &job)
{
    JobState state;
    const Answer response(cups.cupsDoRequest(http, jobRequest(cups, job.jobId), "/"));
    const ipp_status_t status = response ? cups.ippGetStatusCode(response.get()) : cups.cupsLastError();
    if (!outcome.ranOut && status == IPP_STATUS_ERROR_NOT_FOUND) {
        // The server no longer keeps the job: its end is in the notifications.
        state.end = notifiedEnd(cups, http, printer, job.jobId, job.subscriptionId, outcome);
        state.answered = state.end.has_value();
        return state;
    }
    if (!outcome.ranOut && ServerSaidNo(cups)) {
        // The server refuses to tell about the job (it asks who asks, say): its end cannot be
        // learnt, however often it is asked.
        state.end = JobEnd{};
        state.answered = true;
        return state;
    }
    if (!response || outcome.ranOut)
        return state;
    const std::optional<int> jobState = IntegerOf(cups, response.get(), "job-state", IPP_TAG_ENUM);
    state.answered = jobState.has_value();
    state.state = static_cast<ipp_jstate_t>(jobState.value_or(IPP_JSTATE_PENDING));
    const QString printersWord = textOf(cups, response.get(), "job-printer-state-message");
    state.end = endOf(state.state, printersWord);
    if (!state.end)
        state.end = cannotPrintEnd(state.state, keywordsOf(cups, response.get(), "job-state-reasons"), printersWord);
    if (state.end || state.state != IPP_JSTATE_PENDING)
        return state;
    const Answer printerAnswer(cups.cupsDoRequest(http, PrinterRequest(cups, IPP_OP_GET_PRINTER_ATTRIBUTES, printer), "/"));
    state.answered = printerAnswer != nullptr && !outcome.ranOut;
    if (printerAnswer)
        state.printerStopped =
            IntegerOf(cups, printerAnswer.get(), "printer-state", IPP_TAG_ENUM) == IPP_PSTATE_STOPPED;
    return state;
}

// Why a job that has not ended waits on something other than printing (a hold someone
// releases, a paused queue), or nothing.
std::optional<QString> waitingReason(const JobState &job)
{
    if (job.state == IPP_JSTATE_HELD)
        return QStringLiteral("印刷が保留されています");
    if (job.printerStopped)
        return QStringLiteral("プリンターが一時停止しています");
    return std::nullopt;
}

// Asks about the job until the server tells how it ended, renewing the subscription's lease
// meanwhile; `waiting` runs each time it is found waiting on something other than printing.
// Nothing when the program ends first.
std::optional<JobEnd> followUntilEnded(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                        const JobSubmission &job, const std::function<void(const QString &)> &waiting)
{
    QElapsedTimer sinceRenewal;
    sinceRenewal.start();
    for (;;) {
        WaitOutcome outcome;
        const Connection http = ConnectBounded(cups, server, outcome);
        const JobState state = http ? askJobState(cups, http.get(), outcome, printer, job) : JobState{};
        if (state.answered && state.end) {
            cancelSubscription(cups, server, printer, job.subscriptionId);
            return *state.end;
        }
        if (http && !outcome.ranOut && job.subscriptionId > 0 && sinceRenewal.hasExpired(currentLeaseTimes().renewEvery.count())) {
            renewSubscription(cups, http.get(), printer, job.subscriptionId);
            sinceRenewal.restart();
        }
        if (const std::optional<QString> why = state.answered ? waitingReason(state) : std::nullopt)
            waiting(*why);
        if (!PauseUnlessEnding(AskAgainInterval))
            return std::nullopt;
    }
}

// Cancels a job that is not the printer's, on connections of its own, until the server
// answers (whatever it answers: the job may have ended meanwhile) or the program ends.
void cancelUntilAnswered(const CupsLibrary &cups, const PrintServer &server, const QString &printer, int jobId)
{
    const QByteArray name = printer.toUtf8();
    for (;;) {
        WaitOutcome outcome;
        if (const Connection http = ConnectBounded(cups, server, outcome)) {
            const ipp_status_t status = cups.cupsCancelJob2(http.get(), name.constData(), jobId, 0);
            if (!outcome.ranOut && (status <= IPP_STATUS_OK_EVENTS_COMPLETE || ServerSaidNo(cups)))
                return;
        }
        if (!PauseUnlessEnding(AskAgainInterval))
            return;
    }
}

void tell(const std::function<void(const JobOutcome &)> &told, JobOutcome outcome)
{
    OnGuiThread([told, outcome = std::move(outcome)] { told(outcome); });
}

void followJob(const CupsLibrary &cups, const PrintServer &server, const QString &printer, const JobSubmission &job,
               const std::function<void(const JobOutcome &)> &told)
{
    QString waitingFor;
    const std::optional<JobEnd> end = followUntilEnded(cups, server, printer, job, [&](const QString &why) {
        if (std::exchange(waitingFor, why).isEmpty())
            tell(told, {JobOutcome::State::Waiting, why});
    });
    if (!end) {
        tell(told, {JobOutcome::State::ProgramEnding, waitingFor});
        return;
    }
    switch (end->kind) {
    case JobEnd::Kind::Completed: return;
    case JobEnd::Kind::Failed: tell(told, {JobOutcome::State::Failed, end->reason}); return;
    case JobEnd::Kind::Unknown: tell(told, {JobOutcome::State::Untraceable, {}}); return;
    case JobEnd::Kind::CannotPrint:
        // Its sheet is the teacher's as a PDF now: the job never prints a second copy later.
        tell(told, {JobOutcome::State::Failed, end->reason});
        cancelUntilAnswered(cups, server, printer, job.jobId);
        return;
    }
}

} // namespace

namespace printserver {

int SubscribeToJobEnds(const CupsLibrary &cups, http_t *http, const PrintServer &server, const QString &printer)
{
    ipp_t *request = PrinterRequest(cups, IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS, printer);
    cups.ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    cups.ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", nullptr, "job-completed");
    cups.ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration",
                       int(currentLeaseTimes().lease.count()));
    const Answer answer(cups.cupsDoRequest(http, request, "/"));
    if (!Succeeded(cups, answer))
        return 0;
    const int id = IntegerOf(cups, answer.get(), "notify-subscription-id", IPP_TAG_INTEGER).value_or(0);
    if (id > 0)
        keepSubscription({server, printer, id});
    return id;
}

void SettleGivenUpJob(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                      const JobSubmission &job, const std::function<void(const JobOutcome &)> &told)
{
    if (job.jobId > 0) {
        cancelUntilAnswered(cups, server, printer, job.jobId);
        const std::optional<JobEnd> end = followUntilEnded(cups, server, printer, job, [](const QString &) {});
        if (end && end->kind == JobEnd::Kind::Completed)
            tell(told, {JobOutcome::State::PrintedAnyway, {}});
        else if (end && end->kind == JobEnd::Kind::Unknown)
            tell(told, {JobOutcome::State::Untraceable, {}});
    } else {
        cancelSubscription(cups, server, printer, job.subscriptionId);
    }
    EndOfBackgroundWork();
}

void SetLeaseTimes(LeaseTimes times)
{
    const std::lock_guard lock(leaseTimesMutex);
    leaseTimes = times;
}

void BeginBackgroundWork()
{
    ++followedJobs;
}

void EndOfBackgroundWork()
{
    OnGuiThread([] { --followedJobs; });
}

void EndOfBackgroundWorkNow()
{
    --followedJobs;
}

} // namespace printserver

void FollowJobInBackground(const QString &printer, const JobSubmission &job,
                           std::function<void(const JobOutcome &)> told)
{
    const CupsLibrary *cups = Cups();
    if (!cups)
        return;
    const PrintServer server = ConfiguredServer(*cups);
    BeginBackgroundWork();
    StartBackgroundThread([cups, server, printer, job, told = std::move(told)] {
        followJob(*cups, server, printer, job, told);
        EndOfBackgroundWork();
    });
}

void EndPrintingWithTheProgram()
{
    StopBackgroundThreads();
    QCoreApplication *app = QCoreApplication::instance();
    // The application's loop has ended: a request to quit still queued (the last window closed)
    // would end the boxes below at once, before the teacher read them.
    QCoreApplication::removePostedEvents(app, QEvent::Quit);
    // What the background work told as it stopped: sheets saved, and where.
    QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
}

int JobsFollowed()
{
    return followedJobs;
}

} // namespace rt
