#pragma once
// The blackboard calculator's pictures, drawn in code: the toolbar's picture list and the
// decorations of the board.

#include <QColor>
#include <QPixmap>

namespace blackboard {

// Picture `number` (1 to 14) of the toolbar's list at size × size pixels:
//   1 save, 2 open, 3 back, 4 larger type, 5 erase, 6 answers hidden, 7 division to the end,
//   9 print, 10 help, 11 answers shown, 12 forward, 13 division with remainder, 14 web page.
// Number 8 (unused) and numbers outside the list give an empty picture.
QPixmap ToolbarPicture(int number, int size = 32);

// The blackboard eraser on the chalk tray, 56 × 37 pixels.
QPixmap EraserPicture();
// A stick of chalk lying on the tray, 63 × 23 pixels.
QPixmap ChalkPicture(const QColor &colour);
// A pocket calculator, 32 × 32 pixels: beside the input lines and as the window's icon.
QPixmap CalculatorPicture();

} // namespace blackboard
