// The make-ten cards without their window: the pair tables, the deal of a table's pairs to the
// nine cards, the texts and the places.

#include "tools/drills/make_ten.h"

#include "common/random.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace drills;

// How many cards 1 to 9 show each pair.
std::map<QString, int> PairCounts(const DealtPairs &pairs)
{
    // Only cards 1 to MakeTenCardCount are counted, so whatever index 0 holds is left out. A deal
    // of table 10 gives nine keys, each counted once.
    std::map<QString, int> counts;
    for (int card = 1; card <= MakeTenCardCount; ++card)
        ++counts[pairs[card]];
    return counts;
}

// Pairs are placed from card 1 upward in the order given, and index 0 keeps its default value. So
// nine pairs fill cards 1 to 9 and leave the example slot empty.
DealtPairs Dealt(std::initializer_list<const char *> pairs)
{
    DealtPairs dealt;
    int card = 1;
    for (const char *pair : pairs)
        dealt[card++] = QString::fromLatin1(pair);
    return dealt;
}

// ---- choices and tables

TEST(MakeTenTest, ListIndexOneToSevenStandsForFourToTen)
{
    // The list has eight rows. Row 0 is the "なし" row, and rows 1 to 7 stand for the whole numbers
    // 4 to 10, that is, index plus 3.
    const QStringList choices = WholeNumberChoices();
    ASSERT_EQ(choices.size(), 8);
    EXPECT_EQ(choices[0], QStringLiteral("なし"));
    EXPECT_EQ(choices[1], QStringLiteral("４"));
    EXPECT_EQ(choices[7], QStringLiteral("１０"));
    struct Case {
        int index;
        int wholeNumber;
        int counters;
    };
    // For each listed index, the counters shown equal the whole number: index 3 gives 6 and 6
    // counters, and index 7 gives 10 and 10.
    const Case cases[] = {{1, 4, 4}, {3, 6, 6}, {6, 9, 9}, {7, 10, 10}};
    for (const Case &c : cases) {
        EXPECT_EQ(WholeNumberOf(c.index), c.wholeNumber) << c.index;
        EXPECT_EQ(CountersShownFor(c.index), c.counters) << c.index;
    }
}

TEST(MakeTenTest, EveryPairOfATableMakesItsNumber)
{
    // Tables exist only for 4 to 10. Each is 18 characters holding nine two-digit pairs, and the
    // pairs are read digit by digit with digitValue.
    for (int number = 4; number <= 10; ++number) {
        const QString table = PairTable(number);
        ASSERT_EQ(table.size(), 18) << number;
        // Pair k sits at characters 2k and 2k+1. For example, table 10's first pair "19" gives 1 +
        // 9 = 10.
        for (int at = 0; at < 18; at += 2)
            EXPECT_EQ(table[at].digitValue() + table[at + 1].digitValue(), number) << number << " pair " << at / 2;
    }
    EXPECT_TRUE(PairTable(3).isEmpty());
    EXPECT_TRUE(PairTable(11).isEmpty());
}

TEST(MakeTenTest, TablesHoldEachPairAsOftenAsTheirNumberAllows)
{
    struct Case {
        int number;
        std::map<QString, int> counts;
    };
    // A number n has n − 1 distinct pairs, and there are nine slots to fill. Four's three pairs
    // each fill three slots. Five's four pairs fill eight, so "32" takes the ninth. Nine's eight
    // pairs leave one slot to "63", and ten fills nine with nine pairs.
    const Case cases[] = {
        {4, {{"13", 3}, {"22", 3}, {"31", 3}}},
        {5, {{"14", 2}, {"23", 2}, {"32", 3}, {"41", 2}}},
        {9, {{"18", 1}, {"27", 1}, {"36", 1}, {"45", 1}, {"54", 1}, {"63", 2}, {"72", 1}, {"81", 1}}},
        {10, {{"19", 1}, {"28", 1}, {"37", 1}, {"46", 1}, {"55", 1}, {"64", 1}, {"73", 1}, {"82", 1}, {"91", 1}}},
    };
    for (const Case &c : cases) {
        const QString table = PairTable(c.number);
        std::map<QString, int> counts;
        for (int at = 0; at < table.size(); at += 2)
            ++counts[table.mid(at, 2)];
        EXPECT_EQ(counts, c.counts) << c.number;
    }
}

// ---- the deal

TEST(MakeTenTest, DealingTakesThePairAtTheDrawnPositionOfWhatIsLeft)
{
    // The value stays just below 1, so Int(r × left) is left − 1 and the last pair still left is
    // taken.
    const double nearlyOne = 0.9999999;
    struct Case {
        const char *name;
        int number;
        std::vector<double> values;
        DealtPairs dealt;
    };
    // In the last case 0.34 × 9 = 3.06 takes position 4, the second "13". The remaining eight
    // pairs are then dealt in order, starting with the first "13", which shows the removal goes by
    // position and not by value.
    const Case cases[] = {
        {"zero always takes the first", 10, std::vector<double>(9, 0.0),
         Dealt({"19", "28", "37", "46", "55", "64", "73", "82", "91"})},
        {"just under one always takes the last", 10, std::vector<double>(9, nearlyOne),
         Dealt({"91", "82", "73", "64", "55", "46", "37", "28", "19"})},
        // 0.5 × 9 -> 5th "55"; 0.5 × 8 -> 5th "64"; then the first each time, card 9 the last left.
        {"position Int(r × left) + 1", 10, {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0},
         Dealt({"55", "64", "19", "28", "37", "46", "73", "82", "91"})},
        // "132231132231132231": the 4th pair cut out, the equal first one stays.
        {"an equal pair elsewhere stays", 4, {0.34, 0, 0, 0, 0, 0, 0, 0, 0},
         Dealt({"13", "13", "22", "31", "22", "31", "13", "22", "31"})},
    };
    for (const Case &c : cases) {
        // The scripted source hands out the case's values in order, through the lambda that
        // DealPairs calls for each draw.
        rt::ScriptedRandom script(c.values);
        EXPECT_EQ(DealPairs(PairTable(c.number), [&] { return script.next(); }), c.dealt) << c.name;
        EXPECT_EQ(script.remaining(), 0u) << c.name; // one draw a pair, no more
    }
}

