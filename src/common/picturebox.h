#pragma once
// A picture box: a child widget showing an image canvas that keeps what is drawn on it
// (common/drawing/image_canvas.h), with the drawing API, its place and size in twips and
// mouse events in the box's own scale.

#include "common/drawing/image_canvas.h"

#include <QWidget>
#include <functional>

namespace rt {

// button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt held;
// x and y in the box's current scale.
using PictureMouseHandler = std::function<void(int button, int shift, double x, double y)>;

class PictureBox : public QWidget, public ImageCanvas {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top, int width, int height);
    bool Visible() const { return isVisibleTo(parentWidget()); }
    void SetVisible(bool visible) { setVisible(visible); }

    PictureMouseHandler MouseDown;
    PictureMouseHandler MouseMove;
    PictureMouseHandler MouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void imageChanged() override;

private:
    void notifyMouse(const PictureMouseHandler &handler, QMouseEvent *event, Qt::MouseButtons buttons);
};

// The button and shift numbers of a mouse event's buttons and modifiers.
int MouseButtonNumber(Qt::MouseButtons buttons);
int ShiftNumber(Qt::KeyboardModifiers modifiers);

} // namespace rt
