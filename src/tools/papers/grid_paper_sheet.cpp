#include "tools/papers/grid_paper_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

#include <algorithm>

namespace papers {

namespace {

constexpr double TitlePoints = 35;
constexpr double TitleX = 300;
constexpr double TitleY = 500;
constexpr double NameX = 6000;
constexpr double NameY = 500;
constexpr double NamePoints = 20;

// The title ends this far before the name label.
constexpr double TitleGap = 100;

// Whether the texts stand where the layout puts them: their letters on a baseline above the
// grid's first line, the title clear of the name label and the name on the paper.
bool TitleFitsAsLaidOut(rt::Surface &surface, const QString &title, double gridTop)
{
    const struct {
        QString text;
        double points, x, right;
    } texts[] = {{title, TitlePoints, TitleX, NameX - TitleGap},
                 {rt::PupilNameText(rt::NameLabel::Kanji), NamePoints, NameX, rt::PrintableArea(surface).right()}};
    return std::all_of(std::begin(texts), std::end(texts), [&](const auto &t) {
        surface.SetFontSize(t.points);
        return t.x + surface.TextWidth(t.text) <= t.right && TitleY + rt::TextAscent(surface) <= gridTop;
    });
}

// A title that would run into the grid or the name label goes up into the band above the grid
// and takes the largest size whose line fits it; the name label stands on the same line.
void DrawTitle(rt::Surface &surface, const QString &title, double gridTop)
{
    if (TitleFitsAsLaidOut(surface, title, gridTop)) {
        surface.SetFontSize(TitlePoints);
        surface.SetCurrentX(TitleX);
        surface.SetCurrentY(TitleY);
        surface.Print(title);
        rt::PupilNameField(surface, NameX, NameY, rt::NameLabel::Kanji, NamePoints);
        return;
    }
    const double titleRight = NameX - TitleGap;
    const double titleSize =
        rt::LegibleSizeToFit(surface, title, TitlePoints, QSizeF(titleRight - TitleX, gridTop), rt::TitleBoxName);
    const double top = std::clamp(gridTop - surface.TextHeight(title), 0.0, TitleY);
    rt::PrintInRoom(surface, {TitleX, top}, title, titleSize, titleRight, rt::TitleBoxName);
    const QString name = rt::PupilNameText(rt::NameLabel::Kanji);
    const double nameSize = rt::FontSizeToFit(surface, name, NamePoints, QSizeF(rt::PrintableArea(surface).right() - NameX, gridTop - top));
    rt::PrintInRoom(surface, {NameX, top}, name, nameSize, rt::PrintableArea(surface).right(), name);
}

// Each line is drawn between its two ends, never traced there and back, so that a dotted
// pattern is not laid twice.
void DrawLine(rt::Surface &surface, const GridLine &line, const GridPen &pen)
{
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(pen.style);
    surface.SetForeColor(pen.colour);
    surface.Line(line.from.x() + GridInset, line.from.y() + GridInset, line.to.x() + GridInset, line.to.y() + GridInset);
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

void LeaveGridPenBlack(rt::Surface &surface)
{
    surface.SetForeColor(GridBlack);
}

std::optional<GridFigures> SheetFigures(const rt::Surface &surface, const GridPaperSheetInput &input)
{
    return GridFiguresFor(QString::number(input.columns), input.shifts.horizontal, rt::PrintableArea(surface).size());
}

void DrawGridPaperSheet(rt::Surface &surface, const GridPaperSheetInput &input)
{
    const std::optional<GridFigures> figures = SheetFigures(surface, input);
    if (!figures || ShownColumns(input.columns, input.shifts.horizontal) < 1 ||
        ShownRows(figures->rows, input.shifts.vertical) < 1)
        throw rt::SheetRefusedError(NoCellsLeftMessage, rt::MsgIcon::Exclamation);
    const GridLines lines = GridLinesOf(*figures, input.shifts);
    if (PrintsTitle(input))
        DrawTitle(surface, input.title, lines.horizontal.empty() ? 0 : lines.horizontal.front().from.y() + GridInset);
    DrawFamily(surface, lines.vertical, input);
    DrawFamily(surface, lines.horizontal, input);
    LeaveGridPenBlack(surface);
}

} // namespace papers
