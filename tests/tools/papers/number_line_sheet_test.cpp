// The number line sheet on a recording surface: the title box, the five lines with the marks
// of each fineness, the numbers and the workshop name.
#include "common/sheet_helpers.h"
#include "number_line_and_strip_page.h"
#include "tools/papers/number_line_sheet.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using papers::NumberLineSheetInput;
using papers::TickFineness;
using papers_test::Points;
using rt::DrawKind;
using rt::DrawRecord;

// Each call draws on a fresh landscape millimetre page with draw width 3, so every test reads a
// log holding only its own sheet.
std::unique_ptr<rt::RecordingSurface> Drawn(const NumberLineSheetInput &input)
{
    auto page = papers_test::LandscapeMillimetrePage();
    papers::DrawNumberLineSheet(*page, input);
    return page;
}

// The vertical marks standing on the axis of line j, strictly between its ends.
struct MarksOfLine {
    // count counts every matching record while xs keeps only distinct positions, so a mark drawn
    // twice raises count above the size of xs.
    int count = 0;
    std::set<double> xs;
    std::set<double> heights;
    std::set<int> widths;
};

// A record counts as a mark when it is vertical, its lower end lies on the line's axis and its top
// is exactly height millimetres above. Marks at the ends are skipped so that the thick end marks
// never count as tens. The comparisons are exact, so a mark off by rounding is not counted.
MarksOfLine MarksBetweenTheEnds(const rt::DrawingLog &log, int line, double height)
{
    const double axis = papers::NumberLineAxisY(line);
    MarksOfLine marks;
    for (const DrawRecord &record : log.ofKind(DrawKind::Line)) {
        const QPointF top = record.points[0];
        const QPointF bottom = record.points[1];
        if (top.x() != bottom.x() || bottom.y() != axis || axis - top.y() != height)
            continue;
        if (top.x() <= papers::NumberLineLeft || top.x() >= papers::NumberLineRight)
            continue;
        ++marks.count;
        marks.xs.insert(top.x());
        marks.widths.insert(record.width);
    }
    return marks;
}

// Gives the count positions that lie step apart from NumberLineLeft, the first one a step in: on
// the 250 mm line, steps of 10 give the 24 tens strictly between its ends.
std::set<double> EveryStep(double step, int count)
{
    std::set<double> xs;
    for (int i = 1; i <= count; ++i)
        xs.insert(papers::NumberLineLeft + step * i);
    return xs;
}

struct FinenessCase {
    const char *name;
    TickFineness fineness;
    int halfTicks;  // 7 mm tall, every 5 mm
    int tenthTicks; // 5 mm tall, every millimetre
};

void PrintTo(const FinenessCase &c, std::ostream *out) { *out << c.name; }

class NumberLineTicks : public ::testing::TestWithParam<FinenessCase> {};

