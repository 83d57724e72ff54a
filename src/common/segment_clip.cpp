#include "common/segment_clip.h"

#include <algorithm>

namespace rt {

std::optional<SegmentSpan> SegmentInside(QPointF from, QPointF to, const QRectF &box)
{
    const QPointF delta = to - from;
    SegmentSpan span{0, 1};
    // Each edge: p < 0 where the segment comes in across it, p > 0 where it goes out.
    const double p[] = {-delta.x(), delta.x(), -delta.y(), delta.y()};
    const double q[] = {from.x() - box.left(), box.right() - from.x(), from.y() - box.top(), box.bottom() - from.y()};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0) {
            if (q[edge] < 0)
                return std::nullopt; // parallel to the edge and outside it
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0)
            span.enter = std::max(span.enter, t);
        else
            span.leave = std::min(span.leave, t);
    }
    if (span.enter > span.leave)
        return std::nullopt;
    return span;
}

} // namespace rt
