#pragma once
// Dot paper: a grid of "●" on A4 for pupils to draw figures on, 10, 15 or 20 mm apart, in
// large, standard or small dots; the dot's size follows from the spacing's base size.

#include <optional>

namespace papers {

enum class DotSize {
    Large,    // "大"
    Standard, // "標準"
    Small,    // "小"
};

// 1, 0.5 or 1/3.
double DotSizeFactor(DotSize size);

// The dots a spacing prints: columns across and rows down, and the base font size of a dot.
struct DotGrid {
    double spacing = 0; // mm
    int columns = 0;
    int rows = 0;
    int baseSize = 0; // points
};

// The grid of a spacing of exactly 10, 15 or 20 mm; nothing for any other.
std::optional<DotGrid> DotGridFor(float spacing);

// The dot's font size in whole points: Int(base size × factor).
int DotFontSize(const DotGrid &grid, DotSize size);

} // namespace papers
