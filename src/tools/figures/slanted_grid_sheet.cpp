#include "tools/figures/slanted_grid_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

#include <algorithm>

namespace figures {

void SetUpSlantedGridPage(rt::Printer &printer)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters);
}

namespace {

// The columns counted across the grid's width, less those that would reach beyond the printable
// area's right edge (the printer would cut them).
int ColumnsOnThePage(const rt::Surface &surface, const SlantedGridSheetInput &input)
{
    if (!(input.pitch.column > 0))
        return input.cells.columns;
    const int whole = static_cast<int>(rt::PrintableArea(surface).right() / input.pitch.column);
    return std::min(input.cells.columns, whole);
}

} // namespace

void DrawSlantedGridSheet(rt::Surface &surface, const SlantedGridSheetInput &input)
{
    surface.Line(5, 260, 200, 275, std::nullopt, rt::LineBox::Box);
    rt::MakerFooter(surface, 20, 280, rt::FooterForm::TwoBlanksAfter);
    surface.SetDrawWidth(1);

    const int rows = input.cells.rows;
    const int columns = ColumnsOnThePage(surface, input);
    for (int row = 0; row < rows; ++row) {
        const std::vector<int> lines = SheetLines(input.lines, row, rows);
        for (int column = 1; column <= columns; ++column)
            for (const CellSegment &segment : CellSegments(row, column, input.pitch, lines))
                surface.Line(segment.from.x(), segment.from.y(), segment.to.x(), segment.to.y());
    }
}

} // namespace figures
