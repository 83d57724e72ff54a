/*
 * Routes fraction-mode work to reduction or ratio calls while either box is ticked, and to
 * fraction calls otherwise; outside fraction mode, replacement uses the plain call.
 */
#include "main/problem_set_calls.h"

void GenerateFractionModeSet(ProblemSetCalls &calls)
{
    if (calls.ReductionOrRatioChosen())
        calls.GenerateReduceSet();
    else
        calls.GenerateFractionSet();
}

void ReplaceProblemOfCurrentKind(ProblemSetCalls &calls, int index)
{
    if (!calls.FractionMode())
        calls.ReplaceProblem(index);
    else if (calls.ReductionOrRatioChosen())
        calls.ReplaceReduceProblem(index);
    else
        calls.ReplaceFractionProblem(index);
}
