#pragma once
// A locale of the C library compiled from the system's locale sources into a folder of the
// test's own (to be named by LOCPATH), as a machine installs it, for a test that needs a locale
// this machine may not have.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace testsupport {

// Compiles `language` (as "de_DE") in UTF-8 into `folder`, as `<language>.UTF-8`; why it could
// not be, or an empty text.
inline QString CompileUtf8Locale(const QString &language, const QString &folder)
{
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return QStringLiteral("localedef is not installed");
    QProcess compile;
    compile.setProcessChannelMode(QProcess::MergedChannels);
    compile.start(localedef, {QStringLiteral("-i"), language, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                              QDir(folder).filePath(language + QStringLiteral(".UTF-8"))});
    if (!compile.waitForFinished(60000) || compile.exitStatus() != QProcess::NormalExit || compile.exitCode() != 0)
        return QStringLiteral("localedef could not compile %1.UTF-8: %2")
            .arg(language, QString::fromLocal8Bit(compile.readAll()).left(200));
    return QString();
}

} // namespace testsupport
