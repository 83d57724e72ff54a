#pragma once
// The windows the main window closes before it closes itself, in their one order.

#include <vector>

struct ClosingEntry {
    const char *name;
    // Unloads the window when it is loaded (never creating it); nullptr while the
    // program has no such window.
    void (*unloadIfLoaded)();
};

// Tool windows, blackboard windows, the start window, the first-run window and the
// menu-name editor.
const std::vector<ClosingEntry> &WindowsClosedWithMainWindow();

// Unloads, in order, each window of the list that is loaded; each runs its own
// closing work.
void UnloadWindows(const std::vector<ClosingEntry> &entries);
