/*
 * Works out the grid paper's numbers without touching any widget. GridFiguresFor turns a column
 * count and the printable size into a cell size and a row count. ShiftAt turns a position in the
 * preview into a margin counted in whole cells. GridLinesOf lays out every line's end points for
 * given figures and shifts, and the two pen functions pick each line's colour and style.
 */
#include "tools/papers/grid_paper.h"

#include "common/drawing/surface.h"
#include "common/numbers.h"

#include <cmath>
#include <cstdlib>

namespace papers {

namespace {

// Twips kept free across the page and down it.
constexpr double PageAllowance = 100;
constexpr double PreviewOffset = 48;
constexpr double PreviewUnitsPerCell = 100;
constexpr int MixedSolidEvery = 5;
constexpr int TitleMinShift = 2;

} // namespace

std::optional<GridFigures> GridFiguresFor(const QString &columnText, int horizontalShift, QSizeF printableTwips)
{
    // A horizontal shift widens the grid by its size either way. Example: text "20" with shift -2
    // gives 22 columns; a printable width of 11000 twips gives (11000 − 100) / 22 = 495.45, so
    // cells of 495 twips.
    const double columns = rt::Val(columnText) + std::abs(horizontalShift);
    // Text with no leading number reads as 0, so with no shift there is no column.
    if (columns <= 0)
        return std::nullopt;
    const double cellSize = rt::Int((printableTwips.width() - PageAllowance) / columns);
    // Guards the division in the next line when the width less the allowance holds no whole twip
    // per column.
    if (cellSize <= 0)
        return std::nullopt;
    const double rows = rt::Int((printableTwips.height() - PageAllowance) / cellSize);
    return GridFigures{static_cast<int>(columns), static_cast<int>(cellSize), static_cast<int>(rows)};
}

int ShiftAt(double position)
{
    // Example: a position of 152 gives (152 + 48) / 100 = 2 cells; a position of −60 gives −0.12,
    // which rounds down to −1.
    return static_cast<int>(rt::Int((position + PreviewOffset) / PreviewUnitsPerCell));
}

bool LeavesRoomForTitle(int verticalShift) { return verticalShift >= TitleMinShift; }

int ShownColumns(int chosenColumns, int horizontalShift) { return chosenColumns - std::abs(horizontalShift); }

int ShownRows(int gridRows, int verticalShift) { return gridRows - std::abs(verticalShift); }

GridLines GridLinesOf(const GridFigures &figures, GridShifts shifts)
{
    const int vp = std::max(shifts.vertical, 0);
    const int vm = std::min(shifts.vertical, 0);
    const int hp = std::max(shifts.horizontal, 0);
    const int hm = std::min(shifts.horizontal, 0);
    const double s = figures.cellSize;

    GridLines lines;
    // Every line ends at the grid's own edges: the first and last line across it.
    const double top = vp * s;
    const double bottom = (figures.rows + vm) * s;
    for (int i = hp; i <= figures.columns + hm; ++i)
        lines.vertical.push_back({{i * s, top}, {i * s, bottom}, i - hp});
    const double left = hp * s;
    const double right = (figures.columns + hm) * s;
    for (int i = vp; i <= figures.rows + vm; ++i)
        lines.horizontal.push_back({{left, i * s}, {right, i * s}, i - vp});
    return lines;
}

GridPen PlainGridPen(const QColor &gridColour, LineKind kind)
{
    return {gridColour, kind == LineKind::Solid ? rt::DrawSolid : rt::DrawDot};
}

GridPen MixedGridPen(int place, const QColor &gridColour)
{
    // Places 0, 5, 10 and so on are solid; the rest are dotted.
    if (place % MixedSolidEvery != 0)
        return {gridColour, rt::DrawDot};
    // On a green grid the solid lines turn red; on a black grid they stay black.
    return {gridColour == GridBlack ? GridBlack : GridRed, rt::DrawSolid};
}

} // namespace papers
