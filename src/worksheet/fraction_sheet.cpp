#include "worksheet/fraction_sheet.h"

#include "common/fit_to_room.h"
#include "common/numbers.h"
#include "common/sheet_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace worksheet {

namespace {

using gen::FractionKind;
using gen::FractionRow;

constexpr int SheetProblems = 10;
constexpr double ProblemSize = 20;
constexpr double LabelSize = 15;
constexpr double RatioSize = 30;
constexpr double StripSize = 10;
constexpr double StripPitch = 1200;
constexpr double StripEntryRoom = StripPitch - 100; // a gap before the next entry
const QString AnswerBoxName = QStringLiteral("答え");

// Cells of the problem grid: two columns of five rows.
constexpr double ColumnPitch = 6000;
constexpr double RowPitch = 2700;
constexpr int GridRows = 5;
constexpr double LabelX = 200;
constexpr double BarY = 2000;        // the line of the label, the bars, the operator and whole numbers
constexpr double NumeratorY = 1700;   // 300 above the bar's line
constexpr double DenominatorY = 2300; // 300 below it
constexpr double OperatorX = 1700;

const QString Bar = QStringLiteral("―");
const QString RatioSeparator = QStringLiteral("　：　");
const QString RatioEquals = QStringLiteral("＝　　");

// Where an operand stands in its cell: its bar (and fraction), the whole part beside
// a fraction, and the whole number in place of a fraction.
struct OperandColumns {
    double bar;
    double wholeBeside;
    double wholeAlone;
};
constexpr OperandColumns ColumnsA{1200, 700, 1200};
constexpr OperandColumns ColumnsB{2700, 2200, 2200};

struct Operand {
    int whole;
    const QString &numerator;
    const QString &denominator;
    bool wholeNumber; // "整数" was ticked when the problem was made
};

// A number printed alone: a sign position before its digits and a blank after them.
QString NumberAlone(int value) { return rt::Str(value) + QStringLiteral(" "); }

QString Label(int number) { return QStringLiteral("(") + QString::number(number) + QStringLiteral(")"); }

QString RatioText(const FractionRow &row)
{
    return row.FracRowANumerator + RatioSeparator + row.FracRowADenominator;
}

// The bar at its place, as wide as the wider of numerator and denominator when they are
// wider than one "―" (overlapping "―" then), with both numbers centred over it and
// without their sign position, so that numbers of any length stand over the bar alike.
void DrawStackedFraction(rt::Surface &surface, double barX, double cellY, const QString &numerator,
                         const QString &denominator)
{
    surface.SetFontSize(ProblemSize);
    const QString top = numerator.trimmed();
    const QString bottom = denominator.trimmed();
    const double barUnit = surface.TextWidth(Bar);
    const double barWidth = std::max({barUnit, surface.TextWidth(top), surface.TextWidth(bottom)});
    // Each "―" overlaps the one before by at least half its width, so the bar stays whole.
    const int extraBars = static_cast<int>(std::ceil((barWidth - barUnit) / (barUnit / 2) - 0.01));
    for (int k = 0; k <= extraBars; ++k) {
        const double x = extraBars == 0 ? barX : barX + (barWidth - barUnit) * k / extraBars;
        rt::PrintAt(surface, QPointF(x, cellY + BarY), ProblemSize, Bar);
    }
    rt::PrintAt(surface, QPointF(barX + (barWidth - surface.TextWidth(top)) / 2, cellY + NumeratorY), ProblemSize, top);
    rt::PrintAt(surface, QPointF(barX + (barWidth - surface.TextWidth(bottom)) / 2, cellY + DenominatorY), ProblemSize, bottom);
}

void DrawOperand(rt::Surface &surface, QPointF cell, const OperandColumns &columns, const Operand &operand)
{
    const bool fraction = rt::Val(operand.numerator) != 0 && !operand.wholeNumber;
    if (!fraction) {
        rt::PrintAt(surface, QPointF(cell.x() + columns.wholeAlone, cell.y() + BarY), ProblemSize, NumberAlone(operand.whole));
        return;
    }
    DrawStackedFraction(surface, cell.x() + columns.bar, cell.y(), operand.numerator, operand.denominator);
    if (operand.whole >= 1)
        rt::PrintAt(surface, QPointF(cell.x() + columns.wholeBeside, cell.y() + BarY), ProblemSize, NumberAlone(operand.whole));
}

void DrawGridProblem(rt::Surface &surface, QPointF cell, int number, const FractionRow &row)
{
    rt::PrintAt(surface, QPointF(cell.x() + LabelX, cell.y() + BarY), LabelSize, Label(number));
    if (row.kind == FractionKind::Ratio) {
        // A ratio replaced into a set of fractions: its ratio where operand A stands.
        rt::PrintAt(surface, QPointF(cell.x() + ColumnsA.bar, cell.y() + BarY), ProblemSize, RatioText(row));
        return;
    }
    DrawOperand(surface, cell, ColumnsA,
                {row.FracRowAWhole, row.FracRowANumerator, row.FracRowADenominator, row.FractionAInteger});
    if (row.kind == FractionKind::Reduction)
        return;
    rt::PrintAt(surface, QPointF(cell.x() + OperatorX, cell.y() + BarY), ProblemSize, row.FracRowOperator);
    DrawOperand(surface, cell, ColumnsB,
                {row.FracRowBWhole, row.FracRowBNumerator, row.FracRowBDenominator, row.FractionBInteger});
}

// Column by column, each from top to bottom; problem k = 2 × row + column.
void DrawProblemGrid(rt::Surface &surface, const gen::FractionRows &rows, int count)
{
    for (int column = 0; column < 2; ++column) {
        for (int gridRow = 0; gridRow < GridRows; ++gridRow) {
            const int k = 2 * gridRow + column;
            if (k < count)
                DrawGridProblem(surface, QPointF(ColumnPitch * column, RowPitch * gridRow), k + 1, rows[k]);
        }
    }
}

void DrawRatioLines(rt::Surface &surface, const gen::FractionRows &rows, int count)
{
    for (int r = 0; r < count; ++r) {
        rt::PrintAt(surface, QPointF(200, 2000 + 1350 * r), LabelSize, Label(r + 1));
        rt::PrintAt(surface, QPointF(700, 2300 + 1350 * r), RatioSize, RatioText(rows[r]) + RatioEquals + rows[r].FracRowAnswer);
    }
}

// The strip's one size: the largest at which every entry fits before the next one (fraction
// answers such as "(1)4と（ 1/ 6）" are wider than the strip's pitch at size 10 and would run
// into it), so that the entries stand side by side in the same type.
double StripEntriesSize(rt::Surface &surface, const QStringList &entries)
{
    double size = StripSize;
    for (const QString &entry : entries)
        size = std::min(size, rt::LegibleSizeToFit(surface, entry.trimmed(), StripSize,
                                                   QSizeF(StripEntryRoom, std::numeric_limits<double>::max()),
                                                   AnswerBoxName));
    return size;
}

void DrawAnswerStrip(rt::Surface &surface, const gen::FractionRows &rows, int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << Label(i + 1) + rows[i].FracRowAnswer.trimmed() + QStringLiteral(" ");
    const double size = StripEntriesSize(surface, entries);
    for (int i = 0; i < count; ++i) {
        const double x = 200 + StripPitch * (i % 5);
        const double y = i < 5 ? 15500 : 16000;
        rt::PrintAt(surface, QPointF(x, y), size, entries[i]);
    }
}

bool AllRatios(const gen::FractionRows &rows, int count)
{
    return std::all_of(rows.begin(), rows.begin() + count,
                       [](const FractionRow &row) { return row.kind == FractionKind::Ratio; });
}

} // namespace

