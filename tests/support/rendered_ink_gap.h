#pragma once
// How far apart two controls' inks are as they draw themselves: each is rendered alone (without
// its background) where it stands in its parent, and the blank pixels between the nearest
// pixels of their inks are counted. A line through a caption, or a caption standing on a line,
// leaves no blank pixel between them.

#include <QWidget>

namespace testsupport {

// The blank pixels between the inks of two controls of one parent: 0 where they touch or
// overlap, `most` where there are at least that many, or where either draws no ink.
int BlankPixelsBetween(QWidget &first, QWidget &second, int most = 3);

} // namespace testsupport
