// The program keeps the machine's own C library locale, and its window's title reaches the X
// server whole on a machine without a Japanese locale: started on a display of its own under
// C.UTF-8, under C, and under German (installed for the test), it leaves the C library in the
// locale the environment names, and the title properties the X server holds for its window (the
// UTF-8 one window managers read, and the legacy one where the locale's character set holds
// Japanese) read さんすうシート.
#include "support/compiled_locale.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString Title = QStringLiteral("さんすうシート");

// German in UTF-8, compiled for the test where the machine lacks it.
const QString OtherLocale = QStringLiteral("de_DE.UTF-8");

QProcessEnvironment EnvironmentIn(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_TIME", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

struct MachineLocale {
    const char *name;
    // Whether the legacy title (WM_NAME) can hold the title: Xlib writes it in the locale's
    // character set, and C's is ASCII. There only the UTF-8 title carries it.
    bool legacyTitleHolds;
};

void PrintTo(const MachineLocale &locale, std::ostream *out) { *out << locale.name; }

class StartUpLocale : public ::testing::TestWithParam<MachineLocale> {};

TEST_P(StartUpLocale, TheMachinesLocaleIsKeptAndTheWindowsTitleReachesTheDisplayWhole)
{
    const QString locale = QString::fromLatin1(GetParam().name);
    for (const QString &tool : {QStringLiteral("xvfb-run"), QStringLiteral("xprop")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool.toStdString()
                         << " is not installed (packages xvfb and x11-utils; scripts/install-deps.sh installs them)";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = EnvironmentIn(locale);
    if (locale == OtherLocale) {
        if (!QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/de_DE")))
            GTEST_SKIP() << "no locale sources in /usr/share/i18n/locales (package locales; scripts/install-deps.sh "
                            "installs it)";
        const QString why = testsupport::CompileUtf8Locale(QStringLiteral("de_DE"), folder.path());
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        environment.insert(QStringLiteral("LOCPATH"), folder.path());
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    // A display of its own (the first free number), so that the title goes through Xlib.
    program.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                               QStringLiteral("-screen 0 1024x768x24"),
                                               QStringLiteral(SANSU_START_UP_PROBE)});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not start";
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    const std::string shown = lines.join(QLatin1Char('|')).toStdString() + " / " +
                              QString::fromLocal8Bit(program.readAllStandardError()).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("locale %1").arg(locale))) << shown;
    const auto property = [&](const QString &name) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(QStringLiteral("property %1(").arg(name)) &&
                   line.endsWith(QStringLiteral(") = \"%1\"").arg(Title));
        });
    };
    if (GetParam().legacyTitleHolds) {
        EXPECT_TRUE(property(QStringLiteral("WM_NAME"))) << shown;
    }
    EXPECT_TRUE(property(QStringLiteral("_NET_WM_NAME"))) << shown;
}

INSTANTIATE_TEST_SUITE_P(Locales, StartUpLocale,
                         ::testing::Values(MachineLocale{"C.UTF-8", true}, MachineLocale{"C", false},
                                           MachineLocale{"de_DE.UTF-8", true}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return c == '.' || c == '-' || c == '_'; });
                             return name;
                         });

} // namespace
