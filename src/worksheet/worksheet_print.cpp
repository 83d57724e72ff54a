#include "worksheet/worksheet_print.h"

#include "common/messagebox.h"
#include "common/sheet_helpers.h"
#include "worksheet/grid_sheet.h"
#include "worksheet/list_sheet.h"

namespace worksheet {

namespace {

void DrawWrittenSheet(rt::Surface &surface, const WorksheetContent &content)
{
    PrintWrittenGrid(surface, content.grid, content.problems);
    if (content.answerStrip && content.count == gen::CountChoice::Written)
        DrawAnswerStrip(surface, WrittenSheetStrip, content.answers);
}

void DrawListSheet(rt::Surface &surface, double pageWidth, const WorksheetContent &content)
{
    DrawProblemList(surface, ListLayoutOf(content.count, pageWidth), content.problems);
    const std::optional<StripLayout> strip = ListStripOf(content.count);
    if (content.answerStrip && strip)
        DrawAnswerStrip(surface, *strip, content.answers);
}

void DrawJob(rt::Printer &printer, const WorksheetContent &content, const FractionSheet &fractionSheet)
{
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
    if (printStyle == PrintModeStyle || content.problems.isEmpty()) {
        ShowNothingToPrint();
        return;
    }
    PrintWorksheet(printer, content, fractionSheet);
}

} // namespace worksheet
