/*
 * Gives the dot paper's grid for a spacing and a dot size scaled from that grid.
 */
#include "tools/papers/dot_paper.h"

#include "common/numbers.h"

namespace papers {

double DotSizeFactor(DotSize size)
{
    switch (size) {
    case DotSize::Large:
        return 1;
    case DotSize::Standard:
        return 0.5;
    case DotSize::Small:
        break;
    }
    // Small, and any value outside the cases, gives one third.
    return 1.0 / 3.0;
}

std::optional<DotGrid> DotGridFor(float spacing)
{
    // Only 10, 15 and 20 match exactly; any other spacing gets no grid.
    if (spacing == 10)
        return DotGrid{10, 19, 23, 3};
    if (spacing == 15)
        return DotGrid{15, 14, 16, 5};
    if (spacing == 20)
        return DotGrid{20, 10, 12, 7};
    return std::nullopt;
}

int DotFontSize(const DotGrid &grid, DotSize size)
{
    // The scaled size is passed through rt::Int before it is returned as an int.
    return static_cast<int>(rt::Int(grid.baseSize * DotSizeFactor(size)));
}

} // namespace papers
