#pragma once
// The clock window's pictures, drawn in code at 32 x 32 pixels on a transparent ground:
// the dog badge on the left dial (also the window's icon), the frog on the right dial and
// the half watermelon that replaces the frog while summer time is on.

#include <QImage>

namespace clocks {

inline constexpr int PictureSize = 32;

QImage DogBadgePicture();
QImage FrogPicture();
QImage HalfWatermelonPicture();

} // namespace clocks
