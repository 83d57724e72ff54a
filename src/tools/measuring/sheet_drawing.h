#pragma once
// Drawing pieces the measuring windows and their sheets share: points and lines along a
// direction from a centre, rings of ticks, a text at a point, and the six cells of a sheet.
// Directions are degrees counted clockwise as seen from 3 o'clock on a drawing whose y grows
// downwards: 90 points straight down, 270 (or -90) straight up.

#include "common/drawing/surface.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>

namespace measuring {

// The point at `radius` from `centre` in the direction `degrees`.
QPointF DialPoint(QPointF centre, double radius, float degrees);

// A line in the direction `degrees`, from radius `inner` out to radius `outer`; in the
// surface's colour unless one is given.
void DialLine(rt::Surface &surface, QPointF centre, double inner, double outer, float degrees,
              std::optional<QColor> color = std::nullopt);

// `count` such lines, the first in the direction `first`, each next one `step` degrees on.
void DrawTicks(rt::Surface &surface, QPointF centre, int count, double first, double step, double inner,
               double outer);
// `count` ticks evenly round a dial from 6 o'clock.
void DrawTickRing(rt::Surface &surface, QPointF centre, int count, double inner, double outer);

// A sheet of six: item i stands in column i mod 2 and row i div 2 of cells 6000 twips wide
// and 5000 high, counted from the page's top left (0 top left, 1 top right, ... 5 bottom right).
inline constexpr int SixUpItems = 6;
QPointF SixUpCellCorner(int item);

} // namespace measuring
