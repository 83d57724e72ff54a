// The main worksheet printed through a private CUPS server: one job on portrait A4 paper with
// the drawing of the program's own PDF, and no PDF written in the data folder; with the server
// silent in the middle of the document, the worksheet is saved as a PDF within the print
// system's bound while the program keeps running.
#include "worksheet/worksheet_print.h"

#include "common/drawing/print_system.h"
#include "support/cups_printing_test.h"
#include "support/gui_waits.h"
#include "support/pdf_geometry.h"
#include "support/pdf_text.h"
#include "support/silent_print_server.h"
#include "worksheet_fixtures.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using namespace worksheet_test;

using WorksheetThroughCups = testsupport::CupsPrintingTest;

const QString Title = QStringLiteral("たし算の練習");

worksheet::WorksheetContent TwelveAdditions()
{
    const ProblemSet set = Additions(12);
    worksheet::WorksheetContent content;
    content.PrintLayout = gen::LayoutProblemList;
    content.count = gen::CountChoice::Twelve;
    content.grid = gen::GridChoice::Grid4x3;
    content.title = Title + QString(8, QChar(0x3000)) + QStringLiteral("名前");
    content.problems = set.problems;
    content.answers = set.answers;
    content.answerStrip = true;
    return content;
}

TEST_F(WorksheetThroughCups, ProblemListIsOneJobWithTheDrawingOfThePdf)
{
    const worksheet::WorksheetContent content = TwelveAdditions();

    const TwoPrints prints =
        PrintBothWays([&] { ASSERT_TRUE(worksheet::PrintWorksheet(rt::Printer::Instance(), content)); });

    ASSERT_EQ(prints.newJobs.size(), 1u);
    EXPECT_TRUE(prints.newJobs[0].completed()) << "job state " << prints.newJobs[0].state;
    EXPECT_TRUE(prints.pdfsInDataFolder.isEmpty());
    ASSERT_FALSE(prints.printedPdf.isEmpty()) << "cups-pdf wrote no file";
    EXPECT_TRUE(testsupport::SameDrawing(prints.ownPdf, prints.printedPdf, false));
}

TEST_F(WorksheetThroughCups, ServerSilentDuringTheDocumentGivesTheWorksheetAsPdfWithinTheBound)
{
    testsupport::SilentPrintServer silent;
    silent.FailAt(testsupport::SilentPrintServer::Fault::Silent, testsupport::SilentPrintServer::SendDocument, 4096);
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const testsupport::GuiWaitsDuring printing;

    EXPECT_TRUE(worksheet::PrintWorksheet(rt::Printer::Instance(), TwelveAdditions()));

    EXPECT_EQ(printing.RanOut(), 1) << "the silence cost one bound";
    EXPECT_EQ(printing.Blocked(), 0) << "the program ran its events while it waited";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("プリンター「%1」が応答しなかったため、").arg(Server().Queue())))
        << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(testsupport::PdfText(rt::Printer::Instance().LastPdfPath()).contains(Title));
    silent.Recover();
    EXPECT_TRUE(AwaitFollowedJobs()) << "the half-made job was canceled once the server answered";
}

} // namespace
