#pragma once
// The number line window's arithmetic: the numbers written over the five printed lines, the
// texts of the window's two number labels and where the marks of the small schematic line
// stand. No widgets.

#include "common/input_range.h"

#include <QString>

#include <array>
#include <optional>

namespace papers {

// How finely the printed lines are ticked.
enum class TickFineness {
    Whole, // every 10 mm
    Half,  // and every 5 mm
    Tenth, // and every millimetre
};

// Whether a fineness adds the 5 mm ticks, and the millimetre ticks (on paper and, as half
// and tenth marks, on the schematic line).
bool HasHalfTicks(TickFineness fineness);
bool HasTenthTicks(TickFineness fineness);

inline constexpr int NumberLineCount = 5;
inline constexpr int NumbersPerLine = 3;


// The start box, by its caption, and what it accepts: seven digits and a tenth, either sign.
// Every number of the sheet (start + ten steps of up to 1000) is then written exactly and
// each differs from the next; the box shows it whole.
inline const QString StartCaption = QStringLiteral("初期値");
inline const rt::InputRange StartRange = rt::InputRange::Number(-9999999.9, 9999999.9, 1);

// The number at position i (0..2) of line j (0..4): each line goes on two steps from the
// one above, so its first number repeats the last number of the line above.
double NumberLineValue(double start, double unit, int line, int position);

// A number as printed over a line: a blank before a number that is not negative, a minus
// before a negative one, a 0 before the point between -1 and 1 (" 0.5", "-0.5"); with the
// unit 1 a whole number is followed by ".0" (" 3.0"), any other stays as it is (" 1.5").
QString NumberLineText(double value, double unit);

// The three texts of line j.
std::array<QString, NumbersPerLine> NumberLineTexts(double start, double unit, int line);

// The caption over the middle mark of the schematic line: start + unit, without the blank
// ("15", "1.5", "-4").
QString NextNumberCaption(double start, double unit);

// The schematic line of the window, in twips of its client area.
namespace schematic {
inline constexpr double LineY = 405;
inline constexpr double LineLeft = 195;
inline constexpr double LineRight = 3600;
inline constexpr double LongMarkTop = 200; // the long and the half marks
inline constexpr double TenthMarkTop = 250;
inline constexpr double MarkBottom = 400;
// The three long marks, one unit apart.
inline constexpr double LongMarkX[3] = {200, 1800, 3400};
inline constexpr int HalfMarkCount = 2;
inline constexpr int TenthMarkCount = 22;

// Half mark k (0..1): midway between two long marks.
double HalfMarkX(int k);
// Tenth mark k (0..21): every 160 twips from one tenth past the left long mark.
double TenthMarkX(int k);
} // namespace schematic

} // namespace papers
