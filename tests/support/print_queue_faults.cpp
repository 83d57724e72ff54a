/*
 * Drives a private CUPS server from tests in two ways: administration tools (cupsdisable,
 * cupsenable, cancel, lpadmin, lp) run with a time bound, and IPP requests through rt::CupsLibrary
 * for subscriptions and job state. Each queue class derives from DefaultTestQueue, whose
 * constructor only stores the server and kind. Each subclass constructor then calls Add or
 * AddWithPreFilter and records any failure in m_whyNot instead of throwing, so a test reads
 * WhyNot() before using the queue. AddWithPreFilter writes an executable shell script, plus a copy
 * of the server's printer description whose cupsPreFilter line runs that script. The destructor
 * removes the queue and makes the server's own queue the default again.
 */
#include "support/print_queue_faults.h"

#include "common/drawing/cups_library.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

namespace {

// Ten seconds per tool; a tool still running then counts as failed.
constexpr int ToolBoundMs = 10000;

// Runs a CUPS administration tool on the server CUPS_SERVER names; why it failed, or empty.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    // The tool inherits CUPS_SERVER from this process, which ScopedPrintServerAddress sets while a
    // private server runs; merged channels put both of its outputs into the failure text.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // A timeout, a crash or a nonzero exit all count as failure, reported with the program, its
    // arguments and everything it printed.
    if (!tool.waitForFinished(ToolBoundMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(tool.readAll()));
    return QString();
}

// A filter run before the printer's own, as the server's user: it holds the job until the
// file ($RELEASED) is there, then passes the document on.
const QString HoldingFilter = QStringLiteral("#!/bin/sh\n"
                                             "while [ ! -e '%1' ]; do sleep 0.05; done\n"
                                             "if [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");

// A filter that fails as one does on a document it cannot read.
const QString FailingFilter = QStringLiteral("#!/bin/sh\n"
                                             "echo 'ERROR: the document cannot be read' >&2\n"
                                             "exit 1\n");

// Truncates any earlier content, and counts a short write as failure.
bool writeFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    file.close();
    // An empty permission set skips setPermissions, so the result then rests on the write alone.
    return written && (!permissions || file.setPermissions(permissions));
}

} // namespace

bool PauseQueue(const QString &queue)
{
    return runTool(QStringLiteral("cupsdisable"), {queue}).isEmpty();
}

bool ResumeQueue(const QString &queue)
{
    return runTool(QStringLiteral("cupsenable"), {queue}).isEmpty();
}

bool CancelJobs(const QString &queue)
{
    return runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), queue}).isEmpty();
}

namespace {

// Builds a request addressed to the queue by its URI, as the current user; each caller passes it
// to cupsDoRequest, which frees it.
ipp_t *queueRequest(const rt::CupsLibrary &cups, ipp_op_t operation, const QString &queue)
{
    ipp_t *request = cups.ippNewRequest(operation);
    const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(queue).toUtf8();
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    return request;
}

} // namespace

int TakeSubscription(const QString &queue)
{
    const rt::CupsLibrary &cups = *rt::Cups();
    ipp_t *request = queueRequest(cups, IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS, queue);
    cups.ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    cups.ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", nullptr, "job-completed");
    // CUPS_HTTP_DEFAULT goes to the server the library was last told of through cupsSetServer.
    ipp_t *answer = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    int id = 0;
    // Every successful IPP status, up to OK_CONFLICTING, is accepted; with no answer, an error, or
    // no integer notify-subscription-id, the id stays 0.
    if (answer && cups.ippGetStatusCode(answer) <= IPP_STATUS_OK_CONFLICTING)
        if (ipp_attribute_t *taken = cups.ippFindAttribute(answer, "notify-subscription-id", IPP_TAG_INTEGER))
            id = cups.ippGetInteger(taken, 0);
    cups.ippDelete(answer);
    return id;
}

