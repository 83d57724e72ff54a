#pragma once
// Queues of the private CUPS server (support/private_print_server.h) that do not simply
// print: one paused, one whose printer cancels every job after the server took it, one whose
// jobs are aborted, one whose printer holds each job until the test lets it go (a slow printer),
// one that holds every job until it is released or canceled, and ones with wider unprintable
// edges; the server's subscriptions, taken and counted; and jobs of someone else's beside the
// program's.

#include "support/private_print_server.h"

#include <QRectF>
#include <QString>

namespace testsupport {

// Pauses the queue (as cupsdisable does) and lets it print again; false when the tool failed.
bool PauseQueue(const QString &queue);
bool ResumeQueue(const QString &queue);
// Cancels every job of the queue (as cancel -a does); false when the tool failed.
bool CancelJobs(const QString &queue);

// Takes one subscription to the queue's job ends on the server CUPS_SERVER names, as another
// program would: its number, or 0 when the server refused it.
int TakeSubscription(const QString &queue);
// The subscriptions the server keeps for the queue, by anyone.
int SubscriptionsOf(const QString &queue);

// What the server says of the job's state (its job-printer-state-message), as it answers now.
QString JobPrinterMessage(int jobId);

// A job of someone else's on the queue (as lp sends it): a one-page PDF written in `folder`;
// its number, or 0 when the tool failed; with `atOnce`, printed at once on a queue that holds
// jobs. Canceled as its owner would (cancel); false when the tool failed.
int SubmitOtherJob(const QString &queue, const QString &folder, bool atOnce = false);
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
    // Deletes the queue from the server now (as lpadmin -x does), jobs and all.
    void Delete();

protected:
    DefaultTestQueue(PrivatePrintServer &server, const QString &kind);
    void Add(const QString &description, const QString &outputFolder);
    // Adds the queue with the server's printer description and a shell filter run before the
    // printer's own.
    void AddWithPreFilter(const QString &script);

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

// A queue whose filter fails on every job: the server stops the job ("Job stopped due to filter
// errors"), while the printer stays idle and enabled.
class FilterFailingDefaultQueue : public DefaultTestQueue {
public:
    explicit FilterFailingDefaultQueue(PrivatePrintServer &server);
};

// The queue holds every job sent to it from now on (job-hold-until indefinite); false when the
// tool failed.
bool HoldJobs(const QString &queue);

// A queue that holds every job sent to it (job-hold-until indefinite): the job waits, held.
class HoldingDefaultQueue : public DefaultTestQueue {
public:
    explicit HoldingDefaultQueue(PrivatePrintServer &server);
};

// A cups-pdf queue whose printer's printable A4 area is `area`, in points from the page's
// top-left corner (its margins symmetric top to bottom, as a printer description gives them).
class PrintableAreaDefaultQueue : public DefaultTestQueue {
protected:
    PrintableAreaDefaultQueue(PrivatePrintServer &server, const QString &kind, const QRectF &area);
};

// A4 area 18 36 577 806 points (6.35 mm sides, 12.7 mm top and bottom), narrower than the
// program's own PDF page.
class NarrowMarginsDefaultQueue : public PrintableAreaDefaultQueue {
public:
    explicit NarrowMarginsDefaultQueue(PrivatePrintServer &server)
        : PrintableAreaDefaultQueue(server, QStringLiteral("narrow-margins"), PrintableArea()) {}
    static QRectF PrintableArea() { return QRectF(QPointF(18, 36), QPointF(577, 806)); }
};

// Wide margins at the sides of an A4 page: the printable area is NarrowWidthPoints wide (about
// 170 mm), where the server's own queue's is 571 points.
class NarrowDefaultQueue : public PrintableAreaDefaultQueue {
public:
    static constexpr int SideMarginPoints = 57;
    static constexpr int NarrowWidthPoints = 595 - 2 * SideMarginPoints;
    explicit NarrowDefaultQueue(PrivatePrintServer &server)
        : PrintableAreaDefaultQueue(server, QStringLiteral("narrow-sides"),
                                    QRectF(QPointF(SideMarginPoints, PrivatePrintServer::MarginPoints),
                                           QPointF(595 - SideMarginPoints, 842 - PrivatePrintServer::MarginPoints))) {}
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