TEST_P(NumberLineTicks, EveryLineCarriesTheTicksOfItsFineness)
{
    const FinenessCase &c = GetParam();
    NumberLineSheetInput input;
    input.fineness = c.fineness;
    const auto page = Drawn(input);

    for (int line = 0; line < papers::NumberLineCount; ++line) {
        SCOPED_TRACE(line);
        const MarksOfLine tens = MarksBetweenTheEnds(page->log(), line, 10);
        EXPECT_EQ(tens.count, 24);
        EXPECT_EQ(tens.xs, EveryStep(10, 24));
        // Tens are drawn at every fineness with width 5; halves are drawn with width 3 and tenths
        // with width 1.
        EXPECT_EQ(tens.widths, std::set<int>{5});

        // Half and tenth marks also stand where a taller mark already stands: 49 five-millimetre
        // positions and 249 one-millimetre positions on the 250 mm line, not 25 or 200.
        const MarksOfLine halves = MarksBetweenTheEnds(page->log(), line, 7);
        EXPECT_EQ(halves.count, c.halfTicks);
        if (c.halfTicks > 0) {
            EXPECT_EQ(halves.xs, EveryStep(5, 49));
            EXPECT_EQ(halves.widths, std::set<int>{3});
        }

        const MarksOfLine tenths = MarksBetweenTheEnds(page->log(), line, 5);
        EXPECT_EQ(tenths.count, c.tenthTicks);
        if (c.tenthTicks > 0) {
            EXPECT_EQ(tenths.xs, EveryStep(1, 249));
            EXPECT_EQ(tenths.widths, std::set<int>{1});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fineness, NumberLineTicks,
                         ::testing::Values(FinenessCase{"Whole", TickFineness::Whole, 0, 0},
                                           FinenessCase{"Half", TickFineness::Half, 49, 0},
                                           FinenessCase{"Tenth", TickFineness::Tenth, 49, 249}));

TEST(NumberLineSheet, EachLineStartsWithItsAxisAndThickEndMarks)
{
    NumberLineSheetInput input;
    input.fineness = TickFineness::Tenth;
    const auto page = Drawn(input);
    const std::vector<DrawRecord> lines = page->log().ofKind(DrawKind::Line);

    // The title box's four lines, then per line: axis, two end marks and 24 + 49 + 249 ticks.
    constexpr std::size_t PerLine = 3 + 24 + 49 + 249;
    // All lines share one log in draw order: the title box's four lines first, then 325 records
    // for each of the five number lines.
    ASSERT_EQ(lines.size(), 4 + 5 * PerLine);
    for (int line = 0; line < papers::NumberLineCount; ++line) {
        SCOPED_TRACE(line);
        // The axes lie 30 mm apart from 70 mm down: 70, 100, 130, 160, 190.
        const double y = 70 + 30 * line;
        const std::size_t first = 4 + line * PerLine;
        EXPECT_EQ(lines[first].points, (Points{{20, y}, {270, y}}));
        EXPECT_EQ(lines[first].width, 3);
        EXPECT_EQ(lines[first + 1].points, (Points{{20, y - 10}, {20, y}}));
        EXPECT_EQ(lines[first + 2].points, (Points{{270, y - 10}, {270, y}}));
        EXPECT_EQ(lines[first + 1].width, 5);
        EXPECT_EQ(lines[first + 2].width, 5);
    }
}

TEST(NumberLineSheet, HeaderBoxTitleAndFooterStandInTheirPlaces)
{
    const auto page = Drawn(NumberLineSheetInput{});
    const std::vector<DrawRecord> lines = page->log().ofKind(DrawKind::Line);
    ASSERT_GE(lines.size(), 4u);
    // The title box runs from (20, 3) to (270, 23), the same left and right edges as the number
    // lines below it.
    EXPECT_EQ(lines[0].points, (Points{{20, 3}, {20, 23}}));
    EXPECT_EQ(lines[1].points, (Points{{20, 3}, {270, 3}}));
    EXPECT_EQ(lines[2].points, (Points{{20, 23}, {270, 23}}));
    EXPECT_EQ(lines[3].points, (Points{{270, 3}, {270, 23}}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].width, 3);

    // No unit: the title and the footer are the only texts.
    const std::vector<DrawRecord> texts = page->log().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("数直線　　　　　　　　　名前"));
    EXPECT_EQ(texts[0].points[0], QPointF(30, 10));
    EXPECT_EQ(texts[0].fontSize, 20);
    EXPECT_EQ(texts[1].text, QStringLiteral("TAKIBI工房"));
    // The footer is placed 30 mm in from the right and 10 mm up from the bottom, measured from the
    // page's scale size.
    EXPECT_EQ(texts[1].points[0], QPointF(page->ScaleWidth() - 30, page->ScaleHeight() - 10));
    EXPECT_EQ(texts[1].fontSize, 10);
}

TEST(NumberLineSheet, NumbersStandTwentyMillimetresAboveTheirMarksShiftedByAnA)
{
    NumberLineSheetInput input;
    input.unit = 10;
    input.start = 0;
    const auto page = Drawn(input);
    // The font is set after drawing only to measure an "A" in the size the numbers use; the log is
    // already recorded, so this changes nothing in it.
    page->SetFontSize(10);
    const double a = page->TextWidth(QStringLiteral("A"));

    std::vector<DrawRecord> numbers = page->log().ofKind(DrawKind::Text);
    // Seventeen texts: the title first, fifteen numbers, and the footer last, which the slice
    // below drops.
    ASSERT_EQ(numbers.size(), 2 + 15u);
    numbers = std::vector<DrawRecord>(numbers.begin() + 1, numbers.end() - 1);
    for (int line = 0; line < papers::NumberLineCount; ++line) {
        for (int i = 0; i < 3; ++i) {
            const DrawRecord &number = numbers[3 * line + i];
            SCOPED_TRACE(number.text.toStdString());
            EXPECT_EQ(number.text, QStringLiteral(" %1").arg(10 * (2 * line + i)));
            // Numbers stand 100 mm apart, one unit of 10 per 100 mm, each moved left by the width
            // of an "A" at size 10.
            EXPECT_DOUBLE_EQ(number.points[0].x(), 20 + 100 * i - a);
            EXPECT_DOUBLE_EQ(number.points[0].y(), 70 + 30 * line - 20);
            EXPECT_EQ(number.fontSize, 10);
        }
    }
}

} // namespace
