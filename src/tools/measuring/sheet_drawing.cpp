/*
 * Turns a centre, a radius and a direction in degrees into page points and lines, and places the
 * cells of a six-item sheet. DialPoint is the base: DialLine joins two of its points on one
 * direction, DrawTicks repeats DialLine at evenly stepped directions, and DrawTickRing spreads its
 * ticks over one full turn from 90 degrees.
 */
#include "tools/measuring/sheet_drawing.h"

#include "common/helpers.h"

#include <cmath>

namespace measuring {

namespace {

constexpr int SixUpColumns = 2;
constexpr double SixUpCellWidth = 6000;
constexpr double SixUpCellHeight = 5000;

} // namespace

QPointF DialPoint(QPointF centre, double radius, float degrees)
{
    const double radians = rt::DegreesToRadians(degrees);
    return {centre.x() + radius * std::cos(radians), centre.y() + radius * std::sin(radians)};
}

void DialLine(rt::Surface &surface, QPointF centre, double inner, double outer, float degrees,
              std::optional<QColor> color)
{
    const QPointF from = DialPoint(centre, inner, degrees);
    const QPointF to = DialPoint(centre, outer, degrees);
    surface.Line(from.x(), from.y(), to.x(), to.y(), color);
}

void DrawTicks(rt::Surface &surface, QPointF centre, int count, double first, double step, double inner,
               double outer)
{
    for (int i = 0; i < count; ++i)
        DialLine(surface, centre, inner, outer, static_cast<float>(first + step * i));
}

void DrawTickRing(rt::Surface &surface, QPointF centre, int count, double inner, double outer)
{
    DrawTicks(surface, centre, count, 90, 360.0 / count, inner, outer);
}

QPointF SixUpCellCorner(int item)
{
    // Item 3 is column 1, row 1, so its corner is (6000, 5000).
    return {SixUpCellWidth * (item % SixUpColumns), SixUpCellHeight * (item / SixUpColumns)};
}

} // namespace measuring
