/*
 * Draws the clock window's pictures with QPainter onto transparent square images. Painted creates
 * the image and the painter, and a drawing lambda adds shapes over it. Disc and Bone are helpers
 * that leave the brush or pen set for the next shape. Each picture layers filled shapes from
 * largest to smallest, so later shapes cover the middle of earlier ones and leave their edges as
 * rims.
 */
#include "tools/clocks/clock_face_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace clocks {

namespace {

// A transparent picture and a smooth painter on it; the painter ends before the picture is used.
template <typename Draw>
QImage Painted(Draw &&draw)
{
    // The alpha channel lets the window show through wherever nothing is drawn.
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no pen, filled shapes get no outline unless a helper sets one.
    painter.setPen(Qt::NoPen);
    draw(painter);
    // Ending the painter finishes its work on the image before the image is returned.
    painter.end();
    return image;
}

void Disc(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

void Bone(QPainter &painter, QPointF from, QPointF to)
{
    const QColor outline(0xA0, 0x80, 0x50);
    const QColor bone(0xF0, 0xDC, 0xB0);
    const QPointF across(0, 1.2);
    // The outline pass is drawn wider first, with a pen of 3.2 and knobs of radius 2.0. The
    // bone-coloured pass then covers it with a pen of 2.0 and knobs of radius 1.4, leaving a rim
    // of 0.6.
    for (const auto &[color, grow] : {std::pair{outline, 0.6}, std::pair{bone, 0.0}}) {
        painter.setPen(QPen(color, 2.0 + 2 * grow, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        // The pen is cleared so the knob discs get no stroke around them.
        painter.setPen(Qt::NoPen);
        for (const QPointF end : {from, to}) {
            Disc(painter, end + across, 1.4 + grow, color);
            Disc(painter, end - across, 1.4 + grow, color);
        }
    }
}

} // namespace

QImage DogBadgePicture()
{
    return Painted([](QPainter &p) {
        const QPointF c(16, 16);
        // Each disc is 2 pixels smaller than the one before, so the red, yellow and cyan rings are
        // each 2 pixels wide around the white centre.
        Disc(p, c, 15.5, QColor(0xE0, 0x20, 0x20)); // the ring: red, yellow, cyan
        Disc(p, c, 13.5, QColor(0xFF, 0xE0, 0x00));
        Disc(p, c, 11.5, QColor(0x00, 0xD0, 0xE0));
        Disc(p, c, 9.8, Qt::white);
        const QColor grey(0x90, 0x90, 0x98);
        const QColor darkGrey(0x50, 0x50, 0x58);
        p.setBrush(darkGrey); // drooping ears
        // The ears are drawn before the head so the head covers their inner halves.
        p.drawEllipse(QPointF(10.6, 13.4), 2.2, 4.2);
        p.drawEllipse(QPointF(19.4, 13.4), 2.2, 4.2);
        p.setBrush(grey);
        p.drawEllipse(QPointF(15, 14.6), 5.2, 5.4);
        Disc(p, QPointF(15, 17.2), 2.7, QColor(0xC8, 0xC8, 0xCC)); // muzzle
        Disc(p, QPointF(13, 13.4), 0.9, Qt::black);
        Disc(p, QPointF(17, 13.4), 0.9, Qt::black);
        Disc(p, QPointF(15, 16.3), 1.1, Qt::black);
        Bone(p, QPointF(11.5, 22.3), QPointF(19.5, 22.3));
    });
}

QImage FrogPicture()
{
    return Painted([](QPainter &p) {
        const QColor green(0x30, 0xB0, 0x30);
        const QColor darkGreen(0x10, 0x70, 0x10);
        p.setBrush(darkGreen);
        p.drawEllipse(QPointF(16, 19.5), 14, 10.5);
        p.setBrush(green);
        // The lighter body, 1 pixel smaller, leaves the darker ellipse as a 1-pixel outline.
        p.drawEllipse(QPointF(16, 19.5), 13, 9.5);
        for (const double x : {9.5, 22.5}) { // eyes on top of the head
            Disc(p, QPointF(x, 9.5), 5.2, darkGreen);
            Disc(p, QPointF(x, 9.5), 4.4, green);
            Disc(p, QPointF(x, 9.5), 3.2, Qt::white);
            Disc(p, QPointF(x + 0.4, 9.9), 1.6, Qt::black);
        }
        p.setPen(QPen(darkGreen, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, counterclockwise from 3 o'clock. The
        // arc from 200 to 340 degrees therefore runs along the lower part of the box.
        p.drawArc(QRectF(9, 14, 14, 9), 200 * 16, 140 * 16); // smile
        p.setPen(Qt::NoPen);
        Disc(p, QPointF(8.5, 20.5), 1.8, QColor(0xF0, 0x90, 0x90)); // cheeks
        Disc(p, QPointF(23.5, 20.5), 1.8, QColor(0xF0, 0x90, 0x90));
    });
}

QImage HalfWatermelonPicture()
{
    return Painted([](QPainter &p) {
        // A half slice, cut face up: rind, white, then red flesh with seeds.
        const auto half = [&p](double radius, const QColor &color) {
            QPainterPath path;
            constexpr double CutY = 8.5;
            path.moveTo(16 - radius, CutY);
            // The arc starts at 180 degrees, which is where moveTo left the path, and sweeps
            // through 270 degrees, so the half hangs below the cut line. closeSubpath then closes
            // it along that line.
            path.arcTo(QRectF(16 - radius, CutY - radius, 2 * radius, 2 * radius), 180, 180);
            path.closeSubpath();
            p.setBrush(color);
            p.drawPath(path);
        };
        // The radii 15.5, 13.6, 12.6 and 11.4 leave bands of 1.9, 1.0 and 1.2 pixels, from the
        // outer rind inward, above the red flesh.
        half(15.5, QColor(0x10, 0x80, 0x20));
        half(13.6, QColor(0x80, 0xD0, 0x60));
        half(12.6, QColor(0xF4, 0xF4, 0xE8));
        half(11.4, QColor(0xF0, 0x30, 0x40));
        p.setBrush(Qt::black);
        for (const QPointF seed : {QPointF(10, 12), QPointF(16, 13), QPointF(22, 12), QPointF(13, 16.5),
                                   QPointF(19, 16.5), QPointF(16, 20)})
            p.drawEllipse(seed, 0.8, 1.2);
    });
}

} // namespace clocks
