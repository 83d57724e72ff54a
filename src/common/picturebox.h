#pragma once
// A picture box: a control (place and size in twips, Click, DblClick, mouse and key events)
// whose face is an image canvas that keeps what is drawn on it (common/drawing/image_canvas.h).
// It draws through the drawing API in its own scale, and its mouse events report the place
// in that scale. Its BackColor, ForeColor and font are those of its drawing.

#include "common/controls_base.h"
#include "common/drawing/image_canvas.h"

#include <QWidget>

namespace rt {

class PictureBox : public Control<QWidget>, public ImageCanvas {
public:
    explicit PictureBox(QWidget *parent);

    using ImageCanvas::BackColor;
    using ImageCanvas::FontBold;
    using ImageCanvas::FontName;
    using ImageCanvas::FontSize;
    using ImageCanvas::ForeColor;
    // A new background colour clears the drawing.
    void setBackColor(const QColor &color) { SetBackColor(color); }
    void setForeColor(const QColor &color) { SetForeColor(color); }
    void setFontName(const QString &name) { SetFontName(name); }
    void setFontSize(double points) { SetFontSize(points); }
    void setFontBold(bool bold) { SetFontBold(bold); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The canvas follows at once: a box may be drawn on before it is first shown, when Qt
    // has not yet delivered the resize.
    void applyGeometry() override;
    void imageChanged() override;

private:
    // The mouse as the relay reports it, in twips, before it is turned into the box's scale.
    ControlEvents inTwips_;
    detail::MouseRelay mouse_;
};

} // namespace rt
