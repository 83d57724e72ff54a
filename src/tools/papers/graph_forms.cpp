/*
 * Holds the size tables of the three blank graph kinds and computes their figures as plain line
 * segments: rim ticks around a circle, ticks along a band, and the axes and grid lines of a bar
 * grid. TableOf is the one source for a kind's name, prompt and items. GraphSizeFor maps an item's
 * text back to its size, so the choice must match an item's text exactly.
 */
#include "tools/papers/graph_forms.h"

#include "common/helpers.h"
#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace papers {

namespace {

struct SizeItem {
    QString text;
    GraphSize size;
};

struct KindTable {
    QString name;
    QString prompt;
    std::vector<SizeItem> items;
};

const KindTable &TableOf(GraphKind kind)
{
    static const KindTable band{QStringLiteral("帯グラフ"),
                                QStringLiteral("帯の幅の選択"),
                                {{QStringLiteral("大型帯グラフ"), {10000, 0}},
                                 {QStringLiteral("中型帯グラフ"), {8000, 0}},
                                 {QStringLiteral("小型帯グラフ"), {6000, 0}}}};
    static const KindTable circle{QStringLiteral("円グラフ"),
                                  QStringLiteral("半径の選択"),
                                  {{QStringLiteral("大型円グラフ"), {3000, 0}},
                                   {QStringLiteral("中型円グラフ"), {2500, 0}},
                                   {QStringLiteral("小型円グラフ"), {2000, 0}}}};
    // The items name the rows first and the columns second.
    static const KindTable bar{QStringLiteral("棒グラフ"),
                               QStringLiteral("マスの選択"),
                               {{QStringLiteral("30×10"), {10, 30}},
                                {QStringLiteral("40×20"), {20, 40}},
                                {QStringLiteral("50×20"), {20, 50}}}};
    switch (kind) {
    case GraphKind::Band: return band;
    case GraphKind::Circle: return circle;
    case GraphKind::Bar: return bar;
    }
    // Reached only for a value outside the three enumerators; such a value gets the band table.
    return band;
}

constexpr double CircleLongTick = 400;
constexpr double CircleShortTick = 200;
constexpr double BandLongTick = 400;
constexpr double BandShortTick = 300;
constexpr int BandParts = 100;

// Ticks from `length` inside the rim out to it, the k-th at 90° + k × step, turning clockwise
// on the page (y grows downwards), so the first points straight down.
std::vector<GraphLine> RimTicks(QPointF centre, short radius, int count, double step, double length)
{
    std::vector<GraphLine> ticks;
    for (int k = 0; k < count; ++k) {
        // Example: radius 3000, length 400, k = 0 gives 90° and direction (0, 1), so the tick runs
        // from centre + (0, 2600) to centre + (0, 3000), straight below the centre.
        float degrees = static_cast<float>(90 + step * k);
        const double a = rt::DegreesToRadians(degrees);
        const QPointF direction(std::cos(a), std::sin(a));
        ticks.push_back({centre + (radius - length) * direction, centre + radius * direction});
    }
    return ticks;
}

} // namespace

QString GraphKindName(GraphKind kind) { return TableOf(kind).name; }
QString GraphSizePrompt(GraphKind kind) { return TableOf(kind).prompt; }

QStringList GraphSizeItems(GraphKind kind)
{
    QStringList items;
    for (const SizeItem &item : TableOf(kind).items)
        items << item.text;
    return items;
}

rt::FooterForm GraphFooterForm(GraphKind kind)
{
    return kind == GraphKind::Circle ? rt::FooterForm::TwoBlanksAfter : rt::FooterForm::Plain;
}

std::optional<GraphSize> GraphSizeFor(GraphKind kind, const QString &choice)
{
    for (const SizeItem &item : TableOf(kind).items) {
        if (item.text == choice)
            return item.size;
    }
    return std::nullopt;
}

// Example: radius 3000 puts the centre at (4000, 4500).
QPointF CircleCentre(short radius) { return {radius + 1000.0, radius + 1500.0}; }

std::vector<GraphLine> CircleLongTicks(QPointF centre, short radius)
{
    return RimTicks(centre, radius, 10, 36, CircleLongTick);
}

std::vector<GraphLine> CircleShortTicks(QPointF centre, short radius)
{
    // 100 × 3.6° makes the full turn, and every tenth short tick points the same way as a long
    // one.
    return RimTicks(centre, radius, 100, 3.6, CircleShortTick);
}

std::vector<GraphLine> BandTicks(short right)
{
    // BandLeft is a double, so the spacing keeps its fraction. Example: right 10000 gives 95, so
    // tick 5 stands at x 975 and is long, from y 3900 to 4300.
    const double spacing = (right - BandLeft) / BandParts;
    std::vector<GraphLine> ticks;
    // k runs from 1 to 99, so neither end of the band gets a tick.
    for (int k = 1; k < BandParts; ++k) {
        const double x = BandLeft + k * spacing;
        const double length = k % 5 == 0 ? BandLongTick : BandShortTick;
        ticks.push_back({{x, BandBottom - length}, {x, BandBottom}});
    }
    return ticks;
}

BarGrid BarGridOf(double printableWidth, double printableHeight, GraphSize size)
{
    // A size or row count of 0 is taken as 1, so the divisions below never divide by zero.
    const int columns = std::max<int>(size.size, 1);
    const int rows = std::max<int>(size.rows, 1);
    BarGrid grid;
    grid.axisY = printableHeight - 2000;
    // Example: PW 11000 and 10 columns give (11000 − 1600) / 10 = 940, so right = 1000 + 9400 =
    // 10400.
    grid.columnWidth = static_cast<int>(rt::RoundHalfEven((printableWidth - 1600) / columns));
    grid.rowHeight = static_cast<int>(rt::RoundHalfEven((printableHeight - 3500) / rows));
    grid.right = grid.left + columns * grid.columnWidth;
    grid.horizontalAxis = {{grid.left, grid.axisY}, {grid.right, grid.axisY}};
    grid.verticalAxis = {{grid.left, grid.top}, {grid.left, grid.axisY}};
    // The last row lands at axisY − rows × rowHeight, which is about PH − 2000 − (PH − 3500) =
    // 1500, the vertical axis's top; rounding can shift it slightly.
    for (int i = 1; i <= rows; ++i) {
        const double y = grid.axisY - i * grid.rowHeight;
        grid.rows.push_back({{grid.left, y}, {grid.right, y}});
    }
    for (int i = 1; i <= columns; ++i) {
        const double x = grid.left + i * grid.columnWidth;
        grid.columns.push_back({{x, grid.top}, {x, grid.axisY}});
    }
    return grid;
}

} // namespace papers
