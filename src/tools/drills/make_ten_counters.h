#pragma once
// The counters above the make-ten cards: one picture of 32 × 32 pixels for each card 1 to 9,
// each a different shape in a different colour, drawn here rather than shipped as files.

#include <QPixmap>

namespace drills {

inline constexpr int CounterPicturePixels = 32;

// The picture of card 1 to 9's counters (a circle, a square, a triangle, a star, a diamond, a
// heart, a flower, a hexagon and a ring); an empty picture for any other card.
QPixmap CounterPicture(int card);

} // namespace drills
