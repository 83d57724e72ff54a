/*
 * Relays Qt mouse events through a MouseRelay into events in twips, which the constructor's
 * lambdas turn into the box's scale units before raising its own MouseDown, MouseMove and MouseUp.
 * Click and DblClick pass through unchanged. The canvas is sized in pixels to the widget both on
 * Qt's resize and on applyGeometry, and a changed image only schedules a repaint.
 */
#include "common/picturebox.h"

#include <QPainter>
#include <QResizeEvent>

namespace rt {

PictureBox::PictureBox(QWidget *parent)
    : Control<QWidget>(parent)
{
    // Qt does not erase the background before paintEvent, leaving every pixel to drawTo.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resizePixels(size());

    mouse_.setClickOnRelease(true);
    const auto inScale = [this](MouseEvent &event) {
        return [this, &event](int button, int shift, double x, double y) {
            // Dividing the relayed twips by TwipsPerPixel gives device pixels, which ToUnits maps
            // into the box's scale.
            const QPointF at = ToUnits(QPointF(x, y) / TwipsPerPixel);
            event(button, shift, at.x(), at.y());
        };
    };
    inTwips_.MouseDown.connect(this, inScale(MouseDown));
    inTwips_.MouseMove.connect(this, inScale(MouseMove));
    inTwips_.MouseUp.connect(this, inScale(MouseUp));
    inTwips_.Click.connect(this, [this] { Click(); });
    inTwips_.DblClick.connect(this, [this] { DblClick(); });
}

bool PictureBox::event(QEvent *event)
{
    // A disabled box leaves its mouse to its container, as every control does.
    if (detail::MouseRelay::isMouseEvent(event) && isEnabled()) {
        mouse_.relay(inTwips_, static_cast<QMouseEvent *>(event), QPoint(), rect());
        return true;
    }
    return Control<QWidget>::event(event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawTo(painter);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    resizePixels(event->size());
    QWidget::resizeEvent(event);
}

void PictureBox::applyGeometry()
{
    Control<QWidget>::applyGeometry();
    setDeviceScale(windowScale());
    resizePixels(size());
}

void PictureBox::imageChanged()
{
    update();
}

} // namespace rt
