// The calculator's computations: the operand and result texts of an entry, exact where the result
// ends, and the messages that stand instead of an entry.

#include "blackboard/calculator_arithmetic.h"
#include "calculator_test_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace blackboard;

// One row of the table: the operand texts and sign as typed, the division mode, and either the two
// texts of entry 1 or, when the expression is empty, the message Calculate must give with no
// calculation.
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
    // Nineteen digits is one more than ReadOperand accepts on either side of the point, so this
    // operand draws the too-many-digits message.
    const QString nineteenDigits = QString(19, u'9');
    const QString eighteenDigits = QString(18, u'9');
    // Eighteen nines on each side of the point, the widest operand that is read; its square is the
    // largest product the table expects written out.
    const QString thirtySixDigits = eighteenDigits + "." + eighteenDigits;
    const QString fifty = QString(50, u'9');
    // A one and twenty zeros: twenty-one whole digits, already past the eighteen an operand may
    // have.
    const QString twentyZeros = QStringLiteral("1") + QString(20, u'0');
    // In an expression, a division operand drops the zero before its point and gets a blank in its
    // place (0.4 shows as .4), while other operands below one keep their 0 and get no blank. A
    // quotient that does not end is rounded to seven digits after its leading zeros, or to one
    // decimal once it has seven whole digits; 2 ÷ 3 shows .6666667. In remainder mode an uneven
    // quotient shows its whole part, an ellipsis and the remainder, which keeps the operands'
    // decimals: 7.4 ÷ 2 gives 3… 1.4.
    const Case cases[] = {
        {"sum", "12", PlusSign, "34", true, "(1)　 12　＋　 34", "　=　46"},
        {"remainder", "7", DivideSign, "2", true, "(1)　 7　÷　 2", "　=　3… 1"},
        {"remainder off", "7", DivideSign, "2", false, "(1)　 7　÷　 2", "　=　3.5"},
        {"even division", "6", DivideSign, "3", true, "(1)　 6　÷　 3", "　=　2"},
        {"even division off", "6", DivideSign, "3", false, "(1)　 6　÷　 3", "　=　2"},
        {"by zero", "5", DivideSign, "0", true, "", DivisionByZeroMessage},
        {"by a point alone", "5", DivideSign, ".", true, "", DivisionByZeroMessage},
        {"by 0.0", "5", DivideSign, "0.0", false, "", DivisionByZeroMessage},
        {"divisor below one, remainder", "5", DivideSign, "0.4", true, "(1)　 5　÷　 .4", "　=　12… .2"},
        {"divisor below one, to the end", "5", DivideSign, "0.4", false, "(1)　 5　÷　 .4", "　=　12.5"},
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
         "(1)　 1　÷　 1099511627776", "　=　.0000000000009094947017729282379150390625"},
        {"quotient ending past forty digits", "1", DivideSign, "576460752303423488", false,
         "(1)　 1　÷　 576460752303423488", "　=　.00000000000000000173472347597680709441192448139190673828125"},
        {"sixteen digits by one", "1234567890123456", DivideSign, "1", false, "(1)　 1234567890123456　÷　 1",
         "　=　1234567890123456"},
        {"eighteen digits halved", "123456789012345678", DivideSign, "2", true, "(1)　 123456789012345678　÷　 2",
         "　=　61728394506172839"},
        {"longest ending quotient", "123456789012345678.123456789012345678", DivideSign, "0.000000000000000001", true,
         "(1)　 123456789012345678.123456789012345678　÷　 .000000000000000001",
         "　=　123456789012345678123456789012345678"},
        {"decimal dividend, remainder", "7.4", DivideSign, "2", true, "(1)　 7.4　÷　 2", "　=　3… 1.4"},
        {"decimal dividend, to the end", "7.4", DivideSign, "2", false, "(1)　 7.4　÷　 2", "　=　3.7"},
        {"decimals dividing evenly", "7.4", DivideSign, "3.7", true, "(1)　 7.4　÷　 3.7", "　=　2"},
        {"dividend below the divisor", "0.5", DivideSign, "2", true, "(1)　 .5　÷　 2", "　=　0… .5"},
        {"decimal divisor, remainder", "7", DivideSign, "2.5", true, "(1)　 7　÷　 2.5", "　=　2… 2"},
        {"decimal divisor, to the end", "7", DivideSign, "2.5", false, "(1)　 7　÷　 2.5", "　=　2.8"},
        {"whole part of seven digits keeps one decimal", "10000000", DivideSign, "3", false,
         "(1)　 10000000　÷　 3", "　=　3333333.3"},
        {"rounded up to a whole number", "10", DivideSign, "1.0000000001", false, "(1)　 10　÷　 1.0000000001",
         "　=　10"},
        {"dividend past 2^24", "16777217", DivideSign, "2", true, "(1)　 16777217　÷　 2", "　=　8388608… 1"},
        {"dividend past 2^24 off", "16777217", DivideSign, "2", false, "(1)　 16777217　÷　 2", "　=　8388608.5"},
        {"nine digits by ten", "123456789", DivideSign, "10", true, "(1)　 123456789　÷　 10", "　=　12345678… 9"},
        {"nine digits by ten off", "123456789", DivideSign, "10", false, "(1)　 123456789　÷　 10",
         "　=　12345678.9"},
        {"largest 32-bit dividend", "2147483647", DivideSign, "2", true, "(1)　 2147483647　÷　 2",
         "　=　1073741823… 1"},
        {"largest 32-bit dividend off", "2147483647", DivideSign, "2", false, "(1)　 2147483647　÷　 2",
         "　=　1073741823.5"},
        {"beyond 32 bits", "3000000000", DivideSign, "7", true, "(1)　 3000000000　÷　 7", "　=　428571428… 4"},
        {"beyond 32 bits, to the end", "3000000000", DivideSign, "7", false, "(1)　 3000000000　÷　 7",
         "　=　428571428.6"},
        {"beyond 32 bits, ending", "3000000000", DivideSign, "8", true, "(1)　 3000000000　÷　 8", "　=　375000000"},
        {"whole quotient above single digits", "100000000", DivideSign, "3", true, "(1)　 100000000　÷　 3",
         "　=　33333333… 1"},
        {"second point ends the number", "1.2.3", PlusSign, "1", true, "(1)　 1.2　＋　 1", "　=　2.2"},
        {"eighteen digits", eighteenDigits, PlusSign, "1", true, "(1)　 " + eighteenDigits + "　＋　 1",
         "　=　1000000000000000000"},
        {"largest product", thirtySixDigits, TimesSign, thirtySixDigits, true,
         "(1)　 " + thirtySixDigits + "　×　 " + thirtySixDigits,
         "　=　999999999999999999999999999999999998.000000000000000000000000000000000001"},
        {"leading and trailing zeros not counted", "000" + eighteenDigits + ".5000", PlusSign, "1", true,
         "(1)　 " + eighteenDigits + ".5　＋　 1", "　=　1000000000000000000.5"},
        {"operand of nineteen digits", nineteenDigits, PlusSign, "1", true, "", TooManyDigitsMessage},
        {"twenty-one digits times itself", twentyZeros, TimesSign, twentyZeros, true, "", TooManyDigitsMessage},
        {"nineteen places", "1", PlusSign, "0.0000000000000000001", true, "", TooManyDigitsMessage},
        {"operand of fifty digits", fifty, PlusSign, "1", true, "", TooManyDigitsMessage},
        {"divisor of fifty digits", "1", DivideSign, fifty, true, "", TooManyDigitsMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationOutcome outcome = Calculate(c.first, c.sign, c.second, c.remainderMode);
        // An empty expected expression marks a refusal: no calculation, and the message in place
        // of the answer.
        if (c.expression.isEmpty()) {
            EXPECT_FALSE(outcome.calculation);
            EXPECT_EQ(outcome.message, c.answer);
            continue;
        }
        // ASSERT rather than EXPECT, since the lines after it dereference the calculation.
        ASSERT_TRUE(outcome.calculation);
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_EQ(ExpressionText(1, *outcome.calculation), c.expression);
        EXPECT_EQ(AnswerText(*outcome.calculation), c.answer);
    }
}

