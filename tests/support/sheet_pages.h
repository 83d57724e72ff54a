#pragma once
// Recording pages the size of the printer's printable A4 area at 600 dpi, for sheet tests that
// draw without a printer.

#include "common/drawing/recording_surface.h"
#include "common/drawing/scale.h"

#include <QSizeF>

namespace testsupport {

// A printable A4 portrait area at 600 dpi, in millimetres.
struct PortraitMillimetrePage : rt::RecordingSurface {
    PortraitMillimetrePage()
        : rt::RecordingSurface(QSizeF(4760, 6816), 600)
    {
        SetScaleMode(rt::ScaleMillimeters);
    }
};

// A printable A4 landscape area at 600 dpi, in millimetres.
struct LandscapeMillimetrePage : rt::RecordingSurface {
    LandscapeMillimetrePage()
        : rt::RecordingSurface(QSizeF(6816, 4760), 600)
    {
        SetScaleMode(rt::ScaleMillimeters);
    }
};

} // namespace testsupport
