#pragma once
// Following a job to its end on the print server (common/drawing/print_system.h), and the
// subscriptions to its end that the submission makes. Worker threads only.

#include "common/drawing/print_server.h"
#include "common/drawing/print_system.h"

namespace rt::printserver {

// How long the server keeps telling a job's end unless the follower renews the lease (a run
// that ends without canceling leaves nothing for long), and how often the follower renews it.
struct LeaseTimes {
    std::chrono::seconds lease{60};
    std::chrono::milliseconds renewEvery{20000};
};
// For the tests, which see a renewal without waiting the program's own period.
void SetLeaseTimes(LeaseTimes times);

// Asks the server to tell the printer's job ends from now on, for a short lease that the
// follower renews; the subscription's number, or 0 when the server offers none. Kept until it
// is canceled, so that the end of the program cancels those still followed.
int SubscribeToJobEnds(const CupsLibrary &cups, http_t *http, const PrintServer &server, const QString &printer);

// A job the program gave up on: canceled until the server answers, then followed to its end,
// which is told when it printed all the same or cannot be known.
void SettleGivenUpJob(const CupsLibrary &cups, const PrintServer &server, const QString &printer,
                      const JobSubmission &job, const std::function<void(const JobOutcome &)> &told);

// Counts background work that may still have something to tell; EndOfBackgroundWork uncounts
// it on the GUI thread, after what it told.
void BeginBackgroundWork();
void EndOfBackgroundWork();
void EndOfBackgroundWorkNow();

} // namespace rt::printserver