// With an operand or the sign empty, Calculate forms nothing and, unlike division by zero, gives
// no message either.
TEST(CalculatorArithmeticTest, NothingHappensWithAnOperandOrTheSignMissing)
{
    const QString cases[][3] = {{"", "＋", "3"}, {"3", "＋", ""}, {"", "", ""}, {"3", "", "4"}};
    for (const auto &c : cases) {
        const CalculationOutcome outcome = Calculate(c[0], c[1], c[2], true);
        EXPECT_FALSE(outcome.calculation) << c[0].toStdString() << c[1].toStdString() << c[2].toStdString();
        EXPECT_TRUE(outcome.message.isEmpty());
    }
}

// The stored result text begins with the blank that stands for a plus sign, which AnswerText
// leaves out after its equals sign; the entry number is written unpadded, so entry 50 opens with
// (50) and one full-width blank.
TEST(CalculatorArithmeticTest, ResultTextKeepsItsBlankAndTheEntryNumberHasNone)
{
    const CalculationOutcome outcome = Calculate("7", DivideSign, "2", true);
    ASSERT_TRUE(outcome.calculation);
    EXPECT_EQ(outcome.calculation->resultText, QStringLiteral(" 3… 1"));
    EXPECT_TRUE(ExpressionText(50, *outcome.calculation).startsWith(QStringLiteral("(50)　")));
}

