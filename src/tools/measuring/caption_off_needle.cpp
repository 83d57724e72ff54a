/*
 * Finds the smallest shift of a caption's ink box that keeps it clear of the needle and of other
 * boxes while staying inside the ticks. Moves lists the grid offsets nearest first, Clear tests
 * one shifted box, and CaptionMoveOffNeedle returns the first offset that passes.
 */
#include "tools/measuring/caption_off_needle.h"

#include "common/segment_clip.h"

#include <QLineF>

#include <algorithm>

namespace measuring {

namespace {

QRectF Grown(const QRectF &box, double room) { return box.adjusted(-room, -room, room, room); }

// Every point of a grid of `step` within `most` of the origin, nearest first.
std::vector<QPointF> Moves(double step, double most)
{
    std::vector<QPointF> all;
    // The reach truncates: with step 20 and most 50 it is 2, so offsets go only up to 40.
    const int reach = static_cast<int>(most / step);
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            if (x * x + y * y <= reach * reach)
                all.emplace_back(x * step, y * step);
        }
    }
    // The sort is stable, so moves at equal distance keep their generation order: (-step, 0) comes
    // before (0, -step).
    std::stable_sort(all.begin(), all.end(),
                     [](QPointF a, QPointF b) { return QPointF::dotProduct(a, a) < QPointF::dotProduct(b, b); });
    return all;
}

bool Clear(const QRectF &ink, QPointF centre, QPointF tip, const std::vector<QRectF> &keptClear, const CaptionRoom &room)
{
    const QRectF grown = Grown(ink, room.fromOthers);
    for (const QPointF corner : {grown.topLeft(), grown.topRight(), grown.bottomLeft(), grown.bottomRight()}) {
        // All four corners of the grown box must lie strictly within inner of the centre.
        if (QLineF(centre, corner).length() >= room.inner)
            return false;
    }
    // The needle is checked against the ink grown by fromNeedle, while the other boxes are checked
    // against the ink grown by fromOthers.
    return !rt::SegmentInside(centre, tip, Grown(ink, room.fromNeedle)) &&
           std::none_of(keptClear.begin(), keptClear.end(), [&](const QRectF &box) { return box.intersects(grown); });
}

} // namespace

std::optional<QPointF> CaptionMoveOffNeedle(const QRectF &ink, QPointF centre, QPointF tip,
                                            const std::vector<QRectF> &keptClear, const CaptionRoom &room)
{
    // (0, 0) is tried first, so a caption that is already clear stays where it is.
    for (const QPointF move : Moves(room.step, room.most)) {
        if (Clear(ink.translated(move), centre, tip, keptClear, room))
            return move;
    }
    return std::nullopt;
}

} // namespace measuring
