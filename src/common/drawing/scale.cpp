/*
 * Converts between a surface's units and device pixels. UnitsPerPixel gives the size of one pixel
 * in a standard mode, and StandardFrame multiplies it by the device size to get that mode's frame.
 * ScaleMapping stores an origin and signed pixels per unit, built either from a mode's resolution
 * or by stretching a user frame over the device.
 */
#include "common/drawing/scale.h"

namespace rt {

bool IsKnownScaleMode(int mode)
{
    switch (mode) {
    case ScaleUser:
    case ScaleTwips:
    case ScalePoints:
    case ScalePixels:
    case ScaleInches:
    case ScaleMillimeters:
    case ScaleCentimeters:
        return true;
    default:
        return false;
    }
}

double UnitsPerPixel(int mode, double dotsPerInch)
{
    switch (mode) {
    // At 96 dots per inch one pixel is 1440 / 96 = 15 twips.
    case ScaleTwips: return 1440.0 / dotsPerInch;
    case ScalePoints: return 72.0 / dotsPerInch;
    case ScalePixels: return 1.0;
    case ScaleInches: return 1.0 / dotsPerInch;
    case ScaleMillimeters: return 25.4 / dotsPerInch;
    case ScaleCentimeters: return 2.54 / dotsPerInch;
    default: return 0.0;
    }
}

ScaleFrame StandardFrame(int mode, QSizeF devicePixels, double dotsPerInch)
{
    const double perPixel = UnitsPerPixel(mode, dotsPerInch);
    return ScaleFrame{0.0, 0.0, devicePixels.width() * perPixel, devicePixels.height() * perPixel};
}

ScaleMapping::ScaleMapping(double left, double top, double perUnitX, double perUnitY)
    : m_left(left)
    , m_top(top)
    , m_perUnitX(perUnitX)
    , m_perUnitY(perUnitY)
{
}

ScaleMapping ScaleMapping::forStandardMode(int mode, double dotsPerInch)
{
    const double perPixel = UnitsPerPixel(mode, dotsPerInch);
    // Inverts units per pixel; the user mode's 0 would give an infinite factor, so the user mode
    // is mapped through forUserFrame instead.
    return ScaleMapping(0.0, 0.0, 1.0 / perPixel, 1.0 / perPixel);
}

ScaleMapping ScaleMapping::forUserFrame(const ScaleFrame &frame, QSizeF devicePixels)
{
    // A frame 100 units wide over 800 pixels gives 8 pixels per unit; a negative frame width gives
    // a negative factor, flipping that axis.
    return ScaleMapping(frame.left, frame.top, devicePixels.width() / frame.width,
                        devicePixels.height() / frame.height);
}

QPointF ScaleMapping::toDevice(double x, double y) const
{
    return QPointF((x - m_left) * m_perUnitX, (y - m_top) * m_perUnitY);
}

// A device without pixels maps every pixel to the frame's corner.
QPointF ScaleMapping::toUnits(QPointF pixel) const
{
    const double x = m_perUnitX == 0 ? 0.0 : pixel.x() / m_perUnitX;
    const double y = m_perUnitY == 0 ? 0.0 : pixel.y() / m_perUnitY;
    return QPointF(m_left + x, m_top + y);
}

} // namespace rt
