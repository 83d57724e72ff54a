#pragma once
// The simple bar-graph paper sheet: an A4 portrait page in centimetres with the title, a
// two-row table with one column per item, and a grid of item columns and graduations above
// the X axis, its lines solid or dotted. No name field, no workshop name.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "tools/papers/bar_graph.h"

#include <QString>

namespace papers {

struct BarGraphSheetInput {
    QString title;
    short itemCount = BarGraphStartItems;
    short tickCount = BarGraphStartTicks;
    GraduationAxis axis = GraduationAxis::Long;
    bool dotted = false; // the grid lines; the table and the axes are always solid
};

// The page the sheet needs: line width 1, A4 portrait in centimetres, solid lines, colour,
// a black pen.
void SetUpBarGraphPage(rt::Printer &printer);

// Draws the sheet on a surface in centimetres: the title at (1, 1) in 30 points, the table,
// the axes, the grid lines each with its style set before it, and the style solid again.
void DrawBarGraphSheet(rt::Surface &surface, const BarGraphSheetInput &input);

} // namespace papers
