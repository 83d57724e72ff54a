/*
 * Works out the slanted grid from the two typed boxes: their reading, the pitches, each cell's
 * eight segments and the lines and colours chosen for them, the counts of rows and columns, and
 * the refusals shown to the teacher. Values flow from ReadSlantedGridEntry through SingleValues to
 * PitchOf and SampleCounts or SheetCounts, then BoundedCells decides whether the counts may be
 * drawn. The sheet refusal searches each box's range for the largest value that still gives a
 * whole printable cell.
 */
#include "tools/figures/slanted_grid.h"

#include "common/colors.h"
#include "common/helpers.h"
#include "common/input_range.h"
#include "common/numbers.h"

#include <cmath>
#include <limits>

namespace figures {

namespace {

constexpr double SheetGridHeight = 250;
constexpr double SheetGridWidth = 210;

// tan of the crossing angle: the radians in single precision, the tangent in double.
double TangentOf(float crossingAngle) { return std::tan(static_cast<double>(rt::DegreesToRadians(crossingAngle))); }

// NaN fails the comparison too, so an unread count also becomes 0.
double Positive(double count) { return count > 0 ? count : 0; }

} // namespace

SlantedGridEntry ReadSlantedGridEntry(const QString &cellSizeText, const QString &crossingAngleText)
{
    // A box that fails its range becomes NaN, so every later comparison on it is false and the
    // sheet counts as not drawn.
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    return {CellSizeRange.Read(cellSizeText).value_or(None), CrossingAngleRange.Read(crossingAngleText).value_or(None)};
}

SlantedGridValues SingleValues(const SlantedGridEntry &entry)
{
    return {static_cast<float>(entry.cellSize), static_cast<float>(entry.crossingAngle)};
}

SlantedPitch PitchOf(const SlantedGridValues &values)
{
    const double s = values.cellSize;
    return {s, s * TangentOf(values.crossingAngle)};
}

std::array<CellSegment, 8> CellSegments(int row, int column, const SlantedPitch &pitch)
{
    const double s = pitch.row;
    const double w = pitch.column;
    const double x0 = (column - 1) * w;
    const double y0 = row * s;
    const QPointF top(x0 + w / 2, y0);
    const QPointF bottom(x0 + w / 2, y0 + s);
    const QPointF left(x0, y0 + s / 2);
    const QPointF right(x0 + w, y0 + s / 2);
    return {{
        {1, top, bottom},
        {2, left, top},
        {3, left, bottom},
        {4, top, right},
        {5, bottom, right},
        {6, left, QPointF(x0, y0 + 3 * s / 2)},
        {7, left, right},
        {8, QPointF(x0, y0 + s), QPointF(x0 + w, y0 + s)},
    }};
}

std::vector<CellSegment> CellSegments(int row, int column, const SlantedPitch &pitch, const std::vector<int> &lines)
{
    const std::array<CellSegment, 8> all = CellSegments(row, column, pitch);
    std::vector<CellSegment> chosen;
    chosen.reserve(lines.size());
    // std::array::at throws for a line outside 1 to 8; a repeated line is kept twice.
    for (int line : lines)
        chosen.push_back(all.at(line - 1));
    return chosen;
}

QColor SampleLineColour(int line)
{
    static const std::array<quint32, 8> colours = {
        rt::VbWindowText, 0x0000FF, 0x00FF00, 0xC0C000, 0xC00000, 0xC000C0, 0x00FFFF, 0xFFFFFF,
    };
    return rt::FromVbColor(colours.at(line - 1));
}

std::vector<int> SampleLines(SlantedLines lines)
{
    switch (lines) {
    case SlantedLines::Vertical:
        return {1, 2, 3, 4, 5, 6};
    case SlantedLines::VerticalAndHorizontal:
        return {1, 2, 3, 4, 5, 6, 7, 8};
    case SlantedLines::SlantedOnly:
        break;
    }
    return {2, 3, 4, 5};
}

// The left verticals of the last row reach half a cell below the grid with vertical lines
// only; with horizontal lines too the last row has none.
std::vector<int> SheetLines(SlantedLines lines, int row, int rows)
{
    switch (lines) {
    case SlantedLines::Vertical:
        return {1, 2, 3, 4, 5, 6};
    case SlantedLines::VerticalAndHorizontal:
        if (row <= rows - 2)
            return {2, 3, 4, 5, 7, 1, 8, 6};
        return {2, 3, 4, 5, 7, 1, 8};
    case SlantedLines::SlantedOnly:
        break;
    }
    return {2, 3, 4, 5};
}

CellCounts SampleCounts(double heightMm, const SlantedGridValues &values)
{
    // The sample is square: for a 60 mm height and 10 mm cells, rt::Int gives 6 rows and 6
    // columns.
    const double side = rt::Int(heightMm / values.cellSize);
    return {side, side};
}

CellCounts SheetCounts(const SlantedGridValues &values)
{
    const double rows = rt::Int(SheetGridHeight / values.cellSize);
    // Written as a negated test so that a NaN tangent also yields no columns; for 10 mm at 45
    // degrees the column pitch is 10, giving 25 rows and 21 columns.
    if (!(TangentOf(values.crossingAngle) > 0))
        return {rows, 0};
    return {rows, rt::Int(SheetGridWidth / PitchOf(values).column)};
}

double CellCount(const CellCounts &counts)
{
    const double rows = Positive(counts.rows);
    const double columns = Positive(counts.columns);
    // Either count being 0 makes the product 0 even if the other is huge.
    return rows == 0 || columns == 0 ? 0 : rows * columns;
}

std::optional<CellRange> BoundedCells(const CellCounts &counts)
{
    const double cells = CellCount(counts);
    // 100 columns by 250 rows is 25000 cells, beyond the bound, so it is refused rather than
    // drawn.
    if (cells > MaxSlantedCells)
        return std::nullopt;
    // No cells gives an empty range instead of nothing, so it is drawn as an empty grid, not
    // refused.
    if (cells == 0)
        return CellRange{};
    return CellRange{static_cast<int>(counts.rows), static_cast<int>(counts.columns)};
}

namespace {

// Whether the sheet has a whole cell across, within the printable width, and down.
bool SheetDrawn(double cellSize, double crossingAngle, double printableWidth)
{
    const SlantedGridValues values = SingleValues({cellSize, crossingAngle});
    const CellCounts counts = SheetCounts(values);
    // The column pitch must also fit inside the clearances, since one column that is too wide is
    // cut at the edge.
    return counts.rows >= 1 && counts.columns >= 1 && PitchOf(values).column <= GridRoomAcross(printableWidth);
}

QString LargestWords(const QString &caption, const std::optional<double> &largest, const QString &unit)
{
    if (!largest)
        return QStringLiteral("「%1」だけを変えても描けません").arg(caption);
    return QStringLiteral("「%1」を %2 %3までにしてください").arg(caption, rt::CStr(*largest), unit);
}

} // namespace

double GridRoomAcross(double printableWidth) { return printableWidth - 2 * SheetEdgeClearance; }

std::optional<QString> SlantedGridSheetRefusal(const SlantedGridEntry &entry, double printableWidth)
{
    if (SheetDrawn(entry.cellSize, entry.crossingAngle, printableWidth))
        return std::nullopt;
    // Each search holds the other box at its typed value, so the two suggestions are alternatives,
    // not a pair to apply together.
    const std::optional<double> cellSize = rt::LargestThatWorks(
        CellSizeRange, [&](double size) { return SheetDrawn(size, entry.crossingAngle, printableWidth); });
    const std::optional<double> angle = rt::LargestThatWorks(
        CrossingAngleRange, [&](double degrees) { return SheetDrawn(entry.cellSize, degrees, printableWidth); });
    return QStringLiteral("「%1」%2 ㎜と「%3」%4 度では、斜めの桝目が用紙の幅に収まりません。"
                          "交差角度 %4 度のままなら%5。桝目サイズ %2 ㎜のままなら%6。")
        .arg(CellSizeCaption, rt::CStr(entry.cellSize), CrossingAngleCaption, rt::CStr(entry.crossingAngle),
             LargestWords(CellSizeCaption, cellSize, QStringLiteral("㎜")),
             LargestWords(CrossingAngleCaption, angle, QStringLiteral("度")));
}

std::optional<QString> SlantedGridRefusal(const SlantedGridEntry &entry, const CellCounts &counts)
{
    // Range refusals come first, so the too-fine message is only reached with values both boxes
    // admit.
    if (const std::optional<QString> refusal = rt::RefusalOf(CellSizeCaption, CellSizeRange, entry.cellSize))
        return refusal;
    if (const std::optional<QString> refusal = rt::RefusalOf(CrossingAngleCaption, CrossingAngleRange, entry.crossingAngle))
        return refusal;
    if (!BoundedCells(counts))
        return TooFineMessage;
    return std::nullopt;
}

} // namespace figures
