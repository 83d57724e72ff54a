// Slanted grid paper without widgets: a cell's segments, the counts of the sample and the
// sheet, the bound on cells, the lines each choice draws and the refusals of typed values.

#include "tools/figures/slanted_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace figures;

constexpr double Near = 1e-4;

// tan(60°) through the single-precision radians.
constexpr double DefaultColumnPitch = 17.320506;

// Compares both coordinates within Near and tags a failure with the segment's number, so a wrong
// segment can be told apart from the other seven of the same cell.
void ExpectNear(QPointF actual, QPointF expected, int line)
{
    EXPECT_NEAR(actual.x(), expected.x(), Near) << "Line" << line;
    EXPECT_NEAR(actual.y(), expected.y(), Near) << "Line" << line;
}

// The row pitch is the cell size itself; the column pitch is cell size × tan(angle). At 10 mm and
// 60° that gives 10 × 1.73205 ≈ 17.3205, checked to 1e-5 against the single-precision value.
TEST(SlantedGridCell, PitchAtTheDefaultsIsTenByTheTangentOfSixty)
{
    const SlantedPitch pitch = PitchOf({10, 60});
    EXPECT_EQ(pitch.row, 10);
    EXPECT_NEAR(pitch.column, DefaultColumnPitch, 1e-5);
}

// Cell (1, 2) at 10 mm and 60°: its top-left corner at (w, 10).
TEST(SlantedGridCell, EightSegmentsOfACellAtTenMillimetresAndSixtyDegrees)
{
    // Segments in drawing order: 1 is the centre vertical. 2 and 3 run from the left middle to the
    // top and bottom centre, and 4 and 5 run from those centres to the right middle. 6 is the left
    // vertical, reaching half a row into the next row. 7 and 8 are the middle and bottom
    // horizontals.
    const double w = DefaultColumnPitch;
    const double x0 = w;
    const std::array<QPointF, 8> from = {QPointF(x0 + w / 2, 10), QPointF(x0, 15),          QPointF(x0, 15),
                                         QPointF(x0 + w / 2, 10), QPointF(x0 + w / 2, 20), QPointF(x0, 15),
                                         QPointF(x0, 15),         QPointF(x0, 20)};
    const std::array<QPointF, 8> to = {QPointF(x0 + w / 2, 20), QPointF(x0 + w / 2, 10), QPointF(x0 + w / 2, 20),
                                       QPointF(x0 + w, 15),     QPointF(x0 + w, 15),     QPointF(x0, 25),
                                       QPointF(x0 + w, 15),     QPointF(x0 + w, 20)};

    // Column 2 begins one column pitch in (x0 = w), while row 1 begins one row down (y = 10), so
    // the two indices are counted differently.
    const std::array<CellSegment, 8> segments = CellSegments(1, 2, PitchOf({10, 60}));

    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(segments[k].line, k + 1);
        ExpectNear(segments[k].from, from[k], k + 1);
        ExpectNear(segments[k].to, to[k], k + 1);
    }
}

// A rhombus side rises half a row over half a column: it meets the vertical at the angle.
TEST(SlantedGridCell, SidesMeetTheVerticalAtTheCrossingAngle)
{
    // Segment 2 runs from (x0, y+5) to (x0+w/2, y). Its run is (w/2, −5), and atan2(w/2, 5)
    // recovers the angle because w/2 = 5 × tan(angle).
    for (float angle : {30.0f, 45.0f, 60.0f, 75.0f}) {
        const CellSegment side = CellSegments(0, 1, PitchOf({10, angle}))[1];
        const QPointF run = side.to - side.from;
        EXPECT_NEAR(std::atan2(run.x(), -run.y()) * 180 / M_PI, angle, 1e-4) << angle;
    }
}

// Only segments 2, 4, 5, 6 and 8 are pinned here; the window tests read the other colours back
// from SampleLineColour itself.
TEST(SlantedGridColours, SampleLinesTakeTheirOwnColours)
{
    EXPECT_EQ(SampleLineColour(2), QColor(255, 0, 0));
    EXPECT_EQ(SampleLineColour(4), QColor(0, 192, 192));
    EXPECT_EQ(SampleLineColour(5), QColor(0, 0, 192));
    EXPECT_EQ(SampleLineColour(6), QColor(192, 0, 192));
    EXPECT_EQ(SampleLineColour(8), QColor(255, 255, 255));
}

// Rows and columns are doubles because the counts are checked while still negative, zero or
// unbounded.
struct CountCase {
    const char *name;
    SlantedGridValues values;
    double rows;
    double columns;
};

