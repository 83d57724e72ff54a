#include "tools/papers/dot_paper_sheet.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

namespace papers {

namespace {

constexpr double HeadingPoints = 20;
constexpr double NameX = 100;
// The title ends this far before the name label.
constexpr double TitleGap = 2;
const QString Dot = QStringLiteral("●");

void DrawDots(rt::Surface &surface, const DotPaperSheetInput &input)
{
    const std::optional<DotGrid> grid = DotGridFor(input.spacing);
    if (!grid)
        return;
    const int fontSize = DotFontSize(*grid, input.size);
    // A column or row whose dots would stand beyond the printable area is left out, as a
    // printer would leave it: no dot is printed cut.
    surface.SetFontSize(fontSize);
    const QRectF page = rt::PrintableArea(surface);
    const QSizeF dot(surface.TextWidth(Dot), surface.TextHeight(Dot));
    for (int i = 0; i < grid->columns && 10 + i * grid->spacing + dot.width() <= page.right(); ++i) {
        for (int j = 0; j < grid->rows && 50 + j * grid->spacing + dot.height() <= page.bottom(); ++j) {
            surface.SetFontSize(fontSize);
            rt::PrintAt(surface, QPointF(10 + i * grid->spacing, 50 + j * grid->spacing), Dot);
        }
    }
}

} // namespace

void SetUpDotPaperPage(rt::Printer &printer)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters, 5);
}

void DrawDotPaperSheet(rt::Surface &surface, const DotPaperSheetInput &input)
{
    surface.Line(10, 10, surface.ScaleWidth() - 10, 30, QColor(Qt::black), rt::LineBox::Box);
    DrawDots(surface, input);
    rt::PrintInRoom(surface, {20, 15}, input.title, HeadingPoints, NameX - TitleGap, rt::TitleBoxName);
    rt::PupilNameField(surface, NameX, 15);
    rt::PrintInRoom(surface, {20, 35}, QStringLiteral("＊") + input.message, HeadingPoints,
                    rt::PrintableArea(surface).right(), MessageBoxCaption);
    rt::MakerFooter(surface, surface.ScaleWidth() - 30, surface.ScaleHeight() - 10);
}

} // namespace papers
