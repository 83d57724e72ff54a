#pragma once
// Nets of five solids for pupils to cut out and fold: the tetrahedron, octahedron and
// icosahedron as strips of equilateral triangles, the dodecahedron as two flowers of six
// pentagons, and the cuboid as a cross of rectangles. The constructions draw on any surface
// in millimetres (the window's preview or the printed page), x to the right and y downwards.
// Here too: reading the window's boxes and combos, and the cuboid's size limits.

#include "common/drawing/surface.h"
#include "common/input_range.h"

#include "tools/figures/figure_messages.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace figures {

// The solids whose faces are equilateral triangles.
enum class TriangleNet { Tetrahedron, Octahedron, Icosahedron };

// ---- texts

inline const QString PolyhedronNetTitle = QStringLiteral("多面体展開図");
inline const QString SidePrompt = QStringLiteral("１辺の長さ");
inline const QString LineWidthPrompt = QStringLiteral("線の太さ");
inline const QString SizePrompt = QStringLiteral("大きさ");
inline const QString LineWidthRangeMessage = QStringLiteral("線の太さは1～20の数にしてください");
// The line width boxes take whole printer dots from 1 to 20.
inline const rt::InputRange LineWidthRange = rt::InputRange::Number(1, 20);
inline const QString GluingNote = QStringLiteral("左の図と右の図の1辺が重なるように台紙に貼りつけてください");

// ---- reading the boxes

// The value in single precision, or nothing when it lies beyond single precision's range.
std::optional<float> ToSingle(double value);

// The side the combo stands for while it shows its prompt "１辺の長さ": 50 for the preview,
// 10 for the print.
inline constexpr double PreviewPromptSide = 50;
inline constexpr double PrintPromptSide = 10;

// The printer line width a combo gives: its whole number read through LineWidthRange, 1 while
// it shows its prompt "線の太さ"; nothing for any other text.
inline constexpr int MinLineWidth = 1;
inline constexpr int MaxLineWidth = 20;
std::optional<int> ReadLineWidth(const QString &comboText);

// The dodecahedron's size divisor for a size picked from the list ("大" 1, "中" 2, "小" 3);
// nothing for any other text.
std::optional<float> SizeDivisorOf(const QString &sizeText);

// ---- the cuboid's edges

// Edges a, b and c in millimetres, as the boxes "a", "b" and "c" name them.
struct CuboidEdges {
    float a = 50;
    float b = 50;
    float c = 50;
};

// The three edges read through their boxes' declarations (EdgeARange, EdgeBRange, EdgeCRange),
// in single precision; nothing when one box's text is not admitted.
std::optional<CuboidEdges> ReadCuboidEdges(const QString &textA, const QString &textB, const QString &textC);

// The printed net is 2a + 2b + 5 mm high and 2b + c + 5 mm wide on a portrait page: an edge
// pair that makes it too high (a + b ≥ 140, or the net taller than the printable height in
// millimetres) or too wide (2b + c ≥ 200, or the net wider than the printable width in
// millimetres), in single precision.
bool TooHigh(const CuboidEdges &edges, double printableHeight);
// An edge of 0 or less draws a net folded back over itself, off the page's top or left edge.
bool EdgesPositive(const CuboidEdges &edges);
// So each edge box takes from 0.1 mm, to a tenth, up to where no other edge in its range makes
// the net too high (a + b below 140) or too wide for an A4 page (2b + c + 5 inside it).
inline const rt::InputRange EdgeARange = rt::InputRange::Number(0.1, 89.9, 1);
inline const rt::InputRange EdgeBRange = rt::InputRange::Number(0.1, 50, 1);
inline const rt::InputRange EdgeCRange = rt::InputRange::Number(0.1, 96, 1);
bool TooWide(const CuboidEdges &edges, double printableWidth);
// The edge boxes by their captions.
inline const QString EdgeACaption = QStringLiteral("a");
inline const QString EdgeBCaption = QStringLiteral("b");
inline const QString EdgeCCaption = QStringLiteral("c");
// Edges that each lie in their range but together make the net too high or too wide for the
// portrait printable area in millimetres: the message names the three boxes and the largest
// value of each that works with the other two as typed. Nothing when the net fits.
std::optional<QString> CuboidRefusal(const CuboidEdges &edges, QSizeF printable);

// ---- constructions

// A point at `distance` from `from` in the direction `degrees`, measured from straight down
// (+y) turning towards +x; the angle turned into radians in single precision.
QPointF PointAtAngle(QPointF from, double distance, float degrees);

// The net of a solid with triangle side s, each triangle as its three sides (a side two
// triangles share is drawn twice), in `colour` or, when none, the surface's drawing colour.
// The octahedron and icosahedron stand on the origin (x0, y0); the tetrahedron is one large
// triangle of side 2s whose base runs from (x0, baseY) to (x0 + 2s, baseY). Nine lines for
// the tetrahedron, 24 for the octahedron, 41 for the icosahedron.
void DrawTriangleNet(rt::Surface &surface, TriangleNet kind, double s, double x0, double y0, double baseY,
                     std::optional<QColor> colour);

// Six faces of the dodecahedron: five pentagons of circumradius r whose centres lie at
// distance R from `centre`, each pointing one vertex away from it, so that their inner sides
// enclose the sixth. `turn` turns the whole figure (degrees). 25 lines, all first sides of the
// five pentagons, then all second sides, and so on.
void DrawPentagonFlower(rt::Surface &surface, QPointF centre, double R, double r, float turn,
                        std::optional<QColor> colour);

// The window's oblique sketch of a cuboid (not a net) from the numbers in the three edge
// boxes, drawn at half the width and height and a third of the depth, its front face standing
// on y = 85 from x = 5: the edges along a in red, those along b in the surface's drawing
// colour, those along c in blue; the hidden edges are left out.
void DrawCuboidSketch(rt::Surface &surface, double numberA, double numberB, double numberC);

} // namespace figures
