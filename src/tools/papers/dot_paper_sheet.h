#pragma once
// The dot paper sheet: an A4 portrait page in millimetres from the top-left corner of the
// printable area: a black title box across the top, the dots, the title, the pupil's name
// field, the message and the workshop name.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "tools/papers/dot_paper.h"

#include <QString>

namespace papers {

// The caption of the box the message is typed in, as a refusal names it.
inline const QString MessageBoxCaption = QStringLiteral("メッセージの入力");

struct DotPaperSheetInput {
    float spacing = 20; // mm; only 10, 15 and 20 print dots
    DotSize size = DotSize::Standard;
    QString title;
    QString message;
};

// The page the sheet needs: A4 portrait in millimetres, solid lines 5 dots wide.
void SetUpDotPaperPage(rt::Printer &printer);

// Draws on a surface in millimetres, in its current line width: the box (10, 10) to
// (ScaleWidth - 10, 30) in black; column by column each "●" with its top-left corner at
// (10 + i × spacing, 50 + j × spacing), its font size set before it (a column or row that would
// stand beyond the printable area left out); at 20 points (smaller for a long text) the title
// at (20, 15), "名前" at (100, 15) and "＊" with the message at (20, 35); "TAKIBI工房" at
// (ScaleWidth - 30, ScaleHeight - 10) in 10 points.
void DrawDotPaperSheet(rt::Surface &surface, const DotPaperSheetInput &input);

} // namespace papers
