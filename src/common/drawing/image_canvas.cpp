#include "common/drawing/image_canvas.h"

#include "common/fonts.h"

#include <QPainter>
#include <cmath>

namespace rt {

namespace {

QImage blankImage(QSize pixels, const QColor &color)
{
    QImage image(pixels.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(ImageCanvas::ScreenDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(color);
    return image;
}

} // namespace

ImageCanvas::ImageCanvas(QSize pixels, const QColor &backColor)
    : Surface(DefaultUiFontFamily(), DefaultFontSize)
    , m_image(blankImage(pixels, backColor))
{
    SetBackColor(backColor);
}

ImageCanvas::~ImageCanvas() = default;

void ImageCanvas::resizePixels(QSize pixels)
{
    if (pixels == m_image.size())
        return;
    QImage grown = blankImage(pixels, BackColor());
    if (!m_image.isNull() && !grown.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_image = grown;
    imageChanged();
}

QPainter *ImageCanvas::beginPaint()
{
    if (m_image.isNull())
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
    m_image.fill(BackColor());
    imageChanged();
}

} // namespace rt