void DrawFractionWorksheet(rt::Surface &surface, double pageWidth, const QString &title, const gen::FractionRows &rows)
{
    surface.SetDrawStyle(rt::DrawSolid);
    surface.SetScaleMode(rt::ScaleTwips);
    surface.SetFontSize(30);
    surface.SetDrawWidth(3);

    surface.Line(surface.ScaleWidth() - 600, 1200, 200, 1200);
    surface.Line(surface.ScaleWidth() - 600, 1210, 200, 1210);
    rt::PrintInRoom(surface, {230, 500}, title, ProblemSize, surface.ScaleWidth() - 600, rt::TitleBoxName);

    const int count = std::min<int>(rows.size(), SheetProblems);
    if (count > 0 && AllRatios(rows, count))
        DrawRatioLines(surface, rows, count);
    else
        DrawProblemGrid(surface, rows, count);
    DrawAnswerStrip(surface, rows, count);
    rt::MakerFooter(surface, pageWidth - 2000, 16000, rt::FooterForm::Plain, StripSize);
}

FractionSheetStatus PrintFractionWorksheet(rt::Printer &printer, const QString &title,
                                           const gen::FractionRows &rows, const gen::ProblemLists &lists)
{
    if (lists.List1.isEmpty())
        return FractionSheetStatus::NothingToPrint;
    if (!gen::RowsMatchLists(rows, lists))
        return FractionSheetStatus::RowsDoNotMatchLists;
    printer.SetPaperSize(rt::Printer::PaperA4);
    printer.SetOrientation(rt::Printer::Portrait);
    DrawFractionWorksheet(printer, printer.Width(), title, rows);
    printer.EndDoc();
    return FractionSheetStatus::Printed;
}

} // namespace worksheet
