#pragma once
// The blackboard calculator without its window: the three input lines the numeric keypad
// fills, Enter storing a calculation in the history, the remainder mode, and the erase rule.
//
//   blackboard::Calculator calc;
//   for (int key : {97, 98, 107, 99, 100, 13})   // keypad 1 2 + 3 4, Enter
//       calc.PressKey(key);
//   calc.History().ShownExpressions();           // "(1)　 12　＋　 34　\r\n"

#include "blackboard/calculator_history.h"

#include <QDate>
#include <QString>

namespace blackboard {

// Virtual key codes the calculator answers to.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Delete = 46;
inline constexpr int Keypad0 = 96; // to Keypad9 = 105
inline constexpr int KeypadTimes = 106;
inline constexpr int KeypadPlus = 107;
inline constexpr int KeypadMinus = 109;
inline constexpr int KeypadPoint = 110;
inline constexpr int KeypadDivide = 111;
} // namespace keys

// The input lines: the first operand (or a message), the operator sign, the second operand.
struct InputLines {
    QString first;
    QString sign;
    QString second;

    bool operator==(const InputLines &) const = default;
};

// What a key leaves for the window to do once the input lines and the history have taken it.
enum class KeyOutcome {
    None,
    EntryStored, // Enter stored an entry
    ScrollUp,    // Page Up: the history columns move up
    ScrollDown,  // Page Down: they move down
};

// The history columns move this far (twips) for Page Up and Page Down.
inline constexpr double ScrollStep = 500;

// What an erase took away.
enum class Erased { Input, History };

class Calculator {
public:
    const InputLines &Input() const { return input_; }
    const CalculatorHistory &History() const { return history_; }
    CalculatorHistory &History() { return history_; }

    // true (as the window opens): a whole division that leaves a remainder gives quotient
    // "…" remainder; false: the decimal quotient. It applies to the next calculations.
    bool RemainderMode() const { return remainderMode_; }
    void SetRemainderMode(bool on) { remainderMode_ = on; }

    // A key of the keyboard by its virtual key code. Every key first clears a message standing
    // in the first line. Keypad digits and the point are appended to the first operand until
    // a sign is chosen, then to the second (a second point stays in the text); the operator keys
    // choose the sign, also before any digit; Backspace and Delete empty the lines; Enter
    // calculates and stores. Other keys, the main row's digits among them, do nothing more.
    KeyOutcome PressKey(int keyCode);

    // With an operand typed, empties the input lines; otherwise (even with a sign chosen)
    // empties the history's columns, keeping the sign.
    Erased EraseInputOrHistory();

private:
    KeyOutcome Enter();
    void ShowMessage(const QString &message);

    InputLines input_;
    CalculatorHistory history_;
    bool remainderMode_ = true;
};

// The weekday's one-character name in ASCII parentheses: "(月)" for a Monday, "(日)" for a Sunday.
QString WeekdayText(const QDate &date);

} // namespace blackboard
