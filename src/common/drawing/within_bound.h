#pragma once
// Work that may wait on another program (the print server), run on a thread of its own so
// that the calling thread never waits longer than a bound. While the GUI thread waits, its
// windows keep painting and its timers keep running; the teacher's clicks and keys are
// discarded under a busy cursor (common/drawing/busy_scope.h), so that no second print starts
// inside the first and none is replayed after it. Whether the work ended within the bound is
// decided once, under one lock, for the waiting side and the work alike: a result that comes
// after the bound is dropped (handed to `late` on the work's thread, to undo what it began).
// The thread is a background thread (common/drawing/background_threads.h): the program's end
// waits for it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace rt {

// Runs `work` on a new thread; returns whether it ended within the bound. When it did not,
// `late` (when given) runs on the work's thread once `work` has returned.
bool RunOffThreadWithin(std::function<void()> work, std::chrono::milliseconds bound,
                        std::function<void()> late = {});

// What the GUI thread's bounded waits came to since the program started: tests judge by it
// whether the GUI thread waited on another program, rather than by the time a print took.
struct GuiWaitRecord {
    int waits = 0;   // bounded waits begun on the GUI thread
    int ranOut = 0;  // of which ended at their bound, the work not done
    int blocked = 0; // times the GUI thread waited without running its events
};
GuiWaitRecord GuiWaits();

// For tests: from now on the GUI thread's wait timers fire `early` before the time they were
// set for, as a coarse timer may; zero puts them back. A wait must run events up to its
// deadline whatever its timers do.
void SetWaitTimersEarlyBy(std::chrono::milliseconds early);

// The result of `work`, or nothing when it did not end within the bound; a result that comes
// later goes to `dropped` (when given), on the work's thread.
template <typename Result>
std::optional<Result> ResultWithin(std::function<Result()> work, std::chrono::milliseconds bound,
                                   std::function<void(Result)> dropped = {})
{
    auto result = std::make_shared<std::optional<Result>>();
    std::function<void()> late;
    if (dropped)
        late = [result, dropped = std::move(dropped)] { dropped(std::move(**result)); };
    if (!RunOffThreadWithin([work = std::move(work), result] { *result = work(); }, bound, std::move(late)))
        return std::nullopt;
    return std::move(*result);
}

} // namespace rt
