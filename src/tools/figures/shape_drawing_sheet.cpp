#include "tools/figures/shape_drawing_sheet.h"

#include "common/drawing/printer.h"

#include <Qt>
#include <algorithm>
#include <vector>

namespace figures {

namespace {

constexpr double TitleFontSize = 30;

// Maps a slot's pixel coordinates into its cell.
class CellMapping {
public:
    CellMapping(int slot, int divisor) : m_origin(ShapeCellOrigin(slot)), m_divisor(divisor) {}

    QPointF operator()(QPoint pixel) const
    {
        return {static_cast<double>(pixel.x()) / m_divisor + m_origin.x(),
                static_cast<double>(pixel.y()) / m_divisor + m_origin.y()};
    }
    QPointF origin() const { return m_origin; }
    int divisor() const { return m_divisor; }

private:
    QPointF m_origin;
    int m_divisor;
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
    surface.Circle(arc.centre + cell.origin().x(), arc.centre + cell.origin().y(), arc.radius,
                   QColor(Qt::black), arc.start, arc.end);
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
    surface.SetFontSize(TitleFontSize);
    surface.SetCurrentX(10);
    surface.SetCurrentY(10);
    surface.Print(input.title);

    const Pass passes[] = {{TriangleKind, DrawTriangle},
                           {QuadrilateralKind, DrawQuadrilateral},
                           {CircleKind, DrawSector},
                           {PolygonKind, DrawPolygon}};
    for (const Pass &pass : passes) {
        for (int k = 0; k < SlotCount; ++k) {
            const ShapeSlot &slot = input.shapeSlots[static_cast<std::size_t>(k)];
            if (slot.registered && slot.kind == pass.kind)
                pass.draw(surface, slot, CellMapping(k, input.printDivisor));
        }
    }
}

} // namespace figures
