#pragma once
// The main window's problem-set procedures, as the registration frame and the
// problem lists call them. The main window implements them over its generators;
// each runs to its end (drawing may process pending events) before it returns.

class ProblemSetCalls {
public:
    virtual ~ProblemSetCalls() = default;

    virtual bool FractionMode() const = 0;
    // "約分の問題" (Check54) or "比の問題" (Check55) is ticked.
    virtual bool ReductionOrRatioChosen() const = 0;
    // Empties the problem list List1 and the answer list List2.
    virtual void ClearLists() = 0;

    // New sets into List1 and List2.
    virtual void GenerateProblemSet() = 0;
    virtual void GenerateFractionSet() = 0;
    virtual void GenerateReduceSet() = 0;
    // Row index (from 0) replaced by a newly drawn problem.
    virtual void ReplaceProblem(int index) = 0;
    virtual void ReplaceFractionProblem(int index) = 0;
    virtual void ReplaceReduceProblem(int index) = 0;
};

// A fraction-mode set: reduction or ratio problems while either box is ticked,
// fraction arithmetic otherwise.
void GenerateFractionModeSet(ProblemSetCalls &calls);
// Replaces a row with a problem of the kind the panel asks for now.
void ReplaceProblemOfCurrentKind(ProblemSetCalls &calls, int index);
