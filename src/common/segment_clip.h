#pragma once
// The part of a straight segment that lies inside a box.

#include <QPointF>
#include <QRectF>

#include <optional>

namespace rt {

// Where the segment enters and leaves the box, as fractions of the way from its start
// (0 at `from`, 1 at `to`).
struct SegmentSpan {
    double enter;
    double leave;
};

// The span of the segment from..to inside the box (Liang-Barsky); nothing when no part of
// it lies there. A segment that only touches the box has a span of one point.
std::optional<SegmentSpan> SegmentInside(QPointF from, QPointF to, const QRectF &box);

} // namespace rt
