#pragma once
// A surface that keeps what is drawn on it in an image, as windows and picture boxes do:
// nothing is redrawn when it is uncovered. Drawing is not antialiased, so drawing the same
// thing again in the background colour erases it exactly. One device pixel is one logical
// screen pixel (15 twips). Setting BackColor clears the image to the new colour.

#include "common/drawing/surface.h"

#include <QImage>
#include <QSize>
#include <memory>

class QPainter;

namespace rt {

class ImageCanvas : public Surface {
public:
    static constexpr double ScreenDpi = 96.0;
    // The size windows draw text in until a font is set; the face is the windows' default.
    static constexpr double DefaultFontSize = 9.0;

    explicit ImageCanvas(QSize pixels = QSize(), const QColor &backColor = Qt::white);
    ~ImageCanvas() override;

    const QImage &image() const { return madeImage(); }
    // Draws the canvas at the painter's origin; the background colour alone while nothing
    // was drawn on it, without making its image.
    void drawTo(QPainter &painter) const;
    QSize pixelSize() const { return m_size; }
    // Grows or shrinks the image; what was drawn stays anchored at the top-left corner and
    // new parts take the background colour.
    void resizePixels(QSize pixels);
    // Draws at `scale` times the screen's pixels per unit (a window drawn smaller than its size).
    void setDeviceScale(double scale) { m_deviceScale = scale; }

protected:
    QSizeF deviceSize() const override { return QSizeF(m_size); }
    double deviceDpi() const override { return ScreenDpi * m_deviceScale; }
    QPainter *beginPaint() override;
    void endPaint() override;
    void backColorChanged() override;
    // Called after the image changed, for a widget to repaint itself.
    virtual void imageChanged() {}

private:
    // The image is made when it is first drawn on or shown. Until then the canvas is blank
    // in its background colour and only its size is kept: a window built hidden, growing
    // as its controls are placed, does not fill an image for every size on its way.
    const QImage &madeImage() const;

    QSize m_size;
    double m_deviceScale = 1.0;
    mutable QImage m_image; // null until made
    std::unique_ptr<QPainter> m_painter;
};

} // namespace rt
