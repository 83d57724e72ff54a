#include "support/print_queue_faults.h"

#include <QDir>
#include <QFile>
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
