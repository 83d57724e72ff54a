#pragma once
// Checks a printed page against the rules every sheet keeps, whatever its input: every text
// and every figure inside the printable area, no two texts touching (their inks closer than a
// fifth of a line where their line boxes meet), no line, box, circle, arc or point running
// through a text's glyph outlines or passing closer to them than a thirtieth of its line
// height (its drawn width counted), or through a number's counter or between two of its digits
// that stand too close for a line between them to read as anything but a stroke of it, no line or box so short that it prints a stray dot, no
// text smaller than the legible floor. A page is read from
// its drawing log, each record placed on the device by the scale it was drawn in, so that a
// sheet may change its scale as it draws.

#include "common/drawing/drawing_log.h"
#include "common/drawing/surface.h"

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// The box a record covers on the device, in device pixels: a text's ink at its own font
// (measured on `surface`, which has the device's resolution), a line's or box's corners, a
// circle's or arc's drawn part, a picture's target.
QRectF DeviceExtent(rt::Surface &surface, const rt::DrawRecord &record);

// The outlines of a text record's glyphs on the device, in device pixels.
QPainterPath TextInkOutline(rt::Surface &surface, const rt::DrawRecord &text);

// The blanks between two neighbouring glyphs of a text's outline (in device pixels) that stand
// closer than a line of `lineWidth` with a text's room (a fifth of `lineHeight`) on either side,
// each over the height of the text's ink: a line shown there reads as a stroke of the text, which
// is read whole.
std::vector<QRectF> CloseGlyphBlanks(const QPainterPath &outline, double lineWidth, double lineHeight);

// How far a point lies from the ink inside `outline`: 0 inside it.
double DistanceToInk(const QPainterPath &outline, QPointF point);

// Every breach of the rules on one page drawn on a device of `printablePixels`, each as a
// readable line: a text or figure beyond the printable area, two texts touching, a figure's
// stroke through or against a text, a stray dot, a text under the legible floor. Blank texts (nothing
// visible) are not counted. Texts among `figureMarks` (a dot printed as "●") belong to a figure:
// they stand on its lines and need only not touch another text or dot.
std::vector<QString> PageFaults(rt::Surface &surface, const rt::DrawingLog &page, QSizeF printablePixels,
                                const QStringList &figureMarks = {});

} // namespace testsupport
