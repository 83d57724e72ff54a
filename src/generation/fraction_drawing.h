#pragma once
// What the fraction generators read of the fraction panel, and the drawing of one
// operand's five digits from its settings.

#include "generation/answer_marks.h"
#include "generation/fraction_arithmetic.h"
#include "generation/panel_settings.h"

#include <QString>
#include <array>

namespace gen {

// The five settings of an operand: Combo51(0..4) for A, Combo53(0..4) for B.
enum FractionPosition {
    FracWholePart = 0,
    FracNumeratorTens,
    FracNumeratorOnes,
    FracDenominatorTens,
    FracDenominatorOnes,
    FractionPositionCount
};

using FractionDigitTexts = std::array<QString, FractionPositionCount>;
// The drawn digits of an operand (FracADigits, FracBDigits).
using FractionDigits = std::array<int, FractionPositionCount>;

inline const QString FractionRandomSetting = QStringLiteral("RND");

struct FractionOperandSettings {
    FractionDigitTexts digits = {QStringLiteral("0"), QStringLiteral("0"), FractionRandomSetting,
                                 QStringLiteral("0"), FractionRandomSetting};
    bool wholeNumber = false; // "整数": FractionAInteger / FractionBInteger
};

// What a problem set of the fraction panel is made of.
enum class FractionKind {
    Arithmetic, // A op B
    Reduction,  // "約分の問題": a fraction to reduce
    Ratio,      // "比の問題": a ratio to write in lowest terms
};

struct FractionSettings {
    FractionOperandSettings A;        // Combo51(0..4), Check3
    FractionOperandSettings B;        // Combo53(0..4), Check4
    QString operatorText = PlusSign;  // Combo52
    bool commonDenominator = false;   // Check51 "共通分母"
    bool fixedDigits = false;         // Option53 "固定"; released ("解除") otherwise
    bool mixedNumbers = false;        // Option52 "仮分数表示" "なし"
    FractionKind kind = FractionKind::Arithmetic; // Check54 / Check55
    AnswerMarkSettings answerMarks;
};

// Draws each digit from its setting: "0" and "1" are themselves; a digit k of "2".."9"
// is k when fixed, else uniform in 1..k; "RND" is uniform in 1..8 when fixed, 1..9 when
// released; any other text leaves the digit as it was.
void DrawFractionDigits(const FractionDigitTexts &settings, bool fixed, FractionDigits &digits);

// The operand of drawn digits: numerator 10 × tens + ones over denominator 10 × tens + ones.
FractionOperand OperandOfDigits(const FractionDigits &digits);

} // namespace gen
