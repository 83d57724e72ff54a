#pragma once
// Queues of the private CUPS server (support/private_print_server.h) that do not simply
// print: one paused, and one whose printer cancels every job after the server took it.

#include <QString>

namespace testsupport {

// Pauses the queue (as cupsdisable does) and lets it print again; false when the tool failed.
bool PauseQueue(const QString &queue);
bool ResumeQueue(const QString &queue);

// A cups-pdf queue that cannot write its output: the server takes each job, and the printer
// then cancels it. It is the default printer for its lifetime; the given queue is again after.
class FailingDefaultQueue {
public:
    explicit FailingDefaultQueue(const QString &previousDefault);
    ~FailingDefaultQueue();
    FailingDefaultQueue(const FailingDefaultQueue &) = delete;
    FailingDefaultQueue &operator=(const FailingDefaultQueue &) = delete;

    // Why the queue could not be set up, or an empty text.
    QString WhyNot() const { return m_whyNot; }
    QString Queue() const { return m_queue; }

private:
    QString m_previousDefault;
    QString m_queue;
    QString m_settings;
    QString m_whyNot;
};

} // namespace testsupport
