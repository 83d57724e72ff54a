#pragma once
// The teaching-aid windows of the "ツール" menu, in menu order: each item's name, caption,
// submenu and window. One line here both opens a window from its item and closes it with
// the main window (closing_order.cpp takes the unloader from here).

#include <QString>
#include <vector>

struct ToolWindowEntry {
    const char *item;     // the menu item's name
    const char *caption;  // its caption
    const char *submenu;  // "tok" or "kny", or nullptr for the menu itself
    const char *window;   // the window's class name
    // Shows the window (created and loaded on first use, brought to the front when open);
    // nullptr while the program has no such window, whose item is then disabled.
    void (*show)();
    // Unloads the window when it is loaded, never creating it; nullptr with show.
    void (*unloadIfLoaded)();
};

const std::vector<ToolWindowEntry> &ToolWindowTable();

// The entry of a window class name, or nullptr.
const ToolWindowEntry *ToolWindowOf(const QString &window);

// The two submenus of the tool menu, in menu order after the items before them.
struct ToolSubmenu {
    const char *name;
    const char *caption;
};
inline constexpr ToolSubmenu ToolSubmenus[] = {{"tok", "時間と時刻"}, {"kny", "かけざん入門"}};