int SubscriptionsOf(const QString &queue)
{
    const rt::CupsLibrary &cups = *rt::Cups();
    ipp_t *request = queueRequest(cups, IPP_OP_GET_SUBSCRIPTIONS, queue);
    ipp_t *answer = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    int count = 0;
    // Get-Subscriptions answers with one group per subscription, each carrying its own
    // notify-subscription-id, so counting those names counts subscriptions; with no answer the
    // loop does not start and 0 is returned.
    for (ipp_attribute_t *attribute = answer ? cups.ippFirstAttribute(answer) : nullptr; attribute;
         attribute = cups.ippNextAttribute(answer)) {
        if (const char *name = cups.ippGetName(attribute); name && qstrcmp(name, "notify-subscription-id") == 0)
            ++count;
    }
    cups.ippDelete(answer);
    return count;
}

QString JobPrinterMessage(int jobId)
{
    const rt::CupsLibrary &cups = *rt::Cups();
    // The job is addressed by its own URI, not through a queue.
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(jobId);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    ipp_t *answer = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t *message = answer ? cups.ippFindAttribute(answer, "job-printer-state-message", IPP_TAG_TEXT) : nullptr;
    // Empty when the server does not answer or the job has no text job-printer-state-message.
    const QString words = message ? QString::fromUtf8(cups.ippGetString(message, 0, nullptr)) : QString();
    cups.ippDelete(answer);
    return words;
}

int SubmitOtherJob(const QString &queue, const QString &folder, bool atOnce)
{
    const QString document = QDir(folder).filePath(QStringLiteral("other-job.pdf"));
    {
        QPdfWriter pdf(document);
        QPainter page(&pdf);
        page.drawText(QPointF(1000, 1000), QStringLiteral("other"));
    }
    QProcess tool;
    QStringList arguments{QStringLiteral("-d"), queue, document};
    // -H immediate lets this job print at once on a queue whose default is to hold jobs
    // (HoldJobs).
    if (atOnce)
        arguments << QStringLiteral("-H") << QStringLiteral("immediate");
    tool.start(QStringLiteral("lp"), arguments);
    if (!tool.waitForFinished(ToolBoundMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return 0;
    // "request id is <queue>-<number> (1 file(s))"
    const QString said = QString::fromLocal8Bit(tool.readAllStandardOutput());
    const QString id = QStringLiteral("request id is %1-").arg(queue);
    const qsizetype at = said.indexOf(id);
    // For queue "q" and the output "request id is q-42 (1 file(s))", the prefix is found and the
    // rest reads "42 (1 file(s))"; its first space-separated part gives 42. A missing prefix gives
    // 0, as a failed tool does.
    return at < 0 ? 0 : said.mid(at + id.size()).section(QLatin1Char(' '), 0, 0).toInt();
}

bool CancelOtherJob(const QString &queue, int jobId)
{
    // The job is named as lp printed it: queue "q" and number 42 give "q-42".
    return runTool(QStringLiteral("cancel"), {QStringLiteral("%1-%2").arg(queue).arg(jobId)}).isEmpty();
}

DefaultTestQueue::DefaultTestQueue(PrivatePrintServer &server, const QString &kind)
    : m_server(server)
    , m_kind(kind)
{
}

void DefaultTestQueue::Add(const QString &description, const QString &outputFolder)
{
    // The server writes the queue's cups-pdf settings, adds the queue and makes it the default;
    // its failure text, empty on success, becomes WhyNot().
    m_whyNot = m_server.AddQueue(m_kind, description, outputFolder);
}

DefaultTestQueue::~DefaultTestQueue()
{
    // RemoveQueue first makes the server's own queue the default again, then deletes this one; it
    // runs even when Add failed or Delete already ran, and it ignores the tools' failures.
    m_server.RemoveQueue(m_kind);
}

void DefaultTestQueue::AddWithPreFilter(const QString &script)
{
    const QString filter = QDir(m_server.Folder()).filePath(m_kind + QStringLiteral("-filter"));
    const QString description = QDir(m_server.Folder()).filePath(m_kind + QStringLiteral(".ppd"));
    QFile own(m_server.PrinterDescription());
    // The && chain stops at the first failure, so no description is written when the description
    // cannot be read or the filter cannot be written.
    const bool written =
        own.open(QIODevice::ReadOnly) &&
        writeFile(filter, script.toUtf8(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther) &&
        writeFile(description, own.readAll() + QStringLiteral("*cupsPreFilter: \"application/pdf 0 %1\"\n").arg(filter).toUtf8());
    if (!written) {
        m_whyNot = QStringLiteral("cannot write the %1 queue's filter and description in %2").arg(m_kind, m_server.Folder());
        return;
    }
    Add(description, m_server.OutputFolder());
}

FilterFailingDefaultQueue::FilterFailingDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("filter-fails"))
{
    // FailingFilter exits with 1 on every document, so every job's filtering fails.
    AddWithPreFilter(FailingFilter);
}

void DefaultTestQueue::Delete()
{
    // The destructor later repeats this removal; RemoveQueue ignores the tools' failures then.
    m_server.RemoveQueue(m_kind);
}

// cups-pdf cannot make a folder under /dev/null.
FailingDefaultQueue::FailingDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("fails"))
{
    // The queue itself is added without trouble; cups-pdf's Out then names a folder it cannot
    // create, so the failure shows only once a job runs.
    Add(server.PrinterDescription(), QStringLiteral("/dev/null/out"));
}

// The parallel port backend fails on a device under /dev/null.
AbortingDefaultQueue::AbortingDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("aborts"))
{
    Add(server.PrinterDescription(), server.OutputFolder());
    // lpadmin runs only when Add succeeded, and its failure text, or an empty text, becomes
    // m_whyNot.
    if (m_whyNot.isEmpty())
        m_whyNot = runTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Queue(), QStringLiteral("-v"),
                                                       QStringLiteral("parallel:/dev/null/printer"), QStringLiteral("-o"),
                                                       QStringLiteral("printer-error-policy=abort-job")});
}

