/*
 * Builds a surface over a fixed device size and resolution that logs every verb into its own log.
 */
#include "common/drawing/recording_surface.h"

namespace rt {

RecordingSurface::RecordingSurface(QSizeF devicePixels, double dotsPerInch, const QString &fontName,
                                   double fontSize)
    : Surface(fontName, fontSize)
    , m_devicePixels(devicePixels)
    , m_dpi(dotsPerInch)
{
    SetRecorder(&m_log);
}

} // namespace rt
