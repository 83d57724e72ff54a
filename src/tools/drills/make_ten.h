#pragma once
// The make-ten cards apart from their window: the whole numbers the teacher picks, the pairs
// that make up each, the deal of those pairs to the nine cards, and the places of the cards,
// their labels and their counters in twips.
//
// Card 0 is the example card at the top right; cards 1 to 9 form a 3 × 3 grid, card k in
// column (k − 1) mod 3 and row (k − 1) div 3.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace drills {

inline constexpr int ExampleCard = 0;
inline constexpr int MakeTenCardCount = 9; // cards 1 to 9
inline constexpr int CountersPerCard = 10;

// The number box's text before any choice, and the choice list: "なし", then 4 to 10 at list
// indices 1 to 7.
inline const QString AskWholeNumber = QStringLiteral("いくつ？");
inline const QString NoWholeNumber = QStringLiteral("なし");
QStringList WholeNumberChoices();
// The list index "なし" counts as: every counter shown.
inline constexpr int AllCountersIndex = 7;

// The whole number of list index 1 to 7: 4 to 10.
int WholeNumberOf(int listIndex);
// The counters a card shows for a list index: images 0 to index + 2.
int CountersShownFor(int listIndex);

// Nine two-digit pairs whose digits make the whole number (left part first), some repeated
// where the number has fewer than nine; "" for a number outside 4 to 10.
QString PairTable(int wholeNumber);

// The pair dealt to each card, cards 1 to 9; index 0 is not used.
using DealtPairs = std::array<QString, MakeTenCardCount + 1>;

// Deals the pairs of `pairPool` (DrawFromPool over two-character codes): card 1 to 8 each take
// the pair at position Int(r × pairs left) + 1 of what is left, r from `random`, and card 9
// takes the pair that remains. Equal pairs elsewhere in the pool stay.
DealtPairs DealPairs(const QString &pairPool, const std::function<double()> &random);

// The pair a card shows: its own, and card 1's on the example card.
QString PairShownOn(const DealtPairs &pairs, int card);
// A pair's parts as the boxes show them: its first digit and its second.
QString LeftPartOf(const QString &pair);
QString RightPartOf(const QString &pair);

// "（ k）": the card's number in its blank-led form between full-width brackets.
QString CardLabelCaption(int card);

// Places in twips (left, top).
// A card's anchor, the top-left of its whole-number box: card 0 at (8400, 120), card k at
// (1320 + 3480 × column, 3480 + 3360 × row).
QPointF CardAnchor(int card);
// The label to the left of card 1 to 9.
QPointF CardLabelPlace(int card);
// Counter j (0 to 9) of card 1 to 9: two rows of five above the card, from the top row's left.
QPointF CounterPlace(int card, int counter);

} // namespace drills
