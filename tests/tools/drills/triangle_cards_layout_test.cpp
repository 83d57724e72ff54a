// The triangle-number cards without their window: the facts, and the layout in single-precision
// twips through enlarging, shrinking, sorting and shuffling.

#include "tools/drills/triangle_cards.h"

#include "common/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using namespace drills;

// Float comparison within four ULPs, since the layout keeps its places in single precision.
void ExpectCardAt(const TriangleLayout &layout, int card, float left, float top)
{
    EXPECT_FLOAT_EQ(layout.cards[card].left, left) << "card " << card;
    EXPECT_FLOAT_EQ(layout.cards[card].top, top) << "card " << card;
}

// Card k's place in the grid of the stored layout.
int ColumnOf(int card) { return (card - 1) % 6; }
// Cards are numbered from 1 and run six to a row: card 8 is row 1, column 1, and card 36 is row 5,
// column 5.
int RowOf(int card) { return (card - 1) / 6; }

// A random source that always returns r, which makes a shuffle repeatable.
std::function<double()> Constant(double r)
{
    return [r] { return r; };
}

// The cells the cards stand in, as (row, column) at the given pitch from (480, 240).
std::set<std::pair<int, int>> OccupiedCells(const TriangleLayout &layout, double pitch)
{
    std::set<std::pair<int, int>> cells;
    for (int card = 1; card <= FactCardCount; ++card) {
        // Each place must lie a whole number of pitches from (480, 240), within 1e-4, before it is
        // rounded to a cell; at the 1215 pitch, card 36 at (6555, 6315) is cell (5, 5).
        const double column = (layout.cards[card].left - 480) / pitch;
        const double row = (layout.cards[card].top - 240) / pitch;
        EXPECT_NEAR(column, std::round(column), 1e-4) << card;
        EXPECT_NEAR(row, std::round(row), 1e-4) << card;
        cells.emplace(int(std::round(row)), int(std::round(column)));
    }
    return cells;
}

void ExpectEveryCellOnce(const TriangleLayout &layout, double pitch)
{
    // A set of 36 cells, all inside the 6 × 6 grid, means each cell holds exactly one card.
    const std::set<std::pair<int, int>> cells = OccupiedCells(layout, pitch);
    EXPECT_EQ(cells.size(), 36u);
    for (const auto &[row, column] : cells) {
        EXPECT_GE(row, 0);
        EXPECT_LT(row, 6);
        EXPECT_GE(column, 0);
        EXPECT_LT(column, 6);
    }
}

// ---- facts

TEST(TriangleCardsTest, CardsRunFromNineTimesNineDownToTwoTimesTwo)
{
    struct Case {
        int card;
        int left;
        int right;
        int product;
    };
    // Cards run through the pairs with left ≤ right from 9×9 downward, the left factor falling and
    // the right counting down from 9 to it: 8×9, 8×8, 7×9 and so on, ending at 2×2 on card 36.
    const Case cases[] = {{1, 9, 9, 81}, {2, 8, 9, 72}, {3, 8, 8, 64}, {4, 7, 9, 63}, {10, 6, 6, 36},
                          {11, 5, 9, 45}, {21, 4, 4, 16}, {22, 3, 9, 27}, {28, 3, 3, 9}, {29, 2, 9, 18},
                          {36, 2, 2, 4}};
    for (const Case &c : cases) {
        const CardFact fact = FactOfCard(c.card);
        EXPECT_EQ(fact.leftFactor, c.left) << c.card;
        EXPECT_EQ(fact.rightFactor, c.right) << c.card;
        EXPECT_EQ(fact.product, c.product) << c.card;
    }
}

TEST(TriangleCardsTest, TheThirtySixCardsHoldEveryFactOnce)
{
    // 36 distinct pairs with 2 ≤ left ≤ right ≤ 9 are all such pairs (8 × 9 / 2), so no fact is
    // missing or repeated.
    std::set<std::pair<int, int>> facts;
    for (int card = 1; card <= FactCardCount; ++card) {
        const CardFact fact = FactOfCard(card);
        EXPECT_LE(2, fact.leftFactor);
        EXPECT_LE(fact.leftFactor, fact.rightFactor);
        EXPECT_LE(fact.rightFactor, 9);
        EXPECT_EQ(fact.product, fact.leftFactor * fact.rightFactor);
        facts.emplace(fact.leftFactor, fact.rightFactor);
    }
    EXPECT_EQ(facts.size(), 36u);
}

// ---- enlarging and shrinking

TEST(TriangleCardsTest, TheStoredLayoutOverlapsNeighboursAtThe1200Pitch)
{
    const TriangleLayout layout = StoredTriangleLayout();
    EXPECT_FALSE(layout.enlarged);
    EXPECT_EQ(ScaleButtonCaption(layout), QStringLiteral("拡大"));
    // Stored places step 1200 (card 8 at 480 + 1200, 240 + 1200) while cards are 1215 wide, so
    // neighbours overlap by 15; CardPitch follows the width, not the places.
    ExpectCardAt(layout, 1, 480, 240);
    ExpectCardAt(layout, 8, 1680, 1440);
    ExpectCardAt(layout, 36, 6480, 6240);
    EXPECT_FLOAT_EQ(layout.cards[36].width, 1215);
    EXPECT_FLOAT_EQ(CardPitch(layout), 1215);
}

