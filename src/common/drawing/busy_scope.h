#pragma once
// While the program is busy with something the teacher waits for (a print), the teacher's
// clicks, keys and wheel turns on its windows are discarded, never replayed afterwards (one
// click, one print), and a busy cursor says why nothing happens. A message box opened meanwhile
// still takes input. A window's close request (its close box, or code) made meanwhile is carried
// out once the program is no longer busy. Scopes nest; the outermost one's end discards the
// input still queued (when the program ran its events inside it: a wait in an inner scope, a
// message), then carries out the close requests. GUI thread only; without a GUI application it does nothing.

#include <QPointer>
#include <QWidget>
#include <vector>

namespace rt {

class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

    // Runs the events queued so far (input among them is discarded, close requests kept), so
    // that none is left for a message box about to be shown. Nothing outside a busy scope.
    static void DiscardQueuedInput();

    // Whether a busy scope is open.
    static bool Busy();
};

} // namespace rt
