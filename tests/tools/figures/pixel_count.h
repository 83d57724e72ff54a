#pragma once
// Reading a window's drawing in tests: how many pixels of an image have a colour.

#include <QColor>
#include <QImage>

namespace figures_test {

inline int CountPixels(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

} // namespace figures_test
