#pragma once
// The triangle-number cards apart from their window: the 36 multiplication facts, and the
// layout the window applies to its controls, kept here as single-precision twips so that
// enlarging and shrinking come back where they started (the window never reads places back
// from its widgets).
//
// Card k (1 to 36) shows a × b with 2 ≤ a ≤ b ≤ 9: a from 9 down to 2 and, for each a, b from
// 9 down to a. Card 37 is the sample card, which no arrangement moves.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace drills {

inline constexpr int FactCardCount = 36;
inline constexpr int SampleCardIndex = 37;
inline constexpr int CardGridSide = 6;

inline const QString EnlargeCaption = QStringLiteral("拡大");
inline const QString ShrinkCaption = QStringLiteral("縮小");

struct CardFact {
    int leftFactor = 0;  // a, the smaller one
    int rightFactor = 0; // b
    int product = 0;
};
// The fact of card 1 to 36.
CardFact FactOfCard(int card);

struct TwipsPoint {
    float x = 0;
    float y = 0;
};

struct TwipsSegment {
    TwipsPoint from;
    TwipsPoint to;
};

// A fact card and its parts, the parts in twips inside the card.
struct CardLayout {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    TwipsPoint product;     // Label1's top-left
    TwipsPoint leftFactor;  // Label2's
    TwipsPoint rightFactor; // Label3's
    TwipsSegment leftArm;   // Line1
    TwipsSegment rightArm;  // Line2
};

// Everything the enlarge button scales.
struct TriangleLayout {
    float clientWidth = 0;
    float clientHeight = 0;
    // The left edge shared by the sample card, the five buttons and the instructions.
    float sideColumnLeft = 0;
    float titleTop = 0;    // Text1
    float nameTop = 0;     // Label4, "なまえ"
    float nameLineY = 0;   // both ends of Line3
    bool enlarged = false; // the enlarge button then reads "縮小"
    std::array<CardLayout, FactCardCount + 1> cards{}; // 1 to 36; 0 is not used
};

// The layout when the window opens: card k in column (k − 1) mod 6 and row (k − 1) div 6 at
// the 1200 pitch, so that neighbours overlap by 15 twips.
TriangleLayout StoredTriangleLayout();

// "拡大" while at normal scale, "縮小" while enlarged.
QString ScaleButtonCaption(const TriangleLayout &layout);

// Enlarges by 1.4 at normal scale, shrinks by 1.4 while enlarged: the client size, the side
// column's left, the title's and name's tops, the name line's y and every card's place, size
// and parts. A right factor's left is the exception: left × 1.4 + 100 on enlarging,
// (left − 100) / 1.4 on shrinking. Each result is kept in single precision.
void ToggleScale(TriangleLayout &layout);

// The side of card 1, the pitch at which sorting and shuffling place the cards.
float CardPitch(const TriangleLayout &layout);

// Card 6r + c + 1 to row r, column c, at left 480 + c × pitch, top 240 + r × pitch.
void SortCards(TriangleLayout &layout);

struct GridCell {
    int row = 0;
    int column = 0;
};

// The 36 one-character codes a shuffle draws from.
inline const QString ShufflePool = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");

// The cell a shuffle code names: rows "abcdef", "hijklm", "nopqrs", "tuvwxy", "z01234",
// "56789g". A character that is no code names no cell.
bool CellOfCode(QChar code, GridCell &cell);

// Card i goes to the cell of codes[i − 1], at the pitch as in sorting; only the cards'
// places change.
void PlaceCardsByCodes(TriangleLayout &layout, const QStringList &codes);

// A random arrangement: the codes of ShufflePool drawn one at a time with `random`
// (DrawFromPool), the i-th drawn code naming card i's cell.
void ShuffleCards(TriangleLayout &layout, const std::function<double()> &random);

} // namespace drills
