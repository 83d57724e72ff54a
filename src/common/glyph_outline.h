#pragma once
// A line that leaves a gap only where it would run over a text's glyphs: the glyphs' outlines
// grown by the room the line keeps from them, never the box round the text (a needle past the
// blank between two letters, or past a box's empty corner, is drawn there).

#include "common/drawing/surface.h"
#include "common/segment_clip.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

class QLabel;

namespace rt {

// The outlines of the glyphs of `text` printed with its top-left corner at `at` in the
// surface's current font, in the surface's units.
QPainterPath TextGlyphOutline(const Surface &surface, QPointF at, const QString &text);

// The outlines of the glyphs a label draws its one-line caption with, in pixels of its
// container.
QPainterPath CaptionGlyphOutline(const QLabel &label);

// The outline grown by `clearance` on every side (slow: keep what is grown where it is used
// again).
QPainterPath GrownOutline(const QPainterPath &outline, double clearance);

// The parts of the segment from..to that lie outside every one of the areas, in order from its
// start.
std::vector<SegmentSpan> PartsOutsideAreas(QPointF from, QPointF to, const std::vector<QPainterPath> &areas);

// The blank between two glyphs of one text below which a line shown in it reads as a stroke
// of the text ("11" with a hand between its digits reads "lN"): the line's width and, on each
// side, the room one text keeps from another (a fifth of the line height).
double WholeTextBlank(double lineWidth, double lineHeight);

// The area a line keeps clear of one text's glyphs: each glyph's outline, its counters filled,
// grown by `clearance`, or, where two neighbouring glyphs stand closer than `wholeBelow`, the box round all of them
// grown so: the text is read whole.
QPainterPath KeptClearOfText(const QPainterPath &glyphs, double clearance, double wholeBelow);

// The parts of the segment from..to that keep `clearance` from every text of `glyphs` (each
// path one text, read whole where its glyphs stand closer than `wholeBelow`), in order from
// its start.
std::vector<SegmentSpan> PartsClearOfGlyphs(QPointF from, QPointF to, const std::vector<QPainterPath> &glyphs,
                                            double clearance, double wholeBelow);

// Draws the line from `from` to `to` in the surface's current width, leaving out every part
// whose drawn edge would pass within `room` of a text of `glyphs` (each path one text printed
// in the surface's current font, read whole where a part of the line between two of its
// glyphs would read as a stroke of it; all in the surface's units; the line's half width is
// measured on the device, whatever its resolution).
void LineAroundGlyphs(Surface &surface, QPointF from, QPointF to, const std::vector<QPainterPath> &glyphs,
                      double room);

} // namespace rt
