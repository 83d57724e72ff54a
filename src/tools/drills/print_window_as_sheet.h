#pragma once
// Printing a card window as its own worksheet.
//
//   drills::PrintWindowAsSheet(*this, [this] { DressAsSheet(); }, [this] { DressAsWindow(); });

#include "common/controls.h"
#include "common/tool_window.h"

#include <functional>

namespace drills {

// `asSheet` makes the window look like its sheet (working controls hidden, backgrounds
// white); the picture of its whole client area is taken (also what lies beyond the screen),
// and `asWindow` puts the window back before anything is printed, whatever happens. Then the
// picture is printed, drawn at the printer's resolution, on one page at the top-left corner
// of the printer's current set-up, shrunk to fit. A failed print is abandoned and the teacher
// is told "プリンターを設定してください". Returns whether a page came out.
bool PrintWindowAsSheet(rt::ToolWindow &window, const std::function<void()> &asSheet,
                        const std::function<void()> &asWindow);

// A box of a window printed as its image takes no type that would print under the legible
// floor: its smallest type is the floor over the shrink of the window's image on a page of
// either orientation. `characters` is what the box then declares it takes.
void KeepPrintedLegible(rt::ToolWindow &window, rt::TextBox &box, int characters);

} // namespace drills
