#pragma once
// Keeping what a sheet prints inside its room: a text too wide (or too tall) for its place
// takes the largest smaller type that fits, on one line; a figure that would leave its cell
// or the printable area is scaled down about its own anchor until it fits. What fits as laid
// out is printed exactly as laid out.

#include "common/drawing/surface.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

namespace rt {

// ---- texts

// The box a one-line text takes with its top-left corner at `at`, in the surface's current
// font and units.
QRectF TextBox(const Surface &surface, QPointF at, const QString &text);

// The height of the current font's line above its baseline, in the surface's units: letters
// stand on the baseline, so a text whose baseline is above a line stands above it.
double TextAscent(const Surface &surface);

// The type size at which `text` is no wider than `room`: `size`, or less for a long text
// (quarter points down from the proportional size, as widths do not scale exactly; never
// below 1 point). Leaves the surface's font at the size returned.
double FontSizeToFit(Surface &surface, const QString &text, double size, double room);

// The type size at which `text`, on one line, is no wider than room.width() and no taller
// than room.height(): `size`, or the largest size below it in quarter points that fits (never
// below 1 point). Leaves the surface's font at the size returned.
double FontSizeToFit(Surface &surface, const QString &text, double size, QSizeF room);

// Prints `text` on one line with its top-left corner at `at`, at `size`, or at the largest
// smaller size at which it ends by `right`. Returns the size printed at.
double PrintInRoom(Surface &surface, QPointF at, const QString &text, double size, double right);

// The printable area in the surface's current units: a printer draws from the printable
// area's top-left corner, so this is the whole drawable area.
QRectF PrintableArea(const Surface &surface);

// ---- figures

// The point scaled by `factor` about `anchor`.
QPointF ScaledAbout(QPointF point, QPointF anchor, double factor);

// The largest factor in (0, 1] at which a figure scaled about its anchor fits, as `fitsAt`
// says: 1 when it fits as it is; else found to within a thousandth, from below. `fitsAt`
// must hold for every factor below one at which it holds (a figure drawn towards its anchor
// stays inside a room around it). When it fits at no factor, the smallest tried.
double ScaleToFit(const std::function<bool(double factor)> &fitsAt);

// The same for a figure whose extent at full size is `extent`, when it scales about `anchor`
// (inside `room`) as a whole: the factor that brings its farthest side to the room's edge.
double ScaleToFit(const QRectF &extent, QPointF anchor, const QRectF &room);

// Whether `inner` lies inside `outer`, edges included, to within a small tolerance for
// arithmetic rounding.
bool InsideRoom(const QRectF &inner, const QRectF &outer);

} // namespace rt
