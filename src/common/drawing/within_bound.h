#pragma once
// Work that may wait on another program (the print server), run on a thread of its own so
// that the calling thread never waits longer than a bound. While the GUI thread waits, its
// windows keep painting and its timers keep running; the teacher's clicks and keys wait
// under a busy cursor until the answer or the bound, so that no second print or closed
// window can start inside the first. A result that comes after the bound is dropped, and the
// thread ends on its own once its work returns.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace rt {

// Runs `work` on a new thread; returns whether it ended within the bound.
bool RunOffThreadWithin(std::function<void()> work, std::chrono::milliseconds bound);

// The result of `work`, or nothing when it did not end within the bound.
template <typename Result>
std::optional<Result> ResultWithin(std::function<Result()> work, std::chrono::milliseconds bound)
{
    auto result = std::make_shared<std::optional<Result>>();
    if (!RunOffThreadWithin([work = std::move(work), result] { *result = work(); }, bound))
        return std::nullopt;
    return std::move(*result);
}

} // namespace rt
