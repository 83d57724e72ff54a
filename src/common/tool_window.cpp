/*
 * Gives a window a fixed border unless made resizable, and prints its sheet on the single printer
 * instance once RefuseUnlistedText lets it through.
 */
#include "common/tool_window.h"

#include "common/input_refusal.h"

namespace rt {

ToolWindow::ToolWindow(bool resizable)
    : resizable_(resizable)
{
    setFixedBorder(!resizable);
}

bool ToolWindow::PrintSheet(PrintFailureTail tail, const std::function<void(Printer &)> &draw,
                            const std::function<void(Printer &)> &closing)
{
    // A refusal returns false before any print job starts.
    if (RefuseUnlistedText(*this))
        return false;
    return rt::PrintSheet(Printer::Instance(), tail, draw, closing);
}

} // namespace rt
