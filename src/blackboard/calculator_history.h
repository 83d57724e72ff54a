#pragma once
// The blackboard calculator's history: the texts of entries 1 to 50 in their slots, the number
// of the last entry shown, and the two columns shown on the board (each line ended by CR LF).
//
// Slots keep their texts when the history steps back or is erased, until a new entry of that
// number overwrites them, so stepping forward brings back entries stepped back over and, after
// an erase, the old entries one by one from entry 1.

#include "blackboard/calculator_arithmetic.h"

#include <QString>
#include <QStringList>
#include <array>

namespace blackboard {

inline constexpr int MaxEntries = 50;

class CalculatorHistory {
public:
    // The number of the last entry shown; 0 when none is shown.
    int EntryCount() const { return entryCount_; }
    // Slot k (1 to 50) of the expression and answer texts; empty outside.
    QString ExpressionLine(int slot) const;
    QString AnswerLine(int slot) const;

    // The expressions column: a line added by Add ends with one more ideographic blank,
    // a line shown again by a step has none.
    const QString &ShownExpressions() const { return shownExpressions_; }
    const QString &ShownAnswers() const { return shownAnswers_; }

    // Stores the calculation as entry EntryCount + 1 and shows it; false, with nothing
    // changed, when entry 50 is the last one.
    bool Add(const Calculation &calculation);
    // Shows one entry less; nothing (false) below two entries or when the slot before is empty.
    bool StepBack();
    // Shows the entry of the next slot again; nothing (false) at 50 or when that slot is empty.
    bool StepForward();
    // Empties both columns and starts again from entry 1; the slots keep their texts.
    void Clear();
    // Shows the entries of a loaded file instead: expression and answer k (from index k - 1)
    // go to slot k and are shown as they stand; slots above them keep their texts. Nothing
    // (false) unless both lists hold the same number of entries, 1 to 50.
    bool Replace(const QStringList &expressions, const QStringList &answers);

private:
    void ShowUpTo(int last);

    std::array<QString, MaxEntries + 1> expressionLines_;
    std::array<QString, MaxEntries + 1> answerLines_;
    int entryCount_ = 0;
    QString shownExpressions_;
    QString shownAnswers_;
};

} // namespace blackboard
