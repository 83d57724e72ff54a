// The calculator's computations: the operand and result texts of an entry, in single and double
// precision, and the messages that stand instead of an entry.

#include "blackboard/calculator_arithmetic.h"
#include "calculator_test_print.h"

#include <gtest/gtest.h>

namespace {

using namespace blackboard;

struct Case {
    const char *name;
    QString first;
    QString sign;
    QString second;
    bool remainderMode;
    QString expression; // of entry 1; empty when no entry is made
    QString answer;     // or the message
};

TEST(CalculatorArithmeticTest, EntryTextsOrMessage)
{
    const QString fifty = QString(50, u'9');
    const QString twentyZeros = QStringLiteral("1") + QString(20, u'0');
    const Case cases[] = {
        {"sum", "12", PlusSign, "34", true, "(1)　 12　＋　 34", "　=　46"},
        {"remainder", "7", DivideSign, "2", true, "(1)　 7　÷　 2", "　=　3… 1"},
        {"remainder off", "7", DivideSign, "2", false, "(1)　 7　÷　 2", "　=　3.5"},
        {"even division", "6", DivideSign, "3", true, "(1)　 6　÷　 3", "　=　2"},
        {"even division off", "6", DivideSign, "3", false, "(1)　 6　÷　 3", "　=　2"},
        {"by zero", "5", DivideSign, "0", true, "", DivisionByZeroMessage},
        {"by a point alone", "5", DivideSign, ".", true, "", DivisionByZeroMessage},
        {"by 0.0", "5", DivideSign, "0.0", false, "", DivisionByZeroMessage},
        {"divisor rounding to 0", "5", DivideSign, "0.4", true, "(1)　 5　÷　 .4", "　=　12.5"},
        {"small operands keep their zero", "0.2", PlusSign, "0.3", true, "(1)　0.2　＋　0.3", "　=　0.5"},
        {"small negative result", "0.2", MinusSign, "0.5", true, "(1)　0.2　－　0.5", "　=　-0.3"},
        {"negative result", "3", MinusSign, "5", true, "(1)　 3　－　 5", "　=　-2"},
        {"product zero", "2", TimesSign, "0", true, "(1)　 2　×　 0", "　=　0"},
        {"quarter without zero", "1", DivideSign, "4", false, "(1)　 1　÷　 4", "　=　.25"},
        {"quarter with remainder", "1", DivideSign, "4", true, "(1)　 1　÷　 4", "　=　0… 1"},
        {"seven digits", "123456789", PlusSign, "1", true, "(1)　 123456789　＋　 1", "　=　123456800"},
        {"read back from seven digits", "0.1", PlusSign, "0.2", true, "(1)　0.1　＋　0.2", "　=　0.3"},
        {"repeating quotient", "10", DivideSign, "3", false, "(1)　 10　÷　 3", "　=　3.333333"},
        {"decimal dividend", "7.4", DivideSign, "2", true, "(1)　 7.4　÷　 2", "　=　3.7"},
        {"decimal divisor", "7", DivideSign, "2.5", true, "(1)　 7　÷　 2.5", "　=　2.8"},
        {"beyond 32 bits", "3000000000", DivideSign, "7", true, "(1)　 3000000000　÷　 7", "　=　428571400"},
        {"whole quotient above single digits", "100000000", DivideSign, "3", true, "(1)　 100000000　÷　 3",
         "　=　33333333… 1"},
        {"second point ends the number", "1.2.3", PlusSign, "1", true, "(1)　 1.2　＋　 1", "　=　2.2"},
        {"product too large", twentyZeros, TimesSign, twentyZeros, true, "", TooLargeMessage},
        {"operand too large", fifty, PlusSign, "1", true, "", TooLargeMessage},
        {"divisor too large", "1", DivideSign, fifty, true, "", TooLargeMessage},
        {"quotient too large", QString(38, u'9'), DivideSign, "0.01", true, "", TooLargeMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationOutcome outcome = Calculate(c.first, c.sign, c.second, c.remainderMode);
        if (c.expression.isEmpty()) {
            EXPECT_FALSE(outcome.calculation);
            EXPECT_EQ(outcome.message, c.answer);
            continue;
        }
        ASSERT_TRUE(outcome.calculation);
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_EQ(ExpressionText(1, *outcome.calculation), c.expression);
        EXPECT_EQ(AnswerText(*outcome.calculation), c.answer);
    }
}

TEST(CalculatorArithmeticTest, NothingHappensWithAnOperandOrTheSignMissing)
{
    const QString cases[][3] = {{"", "＋", "3"}, {"3", "＋", ""}, {"", "", ""}, {"3", "", "4"}};
    for (const auto &c : cases) {
        const CalculationOutcome outcome = Calculate(c[0], c[1], c[2], true);
        EXPECT_FALSE(outcome.calculation) << c[0].toStdString() << c[1].toStdString() << c[2].toStdString();
        EXPECT_TRUE(outcome.message.isEmpty());
    }
}

TEST(CalculatorArithmeticTest, ResultTextKeepsItsBlankAndTheEntryNumberHasNone)
{
    const CalculationOutcome outcome = Calculate("7", DivideSign, "2", true);
    ASSERT_TRUE(outcome.calculation);
    EXPECT_EQ(outcome.calculation->resultText, QStringLiteral(" 3… 1"));
    EXPECT_TRUE(ExpressionText(50, *outcome.calculation).startsWith(QStringLiteral("(50)　")));
}

TEST(CalculatorArithmeticTest, OperandReadsUpToASecondPoint)
{
    const std::pair<QString, double> cases[] = {
        {"12", 12}, {".", 0}, {".5", 0.5}, {"1.2.3", 1.2}, {"0.0", 0}, {"007", 7}, {"", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(ReadOperand(text), value) << text.toStdString();
}

} // namespace
