/*
 * Draws the bar-graph paper once the page is set up. The layout is fitted to the printable area
 * first, then the title, then the table and the grid follow in that order, using the positions
 * from bar_graph.
 */
#include "tools/papers/bar_graph_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

namespace papers {

namespace {

constexpr double TitlePoints = 30;
constexpr float TableTop = 3;
constexpr float TableMiddle = 4.5f;
constexpr float TableBottom = 6;
// The table and the grid end at GridRight; their lines keep this far inside the printable area.
constexpr double LayoutEdgeClearance = 0.05;

void DrawTable(rt::Surface &surface, short itemCount)
{
    // The two boxes share the line at TableMiddle, giving rows from 3 to 4.5 and from 4.5 to 6.
    surface.Line(TableLeft, TableTop, GridRight, TableMiddle, std::nullopt, rt::LineBox::Box);
    surface.Line(TableLeft, TableMiddle, GridRight, TableBottom, std::nullopt, rt::LineBox::Box);
    // The first separator stands at GridLeft and parts the label column from the items.
    for (float x : TableSeparators(itemCount))
        surface.Line(x, TableTop, x, TableBottom);
}

void DrawGrid(rt::Surface &surface, const BarGraphGrid &grid, bool dotted)
{
    const int style = dotted ? rt::DrawDot : rt::DrawSolid;
    // The axes are drawn in the style in force before any grid line sets its own.
    surface.Line(GridLeft, GridTop, GridLeft, grid.axisY);
    surface.Line(GridLeft, grid.axisY, GridRight, grid.axisY);
    // The first row lies on the axis and the first column on the Y axis, so both are drawn again
    // in the grid style.
    for (float y : grid.rows) {
        surface.SetDrawStyle(style);
        surface.Line(GridLeft, y, GridRight, y);
    }
    for (float x : grid.columns) {
        surface.SetDrawStyle(style);
        surface.Line(x, GridTop, x, grid.axisY);
    }
    // Solid is restored so that nothing drawn after the grid inherits the dotted style.
    surface.SetDrawStyle(rt::DrawSolid);
}

} // namespace

void SetUpBarGraphPage(rt::Printer &printer)
{
    printer.SetDrawWidth(1);
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleCentimeters);
    printer.SetColorMode(rt::Printer::Colour);
    printer.SetForeColor(Qt::black);
}

void DrawBarGraphSheet(rt::Surface &surface, const BarGraphSheetInput &input)
{
    // The width to fit is 20.05 centimetres: GridRight plus the clearance.
    rt::FitLayoutToPrintableArea(surface, QSizeF(GridRight + LayoutEdgeClearance, 0));
    rt::PrintInRoom(surface, {1, 1}, input.title, TitlePoints, rt::PrintableArea(surface).right(), rt::TitleBoxName);
    DrawTable(surface, input.itemCount);
    DrawGrid(surface, BarGraphGridOf(input.itemCount, input.tickCount, input.axis), input.dotted);
}

} // namespace papers
