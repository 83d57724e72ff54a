#pragma once
// The blackboard calculator's problem sheet: A4 portrait in twips, the workshop name at the
// top right, a band across the sheet under the pupil's name field, the history's first 15
// problems in rows of four (no answers), and a dotted grid of squares of about 1 cm for the
// pupils' working.

#include "blackboard/calculator_history.h"
#include "common/drawing/printer.h"
#include "common/drawing/surface.h"

#include <QStringList>

namespace blackboard {

inline constexpr int ProblemSheetEntries = 15;
inline constexpr double ProblemSheetTypeSize = 15;

// The expressions the sheet prints: entries 1 to 15 of those shown, as they stand in their
// slots (entries stepped back over or erased are not printed).
QStringList ProblemSheetExpressions(const CalculatorHistory &history);

// A4 portrait, solid lines, twips.
void SetUpProblemSheetPage(rt::Printer &printer);

// Draws on a surface set up in twips, W being its width:
// - "TAKIBI工房  " in 6 points (the legible floor) at (9500, 100);
// - a box 5 pixels wide from (W - 200, 900) to (200, 1000);
// - "名前" in 20 points at (W / 2 + 500, 230);
// - in 15 points (less for one that would run into the next column) expression k without its
//   ASCII blanks around it at (30 + 2650 ((k - 1) mod 4), 1200 + 400 ((k - 1) div 4));
// - dotted lines 1 pixel wide: 24 across from x 30 to 10860 at y = 2800 + 570 i, and 20 down
//   from y 2800 to 15910 at x = 30 + 570 j.
// The surface is left with width 1, dotted lines and 15 points.
void DrawProblemSheet(rt::Surface &surface, const QStringList &expressions);

} // namespace blackboard
