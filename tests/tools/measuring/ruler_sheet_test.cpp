// The length sheet as drawn on a recording surface the size of an A4 landscape page in
// millimetres: rulers, marks, numerals, the bars of the lengths, title and footer.
#include "common/drawing/drawing_error.h"
#include "common/drawing/recording_surface.h"
#include "common/fit_to_room.h"
#include "common/numbers.h"
#include "common/sheet_helpers.h"
#include "support/sheet_pages.h"
#include "tools/measuring/ruler_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using measuring::LengthProblems;
using measuring::RulerLength;
using measuring::RulerSheetInput;
using rt::DrawKind;
using rt::DrawRecord;

using Points = std::vector<QPointF>;

// An A4 landscape printable area at 600 dpi, set up as the print sets the page up.
std::unique_ptr<rt::RecordingSurface> LandscapePage()
{
    auto page = std::make_unique<testsupport::LandscapeMillimetrePage>();
    page->SetDrawWidth(3);
    return page;
}

std::unique_ptr<rt::RecordingSurface> Drawn(const RulerSheetInput &input)
{
    auto page = LandscapePage();
    measuring::DrawRulerSheet(*page, input);
    return page;
}

RulerSheetInput WithProblem(RulerLength length, int problem, const QString &start, const QString &end)
{
    RulerSheetInput input;
    input.length = length;
    input.problems[problem] = {start, end};
    return input;
}

std::vector<DrawRecord> TextsEqualTo(const rt::DrawingLog &log, const QString &text)
{
    std::vector<DrawRecord> found;
    for (const DrawRecord &record : log.ofKind(DrawKind::Text)) {
        if (record.text == text)
            found.push_back(record);
    }
    return found;
}

double WidthOfA(rt::Surface &page)
{
    page.SetFontSize(10);
    return page.TextWidth(QStringLiteral("A"));
}

// ---- bars

struct BarCase {
    const char *name;
    RulerLength length;
    int problem; // 0..5
    const char *start;
    const char *end;
    QPointF corner;
    QPointF oppositeCorner;
};

void PrintTo(const BarCase &c, std::ostream *out) { *out << c.name; }

class LengthBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(LengthBar, IsABoxOutlineOverItsRuler)
{
    const BarCase &c = GetParam();
    const auto page = Drawn(WithProblem(c.length, c.problem, QString::fromUtf8(c.start), QString::fromUtf8(c.end)));

    const std::vector<DrawRecord> boxes = page->log().ofKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].points, (Points{c.corner, c.oppositeCorner}));
    EXPECT_EQ(boxes[0].width, 10);
    EXPECT_EQ(boxes[0].fillStyle, rt::FillTransparent);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, LengthBar,
    ::testing::Values(
        // 10 cm: inside the ruler, between the millimetre and the centimetre tick lines.
        BarCase{"TenCmFirst", RulerLength::TenCm, 0, "10", "45", {30, 50}, {65, 60}},
        BarCase{"TenCmSixth", RulerLength::TenCm, 5, "0", "100", {160, 150}, {260, 160}},
        BarCase{"TenCmFourth", RulerLength::TenCm, 3, "5", "7", {165, 50}, {167, 60}},
        BarCase{"TenCmValueKeptFrom25cm", RulerLength::TenCm, 0, "0", "230", {20, 50}, {250, 60}},
        BarCase{"TenCmStartAfterEnd", RulerLength::TenCm, 1, "45", "-5", {65, 100}, {15, 110}},
        // 25 cm: a band standing on the ruler.
        BarCase{"TwentyFiveCmSecond", RulerLength::TwentyFiveCm, 1, "33", "187", {53, 80}, {207, 90}},
        BarCase{"TwentyFiveCmThird", RulerLength::TwentyFiveCm, 2, "0", "250", {20, 130}, {270, 140}}));

TEST(LengthSheet, DrawsBarsOnlyForProblemsWithBothBoxesFilled)
{
    RulerSheetInput input;
    input.problems = LengthProblems{{{"10", "45"}, {"20", ""}, {"", "30"}, {" ", " "}, {"abc", "50"}, {"", ""}}};
    const auto page = Drawn(input);

    std::vector<QPointF> corners;
    for (const DrawRecord &box : page->log().ofKind(DrawKind::Box))
        corners.push_back(box.points[0]);
    EXPECT_EQ(corners, (Points{{30, 50}, {160, 50}, {160, 100}}));
}

TEST(LengthSheet, TwentyFiveCmSheetReadsOnlyTheFirstThreeProblems)
{
    RulerSheetInput input;
    input.length = RulerLength::TwentyFiveCm;
    input.problems = LengthProblems{{{}, {}, {}, {"10", "20"}, {"10", "20"}, {"10", "20"}}};
    EXPECT_TRUE(Drawn(input)->log().ofKind(DrawKind::Box).empty());
}

// ---- rulers

struct RulerCase {
    const char *name;
    RulerLength length;
    std::vector<QPointF> corners; // left end and top of each ruler, in drawing order
    int centimetres;
    int marks;
};

