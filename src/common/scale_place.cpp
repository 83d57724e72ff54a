/*
 * Converts between scale units and container twips through the canvas's device pixels, 15 twips
 * each.
 */
#include "common/scale_place.h"

#include "common/twips.h"

#include <cmath>

namespace rt {

QPointF TwipsAt(const ImageCanvas &surface, double x, double y)
{
    return surface.ToDevice(x, y) * TwipsPerPixel;
}

QPointF UnitsAt(const ImageCanvas &surface, double leftTwips, double topTwips)
{
    return surface.ToUnits(QPointF(leftTwips, topTwips) / TwipsPerPixel);
}

double TwipsAlongX(const ImageCanvas &surface, double length)
{
    // Differences of two mapped points, so an offset origin or a reversed axis still gives a
    // positive length.
    return std::fabs(TwipsAt(surface, length, 0).x() - TwipsAt(surface, 0, 0).x());
}

double TwipsAlongY(const ImageCanvas &surface, double length)
{
    return std::fabs(TwipsAt(surface, 0, length).y() - TwipsAt(surface, 0, 0).y());
}

} // namespace rt
