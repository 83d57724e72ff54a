#pragma once
// The blank graph forms' figures, in twips from the top-left corner of the printable area:
// the three kinds with their sizes, the circle's rim ticks, the band's ticks and the bar
// grid's cells. No widgets.

#include "common/sheet_helpers.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace papers {

enum class GraphKind { Band, Circle, Bar };

// "帯グラフ", "円グラフ", "棒グラフ": the kind's option and the name on its sheet.
QString GraphKindName(GraphKind kind);
// The combo's text when the kind is chosen, and its three items, largest first.
QString GraphSizePrompt(GraphKind kind);
QStringList GraphSizeItems(GraphKind kind);
// The circle sheet's workshop name has two blanks after it, the others none.
rt::FooterForm GraphFooterForm(GraphKind kind);

inline const QString GraphSizeMissingMessage = QStringLiteral("グラフの大きさを選択してください");

// The band's right end, the circle's radius or the bar grid's columns; the bar grid's rows.
struct GraphSize {
    short size = 0;
    short rows = 0;

    bool operator==(const GraphSize &) const = default;
};

// The size of the item picked, when it is one of the kind's own items; nothing otherwise, so
// that no kind ever draws with another kind's size.
std::optional<GraphSize> GraphSizeFor(GraphKind kind, const QString &choice);

// One tick or grid line.
struct GraphLine {
    QPointF from;
    QPointF to;
};

// The circle of radius R has its centre at (R + 1000, R + 1500): every size touches x = 1000
// and y = 1500.
QPointF CircleCentre(short radius);
// Ten long ticks (400 twips) every 36° and a hundred short ones (200 twips) every 3.6°, from
// inside the rim out to it, the first straight down; angles turn clockwise on the page.
std::vector<GraphLine> CircleLongTicks(QPointF centre, short radius);
std::vector<GraphLine> CircleShortTicks(QPointF centre, short radius);

// The band runs from x = 500 to its right end, y 2000 to 4300.
inline constexpr double BandLeft = 500;
inline constexpr double BandTop = 2000;
inline constexpr double BandBottom = 4300;
// Ticks 1 to 99 rising from the band's lower edge, (right − 500) / 100 apart: the band in a
// hundred equal parts, a long tick (400 twips) at every fifth, short ones (300) between.
std::vector<GraphLine> BandTicks(short right);

// The bar grid: axes from (1000, PH − 2000), the vertical one up to y = 1500; columns in whole
// twips sharing PW − 1600, so the grid ends at PW − 600 under the header box's right edge;
// rows in whole twips sharing PH − 3500. Both rounded half to even; columns and rows at least 1.
struct BarGrid {
    double left = 1000;
    double top = 1500;
    double axisY = 0;
    int columnWidth = 0;
    int rowHeight = 0;
    double right = 0; // left + columns × column width
    std::vector<GraphLine> rows;    // dash-dot, from the axis up
    std::vector<GraphLine> columns; // solid, left to right
    GraphLine horizontalAxis;
    GraphLine verticalAxis;
};

BarGrid BarGridOf(double printableWidth, double printableHeight, GraphSize size);

} // namespace papers
