#include "common/fonts.h"
#include "common/translations.h"
#include "main/form_icons.h"
#include "main/startup.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    // Windows place themselves on the screen, which X11 allows and Wayland does not.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    rt::UseJapaneseLocale();
    QApplication app(argc, argv);
    // Qt's dialogs, buttons and file errors in Japanese, like the rest of the program.
    rt::InstallJapaneseTranslation();
    rt::InstallFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QApplication::setWindowIcon(icons::ProgramIcon());
    StartProgram();
    return app.exec();
}
