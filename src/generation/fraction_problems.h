#pragma once
// Fraction, reduction and ratio problem sets: ten problems in List1, their answers
// row for row in List2, and the parts of every problem in the fraction rows that the
// fraction sheet prints. One problem can be replaced by a new one at the end.

#include "generation/fraction_drawing.h"
#include "generation/problem_set.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace gen {

inline const QString ZeroDenominatorMessage = QStringLiteral("分母が０に設定されています");
inline const QString ZeroDenominatorTitle = QStringLiteral("エラーメッセージ");

inline constexpr int FractionSetSize = 10;

// The parts of one problem as the problem line shows them, with the kind and the
// whole-number settings it was made with. Numbers are texts in the blank-led form;
// a whole-number operand has numerator " 0" and denominator " 1". Reduction and ratio
// problems use operand A only (whole part 0).
struct FractionRow {
    QString problem; // the List1 line the row belongs to
    FractionKind kind = FractionKind::Arithmetic;
    bool FractionAInteger = false;
    bool FractionBInteger = false;
    int FracRowAWhole = 0;
    QString FracRowANumerator;
    QString FracRowADenominator;
    QString FracRowOperator;
    int FracRowBWhole = 0;
    QString FracRowBNumerator;
    QString FracRowBDenominator;
    QString FracRowAnswer; // the List2 line of the row
};

// Row i belongs to line i of List1 and List2. The main window empties the rows
// whenever it fills the lists with anything else.
using FractionRows = QList<FractionRow>;

// True when every row belongs to the line of the same index and every line has its row.
bool RowsMatchLists(const FractionRows &rows, const ProblemLists &lists);

struct FractionOutcome {
    GenerationStatus status = GenerationStatus::Completed;
    std::optional<RowLabelColours> rowLabelColours; // set when the answer marks ran
};

class FractionGenerator {
public:
    // Shows a message to the teacher (text, title).
    using ReportFailure = std::function<void(const QString &, const QString &)>;

    explicit FractionGenerator(ReportFailure reportFailure = {});

    // A new set of the kind the settings ask for, in place of the lists and rows.
    FractionOutcome GenerateSet(const FractionSettings &settings, ProblemLists &lists, FractionRows &rows);
    // Replaces row index by a new problem of the kind the settings ask for; topRow is
    // the first row in view, for the answer marks.
    FractionOutcome ReplaceProblem(const FractionSettings &settings, ProblemLists &lists, FractionRows &rows,
                                   int index, int topRow = 0);

    FractionOutcome GenerateFractionSet(const FractionSettings &settings, ProblemLists &lists, FractionRows &rows);
    FractionOutcome ReplaceFractionProblem(const FractionSettings &settings, ProblemLists &lists,
                                           FractionRows &rows, int index, int topRow = 0);
    // Reduction or ratio problems, by settings.kind.
    FractionOutcome GenerateReduceSet(const FractionSettings &settings, ProblemLists &lists, FractionRows &rows);
    FractionOutcome ReplaceReduceProblem(const FractionSettings &settings, ProblemLists &lists,
                                         FractionRows &rows, int index, int topRow = 0);

    bool isDrawing() const { return m_drawing; }
    const FractionDigits &FracADigits() const { return m_aDigits; }
    const FractionDigits &FracBDigits() const { return m_bDigits; }

private:
    enum class DrawResult { Drawn, ZeroDenominator, OutOfAttempts };
    struct MadeProblem {
        DrawResult result = DrawResult::Drawn;
        FractionRow row;
        bool divisionByZero = false;
    };
    using MakeProblem = MadeProblem (FractionGenerator::*)(const FractionSettings &);

    FractionOutcome GenerateWith(MakeProblem make, const FractionSettings &settings, ProblemLists &lists,
                                 FractionRows &rows);
    FractionOutcome ReplaceWith(MakeProblem make, const FractionSettings &settings, ProblemLists &lists,
                                FractionRows &rows, int index, int topRow);

    MadeProblem MakeFractionProblem(const FractionSettings &settings);
    MadeProblem MakeReduceProblem(const FractionSettings &settings);
    // Draws an operand's digits until its numerator is no multiple of its denominator
    // (any operand passes when it is a whole number), within the problem's attempts.
    DrawResult DrawFraction(const FractionOperandSettings &operand, bool fixed, FractionDigits &digits);

    // Tells the teacher why a problem could not be made; the status it ends with.
    GenerationStatus ReportStop(DrawResult result);
    void Report(const QString &text, const QString &title) const;

    ReportFailure m_reportFailure;
    DrawingSession m_session;
    FractionDigits m_aDigits{};
    FractionDigits m_bDigits{};
    bool m_drawing = false;
};

} // namespace gen
