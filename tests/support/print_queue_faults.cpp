#include "support/print_queue_faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {

namespace {

const QString CupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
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

} // namespace

bool PauseQueue(const QString &queue)
{
    return runTool(QStringLiteral("cupsdisable"), {queue}).isEmpty();
}

bool ResumeQueue(const QString &queue)
{
    return runTool(QStringLiteral("cupsenable"), {queue}).isEmpty();
}

FailingDefaultQueue::FailingDefaultQueue(const QString &previousDefault)
    : m_previousDefault(previousDefault)
    , m_queue(QStringLiteral("sansu-fails-%1").arg(QCoreApplication::applicationPid()))
{
    // cups-pdf reads its output folder from this file; a folder under /dev/null cannot be made.
    const QString settings = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m_queue);
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("Out /dev/null/out\nAnonDirName /dev/null/out\n") < 0) {
        m_whyNot = QStringLiteral("cannot write %1").arg(settings);
        return;
    }
    m_settings = settings;
    m_whyNot = runTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), m_queue, QStringLiteral("-E"),
                                                   QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + m_queue,
                                                   QStringLiteral("-P"), CupsPdfPpd});
    if (m_whyNot.isEmpty())
        m_whyNot = runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), m_queue});
}

FailingDefaultQueue::~FailingDefaultQueue()
{
    runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), m_previousDefault});
    runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), m_queue});
    if (!m_settings.isEmpty())
        QFile::remove(m_settings);
}

} // namespace testsupport
