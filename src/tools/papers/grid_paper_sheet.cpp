#include "tools/papers/grid_paper_sheet.h"

#include "common/sheet_helpers.h"

namespace papers {

namespace {

constexpr double TitlePoints = 35;
constexpr double TitleX = 300;
constexpr double TitleY = 500;
constexpr double NameX = 6000;
constexpr double NameY = 500;
constexpr double NamePoints = 20;

void DrawTitle(rt::Surface &surface, const QString &title)
{
    surface.SetFontSize(TitlePoints);
    surface.SetCurrentX(TitleX);
    surface.SetCurrentY(TitleY);
    surface.Print(title);
    rt::PupilNameField(surface, NameX, NameY, rt::NameLabel::Kanji, NamePoints);
}

// Each line is drawn between its two ends, never traced there and back, so that a dotted
// pattern is not laid twice.
void DrawLine(rt::Surface &surface, const GridLine &line, const GridPen &pen)
{
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(pen.style);
    surface.SetForeColor(pen.colour);
    surface.Line(line.from.x(), line.from.y(), line.to.x(), line.to.y());
}

void DrawFamily(rt::Surface &surface, const std::vector<GridLine> &lines, const GridPaperSheetInput &input)
{
    const GridPen plain = PlainGridPen(input.colour, input.lineKind);
    for (const GridLine &line : lines)
        DrawLine(surface, line, input.mixed ? MixedGridPen(line.place, input.colour) : plain);
}

} // namespace

void SetUpGridPaperPage(rt::Printer &printer)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 1);
    printer.SetColorMode(rt::Printer::Colour);
    printer.SetForeColor(GridBlack);
}

bool PrintsTitle(const GridPaperSheetInput &input)
{
    return LeavesRoomForTitle(input.shifts.vertical) && !input.title.isEmpty();
}

void DrawGridOriginMark(rt::Surface &surface)
{
    surface.SetForeColor(GridBlack);
    surface.Line(0, 0, 0, 1);
}

void DrawGridPaperSheet(rt::Surface &surface, const GridPaperSheetInput &input)
{
    if (PrintsTitle(input))
        DrawTitle(surface, input.title);
    DrawGridOriginMark(surface);
    const GridLines lines = GridLinesOf(input.figures, input.shifts);
    DrawFamily(surface, lines.vertical, input);
    DrawFamily(surface, lines.horizontal, input);
    DrawGridOriginMark(surface);
}

} // namespace papers
