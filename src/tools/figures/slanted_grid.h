#pragma once
// Slanted grid paper for drawing solids: rhombus cells whose sides meet the vertical at the
// crossing angle, with vertical lines, vertical and horizontal lines, or neither. The cell
// geometry, the counts of rows and columns, the bound that keeps the drawing short, and the
// reading of the two boxes are shared by the window's sample and the printed sheet.
// Lengths are millimetres, y grows downwards.

#include "common/input_range.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace figures {

// The line families that join the slanted ones.
enum class SlantedLines {
    Vertical,              // "縦線あり"
    VerticalAndHorizontal, // "縦横線あり"
    SlantedOnly,           // "縦横線なし"
};

// The two boxes as the teacher typed them, read through their declarations (CellSizeRange,
// CrossingAngleRange); NaN where a box's text is not a number its declaration admits.
struct SlantedGridEntry {
    double cellSize = 0;
    double crossingAngle = 0;
};

SlantedGridEntry ReadSlantedGridEntry(const QString &cellSizeText, const QString &crossingAngleText);

// The values the sample and the sheet work from, in single precision.
struct SlantedGridValues {
    float cellSize = 0;      // s: the height of one row of cells
    float crossingAngle = 0; // degrees between a slanted line and the vertical
};

SlantedGridValues SingleValues(const SlantedGridEntry &entry);

// The row pitch s and the column pitch w = s × tan(angle).
struct SlantedPitch {
    double row = 0;
    double column = 0;
};

SlantedPitch PitchOf(const SlantedGridValues &values);

// One segment of a cell, named after its line (1 to 8).
struct CellSegment {
    int line = 0;
    QPointF from;
    QPointF to;
};

// The eight segments of cell (row, column), the row counted from 0 and the column from 1,
// in line order: the centre vertical, the four rhombus sides, the left vertical reaching
// into the cell below, the middle and the bottom horizontal.
std::array<CellSegment, 8> CellSegments(int row, int column, const SlantedPitch &pitch);

// The segments of cell (row, column) for the given lines, in their order.
std::vector<CellSegment> CellSegments(int row, int column, const SlantedPitch &pitch, const std::vector<int> &lines);

// The colour of each line in the window's sample (line 1 to 8).
QColor SampleLineColour(int line);

// The lines of each cell the sample shows for a choice, in line order.
std::vector<int> SampleLines(SlantedLines lines);
// The lines the sheet draws for a cell of the given row of `rows`, in drawing order.
std::vector<int> SheetLines(SlantedLines lines, int row, int rows);

// Rows and columns as the formulas give them: whole numbers, which may be negative or beyond
// any cell count that can be drawn.
struct CellCounts {
    double rows = 0;
    double columns = 0;
};

// The sample: as many columns as rows, both from the height of the window's drawing.
CellCounts SampleCounts(double heightMm, const SlantedGridValues &values);
// The sheet: rows down 250 mm, columns across 210 mm; none when the column pitch is 0 or less.
CellCounts SheetCounts(const SlantedGridValues &values);

// The cells of a grid; a count that is not positive counts as none.
double CellCount(const CellCounts &counts);

// More cells than this would keep the window or the printer busy for a very long time.
inline constexpr double MaxSlantedCells = 20000;

// The rows and columns to draw, each at least 0.
struct CellRange {
    int rows = 0;
    int columns = 0;
};

// The cells to draw, or nothing when they are more than MaxSlantedCells.
std::optional<CellRange> BoundedCells(const CellCounts &counts);

// Why the values cannot be drawn: a box its declaration does not admit, or more cells than the
// bound; nothing when they can.
std::optional<QString> SlantedGridRefusal(const SlantedGridEntry &entry, const CellCounts &counts);

// Two values each in their range that together leave the printed sheet without a whole cell
// across the printable width (millimetres): the message names both boxes with the largest value
// of each that works with the other as typed. Nothing when the sheet has its grid.
std::optional<QString> SlantedGridSheetRefusal(const SlantedGridEntry &entry, double printableWidth);

// The printed grid and its footer keep this far (millimetres) inside the printable area's edges,
// so that no line on an edge loses half its width to the printer.
constexpr double SheetEdgeClearance = 0.5;
// The width the printed grid may take across a printable width, both in millimetres.
double GridRoomAcross(double printableWidth);

inline const QString SlantedGridTitle = QStringLiteral("立体方眼紙");
// The two boxes, by their captions, and what they accept: cells from 5 to 100 mm, crossing
// at 10 to 80 degrees, to a tenth. Within them every sheet keeps under the bound of cells and
// shows its rhombi; a value beyond is refused with its box's range.
inline const QString CellSizeCaption = QStringLiteral("桝目サイズ");
inline const rt::InputRange CellSizeRange = rt::InputRange::Number(5, 100, 1);
inline const QString CrossingAngleCaption = QStringLiteral("交差角度");
inline const rt::InputRange CrossingAngleRange = rt::InputRange::Number(10, 80, 1);
inline const QString TooFineMessage =
    QStringLiteral("桝目が細かすぎます。桝目サイズか交差角度を大きくしてください。");

} // namespace figures
