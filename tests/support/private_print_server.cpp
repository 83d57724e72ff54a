/*
 * Runs a cupsd of the test program's own inside a temporary folder that holds its settings,
 * socket, spool, logs and output, with a cups-pdf queue named after the process id as its default
 * printer. Start checks the installation and root, clears what ended runs left, writes the
 * configuration, starts cupsd and a detached guard, and waits until the socket answers. Only then
 * does it point the CUPS library and child tools at the socket through ScopedPrintServerAddress
 * and add the queue. cups-pdf reads per-queue settings from /etc/cups, outside the folder, so
 * those files follow m_settingsStem. They are removed by one cleanup script, which Stop runs and
 * which the guard runs once the test program ends. Jobs, output files and subscription leases are
 * read back from the server and its folder.
 */
#include "support/private_print_server.h"

#include "common/drawing/cups_library.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

const QString Cupsd = QStringLiteral("/usr/sbin/cupsd");
const QString CupsPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString CupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString CupsSettingsFolder = QStringLiteral("/etc/cups");
// Bounds the server's start, each administration tool and each wait while stopping.
constexpr std::chrono::milliseconds StartBound{10000};
constexpr std::chrono::milliseconds PollInterval{20};
// The queue and the temporary folder carry the test program's process id: what a program that
// has ended left behind is known by it.
const QString QueuePrefix = QStringLiteral("sansu-test-");
// QTemporaryDir adds "<pid>-XXXXXX" to this, so each folder carries the test program's process id.
const QString FolderPrefix = QStringLiteral("sansu-print-server-");

// Ends a server: kills cupsd's process group ($2) and the filters and backends of its jobs
// (each in a process group of its own, known by the server folder cupsd gives them), then
// removes the settings of its queues ($3.conf, $3-*.conf) and the server's folder ($4).
const QString CleanUpScript = QStringLiteral(
    "if [ \"${2:-0}\" -gt 1 ]; then kill -KILL -- \"-$2\" 2>/dev/null; fi\n"
    "for environment in /proc/[0-9]*/environ; do\n"
    "  if grep -qzxF -- \"CUPS_SERVERROOT=$4\" \"$environment\" 2>/dev/null; then\n"
    "    pid=${environment#/proc/}; kill -KILL \"${pid%/environ}\" 2>/dev/null\n"
    "  fi\n"
    "done\n"
    "if [ -n \"$3\" ]; then rm -f -- \"$3.conf\" \"$3\"-*.conf; fi\n"
    "rm -rf -- \"$4\"\n");
// Waits for the test program ($1) to end, then cleans up after its server.
const QString GuardScript = QStringLiteral("tail --pid=\"$1\" -s 0.2 -f /dev/null\n") + CleanUpScript;

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // The file is closed by QFile's destructor; the flush makes a full disk show as failure here.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

// The cups-pdf printer description at the resolution and printable A4 area of the tests.
QString testPrinterDescription(const QString &original)
{
    QString ppd = original;
    // Both replacements need the exact text; a description written otherwise keeps its installed
    // resolution or area.
    ppd.replace(QStringLiteral("*DefaultResolution: 300dpi"),
                QStringLiteral("*DefaultResolution: %1dpi").arg(PrivatePrintServer::PrinterDpi));
    const int m = PrivatePrintServer::MarginPoints;
    // With margin m, the area "0 0 595 842" becomes "m m 595−m 842−m": the same margin on all four
    // sides, counted from the bottom-left corner.
    ppd.replace(QStringLiteral("*ImageableArea A4/A4: \"0 0 595 842\""),
                QStringLiteral("*ImageableArea A4/A4: \"%1 %1 %2 %3\"").arg(m).arg(595 - m).arg(842 - m));
    return ppd;
}

