#pragma once
// Queues of the private CUPS server (support/private_print_server.h) that do not simply
// print: one paused, one whose printer cancels every job after the server took it, one whose
// jobs are aborted, one whose printer holds each job until the test lets it go (a slow printer),
// and one with a narrower printable area; and jobs of someone else's beside the program's.

#include "support/private_print_server.h"

#include <QString>

namespace testsupport {

// Pauses the queue (as cupsdisable does) and lets it print again; false when the tool failed.
bool PauseQueue(const QString &queue);
bool ResumeQueue(const QString &queue);

// A job of someone else's on the queue (as lp sends it): a one-page PDF written in `folder`;
// its number, or 0 when the tool failed. Canceled as its owner would (cancel); false when the
// tool failed.
int SubmitOtherJob(const QString &queue, const QString &folder);
bool CancelOtherJob(const QString &queue, int jobId);

// A queue of the server that is the default printer for its lifetime; the server's own queue
// is again after.
class DefaultTestQueue {
public:
    virtual ~DefaultTestQueue();
    DefaultTestQueue(const DefaultTestQueue &) = delete;
    DefaultTestQueue &operator=(const DefaultTestQueue &) = delete;

    // Why the queue could not be set up, or an empty text.
    QString WhyNot() const { return m_whyNot; }
    QString Queue() const { return m_server.Queue() + QLatin1Char('-') + m_kind; }

protected:
    DefaultTestQueue(PrivatePrintServer &server, const QString &kind);
    void Add(const QString &description, const QString &outputFolder);

    PrivatePrintServer &m_server;
    QString m_whyNot;

private:
    QString m_kind;
};

// A cups-pdf queue that cannot write its output: the server takes each job, and the printer
// then cancels it.
class FailingDefaultQueue : public DefaultTestQueue {
public:
    explicit FailingDefaultQueue(PrivatePrintServer &server);
};

// A queue whose printer cannot be opened and whose error policy aborts the job: the server
// takes each job, and then aborts it.
class AbortingDefaultQueue : public DefaultTestQueue {
public:
    explicit AbortingDefaultQueue(PrivatePrintServer &server);
};

// A cups-pdf queue whose printer leaves wide margins at the sides of an A4 page: its printable
// area is NarrowWidthPoints wide (about 170 mm), where the server's own queue's is 571 points.
class NarrowDefaultQueue : public DefaultTestQueue {
public:
    static constexpr int SideMarginPoints = 57;
    static constexpr int NarrowWidthPoints = 595 - 2 * SideMarginPoints;
    explicit NarrowDefaultQueue(PrivatePrintServer &server);
};

// A queue whose printer holds each job, printing, until Release(); then it prints them as the
// server's own queue does.
class SlowDefaultQueue : public DefaultTestQueue {
public:
    explicit SlowDefaultQueue(PrivatePrintServer &server);
    ~SlowDefaultQueue();

    void Release();

private:
    QString m_released; // the file whose presence lets the jobs go
};

} // namespace testsupport
