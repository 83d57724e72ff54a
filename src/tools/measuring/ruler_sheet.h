#pragma once
// The length sheet ("長さ調べ"): an A4 landscape page in millimetres with three rows of
// rulers drawn to scale and, over each ruler, the bar of a length the pupils measure.
// 25 cm rulers stand one a row (problems 1 to 3); 10 cm rulers two a row, problems 1 to 3
// on the left and 4 to 6 on the right.

#include "common/drawing/surface.h"
#include "tools/measuring/ruler.h"

#include <QString>
#include <vector>

namespace measuring {

inline const QString LengthSheetTitle = QStringLiteral("長さ調べ（㎝とmm）");

struct RulerSheetInput {
    RulerLength length = RulerLength::TenCm;
    bool numerals = false; // the centimetre numbers under the ticks
    LengthProblems problems;
};

// One ruler of the sheet: its left end and top, and the problem (0..5) drawn over it.
struct RulerPlace {
    double left = 0;
    double top = 0;
    int problem = 0;
};

// The rulers of one column, top row first.
using RulerColumn = std::vector<RulerPlace>;

double RulerMillimetres(RulerLength length);
// The refusal of a sheet whose rulers (`millimetres` long, `needed` with their numerals and
// room) find no place on a printable width of `printable` millimetres.
QString RulerDoesNotFitMessage(int millimetres, double needed, double printable);
// The columns in drawing order: the one column of 25 cm rulers, or the left and the right
// column of 10 cm rulers.
std::vector<RulerColumn> RulerColumns(RulerLength length);

// Draws the sheet on a surface already set up for it (millimetres, solid lines, line width
// 3): the title box, each column's rulers and then its bars, and the workshop name. The
// rulers keep their real size: a column that would pass the printable area's right edge moves
// left by what it lacks; one that fits nowhere refuses the sheet (rt::SheetRefusedError).
// Values stand where the numbers put them, also before, after or between the rulers.
// Leaves the surface at font size 10 and line width 10.
void DrawRulerSheet(rt::Surface &surface, const RulerSheetInput &input);

} // namespace measuring
