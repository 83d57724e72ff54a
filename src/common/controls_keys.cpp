/*
 * Translates Qt mouse buttons, keyboard modifiers and keys into the numeric codes the windows'
 * handlers receive. Buttons and modifiers become bit sums: left plus right gives 3, and Ctrl with
 * Alt gives 6. A key is tried first against the keypad table when the keypad modifier is set, then
 * against the runs of digits, letters and function keys, then against a fixed table of named keys,
 * and any key found in none of these gives 0.
 */
#include "common/controls_keys.h"

#include <QHash>

namespace rt {

int MouseButtons(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= LeftButton;
    if (buttons & Qt::RightButton)
        code |= RightButton;
    if (buttons & Qt::MiddleButton)
        code |= MiddleButton;
    return code;
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        code |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        code |= AltMask;
    return code;
}

namespace {

int KeypadKeyCode(int qtKey)
{
    // Keypad digits map onto a run starting at 96, so keypad 7 gives 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    // Both separator keys of a keypad report the same code, 110.
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

const QHash<int, int> &NamedKeyCodes()
{
    // Built once, on the first call. Plus and Equal share 187, as Return and Enter share 13, so
    // either key of such a pair gives the same code.
    static const QHash<int, int> codes = {
        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},       {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},     {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},         {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},     {Qt::Key_Semicolon, 186}, {Qt::Key_Plus, 187}, {Qt::Key_Equal, 187},
        {Qt::Key_Comma, 188},     {Qt::Key_Minus, 189},   {Qt::Key_Period, 190}, {Qt::Key_Slash, 191},
    };
    return codes;
}

} // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // A keypad key with no keypad code falls through to the ordinary mapping, so keypad Enter
    // still gives 13.
    if (modifiers & Qt::KeypadModifier) {
        if (const int code = KeypadKeyCode(qtKey))
            return code;
    }
    // Key_5 gives 48 + 5 = 53.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    // Qt reports letters by their key, so "c" and "C" both give 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    // F3 gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // A key missing from the table gives the default, 0.
    return NamedKeyCodes().value(qtKey, 0);
}

} // namespace rt
