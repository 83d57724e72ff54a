#pragma once
// The fraction strip sheet: an A4 landscape page in millimetres with six empty strips 100 mm
// long, three a column, each with ticks on its upper edge cutting it into its denominator's
// equal parts, and the workshop name. No title, no name field, no numbers.

#include "common/drawing/surface.h"
#include "tools/papers/fraction_strip.h"

#include <QPointF>
#include <array>

namespace papers {

struct FractionStripSheetInput {
    int bandWidth = LoadBandWidth; // 0..10: a strip is 5 mm high per step
    std::array<short, StripCount> denominators{LoadDenominator, LoadDenominator, LoadDenominator,
                                               LoadDenominator, LoadDenominator, LoadDenominator};
};

inline constexpr double StripLength = 100;
inline constexpr double StripTickHeight = 3;

// The top-left corner of strip k (0..5): 0 to 2 down the left column, 3 to 5 down the right.
QPointF StripCorner(int k);
double StripHeight(int bandWidth);

// Draws the sheet on a surface set up in millimetres: font size 10 and line width 3, the
// strips in order, each empty box then its ticks (none for a denominator below 1), and the
// workshop name.
void DrawFractionStripSheet(rt::Surface &surface, const FractionStripSheetInput &input);

} // namespace papers
