#pragma once
// Window and control geometry is kept in twips: 15 twips to a logical pixel (96 dpi).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace rt {

inline constexpr int TwipsPerPixel = 15;

inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline int PixelsToTwips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel)); }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace rt
