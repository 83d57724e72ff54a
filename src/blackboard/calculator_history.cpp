/*
 * Keeps up to 50 calculations in slots numbered from 1 and builds the two shown columns from them.
 * Add appends to the columns directly; StepBack, StepForward and Replace move the entry count and
 * rebuild both columns through ShowUpTo; Clear empties only the columns and the count.
 */
#include "blackboard/calculator_history.h"

namespace blackboard {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QChar IdeographicBlank(0x3000);

// Index 0 of each slot array stays unused.
bool IsSlot(int slot) { return slot >= 1 && slot <= MaxEntries; }

} // namespace

QString CalculatorHistory::ExpressionLine(int slot) const { return IsSlot(slot) ? expressionLines_[slot] : QString(); }

QString CalculatorHistory::AnswerLine(int slot) const { return IsSlot(slot) ? answerLines_[slot] : QString(); }

bool CalculatorHistory::Add(const Calculation &calculation)
{
    if (entryCount_ >= MaxEntries)
        return false;
    ++entryCount_;
    expressionLines_[entryCount_] = ExpressionText(entryCount_, calculation);
    answerLines_[entryCount_] = AnswerText(calculation);
    // Only here does a line get the extra ideographic blank; ShowUpTo rebuilds lines without it.
    shownExpressions_ += expressionLines_[entryCount_] + IdeographicBlank + LineEnd;
    shownAnswers_ += answerLines_[entryCount_] + LineEnd;
    return true;
}

bool CalculatorHistory::StepBack()
{
    // From entry 4 this shows entries 1 to 3, and slot 4 keeps its text for StepForward; StepBack
    // never goes below entry 1.
    if (entryCount_ < 2 || expressionLines_[entryCount_ - 1].isEmpty())
        return false;
    --entryCount_;
    ShowUpTo(entryCount_);
    return true;
}

bool CalculatorHistory::StepForward()
{
    // The bound is tested first so that at 50 the empty test never reads slot 51, past the array's
    // end.
    if (entryCount_ + 1 > MaxEntries || expressionLines_[entryCount_ + 1].isEmpty())
        return false;
    ++entryCount_;
    ShowUpTo(entryCount_);
    return true;
}

void CalculatorHistory::Clear()
{
    shownExpressions_.clear();
    shownAnswers_.clear();
    entryCount_ = 0;
}

bool CalculatorHistory::Replace(const QStringList &expressions, const QStringList &answers)
{
    const qsizetype count = expressions.size();
    if (count < 1 || count > MaxEntries || answers.size() != count)
        return false;
    for (int slot = 1; slot <= count; ++slot) {
        expressionLines_[slot] = expressions[slot - 1];
        answerLines_[slot] = answers[slot - 1];
    }
    entryCount_ = static_cast<int>(count);
    ShowUpTo(entryCount_);
    return true;
}

void CalculatorHistory::ShowUpTo(int last)
{
    shownExpressions_.clear();
    shownAnswers_.clear();
    for (int slot = 1; slot <= last; ++slot) {
        shownExpressions_ += expressionLines_[slot] + LineEnd;
        shownAnswers_ += answerLines_[slot] + LineEnd;
    }
}

} // namespace blackboard
