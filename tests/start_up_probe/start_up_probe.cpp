// Starts the program as its main() does and, once its first windows are up, writes the C
// library's character locale and each shown window's title with whether the C library's
// multibyte conversion holds it (as Xlib's does when it writes a window's legacy title). On an
// X display it also writes each such window's title properties as the X server holds them
// (xprop's lines, read in C.UTF-8), as a window manager or task bar reads them.
#include "main/startup.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

bool CLibraryHolds(const QString &text)
{
    const std::wstring wide = text.toStdWString();
    const size_t bytes = std::wcstombs(nullptr, wide.c_str(), 0);
    if (bytes == static_cast<size_t>(-1))
        return false;
    std::string multibyte(bytes + 1, '\0');
    std::wcstombs(multibyte.data(), wide.c_str(), multibyte.size());
    std::wstring back(wide.size() + 1, L'\0');
    const size_t characters = std::mbstowcs(back.data(), multibyte.c_str(), back.size());
    return characters == wide.size() && back.compare(0, characters, wide) == 0;
}

// The window's title properties as the X server holds them, one "property ..." line each.
void ReportTitleProperties(QWidget &window)
{
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000))
        return;
    for (const QByteArray &line : xprop.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            std::printf("property %s\n", line.constData());
    }
}

void Report()
{
    std::printf("locale %s\n", std::setlocale(LC_CTYPE, nullptr));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowTitle().isEmpty())
            continue;
        std::printf("title %s %s\n", CLibraryHolds(window->windowTitle()) ? "held" : "lost",
                    window->windowTitle().toUtf8().constData());
        if (QGuiApplication::platformName() == QStringLiteral("xcb"))
            ReportTitleProperties(*window);
    }
    std::fflush(stdout);
    // Ends here, inside whatever window the start left open.
    _exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    QApplication app(argc, argv);
    PrepareApplication();
    QTimer::singleShot(0, Report);
    StartProgram();
    return app.exec();
}
