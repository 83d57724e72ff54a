#pragma once
// The figure sheet: the registered figures of the shape drawing window on one A4 page in
// millimetres, under the title, each in its cell, scaled down by the print divisor.

#include "common/drawing/surface.h"
#include "tools/figures/shape_drawing.h"

#include <QPointF>
#include <QString>

namespace figures {

struct ShapeSheetInput {
    QString title;
    int printDivisor = 3; // 1, 2 or 3 for 100, 50 and 30 per cent
    SlotArray shapeSlots{};
};

// The page is landscape at 100 per cent, portrait otherwise.
int ShapeSheetOrientation(int printDivisor);
// The line width the sheet is set up with.
inline constexpr int ShapeSheetLineWidth = 2;

// The top-left corner of slot k's cell in millimetres: two cells a row, 100 mm apart across
// and 80 mm down, the first at (10, 30).
QPointF ShapeCellOrigin(int slot);

// Draws on a surface set up in millimetres: the title at (10, 10) in 30-point type, then the
// registered figures in four passes over the slots (triangles, quadrilaterals, sectors, free
// polygons). Lines take the surface's current colour; sectors are black.
void DrawShapeSheet(rt::Surface &surface, const ShapeSheetInput &input);

} // namespace figures
