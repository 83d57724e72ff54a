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
#include <optional>
#include <vector>

namespace rt {

// ---- texts

// The box a one-line text takes with its top-left corner at `at`, in the surface's current
// font and units.
QRectF TextExtent(const Surface &surface, QPointF at, const QString &text);

// The part of that box the text's glyphs ink: without the leading above and below its letters
// nor the blanks at its ends.
QRectF TextInkExtent(const Surface &surface, QPointF at, const QString &text);

// The height of the current font's line above its baseline, in the surface's units: letters
// stand on the baseline, so a text whose baseline is above a line stands above it.
double TextAscent(const Surface &surface);

// No printed text is smaller than this many points: a text that would need less to fit its
// room is refused before the job (or its box takes no more characters).
inline constexpr double LegibleFloorPoints = 6;

// The type size at which `text` is no wider than `room`: `size`, or the largest size below it
// in quarter points at which it is (common/largest_fitting_size.h), never
// below the legible floor (nor below `size` when that is smaller already): a text that needs
// less comes back at the floor, wider than its room, and FitsLegibly says so beforehand.
// Any room, however narrow, empty or negative, gives a size. Leaves the surface's font at the
// size returned.
double FontSizeToFit(Surface &surface, const QString &text, double size, double room);

// The type size at which `text`, on one line, is no wider than room.width() and no taller
// than room.height(): `size`, or the largest size below it in quarter points that fits, with
// the same floor. Leaves the surface's font at the size returned.
double FontSizeToFit(Surface &surface, const QString &text, double size, QSizeF room);

// Whether `text` fits its room at `size` or at a smaller size no less than the legible floor.
// The surface's font size is left as it was.
bool FitsLegibly(Surface &surface, const QString &text, double size, QSizeF room);

// A text that would fit its room only under the legible floor: the print is refused before
// anything comes out, and the teacher is told which box holds too much.
class IllegibleTextError : public SheetRefusedError {
public:
    explicit IllegibleTextError(const QString &box);
};

// The names by which the teacher is told which box holds too much.
inline const QString TitleBoxName = QStringLiteral("タイトル");
inline const QString CommentBoxName = QStringLiteral("コメント");
inline const QString MessageBoxName = QStringLiteral("メッセージ");

// What the teacher is told when the text of `box` cannot be printed legibly in its room.
QString IllegibleTextMessage(const QString &box);

// The size FontSizeToFit gives; throws IllegibleTextError naming `box` when the text fits its
// room only under the legible floor. Leaves the surface's font at the size returned.
double LegibleSizeToFit(Surface &surface, const QString &text, double size, QSizeF room, const QString &box);

// Prints `text` on one line with its top-left corner at `at`, at `size`, or at the largest
// smaller size at which it ends by `right` (and, when given, stays above `bottom`); throws
// IllegibleTextError naming `box` when that is under the legible floor. Returns the size
// printed at.
double PrintInRoom(Surface &surface, QPointF at, const QString &text, double size, double right,
                   const QString &box, std::optional<double> bottom = std::nullopt);

// One text of a row: its top-left corner and the right edge it ends by.
struct TextInRow {
    QPointF at;
    QString text;
    double right = 0;
};

// The size of a row of texts as one set: `size`, or the largest smaller size at which every one
// of them ends by its right edge (the smallest any of them needs); throws IllegibleTextError
// naming `box` when that is under the legible floor.
double LegibleRowSize(Surface &surface, const std::vector<TextInRow> &row, double size, const QString &box);

// Prints a row of texts as one set, at LegibleRowSize; nothing when it throws. Returns the size
// printed at.
double PrintRowInRoom(Surface &surface, const std::vector<TextInRow> &row, double size, const QString &box);

// The printable area in the surface's current units: a printer draws from the printable
// area's top-left corner, so this is the whole drawable area.
QRectF PrintableArea(const Surface &surface);

// A sheet laid out at fixed places, `extent` from the printable area's top-left corner (in the
// current units; a side of 0 asks nothing), on a page whose printable area is smaller: the
// surface's units are scaled down evenly about that corner, so that the whole layout lies inside
// the area and keeps its shape. Type sizes stay as they are. A layout that fits keeps its scale.
void FitLayoutToPrintableArea(Surface &surface, QSizeF extent);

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
