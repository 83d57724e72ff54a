/*
 * Runs one test of this same program in a new process, selected by filter with disabled tests
 * allowed. The given variables are added to the inherited environment. The run waits up to a bound
 * and collects the output, the error text and the exit code.
 */
#include "support/child_test_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace testsupport {

bool ChildTestRun::sanitizersSpoke() const
{
    // Either text counts wherever it appears in the error output.
    return errors.contains(QStringLiteral("Sanitizer")) || errors.contains(QStringLiteral("runtime error"));
}

ChildTestRun RunChildTest(const QString &test, const QMap<QString, QString> &environment, int boundMs)
{
    QProcess run;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // A given variable replaces one of the same name taken from the system.
    for (auto each = environment.begin(); each != environment.end(); ++each)
        variables.insert(each.key(), each.value());
    run.setProcessEnvironment(variables);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    ChildTestRun ran;
    ran.finished = run.waitForFinished(boundMs);
    // A run past the bound is killed and awaited, so its output can still be read.
    if (!ran.finished) {
        run.kill();
        run.waitForFinished();
    }
    // A crash or kill gives -1, not an exit code.
    ran.exitCode = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    ran.output = QString::fromLocal8Bit(run.readAllStandardOutput());
    ran.errors = QString::fromLocal8Bit(run.readAllStandardError());
    return ran;
}

} // namespace testsupport
