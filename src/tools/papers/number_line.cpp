/*
 * Computes the numbers printed over the number line sheet and the window's captions and mark
 * places. NumberLineTexts builds a line's three texts by passing each NumberLineValue through
 * NumberLineText.
 */
#include "tools/papers/number_line.h"

#include "common/numbers.h"

#include <cmath>

namespace papers {

bool HasHalfTicks(TickFineness fineness) { return fineness != TickFineness::Whole; }

bool HasTenthTicks(TickFineness fineness) { return fineness == TickFineness::Tenth; }

double NumberLineValue(double start, double unit, int line, int position)
{
    return start + unit * (2 * line + position);
}

QString NumberLineText(double value, double unit)
{
    QString text = (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + rt::CStr(std::fabs(value));
    // Only the unit 1 adds ".0", and only to a whole value; 2.5 under unit 1, or 30 under unit 10,
    // keeps its text.
    if (unit == 1 && std::floor(value) == value)
        text += QStringLiteral(".0");
    return text;
}

std::array<QString, NumbersPerLine> NumberLineTexts(double start, double unit, int line)
{
    std::array<QString, NumbersPerLine> texts;
    for (int position = 0; position < NumbersPerLine; ++position)
        texts[position] = NumberLineText(NumberLineValue(start, unit, line, position), unit);
    return texts;
}

QString NextNumberCaption(double start, double unit) { return rt::CStr(start + unit); }

namespace schematic {

double HalfMarkX(int k) { return 1000 + 1600 * k; }

double TenthMarkX(int k) { return 360 + 160 * k; }

} // namespace schematic

} // namespace papers
