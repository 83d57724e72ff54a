#include "tools/drills/hundred_cell_sheet.h"

#include "common/drawing/scale.h"
#include "common/fit_to_room.h"
#include "common/numbers.h"
#include "common/sheet_helpers.h"

#include <QPointF>
#include <Qt>

#include <algorithm>

namespace drills {

namespace {

constexpr double GridLeft = 10;
constexpr double GridTop = 25;
constexpr int GridColumns = 10; // the header column and nine problem columns
constexpr double TitleFontSize = 15;
constexpr double TitleLeft = 13;
constexpr double TitleTop = 7;
constexpr double TitleBoxTop = 5;
constexpr double TitleBoxBottom = 20;
constexpr double TitleGap = 1; // between the title's end and the box's right side
constexpr double AnswerFontSize = 10;
constexpr double AnswerTableLeft = 10;
constexpr double AnswerTableTop = 205;
constexpr double AnswerColumnStep = 6;
constexpr double AnswerRowStep = 5;

const QColor Black(Qt::black);
// Room, in millimetres, a minuend's ink keeps before the header column's double line.
constexpr double MinuendClearance = 0.5;

// Positions are kept in single precision.
float Single(double value) { return static_cast<float>(value); }
QPointF SinglePlace(double x, double y) { return {Single(x), Single(y)}; }

void DrawGrid(rt::Surface &surface, int w, int rows)
{
    const double right = GridLeft + GridColumns * w;
    const double bottom = GridTop + (rows + 1) * w;
    for (int k = 0; k <= GridColumns; ++k)
        surface.Line(GridLeft + k * w, GridTop, GridLeft + k * w, bottom, Black);
    surface.Line(GridLeft - 1 + w, GridTop, GridLeft - 1 + w, bottom, Black);
    for (int k = 0; k <= rows + 1; ++k)
        surface.Line(GridLeft, GridTop + k * w, right, GridTop + k * w, Black);
    surface.Line(GridLeft, GridTop - 1 + w, right, GridTop - 1 + w, Black);
}

// A minuend stands from the grid's left edge; one too wide for the header column is printed
// smaller so as to end before the column's double line, and one whose ink comes closer to that
// line than MinuendClearance moves left by the least that keeps it so far.
void PrintMinuend(rt::Surface &surface, double y, const QString &minuend, int w)
{
    const double headerSize = surface.FontSize();
    const double doubleLine = GridLeft - 1 + w;
    const double size =
        rt::FontSizeToFit(surface, minuend, headerSize, QSizeF(doubleLine - GridLeft, surface.TextHeight(minuend)));
    const QPointF laidOut = SinglePlace(GridLeft, y);
    const double inkRight = rt::TextInkExtent(surface, laidOut, minuend).right();
    rt::PrintAt(surface, laidOut - QPointF(std::max(0.0, inkRight + MinuendClearance - doubleLine), 0), minuend);
    if (size != headerSize)
        surface.SetFontSize(headerSize);
}

// The sign, the column numbers and the row numbers (minuends with subtraction), in the
// surface's current font size.
void PrintHeaders(rt::Surface &surface, const HundredCellDrill &drill, int w, int rows)
{
    const double across = w / 6.0;
    const double down = w / 7.0;
    rt::PrintAt(surface, SinglePlace(GridLeft + across, GridTop + down), drill.OperationSign);
    for (int i = 0; i < HeaderNumberCount; ++i)
        rt::PrintAt(surface, SinglePlace(GridLeft + (i + 1) * w + across, GridTop + down), drill.ColumnHeaders.at(i));
    const bool subtraction = drill.OperationSign == MinusSign;
    for (int r = 0; r < rows; ++r) {
        const double y = GridTop + (r + 1) * w + down;
        const QString &number = drill.RowHeaders.at(r);
        if (subtraction)
            PrintMinuend(surface, y, rt::Str(10 + rt::Val(number)), w);
        else
            rt::PrintAt(surface, SinglePlace(GridLeft + across, y), number);
    }
}

void PrintAnswerTable(rt::Surface &surface, const HundredCellDrill &drill)
{
    surface.SetFontSize(AnswerFontSize);
    for (int c = 0; c < HeaderNumberCount; ++c) {
        for (int r = 0; r < AnswerRows(drill.OperationSign); ++r)
            rt::PrintAt(surface, SinglePlace(AnswerTableLeft + AnswerColumnStep * c, AnswerTableTop + AnswerRowStep * r),
                    rt::StrSingle(drill.Answer(c, r)));
    }
}

// The title stands in its box above the grid, ending before the box's right side; a longer
// one is printed smaller.
void PrintTitle(rt::Surface &surface, const QString &title, int w)
{
    const QRectF room(QPointF(TitleLeft, TitleTop), QPointF(GridLeft + GridColumns * w - TitleGap, TitleBoxBottom));
    rt::PrintInRoom(surface, room.topLeft(), title, TitleFontSize, room.right(), CommentBoxCaption, room.bottom());
}

} // namespace

void SetUpHundredCellPage(rt::Printer &printer)
{
    printer.SetColorMode(rt::Printer::Colour);
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters, HundredCellLineWidth);
    printer.SetForeColor(Black);
}

void DrawHundredCellSheet(rt::Surface &surface, const HundredCellSheetInput &input)
{
    const HundredCellSettings &settings = input.settings;
    const HundredCellDrill &drill = input.drill;
    const CellSize size = CellSizeOf(settings.widthText);
    const int rows = drill.ProblemRows();

    PrintTitle(surface, settings.title, size.width);
    surface.SetDrawStyle(rt::DrawSolid);
    surface.SetFontSize(size.headerFontSize);
    surface.Line(GridLeft, TitleBoxTop, GridLeft + GridColumns * size.width, TitleBoxBottom, std::nullopt,
                 rt::LineBox::Box);
    DrawGrid(surface, size.width, rows);
    if (settings.headerOrder != HeaderOrder::None) {
        PrintHeaders(surface, drill, size.width, rows);
        if (settings.withAnswers)
            PrintAnswerTable(surface, drill);
    }
    surface.SetDrawStyle(rt::DrawSolid);
}

} // namespace drills
