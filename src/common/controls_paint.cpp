#include "common/controls_paint.h"

#include <QPainter>
#include <algorithm>

namespace rt {

namespace {

void MakeDecoration(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->lower();
    if (widget->parentWidget())
        widget->setVisible(true);
}

QPen OutlinePen(const QColor &color, int width)
{
    QPen pen(color, std::max(1, width));
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPointF ToPixels(const QPointF &twips)
{
    return twips / TwipsPerPixel;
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
    place();
}

void Line::setBorderWidth(int pixels)
{
    width_ = std::max(1, pixels);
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
    setPoints(other.X1(), other.Y1(), other.X2(), other.Y2());
}

// The widget covers the line's bounding box, widened by the pen on every side.
void Line::place()
{
    const double margin = width_ / 2.0 + 1;
    const QRectF box = QRectF(ToPixels(from_), ToPixels(to_)).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box.toAlignedRect());
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(OutlinePen(color_, width_));
    painter.translate(-pos());
    painter.drawLine(ToPixels(from_), ToPixels(to_));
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
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset - 1, -inset - 1);
    if (kind_ == ShapeKind::Ellipse)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

} // namespace rt