bool processRuns(qint64 pid)
{
    // Signal 0 only checks; EPERM means the process exists under another user, so it still counts
    // as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The process id at the start of `text` ("<pid>-..." or "<pid>.conf"), or 0.
qint64 leadingProcessId(const QString &text)
{
    // "1234-slow.conf" has 4 leading digits and gives 1234; "x.conf" has none, and an empty text
    // gives 0.
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    return text.left(digits).toLongLong();
}

// Removes the queue settings (of every queue a test made: "sansu-test-<pid>" and
// "sansu-test-<pid>-<kind>") and the folders of servers whose test program has ended without
// stopping them and without its guard cleaning up after it.
void removeLeftoversOfEndedRuns()
{
    const QDir settings(CupsSettingsFolder);
    const QString settingsPrefix = QStringLiteral("cups-pdf-") + QueuePrefix;
    for (const QString &name : settings.entryList({settingsPrefix + QStringLiteral("*.conf")}, QDir::Files)) {
        // "cups-pdf-sansu-test-1234-slow.conf" loses its prefix and reads "1234-slow.conf", giving
        // 1234; a process id now used by another program keeps the file.
        const qint64 pid = leadingProcessId(name.mid(settingsPrefix.size()));
        if (pid > 0 && !processRuns(pid))
            QFile::remove(settings.filePath(name));
    }
    const QDir temporary(QDir::tempPath());
    for (const QString &name : temporary.entryList({FolderPrefix + QLatin1Char('*')}, QDir::Dirs)) {
        // "sansu-print-server-1234-Ab12Cd" gives 1234 in the same way.
        const qint64 pid = leadingProcessId(name.mid(FolderPrefix.size()));
        if (pid > 0 && !processRuns(pid))
            QDir(temporary.filePath(name)).removeRecursively();
    }
}

bool answersOn(const QString &socket)
{
    QLocalSocket probe;
    probe.connectToServer(socket);
    // A connection within 200 ms counts as listening; the probe disconnects when it goes out of
    // scope.
    return probe.waitForConnected(200);
}

} // namespace

ScopedPrintServerAddress::ScopedPrintServerAddress(const QString &server)
    : m_previous(qgetenv("CUPS_SERVER"))
    , m_hadPrevious(qEnvironmentVariableIsSet("CUPS_SERVER"))
{
    // Set in the process environment, it also reaches the tools that print_queue_faults runs.
    qputenv("CUPS_SERVER", server.toLocal8Bit());
    // The library keeps the server it read first; tell it the new one (this also closes a
    // connection kept to the old one).
    rt::Cups()->cupsSetServer(server.toLocal8Bit().constData());
}

ScopedPrintServerAddress::~ScopedPrintServerAddress()
{
    if (m_hadPrevious)
        qputenv("CUPS_SERVER", m_previous);
    else
        qunsetenv("CUPS_SERVER");
    // A null server makes the library choose its default server again, now without the private
    // one.
    rt::Cups()->cupsSetServer(nullptr);
}

PrivatePrintServer::~PrivatePrintServer()
{
    Stop();
}

QString PrivatePrintServer::path(const QString &name) const
{
    // m_folder exists only from Start until Stop.
    return QDir(m_folder->path()).filePath(name);
}

QString PrivatePrintServer::OutputFolder() const
{
    return path(QStringLiteral("out"));
}

QString PrivatePrintServer::Start(Options options)
{
    m_options = options;
    const QString whyNot = startWhyNot();
    // Stop tears down whatever was started so far: cupsd, the guard, the folder and the queue
    // settings.
    if (!whyNot.isEmpty())
        Stop();
    return whyNot;
}

QString PrivatePrintServer::startWhyNot()
{
    for (const QString &needed : {Cupsd, CupsPdfBackend, CupsPdfPpd}) {
        if (!QFileInfo::exists(needed))
            return QStringLiteral("no private print server: %1 is not installed (scripts/install-deps.sh installs cups "
                                  "and printer-driver-cups-pdf)")
                .arg(needed);
    }
    // cups-pdf runs as root only for a root server, and only root can write /etc/cups.
    if (geteuid() != 0)
        return QStringLiteral("no private print server: cups-pdf runs only for a server started as root, and reads "
                              "its folder from %1")
            .arg(CupsSettingsFolder);
    // Runs before this server's folder and settings exist, so their names cannot match an ended
    // run.
    removeLeftoversOfEndedRuns();
    m_folder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(
        FolderPrefix + QStringLiteral("%1-XXXXXX").arg(QCoreApplication::applicationPid())));
    if (!m_folder->isValid())
        return QStringLiteral("no private print server: no temporary folder");
    if (const QString why = writeConfiguration(); !why.isEmpty())
        return why;
    if (const QString why = startCupsd(); !why.isEmpty())
        return why;
    // Started before the wait, so a test program that dies while cupsd starts still has its server
    // cleaned up.
    startGuard();
    const QString socket = path(QStringLiteral("cups.sock"));
    QDeadlineTimer deadline(StartBound);
    while (!answersOn(socket)) {
        // A cupsd that exited, or one still silent after ten seconds, fails the start; the message
        // carries everything cupsd printed.
        if (m_cupsd->state() == QProcess::NotRunning || deadline.hasExpired())
            return QStringLiteral("no private print server: cupsd did not listen on %1: %2")
                .arg(socket, QString::fromLocal8Bit(m_cupsd->readAll()));
        QThread::msleep(PollInterval.count());
    }
    // Only once the socket answers are the library and child tools pointed at it.
    m_address = std::make_unique<ScopedPrintServerAddress>(socket);
    // test-printer.ppd is the description writeConfiguration adapted.
    return addQueueAsDefault(m_queue, path(QStringLiteral("test-printer.ppd")));
}

