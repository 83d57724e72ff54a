#pragma once
// The windows the main window closes before it closes itself, in their one order.

#include "common/window.h"

#include <vector>

using rt::ClosingEntry;

// Tool windows, blackboard windows, the start window, the first-run window and the
// menu-name editor.
const std::vector<ClosingEntry> &WindowsClosedWithMainWindow();
