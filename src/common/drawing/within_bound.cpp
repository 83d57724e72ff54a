#include "common/drawing/within_bound.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace rt {

namespace {

// Shared by the waiting thread and the worker, which may outlive the wait.
struct WorkState {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    QEventLoop *waitingLoop = nullptr; // touched on the GUI thread only
};

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The teacher sees that the program is busy; it still paints.
class BusyCursor {
public:
    BusyCursor()
        : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_shown;
};

// Runs the GUI thread's events, except the teacher's input, until the worker ends or the
// deadline passes.
void runEventsUntil(const std::shared_ptr<WorkState> &state, const QDeadlineTimer &deadline)
{
    QEventLoop loop;
    {
        const std::lock_guard lock(state->mutex);
        if (state->done)
            return;
        state->waitingLoop = &loop;
    }
    QTimer::singleShot(std::max<qint64>(deadline.remainingTime(), 0), &loop, &QEventLoop::quit);
    const BusyCursor busy;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    state->waitingLoop = nullptr;
}

} // namespace

bool RunOffThreadWithin(std::function<void()> work, std::chrono::milliseconds bound)
{
    const QDeadlineTimer deadline(bound);
    auto state = std::make_shared<WorkState>();
    std::thread([state, work = std::move(work)] {
        work();
        {
            const std::lock_guard lock(state->mutex);
            state->done = true;
        }
        state->ended.notify_all();
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [state] { if (state->waitingLoop) state->waitingLoop->quit(); }, Qt::QueuedConnection);
    }).detach();

    if (onGuiThread())
        runEventsUntil(state, deadline);
    std::unique_lock lock(state->mutex);
    state->ended.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)),
                          [&] { return state->done; });
    return state->done;
}

} // namespace rt
