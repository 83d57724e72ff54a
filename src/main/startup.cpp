#include "main/startup.h"

#include "common/window.h"
#include "main/form1.h"
#include "main/frm_splash.h"
#include "main/frm_splash1.h"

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
