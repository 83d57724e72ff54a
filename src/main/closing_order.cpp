#include "main/closing_order.h"

#include "blackboard/blackboard_display.h"
#include "blackboard/calculator_help_window.h"
#include "common/window.h"
#include "main/form2.h"
#include "main/frm_splash.h"
#include "main/menu_editor.h"
#include "main/tool_windows.h"

namespace {

// A tool window's place in the order, with the unloader its tool-menu entry gives.
ClosingEntry ToolWindow(const char *window)
{
    const ToolWindowEntry *entry = ToolWindowOf(QLatin1String(window));
    return {window, entry ? entry->unloadIfLoaded : nullptr};
}

} // namespace

const std::vector<ClosingEntry> &WindowsClosedWithMainWindow()
{
    // A window the program does not have yet stands here without its unloader, so
    // its place in the order is kept for the day it comes. Tool windows take their
    // unloader from the tool menu's table.
    static const std::vector<ClosingEntry> order = {
        ToolWindow("Form3"),
        ToolWindow("Form4"),
        ToolWindow("Form5"),
        ToolWindow("Form6"),
        ToolWindow("Form7"),
        ToolWindow("Form8"),
        ToolWindow("Form88"),
        ToolWindow("Form9"),
        ToolWindow("Form10"),
        ToolWindow("Form11"),
        ToolWindow("Form13"),
        ToolWindow("Form14"),
        ToolWindow("Form12"),
        ToolWindow("Form15"),
        ToolWindow("Form16"),
        ToolWindow("Form17"),
        {"Form18", &rt::UnloadIfLoaded<Form18>},
        ToolWindow("Form19"),
        ToolWindow("Form20"),
        ToolWindow("Form202"),
        {"Form203", &rt::UnloadIfLoaded<Form203>},
        ToolWindow("Form25"),
        {"frmSplash", &rt::UnloadIfLoaded<frmSplash>},
        {"Form2", &rt::UnloadIfLoaded<Form2>},
        {"menuE", &rt::UnloadIfLoaded<menuE>},
    };
    return order;
}
