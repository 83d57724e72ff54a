#pragma once
// A dial's caption that the needle would run through moves by the least that parts them, on
// the sheet as in the window: the needle keeps its direction and tip.

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace measuring {

// The room the caption keeps, in the units of the dial it stands on.
struct CaptionRoom {
    double fromNeedle = 0; // between the caption's ink and the needle's middle
    double fromOthers = 0; // between the caption's ink and each of `keptClear`
    double inner = 0;      // the caption stays within this distance of the centre (inside the ticks)
    double step = 0;       // the caption moves on a grid of this step
    double most = 0;       // at most this far
};

// The least move of a caption whose ink stands at `ink` that keeps it clear of the needle from
// `centre` to `tip` and of `keptClear`, within the ticks: (0, 0) where it stands clear already,
// nothing where no move within the room does.
std::optional<QPointF> CaptionMoveOffNeedle(const QRectF &ink, QPointF centre, QPointF tip,
                                            const std::vector<QRectF> &keptClear, const CaptionRoom &room);

} // namespace measuring
