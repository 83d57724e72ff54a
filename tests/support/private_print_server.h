#pragma once
// A private CUPS server for printing tests: its own configuration, spool and socket in a
// temporary folder, a cups-pdf queue as its default printer writing into that folder, and
// CUPS_SERVER pointing at it for the scope. The machine's own print service is never used.
//
//   testsupport::PrivatePrintServer server;
//   if (const QString why = server.Start(); !why.isEmpty())
//       GTEST_SKIP() << why.toStdString();
//
// cups-pdf reads the folder it writes to from /etc/cups/cups-pdf-<queue>.conf (its per-queue
// settings), so the server adds that file for each of its queues, under names of its own, with
// cups-pdf's spool and log in the server's folder, and removes them when it stops, with the
// filters and backends of its jobs. Nothing is left behind when the test program ends without
// stopping it (a crash, a sanitizer abort, SIGKILL, a time-out): cupsd is killed with the
// program, a detached guard then kills its jobs' processes and removes the settings files and
// the folder, and what an earlier run left all the same is removed at the next start.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <vector>

namespace testsupport {

// Points the print system at another server for the scope, and back after.
class ScopedPrintServerAddress {
public:
    explicit ScopedPrintServerAddress(const QString &server);
    ~ScopedPrintServerAddress();
    ScopedPrintServerAddress(const ScopedPrintServerAddress &) = delete;
    ScopedPrintServerAddress &operator=(const ScopedPrintServerAddress &) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

struct PrintJobRecord {
    int id = 0;
    int state = 0; // IPP job state: 3 pending ... 7 canceled, 8 aborted, 9 completed
    bool ended() const { return state >= 7; }
    bool printing() const { return state == 5; }
    bool completed() const { return state == 9; }
};

struct PrintServerOptions {
    bool keepsJobHistory = true; // false: a job is forgotten as soon as it ends
    int maxSubscriptions = 0;    // how many subscriptions the server keeps at most; 0: its default
    bool tellsJobEnds = true;    // false: its notifications carry no event, a job's end neither
    bool deniesPrinting = false; // true: its policy lets jobs come from a user that is not the program's only
};

class PrivatePrintServer {
public:
    static constexpr int PrinterDpi = 1200;
    // The queue's printable A4 area lies 12 points (240 twips) inside the paper, as the
    // program's own PDF pages do, so both carry the same drawing at the same place.
    static constexpr int MarginPoints = 12;

    PrivatePrintServer() = default;
    ~PrivatePrintServer();
    PrivatePrintServer(const PrivatePrintServer &) = delete;
    PrivatePrintServer &operator=(const PrivatePrintServer &) = delete;

    using Options = PrintServerOptions;
    // Starts the server with its queue as the default printer. Returns why it could not, or
    // an empty text.
    QString Start(Options options = {});
    void Stop();

    QString Queue() const { return m_queue; }
    QString OutputFolder() const;
    // The description of the server's own printer (cups-pdf at the tests' resolution and area).
    QString PrinterDescription() const { return path(QStringLiteral("test-printer.ppd")); }
    // A folder of the server's own, for what a test's queue needs beside it.
    QString Folder() const { return m_folder->path(); }

    // Adds a cups-pdf queue named Queue() + "-" + kind, of the given description, writing into
    // the given folder, as the default printer; why it could not, or an empty text. Removing
    // it makes the server's own queue the default again.
    QString AddQueue(const QString &kind, const QString &description, const QString &outputFolder);
    void RemoveQueue(const QString &kind);

    // The jobs of the queue (the server's own by default), oldest first.
    std::vector<PrintJobRecord> Jobs(const QString &queue = QString()) const;
    // Waits until the given number of jobs have ended (completed, aborted or canceled), or
    // the time is up; returns the jobs.
    std::vector<PrintJobRecord> WaitForEndedJobs(std::size_t count, std::chrono::milliseconds within) const;
    // When each subscription's lease ends, in seconds since the epoch, as the server keeps them.
    QList<qint64> SubscriptionLeaseEnds() const;
    // The PDF files cups-pdf wrote, by name.
    QStringList OutputFiles() const;
    // The document of a job as the program sent it (the server keeps it).
    QString SentDocument(int jobId) const;

    // The queue refuses new jobs (as cupsreject does), and takes them again.
    bool RejectJobs();
    bool AcceptJobs();
    // The server stops answering and takes up again (SIGSTOP, SIGCONT).
    void Freeze();
    void Thaw();

private:
    QString startWhyNot();
    QString writeConfiguration();
    QString startCupsd();
    void startGuard();
    void stopGuard();
    bool writeQueueSettings(const QString &queue, const QString &outputFolder) const;
    QString addQueueAsDefault(const QString &queue, const QString &description) const;
    QString runAdminTool(const QString &program, const QStringList &arguments) const;
    QString path(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_cupsd;
    std::unique_ptr<ScopedPrintServerAddress> m_address;
    QString m_queue;
    QString m_settingsStem; // cups-pdf's settings of the server's queues: this + ".conf", + "-<kind>.conf"
    Options m_options;
    qint64 m_cupsdPid = 0;
    qint64 m_guard = 0;
    bool m_frozen = false;
};

} // namespace testsupport
