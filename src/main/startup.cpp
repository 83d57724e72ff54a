#include "main/startup.h"

#include "common/fonts.h"
#include "common/translations.h"
#include "common/window.h"
#include "main/form1.h"
#include "main/form_icons.h"
#include "main/frm_splash.h"
#include "main/frm_splash1.h"

#include <QApplication>
#include <QFont>

void PrepareProcess()
{
    // Windows place themselves on the screen, which X11 allows and Wayland does not.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    rt::UseJapaneseLocale();
}

void PrepareApplication()
{
    // Qt's dialogs, buttons and file errors in Japanese, like the rest of the program.
    rt::InstallJapaneseTranslation();
    rt::InstallFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QApplication::setWindowIcon(icons::ProgramIcon());
}

void StartProgram()
{
    frmSplash &splash = rt::Windows::get<frmSplash>();
    if (splash.UserListFound())
        splash.Show();
    else
        ShowMainWindow();
}

void ShowMainWindow()
{
    const bool firstShow = !rt::Windows::isLoaded<Form1>() || !rt::Windows::get<Form1>().ShownOnce();
    if (firstShow)
        rt::Windows::get<frmSplash1>().Offer();
    else
        rt::Windows::show<Form1>();
}
