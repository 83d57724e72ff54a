#pragma once
// The number line and fraction strip sheets' tests draw on a recording surface the size of an
// A4 landscape printable area at 600 dpi, set up in millimetres as their prints set it up.

#include "common/drawing/recording_surface.h"

#include <QPointF>
#include <memory>
#include <vector>

namespace papers_test {

inline std::unique_ptr<rt::RecordingSurface> LandscapeMillimetrePage()
{
    constexpr double Dpi = 600;
    const QSizeF printableTwips(16838 - 480, 11906 - 480);
    auto page = std::make_unique<rt::RecordingSurface>(printableTwips / 1440 * Dpi, Dpi);
    page->SetScaleMode(rt::ScaleMillimeters);
    page->SetDrawWidth(3);
    return page;
}

using Points = std::vector<QPointF>;

} // namespace papers_test
