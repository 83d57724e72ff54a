#pragma once
// The ruler window's arithmetic: the value of a length box, the limit a box keeps to, and
// where the preview bar and the ticks of the small on-screen ruler stand. No widgets.

#include "common/input_range.h"

#include <QString>

#include <array>
#include <optional>

namespace measuring {

enum class RulerLength { TenCm, TwentyFiveCm };

// The two box tables of the window: problems 1 to 3 (`Text1`) and problems 4 to 6 (`Text2`).
enum class BoxTable { FirstThree, LastThree };

inline constexpr int LengthProblemCount = 6;
inline constexpr int ProblemsPerTable = 3;

// A problem's value as the window gives it: the number a box's declaration read, written
// plainly ("" when the box held none).
double LengthBoxValue(const QString &text);
// A problem's box counts as filled when the window gave it a number.
bool LengthBoxFilled(const QString &text);

// The largest millimetre value a box keeps: 250 in the first table under the 25 cm ruler,
// 100 otherwise.
double LengthLimit(BoxTable table, RulerLength length);
// What a box accepts: millimetres from 0 to its limit, to a tenth. Below 0 or beyond the limit
// a bar leaves its ruler (off the page's edge, or across the next ruler).
rt::InputRange LengthRange(BoxTable table, RulerLength length);

// One length to be measured: its start and end in millimetres, as the window read them from
// their boxes.
struct LengthProblem {
    QString start;
    QString end;

    bool complete() const { return LengthBoxFilled(start) && LengthBoxFilled(end); }
    double startValue() const { return LengthBoxValue(start); }
    double endValue() const { return LengthBoxValue(end); }
};

using LengthProblems = std::array<LengthProblem, LengthProblemCount>;

// The small ruler on the window, in twips of the window's client area: 20 twips a
// millimetre with the zero at x 100.
namespace screen_ruler {
inline constexpr double TwipsPerMillimetre = 20;
inline constexpr double ZeroX = 100;
inline constexpr double BaseY = 2880;
inline constexpr double BaseStartX = 105;
inline constexpr double TickTopY = 2640;
inline constexpr double BarY = 2520;
inline constexpr int MaxCentimetre = 25;

// The x of a millimetre value.
double XOf(double millimetres);
// The x of the centimetre tick i (1..25); the zero tick stands at BaseStartX.
double TickX(int centimetre);
// The ticks shown and where the base line ends: 10 or 25 centimetres.
int Centimetres(RulerLength length);
double BaseEndX(RulerLength length);
} // namespace screen_ruler

// The preview bar's two ends, in single precision as the bar keeps them.
struct PreviewBarEnds {
    float startX = 0;
    float endX = 0;
};

// The bar of a problem whose two boxes are filled; nothing when either is empty.
std::optional<PreviewBarEnds> PreviewBarOf(const LengthProblem &problem);

} // namespace measuring
