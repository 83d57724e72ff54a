#pragma once
// The slanted grid sheet: an A4 portrait page in millimetres with the grid from the top-left
// corner of the printable area, and below it a box and the workshop name.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "tools/figures/slanted_grid.h"

namespace figures {

struct SlantedGridSheetInput {
    SlantedPitch pitch;
    CellRange cells; // the sheet's counts, already bounded
    SlantedLines lines = SlantedLines::Vertical;
};

// The page the sheet needs: A4 portrait in millimetres, solid lines; the line width stays as
// the last print left it.
void SetUpSlantedGridPage(rt::Printer &printer);

// Draws on a surface in millimetres: the box (5, 260)-(200, 275) in the surface's current line
// width, "TAKIBI工房  " at (20, 280) in 10 points, then at width 1 every cell, row by row, its
// segments in the order the lines ask; a column that would reach beyond the printable area's
// right edge is left out.
void DrawSlantedGridSheet(rt::Surface &surface, const SlantedGridSheetInput &input);

} // namespace figures
