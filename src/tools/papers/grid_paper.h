#pragma once
// The grid graph paper's arithmetic: the cell size and the counts that follow from the number
// of columns and the printable page, the margins in whole cells read from where the grid label
// stands in the preview, and the lines of the grid with the pen of each. No widgets.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace papers {

inline constexpr int GridMinColumns = 6;
inline constexpr int GridMaxColumns = 35;
inline constexpr int GridStartColumns = 20;

// Told before the job when a margin has cut every column or every row: the sheet would be blank.
inline const QString NoCellsLeftMessage = QStringLiteral("列数と行数が1以上になるように余白を小さくしてください");

// The grid colours: the grid label's text colour says which one prints.
inline const QColor GridBlack(0, 0, 0);
inline const QColor GridGreen(0, 128, 0);
inline const QColor GridRed(255, 0, 0);

// The whole grid on the page: its columns (the horizontal shift included), the side of a
// cell in twips and its rows.
struct GridFigures {
    int columns = 0;
    int cellSize = 0;
    int rows = 0;

    bool operator==(const GridFigures &) const = default;
};

// The figures for the number of columns a text begins with (0 when none), widened by the
// horizontal shift, on a printable area given in twips: the cell is the width less 100 twips
// shared among the columns, in whole twips, and the rows are as many whole cells as the height
// less 100 twips holds. Nothing when the text and the shift give no column at all.
std::optional<GridFigures> GridFiguresFor(const QString &columnText, int horizontalShift, QSizeF printableTwips);

// The margins in whole cells: the top margin (vertical) and the left margin (horizontal);
// a negative one cuts rows at the bottom (columns at the right) instead.
struct GridShifts {
    int vertical = 0;
    int horizontal = 0;
};

// The grid label's resting places in the preview, in preview units (one twip each).
inline constexpr double GridLabelStartLeft = 42;
inline constexpr double GridLabelStartTop = 40;
inline constexpr double GridLabelMarginsLeft = 40; // where "余白" puts it
inline constexpr double GridLabelMarginsTop = 40;
inline constexpr double GridLabelSliderPlace = 48; // where a click on the slider puts it

// The shift for the grid label's top (or left) in preview units: one cell for every 100
// units, counted from 48 units before the preview's edge (the preview's own distance from
// the window's edge, in the window's pixels), rounded down.
int ShiftAt(double position);

// Whether a top margin leaves room for a title above the grid: two cells or more.
bool LeavesRoomForTitle(int verticalShift);

// The counts the window shows, which are the columns and rows the sheet prints: the columns
// chosen less the columns a shift takes, and the rows of the grid less the rows a shift takes.
int ShownColumns(int chosenColumns, int horizontalShift);
int ShownRows(int gridRows, int verticalShift);

// One grid line, in twips from the top-left corner of the printable area, and its place in
// its family counted from 0 (the first line drawn is 0).
struct GridLine {
    QPointF from;
    QPointF to;
    int place = 0;
};

struct GridLines {
    std::vector<GridLine> vertical;   // left to right
    std::vector<GridLine> horizontal; // top to bottom
};

// The lines of the grid: a positive shift starts the grid that many cells in; a negative one
// drops as many rows at the bottom (columns at the right). Every line runs from the grid's
// first line across it to its last, so the grid stays inside the printable area at any shift.
GridLines GridLinesOf(const GridFigures &figures, GridShifts shifts);

// The line types: the numbers are the printer's draw styles.
enum class LineKind { Solid = 0, Broken = 2 };

// A grid line's pen, always one dot wide.
struct GridPen {
    QColor colour;
    int style = 0; // draw style number

    bool operator==(const GridPen &) const = default;
};

// A plain grid: every line in the grid colour and the chosen line type.
GridPen PlainGridPen(const QColor &gridColour, LineKind kind);
// The mixed scheme, for the line at `place` in its family: every fifth line from the first
// solid and red (black on a black grid), the others dotted in the grid colour.
GridPen MixedGridPen(int place, const QColor &gridColour);

} // namespace papers