// ReadOperand drops zeros before the whole digits and after the last decimal, reads a lone point
// or an empty text as 0, and stops at a second point, so 1.2.3 reads as 1.2. Nineteen digits on
// either side of the point give no value.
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

// ---- The same calculations in exact rational arithmetic, worked out apart from the
// calculator's: whole numbers as decimal digits, division by repeated subtraction.

// A whole number of any size: its decimal digits, the lowest first, no zero at the top.
using Digits = std::vector<int>;

// Reads a run of digits into the lowest-first form and drops zeros at the top, so 007 becomes {7}
// and 000 the empty vector, which is zero here. The text must hold digits only.
Digits DigitsOf(const QString &text)
{
    Digits digits;
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        digits.push_back(text[i].digitValue());
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
    return digits;
}

// As neither side has a zero at the top, the longer number is the larger; equal lengths compare
// from the top digit down. Returns -1, 0 or 1.
int Compare(const Digits &a, const Digits &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Multiplies by ten to the power zeros by putting zeros at the low end; zero stays the empty
// vector, so no zero appears at the top.
Digits Shifted(Digits a, size_t zeros)
{
    if (!a.empty())
        a.insert(a.begin(), zeros, 0);
    return a;
}

// Column addition from the lowest digit, running on while a carry is left: 95 + 7 goes 12 → 2
// carry 1, 10 → 0 carry 1, then 1, giving 102.
Digits Add(const Digits &a, const Digits &b)
{
    Digits sum;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int value = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        sum.push_back(value % 10);
        carry = value / 10;
    }
    return sum;
}

// a - b for a >= b.
Digits Subtract(const Digits &a, const Digits &b)
{
    Digits difference;
    int borrow = 0;
    // A borrow taken at one digit is paid at the next; with a >= b none is left after the top
    // digit.
    for (size_t i = 0; i < a.size(); ++i) {
        int value = a[i] - borrow - (i < b.size() ? b[i] : 0);
        borrow = value < 0 ? 1 : 0;
        difference.push_back(value + 10 * borrow);
    }
    // Subtraction can empty the top digits (100 - 99 leaves 001), so they are trimmed to keep the
    // form.
    while (!difference.empty() && difference.back() == 0)
        difference.pop_back();
    return difference;
}

