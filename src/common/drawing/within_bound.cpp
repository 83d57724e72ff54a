#include "common/drawing/within_bound.h"

#include "common/drawing/background_threads.h"
#include "common/drawing/busy_scope.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <mutex>

namespace rt {

namespace {

// Shared by the waiting thread and the worker, which may outlive the wait.
struct WorkState {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;     // the work ended while the waiting side still waited
    bool givenUp = false;  // the waiting side stopped waiting first
    QEventLoop *waitingLoop = nullptr; // touched on the GUI thread only
};

GuiWaitRecord guiWaits; // touched on the GUI thread only
std::chrono::milliseconds timersEarlyBy{0}; // touched on the GUI thread only

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Runs the GUI thread's events until the worker ends or the deadline passes; the teacher's
// input is discarded meanwhile.
void runEventsUntil(const std::shared_ptr<WorkState> &state, const QDeadlineTimer &deadline)
{
    QEventLoop loop;
    {
        const std::lock_guard lock(state->mutex);
        if (state->done)
            return;
        state->waitingLoop = &loop;
    }
    const BusyScope busy;
    // A timer may fire a little before its time: the loop runs on until the deadline has passed.
    const auto workDone = [&state] {
        const std::lock_guard lock(state->mutex);
        return state->done;
    };
    while (!workDone() && !deadline.hasExpired()) {
        QTimer::singleShot(std::max<qint64>(deadline.remainingTime() - timersEarlyBy.count(), 1), Qt::PreciseTimer,
                           &loop, &QEventLoop::quit);
        loop.exec();
    }
    state->waitingLoop = nullptr;
}

// The worker's end: counts when the waiting side still waits; false when it gave up first.
bool endWithinBound(const std::shared_ptr<WorkState> &state)
{
    {
        const std::lock_guard lock(state->mutex);
        if (state->givenUp)
            return false;
        state->done = true;
    }
    state->ended.notify_all();
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [state] { if (state->waitingLoop) state->waitingLoop->quit(); }, Qt::QueuedConnection);
    return true;
}

} // namespace

bool RunOffThreadWithin(std::function<void()> work, std::chrono::milliseconds bound, std::function<void()> late)
{
    const QDeadlineTimer deadline(bound);
    auto state = std::make_shared<WorkState>();
    StartBackgroundThread([state, work = std::move(work), late = std::move(late)] {
        work();
        if (!endWithinBound(state) && late)
            late();
    });

    const bool guiThread = onGuiThread();
    if (guiThread) {
        ++guiWaits.waits;
        runEventsUntil(state, deadline);
    }
    std::unique_lock lock(state->mutex);
    if (guiThread && !state->done && deadline.remainingTime() > 0)
        ++guiWaits.blocked;
    state->ended.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)),
                          [&] { return state->done; });
    if (!state->done) {
        state->givenUp = true;
        if (guiThread)
            ++guiWaits.ranOut;
    }
    return state->done;
}

GuiWaitRecord GuiWaits()
{
    return guiWaits;
}

void SetWaitTimersEarlyBy(std::chrono::milliseconds early)
{
    timersEarlyBy = early;
}

} // namespace rt
