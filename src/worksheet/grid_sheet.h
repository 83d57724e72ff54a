#pragma once
// The written-calculation sheet: twelve problems, three to a row, each over a grid of
// squares in which the pupil works the calculation in columns.

#include "common/drawing/surface.h"
#include "generation/count_print_choices.h"

#include <QStringList>

namespace worksheet {

struct GridKind {
    bool drawn = true;              // "な　し" draws no grid
    int columns = 4;
    int rows = 3;
    double fontSize = 55;           // the size at which the cell side is measured
    bool horizontalLines = true;    // "タテ線のみ" draws the verticals only
};

// The grid of a choice; with no grid option selected, 4 × 3 measured at size 55.
GridKind GridKindOf(gen::GridChoice grid);

// Problem k (1..12) stands in page row (k - 1) / 3 and column (k - 1) % 3.
inline constexpr double GridPitch = 3500;
inline constexpr double GridLeft = 400;
inline constexpr double GridTop = 2000;
inline constexpr double ProblemTextLeft = 500;
inline constexpr double ProblemTextTop = 1500;

// Draws the twelve grids, then the twelve texts "(k)" + List1 row k - 1 at size 20.
// The cell side is the width of "A" at the grid's font size in the surface's font.
// Leaves the surface at font size 20, line width 3, solid lines.
void PrintWrittenGrid(rt::Surface &surface, gen::GridChoice grid, const QStringList &problems);

} // namespace worksheet
