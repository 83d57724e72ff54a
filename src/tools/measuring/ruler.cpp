/*
 * Turns a box's text into millimetres, picks each box's limit, and maps millimetres to x in twips
 * on the on-screen ruler. PreviewBarOf joins these steps for one problem.
 */
#include "tools/measuring/ruler.h"

#include "common/numbers.h"

namespace measuring {

double LengthBoxValue(const QString &text) { return rt::Val(text); }

bool LengthBoxFilled(const QString &text) { return !text.isEmpty(); }

double LengthLimit(BoxTable table, RulerLength length)
{
    // Only the first table under the 25 cm ruler gets 250.
    return table == BoxTable::FirstThree && length == RulerLength::TwentyFiveCm ? 250 : 100;
}

rt::InputRange LengthRange(BoxTable table, RulerLength length)
{
    return rt::InputRange::Number(0, LengthLimit(table, length), 1);
}

namespace screen_ruler {

// For example, 12.5 mm gives 12.5 * 20 + 100 = 350.
double XOf(double millimetres) { return millimetres * TwipsPerMillimetre + ZeroX; }

// For example, tick 3 stands at 100 + 10 * 20 * 3 = 700.
double TickX(int centimetre) { return ZeroX + 10 * TwipsPerMillimetre * centimetre; }

int Centimetres(RulerLength length) { return length == RulerLength::TwentyFiveCm ? 25 : 10; }

double BaseEndX(RulerLength length) { return TickX(Centimetres(length)); }

} // namespace screen_ruler

std::optional<PreviewBarEnds> PreviewBarOf(const LengthProblem &problem)
{
    // An empty box gives no bar at all, not a bar at zero.
    if (!problem.complete())
        return std::nullopt;
    return PreviewBarEnds{static_cast<float>(screen_ruler::XOf(problem.startValue())),
                          static_cast<float>(screen_ruler::XOf(problem.endValue()))};
}

} // namespace measuring
