// The calculator's keypad: what each key sequence leaves in the three input lines and in the
// history, the messages and what clears them, and the full history.

#include "blackboard/calculator.h"
#include "calculator_test_print.h"

#include <gtest/gtest.h>

namespace {

using namespace blackboard;

// One character a key: digits and "." of the keypad, "*+-/" its operators, "=" Enter,
// "b" Backspace, "x" Delete, "u" Page Up, "d" Page Down, "A" the letter key, "!" the main row's 1.
int KeyCode(QChar c)
{
    // Keypad digits are consecutive codes starting at Keypad0.
    if (c.isDigit())
        return keys::Keypad0 + c.digitValue();
    switch (c.unicode()) {
    case '.': return keys::KeypadPoint;
    case '*': return keys::KeypadTimes;
    case '+': return keys::KeypadPlus;
    case '-': return keys::KeypadMinus;
    case '/': return keys::KeypadDivide;
    case '=': return keys::Enter;
    case 'b': return keys::Backspace;
    case 'x': return keys::Delete;
    case 'u': return keys::PageUp;
    case 'd': return keys::PageDown;
    // The raw codes 65 and 49, the ASCII values of "A" and "1", stand for keys outside the keypad.
    case 'A': return 65;
    case '!': return 49;
    // An unknown character fails the test and sends key 0.
    default: ADD_FAILURE() << "no key for " << c.toLatin1(); return 0;
    }
}

// The outcome of the last key.
KeyOutcome Press(Calculator &calc, const QString &sequence)
{
    // An empty sequence returns None.
    KeyOutcome last = KeyOutcome::None;
    for (QChar c : sequence)
        last = calc.PressKey(KeyCode(c));
    return last;
}

TEST(CalculatorKeysTest, InputLinesAfterASequence)
{
    struct Case {
        const char *name;
        QString keys;
        InputLines input;
        int entries;
    };
    // "too many digits" multiplies two 20-digit numbers, and a second Enter clears the message and
    // stores nothing; "5/.=" gives a message that the following + clears.
    const Case cases[] = {
        {"second point kept", "1.2.3", {"1.2.3", "", ""}, 0},
        {"second point read up to it", "1.2.3+1=", {}, 1},
        {"operator twice keeps the second", "5+-", {"5", MinusSign, ""}, 0},
        {"operator first sends digits to the second line", "+34", {"", PlusSign, "34"}, 0},
        {"and Enter then does nothing", "+34=", {"", PlusSign, "34"}, 0},
        {"each operator key", "1*", {"1", TimesSign, ""}, 0},
        {"divide key", "1/2", {"1", DivideSign, "2"}, 0},
        {"backspace empties all", "12+3b", {}, 0},
        {"delete empties all", "12+3x", {}, 0},
        {"backspace starts over after an operator first", "+34b12+3=", {}, 1},
        {"main row digits ignored", "!!", {}, 0},
        {"page keys type nothing", "1ud", {"1", "", ""}, 0},
        {"Enter without second operand", "12+=", {"12", PlusSign, ""}, 0},
        {"division by zero", "5/0=", {DivisionByZeroMessage, "", ""}, 0},
        {"next digit replaces the message", "5/0=7", {"7", "", ""}, 0},
        {"any key clears the message", "5/0=A", {}, 0},
        {"an operator clears it and stands alone", "5/.=+", {"", PlusSign, ""}, 0},
        {"too many digits", "99999999999999999999*99999999999999999999=", {TooManyDigitsMessage, "", ""}, 0},
        {"too many digits cleared by Enter itself", "99999999999999999999*99999999999999999999==", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        Press(calc, c.keys);
        // The three lines are compared one by one, so a failure names the line that differs.
        EXPECT_EQ(calc.Input().first, c.input.first);
        EXPECT_EQ(calc.Input().sign, c.input.sign);
        EXPECT_EQ(calc.Input().second, c.input.second);
        EXPECT_EQ(calc.History().EntryCount(), c.entries);
    }
}

TEST(CalculatorKeysTest, EnterStoresTheEntryAndShowsItWithOneMoreBlank)
{
    Calculator calc;
    EXPECT_EQ(Press(calc, "12+34="), KeyOutcome::EntryStored);
    EXPECT_EQ(calc.Input(), InputLines{});
    EXPECT_EQ(calc.History().EntryCount(), 1);
    // The slot keeps the line without the trailing ideographic blank; the shown column below has
    // one more.
    EXPECT_EQ(calc.History().ExpressionLine(1), QStringLiteral("(1)　 12　＋　 34"));
    EXPECT_EQ(calc.History().AnswerLine(1), QStringLiteral("　=　46"));
    EXPECT_EQ(calc.History().ShownExpressions(), QStringLiteral("(1)　 12　＋　 34　\r\n"));
    EXPECT_EQ(calc.History().ShownAnswers(), QStringLiteral("　=　46\r\n"));

    Press(calc, "7/2=");
    // 7 ÷ 2 appears in remainder form: quotient 3, remainder 1.
    EXPECT_EQ(calc.History().ShownAnswers(), QStringLiteral("　=　46\r\n　=　3… 1\r\n"));
}

TEST(CalculatorKeysTest, RemainderModeAppliesToTheNextCalculations)
{
    Calculator calc;
    Press(calc, "7/2=");
    // The mode changes later calculations only: entry 1 keeps its remainder form and entry 2 is
    // 3.5.
    calc.SetRemainderMode(false);
    Press(calc, "7/2=");
    EXPECT_EQ(calc.History().AnswerLine(1), QStringLiteral("　=　3… 1"));
    EXPECT_EQ(calc.History().AnswerLine(2), QStringLiteral("　=　3.5"));
}

TEST(CalculatorKeysTest, OutcomeTellsTheWindowToScrollOrThatAnEntryWasStored)
{
    Calculator calc;
    EXPECT_EQ(Press(calc, "u"), KeyOutcome::ScrollUp);
    EXPECT_EQ(Press(calc, "d"), KeyOutcome::ScrollDown);
    // Division by zero and a missing second operand store nothing, so the outcome is None; the
    // pending "1＋" then completes as 1 ＋ 2 and is stored.
    EXPECT_EQ(Press(calc, "5/0="), KeyOutcome::None);
    EXPECT_EQ(Press(calc, "1+="), KeyOutcome::None);
    EXPECT_EQ(Press(calc, "2="), KeyOutcome::EntryStored);
}

TEST(CalculatorKeysTest, TheFiftyFirstEnterStoresNothingAndSaysSo)
{
    Calculator calc;
    // Fills every slot; the last slot's number (50) below shows MaxEntries is 50.
    for (int i = 0; i < MaxEntries; ++i)
        ASSERT_EQ(Press(calc, "1+1="), KeyOutcome::EntryStored);
    const QString shown = calc.History().ShownExpressions();

    // The 51st entry is refused, the shown column is unchanged, and the full-history message takes
    // the first input line.
    EXPECT_EQ(Press(calc, "2+2="), KeyOutcome::None);
    EXPECT_EQ(calc.History().EntryCount(), MaxEntries);
    EXPECT_EQ(calc.History().ShownExpressions(), shown);
    EXPECT_EQ(calc.History().ExpressionLine(MaxEntries), QStringLiteral("(50)　 1　＋　 1"));
    EXPECT_EQ(calc.Input(), (InputLines{HistoryFullMessage, "", ""}));

    // The next digit replaces the message.
    Press(calc, "3");
    EXPECT_EQ(calc.Input(), (InputLines{"3", "", ""}));
}

TEST(CalculatorKeysTest, WeekdayInParentheses)
{
    // Four different weekdays, both weekend days among them.
    const std::pair<QDate, QString> cases[] = {
        {QDate(2024, 4, 1), "(月)"}, {QDate(2024, 4, 3), "(水)"}, {QDate(2024, 4, 6), "(土)"}, {QDate(2024, 4, 7), "(日)"},
    };
    for (const auto &[date, text] : cases)
        EXPECT_EQ(WeekdayText(date), text) << date.toString().toStdString();
}

} // namespace