TEST(TriangleCardsTest, EnlargingTheStoredLayout)
{
    TriangleLayout layout = StoredTriangleLayout();
    // ToggleScale multiplies by 1.4: 1215 becomes 1701, 480 becomes 672, 240 becomes 336, and the
    // 1200 step becomes 1680.
    ToggleScale(layout);
    EXPECT_TRUE(layout.enlarged);
    EXPECT_EQ(ScaleButtonCaption(layout), QStringLiteral("縮小"));
    struct Value {
        const char *name;
        float actual;
        float expected;
    };
    const Value window[] = {
        {"client width", layout.clientWidth, 13797}, {"client height", layout.clientHeight, 12978},
        {"side column", layout.sideColumnLeft, 11256}, {"title top", layout.titleTop, 10752},
        {"name top", layout.nameTop, 11928},          {"name line", layout.nameLineY, 12768},
    };
    for (const Value &v : window)
        EXPECT_FLOAT_EQ(v.actual, v.expected) << v.name;
    for (int card = 1; card <= FactCardCount; ++card) {
        const CardLayout &c = layout.cards[card];
        // Inner parts scale too; for example, the arms' 840 and 1680 are 600 and 1200 times 1.4.
        const Value parts[] = {
            {"left", c.left, 672.0f + 1680 * ColumnOf(card)},
            {"top", c.top, 336.0f + 1680 * RowOf(card)},
            {"width", c.width, 1701},
            {"height", c.height, 1701},
            {"product left", c.product.x, 504},
            {"product top", c.product.y, 168},
            {"left factor left", c.leftFactor.x, 126},
            {"left factor top", c.leftFactor.y, 1008},
            {"right factor left", c.rightFactor.x, 1150},
            {"right factor top", c.rightFactor.y, 1008},
            {"left arm x1", c.leftArm.from.x, 0},
            {"left arm y1", c.leftArm.from.y, 168},
            {"left arm x2", c.leftArm.to.x, 840},
            {"left arm y2", c.leftArm.to.y, 1680},
            {"right arm x1", c.rightArm.from.x, 840},
            {"right arm y1", c.rightArm.from.y, 1680},
            {"right arm x2", c.rightArm.to.x, 1680},
            {"right arm y2", c.rightArm.to.y, 168},
        };
        for (const Value &v : parts)
            EXPECT_FLOAT_EQ(v.actual, v.expected) << "card " << card << ": " << v.name;
    }
}

TEST(TriangleCardsTest, EnlargingThenShrinkingComesBackWithinSinglePrecision)
{
    const TriangleLayout stored = StoredTriangleLayout();
    TriangleLayout layout = stored;
    // Three round trips of multiplying and dividing by 1.4 in single precision drift slightly, so
    // values are compared within 0.01 rather than exactly.
    for (int round = 0; round < 3; ++round) {
        ToggleScale(layout);
        ToggleScale(layout);
    }
    EXPECT_FALSE(layout.enlarged);
    const double tolerance = 0.01;
    EXPECT_NEAR(layout.clientWidth, stored.clientWidth, tolerance);
    EXPECT_NEAR(layout.clientHeight, stored.clientHeight, tolerance);
    // Two values are checked against fixed numbers instead of the stored layout: sideColumnLeft
    // against 8040 and rightFactor.x against 750; 8040 × 1.4 is the enlarged 11256.
    EXPECT_NEAR(layout.sideColumnLeft, 8040, tolerance);
    EXPECT_NEAR(layout.titleTop, stored.titleTop, tolerance);
    EXPECT_NEAR(layout.nameTop, stored.nameTop, tolerance);
    EXPECT_NEAR(layout.nameLineY, stored.nameLineY, tolerance);
    for (int card = 1; card <= FactCardCount; ++card) {
        const CardLayout &now = layout.cards[card];
        const CardLayout &before = stored.cards[card];
        EXPECT_NEAR(now.left, before.left, tolerance) << card;
        EXPECT_NEAR(now.top, before.top, tolerance) << card;
        EXPECT_NEAR(now.width, before.width, tolerance) << card;
        EXPECT_NEAR(now.product.x, before.product.x, tolerance) << card;
        EXPECT_NEAR(now.rightFactor.x, 750, tolerance) << card;
        EXPECT_NEAR(now.rightFactor.y, before.rightFactor.y, tolerance) << card;
        EXPECT_NEAR(now.rightArm.to.x, before.rightArm.to.x, tolerance) << card;
    }
}

// ---- sorting

