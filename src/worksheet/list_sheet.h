#pragma once
// The worksheet's page frame, the problem lists of 12, 24 and 36 problems, the answer
// list and the answer strip at the foot of a sheet. Everything is drawn in twips from the
// top-left corner of the printable area; the page width is the full paper's width.

#include "common/drawing/surface.h"
#include "generation/count_print_choices.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace worksheet {

// ---- page frame

// The workshop name at the top right, the double band under the title and the title, which
// ends before the workshop name (smaller when long); leaves the line width at 3.
void DrawPageFrame(rt::Surface &surface, const QString &title);

// ---- problem lists

struct ListColumn {
    double numberX = 0;
    double problemX = 0;
};

struct ListLayout {
    std::vector<ListColumn> columns; // problems run down the first column, then the next
    int rows = 12;
    double numberTop = 0;  // Y of row 0's number
    double problemTop = 0; // Y of row 0's problem
    double rowPitch = 0;
    double problemFontSize = 0;
};

inline constexpr double ProblemNumberFontSize = 15;

// The list for a count; the written-calculation count lists twelve problems, and no
// count selected lists none (no columns).
ListLayout ListLayoutOf(gen::CountChoice count, double pageWidth);

// Problem n (from 1) is List1 row n - 1, a missing row printing as its number alone. A problem
// too long for its column is printed smaller, ending before the next column's number.
void DrawProblemList(rt::Surface &surface, const ListLayout &layout, const QStringList &problems);

// ---- answer strip

struct StripLayout {
    int answers = 12;
    int perLine = 6;
    double left = 200;
    double xPitch = 1200;
    double top = 14500;
    double linePitch = 300;
};

inline constexpr double StripFontSize = 10;

// Under a problem list: as many answers as the list holds problems.
std::optional<StripLayout> ListStripOf(gen::CountChoice count);
// Under the written-calculation sheet: nine answers on a line, then three.
inline constexpr StripLayout WrittenSheetStrip{12, 9, 200, 930, 15500, 300};

// Prints the entries in order and stops before the first empty or missing answer row;
// false when it stopped there. Entries that fit their places print as laid out; longer ones
// take a smaller size and fewer places a line, all inside the printable area (refused with
// IllegibleTextError when that would need less than the legible floor).
bool DrawAnswerStrip(rt::Surface &surface, const StripLayout &layout, const QStringList &answers);

// ---- answer list

// The first twelve answers, each after its number. At the first empty or missing row the
// number is printed and the list stops; false when it stopped there.
bool DrawAnswerList(rt::Surface &surface, const QStringList &answers);

} // namespace worksheet
