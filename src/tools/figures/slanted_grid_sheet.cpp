#include "tools/figures/slanted_grid_sheet.h"

#include "common/sheet_helpers.h"

namespace figures {

void SetUpSlantedGridPage(rt::Printer &printer)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters);
}

void DrawSlantedGridSheet(rt::Surface &surface, const SlantedGridSheetInput &input)
{
    surface.Line(5, 260, 200, 275, std::nullopt, rt::LineBox::Box);
    rt::MakerFooter(surface, 20, 280, rt::FooterForm::TwoBlanksAfter);
    surface.SetDrawWidth(1);

    const int rows = input.cells.rows;
    for (int row = 0; row < rows; ++row) {
        const std::vector<int> lines = SheetLines(input.lines, row, rows);
        for (int column = 1; column <= input.cells.columns; ++column)
            for (const CellSegment &segment : CellSegments(row, column, input.pitch, lines))
                surface.Line(segment.from.x(), segment.from.y(), segment.to.x(), segment.to.y());
    }
}

} // namespace figures
