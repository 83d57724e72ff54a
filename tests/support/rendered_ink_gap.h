#pragma once
// How far apart a drawn line and a caption's glyphs are as they draw themselves: each is
// rendered alone (without the window behind) where it stands in its parent, the caption's
// glyphs as the pixels its text adds to the label, and the blank pixels between the nearest
// pixels of the two inks are counted. A line through a caption, or a caption standing on a
// line, leaves no blank pixel between them.

#include <QImage>
#include <QLabel>
#include <QWidget>

namespace testsupport {

// The blank pixels between a line's ink and a caption's glyphs, both of one parent: 0 where
// they touch or overlap, `most` where there are at least that many, or where either draws no
// ink.
int BlankPixelsBetween(QWidget &line, QLabel &caption, int most = 3);

// A control's own ink, drawn alone over `area` of its parent (transparent elsewhere).
QImage InkAlone(QWidget &control, const QRect &area);

// A caption's glyphs alone over `area` of its parent: the pixels its text changes on what the
// label draws without it (its own fill, where it has one, is not ink of the caption).
QImage GlyphsAlone(QLabel &caption, const QRect &area);

} // namespace testsupport
