/*
 * Turns optional arc angles, and a radius with an aspect, into a sweep and pixel radii, throwing
 * DrawError for input it refuses.
 */
#include "common/drawing/arc.h"

#include "common/drawing/drawing_error.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;

// The tolerance lets a full turn typed with a few decimals of pi pass.
void checkWithinOneTurn(double angle)
{
    if (std::fabs(angle) > FullTurn + 1e-9)
        throw DrawError(QStringLiteral("arc angle beyond one full turn"));
}

} // namespace

ArcSweep ResolveArcSweep(std::optional<double> start, std::optional<double> end)
{
    // With neither angle given, the result is a full circle.
    if (!start && !end)
        return ArcSweep{};
    const double startAngle = start.value_or(0.0);
    const double endAngle = end.value_or(FullTurn);
    checkWithinOneTurn(startAngle);
    checkWithinOneTurn(endAngle);

    ArcSweep sweep;
    sweep.fullCircle = false;
    // The sign only asks for a radius line; the size of the angle is taken without it.
    sweep.radiusToStart = startAngle < 0;
    sweep.radiusToEnd = endAngle < 0;
    sweep.startRadians = std::fabs(startAngle);
    double span = std::fabs(endAngle) - sweep.startRadians;
    // Start 3 and end 1 sweep 1 − 3 + 2π ≈ 4.28, and equal ends sweep a full turn.
    if (span <= 0)
        span += FullTurn;
    sweep.spanRadians = span;
    return sweep;
}

EllipseRadii ResolveRadii(double radius, double aspect, double pixelsPerUnitX, double pixelsPerUnitY)
{
    // The negated test also rejects an aspect that is not a number.
    if (!(aspect > 0))
        throw DrawError(QStringLiteral("circle aspect must be positive"));
    if (radius < 0)
        throw DrawError(QStringLiteral("circle radius must not be negative"));
    // Radius 10 with aspect 2 at 1 pixel per unit gives x 5 and y 10.
    if (aspect > 1) {
        const double y = radius * std::fabs(pixelsPerUnitY);
        return EllipseRadii{y / aspect, y};
    }
    // Radius 10 with aspect 0.5 gives x 10 and y 5.
    const double x = radius * std::fabs(pixelsPerUnitX);
    return EllipseRadii{x, x * aspect};
}

} // namespace rt
