#pragma once
// A protractor drawn on a sheet in twips: three rims, fine and coarse ticks, spokes every
// 30 degrees and the numerals 0, 90, 180 (and 270 on a full one) counted counter-clockwise
// as seen from the right.

#include "common/drawing/surface.h"

#include <QPointF>
#include <QRectF>

namespace measuring {

enum class ProtractorKind {
    Full, // 360 degrees: whole circles
    Half, // 180 degrees: the upper half, its base line through the centre
};

inline constexpr double ProtractorRadius = 2000;

// Draws the protractor around `centre` in black, its radii and its numerals' places scaled
// by `scale` about the centre; its numerals at 20 points. Leaves the line width at 10 and the
// font size at 20.
void DrawProtractor(rt::Surface &surface, QPointF centre, ProtractorKind kind, double scale = 1.0);

// What the protractor covers at that scale: its rims and its numerals' boxes. Leaves the font
// size at 20.
QRectF ProtractorExtent(rt::Surface &surface, QPointF centre, ProtractorKind kind, double scale = 1.0);

} // namespace measuring
