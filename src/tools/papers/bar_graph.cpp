/*
 * Works out where the bar-graph paper's lines fall, in centimetres, from the counts of items and
 * graduations and the axis chosen; the sheet drawing reads these positions to draw.
 */
#include "tools/papers/bar_graph.h"

namespace papers {

namespace {

constexpr float LongAxisY = 27;
constexpr float ShortAxisY = 20;
constexpr short ShortAxisTicks = 10;
constexpr float ShortAxisTickHeight = 1.3f;

} // namespace

// For 12 items each column is 18 / 12 = 1.5 centimetres wide.
float ItemWidthOf(short itemCount) { return 18.0f / static_cast<float>(itemCount); }
float TickHeightOf(short tickCount) { return 20.0f / static_cast<float>(tickCount); }

std::vector<float> TableSeparators(short itemCount)
{
    const float width = ItemWidthOf(itemCount);
    std::vector<float> separators;
    // The right edge at GridRight is left out: the table's boxes draw it.
    for (short k = 0; k < itemCount; ++k)
        separators.push_back(GridLeft + static_cast<float>(k) * width);
    return separators;
}

BarGraphGrid BarGraphGridOf(short itemCount, short tickCount, GraduationAxis axis)
{
    BarGraphGrid grid;
    const bool shortAxis = axis == GraduationAxis::ShortTen;
    grid.axisY = shortAxis ? ShortAxisY : LongAxisY;
    const short ticks = shortAxis ? ShortAxisTicks : tickCount;
    const float tickHeight = shortAxis ? ShortAxisTickHeight : TickHeightOf(tickCount);
    // There are ticks + 1 rows, the first lying on the axis itself. Both axes top out at GridTop:
    // 30 graduations give 27 − 30 × (20 / 30) = 7, and the short axis gives 20 − 10 × 1.3 = 7.
    for (short k = 0; k <= ticks; ++k)
        grid.rows.push_back(grid.axisY - static_cast<float>(k) * tickHeight);
    const float width = ItemWidthOf(itemCount);
    // There are itemCount + 1 columns, so for 12 items the last is at 2 + 12 × 1.5 = 20, on
    // GridRight.
    for (short k = 0; k <= itemCount; ++k)
        grid.columns.push_back(GridLeft + static_cast<float>(k) * width);
    return grid;
}

} // namespace papers
