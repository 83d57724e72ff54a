#pragma once
// The simple bar-graph paper's figures, in centimetres from the top-left corner of the
// printable area: a table with one column per item above a grid of item columns and
// graduations standing on a horizontal axis. No widgets.

#include <array>
#include <vector>

namespace papers {

// The item counts and the graduation counts of the window's options, in their order.
inline constexpr std::array<short, 4> BarGraphItemCounts = {10, 12, 15, 20};
inline constexpr std::array<short, 4> BarGraphTickCounts = {20, 30, 40, 50};
inline constexpr short BarGraphStartItems = 12;
inline constexpr short BarGraphStartTicks = 30;

// The grid stands on a 20-centimetre axis with the chosen graduations, or on a 13-centimetre
// axis with ten graduations 1.3 apart.
enum class GraduationAxis { Long, ShortTen };

// The item columns share 18 centimetres; the graduations share the 20-centimetre axis.
float ItemWidthOf(short itemCount);
float TickHeightOf(short tickCount);

// The label column runs from 0.1 to 2, the item columns from 2 to 20.
inline constexpr float TableLeft = 0.1f;
inline constexpr float GridLeft = 2;
inline constexpr float GridRight = 20;
inline constexpr float GridTop = 7;

// The x of the table's separators: the left edge of each item column.
std::vector<float> TableSeparators(short itemCount);

struct BarGraphGrid {
    float axisY = 0;              // the X axis, the grid's bottom
    std::vector<float> rows;      // y of each horizontal grid line, from the axis up
    std::vector<float> columns;   // x of each vertical grid line, from the Y axis right
};

BarGraphGrid BarGraphGridOf(short itemCount, short tickCount, GraduationAxis axis);

} // namespace papers