TEST(MakeTenTest, TenDealsEachPairOnceAndFourEachOfItsPairsThreeTimes)
{
    // The fixed seed keeps the twenty deals repeatable. Whatever positions are drawn, each deal
    // should use up the table, so the counts equal the table's own counts.
    rt::MersenneRandomSource source(11);
    const auto random = [&] { return source.next(); };
    for (int deal = 0; deal < 20; ++deal) {
        const DealtPairs ten = DealPairs(PairTable(10), random);
        // Dealing fills cards 1 to 9 only, and slot 0 stays empty.
        EXPECT_TRUE(ten[0].isEmpty());
        EXPECT_EQ(PairCounts(ten), (std::map<QString, int>{{"19", 1}, {"28", 1}, {"37", 1}, {"46", 1}, {"55", 1},
                                                           {"64", 1}, {"73", 1}, {"82", 1}, {"91", 1}}));
        const DealtPairs four = DealPairs(PairTable(4), random);
        EXPECT_EQ(PairCounts(four), (std::map<QString, int>{{"13", 3}, {"22", 3}, {"31", 3}}));
    }
}

TEST(MakeTenTest, OverManyDealsEveryCardReceivesEachPairOfFour)
{
    // Over 60 deals of table 4 with seed 5, each card is expected to have received all three of
    // four's pairs, so no card is tied to one pair.
    rt::MersenneRandomSource source(5);
    std::map<int, std::set<QString>> received;
    for (int deal = 0; deal < 60; ++deal) {
        const DealtPairs pairs = DealPairs(PairTable(4), [&] { return source.next(); });
        for (int card = 1; card <= MakeTenCardCount; ++card)
            received[card].insert(pairs[card]);
    }
    for (int card = 1; card <= MakeTenCardCount; ++card)
        EXPECT_EQ(received[card], (std::set<QString>{"13", "22", "31"})) << card;
}

TEST(MakeTenTest, TheExampleCardShowsCardOnesPair)
{
    // The example card 0 shows card 1's pair, and cards 1 to 9 show their own. A pair splits into
    // its first digit (left) and second digit (right).
    const DealtPairs pairs = Dealt({"37", "28", "19", "46", "55", "64", "73", "82", "91"});
    EXPECT_EQ(PairShownOn(pairs, 0), QStringLiteral("37"));
    EXPECT_EQ(PairShownOn(pairs, 1), QStringLiteral("37"));
    EXPECT_EQ(PairShownOn(pairs, 9), QStringLiteral("91"));
    EXPECT_EQ(LeftPartOf(QStringLiteral("37")), QStringLiteral("3"));
    EXPECT_EQ(RightPartOf(QStringLiteral("37")), QStringLiteral("7"));
}

// ---- texts and places

TEST(MakeTenTest, CardLabelsHoldTheBlankLedNumberInFullWidthBrackets)
{
    // The number is padded to two characters with a leading blank inside full-width brackets.
    EXPECT_EQ(CardLabelCaption(1), QStringLiteral("（ 1）"));
    EXPECT_EQ(CardLabelCaption(9), QStringLiteral("（ 9）"));
}

TEST(MakeTenTest, CardsAndCountersStandInTheirGrid)
{
    struct Case {
        int card;
        QPointF anchor;
        QPointF firstCounter;
        QPointF lastCounter;
    };
    // Cards stand in rows of three, 3480 apart across and 3360 apart down, so cards 1, 5 and 9 lie
    // on the diagonal. The first counter sits 120 left of and 1080 above the anchor. Counters step
    // 480 across, and index 5 onward drops 480 to a second row.
    const Case cases[] = {
        {1, {1320, 3480}, {1200, 2400}, {1200 + 4 * 480, 2880}},
        {5, {4800, 6840}, {4680, 5760}, {4680 + 4 * 480, 6240}},
        {9, {8280, 10200}, {8160, 9120}, {8160 + 4 * 480, 9600}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CardAnchor(c.card), c.anchor) << c.card;
        EXPECT_EQ(CounterPlace(c.card, 0), c.firstCounter) << c.card;
        EXPECT_EQ(CounterPlace(c.card, 9), c.lastCounter) << c.card;
        // Two rows of five, each wholly above the card's whole-number box.
        EXPECT_LE(CounterPlace(c.card, 9).y() + 480, c.anchor.y()) << c.card;
    }
    // The example card is anchored at the top, outside the 3 × 3 grid.
    EXPECT_EQ(CardAnchor(ExampleCard), QPointF(8400, 120));
    // Counter 6 of card 3 is in the second row at its second place: 8160 + 480 across and 2400 +
    // 480 down.
    EXPECT_EQ(CounterPlace(3, 6), QPointF(8160 + 480, 2880));
    // The label of card 3 sits at the top right of the grid, and the label of card 7 at the bottom
    // left.
    EXPECT_EQ(CardLabelPlace(3), QPointF(7200, 3600));
    EXPECT_EQ(CardLabelPlace(7), QPointF(360, 10320));
}

} // namespace
