// Entry point of every test program: a QApplication exists for the whole run,
// so widget tests and pure tests share one process.
//
// How a run ends:
// - the leak check runs here, after the application and Qt's pooled threads have ended and the
//   remaining threads have settled, instead of among the exit handlers, where threads still on
//   their way out can crash LeakSanitizer's tracer;
// - skipped tests are named with their reason on the error output (and appended to the file
//   SANSU_SKIP_LOG names, for test.sh's summary); a run whose tests were all skipped ends with
//   SkippedExitCode, which CTest reports as skipped, and a run that selected no test fails.
#include "common/drawing/background_threads.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#ifdef SANSU_LSAN_SUPPRESSIONS
// Read by the leak checker at start, also when a test program is run by hand.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" SANSU_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
#endif

namespace {

// The CTest entries' SKIP_RETURN_CODE (cmake/SansuTargets.cmake).
constexpr int SkippedExitCode = 77;

QStringList threadIds()
{
    QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ids.sort();
    return ids;
}

// Waits, at most two seconds, until the process's threads have stayed the same for a moment:
// a thread that was told to end may still be running its exit.
void waitForThreadsToSettle()
{
    QElapsedTimer waited;
    waited.start();
    QStringList before = threadIds();
    while (waited.elapsed() < 2000) {
        QThread::msleep(50);
        const QStringList now = threadIds();
        if (now == before)
            return;
        before = now;
    }
}

// The reason given to GTEST_SKIP(), without gtest's own "Skipped" line.
QString skipReason(const testing::TestResult &result)
{
    for (int i = 0; i < result.total_part_count(); ++i) {
        const testing::TestPartResult &part = result.GetTestPartResult(i);
        if (part.skipped()) {
            QString message = QString::fromUtf8(part.message()).trimmed();
            if (message.startsWith(QLatin1String("Skipped")))
                message = message.mid(7).trimmed();
            return message.isEmpty() ? QStringLiteral("no reason given") : message;
        }
    }
    return QStringLiteral("no reason given");
}

// One line per reason: "<program>: <n> of <m> tests skipped: <reason>".
QStringList skippedTestLines(const QString &program)
{
    const testing::UnitTest &run = *testing::UnitTest::GetInstance();
    std::map<QString, int> countByReason;
    for (int s = 0; s < run.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *run.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo &test = *suite.GetTestInfo(t);
            if (test.should_run() && test.result()->Skipped())
                ++countByReason[skipReason(*test.result())];
        }
    }
    QStringList lines;
    for (const auto &[reason, count] : countByReason)
        lines << QStringLiteral("%1: %2 of %3 tests skipped: %4")
                     .arg(program)
                     .arg(count)
                     .arg(run.test_to_run_count())
                     .arg(reason);
    return lines;
}

void tellSkippedTests(const QString &program)
{
    const QStringList lines = skippedTestLines(program);
    if (lines.isEmpty())
        return;
    for (const QString &line : lines)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    if (const QString log = qEnvironmentVariable("SANSU_SKIP_LOG"); !log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
}

int exitCode(int runResult)
{
    const testing::UnitTest &run = *testing::UnitTest::GetInstance();
    // A CTest entry whose filter no longer matches any test would otherwise pass unseen.
    if (run.test_to_run_count() == 0) {
        std::fprintf(stderr, "no test matches the filter: nothing was tested\n");
        return 1;
    }
    if (runResult == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0)
        return SkippedExitCode;
    return runResult;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    int runResult = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        runResult = RUN_ALL_TESTS();
        // No print follower posts to the application while it goes.
        rt::StopBackgroundThreads();
        QThreadPool::globalInstance()->waitForDone();
    }
    tellSkippedTests(program);
    waitForThreadsToSettle();
#ifdef __SANITIZE_ADDRESS__
    // Ends the program at once when something leaked; the exit handlers then check no more.
    __lsan_do_leak_check();
#endif
    return exitCode(runResult);
}
