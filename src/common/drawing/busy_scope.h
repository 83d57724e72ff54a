#pragma once
// While the program is busy with something the teacher waits for (a print), the teacher's
// clicks, keys and wheel turns on its windows are discarded, never replayed afterwards (one
// click, one print), and a busy cursor says why nothing happens. A message box opened meanwhile
// still takes input. Scopes nest; the outermost one's end discards the input still queued
// (when the program ran its events inside it: a wait in an inner scope, a message).
//
// A click is a chain of presses on one control, each within the desktop's double-click interval
// of the one before (press to press, by the events' own time, presses discarded during the
// scope included): after the outermost scope, a press that continues the click that began it
// (and its release) is discarded too, so a double or triple click prints once however long the
// print took; a press beyond the interval, or on another control, is a click of its own.
//
// A window's close request (its close box, or code) made meanwhile is carried out once the
// program is no longer busy and its event loop is back at the level where the scope began, so
// that no window is deleted while a handler of its own (the one that was busy, or a message it
// shows afterwards) is still running. GUI thread only; without a GUI application it does nothing.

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
