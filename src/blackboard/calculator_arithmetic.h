#pragma once
// The blackboard calculator's arithmetic without its window: reading a typed operand, the four
// computations, and the texts of an entry of the history.
//
// The operands are read exactly, with every digit typed, and the results are exact: sums,
// differences and products (123456789 ＋ 1 gives 123456790), and quotients that end, at any
// length (1234567890123456 ÷ 1 gives 1234567890123456). A quotient that does not end is
// rounded, a half up, at its last shown digit: 7 significant digits while its whole part has
// fewer than 7 (10 ÷ 3 gives 3.333333), otherwise its whole part and one decimal
// (3000000000 ÷ 7 gives 428571428.6). While the remainder mode is on, a division that leaves
// a remainder is written as the whole quotient "…" the exact remainder (7.4 ÷ 2 gives 3… 1.4).

#include "generation/exact_decimal.h"

#include <QString>
#include <optional>

namespace blackboard {

inline const QString TimesSign = QStringLiteral("×");
inline const QString PlusSign = QStringLiteral("＋");
inline const QString MinusSign = QStringLiteral("－");
inline const QString DivideSign = QStringLiteral("÷");

// Messages the first input line shows instead of an operand until the next key.
inline const QString DivisionByZeroMessage = QStringLiteral("０でわることはできません");
// The digits an operand may have on each side of the point.
inline constexpr int MaxOperandDigits = 18;
inline const QString TooManyDigitsMessage =
    QStringLiteral("けたが多すぎます（小数点の前後とも%1けたまで）").arg(MaxOperandDigits);
inline const QString HistoryFullMessage = QStringLiteral("計算は50問までです");

bool IsMessage(const QString &text);

// The exact value of a typed operand: its digits up to a second point; a point alone is 0.
// Nothing for an operand of more digits before or after the point (leading zeros
// before it and trailing zeros after it not counted), which the calculation refuses.
std::optional<gen::ExactDecimal> ReadOperand(const QString &text);

// A calculation ready to join the history: the operand texts as they stand in its expression,
// and the result text (with the blank the number text puts before a value of 0 or more).
struct Calculation {
    QString firstOperandText;
    QString sign;
    QString secondOperandText;
    QString resultText;
};

// Enter on two typed operands and a sign: the calculation, or the message that stands instead
// (a division by zero; an operand with more digits than the calculator takes).
// A sign that is not one of the four gives neither.
struct CalculationOutcome {
    std::optional<Calculation> calculation;
    QString message;
};
CalculationOutcome Calculate(const QString &first, const QString &sign, const QString &second, bool remainderMode);

// The text without the ASCII blanks around it; ideographic blanks stay.
QString TrimAsciiBlanks(const QString &text);

// "(k)　" + first operand + "　" + sign + "　" + second operand (the blanks are U+3000).
QString ExpressionText(int entry, const Calculation &calculation);
// "　=　" + the result without its ASCII blanks around it.
QString AnswerText(const Calculation &calculation);

} // namespace blackboard
