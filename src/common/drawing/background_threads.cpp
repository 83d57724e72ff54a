#include "common/drawing/background_threads.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace rt {

namespace {

struct BackgroundThread {
    std::thread thread;
    bool returned = false;
};

// Never destroyed: a run that ends without stopping them (std::exit) leaves its threads running
// on these.
struct Registry {
    std::mutex mutex;
    std::condition_variable stopAsked;
    std::list<BackgroundThread> threads;
    bool stopping = false;
};

Registry &registry()
{
    static Registry *const kept = new Registry;
    return *kept;
}

// Joins the threads whose work has returned. Called with the lock held.
void joinReturned(std::list<BackgroundThread> &threads)
{
    for (auto at = threads.begin(); at != threads.end();) {
        if (!at->returned) {
            ++at;
            continue;
        }
        at->thread.join();
        at = threads.erase(at);
    }
}

} // namespace

void StartBackgroundThread(std::function<void()> work)
{
    Registry &all = registry();
    const std::lock_guard lock(all.mutex);
    if (all.stopping)
        return; // the program is ending: nothing new starts
    joinReturned(all.threads);
    BackgroundThread &started = all.threads.emplace_back();
    started.thread = std::thread([work = std::move(work), &started, &all] {
        work();
        const std::lock_guard returnedLock(all.mutex);
        started.returned = true;
    });
}

bool PauseUnlessEnding(std::chrono::milliseconds pause)
{
    Registry &all = registry();
    std::unique_lock lock(all.mutex);
    return !all.stopAsked.wait_for(lock, pause, [&all] { return all.stopping; });
}

bool BackgroundThreadsStopping()
{
    Registry &all = registry();
    const std::lock_guard lock(all.mutex);
    return all.stopping;
}

void StopBackgroundThreads()
{
    Registry &all = registry();
    std::list<BackgroundThread> running;
    {
        const std::lock_guard lock(all.mutex);
        all.stopping = true;
        running.swap(all.threads);
    }
    all.stopAsked.notify_all();
    for (BackgroundThread &each : running)
        each.thread.join();
}

} // namespace rt
