// The two print buttons: "印刷" beside the lists checks that there is something to
// print, "印刷" of the registration frame prints whatever the lists hold.
#include "main/form1.h"

#include "common/drawing/printer.h"
#include "generation/list_rows.h"
#include "worksheet/fraction_sheet.h"

worksheet::WorksheetContent Form1::PrintContent() const
{
    worksheet::WorksheetContent content;
    content.PrintLayout = CountPrint->PrintLayout;
    content.FractionMode = m_fractionMode;
    content.title = Combo13->Text();
    content.problems = RowsOf(*List1);
    content.answers = RowsOf(*List2);
    content.count = CountPrint->SelectedCount();
    content.grid = CountPrint->SelectedGrid();
    content.answerStrip = Check2->Value() == 1;
    return content;
}

// The fraction sheet of the rows and lists as they are now.
worksheet::FractionSheet Form1::FractionSheetPrinter() const
{
    return [title = Combo13->Text(), rows = m_fractionRows,
            lists = gen::ProblemLists{RowsOf(*List1), RowsOf(*List2)}](rt::Printer &printer) {
        worksheet::PrintFractionWorksheet(printer, title, rows, lists);
    };
}

void Form1::Command1_Click()
{
    if (Busy())
        return;
    worksheet::PrintButton_Click(rt::Printer::Instance(), Combo10->Text(), PrintContent(), FractionSheetPrinter());
}

void Form1::Command5_Click()
{
    if (Busy())
        return;
    worksheet::PrintWorksheet(rt::Printer::Instance(), PrintContent(), FractionSheetPrinter());
}
