#pragma once
// The printed nets: one A4 page in millimetres from the top-left corner of the printable
// area, full size, only the outlines of the faces (no glue tabs), in the printer's drawing
// colour. The triangle nets and the dodecahedron lie on a landscape page, the cuboid on a
// portrait one.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "common/input_range.h"
#include "tools/figures/polyhedron_net.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace figures {

// The tetrahedron, octahedron or icosahedron of the given side: the octahedron and the
// icosahedron begin at x = 10 with their origin at (side/2 + 10, 150 - side); the
// tetrahedron's base lies on y = 140 from x = side/2 + 10.
void DrawTriangleNetSheet(rt::Surface &surface, TriangleNet kind, float side);

// The box the triangle net of `side` covers on its landscape sheet, in millimetres.
QRectF TriangleNetExtent(TriangleNet kind, float side);
// What the side box takes for the solid: from 0.1 mm to the largest side, to a tenth, whose
// net stays on a landscape printable area of `printable` millimetres.
rt::InputRange TriangleSideRange(TriangleNet kind, QSizeF printable);
// Why the net of `side` cannot be printed there (a side beyond that range), stating the
// range; an empty text when it can.
QString TriangleSideRefusal(TriangleNet kind, double side, QSizeF printable);

// A cross 2b + c wide and 2a + 2b high from (5, 5): a column c wide of faces a, b, a and b
// high, with a flap b wide on each side of the third face. Nine lines.
void DrawCuboidNetSheet(rt::Surface &surface, const CuboidEdges &edges);

// Two flowers of six pentagons, the right one turned by 36° against the left, at the size
// the divisor gives (1 large, 2 middle, 3 small), and below them the gluing note in 8 points
// at (10, 180).
void DrawDodecahedronNetSheet(rt::Surface &surface, float sizeDivisor);

// Each print sets the page up (A4, its orientation, solid lines, millimetres, the line width
// in printer dots) and draws its net; the window's PrintSheet ends the job.
void PrintTriangleNet(rt::Printer &printer, TriangleNet kind, float side, int lineWidth);
void PrintCuboidNet(rt::Printer &printer, const CuboidEdges &edges, int lineWidth);
void PrintDodecahedronNet(rt::Printer &printer, float sizeDivisor, int lineWidth);

} // namespace figures
