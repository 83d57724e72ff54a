// The blank graph forms on a recording surface in twips: the header box with the kind's name
// and "名前", the circle with its rim of ten long and a hundred short ticks, the band in a
// hundred parts, the bar grid fitting under the header box, the workshop name in the kind's
// form, and what a failed print still adds.

#include "tools/papers/graph_forms_sheet.h"

#include "common/drawing/recording_surface.h"
#include "common/sheet_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace papers;
using rt::DrawKind;
using rt::DrawRecord;

constexpr double Near = 0.01;

// A printable A4 portrait area at 600 dpi, in twips.
struct SheetSurface : rt::RecordingSurface {
    SheetSurface()
        : rt::RecordingSurface(QSizeF(4760, 6816), 600)
    {
        SetScaleMode(rt::ScaleTwips);
    }
};

double Length(const DrawRecord &line) { return std::hypot(line.points[1].x() - line.points[0].x(), line.points[1].y() - line.points[0].y()); }

// The lines after the header box's six, in drawing order.
std::vector<DrawRecord> FormLines(const rt::DrawingLog &log)
{
    std::vector<DrawRecord> lines = log.ofKind(DrawKind::Line);
    EXPECT_GE(lines.size(), 6u);
    lines.erase(lines.begin(), lines.begin() + std::min<std::ptrdiff_t>(6, static_cast<std::ptrdiff_t>(lines.size())));
    return lines;
}

class GraphFormTop : public ::testing::TestWithParam<GraphKind> {};

// Every kind: the header box at width 3, the kind's name tiny in its corner, "名前" at 20
// points, the workshop name last in the kind's form.
TEST_P(GraphFormTop, HeaderNameAndFooter)
{
    const GraphKind kind = GetParam();
    SheetSurface surface;

    DrawGraphFormSheet(surface, {kind, GraphSizeFor(kind, GraphSizeItems(kind).at(1)).value()});

    const std::vector<DrawRecord> lines = surface.log().ofKind(DrawKind::Line);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{200, 100}, {surface.ScaleWidth() - 600, 100}}));
    EXPECT_EQ(lines[5].points, (std::vector<QPointF>{{4900, 1100}, {4900, 100}}));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(lines[k].width, 3);
    const std::vector<DrawRecord> texts = surface.log().ofKind(DrawKind::Text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, GraphKindName(kind));
    EXPECT_EQ(texts[0].points.front(), QPointF(230, 200));
    EXPECT_EQ(texts[0].fontSize, 6);
    EXPECT_EQ(texts[1].text, QStringLiteral("名前"));
    EXPECT_EQ(texts[1].points.front(), QPointF(5000, 400));
    EXPECT_EQ(texts[1].fontSize, 20);
    EXPECT_EQ(texts.back().text, rt::MakerFooterText(GraphFooterForm(kind)));
    EXPECT_EQ(texts.back().points.front(), QPointF(surface.ScaleWidth() - 1300, 16000));
    EXPECT_EQ(texts.back().fontSize, 10);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphFormTop, ::testing::Values(GraphKind::Band, GraphKind::Circle, GraphKind::Bar));

TEST(CircleGraphForm, MiddleCircleWithItsRim)
{
    SheetSurface surface;

    DrawGraphFormSheet(surface, {GraphKind::Circle, {2500, 0}});

    const auto mark = surface.log().findText(QStringLiteral("･"));
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(mark->points.front(), QPointF(3500, 4000));
    EXPECT_EQ(mark->fontSize, 6);
    EXPECT_EQ(surface.log().findText(QStringLiteral("TAKIBI工房  "))->text.size(), 10);
    const std::vector<DrawRecord> circles = surface.log().ofKind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points.front(), QPointF(3500, 4000));
    EXPECT_EQ(circles[0].radius, 2500);
    EXPECT_EQ(circles[0].width, 3);

    const std::vector<DrawRecord> ticks = FormLines(surface.log());
    ASSERT_EQ(ticks.size(), 110u);
    // The first long tick points straight down from the centre, the sixth straight up.
    EXPECT_NEAR(ticks[0].points[0].x(), 3500, Near);
    EXPECT_NEAR(ticks[0].points[0].y(), 4000 + 2100, Near);
    EXPECT_NEAR(ticks[0].points[1].y(), 6500, Near);
    EXPECT_NEAR(ticks[5].points[1].x(), 3500, Near);
    EXPECT_NEAR(ticks[5].points[1].y(), 1500, Near);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const DrawRecord &tick = ticks[k];
        EXPECT_NEAR(Length(tick), k < 10 ? 400 : 200, Near) << k;
        EXPECT_NEAR(std::hypot(tick.points[1].x() - 3500, tick.points[1].y() - 4000), 2500, Near) << k;
        EXPECT_EQ(tick.width, 3) << k;
    }
    // Every tenth short tick ends where a long one does; the 25th (a quarter round) at 9 o'clock.
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_NEAR(ticks[10 + 10 * k].points[1].x(), ticks[k].points[1].x(), 0.01) << k;
        EXPECT_NEAR(ticks[10 + 10 * k].points[1].y(), ticks[k].points[1].y(), 0.01) << k;
    }
    EXPECT_NEAR(ticks[10 + 25].points[1].x(), 1000, 0.01);
    EXPECT_NEAR(ticks[10 + 25].points[1].y(), 4000, 0.01);
}

struct BandCase {
    short right;
    double spacing;
};

class BandGraphForm : public ::testing::TestWithParam<BandCase> {};

