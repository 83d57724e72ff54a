/*
 * A raster canvas whose image is made only when first needed: until then drawTo paints the
 * background colour over the canvas's size. Drawing goes through a QPainter held between
 * beginPaint and endPaint, and every change of size, colour or contents ends in imageChanged().
 */
#include "common/drawing/image_canvas.h"

#include "common/fonts.h"

#include <QPainter>
#include <cmath>

namespace rt {

namespace {

QImage blankImage(QSize pixels, const QColor &color)
{
    QImage image(pixels.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    // ScreenDpi in dots per metre, an inch being 0.0254 m: 96 dpi gives 3779.5, rounded to 3780.
    const int dotsPerMeter = static_cast<int>(std::lround(ImageCanvas::ScreenDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(color);
    return image;
}

} // namespace

ImageCanvas::ImageCanvas(QSize pixels, const QColor &backColor)
    : Surface(DefaultUiFontFamily(), DefaultFontSize)
    , m_size(pixels.expandedTo(QSize(0, 0)))
{
    SetBackColor(backColor);
}

ImageCanvas::~ImageCanvas() = default;

const QImage &ImageCanvas::madeImage() const
{
    if (m_image.isNull() && !m_size.isEmpty())
        m_image = blankImage(m_size, BackColor());
    return m_image;
}

void ImageCanvas::drawTo(QPainter &painter) const
{
    // QColor::rgb() forces alpha to 255, so the fill is opaque.
    if (m_image.isNull())
        painter.fillRect(QRect(QPoint(0, 0), m_size), QColor(BackColor().rgb()));
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

void ImageCanvas::resizePixels(QSize pixels)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    if (pixels == m_size)
        return;
    m_size = pixels;
    // Old contents stay at the top-left: growing adds background, shrinking crops; an empty size
    // gives a null image and nothing is painted.
    if (!m_image.isNull()) {
        QImage grown = blankImage(pixels, BackColor());
        if (!grown.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(QPoint(0, 0), m_image);
        }
        m_image = grown;
    }
    imageChanged();
}

QPainter *ImageCanvas::beginPaint()
{
    // A zero-sized canvas has no image, so callers must check for nullptr.
    if (madeImage().isNull())
        return nullptr;
    m_painter = std::make_unique<QPainter>(&m_image);
    return m_painter.get();
}

void ImageCanvas::endPaint()
{
    if (!m_painter)
        return;
    m_painter.reset();
    imageChanged();
}

void ImageCanvas::backColorChanged()
{
    // Filling erases everything drawn so far.
    if (!m_image.isNull())
        m_image.fill(BackColor());
    imageChanged();
}

} // namespace rt
