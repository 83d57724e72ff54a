// The grid graph paper sheet drawn on a recording surface: the title, the grid lines in order
// with their ends and their pens, and no mark beside them.
#include "common/drawing/recording_surface.h"
#include "grid_paper_records.h"
#include "support/text_boxes.h"
#include "tools/papers/grid_paper_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using papers::GridPaperSheetInput;
using rt::DrawKind;
using rt::DrawRecord;
using grid_paper_test::GridLinesIn;
using grid_paper_test::IsOriginMark;



class GridPaperSheet : public ::testing::Test {
protected:
    // A4's usual printable area at 600 dots an inch, in twips.
    rt::RecordingSurface surface{QSizeF(11400 * 600 / 1440.0, 16200 * 600 / 1440.0), 600};

    std::vector<DrawRecord> Draw(const GridPaperSheetInput &input)
    {
        papers::DrawGridPaperSheet(surface, input);
        return surface.log().records();
    }

    // A grid 20 columns wide with the shift (cells of 565 twips, 28 rows, on this page).
    static GridPaperSheetInput Input(papers::GridShifts shifts, const QString &title = {})
    {
        GridPaperSheetInput input;
        input.columns = 20 - std::abs(shifts.horizontal);
        input.shifts = shifts;
        input.title = title;
        return input;
    }
};

struct TitleCase {
    const char *name;
    int verticalShift;
    const char *title;
    bool printed;
};

void PrintTo(const TitleCase &c, std::ostream *out) { *out << c.name; }

class GridPaperTitle : public GridPaperSheet, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(GridPaperTitle, PrintedOnlyWithRoomAndText)
{
    const TitleCase &c = GetParam();
    const QString title = QString::fromUtf8(c.title);
    Draw(Input({c.verticalShift, 0}, title));

    const rt::DrawingLog &log = surface.log();
    if (!c.printed) {
        EXPECT_TRUE(log.texts().empty());
        return;
    }
    EXPECT_EQ(log.texts(), (std::vector<QString>{title, QStringLiteral("名前")}));
    const DrawRecord heading = *log.findText(title);
    EXPECT_EQ(heading.points.front(), QPointF(300, 500));
    EXPECT_EQ(heading.fontSize, 35);
    const DrawRecord name = *log.findText(QStringLiteral("名前"));
    EXPECT_EQ(name.points.front(), QPointF(6000, 500));
    EXPECT_EQ(name.fontSize, 20);
    EXPECT_EQ(log.records()[2].kind, DrawKind::Line) << "the grid follows the title";
}

INSTANTIATE_TEST_SUITE_P(Shifts, GridPaperTitle,
                         ::testing::Values(TitleCase{"TwoRowsWithText", 2, "かけ算のひょう", true},
                                           TitleCase{"FiveRowsWithText", 5, "九九", true},
                                           TitleCase{"TwoRowsEmpty", 2, "", false},
                                           TitleCase{"OneRowWithText", 1, "九九", false},
                                           TitleCase{"RowsCutWithText", -3, "九九", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GridPaperSheet, TheVerticalThenTheHorizontalLinesAndNoMarkBeside)
{
    const std::vector<DrawRecord> records = Draw(Input({2, 0}));

    EXPECT_TRUE(std::none_of(records.begin(), records.end(), IsOriginMark)) << "no stray dot at the origin";
    const std::vector<DrawRecord> lines = GridLinesIn(records);
    ASSERT_EQ(lines.size(), 21u + 27u);
    EXPECT_EQ(records.size(), lines.size()) << "nothing but the grid's lines";
    // Vertical lines 0 to 20 from the second row down to the last; then rows 2 to 28, all
    // standing the inset inside the area's left and top edges.
    const QPointF inset(papers::GridInset, papers::GridInset);
    const auto at = [&](double x, double y) { return QPointF(x, y) + inset; };
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{at(0, 1130), at(0, 15820)}));
    EXPECT_EQ(lines[20].points, (std::vector<QPointF>{at(11300, 1130), at(11300, 15820)}));
    EXPECT_EQ(lines[21].points, (std::vector<QPointF>{at(0, 1130), at(11300, 1130)}));
    EXPECT_EQ(lines[47].points, (std::vector<QPointF>{at(0, 15820), at(11300, 15820)}));
    EXPECT_EQ(surface.ForeColor(), papers::GridBlack) << "the drawing colour is left black";
}

