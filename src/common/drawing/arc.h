#pragma once
// Circle and arc geometry as the drawing verbs take it: angles in radians counted
// counter-clockwise as seen from the 3 o'clock direction, a negative angle asking for a
// radius drawn from the centre to that end, an arc running counter-clockwise from its
// start to its end (wrapping past 3 o'clock when the end is the smaller), and an aspect
// ratio of height to width.

#include <optional>

namespace rt {

struct ArcSweep {
    bool fullCircle = true;
    double startRadians = 0;  // counter-clockwise as seen
    double spanRadians = 0;   // > 0, at most one full turn
    bool radiusToStart = false;
    bool radiusToEnd = false;
};

// Resolves the optional start and end angles. Throws DrawError for an angle beyond one
// full turn either way. A missing start is 0 and a missing end a full turn when the other
// is given; equal ends sweep a full turn.
ArcSweep ResolveArcSweep(std::optional<double> start, std::optional<double> end);

struct EllipseRadii {
    double x = 0;
    double y = 0;
};

// Radii in device pixels. The radius is measured along x (pixelsPerUnitX) and the aspect
// shapes y from it; with an aspect above 1 the radius is measured along y and x is shaped
// from it. Both scales are taken as lengths, so a circle stays round in device pixels
// whatever the units. Throws DrawError for a negative radius or an aspect of 0 or less.
EllipseRadii ResolveRadii(double radius, double aspect, double pixelsPerUnitX, double pixelsPerUnitY);

} // namespace rt
