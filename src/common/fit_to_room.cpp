/*
 * Fits sheet texts and figures into their rooms. Text sizes are searched downward from the asked
 * size through LargestFittingSize, each probe setting the surface's font size and measuring, so
 * the surface's font is shared state that every fitting call leaves at the size it returns.
 * FitsLegibly tests the floor first, so LegibleSizeToFit throws before anything is printed. Rows
 * are sized as a whole before any of their texts is printed. Figures get a factor by bisection on
 * a predicate or directly from an extent, and a layout too large for the page is shrunk by
 * rescaling the surface's coordinates.
 */
#include "common/fit_to_room.h"

#include "common/largest_fitting_size.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// Coordinates computed by scaling may miss an edge by a rounding error.
constexpr double Tolerance = 1e-6;
// Type sizes go down in quarter points.
constexpr double SizeStep = 0.25;
// The search ends when the factor is known to within this.
constexpr double FactorPrecision = 0.001;

} // namespace

QRectF TextExtent(const Surface &surface, QPointF at, const QString &text)
{
    return {at, QSizeF(surface.TextWidth(text), surface.TextHeight(text))};
}

QRectF TextInkExtent(const Surface &surface, QPointF at, const QString &text)
{
    // The outlines, taken large: a glyph's box at a small size is rounded to whole pixels.
    constexpr double OutlineScale = 20;
    QFont font = surface.CurrentFont();
    font.setPointSizeF(font.pointSizeF() * OutlineScale);
    const QFontMetricsF metrics(font);
    QPainterPath outline;
    outline.addText(0, metrics.ascent(), font, text);
    const QRectF ink = outline.boundingRect();
    const QRectF line = TextExtent(surface, at, text);
    const double perX = line.width() / std::max(metrics.horizontalAdvance(text), 1e-9);
    const double perY = line.height() / std::max(metrics.height(), 1e-9);
    return {at + QPointF(ink.left() * perX, ink.top() * perY), QSizeF(ink.width() * perX, ink.height() * perY)};
}

double TextAscent(const Surface &surface)
{
    const QFontMetricsF metrics(surface.CurrentFont());
    return surface.TextHeight(QStringLiteral("A")) * metrics.ascent() / metrics.height();
}

// The smallest size a fitted text may take: the legible floor, or the text's own size where
// a sheet prints it smaller than that already.
double FloorFor(double size) { return std::min(size, LegibleFloorPoints); }

double FontSizeToFit(Surface &surface, const QString &text, double size, double room)
{
    // An unbounded height makes the width the only constraint.
    return FontSizeToFit(surface, text, size, QSizeF(room, std::numeric_limits<double>::max()));
}

double FontSizeToFit(Surface &surface, const QString &text, double size, QSizeF room)
{
    const double fitted = LargestFittingSize(size, FloorFor(size), SizeStep, [&](double points) {
        // Each probe changes the surface's font, so the last size probed need not be the one
        // returned.
        surface.SetFontSize(points);
        return surface.TextWidth(text) <= room.width() && surface.TextHeight(text) <= room.height();
    });
    // Puts the font back at the fitted size after the search's last probe.
    surface.SetFontSize(fitted);
    return fitted;
}

bool FitsLegibly(Surface &surface, const QString &text, double size, QSizeF room)
{
    const double kept = surface.FontSize();
    // A size of 10 is tested at the floor of 6, while a size of 5 is tested at 5 itself.
    surface.SetFontSize(FloorFor(size));
    const bool fits = surface.TextWidth(text) <= room.width() && surface.TextHeight(text) <= room.height();
    surface.SetFontSize(kept);
    return fits;
}

IllegibleTextError::IllegibleTextError(const QString &box)
    : SheetRefusedError(IllegibleTextMessage(box))
{
}

QString IllegibleTextMessage(const QString &box)
{
    return QStringLiteral("「%1」の文字が多すぎて、読める大きさで印刷できません。短くしてください。").arg(box);
}

double LegibleSizeToFit(Surface &surface, const QString &text, double size, QSizeF room, const QString &box)
{
    // The floor is tested before the search, so a text that cannot fit legibly throws without
    // changing the font size.
    if (!FitsLegibly(surface, text, size, room))
        throw IllegibleTextError(box);
    return FontSizeToFit(surface, text, size, room);
}

