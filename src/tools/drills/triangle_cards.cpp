/*
 * Gives each of the 36 cards its multiplication fact and keeps the window's layout as float twips.
 * StoredTriangleLayout builds the opening layout. ToggleScale multiplies or divides every stored
 * value by 1.4. SortCards, PlaceCardsByCodes and ShuffleCards change only card lefts and tops, on
 * a 6×6 grid from the fixed origin (480, 240) at the pitch CardPitch reads from card 1's width. As
 * a result, the grid origin never scales while the pitch does.
 */
#include "tools/drills/triangle_cards.h"

#include "tools/drills/draw_from_pool.h"

namespace drills {

namespace {

constexpr double ScaleFactor = 1.4;
constexpr double RightFactorShift = 100;
constexpr double GridLeft = 480;
constexpr double GridTop = 240;
// Only StoredCard uses this pitch. Sorting and shuffling use the card width instead, 1215 at
// normal scale, so rearranged cards no longer overlap.
constexpr double StoredPitch = 1200;
constexpr float CardSide = 1215;
// The factors stand outside the arms, this far out from where the card first put them, so that
// no digit (the 7's bar, the 5's flag) touches an arm: every card's factors alike.
constexpr float FactorOutset = 30;

// The cells in row order, six codes a row; "g" closes the last row.
const QString CellCodes = QStringLiteral("abcdefhijklmnopqrstuvwxyz0123456789g");

// Card 8 gives column 1, row 1, so left 480 + 1200 = 1680 and top 240 + 1200 = 1440. The part
// coordinates are relative to the card's own top-left.
CardLayout StoredCard(int card)
{
    const int column = (card - 1) % CardGridSide;
    const int row = (card - 1) / CardGridSide;
    CardLayout layout;
    layout.left = float(GridLeft + StoredPitch * column);
    layout.top = float(GridTop + StoredPitch * row);
    layout.width = CardSide;
    layout.height = CardSide;
    layout.product = {360, 120};
    // The left factor sits at x 90 and the right factor at x 750.
    layout.leftFactor = {120 - FactorOutset, 720};
    layout.rightFactor = {720 + FactorOutset, 720};
    layout.leftArm = {{0, 120}, {600, 1200}};
    layout.rightArm = {{600, 1200}, {1200, 120}};
    return layout;
}

// One way of scaling: the ordinary values, and the right factor's left.
struct Scaling {
    // Ordinary coordinate and size values go through this function.
    float (*value)(float);
    // Only the right factor's x goes through this one.
    float (*rightFactorLeft)(float);
};

float Enlarged(float value) { return float(double(value) * ScaleFactor); }
float Shrunk(float value) { return float(double(value) / ScaleFactor); }
// The enlarge and shrink pair are exact inverses, so a round trip returns the start up to float
// rounding. For example, 750 becomes 750 × 1.4 + 100 = 1150, and shrinking gives (1150 − 100) /
// 1.4 = 750.
float EnlargedRightFactorLeft(float left) { return float(double(left) * ScaleFactor + RightFactorShift); }
float ShrunkRightFactorLeft(float left) { return float((double(left) - RightFactorShift) / ScaleFactor); }

void ScalePoint(TwipsPoint &point, const Scaling &scaling)
{
    point.x = scaling.value(point.x);
    point.y = scaling.value(point.y);
}

// Every field goes through scaling.value except the right factor's x, which takes the shifted
// rule.
void ScaleCard(CardLayout &card, const Scaling &scaling)
{
    for (float *value : {&card.left, &card.top, &card.width, &card.height})
        *value = scaling.value(*value);
    ScalePoint(card.product, scaling);
    ScalePoint(card.leftFactor, scaling);
    card.rightFactor.x = scaling.rightFactorLeft(card.rightFactor.x);
    card.rightFactor.y = scaling.value(card.rightFactor.y);
    for (TwipsSegment *arm : {&card.leftArm, &card.rightArm}) {
        ScalePoint(arm->from, scaling);
        ScalePoint(arm->to, scaling);
    }
}

// Only left and top move, so size and parts keep their current scale. At normal pitch 1215, cell
// {2, 3} gives left 480 + 3 × 1215 = 4125 and top 240 + 2 × 1215 = 2670.
void MoveCardToCell(TriangleLayout &layout, int card, GridCell cell)
{
    const double pitch = CardPitch(layout);
    layout.cards[card].left = float(GridLeft + cell.column * pitch);
    layout.cards[card].top = float(GridTop + cell.row * pitch);
}

} // namespace

// `first` is the card number of the first card for the current a. a = 9 covers card 1, a = 8
// covers cards 2–3, a = 7 covers 4–6, and a = 6 covers 7–10. Card 10 therefore gives b = 9 − 3 =
// 6, so 6 × 6 = 36. The counts 1 to 8 sum to 36; cards past 36 fall through to a zeroed CardFact.
CardFact FactOfCard(int card)
{
    int first = 1;
    for (int a = 9; a >= 2; --a) {
        const int cardsOfA = 10 - a; // b from 9 down to a
        if (card < first + cardsOfA) {
            const int b = 9 - (card - first);
            return {a, b, a * b};
        }
        first += cardsOfA;
    }
    return {};
}

TriangleLayout StoredTriangleLayout()
{
    TriangleLayout layout;
    layout.clientWidth = 9855;
    layout.clientHeight = 9270;
    layout.sideColumnLeft = 8040;
    layout.titleTop = 7680;
    layout.nameTop = 8520;
    layout.nameLineY = 9120;
    // cards[0] stays default-initialised and `enlarged` stays false.
    for (int card = 1; card <= FactCardCount; ++card)
        layout.cards[card] = StoredCard(card);
    return layout;
}

QString ScaleButtonCaption(const TriangleLayout &layout)
{
    return layout.enlarged ? ShrinkCaption : EnlargeCaption;
}

void ToggleScale(TriangleLayout &layout)
{
    // The direction comes from the current flag, and the flag flips only after scaling.
    // ScaleButtonCaption then reads the new state.
    const Scaling scaling = layout.enlarged ? Scaling{&Shrunk, &ShrunkRightFactorLeft}
                                            : Scaling{&Enlarged, &EnlargedRightFactorLeft};
    // For example, clientWidth 9855 becomes 13797 when enlarged.
    for (float *value : {&layout.clientHeight, &layout.clientWidth, &layout.sideColumnLeft, &layout.nameTop,
                         &layout.titleTop, &layout.nameLineY})
        *value = scaling.value(*value);
    for (int card = 1; card <= FactCardCount; ++card)
        ScaleCard(layout.cards[card], scaling);
    layout.enlarged = !layout.enlarged;
}

float CardPitch(const TriangleLayout &layout)
{
    // ToggleScale scales every fact card alike, so card 1's width stands for all of them.
    return layout.cards[1].width;
}

void SortCards(TriangleLayout &layout)
{
    // Card 8 goes to row 1, column 1.
    for (int card = 1; card <= FactCardCount; ++card)
        MoveCardToCell(layout, card, {(card - 1) / CardGridSide, (card - 1) % CardGridSide});
}

bool CellOfCode(QChar code, GridCell &cell)
{
    // CellCodes has 36 characters, the same set as ShufflePool in a different order, so each pool
    // code names a cell. For example, 'g' sits at index 35, giving row 5, column 5.
    const qsizetype at = CellCodes.indexOf(code);
    if (at < 0)
        return false;
    cell = {int(at / CardGridSide), int(at % CardGridSide)};
    return true;
}

void PlaceCardsByCodes(TriangleLayout &layout, const QStringList &codes)
{
    // Cards beyond codes.size() keep their places, and codes past the 36th are ignored.
    for (int card = 1; card <= FactCardCount && card <= codes.size(); ++card) {
        GridCell cell;
        // Only the first character counts. An empty or unknown code leaves its card in place, and
        // duplicate codes put two cards in one cell.
        if (!codes[card - 1].isEmpty() && CellOfCode(codes[card - 1].front(), cell))
            MoveCardToCell(layout, card, cell);
    }
}

void ShuffleCards(TriangleLayout &layout, const std::function<double()> &random)
{
    PlaceCardsByCodes(layout, DrawFromPool(ShufflePool, 1, random));
}

} // namespace drills
