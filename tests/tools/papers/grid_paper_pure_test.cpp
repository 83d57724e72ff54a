// The grid graph paper's arithmetic: the figures from the columns and the page, the shifts
// from the grid label's place, the counts shown, the grid lines and their pens.
#include "common/drawing/surface.h"
#include "tools/papers/grid_paper.h"

#include <gtest/gtest.h>

namespace {

using papers::GridFigures;
using papers::GridLine;
using papers::GridPen;

// Page size in twips shared by the figure tests; the expected figures fit a usable width of 11300,
// so 20 columns give 11300 / 20 = 565 per cell, and the height then holds 28 whole rows.
const QSizeF UsualPage(11400, 16200);

// One figures case: the column count as typed text, the signed horizontal shift, and the expected
// columns, cell size and rows.
struct FiguresCase {
    const char *name;
    const char *columnText;
    int horizontalShift;
    GridFigures figures;
};

// GoogleTest prints a case by its name alone when a parameterized check fails.
void PrintTo(const FiguresCase &c, std::ostream *out) { *out << c.name; }

class GridFiguresOnUsualPage : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(GridFiguresOnUsualPage, CellAndRowsFollowFromTheColumns)
{
    const FiguresCase &c = GetParam();
    // The column text goes in as UTF-8, as a text box would hand it over, so parsing is tested
    // too.
    EXPECT_EQ(papers::GridFiguresFor(QString::fromUtf8(c.columnText), c.horizontalShift, UsualPage), c.figures);
}

// The expected cells fit 11300 divided by the widened columns, rounded down: 13 columns gives 869,
// and 13 with a shift of 3 is read as 16 columns, giving 706 and 22 rows.
INSTANTIATE_TEST_SUITE_P(
    Columns, GridFiguresOnUsualPage,
    ::testing::Values(FiguresCase{"Start20", "20", 0, {20, 565, 28}}, FiguresCase{"Preset13", "13", 0, {13, 869, 18}},
                      FiguresCase{"Preset15", "15", 0, {15, 753, 21}}, FiguresCase{"Preset17", "17", 0, {17, 664, 24}},
                      FiguresCase{"Fewest6", "6", 0, {6, 1883, 8}}, FiguresCase{"Most35", "35", 0, {35, 322, 50}},
                      // The shift widens the grid whichever way it runs.
                      FiguresCase{"Shown17LeftMargin3", "17", 3, {20, 565, 28}},
                      FiguresCase{"Shown17CutAtRight3", "17", -3, {20, 565, 28}},
                      // 13 columns chosen while the left margin is 3 cells.
                      FiguresCase{"Preset13AfterMargin3", "13", 3, {16, 706, 22}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each call yields no figures: empty text has no number, "-3" plus a shift of 3 leaves zero
// columns, 20000 columns round the cell down to zero, and "-4" plus 3 leaves minus one.
TEST(GridFigures, NoColumnsOrNoCellGivesNothing)
{
    EXPECT_EQ(papers::GridFiguresFor(QString(), 0, UsualPage), std::nullopt);
    EXPECT_EQ(papers::GridFiguresFor(QStringLiteral("-3"), 3, UsualPage), std::nullopt);
    EXPECT_EQ(papers::GridFiguresFor(QStringLiteral("20000"), 0, UsualPage), std::nullopt);
    EXPECT_EQ(papers::GridFiguresFor(QStringLiteral("-4"), 3, UsualPage), std::nullopt);
}

// One position along the drag and the whole-cell shift expected there.
struct ShiftCase {
    double position;
    int shift;
};

class GridShiftAt : public ::testing::TestWithParam<ShiftCase> {};

// The cases below fit floor((position + 48) / 100): 52 gives 100 and one cell, 51 gives 99 and
// none, and -49 gives -1 and a shift of minus one.
TEST_P(GridShiftAt, OneCellPerHundredUnitsRoundedDown)
{
    EXPECT_EQ(papers::ShiftAt(GetParam().position), GetParam().shift) << "at " << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(Positions, GridShiftAt,
                         ::testing::Values(ShiftCase{40, 0}, ShiftCase{51, 0}, ShiftCase{52, 1}, ShiftCase{151, 1},
                                           ShiftCase{152, 2}, ShiftCase{-48, 0}, ShiftCase{-49, -1},
                                           ShiftCase{-148, -1}, ShiftCase{-149, -2}));

// A margin and a cut both take their cells from the count, so the shown count is the total minus
// the absolute shift.
TEST(GridCountsShown, ShiftsTakeTheirCellsWhicheverWayTheyRun)
{
    EXPECT_EQ(papers::ShownColumns(20, 3), 17);
    EXPECT_EQ(papers::ShownColumns(20, -3), 17);
    EXPECT_EQ(papers::ShownRows(28, 2), 26);
    EXPECT_EQ(papers::ShownRows(28, -2), 26);
    EXPECT_EQ(papers::ShownRows(28, 0), 28);
}

// A shift of at least two rows makes room for the title; one row or a cut does not.
TEST(GridTitleRoom, FromTwoCellsDown)
{
    EXPECT_FALSE(papers::LeavesRoomForTitle(-3));
    EXPECT_FALSE(papers::LeavesRoomForTitle(1));
    EXPECT_TRUE(papers::LeavesRoomForTitle(2));
    EXPECT_TRUE(papers::LeavesRoomForTitle(7));
}

// ---- lines

// The first and last line of a family, and how many lines it has.
struct FamilyEnds {
    size_t count;
    QPointF firstFrom, firstTo, lastFrom, lastTo;
};

// Reduces a family of lines to its count and its two ends, so one expectation covers the whole
// family.
FamilyEnds EndsOf(const std::vector<GridLine> &lines)
{
    // An empty family gives a zero count and zero points.
    if (lines.empty())
        return {};
    return {lines.size(), lines.front().from, lines.front().to, lines.back().from, lines.back().to};
}

// EXPECT_EQ needs equality on FamilyEnds, which holds only when the count and all four points
// match.
bool operator==(const FamilyEnds &a, const FamilyEnds &b)
{
    return a.count == b.count && a.firstFrom == b.firstFrom && a.firstTo == b.firstTo && a.lastFrom == b.lastFrom
           && a.lastTo == b.lastTo;
}

// Prints the count and ends so a mismatch shows in the failure message rather than as raw bytes.
void PrintTo(const FamilyEnds &e, std::ostream *out)
{
    *out << e.count << " lines (" << e.firstFrom.x() << "," << e.firstFrom.y() << ")-(" << e.firstTo.x() << ","
         << e.firstTo.y() << ") .. (" << e.lastFrom.x() << "," << e.lastFrom.y() << ")-(" << e.lastTo.x() << ","
         << e.lastTo.y() << ")";
}

struct LinesCase {
    const char *name;
    GridFigures figures;
    // The shifts are rows first, then columns, as the sheet tests' Input({vertical, 0}) also
    // shows.
    papers::GridShifts shifts;
    FamilyEnds vertical;
    FamilyEnds horizontal;
};

void PrintTo(const LinesCase &c, std::ostream *out) { *out << c.name; }

class GridLinesOfShifts : public ::testing::TestWithParam<LinesCase> {};

TEST_P(GridLinesOfShifts, StartAndEndWhereTheMarginsPutThem)
{
    const LinesCase &c = GetParam();
    // Both families come from one call, so the vertical and horizontal expectations share the same
    // figures and shifts.
    const papers::GridLines lines = papers::GridLinesOf(c.figures, c.shifts);
    EXPECT_EQ(EndsOf(lines.vertical), c.vertical);
    EXPECT_EQ(EndsOf(lines.horizontal), c.horizontal);
}

// Shifts in cells times the cell size: a top margin of 2 puts the verticals' start and the first
// horizontal at 2 × 565 = 1130, while a cut of 3 columns and 2 rows ends the grid at 17 × 565 =
// 9605 and 26 × 565 = 14690.
INSTANTIATE_TEST_SUITE_P(
    Shifts, GridLinesOfShifts,
    ::testing::Values(
        LinesCase{"NoMargins", {20, 565, 28}, {0, 0},
                  {21, {0, 0}, {0, 15820}, {11300, 0}, {11300, 15820}},
                  {29, {0, 0}, {11300, 0}, {0, 15820}, {11300, 15820}}},
        // Two rows down: the verticals end at the last row, on the page.
        LinesCase{"TopMargin2", {20, 565, 28}, {2, 0},
                  {21, {0, 1130}, {0, 15820}, {11300, 1130}, {11300, 15820}},
                  {27, {0, 1130}, {11300, 1130}, {0, 15820}, {11300, 15820}}},
        // Two rows and three columns cut: 17 × 26 cells from the top-left corner.
        LinesCase{"CutRows2Columns3", {20, 565, 28}, {-2, -3},
                  {18, {0, 0}, {0, 14690}, {9605, 0}, {9605, 14690}},
                  {27, {0, 0}, {9605, 0}, {0, 14690}, {9605, 14690}}},
        LinesCase{"LeftMargin3", {20, 565, 28}, {0, 3},
                  {18, {1695, 0}, {1695, 15820}, {11300, 0}, {11300, 15820}},
                  {29, {1695, 0}, {11300, 0}, {1695, 15820}, {11300, 15820}}},
        // 13 columns chosen after a drag to a left margin of 3: lines 3 to 16, 13 columns.
        LinesCase{"Preset13AfterMargin3", {16, 706, 22}, {0, 3},
                  {14, {2118, 0}, {2118, 15532}, {11296, 0}, {11296, 15532}},
                  {23, {2118, 0}, {11296, 0}, {2118, 15532}, {11296, 15532}}}),
    [](const auto &info) { return std::string(info.param.name); });

// A grid shifted down 2 rows and right 3 columns, so neither family starts at place zero on the
// page.
TEST(GridLines, PlacesCountFromEachFamilysFirstLine)
{
    const papers::GridLines lines = papers::GridLinesOf({20, 565, 28}, {2, 3});
    ASSERT_FALSE(lines.vertical.empty());
    // The first vertical stands 3 cells in, at 1695, yet its place below is still zero.
    EXPECT_EQ(lines.vertical.front().from.x(), 3 * 565);
    // Places restart from zero in each family, which is what lets the mixed scheme make each
    // family's first line solid.
    for (size_t n = 0; n < lines.vertical.size(); ++n)
        EXPECT_EQ(lines.vertical[n].place, int(n));
    for (size_t n = 0; n < lines.horizontal.size(); ++n)
        EXPECT_EQ(lines.horizontal[n].place, int(n));
}

// ---- pens

struct PenCase {
    const char *name;
    int place;
    QColor gridColour;
    GridPen pen;
};

void PrintTo(const PenCase &c, std::ostream *out) { *out << c.name; }

class MixedPen : public ::testing::TestWithParam<PenCase> {};

// A place that divides by 5 gets a solid pen: red on a green grid, black on a black one; the rest
// are dotted in the grid colour.
TEST_P(MixedPen, EveryFifthLineSolidTheOthersDottedInTheGridColour)
{
    const PenCase &c = GetParam();
    EXPECT_EQ(papers::MixedGridPen(c.place, c.gridColour), c.pen);
}

// Places 0, 5 and 20 are solid and 1 and 4 are dotted, which pins the modulus down to 5 rather
// than another period.
INSTANTIATE_TEST_SUITE_P(
    Places, MixedPen,
    ::testing::Values(PenCase{"GreenFirst", 0, papers::GridGreen, {papers::GridRed, rt::DrawSolid}},
                      PenCase{"GreenSecond", 1, papers::GridGreen, {papers::GridGreen, rt::DrawDot}},
                      PenCase{"GreenFifth", 4, papers::GridGreen, {papers::GridGreen, rt::DrawDot}},
                      PenCase{"GreenSixth", 5, papers::GridGreen, {papers::GridRed, rt::DrawSolid}},
                      PenCase{"GreenTwentyFirst", 20, papers::GridGreen, {papers::GridRed, rt::DrawSolid}},
                      PenCase{"BlackFirst", 0, papers::GridBlack, {papers::GridBlack, rt::DrawSolid}},
                      PenCase{"BlackEleventh", 10, papers::GridBlack, {papers::GridBlack, rt::DrawSolid}},
                      PenCase{"BlackSeventh", 6, papers::GridBlack, {papers::GridBlack, rt::DrawDot}}),
    [](const auto &info) { return std::string(info.param.name); });

// Outside the mixed scheme, the broken kind maps to the dotted style and solid to solid, in the
// grid colour.
TEST(PlainPen, GridColourInTheChosenLineKind)
{
    EXPECT_EQ(papers::PlainGridPen(papers::GridGreen, papers::LineKind::Broken), (GridPen{papers::GridGreen, rt::DrawDot}));
    EXPECT_EQ(papers::PlainGridPen(papers::GridBlack, papers::LineKind::Solid), (GridPen{papers::GridBlack, rt::DrawSolid}));
}

} // namespace