// Ticks 1 to 99 cut the band into a hundred equal parts: long at every fifth, 19 long and 80 short.
TEST_P(BandGraphForm, BoxAndAHundredParts)
{
    const BandCase &c = GetParam();
    SheetSurface surface;

    DrawGraphFormSheet(surface, {GraphKind::Band, {c.right, 0}});

    const std::vector<DrawRecord> boxes = surface.log().ofKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].points, (std::vector<QPointF>{{500, 2000}, {double(c.right), 4300}}));
    EXPECT_EQ(boxes[0].width, 5);
    const std::vector<DrawRecord> ticks = FormLines(surface.log());
    ASSERT_EQ(ticks.size(), 99u);
    int longTicks = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const DrawRecord &tick = ticks[i];
        const bool isLong = k % 5 == 0;
        longTicks += isLong ? 1 : 0;
        EXPECT_NEAR(tick.points[0].x(), 500 + k * c.spacing, Near) << k;
        EXPECT_EQ(tick.points[0].x(), tick.points[1].x()) << k;
        EXPECT_EQ(tick.points[0].y(), isLong ? 3900 : 4000) << k;
        EXPECT_EQ(tick.points[1].y(), 4300) << k;
        EXPECT_EQ(tick.width, 1) << k;
        EXPECT_EQ(tick.style, rt::DrawSolid) << k;
    }
    EXPECT_EQ(longTicks, 19);
    EXPECT_NEAR(c.right - ticks.back().points[0].x(), c.spacing, Near);
    EXPECT_EQ(surface.DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BandGraphForm,
                         ::testing::Values(BandCase{10000, 95}, BandCase{8000, 75}, BandCase{6000, 55}));

struct BarCase {
    const char *name;
    GraphSize size;
};

void PrintTo(const BarCase &c, std::ostream *out) { *out << c.name; }

class BarGraphForm : public ::testing::TestWithParam<BarCase> {};

// The columns share PW − 1600 in whole twips, so the grid ends under the header box's right
// edge; the rows fill the height from the axis up to about 1500 in dash-dot lines.
TEST_P(BarGraphForm, GridFitsUnderTheHeaderBox)
{
    const BarCase &c = GetParam();
    SheetSurface surface;
    const double pw = surface.ScaleWidth();
    const double ph = surface.ScaleHeight();
    const double w = std::nearbyint((pw - 1600) / c.size.size);
    const double h = std::nearbyint((ph - 3500) / c.size.rows);
    const double right = 1000 + c.size.size * w;

    DrawGraphFormSheet(surface, {GraphKind::Bar, c.size});

    EXPECT_LE(std::abs(right - (pw - 600)), c.size.size / 2.0);
    EXPECT_LE(right, pw);
    const std::vector<DrawRecord> lines = FormLines(surface.log());
    ASSERT_EQ(lines.size(), 2u + c.size.rows + c.size.size);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{1000, ph - 2000}, {right, ph - 2000}}));
    EXPECT_EQ(lines[1].points, (std::vector<QPointF>{{1000, 1500}, {1000, ph - 2000}}));
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(lines[1].width, 3);
    for (int i = 1; i <= c.size.rows; ++i) {
        const DrawRecord &row = lines[1 + i];
        EXPECT_EQ(row.points, (std::vector<QPointF>{{1000, ph - 2000 - i * h}, {right, ph - 2000 - i * h}})) << i;
        EXPECT_EQ(row.style, rt::DrawDashDot) << i;
        EXPECT_EQ(row.width, 1) << i;
    }
    EXPECT_NEAR(lines[1 + c.size.rows].points[0].y(), 1500, c.size.rows / 2.0);
    for (int i = 1; i <= c.size.size; ++i) {
        const DrawRecord &column = lines[1 + c.size.rows + i];
        EXPECT_EQ(column.points, (std::vector<QPointF>{{1000 + i * w, 1500}, {1000 + i * w, ph - 2000}})) << i;
        EXPECT_EQ(column.style, rt::DrawSolid) << i;
        EXPECT_EQ(column.width, 1) << i;
    }
    EXPECT_EQ(surface.DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BarGraphForm,
                         ::testing::Values(BarCase{"ThirtyByTen", {10, 30}}, BarCase{"FortyByTwenty", {20, 40}},
                                           BarCase{"FiftyByTwenty", {20, 50}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Halves go to even: 9824 / 20 = 491.2 gives 491 and 12900 / 40 = 322.5 gives 322.
TEST(BarGrid, RoundsHalvesToEven)
{
    const BarGrid grid = BarGridOf(11424, 16400, {20, 40});
    EXPECT_EQ(grid.columnWidth, 491);
    EXPECT_EQ(grid.rowHeight, 322);
    EXPECT_EQ(grid.right, 1000 + 20 * 491);
}

struct ClosingCase {
    GraphKind kind;
    std::vector<QString> texts;
};

class GraphFormFailureClosing : public ::testing::TestWithParam<ClosingCase> {};

// A failed band or bar print still signs its page (the bar one back at width 1); the circle's
// page ends as it was.
TEST_P(GraphFormFailureClosing, WhatTheKindAdds)
{
    const ClosingCase &c = GetParam();
    SheetSurface surface;
    surface.SetDrawWidth(3);

    DrawGraphFormFailureClosing(surface, c.kind);

    EXPECT_EQ(surface.log().texts(), c.texts);
    if (!c.texts.empty()) {
        EXPECT_EQ(surface.log().records().back().points.front(), QPointF(surface.ScaleWidth() - 1300, 16000));
        EXPECT_EQ(surface.log().records().back().fontSize, 10);
    }
    EXPECT_EQ(surface.DrawWidth(), c.kind == GraphKind::Bar ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphFormFailureClosing,
                         ::testing::Values(ClosingCase{GraphKind::Circle, {}},
                                           ClosingCase{GraphKind::Band, {QStringLiteral("TAKIBI工房")}},
                                           ClosingCase{GraphKind::Bar, {QStringLiteral("TAKIBI工房")}}));

} // namespace
