#pragma once
// The number line sheet ("数直線"): an A4 landscape page in millimetres with the title box and
// five number lines 250 mm long, one under the other, ticked every 10 mm (and every 5 mm,
// and every millimetre) and, with a unit, numbered every 100 mm; the numbers run on from
// line to line.

#include "common/drawing/surface.h"
#include "tools/papers/number_line.h"

#include <QString>
#include <optional>

namespace papers {

inline const QString NumberLineTitle = QStringLiteral("数直線");
// Ideographic blanks between the title and the name field.
inline constexpr int NumberLineTitleBlanks = 9;

struct NumberLineSheetInput {
    TickFineness fineness = TickFineness::Whole;
    std::optional<double> unit; // the number step per 100 mm; none: no numbers
    double start = 0;
};

// The left end, right end and the axis of line j (0..4).
inline constexpr double NumberLineLeft = 20;
inline constexpr double NumberLineRight = 270;
double NumberLineAxisY(int line);

// Draws the sheet on a surface already set up for it (millimetres, solid lines, line width
// 3): the title box, the five lines with their marks and numbers, and the workshop name.
// Leaves the surface at font size 10 and the last line width used.
void DrawNumberLineSheet(rt::Surface &surface, const NumberLineSheetInput &input);

} // namespace papers
