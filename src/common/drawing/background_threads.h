#pragma once
// Threads of the print system's background work (following jobs, canceling those given up on,
// exchanges that outlive their wait). None outlives the program's end: StopBackgroundThreads
// asks each to stop at its next pause and waits until every one has returned, so that none
// posts to the application while it is being destroyed.

#include <chrono>
#include <functional>

namespace rt {

// Runs `work` on a thread that the program's end waits for.
void StartBackgroundThread(std::function<void()> work);

// Pauses the calling background thread; false (at once) when the program is ending.
bool PauseUnlessEnding(std::chrono::milliseconds pause);

// Whether the program is ending: background work stops at its next pause.
bool BackgroundThreadsStopping();

// Asks every background thread to stop and waits until each has returned; called once, at the
// program's end.
void StopBackgroundThreads();

} // namespace rt
