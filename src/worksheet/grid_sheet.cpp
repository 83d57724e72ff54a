/*
 * Prints the written-calculation sheet: twelve grids laid out four page rows by three columns,
 * then the twelve problem texts above them. GridKindOf turns the grid choice into a grid kind.
 * PrintWrittenGrid draws the grids only when that kind is drawn, and sizes each cell to the width
 * of "A" at the kind's font size. Each page row of texts is then printed as one set.
 */
#include "worksheet/grid_sheet.h"

#include "common/fit_to_room.h"
#include "worksheet/sheet_texts.h"

#include <vector>

namespace worksheet {

namespace {

constexpr int PageRows = 4;
constexpr int PageColumns = 3;
constexpr double TextFontSize = 20;
constexpr int GridLineWidth = 3;
constexpr double DoubledLineGap = 10;
constexpr double ProblemGap = 100;
const QString ProblemBoxName = QStringLiteral("問題");

struct GridPlace {
    double left;
    double top;
};

GridPlace PlaceOf(int pageRow, int pageColumn)
{
    // Problem 5 sits in page row 1, column 1, so its grid starts at left 400 + 3500 = 3900 and top
    // 2000 + 3500 = 5500.
    return {GridLeft + GridPitch * pageColumn, GridTop + GridPitch * pageRow};
}

// Each horizontal drawn twice, 10 twips apart, as a heavy rule.
void DrawHorizontals(rt::Surface &surface, const GridKind &kind, GridPlace at, double cell)
{
    const double right = at.left + kind.columns * cell;
    for (int j = 0; j <= kind.rows; ++j) {
        const double y = at.top + j * cell;
        surface.SetDrawWidth(GridLineWidth);
        surface.SetDrawStyle(rt::DrawDot);
        surface.Line(at.left, y, right, y);
        surface.Line(at.left, y + DoubledLineGap, right, y + DoubledLineGap);
    }
}

void DrawVerticals(rt::Surface &surface, const GridKind &kind, GridPlace at, double cell)
{
    const double bottom = at.top + kind.rows * cell;
    for (int j = 0; j <= kind.columns; ++j) {
        const double x = at.left + j * cell;
        surface.SetDrawWidth(GridLineWidth);
        // The previous grid's horizontals left the style dotted, so each vertical sets solid
        // again.
        surface.SetDrawStyle(rt::DrawSolid);
        surface.Line(x, at.top, x, bottom);
    }
}

void DrawGrids(rt::Surface &surface, const GridKind &kind)
{
    surface.SetFontSize(kind.fontSize);
    // The cell side depends on the surface's current font, so the same choice can give different
    // grid sizes. For example, Grid6x6 measures "A" at size 40.
    const double cell = surface.TextWidth(QStringLiteral("A"));
    surface.SetDrawWidth(GridLineWidth);
    surface.SetDrawStyle(rt::DrawSolid);
    for (int row = 0; row < PageRows; ++row) {
        for (int column = 0; column < PageColumns; ++column) {
            const GridPlace at = PlaceOf(row, column);
            if (kind.horizontalLines)
                DrawHorizontals(surface, kind, at, cell);
            DrawVerticals(surface, kind, at, cell);
        }
    }
}

// A row of problems is one set: it takes the size the longest of them needs.
void PrintProblemTexts(rt::Surface &surface, const QStringList &problems)
{
    surface.SetDrawWidth(GridLineWidth);
    surface.SetDrawStyle(rt::DrawSolid);
    for (int row = 0; row < PageRows; ++row) {
        std::vector<rt::TextInRow> texts;
        for (int column = 0; column < PageColumns; ++column) {
            // Numbers run across, then down: row 2, column 1 gives 3·2 + 1 + 1 = 8. A missing
            // List1 row prints "(8)" alone.
            const int number = PageColumns * row + column + 1;
            // Each problem ends before the next one across, the last by the printable area's edge.
            const QPointF at(ProblemTextLeft + GridPitch * column, ProblemTextTop + GridPitch * row);
            const double right = column + 1 < PageColumns ? at.x() + GridPitch - ProblemGap : rt::PrintableArea(surface).right();
            texts.push_back({at, ProblemNumber(number) + problems.value(number - 1), right});
        }
        rt::PrintRowInRoom(surface, texts, TextFontSize, ProblemBoxName);
    }
}

} // namespace

GridKind GridKindOf(gen::GridChoice grid)
{
    switch (grid) {
    // Without a grid option the cells are measured at 55, larger than Grid4x3's 50.
    case gen::GridChoice::None: return {true, 4, 3, 55, true};
    case gen::GridChoice::Grid4x3: return {true, 4, 3, 50, true};
    case gen::GridChoice::Grid6x6: return {true, 6, 6, 40, true};
    case gen::GridChoice::Grid8x8: return {true, 8, 8, 30, true};
    case gen::GridChoice::VerticalOnly: return {true, 8, 8, 30, false};
    case gen::GridChoice::NoGrid: return {false, 0, 0, 0, false};
    }
    // Reached only for a value outside the enum; the default GridKind draws 4 × 3 at 55.
    return {};
}

void PrintWrittenGrid(rt::Surface &surface, gen::GridChoice grid, const QStringList &problems)
{
    const GridKind kind = GridKindOf(grid);
    // NoGrid skips the grids, but the problem texts still print.
    if (kind.drawn)
        DrawGrids(surface, kind);
    PrintProblemTexts(surface, problems);
}

} // namespace worksheet
