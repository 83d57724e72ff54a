#pragma once
// The clock-face worksheet: six faces on an A4 portrait page in twips, two columns of
// three, with the registered times' hands, time texts or answer blanks and comments.

#include "common/drawing/surface.h"
#include "tools/clocks/clock_face.h"

#include <QPointF>
#include <vector>

namespace clocks {

// The caption of the box a comment is typed in, as a refusal names it.
inline const QString CommentBoxCaption = QStringLiteral("コメント入力");
inline const QString ClockFaceSheetTitle = QStringLiteral("時計（とけい）");
// Where the pupil writes the time shown by the hands.
inline const QString AnswerBlank = QStringLiteral("   時     分");

inline constexpr int FacesPerSheet = 6;
inline constexpr double FaceRadius = 1700;
// The centre of place 0..5: two places a row, top row first (0 top left, 1 top right,
// 2 middle left, ... 5 bottom right).
QPointF FaceCentre(int place);

struct ClockFaceSheetInput {
    std::vector<RegisteredTime> times; // places 0 .. 5 at most
};

// Draws the sheet on a surface in twips with its page already set up; afterwards the line
// width is 1. The caller ends the page.
void DrawClockFaceSheet(rt::Surface &surface, const ClockFaceSheetInput &input);

} // namespace clocks
