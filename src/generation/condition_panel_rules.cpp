/*
 * Implements the condition panel's widget-free rules as stateless free functions. Each one maps a
 * combo number, a setting text or a carry choice to a list, a number or a display text. Digit
 * lists all start from the same twelve plain entries. Weighted carry choices add up to a code with
 * one decimal digit per column. The formula pattern rebuilds two operands from the last characters
 * of six digit settings.
 */
#include "generation/condition_panel_rules.h"

#include "common/numbers.h"

namespace panel {

namespace {

// Ten single digits followed by the two range entries, so every design list begins with the same
// twelve entries.
QStringList PlainDigitEntries()
{
    QStringList entries;
    for (int digit = 0; digit <= 9; ++digit)
        entries << QString::number(digit);
    entries << QStringLiteral("0～4") << QStringLiteral("5～9");
    return entries;
}

int LastCharacterDigit(const QString &setting)
{
    if (setting.isEmpty())
        return 0;
    const QChar last = setting.back();
    // Only an ASCII digit counts, so "0～4" contributes 4 and "RND" contributes 0.
    return (last >= u'0' && last <= u'9') ? last.unicode() - u'0' : 0;
}

double OperandOfFormula(const QString &hundreds, const QString &tens, const QString &ones, int divisor)
{
    // Example: settings "9", "0～4" and "RND" give 100×9 + 10×4 + 0 = 940, and divisor 100 makes
    // the operand 9.4.
    const int digits = 100 * LastCharacterDigit(hundreds) + 10 * LastCharacterDigit(tens) + LastCharacterDigit(ones);
    return static_cast<double>(digits) / divisor;
}

} // namespace

QStringList DesignDigitList(int combo)
{
    QStringList entries = PlainDigitEntries();
    // Only Combo1 gains "10". Combo3 and Combo6 gain the trailing-zero and asterisk entries. Any
    // other number keeps just the twelve plain entries.
    if (combo == 1)
        entries << QStringLiteral("10");
    if (combo == 3 || combo == 6)
        entries << QStringLiteral("00") << QStringLiteral("000") << QStringLiteral("0000") << QStringLiteral("00000")
                << QStringLiteral("**") << QStringLiteral("***") << QStringLiteral("****");
    return entries;
}

bool IsTrailingZeroSetting(const QString &text)
{
    return text == u"00" || text == u"000" || text == u"0000" || text == u"00000";
}

std::optional<int> CarryChoiceFromText(const QString &text, int columnWeight)
{
    if (text == CarryRequired)
        return 1 * columnWeight;
    if (text == CarryAbsent)
        return 2 * columnWeight;
    if (text == CarryEither)
        return 3 * columnWeight;
    return std::nullopt;
}

std::optional<QString> CarryTextForCodeCharacter(QChar code)
{
    switch (code.unicode()) {
    case u'1':
        return CarryRequired;
    case u'2':
        return CarryAbsent;
    case u'3':
        return CarryEither;
    default:
        return std::nullopt;
    }
}

QString CarryCodeFromChoices(int ones, int tens, int hundreds)
{
    // Each choice is already weighted by its column, so the sum keeps one digit per column: 200 +
    // 10 + 3 gives "213". A column with no choice leaves a 0, as in 200 + 0 + 1 giving "201".
    return QString::number(ones + tens + hundreds);
}

std::optional<QString> HundredsCarryForSetting(const QString &text)
{
    const std::optional<double> value = rt::NumericValue(text);
    if (!value)
        return std::nullopt;
    // Compares the parsed number, so any text rt::NumericValue reads as zero maps to absent.
    // CarryForSetting, by contrast, needs the exact text "0".
    return *value == 0 ? CarryAbsent : CarryEither;
}

QString CarryForSetting(const QString &text)
{
    return text == u"0" ? CarryAbsent : CarryEither;
}

int DivisorForPointOption(int index)
{
    // The index must be 0..3; 0 gives 1000 and 3 gives 1.
    static constexpr int divisors[] = {1000, 100, 10, 1};
    return divisors[index];
}

QString FormulaPatternText(const std::array<QString, 6> &s, const QString &op, int formulaDivisorA,
                           int formulaDivisorB)
{
    // Settings 0..2 build operand A and settings 3..5 build operand B, each in hundreds, tens,
    // ones order.
    const double a = OperandOfFormula(s[0], s[1], s[2], formulaDivisorA);
    const double b = OperandOfFormula(s[3], s[4], s[5], formulaDivisorB);
    return rt::Str(a) + op + rt::Str(b);
}

std::optional<QString> OperationName(const QString &op)
{
    if (op == Plus)
        return QStringLiteral("たし算");
    if (op == Divide)
        return QStringLiteral("わり算");
    if (op == Times)
        return QStringLiteral("かけ算");
    if (op == Minus)
        return QStringLiteral("ひき算");
    return std::nullopt;
}

} // namespace panel