void PrintTo(const RulerCase &c, std::ostream *out) { *out << c.name; }

class RulerLines : public ::testing::TestWithParam<RulerCase> {};

// The vertical lines of the given width that run down from the top of the ruler at `corner`,
// `length` long, to the given depth.
std::vector<DrawRecord> TicksOf(const rt::DrawingLog &log, QPointF corner, double length, double depth, int width)
{
    std::vector<DrawRecord> ticks;
    for (const DrawRecord &line : log.ofKind(DrawKind::Line)) {
        const QPointF from = line.points[0];
        const QPointF to = line.points[1];
        if (line.width == width && from.y() == corner.y() && to.y() == corner.y() + depth && from.x() == to.x()
            && from.x() >= corner.x() && from.x() <= corner.x() + length)
            ticks.push_back(line);
    }
    return ticks;
}

std::vector<double> XsOf(const std::vector<DrawRecord> &lines)
{
    std::vector<double> xs;
    for (const DrawRecord &line : lines)
        xs.push_back(line.points[0].x());
    return xs;
}

std::vector<double> Steps(double first, double step, int count)
{
    std::vector<double> xs;
    for (int i = 0; i < count; ++i)
        xs.push_back(first + step * i);
    return xs;
}

TEST_P(RulerLines, EveryRulerHasItsBodyAndTicks)
{
    const RulerCase &c = GetParam();
    RulerSheetInput input;
    input.length = c.length;
    const auto page = Drawn(input);
    const double length = 10.0 * c.centimetres;

    for (const QPointF corner : c.corners) {
        SCOPED_TRACE(testing::Message() << "ruler at " << corner.x() << ", " << corner.y());
        const double x0 = corner.x();
        const double y0 = corner.y();
        // The millimetre ticks from the left end to one short of the right end line.
        EXPECT_EQ(XsOf(TicksOf(page->log(), corner, length, 10, 1)), Steps(x0, 1, c.centimetres * 10));
        EXPECT_EQ(XsOf(TicksOf(page->log(), corner, length, 15, 1)), Steps(x0, 5, c.centimetres * 2));
        EXPECT_EQ(XsOf(TicksOf(page->log(), corner, length, 20, 5)), Steps(x0 + 10, 10, c.centimetres - 1));
        // The end lines, heavy, from top to bottom edge.
        EXPECT_EQ(XsOf(TicksOf(page->log(), corner, length, 30, 5)), (std::vector<double>{x0, x0 + length}));

        std::vector<std::pair<double, int>> edges; // height below the top, line width
        for (const DrawRecord &line : page->log().ofKind(DrawKind::Line)) {
            const double y = line.points[0].y();
            if (y >= y0 && y <= y0 + 30 && line.points == Points{{x0, y}, {x0 + length, y}})
                edges.emplace_back(line.points[0].y() - y0, line.width);
        }
        EXPECT_EQ(edges, (std::vector<std::pair<double, int>>{{0, 2}, {10, 2}, {15, 2}, {20, 5}, {30, 5}}));
    }
}

TEST_P(RulerLines, FiveCentimetreMarksStandLeftOfTheirTickByTheWidthOfA)
{
    const RulerCase &c = GetParam();
    RulerSheetInput input;
    input.length = c.length;
    const auto page = Drawn(input);
    const double w = WidthOfA(*page);

    Points expected;
    for (const QPointF corner : c.corners) {
        for (int k = 1; k <= c.marks; ++k)
            expected.emplace_back(corner.x() + 50 * k - w, corner.y() + 18);
    }
    Points marks;
    for (const DrawRecord &mark : TextsEqualTo(page->log(), QStringLiteral("●"))) {
        marks.push_back(mark.points[0]);
        EXPECT_DOUBLE_EQ(mark.fontSize, 10);
    }
    EXPECT_EQ(marks, expected);
}