// Schoolbook multiplication: every digit product is first added into the column of its place, and
// the carries are made afterwards in one pass.
Digits Multiply(const Digits &a, const Digits &b)
{
    if (a.empty() || b.empty())
        return {};
    // A product of m and n digits has at most m + n digits, so these columns always hold it; the
    // top one may stay zero and is trimmed below.
    std::vector<long> columns(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            columns[i + j] += a[i] * b[j];
    Digits product;
    long carry = 0;
    for (const long column : columns) {
        const long value = column + carry;
        product.push_back(static_cast<int>(value % 10));
        carry = value / 10;
    }
    while (!product.empty() && product.back() == 0)
        product.pop_back();
    return product;
}

// The next digit of a long division: how often the divisor goes into remainder × 10 + digit,
// taken away from the remainder in place.
int NextDigit(Digits &remainder, int digit, const Digits &divisor)
{
    // Putting the new digit at the low end multiplies the remainder by ten and adds the digit.
    remainder.insert(remainder.begin(), digit);
    // A zero remainder with a zero digit becomes {0}, which must go back to the empty vector
    // before Compare can be used.
    while (!remainder.empty() && remainder.back() == 0)
        remainder.pop_back();
    int count = 0;
    // Repeated subtraction: the remainder was below the divisor before the shift, so it is now
    // below ten divisors and the count ends between 0 and 9.
    for (; Compare(remainder, divisor) >= 0; ++count) {
        int borrow = 0;
        // Takes the divisor from the remainder digit by digit in place; as the remainder is at
        // least the divisor, the last borrow is zero.
        for (size_t i = 0; i < remainder.size(); ++i) {
            remainder[i] -= borrow + (i < divisor.size() ? divisor[i] : 0);
            borrow = remainder[i] < 0 ? 1 : 0;
            remainder[i] += 10 * borrow;
        }
        while (!remainder.empty() && remainder.back() == 0)
            remainder.pop_back();
    }
    return count;
}

// units × 10^-places, negative or not.
struct Exact {
    // Lowest digit first, empty for zero.
    Digits units;
    // How many low digits lie after the point: units {5} with places 1 is 0.5.
    int places = 0;
    bool negative = false;
};

// Trailing decimal zeros go, zeros are added in front so at least one digit stands before the
// point, and a minus goes ahead. Units {5}, places 1: 5, padded to 05, the point set one from the
// end, 0.5. A zero value gives 0 with no sign, even when marked negative.
QString PlainText(const Exact &value)
{
    QString digits;
    for (size_t i = value.units.size(); i-- > 0;)
        digits += QChar(u'0' + value.units[i]);
    int places = value.places;
    while (places > 0 && digits.endsWith(u'0')) {
        digits.chop(1);
        --places;
    }
    if (digits.isEmpty())
        return QStringLiteral("0");
    if (places > 0) {
        digits = QString(std::max<qsizetype>(0, places + 1 - digits.size()), u'0') + digits;
        digits.insert(digits.size() - places, u'.');
    }
    return value.negative ? u'-' + digits : digits;
}

// The form for a result or a divisor: the zero before the point is dropped and a blank takes the
// place of a plus sign, so 0.5 is written " .5", -0.3 is "-.3" and 46 is " 46".
QString BlankLed(const Exact &value)
{
    QString plain = PlainText(value);
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    if (plain.startsWith(QStringLiteral("0.")))
        plain.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + plain;
}

// Values beginning 0. or -0. keep that zero and get no blank, as 0.2; all others go through
// BlankLed, so 12 becomes " 12".
QString WithLeadingZero(const Exact &value)
{
    const QString plain = PlainText(value);
    return plain.startsWith(QStringLiteral("0.")) || plain.startsWith(QStringLiteral("-0.")) ? plain : BlankLed(value);
}

// a / b for whole a and b, b not 0: the result text as the calculator writes it.
QString ExpectedQuotient(const Digits &a, const Digits &b, int places, bool remainderMode)
{
    Digits whole;
    Digits remainder;
    // Long division over a's digits from the top; each quotient digit is put at the low end, so
    // the first one found ends up highest and whole is lowest-first like every Digits value.
    for (size_t i = a.size(); i-- > 0;)
        whole.insert(whole.begin(), NextDigit(remainder, a[i], b));
    // A dividend smaller than the divisor in its top digits leaves zeros at the top of the
    // quotient; trimming them makes a zero quotient the empty vector.
    while (!whole.empty() && whole.back() == 0)
        whole.pop_back();
    // Both operands were scaled by ten to the places to become whole, so the remainder is scaled
    // back with the same places: 7.4 ÷ 2 is 74 ÷ 20, quotient 3, remainder 14, shown as 1.4. A
    // division with no remainder falls through in either mode and gets no decimals below.
    if (remainderMode && !remainder.empty())
        return BlankLed({whole, 0, false}) + QStringLiteral("…") + BlankLed({remainder, places, false});

    // Decimals until the division ends, or enough to round and to tell that it does not end.
    std::vector<int> decimals;
    // An ending quotient has no more decimals than the power of 2 or 5 in b, and b of n digits is
    // below 10^n, below 2^(4n), so 4n decimals reach its end. A quotient that does not end is at
    // least 1/b, with fewer than n zeros after the point, so ten more cover its seven shown digits
    // and the one used to round.
    const size_t enough = 4 * b.size() + 10;
    while (!remainder.empty() && decimals.size() < enough)
        decimals.push_back(NextDigit(remainder, 0, b));
    Digits shown = whole;
    // If the division ended, every decimal found is shown exactly, however many.
    int shownPlaces = static_cast<int>(decimals.size());
    if (!remainder.empty()) {
        const int wholeDigits = static_cast<int>(whole.size());
        const int zeros = static_cast<int>(std::find_if(decimals.begin(), decimals.end(), [](int d) { return d != 0; }) -
                                           decimals.begin());
        // Seven significant digits: 10 ÷ 3 has one whole digit and shows six decimals, 2 ÷ 3 has
        // none and shows seven, 1 ÷ 3000000 has six zeros after the point and shows thirteen;
        // seven or more whole digits keep one decimal, so 10000000 ÷ 3 gives 3333333.3.
        shownPlaces = wholeDigits >= 7 ? 1 : (wholeDigits > 0 ? 7 - wholeDigits : zeros + 7);
    }
    // Appends the shown decimals to the whole part, one shift by ten and one addition each.
    for (int i = 0; i < shownPlaces; ++i)
        shown = Add(Shifted(shown, 1), decimals[i] == 0 ? Digits{} : Digits{decimals[i]});
    // Half up on the first decimal not shown, and the carry can reach the whole part: 10 ÷
    // 1.0000000001 is 9.999999999…, six nines are shown, the seventh rounds them to 10.000000, and
    // PlainText drops those zeros to give 10.
    if (!remainder.empty() && decimals[shownPlaces] >= 5)
        shown = Add(shown, Digits{1});
    return BlankLed({shown, shownPlaces, false});
}

struct Operand {
    QString text;
    Exact value;
};

// An operand as typed: 0 to 18 digits on each side of the point, any of them zeros.
Operand RandomOperand(std::mt19937_64 &random)
{
    const auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + static_cast<int>(random() % 10));
        return text;
    };
    // Up to eighteen digits on each side, the most ReadOperand accepts.
    const QString whole = digits(static_cast<int>(random() % 19));
    const int places = static_cast<int>(random() % 19);
    const QString fraction = digits(places);
    // The point is typed whenever there are decimals or no whole digits, and at random otherwise,
    // so texts like 12. and a lone point also occur. The value takes all digits with places equal
    // to the decimals typed; zeros ahead of the whole digits drop out in DigitsOf.
    const QString text = whole + (places > 0 || whole.isEmpty() || random() % 2 == 0 ? QStringLiteral(".") : QString()) + fraction;
    return {text, {DigitsOf(whole + fraction), places, false}};
}