TEST_F(GridPaperSheet, PlainGridInTheGridColourAndLineKind)
{
    struct Case {
        QColor colour;
        papers::LineKind kind;
        int style;
    };
    for (const Case &c : {Case{papers::GridGreen, papers::LineKind::Broken, rt::DrawDot},
                          Case{papers::GridBlack, papers::LineKind::Solid, rt::DrawSolid}}) {
        surface.log().clear();
        GridPaperSheetInput input = Input({-2, -3});
        input.colour = c.colour;
        input.lineKind = c.kind;
        const std::vector<DrawRecord> lines = GridLinesIn(Draw(input));
        ASSERT_EQ(lines.size(), 18u + 27u);
        for (const DrawRecord &line : lines) {
            EXPECT_EQ(line.color, c.colour);
            EXPECT_EQ(line.style, c.style);
            EXPECT_EQ(line.width, 1);
        }
    }
}

TEST_F(GridPaperSheet, MixedSchemeEveryFifthLineOfEachFamilySolid)
{
    struct Case {
        QColor colour;
        QColor solid;
    };
    for (const Case &c : {Case{papers::GridGreen, papers::GridRed}, Case{papers::GridBlack, papers::GridBlack}}) {
        surface.log().clear();
        GridPaperSheetInput input = Input({0, 3});
        input.colour = c.colour;
        input.mixed = true;
        input.lineKind = papers::LineKind::Solid; // not used by the mixed scheme
        const std::vector<DrawRecord> lines = GridLinesIn(Draw(input));
        // Verticals 3..20 (18), then horizontals 0..28 (29): each family counts from its first line.
        ASSERT_EQ(lines.size(), 18u + 29u);
        for (size_t n = 0; n < lines.size(); ++n) {
            const int place = n < 18 ? int(n) : int(n) - 18;
            const bool solid = place % 5 == 0;
            EXPECT_EQ(lines[n].style, solid ? rt::DrawSolid : rt::DrawDot) << "line " << n;
            EXPECT_EQ(lines[n].color, solid ? c.solid : c.colour) << "line " << n;
            EXPECT_EQ(lines[n].width, 1);
        }
        EXPECT_EQ(lines[0].points.front().x(), 1695 + papers::GridInset) << "the first solid line is the grid's left edge";
    }
}

TEST_F(GridPaperSheet, AFailureLeavesThePenBlackAndPrintsNothing)
{
    surface.SetForeColor(papers::GridGreen);
    surface.SetDrawStyle(rt::DrawDot);
    papers::LeaveGridPenBlack(surface);
    EXPECT_TRUE(surface.log().records().empty());
    EXPECT_EQ(surface.ForeColor(), papers::GridBlack);
}

// 35 columns with a top margin of two cells leave a band of 644 twips above the grid: the
// title and the name label go up into it, smaller, and stay clear of the grid and each other.
TEST_F(GridPaperSheet, TitleOverAGridOfManyColumnsShrinksIntoTheBandAboveIt)
{
    GridPaperSheetInput input = Input({2, 0}, QStringLiteral("かけ算のひょう"));
    input.columns = 35;
    Draw(input);

    const std::vector<DrawRecord> texts = surface.log().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    const QRectF band(0, 0, surface.ScaleWidth(), 2 * 322 + papers::GridInset);
    for (const DrawRecord &text : texts) {
        SCOPED_TRACE(text.text.toStdString());
        EXPECT_TRUE(testsupport::Inside(testsupport::TextBoxOf(surface, text), band));
    }
    EXPECT_LT(texts[0].fontSize, 35);
    EXPECT_GT(texts[0].fontSize, 20) << "no smaller than the band asks";
    EXPECT_EQ(texts[0].points.front().x(), 300);
    EXPECT_EQ(texts[1].points.front().x(), 6000);
    EXPECT_EQ(texts[0].points.front().y(), texts[1].points.front().y()) << "one line";
    EXPECT_TRUE(testsupport::OverlappingTexts(surface, texts).empty());
}

// A title too long for its place before the name label ends before it.
TEST_F(GridPaperSheet, ALongTitleEndsBeforeTheNameLabel)
{
    const QString title = QStringLiteral("かけ算のひょうをかいてみましょう");
    Draw(Input({5, 0}, title));

    const std::vector<DrawRecord> texts = surface.log().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_LE(testsupport::TextBoxOf(surface, texts[0]).right(), 6000);
    EXPECT_TRUE(testsupport::OverlappingTexts(surface, texts).empty());
    EXPECT_LE(testsupport::TextBoxOf(surface, texts[0]).bottom(), 5 * 565);
}

} // namespace