QString PrivatePrintServer::startCupsd()
{
    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // cupsd dies with the test program, in a process group of its own that the guard kills
    // with the filters cupsd started.
    const pid_t testProgram = ::getpid();
    // Runs in the child before cupsd starts: a process group of its own, so the cleanup can kill
    // it and its children by group, and SIGKILL when its parent dies. A parent that died before
    // prctl took hold leaves the child with another parent, and the check then ends it.
    m_cupsd->setChildProcessModifier([testProgram] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != testProgram)
            ::_exit(1);
    });
    // -f keeps cupsd in the foreground as QProcess's child; -c and -s name the files
    // writeConfiguration wrote.
    m_cupsd->start(Cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("cupsd.conf")),
                           QStringLiteral("-s"), path(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd->waitForStarted(int(StartBound.count())))
        return QStringLiteral("no private print server: cupsd did not start: %1").arg(m_cupsd->errorString());
    // Kept apart from m_cupsd because the guard and Stop's cleanup need it after m_cupsd is gone;
    // it is also the group id setpgid gave.
    m_cupsdPid = m_cupsd->processId();
    return QString();
}

// The guard runs detached, in a session of its own, so that neither a signal to the test
// program's process group nor a test runner killing the program with its children ends it.
void PrivatePrintServer::startGuard()
{
    QProcess guard;
    guard.setProgram(QStringLiteral("/bin/sh"));
    // "$0" is the name shown for the shell; $1 is the test program, $2 cupsd's group, $3 the
    // settings stem and $4 the folder, as CleanUpScript reads them.
    guard.setArguments({QStringLiteral("-c"), GuardScript, QStringLiteral("sansu-print-server-guard"),
                        QString::number(QCoreApplication::applicationPid()), QString::number(m_cupsdPid),
                        m_settingsStem, m_folder->path()});
    guard.setStandardInputFile(QProcess::nullDevice());
    guard.setStandardOutputFile(QProcess::nullDevice());
    guard.setStandardErrorFile(QProcess::nullDevice());
    // Stores the guard's process id in m_guard for stopGuard.
    guard.startDetached(&m_guard);
}

// Ends the guard (the shell and its waiting tail) once the server has been stopped here.
void PrivatePrintServer::stopGuard()
{
    if (m_guard <= 0)
        return;
    // startDetached() gives the guard a session, and so a process group, of its own.
    if (const pid_t group = ::getpgid(pid_t(m_guard)); group > 0 && group != ::getpgrp())
        ::kill(-group, SIGKILL);
    m_guard = 0;
}

