// The dot paper: the dot's size for each spacing and size, and the sheet on a recording
// surface in millimetres: the box, the grid of dots, the title, the name, the message and the
// workshop name.

#include "tools/papers/dot_paper_sheet.h"

#include "common/drawing/recording_surface.h"

#include "support/sheet_pages.h"
#include "support/text_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace papers;
using rt::DrawKind;
using rt::DrawRecord;

const QString Dot = QStringLiteral("●");

using SheetSurface = testsupport::PortraitMillimetrePage;

std::vector<DrawRecord> Dots(const rt::DrawingLog &log)
{
    std::vector<DrawRecord> dots;
    for (const DrawRecord &record : log.ofKind(DrawKind::Text))
        if (record.text == Dot)
            dots.push_back(record);
    return dots;
}

struct SizeCase {
    float spacing;
    int large;
    int standard;
    int small;
};

class DotFontSizes : public ::testing::TestWithParam<SizeCase> {};

// Whole points, cut down: a third of 3 is 1, half of 3 is 1, a third of 7 is 2.
TEST_P(DotFontSizes, BaseSizeTimesTheFactorCutToWholePoints)
{
    const SizeCase &c = GetParam();
    const DotGrid grid = DotGridFor(c.spacing).value();
    EXPECT_EQ(DotFontSize(grid, DotSize::Large), c.large);
    EXPECT_EQ(DotFontSize(grid, DotSize::Standard), c.standard);
    EXPECT_EQ(DotFontSize(grid, DotSize::Small), c.small);
}

INSTANTIATE_TEST_SUITE_P(Spacings, DotFontSizes,
                         ::testing::Values(SizeCase{10, 3, 1, 1}, SizeCase{15, 5, 2, 1}, SizeCase{20, 7, 3, 2}));

TEST(DotGrids, OnlyTheThreeSpacingsHaveDots)
{
    EXPECT_FALSE(DotGridFor(12.5f).has_value());
    EXPECT_FALSE(DotGridFor(0).has_value());
    EXPECT_FALSE(DotGridFor(20.000002f).has_value());
}

struct GridCase {
    float spacing;
    DotSize size;
    std::size_t columns;
    std::size_t rows;
    QPointF last;
    double points;
};

class DotPaperGrid : public ::testing::TestWithParam<GridCase> {};

// Column by column, each dot at its size, set before it.
TEST_P(DotPaperGrid, ColumnsOfRowsFromTenFifty)
{
    const GridCase &c = GetParam();
    SheetSurface surface;

    DrawDotPaperSheet(surface, {c.spacing, c.size, QStringLiteral("図形"), QString()});

    const std::vector<DrawRecord> dots = Dots(surface.log());
    ASSERT_EQ(dots.size(), c.columns * c.rows);
    EXPECT_EQ(dots.front().points.front(), QPointF(10, 50));
    EXPECT_EQ(dots[1].points.front(), QPointF(10, 50 + c.spacing));
    EXPECT_EQ(dots[c.rows].points.front(), QPointF(10 + c.spacing, 50));
    EXPECT_EQ(dots.back().points.front(), c.last);
    for (const DrawRecord &dot : dots)
        EXPECT_EQ(dot.fontSize, c.points);
}

INSTANTIATE_TEST_SUITE_P(Spacings, DotPaperGrid,
                         ::testing::Values(GridCase{20, DotSize::Standard, 10, 12, {190, 270}, 3},
                                           // the fourteenth column (x 205) lies beyond the printable width
                                           GridCase{15, DotSize::Large, 13, 16, {190, 275}, 5},
                                           GridCase{10, DotSize::Small, 19, 23, {190, 270}, 1}));

TEST(DotPaperSheet, BoxTitleNameMessageAndWorkshop)
{
    SheetSurface surface;
    surface.SetForeColor(Qt::green);

    DrawDotPaperSheet(surface, {15, DotSize::Standard, QStringLiteral("図形"), QStringLiteral("正方形")});

    const DrawRecord &box = surface.log().records().front();
    EXPECT_EQ(box.kind, DrawKind::Box);
    EXPECT_EQ(box.points, (std::vector<QPointF>{{10, 10}, {surface.ScaleWidth() - 10, 30}}));
    EXPECT_EQ(box.color, QColor(Qt::black));

    std::vector<DrawRecord> texts = surface.log().ofKind(DrawKind::Text);
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const DrawRecord &t) { return t.text == Dot; }),
                texts.end());
    ASSERT_EQ(texts.size(), 4u);
    const std::vector<std::pair<QString, QPointF>> expected = {
        {QStringLiteral("図形"), {20, 15}},
        {QStringLiteral("名前"), {100, 15}},
        {QStringLiteral("＊正方形"), {20, 35}},
        {QStringLiteral("TAKIBI工房"), {surface.ScaleWidth() - 30, surface.ScaleHeight() - 10}},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(texts[k].text, expected[k].first);
        EXPECT_EQ(texts[k].points.front(), expected[k].second) << texts[k].text.toStdString();
        EXPECT_EQ(texts[k].fontSize, k < 3 ? 20 : 10) << texts[k].text.toStdString();
    }
}

// A long title and a 33-character message: each ends inside its room (the title before the
// name label, the message at the printable edge), on one line, no two texts overlapping.
TEST(DotPaperSheet, ALongTitleAndMessageStayInsideTheirRooms)
{
    SheetSurface surface;
    const QString title = QStringLiteral("てんをむすんでかたちをつくろう");
    const QString message = QStringLiteral("三つずつならんだてんをむすんで、いろいろなかたちをつくってみましょう。");
    DrawDotPaperSheet(surface, {15, DotSize::Standard, title, message});

    const auto titleText = surface.log().findText(title);
    const auto messageText = surface.log().findText(QStringLiteral("＊") + message);
    const auto name = surface.log().findText(QStringLiteral("名前"));
    ASSERT_TRUE(titleText && messageText && name);
    EXPECT_EQ(titleText->points.front(), QPointF(20, 15));
    EXPECT_EQ(messageText->points.front(), QPointF(20, 35));
    EXPECT_EQ(name->points.front(), QPointF(100, 15));
    EXPECT_LE(testsupport::TextBoxOf(surface, *titleText).right(), 100);
    EXPECT_TRUE(testsupport::Inside(testsupport::TextBoxOf(surface, *messageText),
                                    QRectF(0, 0, surface.ScaleWidth(), surface.ScaleHeight())));
    EXPECT_LT(messageText->fontSize, 20);
    EXPECT_TRUE(testsupport::OverlappingTexts(surface, {*titleText, *messageText, *name}).empty());
}

TEST(DotPaperSheet, EmptyMessagePrintsTheStarAlone)
{
    SheetSurface surface;
    DrawDotPaperSheet(surface, {20, DotSize::Standard, QStringLiteral("図形"), QString()});
    EXPECT_TRUE(surface.log().findText(QStringLiteral("＊")).has_value());
}

// A spacing other than the three: the sheet without dots.
TEST(DotPaperSheet, OtherSpacingPrintsNoDots)
{
    SheetSurface surface;
    DrawDotPaperSheet(surface, {12, DotSize::Standard, QString(), QString()});
    EXPECT_TRUE(Dots(surface.log()).empty());
    EXPECT_EQ(surface.log().ofKind(DrawKind::Text).size(), 4u);
}

} // namespace
