#pragma once
// The frame every teaching-aid window stands on: a window with a fixed single border and no
// minimise or maximise box (a resizable one keeps the ordinary sizable frame), which prints
// its sheet on the one printer.
//
//   class Form11 : public rt::ToolWindow {
//       void Form_Load() override { setCaption(...); setOuterWidth(7815); ... }
//       void Command1_Click() { PrintSheet(rt::PrintFailureTail::EndQuietly, [&](rt::Printer &p) { ... }); }
//   };

#include "common/drawing/printer.h"
#include "common/sheet_helpers.h"
#include "common/window.h"

#include <functional>

namespace rt {

class ToolWindow : public Window {
public:
    explicit ToolWindow(bool resizable = false);

    bool Resizable() const { return resizable_; }

    // One sheet on the printer (rt::PrintSheet in common/sheet_helpers.h): returns whether a
    // page came out. A combo shown that takes a row of its list but holds another text is
    // refused first (rt::RefuseUnlistedText), and no job starts.
    bool PrintSheet(PrintFailureTail tail, const std::function<void(Printer &)> &draw,
                    const std::function<void(Printer &)> &closing = {});

private:
    bool resizable_;
};

} // namespace rt
