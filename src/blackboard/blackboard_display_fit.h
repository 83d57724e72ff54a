#pragma once
// The type size of the blackboard display: every line of the set stands whole on the
// screen, on its own line, whatever the screen's size and shape.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <vector>

namespace blackboard {

// What one label of the board shows and the part of the label that lies on the screen,
// in pixels. The face is the label's; its size does not count. The problems keep a gap of
// `gapEms` full-width blanks, at the size tried, between their widest line and the answers.
struct BoardText {
    QFont face;
    QString text;
    QSizeF room;
    double gapEms = 0;
};

// Whether the text, each line kept whole, lies inside the room at the given size: all its
// lines within the height, the widest, with its gap, within the width.
bool FitsUnwrapped(const BoardText &board, double points);

// The one size of the problems and the answers: `formulaPoints` where every text fits its
// room at it; otherwise the largest size, in quarter points and never below 1 point, at
// which every text fits its room.
double BoardTypeSize(double formulaPoints, const std::vector<BoardText> &texts);

} // namespace blackboard
