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
    const int whole = static_cast<int>(GridRoomAcross(rt::PrintableArea(surface).right()) / input.pitch.column);
    return std::min(input.cells.columns, whole);
}

// The box below the grid and the workshop name below it, in millimetres: where the printable
// area ends sooner, the name stands at its bottom and the box ends above the name (rising no
// nearer the grid than BoxHighest), its right edge inside the area.
constexpr QRectF FooterBox(QPointF(5, 260), QPointF(200, 275));
constexpr double FooterX = 20;
constexpr double FooterY = 280;
constexpr double FooterPoints = 10;
constexpr double BoxHighest = 252; // the grid reaches 250.5

void DrawFooter(rt::Surface &surface)
{
    const QRectF page = rt::PrintableArea(surface);
    surface.SetFontSize(FooterPoints);
    const double footerHeight = surface.TextHeight(rt::MakerFooterText(rt::FooterForm::TwoBlanksAfter).trimmed());
    const double footerTop = std::min(FooterY, page.bottom() - SheetEdgeClearance - footerHeight);
    const double bottom = std::min(FooterBox.bottom(), footerTop - (FooterY - FooterBox.bottom()) / 5);
    const double top = std::clamp(bottom - FooterBox.height(), BoxHighest, FooterBox.top());
    const double right = std::min(FooterBox.right(), page.right() - SheetEdgeClearance);
    surface.Line(FooterBox.left(), top, right, bottom, std::nullopt, rt::LineBox::Box);
    rt::MakerFooter(surface, FooterX, footerTop, rt::FooterForm::TwoBlanksAfter, FooterPoints);
}

} // namespace

void DrawSlantedGridSheet(rt::Surface &surface, const SlantedGridSheetInput &input)
{
    DrawFooter(surface);
    surface.SetDrawWidth(1);

    const int rows = input.cells.rows;
    const int columns = ColumnsOnThePage(surface, input);
    // The grid's first lines stand clear of the area's left and top edges.
    constexpr QPointF Inset(SheetEdgeClearance, SheetEdgeClearance);
    for (int row = 0; row < rows; ++row) {
        const std::vector<int> lines = SheetLines(input.lines, row, rows);
        for (int column = 1; column <= columns; ++column)
            for (const CellSegment &segment : CellSegments(row, column, input.pitch, lines)) {
                const QPointF from = segment.from + Inset;
                const QPointF to = segment.to + Inset;
                surface.Line(from.x(), from.y(), to.x(), to.y());
            }
    }
}

} // namespace figures
