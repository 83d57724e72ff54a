/*
 * Paints the two clock controls itself. The button is a flat fill in the palette's Button colour
 * with a bevel, its picture and its caption wrapped anywhere. The image is its picture alone,
 * stretched or at the top-left corner, and its painting never checks whether it is enabled.
 */
#include "tools/clocks/analog_clock_controls.h"

#include <QPainter>
#include <qdrawutil.h>

namespace analogclock {

namespace {

constexpr int BevelWidth = 2;

} // namespace

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    qDrawShadePanel(&painter, rect(), palette(), isDown(), BevelWidth);
    // The content stays one pixel inside the bevel and moves one pixel down and right while the
    // button is pressed.
    QRect inside = rect().adjusted(BevelWidth + 1, BevelWidth + 1, -BevelWidth - 1, -BevelWidth - 1);
    if (isDown())
        inside.translate(1, 1);
    if (!icon().isNull()) {
        // The picture is asked for no larger than the space inside the bevel, and its drawn size
        // is centred there.
        const QPixmap picture = icon().pixmap(iconSize().boundedTo(inside.size()));
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(QRect(inside.center() - QPoint(shown.width() / 2, shown.height() / 2), shown), picture);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWrapAnywhere, text());
}

void SteadyImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (Stretch())
        painter.drawPixmap(rect(), Picture());
    else
        painter.drawPixmap(QPoint(0, 0), Picture());
}

} // namespace analogclock
