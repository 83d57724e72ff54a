#include "main/startup.h"

#include "common/window.h"
#include "main/form1.h"
#include "main/frm_splash.h"

void StartProgram()
{
    frmSplash &splash = rt::Windows::get<frmSplash>();
    if (splash.UserListFound())
        splash.Show();
    else
        rt::Windows::show<Form1>();
}
