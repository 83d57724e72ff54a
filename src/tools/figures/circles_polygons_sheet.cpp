#include "tools/figures/circles_polygons_sheet.h"

#include "common/sheet_helpers.h"

#include <cmath>

namespace figures {

namespace {

const QColor Black(Qt::black);
const QString DotMark = QStringLiteral("●");
constexpr double TextFontSize = 20;

// The font size is set once; every mark is centred on its point by the mark's own size.
void PrintDots(rt::Surface &surface, const std::vector<RegularPolygon> &figures, double dotSize)
{
    surface.SetFontSize(dotSize);
    const double halfWidth = surface.TextWidth(DotMark) / 2;
    const double halfHeight = surface.TextHeight(DotMark) / 2;
    for (const RegularPolygon &figure : figures) {
        for (const QPointF &point : DotPoints(figure)) {
            surface.SetCurrentX(point.x() - halfWidth);
            surface.SetCurrentY(point.y() - halfHeight);
            surface.Print(DotMark);
        }
    }
}

void DrawLayerOfAll(rt::Surface &surface, PolygonLayer layer, const std::vector<RegularPolygon> &figures)
{
    for (const RegularPolygon &figure : figures)
        DrawLayer(surface, layer, figure, Black);
}

void DrawStackedFigures(rt::Surface &surface, const CirclesPolygonsSheetInput &input)
{
    std::vector<RegularPolygon> figures;
    for (int f = 0; f < input.count; ++f)
        figures.push_back({StackedCentre(input.radius, f), input.radius, input.n});
    if (input.layers.dots)
        PrintDots(surface, figures, input.dotSize);
    surface.SetDrawWidth(StackedFigureLineWidth);
    if (input.layers.circle)
        DrawLayerOfAll(surface, PolygonLayer::Circle, figures);
    if (input.layers.spokes)
        DrawLayerOfAll(surface, PolygonLayer::Spokes, figures);
    if (input.layers.sides)
        DrawLayerOfAll(surface, PolygonLayer::Sides, figures);
}

} // namespace

QString SheetRefusal(const CirclesPolygonsSheetInput &input)
{
    if (!(input.radius > 0) || !std::isfinite(input.radius))
        return BadRadiusMessage;
    if (TooManyVertices(input.n))
        return TooManyVerticesMessage;
    const bool dotsPrinted = !input.chordMode && input.layers.dots;
    if (dotsPrinted && !(input.dotSize > 0 && input.dotSize <= MaxDotSize))
        return BadDotSizeMessage;
    return {};
}

QPointF StackedCentre(double radius, int f) { return {12 + radius, 50 + f * (2 * radius + 5) + radius}; }

QPointF ChordCentre(double radius) { return {35 + radius, 60 + radius}; }

void DrawCirclesPolygonsSheet(rt::Surface &surface, const CirclesPolygonsSheetInput &input)
{
    surface.SetForeColor(Black);
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::MillimetrePortrait, CirclesPolygonsTitle);
    surface.SetFontSize(TextFontSize);
    surface.SetCurrentX(30);
    surface.SetCurrentY(30);
    surface.Print(input.instruction);
    if (input.chordMode)
        DrawChordPattern(surface, {ChordCentre(input.radius), input.radius, input.n}, input.chordColour);
    else
        DrawStackedFigures(surface, input);
}

} // namespace figures
