#pragma once
// The weighing-scale sheet: six scale dials on an A4 portrait page in twips, two columns of
// three, each numbered for the graduation of its slot, with the needle, the reading or the
// blank to write it in for each registered weight.

#include "common/drawing/surface.h"
#include "tools/measuring/sheet_drawing.h"
#include "tools/measuring/weighing_scale.h"

#include <QPointF>
#include <QString>

namespace measuring {

inline constexpr int DialsPerSheet = SixUpItems;
inline constexpr double SheetDialRadius = 2000;
// The centre of dial 0..5: two a row, top row first (0 top left, 1 top right, 2 middle left,
// ... 5 bottom right).
QPointF SheetDialCentre(int dial);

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
