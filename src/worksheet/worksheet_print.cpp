/*
 * Prints one worksheet page per job. PrintButton_Click refuses the print style and an empty
 * problem list. PrintWorksheet skips LayoutNone and runs DrawJob inside rt::RunPrint. DrawJob
 * hands a fraction-mode written sheet to its callback; otherwise it sets up the page and
 * DrawWorksheetPage fits the layout, draws the frame and draws the chosen layout.
 */
#include "worksheet/worksheet_print.h"

#include "common/fit_to_room.h"
#include "common/messagebox.h"
#include "common/sheet_helpers.h"
#include "worksheet/grid_sheet.h"
#include "worksheet/list_sheet.h"

namespace worksheet {

namespace {

// The worksheets are laid out down to the foot of the program's own PDF page (Y 16358); a
// printer whose printable area is shorter takes them scaled down to it.
constexpr QSizeF WorksheetExtent(0, 16358);

void DrawWrittenSheet(rt::Surface &surface, const WorksheetContent &content)
{
    PrintWrittenGrid(surface, content.grid, content.problems);
    // On the written sheet the strip is drawn only for the Written count choice, even when
    // answerStrip is set.
    if (content.answerStrip && content.count == gen::CountChoice::Written)
        DrawAnswerStrip(surface, WrittenSheetStrip, content.answers);
}

void DrawListSheet(rt::Surface &surface, double pageWidth, const WorksheetContent &content)
{
    DrawProblemList(surface, ListLayoutOf(content.count, pageWidth), content.problems);
    // A count with no strip layout draws no strip even when the strip is asked for.
    const std::optional<StripLayout> strip = ListStripOf(content.count);
    if (content.answerStrip && strip)
        DrawAnswerStrip(surface, *strip, content.answers);
}

void DrawJob(rt::Printer &printer, const WorksheetContent &content, const FractionSheet &fractionSheet)
{
    // The fraction sheet sets up its own page, so PrintPageSetup is skipped; with no callback this
    // job draws nothing.
    if (content.PrintLayout == gen::LayoutWrittenSheet && content.FractionMode) {
        if (fractionSheet)
            fractionSheet(printer);
        return;
    }
    PrintPageSetup(printer);
    DrawWorksheetPage(printer, printer.Width(), content);
}

} // namespace

void PrintPageSetup(rt::Printer &printer)
{
    printer.SetPaperSize(rt::Printer::PaperA4);
    printer.SetOrientation(rt::Printer::Portrait);
    printer.SetDrawStyle(rt::DrawSolid);
    printer.SetScaleMode(rt::ScaleTwips);
}

void DrawWorksheetPage(rt::Surface &surface, double pageWidth, const WorksheetContent &content)
{
    if (content.PrintLayout == gen::LayoutNone)
        return;
    // The fit comes first so the frame and the content are scaled alike on a shorter printable
    // area.
    rt::FitLayoutToPrintableArea(surface, WorksheetExtent);
    DrawPageFrame(surface, content.title);
    switch (content.PrintLayout) {
    case gen::LayoutWrittenSheet:
        DrawWrittenSheet(surface, content);
        return;
    case gen::LayoutProblemList:
        DrawListSheet(surface, pageWidth, content);
        return;
    case gen::LayoutAnswerList:
        DrawAnswerList(surface, content.answers);
        return;
    default:
        return;
    }
}

bool PrintWorksheet(rt::Printer &printer, const WorksheetContent &content, const FractionSheet &fractionSheet)
{
    // LayoutNone returns true without starting a job, so the printer is never opened.
    if (content.PrintLayout == gen::LayoutNone)
        return true;
    return rt::RunPrint(printer, rt::PrintFailureTail::ShowPrinterNotSet,
                        [&] { DrawJob(printer, content, fractionSheet); });
}

void ShowNothingToPrint()
{
    rt::MsgBox(NothingToPrintMessage, rt::MsgButtons::Ok, rt::MsgIcon::Information);
}

void PrintButton_Click(rt::Printer &printer, const QString &printStyle, const WorksheetContent &content,
                       const FractionSheet &fractionSheet)
{
    // The print style is tested first, so "印刷モード" gives the message even when problems exist.
    if (printStyle == PrintModeStyle || content.problems.isEmpty()) {
        ShowNothingToPrint();
        return;
    }
    PrintWorksheet(printer, content, fractionSheet);
}

} // namespace worksheet