HoldingDefaultQueue::HoldingDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("holds"))
{
    Add(server.PrinterDescription(), server.OutputFolder());
    // Holding is set after Add, so only a queue that exists is changed.
    if (m_whyNot.isEmpty() && !HoldJobs(Queue()))
        m_whyNot = QStringLiteral("the queue %1 does not hold its jobs").arg(Queue());
}

bool HoldJobs(const QString &queue)
{
    // Jobs sent later with no hold option of their own wait until released; a job sent with -H
    // immediate does not.
    return runTool(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), queue, QStringLiteral("-o"), QStringLiteral("job-hold-until-default=indefinite")})
        .isEmpty();
}

PrintableAreaDefaultQueue::PrintableAreaDefaultQueue(PrivatePrintServer &server, const QString &kind,
                                                     const QRectF &area)
    : DefaultTestQueue(server, kind)
{
    const QString description = QDir(server.Folder()).filePath(kind + QStringLiteral(".ppd"));
    QFile own(server.PrinterDescription());
    QString text = own.open(QIODevice::ReadOnly) ? QString::fromUtf8(own.readAll()) : QString();
    // Matches the A4 area line whatever numbers the description holds.
    static const QRegularExpression printable(QStringLiteral("\\*ImageableArea A4/A4: \"[^\"]*\""));
    // A printer description gives the area from the page's bottom-left corner.
    const QString areaLine = QStringLiteral("*ImageableArea A4/A4: \"%1 %2 %3 %4\"")
                                 .arg(area.left()).arg(842 - area.bottom()).arg(area.right()).arg(842 - area.top());
    // A description that cannot be read (empty text) or that has no A4 area line fails here,
    // rather than adding a queue with the server's own area.
    if (!text.contains(printable) || !writeFile(description, text.replace(printable, areaLine).toUtf8())) {
        m_whyNot = QStringLiteral("cannot write the narrow queue's description in %1").arg(server.Folder());
        return;
    }
    Add(description, server.OutputFolder());
}

SlowDefaultQueue::SlowDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("slow"))
    , m_released(QDir(server.Folder()).filePath(QStringLiteral("slow-queue-released")))
{
    // A file left by an earlier slow queue on the same server, whose destructor writes it, would
    // let jobs go at once.
    QFile::remove(m_released);
    // %1 becomes the file's path inside the script's single quotes.
    AddWithPreFilter(HoldingFilter.arg(m_released));
}

SlowDefaultQueue::~SlowDefaultQueue()
{
    // Runs before the base destructor removes the queue, so held filters stop waiting and pass
    // their documents on.
    Release();
}

void SlowDefaultQueue::Release()
{
    // The filter only tests that the file exists, so an empty file is enough; a failed write is
    // not reported.
    writeFile(m_released, QByteArray());
}

} // namespace testsupport
