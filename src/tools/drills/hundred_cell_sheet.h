#pragma once
// The hundred-cell drill sheet: one A4 portrait page in millimetres with the title in a box,
// the grid with its double lines, the operation sign, the column and row numbers and, on
// request, a small table of every answer below the grid.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "tools/drills/hundred_cell.h"

namespace drills {

// The caption of the box the title is typed in, as a refusal names it.
inline const QString CommentBoxCaption = QStringLiteral("コメント入力");

struct HundredCellSheetInput {
    HundredCellSettings settings;
    HundredCellDrill drill; // prepared for this print (HundredCellDrill::PrepareForPrint)
};

inline constexpr int HundredCellLineWidth = 3;

// The page the sheet is drawn on: A4 portrait in colour, millimetres, solid lines 3 pixels
// wide, black.
void SetUpHundredCellPage(rt::Printer &printer);

// Draws on a surface set up in millimetres, w being the cell width and n the problem rows:
// - the title at (13, 7) in 15 points (smaller when it would reach the box's right side), in
//   a box from (10, 5) to (10 + 10w, 20);
// - the grid of 10 columns and n + 1 rows of w × w cells from (10, 25), with one more
//   vertical at x = 9 + w and one more horizontal at y = 24 + w (the header column and row
//   set off by double lines);
// - unless the header order is None, in the header size: the sign in the top-left cell, the
//   column numbers along the top and the row numbers down the side (with subtraction the
//   minuends, " 11", at x = 10), each at w / 6 from its cell's left and w / 7 from its top;
// - with answers (and header numbers), every computed answer in 10 points at
//   (10 + 6c, 205 + 5r), also rows the grid leaves off.
// The texts use the surface's current face.
void DrawHundredCellSheet(rt::Surface &surface, const HundredCellSheetInput &input);

} // namespace drills
