/*
 * Draws a whole problem set, or one replacement problem, into List1 and List2, which run row for
 * row. GenerateProblemSet and ReplaceProblem both return Busy while m_drawing is set. Otherwise
 * they hold the flag through a DrawingGuard, prepare the zero multipliers and call DrawOneProblem.
 * DrawOneProblem starts a session problem and passes division to its own loop. When a drawing
 * stops, EndStoppedDrawing decides between cancelled and exhausted. After a successful drawing,
 * the answer marks run from the row List1 is to show.
 */
#include "generation/problem_set.h"

namespace gen {

namespace {

// Marks the generator busy for the length of one drawing.
class DrawingGuard {
public:
    // The flag is set here and cleared in the destructor, so every return path out of a drawing,
    // early ones included, leaves the generator idle. Copying is deleted so that no second guard
    // can clear the flag while the drawing still runs.
    explicit DrawingGuard(bool &drawing) : m_drawing(drawing) { m_drawing = true; }
    ~DrawingGuard() { m_drawing = false; }
    DrawingGuard(const DrawingGuard &) = delete;
    DrawingGuard &operator=(const DrawingGuard &) = delete;

private:
    bool &m_drawing;
};

void Append(ProblemLists &lists, const ProblemLine &line)
{
    lists.List1.append(line.problem);
    lists.List2.append(line.answer);
}

// The row List1 scrolls to after row index was replaced: the start of its page of twelve.
int PageTop(int index) { return index <= 11 ? 0 : (index <= 23 ? 12 : 24); }

} // namespace

ProblemGenerator::ProblemGenerator(GenerationHooks hooks)
    : m_hooks(std::move(hooks)), m_session(m_hooks.drawing)
{
}

GenerationOutcome ProblemGenerator::GenerateProblemSet(const PanelSettings &settings, ProblemLists &lists)
{
    GenerationOutcome outcome;
    // "24問" forces index 23, so problems 0..23 are drawn (24 rows); otherwise the panel's value is
    // used, for example 11 gives 12 rows.
    outcome.LastProblemIndex = settings.Option23Selected ? 23 : settings.LastProblemIndex;
    // This check comes before the guard, so a call made while a set is being drawn changes neither
    // the lists nor the flag.
    if (m_drawing) {
        outcome.status = GenerationStatus::Busy;
        return outcome;
    }
    DrawingGuard guard(m_drawing);
    PrepareZeroMultipliers(settings, m_operands);
    // The lists are emptied before the first problem, so a set that stops partway keeps only the
    // rows drawn so far.
    lists = {};
    for (int i = 0; i <= outcome.LastProblemIndex; ++i) {
        if (!DrawOneProblem(settings, lists)) {
            outcome.status = EndStoppedDrawing();
            return outcome;
        }
    }
    outcome.Command2Shown = true;
    // A new set is shown from its first row.
    outcome.rowLabelColours = MarkAnswers(settings.answerMarks, lists.List1, lists.List2, 0);
    return outcome;
}

GenerationOutcome ProblemGenerator::ReplaceProblem(const PanelSettings &settings, ProblemLists &lists, int index)
{
    GenerationOutcome outcome;
    outcome.LastProblemIndex = settings.LastProblemIndex;
    if (m_drawing) {
        outcome.status = GenerationStatus::Busy;
        return outcome;
    }
    DrawingGuard guard(m_drawing);
    PrepareZeroMultipliers(settings, m_operands);
    // An index outside List2 returns Completed with the lists untouched, after the zero
    // multipliers were already prepared.
    if (index < 0 || index >= lists.List2.size())
        return outcome;
    // The new problem is drawn first so that a row that cannot be redrawn stays.
    ProblemLists added;
    if (!DrawOneProblem(settings, added)) {
        outcome.status = EndStoppedDrawing();
        return outcome;
    }
    // List1 may be shorter than List2, so its row is removed only when it exists. The new lines go
    // to the end of both lists, not back to the index.
    if (index < lists.List1.size())
        lists.List1.removeAt(index);
    lists.List2.removeAt(index);
    lists.List1 += added.List1;
    lists.List2 += added.List2;
    outcome.List1TopIndex = PageTop(index);
    outcome.rowLabelColours = MarkAnswers(settings.answerMarks, lists.List1, lists.List2, *outcome.List1TopIndex);
    return outcome;
}

bool ProblemGenerator::DrawOneProblem(const PanelSettings &settings, ProblemLists &lists)
{
    m_session.startProblem();
    return settings.isDivision() ? AddDivisionProblem(settings, lists) : AddProblem(settings, lists);
}

bool ProblemGenerator::AddProblem(const PanelSettings &settings, ProblemLists &lists)
{
    if (!GenerateOperands(settings, m_operands, m_session))
        return false;
    Append(lists, WriteProblem(settings, m_operands.valueA(settings), m_operands.valueB(settings), m_texts));
    return true;
}

bool ProblemGenerator::AddDivisionProblem(const PanelSettings &settings, ProblemLists &lists)
{
    // A zero divisor, or a nonzero remainder under "なしA", draws again. The loop ends only when
    // GenerateOperands gives up or a problem is accepted.
    for (;;) {
        if (!GenerateOperands(settings, m_operands, m_session))
            return false;
        const ExactDecimal b = m_operands.baseValueB(settings);
        if (b.isZero())
            continue;
        const std::optional<ProblemLine> line =
            WriteDivisionProblem(settings, m_operands.baseValueA(settings), b, m_texts);
        if (settings.remainder == RemainderMode::ExactQuotient && !m_texts.RemainderValue.isZero())
            continue;
        // With no remainder mode there is no line, so nothing is appended, yet the problem still
        // counts as drawn.
        if (line)
            Append(lists, *line);
        return true;
    }
}

GenerationStatus ProblemGenerator::EndStoppedDrawing()
{
    // CancelGeneration is cleared however the drawing stopped, so the next drawing starts
    // uncancelled. A stop without an exhausted session is treated as a cancel, and the exhausted
    // mark is cleared before the teacher is told.
    m_operands.CancelGeneration = false;
    if (!m_session.exhausted())
        return GenerationStatus::Cancelled;
    m_session.clearExhausted();
    if (m_hooks.reportFailure)
        m_hooks.reportFailure(NoProblemMessage, NoProblemTitle);
    return GenerationStatus::NoProblemPossible;
}

} // namespace gen