TEST_P(RulerLines, NumeralsOnlyWhenChosenFromZeroToTheLastCentimetre)
{
    const RulerCase &c = GetParam();
    for (const bool numerals : {false, true}) {
        SCOPED_TRACE(numerals ? "with numerals" : "without numerals");
        RulerSheetInput input;
        input.length = c.length;
        input.numerals = numerals;
        const auto page = Drawn(input);
        const double w = WidthOfA(*page);

        for (int i = 0; i <= 26; ++i) {
            const std::vector<DrawRecord> printed = TextsEqualTo(page->log(), rt::Str(i));
            const bool onTheRuler = numerals && i <= c.centimetres;
            ASSERT_EQ(printed.size(), onTheRuler ? c.corners.size() : 0u) << "numeral " << i;
            if (!onTheRuler)
                continue;
            // The numerals at the ruler's ends move off the ends' lines, outwards, by less than a
            // millimetre; the others stand under their ticks as laid out.
            const QPointF laidOut(c.corners[0].x() + 10 * i - w, c.corners[0].y() + 22);
            const bool atAnEnd = i == 0 || i == c.centimetres;
            EXPECT_EQ(printed[0].points[0].y(), laidOut.y());
            EXPECT_GE(printed[0].points[0].x(), laidOut.x());
            EXPECT_LT(printed[0].points[0].x(), laidOut.x() + (atAnEnd ? 1 : 1e-9)) << "numeral " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, RulerLines,
    ::testing::Values(RulerCase{"TenCm", RulerLength::TenCm, {{20, 40}, {20, 90}, {20, 140}, {160, 40}, {160, 90}, {160, 140}}, 10, 1},
                      RulerCase{"TwentyFiveCm", RulerLength::TwentyFiveCm, {{20, 40}, {20, 90}, {20, 140}}, 25, 4}));

// ---- title and footer

TEST(LengthSheet, TitleBoxAndWorkshopNameFrameAnEmptySheet)
{
    const auto page = Drawn(RulerSheetInput{});
    const rt::DrawingLog &log = page->log();

    const std::vector<DrawRecord> lines = log.ofKind(DrawKind::Line);
    ASSERT_GE(lines.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].width, 3);
    EXPECT_EQ(lines[1].points, (Points{{20, 3}, {270, 3}}));
    EXPECT_EQ(lines[3].points, (Points{{270, 3}, {270, 23}}));

    const std::vector<DrawRecord> texts = log.ofKind(DrawKind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, QStringLiteral("長さ調べ（㎝とmm）　　　　　名前"));
    EXPECT_EQ(texts.front().points[0], QPointF(30, 10));
    EXPECT_DOUBLE_EQ(texts.front().fontSize, 20);

    EXPECT_EQ(texts.back().text, QStringLiteral("TAKIBI工房"));
    EXPECT_EQ(texts.back().points[0], QPointF(page->ScaleWidth() - 30, page->ScaleHeight() - 10));
    EXPECT_DOUBLE_EQ(texts.back().fontSize, 10);

    EXPECT_TRUE(log.ofKind(DrawKind::Box).empty());
    EXPECT_EQ(page->DrawWidth(), 10) << "the bars' width is set also when no bar is drawn";
}

// ---- a narrower printable area

// An A4 landscape page at 600 dpi whose printable area is `millimetres` wide.
std::unique_ptr<rt::RecordingSurface> PageOfWidth(double millimetres)
{
    auto page = std::make_unique<rt::RecordingSurface>(QSizeF(millimetres / 25.4 * 600, 4658), 600);
    page->SetScaleMode(rt::ScaleMillimeters);
    page->SetDrawWidth(3);
    return page;
}

// On a printer whose area is 271.6 mm wide (18 pt and 36 pt margins), the 25 cm rulers keep
// their real size, and their end numerals stay inside the area.
TEST(LengthSheet, TwentyFiveCmRulersMoveInsideANarrowerAreaAtTheirRealSize)
{
    const auto page = PageOfWidth(770 / 72.0 * 25.4);
    RulerSheetInput input = WithProblem(RulerLength::TwentyFiveCm, 0, QStringLiteral("0"), QStringLiteral("250"));
    input.numerals = true;
    measuring::DrawRulerSheet(*page, input);

    double right = 0;
    for (const DrawRecord &text : page->log().ofKind(DrawKind::Text))
        right = std::max(right, rt::TextInkExtent(*page, text.points[0], text.text).right());
    EXPECT_LT(right, page->ScaleWidth()) << "the last numeral stays inside the area";
    std::vector<double> ends;
    for (const DrawRecord &line : page->log().ofKind(DrawKind::Line)) {
        if (line.width == 5 && line.points[0].x() == line.points[1].x() && line.points[1].y() - line.points[0].y() == 30)
            ends.push_back(line.points[0].x());
    }
    ASSERT_EQ(ends.size(), 6u) << "three rulers, two end lines each";
    for (std::size_t i = 0; i < ends.size(); i += 2)
        EXPECT_DOUBLE_EQ(ends[i + 1] - ends[i], 250) << "the ruler is 25 cm long";
    EXPECT_LT(ends[0], 20) << "the rulers moved left";
}

// A printable area too narrow for a 25 cm ruler with its numerals refuses the sheet, naming
// the width it needs and the width there is, rather than shrinking or cutting the ruler.
TEST(LengthSheet, AreaTooNarrowForTheRulerRefusesTheSheet)
{
    const auto page = PageOfWidth(250);
    RulerSheetInput input;
    input.length = RulerLength::TwentyFiveCm;
    input.numerals = true;
    try {
        measuring::DrawRulerSheet(*page, input);
        FAIL() << "the sheet was drawn";
    } catch (const rt::SheetRefusedError &refused) {
        EXPECT_TRUE(refused.message().contains(QStringLiteral("25㎝"))) << refused.message().toStdString();
        EXPECT_TRUE(refused.message().contains(QStringLiteral("250 ㎜です"))) << refused.message().toStdString();
    }
}

} // namespace
