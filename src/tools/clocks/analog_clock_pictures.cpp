/*
 * Draws the clock's small pictures into 32 × 32 transparent pixmaps with antialiasing, in pixel
 * coordinates. Each public function starts from Blank and turns antialiasing on through Begin. The
 * two badges share DrawBadgeFace and add their own eyes. The two walking frames differ only in the
 * stride flag. The notes picture calls DrawNote three times, with different colours and heights.
 */
#include "tools/clocks/analog_clock_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace analogclock {

namespace {

constexpr int Size = 32;

const QColor Fur(222, 170, 96);
const QColor DarkFur(140, 84, 36);
const QColor Outline(70, 40, 16);

QPixmap Blank()
{
    QPixmap pixmap(Size, Size);
    // Filled with transparency so that everything outside the drawn shapes shows the control's
    // background.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Begin(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
}

// A round badge with a puppy's face; the eyes are drawn by the caller.
void DrawBadgeFace(QPainter &painter)
{
    painter.setPen(QPen(QColor(200, 60, 60), 2));
    painter.setBrush(QColor(255, 240, 200));
    painter.drawEllipse(QRectF(1, 1, 30, 30));

    painter.setPen(QPen(Outline, 1));
    painter.setBrush(DarkFur); // floppy ears
    // The ears are drawn before the head, so the head covers their inner halves.
    painter.drawEllipse(QRectF(3.5, 8, 7, 14));
    painter.drawEllipse(QRectF(21.5, 8, 7, 14));
    painter.setBrush(Fur); // head
    painter.drawEllipse(QRectF(7.5, 5.5, 17, 19));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 232, 205)); // muzzle
    painter.drawEllipse(QRectF(11, 14.5, 10, 8));
    painter.setBrush(Qt::black); // nose
    painter.drawEllipse(QRectF(14, 14.5, 4, 3));
    painter.setPen(QPen(Outline, 1));
    painter.setBrush(Qt::NoBrush); // mouth
    painter.drawLine(QPointF(16, 17.5), QPointF(16, 19));
    // Qt arc angles are in sixteenths of a degree. Starting at 180° and running 180°
    // counter-clockwise traces the lower half of the rectangle's ellipse, a curve that opens
    // upwards. Two of these beside the line make the mouth.
    painter.drawArc(QRectF(13, 17.5, 3, 3), 180 * 16, 180 * 16);
    painter.drawArc(QRectF(16, 17.5, 3, 3), 180 * 16, 180 * 16);
}

// A puppy seen from the side, walking right; `stride` swaps the legs of the two frames.
QPixmap WalkingPuppy(bool stride)
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    Begin(painter);
    painter.setPen(QPen(Outline, 2, Qt::SolidLine, Qt::RoundCap));
    // Each leg pair uses one offset with opposite signs. With stride, the front legs splay (21→25,
    // 18→14) and the back legs cross (10→7, 8→11). Without stride, it is the other way round.
    const double front = stride ? 4 : -3;
    const double back = stride ? -3 : 4;
    // The legs and tail come first, so the body and head drawn next hide their upper ends.
    painter.drawLine(QPointF(21, 20), QPointF(21 + front, 29)); // legs
    painter.drawLine(QPointF(10, 20), QPointF(10 + back, 29));
    painter.drawLine(QPointF(18, 20), QPointF(18 - front, 29));
    painter.drawLine(QPointF(8, 20), QPointF(8 - back, 29));
    painter.drawLine(QPointF(5, 15), QPointF(2, stride ? 9 : 11)); // tail

    painter.setPen(QPen(Outline, 1));
    painter.setBrush(Fur);
    painter.drawEllipse(QRectF(4, 12, 20, 11)); // body
    painter.drawEllipse(QRectF(18, 5, 12, 11)); // head
    painter.setBrush(DarkFur);
    painter.drawEllipse(QRectF(19, 7, 5, 9)); // ear
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(29, 10, 2.5, 2.5)); // nose
    painter.drawEllipse(QRectF(25, 8.5, 2, 2));    // eye
    return pixmap;
}

// An eighth note with its head at (x, y).
void DrawNote(QPainter &painter, double x, double y, const QColor &color)
{
    painter.setPen(QPen(color, 1.5));
    painter.setBrush(color);
    painter.save();
    painter.translate(x, y);
    // Only the head is tilted. save and restore keep the rotation away from the stem and the flag.
    painter.rotate(-20);
    painter.drawEllipse(QRectF(-3, -2, 6, 4));
    painter.restore();
    painter.drawLine(QPointF(x + 2.6, y - 1), QPointF(x + 2.6, y - 12));
    QPainterPath flag(QPointF(x + 2.6, y - 12));
    flag.cubicTo(QPointF(x + 6, y - 10), QPointF(x + 7, y - 7), QPointF(x + 5, y - 4));
    // The flag is an open curve; with the note's brush still set, the path would be filled.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flag);
}

} // namespace

QPixmap PuppyBadgeEyesShut()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    Begin(painter);
    DrawBadgeFace(painter);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    // The same lower-half arcs as the mouth, reading as closed eyes.
    painter.drawArc(QRectF(10.5, 9.5, 5, 4), 180 * 16, 180 * 16); // closed eyes: two smiles
    painter.drawArc(QRectF(16.5, 9.5, 5, 4), 180 * 16, 180 * 16);
    return pixmap;
}

QPixmap PuppyBadgeEyesOpen()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    Begin(painter);
    DrawBadgeFace(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(11.5, 9.5, 3.5, 4));
    painter.drawEllipse(QRectF(17, 9.5, 3.5, 4));
    // The glints are drawn after the pupils so they sit on top, near each pupil's upper left.
    painter.setBrush(Qt::white); // a glint in each eye
    painter.drawEllipse(QRectF(12.5, 10.3, 1.2, 1.2));
    painter.drawEllipse(QRectF(18, 10.3, 1.2, 1.2));
    return pixmap;
}

QPixmap WalkingPuppyFrame1() { return WalkingPuppy(false); }
QPixmap WalkingPuppyFrame2() { return WalkingPuppy(true); }

QPixmap MusicNotes()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    Begin(painter);
    DrawNote(painter, 7, 25, QColor(200, 0, 0));
    DrawNote(painter, 16, 19, QColor(0, 0, 200));
    DrawNote(painter, 25, 26, QColor(0, 130, 0));
    return pixmap;
}

} // namespace analogclock
