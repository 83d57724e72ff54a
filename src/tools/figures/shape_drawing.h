#pragma once
// The shape drawing window's arithmetic, apart from its widgets: the snap of clicked points,
// the corners of the triangle and the quadrilateral, the circle or sector, the presets of the
// special shapes, the pointer read-outs, the current drawing and the six slots that collect
// figures for one sheet. Coordinates are picture pixels, origin top-left, y downwards.

#include "common/input_range.h"

#include <QPoint>
#include <QPointF>
#include "tools/figures/figure_messages.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace figures {

// The kind of a figure, as the current drawing and the slots keep it; empty for none.
inline const QString TriangleKind = QStringLiteral("三");
inline const QString QuadrilateralKind = QStringLiteral("四");
inline const QString CircleKind = QStringLiteral("円");
inline const QString PolygonKind = QStringLiteral("なし");

// Entries of an outline's point array (0 .. 30). A free polygon uses entries 1 onwards and its
// closed outline repeats the first point, so it holds at most 29 points.
inline constexpr int OutlineEntries = 31;
inline constexpr int MaxPolygonPoints = 29;

// Numbers typed into the length, radius, angle and point boxes must lie within this bound.
inline constexpr double TypedNumberLimit = 32767;
// What the boxes take, to a tenth: lengths and points from 0 to the bound (a negative one draws the figure
// back past its cell's corner, off the paper); a radius from 1 and a central angle from 0 to
// 360 (the sector's check).
inline const rt::InputRange TypedNumberRange = rt::InputRange::Number(0, TypedNumberLimit, 1);
inline const rt::InputRange SectorRadiusRange = rt::InputRange::Number(1, TypedNumberLimit, 1);
inline const rt::InputRange SectorAngleRange = rt::InputRange::Number(0, 360, 1);

inline const QString TooManyPointsMessage = QStringLiteral("点は29個までです");
inline const QString BadSectorMessage =
    QStringLiteral("半径は1以上、中心角は0～360の数にしてください");

// A clicked coordinate, in whole pixels, moved to the nearest multiple of 10 pixels, halves
// upwards: 24 -> 20, 25 -> 30, 29 -> 30.
int SnapToGrid(int pixel);

// What shapes a triangle or a quadrilateral: the height h and base b as read from their boxes
// (not rounded) and the two slider values.
struct SideSettings {
    double height = 200;
    double base = 200;
    int slider1 = 0;
    int slider2 = 0;
};

// A (10, h + 10), B (b + 10, h - S2 + 10), C (B.x + S1, 10), then A again; each coordinate
// rounded to a whole pixel.
std::array<QPoint, 4> TriangleCorners(const SideSettings &sides);
// A (S1 + 10, 10), B (b + 10, 10), C (B.x + S2, h + 10), D (10, h + 10).
std::array<QPoint, 4> QuadrilateralCorners(const SideSettings &sides);

// A slider's range with its ends in order, whichever came first.
struct SliderRange {
    int min = 0;
    int max = 0;
};
SliderRange OrderedRange(int end1, int end2);

// Half a slider's maximum rounded to a whole number, halves to even (the special shapes).
int HalfOf(int maximum);
// The height of an equilateral triangle on the base, as "正三角形" writes it: "173.2" for 200.
QString EquilateralHeightText(double base);
// "台形" puts both sliders at 60 and both lengths at "150".
inline constexpr int TrapezoidSliderValue = 60;
inline const QString TrapezoidLengthText = QStringLiteral("150");

// The circle or sector of radius R and central angle θ: centred at (R + 10, R + 10) in the
// picture, the arc running counter-clockwise from 0.001 radian to θ × 3.14159 / 180 radians,
// both angles negative so that a radius joins each end to the centre.
struct SectorArc {
    double centre = 0; // both coordinates, relative to the drawing's origin
    double radius = 0;
    double start = 0;  // radians, as the drawing verbs take them
    double end = 0;
};
// Only radii of 1 or more and angles of 0 to 360 degrees make a sector the drawing takes.
bool IsDrawableSector(int radius, int centralAngle);
// The arc scaled down by the divisor (1 on the picture).
SectorArc SectorOf(int radius, int centralAngle, int divisor = 1);

// The read-outs beside the picture: "↓ 120" above it, " 85→" left of it.
QString PointerXReadout(double x);
QString PointerYReadout(double y);

// The figure drawn last: its outline points, circle values and kind.
struct CurrentDrawing {
    int pointCount = 0;
    std::array<QPoint, OutlineEntries> points{};
    int radius = 0;
    int centralAngle = 0;
    QString kind;

    // A free polygon's next point at entry pointCount + 1; false (nothing changes) when the
    // outline already holds MaxPolygonPoints.
    bool AddPolygonPoint(QPoint point);
    // Drops the last point; false when there is none.
    bool TakeBackPoint();
    // The closed outline of a free polygon: points 1 .. pointCount, then point 1 again; empty
    // with fewer than two points, which show nothing.
    std::vector<QPointF> ClosedPolygon() const;
    // A triangle's A, B, C, A or a quadrilateral's A, B, C, D in entries 0 to 3.
    void StoreCorners(const std::array<QPoint, 4> &corners, int count, const QString &figureKind);
};

// One of the six places a figure is registered in for the sheet.
struct ShapeSlot {
    bool registered = false;
    QString kind;
    int radius = 0;
    int centralAngle = 0;
    int pointCount = 0;
    std::array<QPoint, OutlineEntries> points{};
};

inline constexpr int SlotCount = 6;
using SlotArray = std::array<ShapeSlot, SlotCount>;

// The first unregistered slot from 0 upwards; empty when all six are registered.
std::optional<int> FindFreeSlot(const SlotArray &all);
// Copies the drawing's kind, radius, angle, point count and points 0 .. pointCount into the slot.
void StoreDrawingInSlot(ShapeSlot &slot, const CurrentDrawing &drawing);

// The six slots and the one the next registration goes to.
class ShapeSlots {
public:
    const SlotArray &all() const { return m_slots; }
    const ShapeSlot &slot(int index) const { return m_slots.at(static_cast<std::size_t>(index)); }
    // The slot the next registration goes to; empty when all six are registered.
    std::optional<int> CurrentSlot() const { return m_currentSlot; }

    // Stores the drawing in the current slot, registers it and empties the drawing's kind,
    // so a figure goes into a slot once per drawing. False (nothing changes) when all six
    // slots are registered.
    bool Register(CurrentDrawing &drawing);
    // Empties every slot, the drawing's kind and its point count.
    void Reset(CurrentDrawing &drawing);

private:
    SlotArray m_slots{};
    std::optional<int> m_currentSlot = 0;
};

} // namespace figures
