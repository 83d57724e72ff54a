/*
 * Holds the arithmetic behind the shape drawing window: it snaps clicked pixels to a 10-pixel
 * grid, places triangle and quadrilateral corners from two lengths and two slider values, and
 * scales a sector's arc. CurrentDrawing keeps free polygon points from entry 1, or corners in
 * entries 0 to 3. ShapeSlots copies that drawing into its current slot on registration and then
 * moves its cursor to the first slot still free of the six.
 */
#include "tools/figures/shape_drawing.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

// Halves round to even before the cast, so 10.5 becomes 10 and 11.5 becomes 12.
int WholePixel(double value) { return static_cast<int>(rt::RoundHalfEven(value)); }

// The sector's angles turn degrees into radians with this constant.
constexpr double Pi = 3.14159;
constexpr double ArcStartRadians = 0.001;

} // namespace

int SnapToGrid(int pixel)
{
    // With floor, tens is the lower multiple: 137 gives 13 tens and, with 7 left over, snaps to
    // 140.
    const int tens = static_cast<int>(std::floor(pixel / 10.0));
    return pixel % 10 < 5 ? 10 * tens : 10 * (tens + 1);
}

std::array<QPoint, 4> TriangleCorners(const SideSettings &sides)
{
    // With h = 200, b = 200, S1 = -100 and S2 = 0 this gives A (10, 210), B (210, 210) and C (110,
    // 10), so C sits above the base's midpoint.
    const QPoint a(10, WholePixel(sides.height + 10));
    const QPoint b(WholePixel(sides.base + 10), WholePixel(sides.height - sides.slider2 + 10));
    const QPoint c(b.x() + sides.slider1, 10);
    return {a, b, c, a};
}

std::array<QPoint, 4> QuadrilateralCorners(const SideSettings &sides)
{
    // With h = 150, b = 150 and S1 = S2 = 60 this gives A (70, 10), B (160, 10), C (220, 160) and
    // D (10, 160).
    const QPoint a(sides.slider1 + 10, 10);
    const QPoint b(WholePixel(sides.base + 10), 10);
    const QPoint c(b.x() + sides.slider2, WholePixel(sides.height + 10));
    const QPoint d(10, WholePixel(sides.height + 10));
    return {a, b, c, d};
}

SliderRange OrderedRange(int end1, int end2) { return {std::min(end1, end2), std::max(end1, end2)}; }

// 101 gives 50.5, which rounds to 50; 103 gives 51.5, which rounds to 52.
int HalfOf(int maximum) { return WholePixel(maximum / 2.0); }

QString EquilateralHeightText(double base) { return rt::CStr(base * 1.732 / 2); }

bool IsDrawableSector(int radius, int centralAngle)
{
    return radius >= 1 && centralAngle >= 0 && centralAngle <= 360;
}

SectorArc SectorOf(int radius, int centralAngle, int divisor)
{
    SectorArc arc;
    // The 10-pixel margin is divided along with the radius: radius 100, angle 90 and divisor 2
    // give centre 55, radius 50 and an end of about -1.5708 radians.
    arc.centre = (radius + 10.0) / divisor;
    arc.radius = static_cast<double>(radius) / divisor;
    arc.start = -ArcStartRadians;
    // An angle of 0 ends the arc at 0 radians, which asks for no radius at that end.
    const double end = centralAngle * Pi / 180;
    arc.end = end == 0 ? 0.0 : -end;
    return arc;
}

QString PointerXReadout(double x) { return QStringLiteral("↓") + rt::Str(x); }

QString PointerYReadout(double y) { return rt::Str(y) + QStringLiteral("→"); }

bool CurrentDrawing::AddPolygonPoint(QPoint point)
{
    if (pointCount >= MaxPolygonPoints)
        return false;
    ++pointCount;
    // The increment comes before the store, so entry 0 stays unused, the first point lands at
    // entry 1 and the 29th at entry 29.
    points[static_cast<std::size_t>(pointCount)] = point;
    return true;
}

bool CurrentDrawing::TakeBackPoint()
{
    if (pointCount <= 0)
        return false;
    --pointCount;
    return true;
}

std::vector<QPointF> CurrentDrawing::ClosedPolygon() const
{
    if (pointCount < 2)
        return {};
    std::vector<QPointF> outline(points.begin() + 1, points.begin() + 1 + pointCount);
    outline.push_back(points[1]);
    return outline;
}

void CurrentDrawing::StoreCorners(const std::array<QPoint, 4> &corners, int count, const QString &figureKind)
{
    std::copy(corners.begin(), corners.end(), points.begin());
    // A triangle stores count 3, although entries 0 to 3 hold A, B, C and A.
    pointCount = count;
    kind = figureKind;
}

std::optional<int> FindFreeSlot(const SlotArray &all)
{
    const auto free = std::find_if(all.begin(), all.end(), [](const ShapeSlot &slot) { return !slot.registered; });
    if (free == all.end())
        return std::nullopt;
    return static_cast<int>(free - all.begin());
}

void StoreDrawingInSlot(ShapeSlot &slot, const CurrentDrawing &drawing)
{
    slot.kind = drawing.kind;
    slot.radius = drawing.radius;
    slot.centralAngle = drawing.centralAngle;
    slot.pointCount = drawing.pointCount;
    // The clamp keeps the copy inside both arrays: count 3 copies entries 0 to 3, and count 0
    // still copies entry 0.
    const int last = std::clamp(drawing.pointCount, 0, OutlineEntries - 1);
    std::copy(drawing.points.begin(), drawing.points.begin() + last + 1, slot.points.begin());
}

bool ShapeSlots::Register(CurrentDrawing &drawing)
{
    if (!m_currentSlot)
        return false;
    ShapeSlot &slot = m_slots[static_cast<std::size_t>(*m_currentSlot)];
    slot.registered = true;
    StoreDrawingInSlot(slot, drawing);
    drawing.kind.clear();
    // The search runs after the slot is marked, so it skips that slot; once all six are full the
    // cursor is empty and later calls return false.
    m_currentSlot = FindFreeSlot(m_slots);
    return true;
}

void ShapeSlots::Reset(CurrentDrawing &drawing)
{
    // Fresh slots are all unregistered, so the cursor goes back to slot 0.
    m_slots = SlotArray{};
    drawing.kind.clear();
    m_currentSlot = FindFreeSlot(m_slots);
    drawing.pointCount = 0;
}

} // namespace figures
