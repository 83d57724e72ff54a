// The calculator's computations: the operand and result texts of an entry, exact where the result
// ends, and the messages that stand instead of an entry.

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
    const QString nineteenDigits = QString(19, u'9');
    const QString eighteenDigits = QString(18, u'9');
    const QString thirtySixDigits = eighteenDigits + "." + eighteenDigits;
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
        {"product of decimals", "0.5", TimesSign, "0.2", true, "(1)　0.5　×　0.2", "　=　0.1"},
        {"quarter without zero", "1", DivideSign, "4", false, "(1)　 1　÷　 4", "　=　.25"},
        {"quarter with remainder", "1", DivideSign, "4", true, "(1)　 1　÷　 4", "　=　0… 1"},
        {"sum past seven digits", "123456789", PlusSign, "1", true, "(1)　 123456789　＋　 1", "　=　123456790"},
        {"product past seven digits", "1234567", TimesSign, "89", true, "(1)　 1234567　×　 89", "　=　109876463"},
        {"tenths added exactly", "0.1", PlusSign, "0.2", true, "(1)　0.1　＋　0.2", "　=　0.3"},
        {"repeating quotient", "10", DivideSign, "3", false, "(1)　 10　÷　 3", "　=　3.333333"},
        {"repeating quotient below one", "2", DivideSign, "3", false, "(1)　 2　÷　 3", "　=　.6666667"},
        {"repeating quotient far below one", "1", DivideSign, "3000000", false, "(1)　 1　÷　 3000000",
         "　=　.0000003333333"},
        {"quotient ending past fifteen digits", "1", DivideSign, "1099511627776", false,
         "(1)　 1　÷　 1099511627776", "　=　.0000000000009094947"},
        {"decimal dividend", "7.4", DivideSign, "2", true, "(1)　 7.4　÷　 2", "　=　3.7"},
        {"decimal divisor", "7", DivideSign, "2.5", true, "(1)　 7　÷　 2.5", "　=　2.8"},
        {"dividend past 2^24", "16777217", DivideSign, "2", true, "(1)　 16777217　÷　 2", "　=　8388608… 1"},
        {"dividend past 2^24 off", "16777217", DivideSign, "2", false, "(1)　 16777217　÷　 2", "　=　8388608.5"},
        {"nine digits by ten", "123456789", DivideSign, "10", true, "(1)　 123456789　÷　 10", "　=　12345678… 9"},
        {"nine digits by ten off", "123456789", DivideSign, "10", false, "(1)　 123456789　÷　 10",
         "　=　12345678.9"},
        {"largest 32-bit dividend", "2147483647", DivideSign, "2", true, "(1)　 2147483647　÷　 2",
         "　=　1073741823… 1"},
        {"largest 32-bit dividend off", "2147483647", DivideSign, "2", false, "(1)　 2147483647　÷　 2",
         "　=　1073741823.5"},
        {"beyond 32 bits", "3000000000", DivideSign, "7", true, "(1)　 3000000000　÷　 7", "　=　428571400"},
        {"beyond 32 bits, ending", "3000000000", DivideSign, "8", true, "(1)　 3000000000　÷　 8", "　=　375000000"},
        {"whole quotient above single digits", "100000000", DivideSign, "3", true, "(1)　 100000000　÷　 3",
         "　=　33333333… 1"},
        {"second point ends the number", "1.2.3", PlusSign, "1", true, "(1)　 1.2　＋　 1", "　=　2.2"},
        {"eighteen digits", eighteenDigits, PlusSign, "1", true, "(1)　 " + eighteenDigits + "　＋　 1",
         "　=　1000000000000000000"},
        {"product too large", twentyZeros, TimesSign, twentyZeros, true, "", TooLargeMessage},
        {"product past the exact digits", thirtySixDigits, TimesSign, thirtySixDigits, true, "", TooLargeMessage},
        {"operand of nineteen digits", nineteenDigits, PlusSign, "1", true, "", TooLargeMessage},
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
    const std::pair<QString, QString> cases[] = {
        {"12", "12"},   {".", "0"},    {".5", "0.5"},           {"1.2.3", "1.2"},
        {"0.0", "0"},   {"007", "7"},  {"", "0"},               {"2.50", "2.5"},
        {"16777217", "16777217"},      {"0.000000000000000001", "0.000000000000000001"},
    };
    for (const auto &[text, value] : cases) {
        const std::optional<gen::ExactDecimal> read = ReadOperand(text);
        ASSERT_TRUE(read) << text.toStdString();
        EXPECT_EQ(read->plainText(), value) << text.toStdString();
    }
    EXPECT_FALSE(ReadOperand(QString(19, u'1')));
    EXPECT_FALSE(ReadOperand("0." + QString(19, u'1')));
}

} // namespace
