// The main worksheet printed through a private CUPS server: one job on portrait A4 paper with
// the drawing of the program's own PDF, and no PDF written in the data folder.
#include "worksheet/worksheet_print.h"

#include "support/cups_printing_test.h"
#include "support/pdf_geometry.h"
#include "worksheet_fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace worksheet_test;

using WorksheetThroughCups = testsupport::CupsPrintingTest;

TEST_F(WorksheetThroughCups, ProblemListIsOneJobWithTheDrawingOfThePdf)
{
    const ProblemSet set = Additions(12);
    worksheet::WorksheetContent content;
    content.PrintLayout = gen::LayoutProblemList;
    content.count = gen::CountChoice::Twelve;
    content.grid = gen::GridChoice::Grid4x3;
    content.title = QStringLiteral("たし算の練習") + QString(8, QChar(0x3000)) + QStringLiteral("名前");
    content.problems = set.problems;
    content.answers = set.answers;
    content.answerStrip = true;

    const TwoPrints prints =
        PrintBothWays([&] { ASSERT_TRUE(worksheet::PrintWorksheet(rt::Printer::Instance(), content)); });

    ASSERT_EQ(prints.newJobs.size(), 1u);
    EXPECT_TRUE(prints.newJobs[0].completed()) << "job state " << prints.newJobs[0].state;
    EXPECT_TRUE(prints.pdfsInDataFolder.isEmpty());
    ASSERT_FALSE(prints.printedPdf.isEmpty()) << "cups-pdf wrote no file";
    EXPECT_TRUE(testsupport::SameDrawing(prints.ownPdf, prints.printedPdf, false));
}

} // namespace
