/*
 * Regular-polygon geometry and drawing onto an rt::Surface. VertexCount turns a possibly
 * fractional n into the number of whole vertex indices, and PolygonVertex places each index on the
 * circle. DotPoints, DrawLayer and DrawChordPattern loop over those indices. FittingCount and
 * StackedCount decide how many figures of a radius a sheet holds.
 */
#include "tools/figures/circles_polygons.h"

#include "common/helpers.h"
#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace figures {

RegularPolygon WindowPolygon(double n) { return RegularPolygon{QPointF(42, 40), 30, n}; }

int VertexCount(double n)
{
    // The negated comparison also sends NaN to 0.
    if (!(n >= 1))
        return 0;
    // Callers bound n (VertexCountRefused) before drawing; the count itself stays within an int.
    return static_cast<int>(std::min(std::floor(n), 1e9));
}

QPointF PolygonVertex(const RegularPolygon &polygon, int m)
{
    // When m equals n the angle is 360°, the same as vertex 0. For the window polygon with n = 4,
    // m = 1 gives 90°, so the vertex is (72, 40).
    const float theta = rt::DegreesToRadians(static_cast<float>(m * 360.0 / polygon.n));
    return {polygon.centre.x() + polygon.radius * std::sin(theta),
            polygon.centre.y() + polygon.radius * std::cos(theta)};
}

LayerWidths WindowLayerWidths(PolygonLayer layer)
{
    switch (layer) {
    case PolygonLayer::Dots: return {4, 4};
    // The circle is erased with a wider pen than it is drawn with.
    case PolygonLayer::Circle: return {1, 2};
    case PolygonLayer::Spokes:
    case PolygonLayer::Sides: break;
    }
    return {1, 1};
}

std::vector<QPointF> DotPoints(const RegularPolygon &polygon)
{
    std::vector<QPointF> points;
    const int count = VertexCount(polygon.n);
    for (int i = 1; i <= count; ++i)
        points.push_back(PolygonVertex(polygon, i));
    points.push_back(polygon.centre);
    return points;
}

namespace {

void Join(rt::Surface &surface, QPointF from, QPointF to, const QColor &colour)
{
    surface.Line(from.x(), from.y(), to.x(), to.y(), colour);
}

} // namespace

void DrawLayer(rt::Surface &surface, PolygonLayer layer, const RegularPolygon &polygon, const QColor &colour)
{
    const int count = VertexCount(polygon.n);
    switch (layer) {
    case PolygonLayer::Dots:
        for (const QPointF &point : DotPoints(polygon))
            surface.PSet(point.x(), point.y(), colour);
        return;
    case PolygonLayer::Circle:
        surface.Circle(polygon.centre.x(), polygon.centre.y(), polygon.radius, colour);
        return;
    case PolygonLayer::Spokes:
        for (int i = 1; i <= count; ++i)
            Join(surface, polygon.centre, PolygonVertex(polygon, i), colour);
        return;
    case PolygonLayer::Sides:
        for (int i = 1; i <= count; ++i)
            Join(surface, PolygonVertex(polygon, i + 1), PolygonVertex(polygon, i), colour);
        return;
    }
}

void DrawChordPattern(rt::Surface &surface, const RegularPolygon &polygon, const QColor &colour)
{
    const int count = VertexCount(polygon.n);
    // The loops make count² lines, 10000 at n = 100.
    for (int j = 1; j <= count; ++j)
        for (int i = 1; i <= count; ++i)
            Join(surface, PolygonVertex(polygon, i + j + 1), PolygonVertex(polygon, i), colour);
}

bool VertexCountRefused(double n) { return !VertexRange.Admits(n); }

int FittingCount(double radius)
{
    double count = (radius + 200) / (2 * radius);
    // A negative radius gives a negative quotient, which is replaced by 1.
    if (!(count > 0))
        count = 1;
    return static_cast<int>(rt::Int(count));
}

int StackedCount(double radius, double pageHeight)
{
    constexpr double FirstTop = 50;
    constexpr double Gap = 5;
    // This is half of a 100-point mark in millimetres, about 17.6.
    constexpr double LargestDotHalf = 100 / 72.0 * 25.4 / 2;
    if (!(radius > 0 && radius < 1e6))
        return 1; // no figure to stack: the sheet refuses the radius
    // For radius 50 on a 297 mm page, (297 − 50 − 17.6 + 5) / 105 gives floor 2.23 = 2. For radius
    // 20, 234.4 / 45 gives 5.
    const double standing = std::floor((pageHeight - FirstTop - LargestDotHalf + Gap) / (2 * radius + Gap));
    return std::max(1, std::min(FittingCount(radius), static_cast<int>(std::min(standing, 1e6))));
}

const QStringList &RadiusList()
{
    // The list is built once, on first call.
    static const QStringList radii = {
        QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"),
        QStringLiteral("45"), QStringLiteral("50"), QStringLiteral("55"), QStringLiteral("60"), QStringLiteral("65"),
        QStringLiteral("70"), QStringLiteral("75"), QStringLiteral("80"),
    };
    return radii;
}

} // namespace figures
