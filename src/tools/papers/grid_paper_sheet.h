#pragma once
// The grid graph paper sheet: an A4 portrait page in twips from the top-left corner of the
// printable area, square cells in black, green or mixed lines, with a title and the pupil's
// name field above the grid when the top margin leaves room for them. No header box, no footer.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "tools/papers/grid_paper.h"

#include <QColor>
#include <QString>

#include <optional>

namespace papers {

struct GridPaperSheetInput {
    int columns = GridStartColumns; // the columns chosen, before a horizontal shift widens the grid
    GridShifts shifts;
    QString title;
    QColor colour = GridBlack; // the grid colour
    bool mixed = false;        // the mixed scheme; the line kind is then not used
    LineKind lineKind = LineKind::Broken;
};

// The grid stands this far (twips) inside the printable area's left and top edges, so that its
// first lines keep their whole width on the paper; the page allowance leaves more than this at
// the right and bottom.
constexpr double GridInset = 30;

// The page the sheet needs: A4 portrait in twips, colour, solid lines one dot wide, a black pen.
void SetUpGridPaperPage(rt::Printer &printer);

// Whether the sheet prints its title: a top margin of two cells or more and a text to print.
bool PrintsTitle(const GridPaperSheetInput &input);

// The grid's figures on the printable area of the surface it is drawn on (in twips), worked
// out as it is drawn: the printer that prints sizes the cells and counts the rows.
std::optional<GridFigures> SheetFigures(const rt::Surface &surface, const GridPaperSheetInput &input);

// Draws the sheet on a surface in twips with its page already set up: the title, the vertical
// then the horizontal grid lines each with its own pen; it leaves the drawing colour black.
// A page whose area leaves no cell at the shifts is refused (rt::SheetRefusedError,
// NoCellsLeftMessage). The caller ends the page.
void DrawGridPaperSheet(rt::Surface &surface, const GridPaperSheetInput &input);

// What a failed print does before its page is ended with what was drawn: the pen back to
// black, so that the next sheet does not draw in the grid's colour. It prints nothing.
void LeaveGridPenBlack(rt::Surface &surface);

} // namespace papers
