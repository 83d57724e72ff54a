#include "tools/figures/circles_polygons_sheet.h"

#include "common/fit_to_room.h"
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

// The figures laid out as the window asks, each centre and radius scaled by `factor` about
// the layout's top-left corner, so that a set too large for the page still fits it whole.
std::vector<RegularPolygon> StackedFigures(const CirclesPolygonsSheetInput &input, double factor)
{
    const QPointF anchor = StackedCentre(input.radius, 0) - QPointF(input.radius, input.radius);
    std::vector<RegularPolygon> figures;
    for (int f = 0; f < input.count; ++f)
        figures.push_back({rt::ScaledAbout(StackedCentre(input.radius, f), anchor, factor), input.radius * factor, input.n});
    return figures;
}

RegularPolygon ChordFigure(const CirclesPolygonsSheetInput &input, double factor)
{
    const QPointF anchor = ChordCentre(input.radius) - QPointF(input.radius, input.radius);
    return {rt::ScaledAbout(ChordCentre(input.radius), anchor, factor), input.radius * factor, input.n};
}

// The box the figures cover, their dots' marks (whose size does not scale) included.
QRectF FiguresExtent(const std::vector<RegularPolygon> &figures, QSizeF halfMark)
{
    QRectF extent;
    for (const RegularPolygon &figure : figures) {
        const QPointF corner(figure.radius, figure.radius);
        extent |= QRectF(figure.centre - corner, figure.centre + corner);
    }
    return extent.adjusted(-halfMark.width(), -halfMark.height(), halfMark.width(), halfMark.height());
}

// Half the size of a dot's mark, or nothing when no dots are printed.
QSizeF HalfDotMark(rt::Surface &surface, const CirclesPolygonsSheetInput &input)
{
    if (input.chordMode || !input.layers.dots)
        return QSizeF(0, 0);
    surface.SetFontSize(input.dotSize);
    return QSizeF(surface.TextWidth(DotMark) / 2, surface.TextHeight(DotMark) / 2);
}

// The factor that keeps every figure on the page: 1 when they fit as laid out.
double FiguresFactor(rt::Surface &surface, const CirclesPolygonsSheetInput &input)
{
    const QSizeF halfMark = HalfDotMark(surface, input);
    const QRectF page = rt::PrintableArea(surface);
    return rt::ScaleToFit([&](double factor) {
        const std::vector<RegularPolygon> figures =
            input.chordMode ? std::vector<RegularPolygon>{ChordFigure(input, factor)} : StackedFigures(input, factor);
        return rt::InsideRoom(FiguresExtent(figures, halfMark), page);
    });
}

void DrawStackedFigures(rt::Surface &surface, const CirclesPolygonsSheetInput &input, double factor)
{
    const std::vector<RegularPolygon> figures = StackedFigures(input, factor);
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
    if (!(input.radius > 0 && input.radius <= MaxRadius))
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
    rt::PrintInRoom(surface, {30, 30}, input.instruction, TextFontSize, rt::PrintableArea(surface).right(),
                    InstructionBoxName);
    const double factor = FiguresFactor(surface, input);
    if (input.chordMode)
        DrawChordPattern(surface, ChordFigure(input, factor), input.chordColour);
    else
        DrawStackedFigures(surface, input, factor);
}

} // namespace figures
