#include "support/print_queue_faults.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace testsupport {

namespace {

constexpr int ToolBoundMs = 10000;

// Runs a CUPS administration tool on the server CUPS_SERVER names; why it failed, or empty.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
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

bool writeFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    file.close();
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

int SubmitOtherJob(const QString &queue, const QString &folder)
{
    const QString document = QDir(folder).filePath(QStringLiteral("other-job.pdf"));
    {
        QPdfWriter pdf(document);
        QPainter page(&pdf);
        page.drawText(QPointF(1000, 1000), QStringLiteral("other"));
    }
    QProcess tool;
    tool.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue, document});
    if (!tool.waitForFinished(ToolBoundMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return 0;
    // "request id is <queue>-<number> (1 file(s))"
    const QString said = QString::fromLocal8Bit(tool.readAllStandardOutput());
    const QString id = QStringLiteral("request id is %1-").arg(queue);
    const qsizetype at = said.indexOf(id);
    return at < 0 ? 0 : said.mid(at + id.size()).section(QLatin1Char(' '), 0, 0).toInt();
}

bool CancelOtherJob(const QString &queue, int jobId)
{
    return runTool(QStringLiteral("cancel"), {QStringLiteral("%1-%2").arg(queue).arg(jobId)}).isEmpty();
}

DefaultTestQueue::DefaultTestQueue(PrivatePrintServer &server, const QString &kind)
    : m_server(server)
    , m_kind(kind)
{
}

void DefaultTestQueue::Add(const QString &description, const QString &outputFolder)
{
    m_whyNot = m_server.AddQueue(m_kind, description, outputFolder);
}

DefaultTestQueue::~DefaultTestQueue()
{
    m_server.RemoveQueue(m_kind);
}

// cups-pdf cannot make a folder under /dev/null.
FailingDefaultQueue::FailingDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("fails"))
{
    Add(server.PrinterDescription(), QStringLiteral("/dev/null/out"));
}

// The parallel port backend fails on a device under /dev/null.
AbortingDefaultQueue::AbortingDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("aborts"))
{
    Add(server.PrinterDescription(), server.OutputFolder());
    if (m_whyNot.isEmpty())
        m_whyNot = runTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Queue(), QStringLiteral("-v"),
                                                       QStringLiteral("parallel:/dev/null/printer"), QStringLiteral("-o"),
                                                       QStringLiteral("printer-error-policy=abort-job")});
}

NarrowDefaultQueue::NarrowDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("narrow"))
{
    const QString description = QDir(server.Folder()).filePath(QStringLiteral("narrow-queue.ppd"));
    QFile own(server.PrinterDescription());
    QString ppd = own.open(QIODevice::ReadOnly) ? QString::fromUtf8(own.readAll()) : QString();
    const qsizetype area = ppd.indexOf(QStringLiteral("*ImageableArea A4/A4: \""));
    if (area < 0) {
        m_whyNot = QStringLiteral("no A4 printable area in %1").arg(server.PrinterDescription());
        return;
    }
    const qsizetype end = ppd.indexOf(QLatin1Char('\n'), area);
    const int m = PrivatePrintServer::MarginPoints;
    ppd.replace(area, end - area,
                QStringLiteral("*ImageableArea A4/A4: \"%1 %2 %3 %4\"")
                    .arg(SideMarginPoints).arg(m).arg(595 - SideMarginPoints).arg(842 - m));
    if (!writeFile(description, ppd.toUtf8())) {
        m_whyNot = QStringLiteral("cannot write the narrow queue's description in %1").arg(server.Folder());
        return;
    }
    Add(description, server.OutputFolder());
}

SlowDefaultQueue::SlowDefaultQueue(PrivatePrintServer &server)
    : DefaultTestQueue(server, QStringLiteral("slow"))
    , m_released(QDir(server.Folder()).filePath(QStringLiteral("slow-queue-released")))
{
    const QString filter = QDir(server.Folder()).filePath(QStringLiteral("slow-queue-filter"));
    const QString description = QDir(server.Folder()).filePath(QStringLiteral("slow-queue.ppd"));
    QFile own(server.PrinterDescription());
    const bool written =
        own.open(QIODevice::ReadOnly) &&
        writeFile(filter, HoldingFilter.arg(m_released).toUtf8(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther) &&
        writeFile(description, own.readAll() + QStringLiteral("*cupsPreFilter: \"application/pdf 0 %1\"\n").arg(filter).toUtf8());
    if (!written) {
        m_whyNot = QStringLiteral("cannot write the slow queue's filter and description in %1").arg(server.Folder());
        return;
    }
    QFile::remove(m_released);
    Add(description, server.OutputFolder());
}

SlowDefaultQueue::~SlowDefaultQueue()
{
    Release();
}

void SlowDefaultQueue::Release()
{
    writeFile(m_released, QByteArray());
}

} // namespace testsupport
