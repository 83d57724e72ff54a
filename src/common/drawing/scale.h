#pragma once
// Scale modes and the mapping between a surface's units and its device pixels.
// Pure arithmetic, shared by every drawing surface.

#include <QPointF>
#include <QSizeF>

namespace rt {

// The scale-mode numbers callers set (characters, 4, is not offered).
enum ScaleModeNumber : int {
    ScaleUser = 0,
    ScaleTwips = 1,
    ScalePoints = 2,
    ScalePixels = 3,
    ScaleInches = 5,
    ScaleMillimeters = 6,
    ScaleCentimeters = 7,
};

bool IsKnownScaleMode(int mode);

// Units of a standard mode in one device pixel at the given resolution; 0 for the user mode
// or an unknown mode.
double UnitsPerPixel(int mode, double dotsPerInch);

// The rectangle of user units that covers the device's drawable area: left and top at the
// device's top-left corner; a negative width or height turns that axis round.
struct ScaleFrame {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

// The frame of a standard mode over a device of the given size in pixels.
ScaleFrame StandardFrame(int mode, QSizeF devicePixels, double dotsPerInch);

// Maps between user units and device pixels for one frame over one device size.
class ScaleMapping {
public:
    // A standard mode: a fixed number of units per pixel, origin at the top-left corner.
    static ScaleMapping forStandardMode(int mode, double dotsPerInch);
    // A user frame stretched over the device.
    static ScaleMapping forUserFrame(const ScaleFrame &frame, QSizeF devicePixels);

    QPointF toDevice(double x, double y) const;
    QPointF toUnits(QPointF pixel) const;
    // Signed device pixels per unit along each axis.
    double pixelsPerUnitX() const { return m_perUnitX; }
    double pixelsPerUnitY() const { return m_perUnitY; }

private:
    ScaleMapping(double left, double top, double perUnitX, double perUnitY);
    double m_left;
    double m_top;
    double m_perUnitX;
    double m_perUnitY;
};

} // namespace rt
