#pragma once
// What the GUI thread waited on from construction on, counted by the program's bounded-wait
// seam (common/drawing/within_bound.h): tests judge by these events whether the GUI thread
// waited on the print system, not by the time a print took, which machine load lengthens.

#include "common/drawing/within_bound.h"

namespace testsupport {

class GuiWaitsDuring {
public:
    GuiWaitsDuring()
        : m_start(rt::GuiWaits())
    {
    }

    // Bounded waits on another program the GUI thread began.
    int Waits() const { return rt::GuiWaits().waits - m_start.waits; }
    // Of those, the ones that ran to their bound.
    int RanOut() const { return rt::GuiWaits().ranOut - m_start.ranOut; }
    // Times the GUI thread waited without running its events.
    int Blocked() const { return rt::GuiWaits().blocked - m_start.blocked; }

private:
    rt::GuiWaitRecord m_start;
};

} // namespace testsupport
