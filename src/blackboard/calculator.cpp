/*
 * Drives the calculator from virtual key codes. PressKey appends typed characters to the input
 * lines and sends control keys on. Enter runs Calculate and stores the result in the history. A
 * message takes the first input line until the next key clears it.
 */
#include "blackboard/calculator.h"

namespace blackboard {

namespace {

// The character a keypad key types: "0" to "9" or "."; nothing for any other key.
QString TypedCharacter(int keyCode)
{
    // Digits are found by their offset from Keypad0: code 101 gives '5'.
    if (keyCode >= keys::Keypad0 && keyCode <= keys::Keypad0 + 9)
        return QString(QChar(u'0' + (keyCode - keys::Keypad0)));
    if (keyCode == keys::KeypadPoint)
        return QStringLiteral(".");
    return {};
}

QString OperatorSign(int keyCode)
{
    switch (keyCode) {
    case keys::KeypadTimes: return TimesSign;
    case keys::KeypadPlus: return PlusSign;
    case keys::KeypadMinus: return MinusSign;
    case keys::KeypadDivide: return DivideSign;
    default: return {};
    }
}

} // namespace

KeyOutcome Calculator::PressKey(int keyCode)
{
    if (IsMessage(input_.first))
        input_.first.clear();
    (input_.sign.isEmpty() ? input_.first : input_.second) += TypedCharacter(keyCode);
    if (const QString sign = OperatorSign(keyCode); !sign.isEmpty())
        input_.sign = sign;

    switch (keyCode) {
    case keys::Backspace:
    // Backspace empties all three lines, not just the last character.
    case keys::Delete: input_ = {}; return KeyOutcome::None;
    case keys::Enter: return Enter();
    case keys::PageUp: return KeyOutcome::ScrollUp;
    case keys::PageDown: return KeyOutcome::ScrollDown;
    default: return KeyOutcome::None;
    }
}

KeyOutcome Calculator::Enter()
{
    const CalculationOutcome outcome = Calculate(input_.first, input_.sign, input_.second, remainderMode_);
    // A message from Calculate replaces the input lines, so the operands typed are lost.
    if (!outcome.message.isEmpty()) {
        ShowMessage(outcome.message);
        return KeyOutcome::None;
    }
    if (!outcome.calculation)
        return KeyOutcome::None;
    // The input is cleared before the history is tried, so a full history also drops the operands
    // and then shows its message.
    input_ = {};
    if (!history_.Add(*outcome.calculation)) {
        ShowMessage(HistoryFullMessage);
        return KeyOutcome::None;
    }
    return KeyOutcome::EntryStored;
}

void Calculator::ShowMessage(const QString &message) { input_ = {message, {}, {}}; }

Erased Calculator::EraseInputOrHistory()
{
    if (!input_.first.isEmpty() || !input_.second.isEmpty()) {
        input_ = {};
        return Erased::Input;
    }
    history_.Clear();
    return Erased::History;
}

QString WeekdayText(const QDate &date)
{
    static const QString names = QStringLiteral("月火水木金土日");
    const int day = date.dayOfWeek(); // 1 Monday .. 7 Sunday
    // QDate::dayOfWeek gives 0 for an invalid date, which this check turns into an empty string.
    return day >= 1 && day <= 7 ? QStringLiteral("(%1)").arg(names[day - 1]) : QString();
}

} // namespace blackboard
