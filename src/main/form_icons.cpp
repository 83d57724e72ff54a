/*
 * Draws the program's small pictures on 32-pixel transparent pixmaps with QPainter, and each call
 * draws afresh; the icon functions wrap those pixmaps in QIcon. Every picture starts from Blank
 * except EditOffPicture, which draws a red prohibition mark over a new EditOnPicture.
 */
#include "main/form_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace icons {

namespace {

constexpr int Size = 32;

QPixmap Blank()
{
    QPixmap pixmap(Size, Size);
    // A new QPixmap's contents are undefined, so it is cleared to transparent; whatever the
    // drawing leaves untouched stays see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The head is a circle of radius 4.5 about the given point, and the body is a rounded box 14 wide
// and 11 tall, centred under it from 6 below: a head at (11, 9) gets a body from x 4 to 18 and y
// 15 to 26.
void DrawPerson(QPainter &painter, QPointF head, const QColor &color)
{
    painter.setBrush(color);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(head, 4.5, 4.5);
    painter.drawRoundedRect(QRectF(head.x() - 7, head.y() + 6, 14, 11), 4, 4);
}

} // namespace

QPixmap ProgramPicture()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 128, 0));
    painter.setPen(QPen(QColor(120, 72, 24), 3));
    // Half-pixel coordinates put the 3-pixel frame on whole pixels: the left edge at 2.5 covers x
    // 1 to 4, and the right edge at 29.5 ends at 31, inside the 32 pixels.
    painter.drawRect(QRectF(2.5, 4.5, 27, 21));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(8, 15), QPointF(16, 15)); // "+"
    painter.drawLine(QPointF(12, 11), QPointF(12, 19));
    painter.drawLine(QPointF(19, 13), QPointF(25, 13)); // "="
    painter.drawLine(QPointF(19, 17), QPointF(25, 17));
    return pixmap;
}

QIcon ProgramIcon() { return QIcon(ProgramPicture()); }

QPixmap MultiUserPicture()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPerson(painter, QPointF(11, 9), QColor(255, 192, 128));
    // The second figure is drawn last, so where the two overlap it stands in front.
    DrawPerson(painter, QPointF(21, 12), QColor(128, 192, 255));
    return pixmap;
}

QIcon MultiUserIcon() { return QIcon(MultiUserPicture()); }

QPixmap EditOnPicture()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 3.5, 18, 24)); // a sheet
    painter.setPen(QPen(QColor(200, 120, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 22), QPointF(26, 8)); // a pencil over it
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    // The black tip continues the pencil's slope of -1 from its lower end at (12, 22).
    painter.drawLine(QPointF(10, 24), QPointF(12, 22));
    return pixmap;
}

QPixmap EditOffPicture()
{
    QPixmap pixmap = EditOnPicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawEllipse(QRectF(3, 3, 26, 26));
    painter.drawLine(QPointF(7, 25), QPointF(25, 7));
    return pixmap;
}

QPixmap BlackboardPicture()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setBrush(QColor(0, 96, 48));
    painter.setPen(QPen(QColor(150, 100, 40), 3));
    painter.drawRect(QRectF(2.5, 3.5, 27, 19));
    painter.setPen(QPen(QColor(150, 100, 40), 2));
    painter.drawLine(QPointF(9, 23), QPointF(6, 30));
    painter.drawLine(QPointF(23, 23), QPointF(26, 30));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(7, 10), QPointF(20, 10));
    painter.drawLine(QPointF(7, 15), QPointF(16, 15));
    return pixmap;
}

QPixmap AgreePicture()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Round caps and joins give the 5-pixel white tick soft ends and a soft corner; the pixmap
    // around it stays transparent, so the button's own colour shows through.
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(6, 17);
    tick.lineTo(13, 24);
    tick.lineTo(26, 8);
    painter.drawPath(tick);
    return pixmap;
}

} // namespace icons
