#pragma once
// The fraction worksheet: the problems of a fraction, reduction or ratio set on one A4
// portrait page, printed from the fraction rows. Fraction and reduction problems stand
// as stacked fractions in two columns of five, ratio problems one per line; the answers
// follow in a strip at the foot of the page.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "generation/fraction_problems.h"

#include <QString>

namespace worksheet {

enum class FractionSheetStatus {
    Printed,
    NothingToPrint,      // the lists hold no problem
    RowsDoNotMatchLists, // the lists hold problems that no fraction set made; nothing printed
};

// Draws the sheet on a surface set to twips, from its top-left corner: the rule, the
// title, the problems of at most ten rows and the answer strip, then the workshop name
// at pageWidth − 2000 (pageWidth: the paper's full width in twips).
void DrawFractionWorksheet(rt::Surface &surface, double pageWidth, const QString &title,
                           const gen::FractionRows &rows);

// Prints the problems the lists show on one page and ends the job, provided the rows
// belong to the lists. A failure of the printer throws rt::PrinterError with the job
// abandoned, as every print of the main window does.
FractionSheetStatus PrintFractionWorksheet(rt::Printer &printer, const QString &title,
                                           const gen::FractionRows &rows, const gen::ProblemLists &lists);

} // namespace worksheet
