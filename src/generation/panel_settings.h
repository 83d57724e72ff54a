#pragma once
// What the problem generators read of the condition panel: a plain copy of the
// controls' state, filled by the panel and read afresh at every drawing attempt.

#include "generation/answer_marks.h"
#include "generation/units.h"

#include <QString>
#include <array>

namespace gen {

inline const QString PlusSign = QStringLiteral("＋");
inline const QString MinusSign = QStringLiteral("－");
inline const QString TimesSign = QStringLiteral("×");
inline const QString DivideSign = QStringLiteral("÷");

// The six digit combos, Combo1..Combo6, in drawing order.
enum DigitIndex { AHundreds = 0, ATens, AOnes, BHundreds, BTens, BOnes, DigitCount };

struct DigitSetting {
    QString text = QStringLiteral("9");
    bool fixed = false; // the combo's back colour is yellow ("固定")
};

// The remainder option of "わり算のあまり" that is selected.
enum class RemainderMode {
    None,
    WithRemainder, // Option6 "あり"
    ExactQuotient, // Option7 "なしA　（商が整数）"
    DivideOut,     // Option26 "なしB"
};

struct PanelSettings {
    std::array<DigitSetting, DigitCount> digits; // Combo1..Combo6
    QString operatorText = PlusSign;              // Combo7
    int DivisorA = 1;                             // 1, 10, 100 or 1000
    int DivisorB = 1;
    RemainderMode remainder = RemainderMode::None;
    bool excludeOneA = false; // Check7 "【Aの値】で１を除く"
    bool excludeOneB = false; // Check6 "【Ｂの値】で１を除く"
    QString CarryCode = QStringLiteral("333");
    UnitSettings units;
    bool Option31Selected = true;  // "４桁コンマ" "なし"; commas otherwise
    bool Option23Selected = false; // "24問"
    int LastProblemIndex = 11;     // 11, 23 or 35
    AnswerMarkSettings answerMarks;

    const QString &digitText(DigitIndex index) const { return digits[index].text; }
    bool isDivision() const { return operatorText == DivideSign; }
};

} // namespace gen
