#pragma once
// The text of a PDF file as pdftotext reads it, with its layout.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

inline QString PdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Blanks are where pdftotext's layout puts them; compare without them.
inline QString WithoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar(0x3000));
    return text;
}

} // namespace testsupport
