#include "common/picturebox.h"

#include "common/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace rt {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resizePixels(size());
}

int PictureBox::Left() const { return PixelsToTwips(x()); }
int PictureBox::Top() const { return PixelsToTwips(y()); }
int PictureBox::Width() const { return PixelsToTwips(width()); }
int PictureBox::Height() const { return PixelsToTwips(height()); }

void PictureBox::SetLeft(int twips) { move(TwipsToPixels(twips), y()); }
void PictureBox::SetTop(int twips) { move(x(), TwipsToPixels(twips)); }

// The canvas follows at once: a box may be drawn on before it is first shown, when Qt has
// not yet delivered the resize.
void PictureBox::SetWidth(int twips)
{
    resize(TwipsToPixels(twips), height());
    resizePixels(size());
}

void PictureBox::SetHeight(int twips)
{
    resize(width(), TwipsToPixels(twips));
    resizePixels(size());
}

void PictureBox::Move(int left, int top, int width, int height)
{
    setGeometry(TwipsRect(left, top, width, height));
    resizePixels(size());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image());
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    resizePixels(event->size());
    QWidget::resizeEvent(event);
}

void PictureBox::imageChanged()
{
    update();
}

void PictureBox::notifyMouse(const PictureMouseHandler &handler, QMouseEvent *event, Qt::MouseButtons buttons)
{
    if (!handler)
        return;
    const QPointF at = ToUnits(event->position());
    handler(MouseButtonNumber(buttons), ShiftNumber(event->modifiers()), at.x(), at.y());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    notifyMouse(MouseDown, event, event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    notifyMouse(MouseMove, event, event->buttons());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    notifyMouse(MouseUp, event, event->button());
}

int MouseButtonNumber(Qt::MouseButtons buttons)
{
    int number = 0;
    if (buttons & Qt::LeftButton)
        number |= 1;
    if (buttons & Qt::RightButton)
        number |= 2;
    if (buttons & Qt::MiddleButton)
        number |= 4;
    return number;
}

int ShiftNumber(Qt::KeyboardModifiers modifiers)
{
    int number = 0;
    if (modifiers & Qt::ShiftModifier)
        number |= 1;
    if (modifiers & Qt::ControlModifier)
        number |= 2;
    if (modifiers & Qt::AltModifier)
        number |= 4;
    return number;
}

} // namespace rt
