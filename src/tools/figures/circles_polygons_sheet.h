#pragma once
// The circles-and-polygons sheet: under the title box and the instruction line, either a column
// of regular polygons carrying the layers switched on in the window, or one chord pattern in
// the mixed colour. Millimetres, A4 portrait, no footer.

#include "common/drawing/surface.h"
#include "tools/figures/circles_polygons.h"

#include <QColor>
#include <QString>
#include <optional>

namespace figures {

inline const QString CirclesPolygonsTitle = QStringLiteral("円と多角形");
// The box of the instruction printed under the title, as the teacher is told of it.
inline const QString InstructionBoxName = QStringLiteral("説明文");
// The line width the sheet is set up with; the chord pattern and the title box are drawn in it.
inline constexpr int CirclesPolygonsSheetLineWidth = 3;
// The width of the circles, spokes and sides of the stacked figures.
inline constexpr int StackedFigureLineWidth = 2;

// Which layers the printed figures carry.
struct PolygonLayers {
    bool dots = false;
    bool circle = false;
    bool spokes = false;
    bool sides = false;
};

struct CirclesPolygonsSheetInput {
    QString instruction;   // printed under the title
    double radius = 50;    // of every figure, millimetres
    double n = 6;          // vertices, as typed
    double dotSize = 3;    // points, of the "●" marking a dot
    int count = 1;         // figures stacked in polygon mode
    bool chordMode = false;
    PolygonLayers layers;  // polygon mode only
    QColor chordColour = Qt::black;
};

// The radius the teacher types prints at its size: up to 80 mm a figure, its dots and a chord
// pattern stay on an A4 page, and the count offered to stack fits under one another.
inline constexpr double MaxRadius = 80;
inline const QString RadiusCaption = QStringLiteral("半径");
inline const rt::InputRange RadiusRange = rt::InputRange::Number(1, MaxRadius, 1);
inline const QString BadRadiusMessage = rt::OutOfRangeMessage(RadiusCaption, RadiusRange);
// The dots' size in points: whole, and two digits, which is what the narrow box shows.
inline constexpr double MaxDotSize = 99;
inline const QString DotSizeCaption = QStringLiteral("ドットの大きさ");
inline const rt::InputRange DotSizeRange = rt::InputRange::Number(1, MaxDotSize);
inline const QString BadDotSizeMessage = rt::OutOfRangeMessage(DotSizeCaption, DotSizeRange);
// The dots' sizes that stay apart on a figure of `radius` millimetres and `n` vertices: each
// dot's mark ("●", one em wide) narrower than the nearest two dots are apart divided by √2, so
// that no two marks meet whatever the figure's turn. Nothing where even the smallest size would
// merge them.
std::optional<rt::InputRange> PartedDotSizes(double radius, double n);

// Why the sheet cannot be drawn from this input (a radius, a number of vertices or, when dots
// are printed, a dot size beyond its range), or an empty text when it can.
QString SheetRefusal(const CirclesPolygonsSheetInput &input);

// The gap between stacked figures, in millimetres, where their dots leave room for it.
inline constexpr double StackedGap = 5;
// The centre of stacked figure f (0 onwards): the figures stand in one column at the left,
// `gap` apart, the first one's top at 50 mm.
QPointF StackedCentre(double radius, int f, double gap = StackedGap);
// The centre of the chord pattern.
QPointF ChordCentre(double radius);

// Draws the sheet on a surface set up in millimetres at CirclesPolygonsSheetLineWidth:
// the title box with the pupil's name field, the instruction at (30, 30) in 20 points (smaller
// when it would run past the printable area), then the figures: in polygon mode the dots of
// every figure as "●" centred on their points, the circles, the spokes and the sides, each
// pass over all figures; in chord mode one pattern. Figures that would leave the printable
// area are scaled down together about their layout's top-left corner until they fit.
void DrawCirclesPolygonsSheet(rt::Surface &surface, const CirclesPolygonsSheetInput &input);

} // namespace figures
