/*
 * Turns the teacher's list choice into a whole number and a counter count, fetches that number's
 * pair string, deals its two-character pairs to cards 1 to 9 and splits each pair into the two
 * parts its boxes show, and gives the twip positions of cards, labels and counters. Every function
 * here is stateless. The window calls WholeNumberOf and PairTable on a choice, then DealPairs,
 * then PairShownOn with LeftPartOf and RightPartOf for each card.
 */
#include "tools/drills/make_ten.h"

#include "common/numbers.h"
#include "tools/drills/draw_from_pool.h"

namespace drills {

namespace {

constexpr int FirstWholeNumber = 4;
constexpr int PairWidth = 2;
constexpr double CounterSide = 480;

// Only cards 1 to 9 hold a fact; the example card 0 and any other number fail.
bool IsFactCard(int card) { return card >= 1 && card <= MakeTenCardCount; }

} // namespace

QStringList WholeNumberChoices()
{
    return {NoWholeNumber,          QStringLiteral("４"), QStringLiteral("５"), QStringLiteral("６"),
            QStringLiteral("７"), QStringLiteral("８"), QStringLiteral("９"), QStringLiteral("１０")};
}

int WholeNumberOf(int listIndex)
{
    // Index 1 gives 1 + 4 − 1 = 4 and index 7 gives 10, so list order maps straight onto the
    // numbers.
    return listIndex + FirstWholeNumber - 1;
}

int CountersShownFor(int listIndex)
{
    // This equals the whole number: index 1 shows 4 counters (images 0 to 3), and index 7 shows
    // 10, all of CountersPerCard.
    return listIndex + 3;
}

QString PairTable(int wholeNumber)
{
    static const std::array<const char *, 7> tables = {
        "132231132231132231", // 4
        "142332411423324132", // 5
        "152433425124334215", // 6
        "162534435261253443", // 7
        "172635445362715326", // 8
        "182736455463728163", // 9
        "192837465564738291", // 10
    };
    // The tables start at the whole number 4, so 10 gives row 6, the last one; 3 or 11 fall
    // outside and return an empty string.
    const int at = wholeNumber - FirstWholeNumber;
    if (at < 0 || at >= int(tables.size()))
        return {};
    return QString::fromLatin1(tables[at]);
}

DealtPairs DealPairs(const QString &pairPool, const std::function<double()> &random)
{
    // The last draw, from the one pair left, always takes it: card 9 gets what remains.
    const QStringList drawn = DrawFromPool(pairPool, PairWidth, random);
    DealtPairs pairs;
    // The loop stops at the shorter of nine cards and the drawn list, so a short pool leaves the
    // later cards with empty pairs.
    for (int card = 1; card <= MakeTenCardCount && card <= drawn.size(); ++card)
        pairs[card] = drawn[card - 1];
    return pairs;
}

QString PairShownOn(const DealtPairs &pairs, int card)
{
    // The example card repeats card 1's pair rather than holding one of its own.
    if (card == ExampleCard)
        return pairs[1];
    return IsFactCard(card) ? pairs[card] : QString();
}

QString LeftPartOf(const QString &pair)
{
    // On an empty or one-character pair, left and mid return empty text, so the boxes stay blank.
    return pair.left(1);
}

QString RightPartOf(const QString &pair)
{
    return pair.mid(1, 1);
}

QString CardLabelCaption(int card)
{
    return QStringLiteral("（") + rt::Str(card) + QStringLiteral("）");
}

QPointF CardAnchor(int card)
{
    if (!IsFactCard(card))
        return {8400, 120};
    // Card 5 gives column 1 and row 1, so its anchor is (1320 + 3480, 3480 + 3360) = (4800, 6840).
    const int column = (card - 1) % 3;
    const int row = (card - 1) / 3;
    return {1320.0 + 3480 * column, 3480.0 + 3360 * row};
}

QPointF CardLabelPlace(int card)
{
    static const std::array<QPointF, MakeTenCardCount> places = {
        QPointF(240, 3480), QPointF(3720, 3480),  QPointF(7200, 3600),  QPointF(240, 6960),  QPointF(3720, 6960),
        QPointF(7200, 6960), QPointF(360, 10320), QPointF(3720, 10320), QPointF(7320, 10320),
    };
    return IsFactCard(card) ? places[card - 1] : QPointF();
}

QPointF CounterPlace(int card, int counter)
{
    static const std::array<QPointF, MakeTenCardCount> firstCounters = {
        QPointF(1200, 2400), QPointF(4560, 2400), QPointF(8160, 2400), QPointF(1200, 5760), QPointF(4680, 5760),
        QPointF(8160, 5760), QPointF(1200, 9120), QPointF(4800, 9120), QPointF(8160, 9120),
    };
    if (!IsFactCard(card))
        return {};
    const QPointF first = firstCounters[card - 1];
    // Counter 7 falls in column 2 of the second row, so on card 1 it sits at (1200 + 960, 2400 +
    // 480) = (2160, 2880).
    return {first.x() + CounterSide * (counter % 5), first.y() + CounterSide * (counter / 5)};
}

} // namespace drills
