// The calculator's history: stepping back and forward over the kept slots, erasing the input
// or the history, and what the columns show afterwards.

#include "blackboard/calculator.h"
#include "calculator_test_print.h"

#include <gtest/gtest.h>

namespace {

using namespace blackboard;

// Stores entries whose first operands are the given numbers (n ＋ 1 each).
void AddEntries(Calculator &calc, std::initializer_list<int> firstOperands)
{
    // Each number n gives the entry n ＋ 1, answered n + 1; n is typed digit by digit, so 11 takes
    // two key presses.
    for (int n : firstOperands) {
        for (QChar digit : QString::number(n))
            calc.PressKey(keys::Keypad0 + digit.digitValue());
        for (int key : {keys::KeypadPlus, keys::Keypad0 + 1, keys::Enter})
            calc.PressKey(key);
    }
}

// The column of expressions as a step shows it: slot lines without the extra blank.
QString Rebuilt(const Calculator &calc)
{
    QString text;
    for (int k = 1; k <= calc.History().EntryCount(); ++k)
        text += calc.History().ExpressionLine(k) + QStringLiteral("\r\n");
    return text;
}

QStringList ShownLines(const QString &column)
{
    // Splitting a column that ends in CR LF leaves an empty last piece, dropped here; an empty
    // column gives an empty list.
    QStringList lines = column.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last CR LF
    return lines;
}

TEST(CalculatorHistoryTest, StepsBackToTheFirstEntryAndForwardAgain)
{
    Calculator calc;
    AddEntries(calc, {11, 22, 33});
    CalculatorHistory &history = calc.History();

    // From three entries, two steps back show one.
    EXPECT_TRUE(history.StepBack());
    EXPECT_TRUE(history.StepBack());
    EXPECT_EQ(history.EntryCount(), 1);
    EXPECT_EQ(history.ShownExpressions(), QStringLiteral("(1)　 11　＋　 1\r\n"));
    EXPECT_EQ(history.ShownAnswers(), QStringLiteral("　=　12\r\n"));

    // There is no step back past the first entry, and the count stays 1.
    EXPECT_FALSE(history.StepBack());
    EXPECT_EQ(history.EntryCount(), 1);

    EXPECT_TRUE(history.StepForward());
    EXPECT_TRUE(history.StepForward());
    EXPECT_EQ(history.EntryCount(), 3);
    // After steps the column matches the rebuilt slot lines, without the extra blank a typed entry
    // is shown with.
    EXPECT_EQ(history.ShownExpressions(), Rebuilt(calc));
    EXPECT_EQ(ShownLines(history.ShownAnswers()), (QStringList{"　=　12", "　=　23", "　=　34"}));
    // Forward stops at the last entry stored.
    EXPECT_FALSE(history.StepForward());
}

TEST(CalculatorHistoryTest, NoStepsBeyondTheEnds)
{
    struct Case {
        const char *name;
        int entries;
        bool back;
        bool forward;
    };
    // With no entry or one there is nothing to step back to, and forward fails in every case
    // because nothing has been stepped back yet.
    const Case cases[] = {
        {"empty", 0, false, false},
        {"one entry", 1, false, false},
        {"two entries", 2, true, false},
        {"full", MaxEntries, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        // AddEntries with {i} adds one entry per pass, so c.entries entries in all.
        for (int i = 0; i < c.entries; ++i)
            AddEntries(calc, {i});
        const QString shown = calc.History().ShownExpressions();
        EXPECT_EQ(calc.History().StepForward(), c.forward);
        EXPECT_EQ(calc.History().EntryCount(), c.entries);
        // A refused forward step leaves the shown column as it was.
        EXPECT_EQ(calc.History().ShownExpressions(), shown);
        EXPECT_EQ(calc.History().StepBack(), c.back);
        EXPECT_EQ(calc.History().EntryCount(), c.back ? c.entries - 1 : c.entries);
    }
}

TEST(CalculatorHistoryTest, AfterAnEraseForwardBringsBackEntryOneOrANewEntryTakesItsPlace)
{
    Calculator erased;
    AddEntries(erased, {1, 2, 3, 4, 5});
    // Nothing is typed, so the erase takes the history.
    EXPECT_EQ(erased.EraseInputOrHistory(), Erased::History);
    EXPECT_EQ(erased.History().EntryCount(), 0);
    EXPECT_TRUE(erased.History().ShownExpressions().isEmpty());
    EXPECT_TRUE(erased.History().ShownAnswers().isEmpty());

    // The copy keeps the erased calculator's slots, so both checks start from the same state.
    Calculator stepped = erased;
    // The erase hides the entries but the slots keep them: forward shows entry 1 again.
    EXPECT_TRUE(stepped.History().StepForward());
    EXPECT_EQ(stepped.History().ShownExpressions(), QStringLiteral("(1)　 1　＋　 1\r\n"));

    // A new entry is written into slot 1 and shown with the extra blank of a typed entry.
    AddEntries(erased, {9});
    EXPECT_EQ(erased.History().EntryCount(), 1);
    EXPECT_EQ(erased.History().ShownExpressions(), QStringLiteral("(1)　 9　＋　 1　\r\n"));
    EXPECT_TRUE(erased.History().StepForward()); // the old entry 2 is still in its slot
    EXPECT_EQ(ShownLines(erased.History().ShownExpressions()),
              (QStringList{"(1)　 9　＋　 1", "(2)　 2　＋　 1"}));
}

TEST(CalculatorHistoryTest, ANewEntryAfterStepsBackOverwritesItsSlotAndForwardShowsTheOldOnesAbove)
{
    Calculator calc;
    AddEntries(calc, {1, 2, 3, 4, 5});
    // Five entries, back to three; the new entry goes into slot 4, over 4 ＋ 1.
    calc.History().StepBack();
    calc.History().StepBack();
    AddEntries(calc, {7});
    EXPECT_EQ(calc.History().EntryCount(), 4);
    EXPECT_EQ(calc.History().ExpressionLine(4), QStringLiteral("(4)　 7　＋　 1"));

    // Forward shows slot 5 again, so the old fifth entry follows the new fourth.
    EXPECT_TRUE(calc.History().StepForward());
    EXPECT_EQ(ShownLines(calc.History().ShownExpressions()),
              (QStringList{"(1)　 1　＋　 1", "(2)　 2　＋　 1", "(3)　 3　＋　 1", "(4)　 7　＋　 1", "(5)　 5　＋　 1"}));
    EXPECT_EQ(ShownLines(calc.History().ShownAnswers()).last(), QStringLiteral("　=　6"));
}

TEST(CalculatorHistoryTest, EraseTakesTheInputFirstAndTheHistorySecond)
{
    struct Case {
        const char *name;
        QList<int> typed;
        Erased first;
        InputLines inputAfterFirst;
    };
    // A sign alone does not count as input, so the first erase takes the history and the sign
    // stays; a division-by-zero message does count as input.
    const Case cases[] = {
        {"first operand typed", {keys::Keypad0 + 4}, Erased::Input, {}},
        {"second operand typed after a sign first", {keys::KeypadPlus, keys::Keypad0 + 4}, Erased::Input, {}},
        {"a message counts as typed", {keys::Keypad0 + 4, keys::KeypadDivide, keys::Keypad0, keys::Enter},
         Erased::Input, {}},
        {"a sign alone", {keys::KeypadMinus}, Erased::History, {"", MinusSign, ""}},
        {"nothing typed", {}, Erased::History, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Calculator calc;
        AddEntries(calc, {1, 2});
        for (int key : c.typed)
            calc.PressKey(key);

        // The first erase takes pending input if there is any, otherwise the history.
        EXPECT_EQ(calc.EraseInputOrHistory(), c.first);
        EXPECT_EQ(calc.Input(), c.inputAfterFirst);
        EXPECT_EQ(calc.History().EntryCount(), c.first == Erased::Input ? 2 : 0);

        // The second erase always reaches the history and leaves the input from the first erase
        // unchanged.
        EXPECT_EQ(calc.EraseInputOrHistory(), Erased::History);
        EXPECT_EQ(calc.History().EntryCount(), 0);
        EXPECT_EQ(calc.Input(), c.inputAfterFirst);
    }
}

} // namespace
