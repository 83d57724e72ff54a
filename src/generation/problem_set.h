#pragma once
// Problem sets: the problem lines of List1 and, row for row, the answer lines of
// List2, drawn from the condition panel's settings; one problem can be replaced.

#include "generation/answer_marks.h"
#include "generation/operand_drawing.h"
#include "generation/panel_settings.h"
#include "generation/problem_texts.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace gen {

inline const QString NoProblemMessage =
    QStringLiteral("条件に合う問題を作ることができませんでした。条件を見直してください。");
inline const QString NoProblemTitle = QStringLiteral("エラーメッセージ");

struct ProblemLists {
    QStringList List1; // problems
    QStringList List2; // answers
};

enum class GenerationStatus {
    Completed,
    NoProblemPossible, // a problem ran out of attempts; the teacher was told
    Cancelled,         // CancelGeneration was requested while drawing
    Busy,              // a set was already being drawn; nothing was done
};

struct GenerationOutcome {
    GenerationStatus status = GenerationStatus::Completed;
    bool Command2Shown = false;                      // the テスト button is to be made visible
    std::optional<RowLabelColours> rowLabelColours;  // set when the answer marks ran
    std::optional<int> List1TopIndex;                // the row List1 is to scroll to
    int LastProblemIndex = 11;
};

// How the window binds the hooks: drawing.pumpEvents runs the pending events and
// copies the panel into the settings object being drawn from; drawing.checkConditions
// runs the panel's condition check (and copies the panel again, as the check may
// rewrite a digit combo); reportFailure shows an OK message box with that title.
struct GenerationHooks {
    DrawingHooks drawing;
    // Shows a message to the teacher (text, title).
    std::function<void(const QString &, const QString &)> reportFailure;
};

class ProblemGenerator {
public:
    explicit ProblemGenerator(GenerationHooks hooks = {});

    // Replaces the lists by a new set. The settings are read again at every attempt,
    // so a pump hook may refresh them while the set is drawn.
    GenerationOutcome GenerateProblemSet(const PanelSettings &settings, ProblemLists &lists);
    // Replaces row index by a new problem appended at the end; an index outside
    // the answer list replaces nothing. A row that cannot be redrawn is kept.
    GenerationOutcome ReplaceProblem(const PanelSettings &settings, ProblemLists &lists, int index);

    bool isDrawing() const { return m_drawing; }
    // Asks a running set to stop after the problem being drawn.
    void RequestCancel() { m_operands.CancelGeneration = true; }

    OperandState &operands() { return m_operands; }
    const ProblemTexts &texts() const { return m_texts; }

private:
    // One problem of the set appended to the lists; false when drawing stopped.
    bool AddProblem(const PanelSettings &settings, ProblemLists &lists);
    bool AddDivisionProblem(const PanelSettings &settings, ProblemLists &lists);
    bool DrawOneProblem(const PanelSettings &settings, ProblemLists &lists);
    // Clears CancelGeneration after drawing stopped and tells the teacher when
    // a problem ran out of attempts.
    GenerationStatus EndStoppedDrawing();

    GenerationHooks m_hooks;
    DrawingSession m_session;
    OperandState m_operands;
    ProblemTexts m_texts;
    bool m_drawing = false;
};

} // namespace gen
