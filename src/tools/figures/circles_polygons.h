#pragma once
// The circles-and-polygons arithmetic and drawing, shared by the window and its sheet: the
// vertices of a regular polygon, its four layers (vertex dots, circle, spokes, sides), the chord
// pattern that joins every vertex to every other one, and how many figures of a radius fit on
// a sheet. Coordinates are millimetres, y downwards.

#include "common/drawing/surface.h"
#include "common/input_range.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

namespace figures {

// A regular polygon with n vertices on a circle. n comes from a typed text and is used as it
// is, fractions included: the vertices are those of the whole indices 1, 2, ... up to n.
struct RegularPolygon {
    QPointF centre;
    double radius = 0;
    double n = 0;
};

// The figure the window draws on itself: centre (42, 40), radius 30.
RegularPolygon WindowPolygon(double n);

// How many whole indices 1, 2, ... lie at or below n (0 when n is below 1).
int VertexCount(double n);
// Vertex m at the angle m × 360 / n degrees, counted from straight below the centre and
// growing counter-clockwise as seen: (x + r sin θ, y + r cos θ). An index above n wraps round
// by its angle. n must not be 0.
QPointF PolygonVertex(const RegularPolygon &polygon, int m);

// The layers a figure is built from, each switched on and off on its own.
enum class PolygonLayer { Dots, Circle, Spokes, Sides };

struct LayerWidths {
    int draw = 1;
    int erase = 1;
};
// Line widths in screen pixels with which the window draws a layer and erases it again.
LayerWidths WindowLayerWidths(PolygonLayer layer);

// The points the dot layer marks: every vertex, then the centre.
std::vector<QPointF> DotPoints(const RegularPolygon &polygon);

// One layer in the colour, at the surface's current line width:
//   Dots   a point at each vertex, then at the centre
//   Circle the circle through the vertices
//   Spokes a line from the centre to each vertex
//   Sides  a line from vertex i + 1 to vertex i for each vertex i (a whole n closes the figure)
void DrawLayer(rt::Surface &surface, PolygonLayer layer, const RegularPolygon &polygon, const QColor &colour);

// For j = 1 .. n and, inside, i = 1 .. n: a line from vertex i + j + 1 to vertex i, in the
// colour at the surface's current line width. Every chord comes out from both its ends, each
// side once, and a point at each vertex.
void DrawChordPattern(rt::Surface &surface, const RegularPolygon &polygon, const QColor &colour);

// The pattern and the sheet draw about n² lines, so n is bounded: the box of n, by its
// caption, takes 0 to 100 to a tenth, and a window refuses any other n with the range.
inline constexpr double MaxVertices = 100;
inline const QString VertexCaption = QStringLiteral("正○角形");
inline const rt::InputRange VertexRange = rt::InputRange::Number(0, MaxVertices, 1);
bool VertexCountRefused(double n);
inline const QString TooManyVerticesMessage = rt::OutOfRangeMessage(VertexCaption, VertexRange);

// How many figures of the radius (millimetres, not 0) the sheet offers to stack: the whole part
// of (r + 200) / (2r), 1 when that is not above 0. 50 -> 2, 20 -> 5.
int FittingCount(double radius);

// How many figures of the radius the sheet stacks: FittingCount, but no more than stand at
// their true size, 5 mm apart from 50 mm down, above the bottom of a page `pageHeight` mm
// tall with room for the largest dot under the lowest vertex.
int StackedCount(double radius, double pageHeight);

// The radius list of the window.
const QStringList &RadiusList();

} // namespace figures
