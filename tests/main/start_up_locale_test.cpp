// The program keeps the machine's own C library locale: on a machine whose only locales are C
// and C.UTF-8, its start leaves the C library in the locale the environment names, so that the
// C library (and Xlib with it) converts the window's Japanese title.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QProcessEnvironment WithoutJapaneseLocale()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_TIME", "LC_MESSAGES", "LANGUAGE", "DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

TEST(StartUpLocale, AStartWithoutAJapaneseLocaleKeepsTheMachinesLocaleAndTheTitleConverts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess program;
    program.setProcessEnvironment(WithoutJapaneseLocale());
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(SANSU_START_UP_PROBE), {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not start";
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("locale C.UTF-8"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("title held さんすうシート")))
        << lines.join(QLatin1Char('|')).toStdString();
}

} // namespace
