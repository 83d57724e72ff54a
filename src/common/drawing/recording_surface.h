#pragma once
// A surface that draws nothing and logs every verb, for tests: a device of a given size
// and resolution, so that scales and text sizes come out as on a real one.

#include "common/drawing/surface.h"
#include "common/fonts.h"

namespace rt {

class RecordingSurface : public Surface {
public:
    RecordingSurface(QSizeF devicePixels, double dotsPerInch,
                     const QString &fontName = PrinterFontFamily, double fontSize = 10.0);

    const DrawingLog &log() const { return m_log; }
    DrawingLog &log() { return m_log; }

protected:
    QSizeF deviceSize() const override { return m_devicePixels; }
    double deviceDpi() const override { return m_dpi; }
    QPainter *beginPaint() override { return nullptr; }

private:
    QSizeF m_devicePixels;
    double m_dpi;
    DrawingLog m_log;
};

} // namespace rt
