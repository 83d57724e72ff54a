#include "tools/figures/polyhedron_net_sheet.h"

#include "common/drawing/recording_surface.h"
#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

#include <cmath>
#include <functional>

namespace figures {

void DrawTriangleNetSheet(rt::Surface &surface, TriangleNet kind, float side)
{
    constexpr double TetrahedronBaseY = 140;
    const double x0 = side / 2.0 + 10;
    const double y0 = 150.0 - side;
    DrawTriangleNet(surface, kind, side, x0, y0, TetrahedronBaseY, std::nullopt);
}

namespace {

// Where the lines that `draw` draws on a page in millimetres lie, measured on a recording of them.
QRectF DrawnLinesExtent(const std::function<void(rt::Surface &)> &draw)
{
    rt::RecordingSurface measure(QSizeF(1, 1), rt::Printer::PdfDpi);
    measure.SetScaleMode(rt::ScaleMillimeters);
    rt::DrawingLog lines;
    measure.SetRecorder(&lines);
    draw(measure);
    QRectF extent;
    for (const rt::DrawRecord &line : lines.ofKind(rt::DrawKind::Line))
        extent |= QRectF(line.points.at(0), line.points.at(1)).normalized();
    return extent;
}

} // namespace

QRectF TriangleNetExtent(TriangleNet kind, float side)
{
    return DrawnLinesExtent([&](rt::Surface &surface) { DrawTriangleNetSheet(surface, kind, side); });
}

rt::InputRange TriangleSideRange(TriangleNet kind, QSizeF printable)
{
    // The net's lines keep half a millimetre inside every edge of the printable area (it grows up
    // towards the top edge as well as right and down), and half the widest pen more: a thick
    // line's round end reaches that far beyond a corner of the net.
    constexpr double MillimetresPerInch = 25.4;
    const double widestPenHalf = LineWidthRange.Most() / rt::Printer::PdfDpi * MillimetresPerInch / 2;
    const double edgeClearance = 0.5 + widestPenHalf;
    const QRectF page = QRectF(QPointF(0, 0), printable).adjusted(edgeClearance, edgeClearance, -edgeClearance, -edgeClearance);
    const auto fits = [&](int tenths) { return rt::InsideRoom(TriangleNetExtent(kind, float(tenths / 10.0)), page); };
    // The net grows with its side from a fixed corner: the largest tenth that fits, halving.
    int fitting = 1;
    int beyond = 100000;
    while (beyond - fitting > 1) {
        const int middle = (fitting + beyond) / 2;
        (fits(middle) ? fitting : beyond) = middle;
    }
    return rt::InputRange::Number(0.1, fitting / 10.0, 1);
}

QString TriangleSideRefusal(TriangleNet kind, double side, QSizeF printable)
{
    return rt::RefusalOf(SidePrompt, TriangleSideRange(kind, printable), side).value_or(QString());
}

void DrawCuboidNetSheet(rt::Surface &surface, const CuboidEdges &edges)
{
    constexpr double x0 = 5;
    constexpr double y0 = 5;
    const double a = edges.a;
    const double b = edges.b;
    const double c = edges.c;
    surface.Line(x0 + b, y0, x0 + b + c, y0);
    surface.Line(x0 + b, y0 + a, x0 + b + c, y0 + a);
    surface.Line(x0, y0 + a + b, x0 + 2 * b + c, y0 + a + b);
    surface.Line(x0, y0 + 2 * a + b, x0 + 2 * b + c, y0 + 2 * a + b);
    surface.Line(x0 + b, y0 + 2 * a + 2 * b, x0 + b + c, y0 + 2 * a + 2 * b);
    surface.Line(x0 + b, y0, x0 + b, y0 + 2 * a + 2 * b);
    surface.Line(x0 + b + c, y0, x0 + b + c, y0 + 2 * a + 2 * b);
    surface.Line(x0, y0 + a + b, x0, y0 + 2 * a + b);
    surface.Line(x0 + 2 * b + c, y0 + a + b, x0 + 2 * b + c, y0 + 2 * a + b);
}

namespace {

// The dodecahedron's two flowers of pentagons; the left one sits a quarter millimetre further
// right and down.
void DrawPentagonFlowers(rt::Surface &surface, float R, float r)
{
    DrawPentagonFlower(surface, QPointF(30 + R + 0.25, 17 + R + 0.25), R, r, 0, std::nullopt);
    DrawPentagonFlower(surface, QPointF(150 + R, 86 + R), R, r, 36, std::nullopt);
}

// How far right and down the flowers reach, in millimetres from the printable area's corner;
// their lines keep half a millimetre more inside the area.
QSizeF PentagonFlowersExtent(float R, float r)
{
    constexpr double EdgeClearance = 0.5;
    const QRectF drawn = DrawnLinesExtent([&](rt::Surface &surface) { DrawPentagonFlowers(surface, R, r); });
    return QSizeF(drawn.right() + EdgeClearance, drawn.bottom() + EdgeClearance);
}

} // namespace

// A printer whose printable area is smaller than the nets takes them scaled down evenly.
void DrawDodecahedronNetSheet(rt::Surface &surface, float sizeDivisor)
{
    const float R = 48.0f / sizeDivisor;
    const float r = 29.7f / sizeDivisor;
    rt::FitLayoutToPrintableArea(surface, PentagonFlowersExtent(R, r));
    DrawPentagonFlowers(surface, R, r);
    surface.SetFontSize(8);
    surface.SetCurrentX(10);
    surface.SetCurrentY(180);
    surface.Print(GluingNote);
}

void PrintTriangleNet(rt::Printer &printer, TriangleNet kind, float side, int lineWidth)
{
    rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, lineWidth);
    DrawTriangleNetSheet(printer, kind, side);
}

void PrintCuboidNet(rt::Printer &printer, const CuboidEdges &edges, int lineWidth)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters, lineWidth);
    DrawCuboidNetSheet(printer, edges);
}

void PrintDodecahedronNet(rt::Printer &printer, float sizeDivisor, int lineWidth)
{
    rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, lineWidth);
    DrawDodecahedronNetSheet(printer, sizeDivisor);
}

} // namespace figures
