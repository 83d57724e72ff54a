#pragma once
// The weighing-scale sheet: six scale dials on an A4 portrait page in twips, two columns of
// three, each numbered for the graduation of its slot, with the needle, the reading or the
// blank to write it in for each registered weight.

#include "common/drawing/surface.h"
#include "tools/measuring/weighing_scale.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>

namespace measuring {

inline constexpr int DialsPerSheet = 6;
inline constexpr double SheetDialRadius = 2000;
// The centre of dial 0..5: two a row, top row first (0 top left, 1 top right, 2 middle left,
// ... 5 bottom right).
QPointF SheetDialCentre(int dial);

// A line of a dial in the direction `degrees` (as NeedleDirection counts them), from radius
// `inner` out to radius `outer`; in the surface's colour unless one is given.
void DialLine(rt::Surface &surface, QPointF centre, double inner, double outer, float degrees,
              std::optional<QColor> color = std::nullopt);
// `count` ticks evenly round a dial from 6 o'clock, each from radius `inner` out to `outer`.
void DrawTickRing(rt::Surface &surface, QPointF centre, int count, double inner, double outer);

struct WeighingScaleSheetInput {
    QString title;
    // The whole paper's width in twips: the name box ends 600 twips inside it.
    double paperWidth = 0;
    WeightRegistrations registrations;
};

// Draws the sheet on a surface in twips with its page already set up (line width 3): the
// name box and the title, the six dials with what their slots' graduations print, the
// registered weights and the workshop name. Afterwards the line width is 1. The caller ends
// the page.
void DrawWeighingScaleSheet(rt::Surface &surface, const WeighingScaleSheetInput &input);

} // namespace measuring
