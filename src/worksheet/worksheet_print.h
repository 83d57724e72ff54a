#pragma once
// Printing the current problem set on one A4 portrait page: the written-calculation
// grid sheet, a problem list of 12, 24 or 36 problems or the answer list, each in the
// page frame, with the answer strip at the foot when it is asked for.

#include "common/drawing/printer.h"
#include "common/drawing/surface.h"
#include "generation/count_print_choices.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace worksheet {

// What a print reads of the main window.
struct WorksheetContent {
    short PrintLayout = gen::LayoutNone;
    bool FractionMode = false;
    QString title;         // Combo13
    QStringList problems;  // List1
    QStringList answers;   // List2
    gen::CountChoice count = gen::CountChoice::Written;
    gen::GridChoice grid = gen::GridChoice::Grid4x3;
    bool answerStrip = false; // Check2 "答えつき問題印刷"
};

// The fraction sheet, which sets up and draws its own page on the printer.
using FractionSheet = std::function<void(rt::Printer &)>;

inline const QString PrintModeStyle = QStringLiteral("印刷モード");
inline const QString NothingToPrintMessage =
    QStringLiteral("【印刷モード】選択\r\n【問題の作成】\r\n双方が実行されていません！");

// The page every worksheet starts with: A4, portrait, solid lines, twips.
void PrintPageSetup(rt::Printer &printer);

// The page frame and the layout's content, on a surface already set up in twips.
// `pageWidth` is the full paper's width. Lists and strips stop at the first missing
// answer; layout 3 draws nothing.
void DrawWorksheetPage(rt::Surface &surface, double pageWidth, const WorksheetContent &content);

// Prints one page for the layout and ends the job. Layout 3 prints nothing; layout 0 in
// fraction mode prints the fraction sheet. A failure of the printer abandons the job and
// tells the teacher; nothing is left open. Returns false when the print failed.
bool PrintWorksheet(rt::Printer &printer, const WorksheetContent &content, const FractionSheet &fractionSheet = {});

// The message of a print button with nothing to print.
void ShowNothingToPrint();

// The main print button "印刷": with "印刷モード" as the print style or no problem in
// List1, says so and prints nothing; otherwise prints the worksheet.
void PrintButton_Click(rt::Printer &printer, const QString &printStyle, const WorksheetContent &content,
                       const FractionSheet &fractionSheet = {});

} // namespace worksheet