QString PrivatePrintServer::writeConfiguration()
{
    // The server hands jobs to filters running as its own user ("lp"): they must reach the folder.
    QFile::setPermissions(m_folder->path(), QFile::permissions(m_folder->path()) | QFileDevice::ExeGroup |
                                                QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther);
    // Every folder the two settings files name must exist before cupsd starts.
    for (const char *sub : {"spool", "spool/tmp", "cache", "state", "log", "out", "cups-pdf-spool"})
        QDir(m_folder->path()).mkpath(QString::fromLatin1(sub));
    // Every path cupsd writes stays under the folder; FileDevice No forbids file: device URIs.
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\nSandboxing relaxed\nFileDevice No\n")
                              .arg(m_folder->path());
    // cupsd listens only on the folder's socket. PreserveJobFiles Yes keeps the spooled documents
    // SentDocument names, and DirtyCleanInterval 0 lets SubscriptionLeaseEnds read current leases.
    // %2 carries the options: no kept history, a subscription limit, or MaxEvents 0 when job ends
    // are not told. %3 lets only an absent user create or send jobs when printing is denied.
    const QString server = QStringLiteral("Listen %1/cups.sock\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                          "DefaultAuthType None\nJobRetryLimit 0\nPreserveJobFiles Yes\nDirtyCleanInterval 0\n%2"
                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Policy default>\n%3  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                          "</Policy>\n")
                               .arg(m_folder->path(), (m_options.keepsJobHistory ? QString()
                                                                                 : QStringLiteral("PreserveJobHistory No\n")) +
                                                          (m_options.maxSubscriptions > 0
                                                               ? QStringLiteral("MaxSubscriptions %1\n").arg(m_options.maxSubscriptions)
                                                               : QString()) +
                                                          (m_options.tellsJobEnds ? QString()
                                                                                  : QStringLiteral("MaxEvents 0\n")),
                                    m_options.deniesPrinting ? QStringLiteral("  <Limit Create-Job Print-Job Send-Document>\n"
                                                                              "    AuthType Default\n    Require user sansu-nobody\n"
                                                                              "  </Limit>\n")
                                                             : QString());
    // The installed cups-pdf description is the base of the test printer's.
    QFile original(CupsPdfPpd);
    if (!original.open(QIODevice::ReadOnly))
        return QStringLiteral("no private print server: cannot read %1").arg(CupsPdfPpd);
    if (!writeText(path(QStringLiteral("cups-files.conf")), files) ||
        !writeText(path(QStringLiteral("cupsd.conf")), server) ||
        !writeText(path(QStringLiteral("test-printer.ppd")), testPrinterDescription(QString::fromUtf8(original.readAll()))))
        return QStringLiteral("no private print server: cannot write its settings in %1").arg(m_folder->path());

    // A second server of the same test program gets queues of other names.
    static int servers = 0;
    // The first server of program 1234 gets "sansu-test-1234"; a second gets "sansu-test-1234-2".
    m_queue = QueuePrefix + QString::number(QCoreApplication::applicationPid());
    if (++servers > 1)
        m_queue += QStringLiteral("-%1").arg(servers);
    // "/etc/cups/cups-pdf-sansu-test-1234": the cleanup removes this stem's .conf and every
    // "-*.conf" beside it, which covers the queues AddQueue adds.
    m_settingsStem = QDir(CupsSettingsFolder).filePath(QStringLiteral("cups-pdf-") + m_queue);
    if (!writeQueueSettings(m_queue, OutputFolder()))
        return QStringLiteral("no private print server: cannot write %1.conf").arg(m_settingsStem);
    return QString();
}

// cups-pdf's settings for a queue: its output folder, and its spool and log in the server's folder.
bool PrivatePrintServer::writeQueueSettings(const QString &queue, const QString &outputFolder) const
{
    // cups-pdf writes its output, named or anonymous, to the output folder; its spool and log stay
    // in the server folder.
    const QString settings = QStringLiteral("Out %1\nAnonDirName %1\nSpool %2/cups-pdf-spool\nLog %2/log\n")
                                 .arg(outputFolder, m_folder->path());
    // Named after the queue, as the cups-pdf:/<queue> device URI that addQueueAsDefault gives it
    // selects.
    return writeText(QDir(CupsSettingsFolder).filePath(QStringLiteral("cups-pdf-%1.conf").arg(queue)), settings);
}

QString PrivatePrintServer::runAdminTool(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points each tool at this server, whatever the process environment holds.
    environment.insert(QStringLiteral("CUPS_SERVER"), path(QStringLiteral("cups.sock")));
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(int(StartBound.count())) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(tool.readAll()));
    return QString();
}

QString PrivatePrintServer::addQueueAsDefault(const QString &queue, const QString &description) const
{
    // -E enables the queue and lets it accept jobs; -v gives its cups-pdf device and -P its
    // description.
    const QString added = runAdminTool(QStringLiteral("lpadmin"),
                                       {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                        QStringLiteral("cups-pdf:/") + queue, QStringLiteral("-P"), description});
    if (!added.isEmpty())
        return QStringLiteral("no private print server: ") + added;
    // Made the default only once the queue exists.
    const QString chosen = runAdminTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
    return chosen.isEmpty() ? QString() : QStringLiteral("no private print server: ") + chosen;
}

QString PrivatePrintServer::AddQueue(const QString &kind, const QString &description, const QString &outputFolder)
{
    // The same name DefaultTestQueue::Queue() gives.
    const QString queue = m_queue + QLatin1Char('-') + kind;
    if (!writeQueueSettings(queue, outputFolder))
        return QStringLiteral("cannot write the settings of %1 in %2").arg(queue, CupsSettingsFolder);
    return addQueueAsDefault(queue, description);
}

void PrivatePrintServer::RemoveQueue(const QString &kind)
{
    const QString queue = m_queue + QLatin1Char('-') + kind;
    // The server's own queue becomes the default before this one goes; both tools' failures are
    // ignored.
    runAdminTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), m_queue});
    runAdminTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    QFile::remove(QDir(CupsSettingsFolder).filePath(QStringLiteral("cups-pdf-%1.conf").arg(queue)));
}

