/*
 * Draws each card's counter picture at run time. A nine-entry table pairs a fill colour with a
 * function that builds a QPainterPath inside a 32-pixel square around its centre. CounterPicture
 * picks entry card − 1 and paints that path with antialiasing and a thin dark outline onto a
 * transparent pixmap. The shapes come from small path builders, and the polygons and the star get
 * their corners from Corners.
 */
#include "tools/drills/make_ten_counters.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <functional>

namespace drills {

namespace {

constexpr double Centre = CounterPicturePixels / 2.0;
constexpr double Pi = 3.14159265358979323846;

// The corners of a regular polygon (or, with two radii, a star) around the picture's centre,
// the first one straight up.
QPolygonF Corners(int count, double outer, double inner)
{
    QPolygonF corners;
    const bool star = inner > 0;
    // A star alternates between the outer and inner radius, so it needs twice as many corners as
    // points.
    const int points = star ? 2 * count : count;
    for (int k = 0; k < points; ++k) {
        const double radius = star && k % 2 == 1 ? inner : outer;
        // Starting at −π/2 puts the first corner straight up, because y grows downward. Corners(5,
        // 14, 6) gives ten corners 36° apart, with the odd ones at radius 6.
        const double angle = -Pi / 2 + 2 * Pi * k / points;
        corners << QPointF(Centre + radius * std::cos(angle), Centre + radius * std::sin(angle));
    }
    return corners;
}

QPainterPath Circle()
{
    QPainterPath path;
    // A radius of 13 around the centre at 16 spans pixels 3 to 29, leaving room for the outline.
    path.addEllipse(QPointF(Centre, Centre), 13, 13);
    return path;
}

QPainterPath Square()
{
    QPainterPath path;
    path.addRect(QRectF(4, 4, 24, 24));
    return path;
}

QPainterPath Heart()
{
    QPainterPath path;
    // The heart starts at its bottom tip; its two lobes meet at the notch (16, 10).
    path.moveTo(16, 28);
    path.cubicTo(2, 18, 2, 6, 10, 5);
    path.cubicTo(13, 5, 15, 7, 16, 10);
    path.cubicTo(17, 7, 19, 5, 22, 5);
    path.cubicTo(30, 6, 30, 18, 16, 28);
    return path;
}

QPainterPath Flower()
{
    QPainterPath path;
    for (int petal = 0; petal < 6; ++petal) {
        const double angle = 2 * Pi * petal / 6;
        // Six circles of radius 6 sit 8 pixels from the centre, 60° apart, so neighbouring petals
        // overlap.
        path.addEllipse(QPointF(Centre + 8 * std::cos(angle), Centre + 8 * std::sin(angle)), 6, 6);
    }
    // With the default odd-even rule the petal overlaps would come out as holes; winding fill
    // paints them solid.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath Ring()
{
    QPainterPath path;
    path.addEllipse(QPointF(Centre, Centre), 13, 13);
    // Under the path's default odd-even fill, the inner circle punches a hole, which makes the
    // ring.
    path.addEllipse(QPointF(Centre, Centre), 6, 6);
    return path;
}

QPainterPath Polygon(const QPolygonF &corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    // Closing the subpath makes the outline stroke the final edge back to the first corner.
    path.closeSubpath();
    return path;
}

struct Counter {
    QColor fill;
    std::function<QPainterPath()> shape;
};

const std::array<Counter, 9> &Counters()
{
    // This function-local static table is built once, on the first call.
    static const std::array<Counter, 9> counters = {{
        {QColor(230, 40, 40), &Circle},
        {QColor(40, 90, 230), &Square},
        {QColor(40, 170, 60), [] { return Polygon({QPointF(16, 3), QPointF(29, 28), QPointF(3, 28)}); }},
        {QColor(250, 150, 20), [] { return Polygon(Corners(5, 14, 6)); }},
        {QColor(150, 60, 200), [] { return Polygon(Corners(4, 14, 0)); }},
        {QColor(240, 90, 170), &Heart},
        {QColor(240, 210, 30), &Flower},
        {QColor(20, 170, 170), [] { return Polygon(Corners(6, 14, 0)); }},
        {QColor(130, 80, 40), &Ring},
    }};
    return counters;
}

} // namespace

QPixmap CounterPicture(int card)
{
    // Any card outside 1 to 9 gets a null pixmap instead of indexing past the table.
    if (card < 1 || card > int(Counters().size()))
        return {};
    const Counter &counter = Counters()[card - 1];
    QPixmap picture(CounterPicturePixels, CounterPicturePixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    painter.setBrush(counter.fill);
    painter.drawPath(counter.shape());
    return picture;
}

} // namespace drills
