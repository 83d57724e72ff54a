#include "tools/figures/shape_drawing_sheet.h"

#include "common/drawing/printer.h"
#include "common/fit_to_room.h"

#include <Qt>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace figures {

namespace {

constexpr double TitleFontSize = 30;

// Maps a slot's pixel coordinates into its cell: divided by the print divisor, then scaled
// about the cell's corner by the figure's own factor (1 unless it would leave the paper).
class CellMapping {
public:
    CellMapping(int slot, int divisor, double scale = 1.0)
        : m_origin(ShapeCellOrigin(slot)), m_divisor(divisor), m_scale(scale)
    {
    }

    QPointF operator()(QPoint pixel) const { return (*this)(QPointF(pixel)); }
    QPointF operator()(QPointF picture) const
    {
        const QPointF divided(picture.x() / m_divisor + m_origin.x(), picture.y() / m_divisor + m_origin.y());
        return rt::ScaledAbout(divided, m_origin, m_scale);
    }
    QPointF origin() const { return m_origin; }
    int divisor() const { return m_divisor; }
    double scale() const { return m_scale; }

private:
    QPointF m_origin;
    int m_divisor;
    double m_scale;
};

void DrawLine(rt::Surface &surface, QPointF from, QPointF to) { surface.Line(from.x(), from.y(), to.x(), to.y()); }

// Lines from each listed point of the slot to the next, the last back to the first.
void DrawClosedLines(rt::Surface &surface, const ShapeSlot &slot, const CellMapping &cell,
                     const std::vector<std::size_t> &order)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t next = (i + 1) % order.size();
        DrawLine(surface, cell(slot.points[order[i]]), cell(slot.points[order[next]]));
    }
}

// Corners B, C and A of the triangle, as the outline stores them at 1, 2 and 3.
void DrawTriangle(rt::Surface &surface, const ShapeSlot &slot, const CellMapping &cell)
{
    DrawClosedLines(surface, slot, cell, {1, 2, 3});
}

void DrawQuadrilateral(rt::Surface &surface, const ShapeSlot &slot, const CellMapping &cell)
{
    DrawClosedLines(surface, slot, cell, {0, 1, 2, 3});
}

void DrawSector(rt::Surface &surface, const ShapeSlot &slot, const CellMapping &cell)
{
    const SectorArc arc = SectorOf(slot.radius, slot.centralAngle, cell.divisor());
    const QPointF centre = rt::ScaledAbout(cell.origin() + QPointF(arc.centre, arc.centre), cell.origin(), cell.scale());
    surface.Circle(centre.x(), centre.y(), arc.radius * cell.scale(), QColor(Qt::black), arc.start, arc.end);
}

// The points of a slot's figure in picture pixels: its corners, or its sector's centre and arc.
std::vector<QPointF> FigurePoints(const ShapeSlot &slot)
{
    std::vector<QPointF> points;
    if (slot.kind == CircleKind) {
        const SectorArc arc = SectorOf(slot.radius, slot.centralAngle);
        const QPointF centre(arc.centre, arc.centre);
        points.push_back(centre);
        // The arc runs counter-clockwise on the page (y grows downwards) from -start to -end.
        constexpr int Steps = 360;
        for (int k = 0; k <= Steps; ++k) {
            const double angle = -arc.start + (-arc.end - -arc.start) * k / Steps;
            points.push_back(centre + QPointF(arc.radius * std::cos(angle), -arc.radius * std::sin(angle)));
        }
        return points;
    }
    // The outline entries each kind draws: B, C and A; A to D; points 1 to n.
    int first = 1;
    int last = std::min(slot.pointCount, MaxPolygonPoints);
    if (slot.kind == TriangleKind)
        last = 3;
    else if (slot.kind == QuadrilateralKind)
        std::tie(first, last) = std::pair(0, 3);
    for (int k = first; k <= last; ++k)
        points.push_back(QPointF(slot.points[static_cast<std::size_t>(k)]));
    return points;
}

// How far a figure's lines keep inside the printable area's right and bottom edges, in
// millimetres: a line on the edge would lose half its width.
constexpr double FigureEdgeClearance = 0.5;

// A figure that would run off the paper is scaled down about its cell's corner until it fits.
CellMapping FittedCell(const rt::Surface &surface, const ShapeSlot &slot, int k, int divisor)
{
    const CellMapping cell(k, divisor);
    const std::vector<QPointF> points = FigurePoints(slot);
    if (points.empty())
        return cell;
    QPointF topLeft = cell(points.front());
    QPointF bottomRight = topLeft;
    for (const QPointF &point : points) {
        const QPointF at = cell(point);
        topLeft = {std::min(topLeft.x(), at.x()), std::min(topLeft.y(), at.y())};
        bottomRight = {std::max(bottomRight.x(), at.x()), std::max(bottomRight.y(), at.y())};
    }
    const QRectF room = rt::PrintableArea(surface).adjusted(0, 0, -FigureEdgeClearance, -FigureEdgeClearance);
    return {k, divisor, rt::ScaleToFit(QRectF(topLeft, bottomRight), cell.origin(), room)};
}

// Points 1 .. n joined in turn and closed back to point 1; fewer than two points draw nothing.
void DrawPolygon(rt::Surface &surface, const ShapeSlot &slot, const CellMapping &cell)
{
    const int count = std::min(slot.pointCount, MaxPolygonPoints);
    if (count < 2)
        return;
    std::vector<std::size_t> order;
    for (int j = 1; j <= count; ++j)
        order.push_back(static_cast<std::size_t>(j));
    DrawClosedLines(surface, slot, cell, order);
}

using SlotDrawer = void (*)(rt::Surface &, const ShapeSlot &, const CellMapping &);

struct Pass {
    const QString &kind;
    SlotDrawer draw;
};

} // namespace

int ShapeSheetOrientation(int printDivisor)
{
    return printDivisor == 1 ? rt::Printer::Landscape : rt::Printer::Portrait;
}

QPointF ShapeCellOrigin(int slot) { return {slot % 2 == 0 ? 10.0 : 110.0, 30.0 + 80.0 * (slot / 2)}; }

void DrawShapeSheet(rt::Surface &surface, const ShapeSheetInput &input)
{
    rt::PrintInRoom(surface, {10, 10}, input.title, TitleFontSize, rt::PrintableArea(surface).right(), rt::TitleBoxName);

    const Pass passes[] = {{TriangleKind, DrawTriangle},
                           {QuadrilateralKind, DrawQuadrilateral},
                           {CircleKind, DrawSector},
                           {PolygonKind, DrawPolygon}};
    for (const Pass &pass : passes) {
        for (int k = 0; k < SlotCount; ++k) {
            const ShapeSlot &slot = input.shapeSlots[static_cast<std::size_t>(k)];
            if (slot.registered && slot.kind == pass.kind)
                pass.draw(surface, slot, FittedCell(surface, slot, k, input.printDivisor));
        }
    }
}

} // namespace figures
