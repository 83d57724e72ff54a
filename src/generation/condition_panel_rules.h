#pragma once
// The condition panel's rules that need no widget: the design lists of the digit
// combos, the carry choices and code, the decimal divisors and the formula pattern.

#include "generation/panel_settings.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace panel {

// The operator texts, as the generator reads them.
inline const QString &Plus = gen::PlusSign;
inline const QString &Minus = gen::MinusSign;
inline const QString &Times = gen::TimesSign;
inline const QString &Divide = gen::DivideSign;

inline const QString CarryRequired = QStringLiteral("あり");
inline const QString CarryAbsent = QStringLiteral("なし");
inline const QString CarryEither = QStringLiteral("どちらも");

// The green (&HBBGGRR) of the edit band the condition panels stand on.
inline constexpr quint32 EditBandGreen = 0x008000;

// The entry the fixed mode appends to every digit list.
inline const QString RandomEntry = QStringLiteral("RND");
// What an emptied digit setting becomes, and what the released mode writes.
inline const QString DefaultDigitSetting = QStringLiteral("9");

// The list a digit combo has by design; combo is 1..6 (Combo1..Combo6).
QStringList DesignDigitList(int combo);

// "00", "000", "0000" or "00000".
bool IsTrailingZeroSetting(const QString &text);

// The carry choice a carry combo's text selects in a column of the given weight
// (1 ones, 10 tens, 100 hundreds): required 1, absent 2, either 3, times the weight.
// Any other text selects nothing.
std::optional<int> CarryChoiceFromText(const QString &text, int columnWeight);

// What a carry combo shows for one character of a carry code: required for "1",
// absent for "2", either for "3"; nothing for any other character (the "0" of 201).
std::optional<QString> CarryTextForCodeCharacter(QChar code);

// The carry code of the three choices: their sum written in decimal.
QString CarryCodeFromChoices(int ones, int tens, int hundreds);

// What the hundreds carry combo shows for B's hundreds setting: absent for the
// number 0, either for any other number, nothing (unchanged) for a text that is no number.
std::optional<QString> HundredsCarryForSetting(const QString &text);

// What the tens or ones carry combo shows for a digit setting: absent for "0", else either.
QString CarryForSetting(const QString &text);

// The divisor of a decimal-point option: 0 before the hundreds .. 3 whole number.
int DivisorForPointOption(int index);

// The formula pattern, e.g. " 999＋ 999": each operand is built from the last
// character of its three settings (a non-digit counts 0) and divided by its divisor.
QString FormulaPatternText(const std::array<QString, 6> &digitSettings, const QString &op,
                           int formulaDivisorA, int formulaDivisorB);

// Status-bar panel 1's name of an operator; nothing for another text.
std::optional<QString> OperationName(const QString &op);

} // namespace panel
