#pragma once
// Key, button and shift codes as the windows' handlers receive them.
// Key codes are the desktop's virtual key codes (Enter 13, "A" 65, keypad 0 is 96, F1 112).

#include <Qt>

namespace rt {

// Button codes: 1 left, 2 right, 4 middle (added together for MouseMove).
enum MouseButtonCode { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
// Shift codes: 1 Shift, 2 Ctrl, 4 Alt (added together).
enum ShiftCode { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

int MouseButtons(Qt::MouseButtons buttons);
int ShiftState(Qt::KeyboardModifiers modifiers);

// The virtual key code of a Qt key; keys of the numeric keypad have codes of their own.
// 0 for a key that has none.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace rt
