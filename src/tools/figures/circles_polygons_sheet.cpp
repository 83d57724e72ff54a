#include "tools/figures/circles_polygons_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

#include <algorithm>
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

// How the figures are fitted to the page: their radius scaled by `factor` about their layout's
// top-left corner, stacked `gap` apart, then moved by `shift` (only dots larger than the page's
// margin need a shift).
struct FigureFit {
    double factor = 1;
    QPointF shift;
    double gap = StackedGap;
};

QPointF LayoutCorner(const CirclesPolygonsSheetInput &input)
{
    const QPointF centre = input.chordMode ? ChordCentre(input.radius) : StackedCentre(input.radius, 0);
    return centre - QPointF(input.radius, input.radius);
}

// The figures laid out as the window asks, each centre and radius fitted as `fit` says, so
// that a set too large for the page still fits it whole.
std::vector<RegularPolygon> FittedFigures(const CirclesPolygonsSheetInput &input, const FigureFit &fit)
{
    const double radius = input.radius * fit.factor;
    const int count = input.chordMode ? 1 : input.count;
    std::vector<RegularPolygon> figures;
    for (int f = 0; f < count; ++f) {
        const QPointF centre = input.chordMode ? ChordCentre(radius) : StackedCentre(radius, f, fit.gap);
        figures.push_back({centre + fit.shift, radius, input.n});
    }
    return figures;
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

// What keeps every figure on the page below the instruction (`top`): as laid out when they
// fit; else moved clear of the instruction and the left edge by what their dots need, and
// scaled down until the rest fits. Dots taller than the stacking gap widen it by the least
// that keeps one figure's bottom dot clear of the next one's top dot.
FigureFit FitFigures(rt::Surface &surface, const CirclesPolygonsSheetInput &input, double top)
{
    const QSizeF halfMark = HalfDotMark(surface, input);
    QRectF page = rt::PrintableArea(surface);
    page.setTop(std::max(page.top(), top));
    const QPointF corner = LayoutCorner(input);
    const QPointF shift(std::max(0.0, page.left() + halfMark.width() - corner.x()),
                        std::max(0.0, page.top() + halfMark.height() - corner.y()));
    const double gap = std::max(StackedGap, 2 * halfMark.height());
    const double factor = rt::ScaleToFit([&](double f) {
        return rt::InsideRoom(FiguresExtent(FittedFigures(input, {f, shift, gap}), halfMark), page);
    });
    return {factor, shift, gap};
}

void DrawStackedFigures(rt::Surface &surface, const CirclesPolygonsSheetInput &input, const FigureFit &fit)
{
    const std::vector<RegularPolygon> figures = FittedFigures(input, fit);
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

constexpr double MillimetresPerPoint = 25.4 / 72;

// The nearest two dots of a figure, as a share of its radius: the centre and a vertex, or two
// neighbouring vertices, 360 / n degrees apart.
double NearestDotsPerRadius(double n)
{
    if (VertexCount(n) < 2)
        return 1;
    return std::min(1.0, 2 * std::sin(M_PI / n));
}

// The widest mark that stays apart from its neighbour `apart` millimetres away, in points.
double WidestPartedMark(double apart) { return apart / std::sqrt(2.0) / MillimetresPerPoint; }

// The smallest radius, to a tenth, at which dots of the smallest size stay apart.
double SmallestRadiusForDots(double n)
{
    const double radius = DotSizeRange.Least() * MillimetresPerPoint * std::sqrt(2.0) / NearestDotsPerRadius(n);
    return std::floor(radius * 10) / 10 + 0.1;
}

} // namespace

std::optional<rt::InputRange> PartedDotSizes(double radius, double n)
{
    if (VertexCount(n) == 0)
        return DotSizeRange; // the centre's dot alone
    const double widest = WidestPartedMark(radius * NearestDotsPerRadius(n));
    // strictly narrower than the room: the largest whole size below it
    const double most = std::min(MaxDotSize, std::ceil(widest) - 1);
    if (most < DotSizeRange.Least())
        return std::nullopt;
    return rt::InputRange::Number(DotSizeRange.Least(), most);
}

QString SheetRefusal(const CirclesPolygonsSheetInput &input)
{
    if (!RadiusRange.Admits(input.radius))
        return BadRadiusMessage;
    if (VertexCountRefused(input.n))
        return TooManyVerticesMessage;
    const bool dotsPrinted = !input.chordMode && input.layers.dots;
    if (dotsPrinted && !DotSizeRange.Admits(input.dotSize))
        return BadDotSizeMessage;
    if (dotsPrinted) {
        const std::optional<rt::InputRange> parted = PartedDotSizes(input.radius, input.n);
        if (!parted)
            return rt::OutOfRangeMessage(RadiusCaption, rt::InputRange::Number(SmallestRadiusForDots(input.n), MaxRadius, 1));
        if (!parted->Admits(input.dotSize))
            return rt::OutOfRangeMessage(DotSizeCaption, *parted);
    }
    return {};
}

QPointF StackedCentre(double radius, int f, double gap) { return {12 + radius, 50 + f * (2 * radius + gap) + radius}; }

QPointF ChordCentre(double radius) { return {35 + radius, 60 + radius}; }

void DrawCirclesPolygonsSheet(rt::Surface &surface, const CirclesPolygonsSheetInput &input)
{
    surface.SetForeColor(Black);
    rt::PrintHeaderBox(surface, rt::HeaderBoxForm::MillimetrePortrait, CirclesPolygonsTitle);
    const QPointF instructionAt(30, 30);
    rt::PrintInRoom(surface, instructionAt, input.instruction, TextFontSize, rt::PrintableArea(surface).right(),
                    InstructionBoxName);
    const double instructionBottom = instructionAt.y() + surface.TextHeight(input.instruction);
    const FigureFit fit = FitFigures(surface, input, input.instruction.isEmpty() ? 0 : instructionBottom);
    if (input.chordMode)
        DrawChordPattern(surface, FittedFigures(input, fit).front(), input.chordColour);
    else
        DrawStackedFigures(surface, input, fit);
}

} // namespace figures
