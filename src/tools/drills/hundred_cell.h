#pragma once
// The hundred-cell drill apart from its window: the drill's numbers (row option, cell width,
// operation sign, header numbers and answers), the number of problem rows, the cell width
// chosen by the width box, and the settings a print reads from the window.
//
// The grid has nine columns c (0 to 8) and up to ten problem rows r (0 to 9). Addition and
// multiplication take the row number and the column number as operands; subtraction takes
// 10 plus the row number as the minuend and the column number as the subtrahend.

#include "tools/drills/drill_signs.h"

#include <QString>
#include <array>
#include <functional>

namespace drills {

// The width box's list, and the text it shows before anything is chosen.
inline const QString WideCells = QStringLiteral("広い");
inline const QString NormalCells = QStringLiteral("普通");
inline const QString NarrowCells = QStringLiteral("狭い");
inline const QString UnchosenCells = QStringLiteral("マス目幅");

inline constexpr int HeaderNumberCount = 9;
inline constexpr int HeaderSlots = 11;  // header texts 0 to 10; 9 and 10 stay empty
inline constexpr int AnswerSlots = 101; // answers 0 to 100: column c, row r at 10 × c + r

// Problem rows on the sheet: 10 − rowsLeftOut with subtraction, the same but at most 9
// with addition and multiplication.
int ProblemRows(int rowsLeftOut, const QString &operationSign);
// Rows whose answers are computed and listed: 10 with subtraction, 9 otherwise.
int AnswerRows(const QString &operationSign);

// A printed cell's width and height in millimetres, and the header numbers' size in points.
struct CellSize {
    int width = 13;
    double headerFontSize = 25;
};
// "広い" 15 mm at 30 points, "普通" 13 at 25, "狭い" 10 at 20; "マス目幅" and any other typed
// text count as 13 at 25.
CellSize CellSizeOf(const QString &widthText);

enum class HeaderOrder {
    Random,  // "順不同"
    Ordered, // "整　序": 1 to 9
    None,    // "数値なし": the grid without numbers
};

// What the window's controls hold when the teacher prints.
struct HundredCellSettings {
    QString title;
    QString widthText = UnchosenCells;
    HeaderOrder headerOrder = HeaderOrder::Random;
    QString operationSign = TimesSign;
    bool withAnswers = false;
};

// The window's drill numbers. RowsLeftOut follows the row option (9, 8, 5 or 0); the rest
// is set by each print and kept until the next.
struct HundredCellDrill {
    int RowsLeftOut = 0;
    int CellWidth = 0;
    QString OperationSign;
    std::array<QString, HeaderSlots> ColumnHeaders;
    std::array<QString, HeaderSlots> RowHeaders;
    std::array<float, AnswerSlots> CellAnswers{};

    // The digits 1 to 9 in random order into ColumnHeaders 0 to 8, then, drawn again from
    // all nine, into RowHeaders 0 to 8.
    void DrawRandomHeaders(const std::function<double()> &random);
    // "1" to "9" in order into both.
    void SetOrderedHeaders();
    // Every cell's answer from the header numbers (an empty text counts as 0) and the sign:
    // rows 0 to 8 for "＋" and "×", 0 to 9 for "－"; nothing for any other sign.
    void ComputeAnswers();
    // What a print sets, in its order: the cell width, the sign, the header numbers (drawn
    // or in order; in order also when the sheet shows none) and the answers.
    void PrepareForPrint(const HundredCellSettings &settings, const std::function<double()> &random);

    int ProblemRows() const { return drills::ProblemRows(RowsLeftOut, OperationSign); }
    float Answer(int column, int row) const { return CellAnswers.at(static_cast<std::size_t>(10 * column + row)); }
};

} // namespace drills