// The two texts entry 1 should show; an empty expression stands for a refusal whose message is in
// answer.
struct Expected {
    QString expression;
    QString answer;
};

Expected ExpectedEntry(const Operand &a, const QString &sign, const Operand &b, bool remainderMode)
{
    // Sums, differences and quotients work on whole numbers: both operands are scaled to the
    // larger count of places, so 0.2 and 0.35 become 20 and 35 with two places. A product instead
    // multiplies the units as they are and adds their places.
    const int places = std::max(a.value.places, b.value.places);
    const Digits x = Shifted(a.value.units, places - a.value.places);
    const Digits y = Shifted(b.value.units, places - b.value.places);
    const bool division = sign == DivideSign;
    // Division operands are written like results, without a zero before the point; other operands
    // keep such a zero and then get no blank.
    const auto operandText = [division](const Exact &value) { return division ? BlankLed(value) : WithLeadingZero(value); };
    QString result;
    if (sign == PlusSign)
        result = WithLeadingZero({Add(x, y), places, false});
    else if (sign == MinusSign)
        result = Compare(x, y) >= 0 ? WithLeadingZero({Subtract(x, y), places, false})
                                    : WithLeadingZero({Subtract(y, x), places, true});
    else if (sign == TimesSign)
        result = WithLeadingZero({Multiply(a.value.units, b.value.units), a.value.places + b.value.places, false});
    else if (y.empty())
        return {QString(), DivisionByZeroMessage};
    else
        result = ExpectedQuotient(x, y, places, remainderMode);
    return {QStringLiteral("(1)　") + operandText(a.value) + QStringLiteral("　") + sign + QStringLiteral("　") +
                operandText(b.value),
            QStringLiteral("　=　") + result.trimmed()};
}

TEST(CalculatorArithmeticTest, EveryLengthAgreesWithExactRationalArithmetic)
{
    // A fixed seed draws the same 2000 pairs, 250 for each sign in each mode, on every run, so a
    // failure can be repeated.
    std::mt19937_64 random(56);
    for (const QString &sign : {PlusSign, MinusSign, TimesSign, DivideSign}) {
        for (const bool remainderMode : {true, false}) {
            for (int i = 0; i < 250; ++i) {
                const Operand a = RandomOperand(random);
                const Operand b = RandomOperand(random);
                const Expected expected = ExpectedEntry(a, sign, b, remainderMode);
                const CalculationOutcome outcome = Calculate(a.text, sign, b.text, remainderMode);
                const QString trace = a.text + u' ' + sign + u' ' + b.text + (remainderMode ? " (remainder)" : "");
                // For a refusal only the message is compared; whether a calculation came back is
                // not checked.
                if (expected.expression.isEmpty()) {
                    ASSERT_EQ(outcome.message, expected.answer) << trace.toStdString();
                    continue;
                }
                ASSERT_TRUE(outcome.calculation) << trace.toStdString();
                ASSERT_EQ(ExpressionText(1, *outcome.calculation), expected.expression) << trace.toStdString();
                ASSERT_EQ(AnswerText(*outcome.calculation), expected.answer) << trace.toStdString();
            }
        }
    }
}

} // namespace