double PrintInRoom(Surface &surface, QPointF at, const QString &text, double size, double right, const QString &box,
                   std::optional<double> bottom)
{
    const double height = bottom ? *bottom - at.y() : std::numeric_limits<double>::max();
    const double fitted = LegibleSizeToFit(surface, text, size, QSizeF(right - at.x(), height), box);
    surface.SetCurrentX(at.x());
    surface.SetCurrentY(at.y());
    surface.Print(text);
    return fitted;
}

double LegibleRowSize(Surface &surface, const std::vector<TextInRow> &row, double size, const QString &box)
{
    constexpr double AnyHeight = std::numeric_limits<double>::max();
    double fitted = size;
    // Each text is fitted on its own from the full size, and the smallest result wins; the first
    // text that needs less than the floor throws.
    for (const TextInRow &text : row)
        fitted = std::min(fitted, LegibleSizeToFit(surface, text.text, size, QSizeF(text.right - text.at.x(), AnyHeight), box));
    return fitted;
}

double PrintRowInRoom(Surface &surface, const std::vector<TextInRow> &row, double size, const QString &box)
{
    const double fitted = LegibleRowSize(surface, row, size, box);
    // LegibleRowSize leaves the font at the last text's own fitted size, not the row's smallest,
    // so the row's size is set again here.
    surface.SetFontSize(fitted);
    for (const TextInRow &text : row) {
        surface.SetCurrentX(text.at.x());
        surface.SetCurrentY(text.at.y());
        surface.Print(text.text);
    }
    return fitted;
}

QRectF PrintableArea(const Surface &surface)
{
    // Normalised so that units running right to left or bottom to top still give a positive width
    // and height.
    return QRectF(surface.ScaleLeft(), surface.ScaleTop(), surface.ScaleWidth(), surface.ScaleHeight()).normalized();
}

void FitLayoutToPrintableArea(Surface &surface, QSizeF extent)
{
    const QRectF page = PrintableArea(surface);
    double factor = 1.0;
    if (extent.width() > 0)
        factor = std::min(factor, page.width() / extent.width());
    if (extent.height() > 0)
        factor = std::min(factor, page.height() / extent.height());
    if (factor >= 1.0)
        return;
    // With a printable width of 180 and an extent of 200, the factor is 0.9 and the right edge
    // becomes left plus 200, so the 200-wide layout maps onto the 180 units of the page.
    surface.Scale(page.left(), page.top(), page.left() + page.width() / factor, page.top() + page.height() / factor);
}

QPointF ScaledAbout(QPointF point, QPointF anchor, double factor) { return anchor + (point - anchor) * factor; }

double ScaleToFit(const std::function<bool(double factor)> &fitsAt)
{
    if (fitsAt(1.0))
        return 1.0;
    double fits = 0;
    double fails = 1;
    // Bisection keeps fits at a factor that fits (or 0) and fails at one that does not; about ten
    // halvings narrow the gap below a thousandth.
    while (fails - fits > FactorPrecision) {
        const double middle = (fits + fails) / 2;
        (fitsAt(middle) ? fits : fails) = middle;
    }
    // Never returns 0, even when no factor tried fits.
    return std::max(fits, FactorPrecision);
}

double ScaleToFit(const QRectF &extent, QPointF anchor, const QRectF &room)
{
    // Each side beyond the room limits the factor to what brings that side to the room's edge.
    const QRectF box = extent.normalized();
    double factor = 1.0;
    const auto limit = [&](double side, double anchorAt, double low, double high) {
        if (side > high)
            factor = std::min(factor, (high - anchorAt) / (side - anchorAt));
        else if (side < low)
            factor = std::min(factor, (low - anchorAt) / (side - anchorAt));
    };
    for (const double x : {box.left(), box.right()})
        limit(x, anchor.x(), room.left(), room.right());
    for (const double y : {box.top(), box.bottom()})
        limit(y, anchor.y(), room.top(), room.bottom());
    // The clamp keeps the factor in the same range as the predicate form.
    return std::clamp(factor, FactorPrecision, 1.0);
}

bool InsideRoom(const QRectF &inner, const QRectF &outer)
{
    const QRectF box = inner.normalized();
    // The tolerance lets an edge that scaling lands a rounding error outside still count as
    // inside.
    return box.left() >= outer.left() - Tolerance && box.top() >= outer.top() - Tolerance &&
           box.right() <= outer.right() + Tolerance && box.bottom() <= outer.bottom() + Tolerance;
}

} // namespace rt
