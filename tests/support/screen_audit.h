#pragma once
// Checks the picture a window draws on screen against the rules every sheet keeps, measured
// from the rendered pixels of each part drawn alone: no two captions whose glyphs come closer
// than a fifth of the smaller line height (a mark such as a dial's dot only must not touch),
// no line, shape, picture or stroke of the window's own drawing within a blank pixel (or a
// thirtieth of the caption's line) of a caption's glyphs nor between two of its glyphs on a row
// (a caption of words is one text: a needle through the blank between its words runs through
// it; so does one between two digits of a number that stand closer than two texts would), no
// control lying over a caption's glyphs, and no glyph beyond the area. A caption that draws its
// own box (a frame or a fill) keeps that gap by its whole box, frame included, from the glyphs
// of the captions that stand free of a box, and the shapes and pictures keep their room from it; hands pass under it.

#include <QWidget>
#include <string>
#include <vector>

namespace testsupport {

// Every breach among the shown children of `area` and its own drawing, each as a readable
// line naming the parts by their captions and places; with `part`, among the children within
// reach of that part only (a quicker look after the part alone has changed). A line, shape or
// picture counts only where no opaque label in front of it covers it.
std::vector<std::string> ScreenInkFaults(QWidget &area, const QWidget *part = nullptr);

} // namespace testsupport
