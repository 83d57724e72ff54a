/*
 * Draws lines and shapes as widgets placed under their siblings that take no mouse input. A Line
 * keeps its points in twips, converts them to pixels at the window's scale, and clips them to the
 * drawable square. It then sizes its widget to the clipped part's box, widened by the pen.
 * Painting translates back to container coordinates. A Shape strokes its outline inside its own
 * rectangle.
 */
#include "common/controls_paint.h"

#include "common/segment_clip.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {

void MakeDecoration(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->lower();
    // A widget with no parent is not shown, since showing it would make it a window of its own.
    if (widget->parentWidget())
        widget->setVisible(true);
}

QPen OutlinePen(const QColor &color, int width)
{
    QPen pen(color, std::max(1, width));
    // A line wider than one pixel gets round caps, and a one-pixel line gets square caps. A width
    // of 0 or less is drawn one pixel wide.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Pixels of a point in twips; a coordinate that is not a number counts as 0, and a huge one is
// held where the arithmetic below stays exact enough.
QPointF ToPixels(const QPointF &twips, double scale)
{
    auto pixels = [scale](double t) {
        constexpr double Huge = 1e15;
        return std::isnan(t) ? 0.0 : std::clamp(t * scale / TwipsPerPixel, -Huge, Huge);
    };
    return QPointF(pixels(twips.x()), pixels(twips.y()));
}

// Cuts the segment from..to to the square within detail::PixelLimit of the origin; false
// when no part of it lies there.
bool ClipToDrawableArea(QPointF &from, QPointF &to)
{
    const double limit = detail::PixelLimit;
    const std::optional<SegmentSpan> span =
        SegmentInside(from, to, QRectF(QPointF(-limit, -limit), QPointF(limit, limit)));
    if (!span)
        return false;
    const QPointF start = from;
    const QPointF delta = to - from;
    // Enter and leave are fractions of the unclipped segment: an enter of 0.25 moves the start a
    // quarter of the way along.
    from = start + span->enter * delta;
    to = start + span->leave * delta;
    return true;
}

} // namespace

// ---- Line

Line::Line(QWidget *parent, double x1, double y1, double x2, double y2) : QWidget(parent)
{
    MakeDecoration(this);
    setPoints(x1, y1, x2, y2);
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    from_ = QPointF(x1, y1);
    to_ = QPointF(x2, y2);
    // New points reset the drawn parts to the whole line, since the old fractions were measured on
    // the old points.
    parts_ = {{0, 1}};
    place();
}

void Line::setDrawnParts(std::vector<SegmentSpan> parts)
{
    parts_ = std::move(parts);
    // Only a repaint is needed, because the widget already covers every part that can show.
    update();
}

void Line::setBorderWidth(int pixels)
{
    // Placement runs again because the margin around the line depends on the width.
    width_ = std::clamp(pixels, 1, MaxBorderWidth);
    place();
}

void Line::setBorderColor(const QColor &color)
{
    color_ = color;
    update();
}

void Line::copyLookFrom(const Line &other)
{
    width_ = other.width_;
    color_ = other.color_;
    // setPoints runs last, so the placement uses the copied width. The other line's drawn parts
    // are not copied.
    setPoints(other.X1(), other.Y1(), other.X2(), other.Y2());
}

// The widget covers the drawn part's bounding box, widened by the pen on every side.
void Line::place()
{
    drawnFrom_ = ToPixels(from_, detail::WindowScale(*this));
    drawnTo_ = ToPixels(to_, detail::WindowScale(*this));
    if (!ClipToDrawableArea(drawnFrom_, drawnTo_)) {
        // With nothing drawable, the widget covers no area at all.
        drawnFrom_ = drawnTo_ = QPointF();
        setGeometry(QRect());
        return;
    }
    // A pen 4 pixels wide gives a margin of 3 pixels on each side.
    const double margin = width_ / 2.0 + 1;
    const QRectF box = QRectF(drawnFrom_, drawnTo_).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box.toAlignedRect());
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(OutlinePen(color_, width_));
    // Shifting by the widget's own position lets the code draw in container pixels.
    painter.translate(-pos());
    // For the whole line, the clipped ends are drawn.
    if (parts_.size() == 1 && parts_.front().enter == 0 && parts_.front().leave == 1) {
        painter.drawLine(drawnFrom_, drawnTo_);
        return;
    }
    // Partial lines use the unclipped ends, because the fractions are of the full line. Pieces
    // that fall outside the widget are cut off by the painter.
    const QPointF from = ToPixels(from_, detail::WindowScale(*this));
    const QPointF to = ToPixels(to_, detail::WindowScale(*this));
    for (const SegmentSpan &part : parts_)
        painter.drawLine(from + (to - from) * part.enter, from + (to - from) * part.leave);
}

// ---- Shape

Shape::Shape(QWidget *parent, ShapeKind kind) : Control<QWidget>(parent), kind_(kind)
{
    MakeDecoration(this);
}

void Shape::setKind(ShapeKind kind)
{
    kind_ = kind;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // Unlike Line, Shape only sets a lower bound on the width.
    width_ = std::max(1, pixels);
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    color_ = color;
    update();
}

void Shape::copyLookFrom(const Shape &other)
{
    Control<QWidget>::copyLookFrom(other);
    kind_ = other.kind_;
    width_ = other.width_;
    color_ = other.color_;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(OutlinePen(color_, width_));
    // The outline lies inside the shape's place.
    const double inset = width_ / 2.0;
    // A 100 by 50 shape with width 2 strokes the area from (1, 1) to (98, 48).
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset - 1, -inset - 1);
    if (kind_ == ShapeKind::Ellipse)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

} // namespace rt
