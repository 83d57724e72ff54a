#include "main/closing_order.h"

#include "common/window.h"
#include "main/form2.h"
#include "main/frm_splash.h"
#include "main/menu_editor.h"

namespace {

template <class T>
void UnloadIfLoaded()
{
    rt::Windows::unload<T>(rt::UnloadMode::AppClosing);
}

} // namespace

const std::vector<ClosingEntry> &WindowsClosedWithMainWindow()
{
    // A window the program does not have yet stands here without its unloader, so
    // its place in the order is kept for the day it comes.
    static const std::vector<ClosingEntry> order = {
        {"Form3", nullptr},
        {"Form4", nullptr},
        {"Form5", nullptr},
        {"Form6", nullptr},
        {"Form7", nullptr},
        {"Form8", nullptr},
        {"Form88", nullptr},
        {"Form9", nullptr},
        {"Form10", nullptr},
        {"Form11", nullptr},
        {"Form13", nullptr},
        {"Form14", nullptr},
        {"Form12", nullptr},
        {"Form15", nullptr},
        {"Form16", nullptr},
        {"Form17", nullptr},
        {"Form18", nullptr},
        {"Form19", nullptr},
        {"Form20", nullptr},
        {"Form202", nullptr},
        {"Form203", nullptr},
        {"Form25", nullptr},
        {"frmSplash", &UnloadIfLoaded<frmSplash>},
        {"Form2", &UnloadIfLoaded<Form2>},
        {"menuE", &UnloadIfLoaded<menuE>},
    };
    return order;
}

void UnloadWindows(const std::vector<ClosingEntry> &entries)
{
    for (const ClosingEntry &entry : entries) {
        if (entry.unloadIfLoaded)
            entry.unloadIfLoaded();
    }
}
