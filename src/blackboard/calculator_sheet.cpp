#include "blackboard/calculator_sheet.h"

#include "blackboard/calculator_arithmetic.h"
#include "common/drawing/scale.h"
#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace blackboard {

namespace {

constexpr double FooterX = 9500;
constexpr double FooterY = 100;
// The workshop name at the legible floor, the smallest size any sheet prints.
constexpr double FooterTypeSize = rt::LegibleFloorPoints;
constexpr double BandInset = 200;
constexpr double BandTop = 900;
constexpr double BandBottom = 1000;
constexpr int BandWidth = 5;
constexpr double NameRightOfCentre = 500;
constexpr double NameY = 230;
constexpr int ProblemLineWidth = 3;

constexpr int ProblemsPerRow = 4;
constexpr double ProblemLeft = 30;
constexpr double ProblemTop = 1200;
constexpr double ColumnPitch = 2650;
constexpr double RowPitch = 400;
// What a problem's visible text may take of its column, leaving a gap before the next one.
constexpr double ProblemRoom = ColumnPitch - 50;
const QString ProblemBoxName = QStringLiteral("計算式");

constexpr double GridLeft = 30;
constexpr double GridTop = 2800;
constexpr double Square = 570;
constexpr int GridRows = 23;
constexpr int GridColumns = 19;
// The grid's last line keeps this far inside the printable area, its width and more.
constexpr double GridEdgeClearance = 30;

// The text without the ideographic blanks at its end, which print nothing.
QString VisiblePart(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QChar(0x3000))
        --end;
    return text.left(end);
}

// The type size at which the text fits its column: 15 points, or less for a long expression
// (quarter points down from the proportional size, as widths do not scale exactly); refused
// when it would need less than the legible floor.
double ProblemTypeSize(rt::Surface &surface, const QString &printed)
{
    return rt::LegibleSizeToFit(surface, VisiblePart(printed), ProblemSheetTypeSize,
                                QSizeF(ProblemRoom, std::numeric_limits<double>::max()), ProblemBoxName);
}

// The type size of each row of problems: the size its longest problem fits at, so that the
// problems of a row stand in one size.
std::vector<double> RowTypeSizes(rt::Surface &surface, const QStringList &problems)
{
    std::vector<double> sizes((problems.size() + ProblemsPerRow - 1) / ProblemsPerRow, ProblemSheetTypeSize);
    for (qsizetype i = 0; i < problems.size(); ++i) {
        if (!problems[i].isEmpty())
            sizes[i / ProblemsPerRow] = std::min(sizes[i / ProblemsPerRow], ProblemTypeSize(surface, problems[i]));
    }
    return sizes;
}

void PrintProblems(rt::Surface &surface, const QStringList &expressions)
{
    QStringList problems;
    for (qsizetype i = 0; i < std::min<qsizetype>(expressions.size(), ProblemSheetEntries); ++i)
        problems << TrimAsciiBlanks(expressions[i]);
    const std::vector<double> rowSizes = RowTypeSizes(surface, problems);
    for (qsizetype i = 0; i < problems.size(); ++i) {
        if (problems[i].isEmpty())
            continue;
        surface.SetFontSize(rowSizes[i / ProblemsPerRow]);
        surface.SetCurrentX(ProblemLeft + ColumnPitch * static_cast<double>(i % ProblemsPerRow));
        surface.SetCurrentY(ProblemTop + RowPitch * static_cast<double>(i / ProblemsPerRow));
        surface.Print(problems[i]);
    }
    surface.SetFontSize(ProblemSheetTypeSize);
}

// The whole squares from `from` that the printable area holds up to `to`, at most `most`.
int SquaresWithin(double from, double to, int most)
{
    return std::clamp(static_cast<int>(std::floor((to - GridEdgeClearance - from) / Square)), 0, most);
}

// The grid of squares below the problems, as many rows and columns as the printable area of
// the page holds, up to the sheet's own.
void DrawGrid(rt::Surface &surface)
{
    const QRectF page = rt::PrintableArea(surface);
    const int rows = SquaresWithin(GridTop, page.bottom(), GridRows);
    const int columns = SquaresWithin(GridLeft, page.right(), GridColumns);
    const double right = GridLeft + Square * columns;
    const double bottom = GridTop + Square * rows;
    for (int i = 0; i <= rows; ++i)
        surface.Line(GridLeft, GridTop + Square * i, right, GridTop + Square * i);
    for (int j = 0; j <= columns; ++j)
        surface.Line(GridLeft + Square * j, GridTop, GridLeft + Square * j, bottom);
}

} // namespace

QStringList ProblemSheetExpressions(const CalculatorHistory &history)
{
    QStringList expressions;
    const int last = std::min(history.EntryCount(), ProblemSheetEntries);
    for (int slot = 1; slot <= last; ++slot)
        expressions.append(history.ExpressionLine(slot));
    return expressions;
}

void SetUpProblemSheetPage(rt::Printer &printer)
{
    rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips);
}

void DrawProblemSheet(rt::Surface &surface, const QStringList &expressions)
{
    const double width = surface.ScaleWidth();
    rt::MakerFooter(surface, FooterX, FooterY, rt::FooterForm::TwoBlanksAfter, FooterTypeSize);
    surface.SetDrawWidth(BandWidth);
    surface.Line(width - BandInset, BandTop, BandInset, BandBottom, std::nullopt, rt::LineBox::Box);
    rt::PupilNameField(surface, width / 2 + NameRightOfCentre, NameY);
    surface.SetDrawWidth(ProblemLineWidth);
    surface.SetFontSize(ProblemSheetTypeSize);
    PrintProblems(surface, expressions);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(rt::DrawDot);
    DrawGrid(surface);
}

} // namespace blackboard