void PrivatePrintServer::Stop()
{
    // Restores CUPS_SERVER first, so no later request reaches a server that is stopping.
    m_address.reset();
    if (m_cupsd && m_cupsd->state() != QProcess::NotRunning) {
        // A stopped process cannot act on SIGTERM, so a frozen cupsd is let go first.
        Thaw();
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(int(StartBound.count()))) {
            m_cupsd->kill();
            m_cupsd->waitForFinished(int(StartBound.count()));
        }
    }
    if (m_folder)
        QProcess::execute(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), CleanUpScript, QStringLiteral("sansu-print-server-stop"), QString(),
                           QString::number(m_cupsdPid), m_settingsStem, m_folder->path()});
    m_cupsd.reset();
    m_settingsStem.clear();
    m_folder.reset();
    // A second Stop, such as the destructor after a failed Start, only resets the address, since
    // every other member is empty then.
    stopGuard();
}

std::vector<PrintJobRecord> PrivatePrintServer::Jobs(const QString &queue) const
{
    std::vector<PrintJobRecord> records;
    const rt::CupsLibrary &cups = *rt::Cups();
    // Its own connection to the socket, independent of the library's default server; when none is
    // made, an empty list is returned.
    http_t *http = cups.httpConnect2(path(QStringLiteral("cups.sock")).toLocal8Bit().constData(), cups.ippPort(),
                                     nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 2000, nullptr);
    if (!http)
        return records;
    cups_job_t *jobs = nullptr;
    const int count =
        cups.cupsGetJobs2(http, &jobs, (queue.isEmpty() ? m_queue : queue).toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i)
        records.push_back({jobs[i].id, int(jobs[i].state)});
    cups.cupsFreeJobs(count, jobs);
    cups.httpClose(http);
    // Sorted by job id, so records follow the order in which jobs were sent.
    std::sort(records.begin(), records.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
    return records;
}

std::vector<PrintJobRecord> PrivatePrintServer::WaitForEndedJobs(std::size_t count,
                                                                 std::chrono::milliseconds within) const
{
    QDeadlineTimer deadline(within);
    for (;;) {
        const std::vector<PrintJobRecord> jobs = Jobs();
        const auto ended = std::count_if(jobs.begin(), jobs.end(), [](const auto &job) { return job.ended(); });
        // Returns the last list once enough jobs have ended or time is up, so the caller checks
        // the count itself.
        if (std::size_t(ended) >= count || deadline.hasExpired())
            return jobs;
        QThread::msleep(PollInterval.count());
    }
}

QList<qint64> PrivatePrintServer::SubscriptionLeaseEnds() const
{
    // The server writes its subscriptions down at each change (DirtyCleanInterval 0).
    QFile kept(path(QStringLiteral("subscriptions.conf")));
    QList<qint64> ends;
    if (!kept.open(QIODevice::ReadOnly))
        return ends;
    while (!kept.atEnd()) {
        const QByteArray line = kept.readLine().trimmed();
        if (line.startsWith("ExpirationTime "))
            ends << line.mid(15).toLongLong();
    }
    return ends;
}

QStringList PrivatePrintServer::OutputFiles() const
{
    // Only PDF files, sorted by name.
    return QDir(OutputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QString PrivatePrintServer::SentDocument(int jobId) const
{
    // Job 7 gives "spool/d00007-001": five zero-padded digits and the job's first document.
    return path(QStringLiteral("spool/d%1-001").arg(jobId, 5, 10, QLatin1Char('0')));
}

bool PrivatePrintServer::RejectJobs()
{
    // Affects only the server's own queue; jobs sent to it are refused until AcceptJobs.
    return runAdminTool(QStringLiteral("cupsreject"), {m_queue}).isEmpty();
}

bool PrivatePrintServer::AcceptJobs()
{
    return runAdminTool(QStringLiteral("cupsaccept"), {m_queue}).isEmpty();
}

void PrivatePrintServer::Freeze()
{
    // m_frozen is set only when the signal was sent, so Thaw continues only a process this object
    // stopped.
    if (m_cupsd && m_cupsd->state() == QProcess::Running && ::kill(pid_t(m_cupsd->processId()), SIGSTOP) == 0)
        m_frozen = true;
}

void PrivatePrintServer::Thaw()
{
    if (m_frozen && m_cupsd)
        ::kill(pid_t(m_cupsd->processId()), SIGCONT);
    // Cleared even without a running cupsd, so a later Stop does not signal a gone process.
    m_frozen = false;
}

} // namespace testsupport
