// The two print buttons: "印刷" beside the lists checks that there is something to
// print, "印刷" of the registration frame prints whatever the lists hold.
#include "main/form1.h"

#include "common/drawing/printer.h"
#include "common/input_refusal.h"
#include "common/messagebox.h"
#include "common/list_rows.h"
#include "main/builtin_help.h"
#include "worksheet/fraction_sheet.h"

namespace {

// The lists hold problems no fraction set of this window made (a loaded file, the
// help): the fraction sheet, which prints from the fraction rows, cannot show them.
const QString NoFractionSetMessage =
    QStringLiteral("リストの問題は分数の問題として作られていないため、\r\n"
                   "分数のプリントを印刷できません。\r\n"
                   "分数の問題を作り直してください。");

} // namespace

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

// The fraction sheet of the rows and lists as they are now; the teacher is told when
// the lists hold no fraction set to print.
worksheet::FractionSheet Form1::FractionSheetPrinter() const
{
    return [title = Combo13->Text(), rows = m_fractionRows,
            lists = gen::ProblemLists{RowsOf(*List1), RowsOf(*List2)}](rt::Printer &printer) {
        if (worksheet::PrintFractionWorksheet(printer, title, rows, lists)
            == worksheet::FractionSheetStatus::RowsDoNotMatchLists)
            rt::MsgBox(NoFractionSetMessage, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    };
}

// While the lists show the help they hold no problems: neither button prints the
// help pages as a worksheet.
bool Form1::NothingToPrintWhileHelpIsShown() const
{
    if (!IsHelpShown(*Label14))
        return false;
    worksheet::ShowNothingToPrint();
    return true;
}

void Form1::Command1_Click()
{
    if (Busy() || NothingToPrintWhileHelpIsShown() || rt::RefuseUnlistedText(*this))
        return;
    worksheet::PrintButton_Click(rt::Printer::Instance(), Combo10->Text(), PrintContent(), FractionSheetPrinter());
}

void Form1::Command5_Click()
{
    if (Busy() || NothingToPrintWhileHelpIsShown() || rt::RefuseUnlistedText(*this))
        return;
    worksheet::PrintWorksheet(rt::Printer::Instance(), PrintContent(), FractionSheetPrinter());
}
