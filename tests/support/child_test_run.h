#pragma once
// Runs one disabled test of this test program in a fresh run of it (the program's own start and
// end, with its sanitizers watching), with variables added to its environment, and reads what it
// wrote and how it ended.

#include <QMap>
#include <QString>

namespace testsupport {

struct ChildTestRun {
    bool finished = false; // false: it ran past the bound and was killed
    int exitCode = -1;
    QString output;
    QString errors;

    // Whether the sanitizers or the undefined-behaviour checks reported anything.
    bool sanitizersSpoke() const;
};

ChildTestRun RunChildTest(const QString &test, const QMap<QString, QString> &environment, int boundMs);

} // namespace testsupport