TEST(TriangleCardsTest, SortingAfterLoadMovesTheCardsToThe1215Pitch)
{
    TriangleLayout layout = StoredTriangleLayout();
    // Sorting places the cards at the card width, 1215, not the stored 1200: card 8 moves to
    // (1695, 1455) and card 36 to (6555, 6315).
    SortCards(layout);
    ExpectCardAt(layout, 1, 480, 240);
    ExpectCardAt(layout, 8, 1695, 1455);
    ExpectCardAt(layout, 36, 6555, 6315);
}

TEST(TriangleCardsTest, SortingWhileEnlargedStartsAt480And240ThenShrinkingDividesThePlaces)
{
    TriangleLayout layout = StoredTriangleLayout();
    ToggleScale(layout);
    // Sorting while enlarged starts from the unscaled corner (480, 240) and steps by the enlarged
    // width, 1701.
    SortCards(layout);
    ExpectCardAt(layout, 1, 480, 240);
    EXPECT_FLOAT_EQ(layout.cards[2].left, 480 + 1701);
    EXPECT_FLOAT_EQ(layout.cards[36].top, 240 + 5 * 1701);
    // Shrinking then divides every place by 1.4: 480 becomes 342.857 and 240 becomes 171.429.
    ToggleScale(layout);
    EXPECT_NEAR(layout.cards[1].left, 342.857, 0.001);
    EXPECT_NEAR(layout.cards[1].top, 171.429, 0.001);
    EXPECT_NEAR(layout.cards[36].left, (480 + 5 * 1701) / 1.4, 0.01);
}

// ---- shuffling

TEST(TriangleCardsTest, EachShuffleCodeNamesItsCell)
{
    struct Case {
        char code;
        int row;
        int column;
    };
    // Codes a to f fill row 0 and g names the last cell (5, 5); h onward fill rows 1 to 3 six at a
    // time, z and 0 to 4 fill row 4, and 5 to 9 fill the first five cells of row 5.
    const Case cases[] = {{'a', 0, 0}, {'f', 0, 5}, {'g', 5, 5}, {'h', 1, 0}, {'m', 1, 5}, {'n', 2, 0},
                          {'y', 3, 5}, {'z', 4, 0}, {'0', 4, 1}, {'4', 4, 5}, {'5', 5, 0}, {'9', 5, 4}};
    for (const Case &c : cases) {
        GridCell cell;
        ASSERT_TRUE(CellOfCode(QChar(c.code), cell)) << c.code;
        EXPECT_EQ(cell.row, c.row) << c.code;
        EXPECT_EQ(cell.column, c.column) << c.code;
    }
    GridCell cell;
    // Uppercase letters and other signs name no cell, so CellOfCode returns false.
    EXPECT_FALSE(CellOfCode(QChar('A'), cell));
    EXPECT_FALSE(CellOfCode(QChar('#'), cell));
}

TEST(TriangleCardsTest, AShuffleThatDrawsThePoolInOrderPutsGInTheLastCellAndHFirstInRowOne)
{
    TriangleLayout layout = StoredTriangleLayout();
    ShuffleCards(layout, Constant(0.0)); // card i takes the pool's i-th code
    ExpectEveryCellOnce(layout, 1215);
    // Card 7 takes g, the last cell, so card 8's h opens row 1; the step is the card width, 1215.
    ExpectCardAt(layout, 7, 480 + 5 * 1215, 240 + 5 * 1215); // "g"
    ExpectCardAt(layout, 8, 480, 240 + 1215); // "h"
    ExpectCardAt(layout, 36, 480 + 4 * 1215, 240 + 5 * 1215); // "9"
}

TEST(TriangleCardsTest, ShufflesArePermutationsAtThePitchOfTheMomentAndMoveNothingElse)
{
    // Twenty seeds at each scale; the grid pitch must be the card width of the moment, 1215 or
    // 1701.
    for (const bool enlarged : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            TriangleLayout layout = StoredTriangleLayout();
            if (enlarged)
                ToggleScale(layout);
            const TriangleLayout before = layout;
            rt::MersenneRandomSource source(seed);
            ShuffleCards(layout, [&] { return source.next(); });
            ExpectEveryCellOnce(layout, enlarged ? 1701 : 1215);
            EXPECT_EQ(layout.enlarged, enlarged);
            // A shuffle moves only the cards' places: the client width, card sizes and inner parts
            // stay as they were.
            EXPECT_FLOAT_EQ(layout.clientWidth, before.clientWidth);
            for (int card = 1; card <= FactCardCount; ++card) {
                EXPECT_FLOAT_EQ(layout.cards[card].width, before.cards[card].width);
                EXPECT_FLOAT_EQ(layout.cards[card].rightFactor.x, before.cards[card].rightFactor.x);
                EXPECT_FLOAT_EQ(layout.cards[card].leftArm.to.y, before.cards[card].leftArm.to.y);
            }
        }
    }
}

} // namespace
