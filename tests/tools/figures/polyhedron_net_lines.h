#pragma once
// A page that records what is drawn on it, and reading the recorded lines of a net: their
// extent, and the middle of their starting points (the centre of a pentagon flower, whose
// vertices lie evenly around it).

#include "common/drawing/drawing_log.h"
#include "common/drawing/recording_surface.h"
#include "support/sheet_pages.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace nettest {

// A printable A4 landscape area at 600 dpi, in millimetres.
struct MillimetreSheet : testsupport::LandscapeMillimetrePage {
    std::vector<rt::DrawRecord> lines() const { return log().ofKind(rt::DrawKind::Line); }
};

struct Extent {
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
};

inline Extent ExtentOf(std::span<const rt::DrawRecord> lines)
{
    Extent extent;
    for (const rt::DrawRecord &line : lines) {
        for (const QPointF &end : line.points) {
            extent.left = std::min(extent.left, end.x());
            extent.right = std::max(extent.right, end.x());
            extent.top = std::min(extent.top, end.y());
            extent.bottom = std::max(extent.bottom, end.y());
        }
    }
    return extent;
}

inline QPointF MiddleOfStarts(std::span<const rt::DrawRecord> lines)
{
    QPointF sum;
    for (const rt::DrawRecord &line : lines)
        sum += line.points.at(0);
    return sum / static_cast<double>(lines.size());
}

inline double Length(const rt::DrawRecord &line)
{
    const QPointF along = line.points.at(1) - line.points.at(0);
    return std::hypot(along.x(), along.y());
}

} // namespace nettest