void PrintTo(const CountCase &c, std::ostream *out) { *out << c.name; }

class SlantedSheetCounts : public ::testing::TestWithParam<CountCase> {};

// Counts are 250 / row pitch and 210 / column pitch, rounded down. Defaults: 250 / 10 = 25 and 210
// / 17.32 = 12.1 → 12. At −10 mm, 210 / −17.32 = −12.1 becomes −13, so rounding is downward, not
// toward zero. At 120° and 90° the columns come out 0 while the rows still count.
TEST_P(SlantedSheetCounts, RowsDownTwoHundredFiftyColumnsAcrossTwoHundredTen)
{
    const CountCase &c = GetParam();
    const CellCounts counts = SheetCounts(c.values);
    EXPECT_EQ(counts.rows, c.rows);
    EXPECT_EQ(counts.columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlantedSheetCounts,
    ::testing::Values(CountCase{"Defaults", {10, 60}, 25, 12}, CountCase{"Thirty", {10, 30}, 25, 36},
                      CountCase{"Twenty", {20, 60}, 12, 6}, CountCase{"OverTwoHundredFifty", {260, 60}, 0, 0},
                      CountCase{"Negative", {-10, 60}, -25, -13}, CountCase{"Obtuse", {10, 120}, 25, 0},
                      CountCase{"Right", {10, 90}, 25, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Rows are the height over the cell size, rounded down, and columns copy the rows whatever the
// angle. 107.95 / 10 → 10 and 107.95 / 20 = 5.4 → 5. −10.795 → −11 shows the same downward
// rounding.
TEST(SlantedSampleCounts, AsManyColumnsAsRowsFromTheHeight)
{
    const CellCounts counts = SampleCounts(107.95, {10, 5});
    EXPECT_EQ(counts.rows, 10);
    EXPECT_EQ(counts.columns, 10);
    EXPECT_EQ(SampleCounts(107.95, {20, 60}).rows, 5);
    EXPECT_EQ(SampleCounts(107.95, {-10, 60}).columns, -11);
}

// Twelve columns end at 12 × 17.3205 = 207.846 mm. Row 24's bottom horizontal, segment 8, ends at
// 24 × 10 + 10 = 250.
TEST(SlantedGridSheet, DefaultGridEndsAt207Point8AndTwoHundredFifty)
{
    const SlantedGridValues defaults{10, 60};
    const CellCounts counts = SheetCounts(defaults);
    // Segment 4 ends at the right middle, which is the cell's right edge.
    const CellSegment lastRight = CellSegments(24, 12, PitchOf(defaults))[3];
    EXPECT_NEAR(lastRight.to.x(), 207.846, 1e-3);
    EXPECT_EQ(CellSegments(static_cast<int>(counts.rows) - 1, 1, PitchOf(defaults))[7].to.y(), 250);
}

// An empty cells value means BoundedCells refuses the counts.
struct BoundCase {
    const char *name;
    CellCounts counts;
    std::optional<CellRange> cells;
};

void PrintTo(const BoundCase &c, std::ostream *out) { *out << c.name; }

class SlantedCellBound : public ::testing::TestWithParam<BoundCase> {};

// The bound is 20000 cells: 100 × 200 passes and 100 × 200.5 does not. 1.5 mm at 60° gives 166 ×
// 80 = 13280 cells, which passes. A 0.5 mm sample gives 215 × 215 cells and is refused. Negative
// counts, or any NaN count, give an empty range. Infinite rows are accepted when the columns are
// 0, but infinite columns are refused.
TEST_P(SlantedCellBound, RefusesMoreThanTwentyThousandCells)
{
    const BoundCase &c = GetParam();
    const std::optional<CellRange> cells = BoundedCells(c.counts);
    ASSERT_EQ(cells.has_value(), c.cells.has_value());
    if (cells) {
        EXPECT_EQ(cells->rows, c.cells->rows);
        EXPECT_EQ(cells->columns, c.cells->columns);
    }
}

constexpr double Endless = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, SlantedCellBound,
    ::testing::Values(
        // 0.5 mm at 60°; 0.01° at 10 mm; 1.5 mm at 60°: the sheet's counts.
        BoundCase{"HalfMillimetreSheet", SheetCounts({0.5f, 60}), std::nullopt},
        BoundCase{"HundredthOfADegreeSheet", SheetCounts({10, 0.01f}), std::nullopt},
        BoundCase{"MillimetreAndAHalfSheet", SheetCounts({1.5f, 60}), CellRange{166, 80}},
        BoundCase{"HalfMillimetreSample", SampleCounts(107.95, {0.5f, 60}), std::nullopt},
        BoundCase{"HundredthOfADegreeSample", SampleCounts(107.95, {10, 0.01f}), CellRange{10, 10}},
        BoundCase{"AtTheBound", {100, 200}, CellRange{100, 200}}, BoundCase{"JustOver", {100, 200.5}, std::nullopt},
        BoundCase{"BothNegative", {-2000, -2000}, CellRange{0, 0}},
        BoundCase{"EndlessRowsNoColumns", {Endless, 0}, CellRange{0, 0}},
        BoundCase{"EndlessColumns", {25, Endless}, std::nullopt},
        BoundCase{"NoNumber", {25, std::nan("")}, CellRange{0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

// For the whole sheet with horizontals, every row but the last ends with segment 6. Row 24 of 25
// drops it, because that left vertical would reach below the grid. Verticals-only keeps all six
// segments in every row.
TEST(SlantedGridLines, EachChoiceDrawsItsLinesInOrder)
{
    using V = std::vector<int>;
    EXPECT_EQ(SampleLines(SlantedLines::Vertical), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SampleLines(SlantedLines::VerticalAndHorizontal), (V{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(SampleLines(SlantedLines::SlantedOnly), (V{2, 3, 4, 5}));

    EXPECT_EQ(SheetLines(SlantedLines::Vertical, 24, 25), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SheetLines(SlantedLines::VerticalAndHorizontal, 23, 25), (V{2, 3, 4, 5, 7, 1, 8, 6}));
    EXPECT_EQ(SheetLines(SlantedLines::VerticalAndHorizontal, 24, 25), (V{2, 3, 4, 5, 7, 1, 8}));
    EXPECT_EQ(SheetLines(SlantedLines::SlantedOnly, 0, 25), (V{2, 3, 4, 5}));
}

// These are the exact refusal texts naming each box's range: 5 to 100 and 10 to 80, to one decimal
// place.
const QString SizeRefusal = QStringLiteral("「桝目サイズ」には 5 から 100 までの数（小数第1位まで）を入れてください。");
const QString AngleRefusal = QStringLiteral("「交差角度」には 10 から 80 までの数（小数第1位まで）を入れてください。");

// An empty message means the typed pair is accepted.
struct RefusalCase {
    const char *name;
    const char *cellSize;
    const char *angle;
    std::optional<QString> message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class SlantedGridRefusals : public ::testing::TestWithParam<RefusalCase> {};

// The boxes are read through their declarations; the sheet's counts decide the bound here.
TEST_P(SlantedGridRefusals, EachBoxsRangeBeforeTheBound)
{
    // The texts are parsed first. The sheet counts from the parsed values then reach the bound
    // only after both range checks pass.
    const RefusalCase &c = GetParam();
    const SlantedGridEntry entry =
        ReadSlantedGridEntry(QString::fromUtf8(c.cellSize), QString::fromUtf8(c.angle));
    EXPECT_EQ(SlantedGridRefusal(entry, SheetCounts(SingleValues(entry))), c.message);
}

// Full-width digits and the full-width point are read as numbers. A unit, an exponent, a second
// decimal place, or a value outside the range is refused with that box's own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlantedGridRefusals,
    ::testing::Values(RefusalCase{"Defaults", "10", "60", std::nullopt},
                      RefusalCase{"ZeroSize", "0", "60", SizeRefusal},
                      RefusalCase{"ZeroAngle", "10", "0.0", AngleRefusal},
                      RefusalCase{"EmptySize", "", "60", SizeRefusal},
                      RefusalCase{"WordAngle", "10", "abc", AngleRefusal},
                      RefusalCase{"TrailingUnit", " 15mm", "45", SizeRefusal},
                      RefusalCase{"FullWidth", "１５．５", "４５", std::nullopt},
                      RefusalCase{"Exponent", "15", "4e1", AngleRefusal},
                      RefusalCase{"Finest", "5", "10", std::nullopt},
                      RefusalCase{"Coarsest", "100", "80", std::nullopt},
                      RefusalCase{"TooFine", "0.5", "60", SizeRefusal},
                      RefusalCase{"FlatAngle", "10", "0.01", AngleRefusal},
                      RefusalCase{"SteepAngle", "10", "80.5", AngleRefusal},
                      RefusalCase{"NegativeSize", "-10", "60", SizeRefusal},
                      RefusalCase{"HugeSize", "300", "60", SizeRefusal},
                      RefusalCase{"Hundredths", "10.25", "60", SizeRefusal}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
