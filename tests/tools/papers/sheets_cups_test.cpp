// A portrait and a landscape paper sheet printed through a private CUPS server: one job each,
// on portrait A4 paper with the drawing of the program's own PDF (turned for landscape).

#include "tools/papers/fraction_strip_window.h"
#include "tools/papers/grid_paper_window.h"

#include "common/drawing/printer.h"
#include "support/control_driving.h"
#include "support/cups_printing_test.h"
#include "support/pdf_geometry.h"

namespace {

struct PaperSheet {
    const char *name;
    bool landscape;
    std::function<void()> print; // opens the window and clicks its print button
};

void PrintTo(const PaperSheet &sheet, std::ostream *out) { *out << sheet.name; }

const PaperSheet PaperSheets[] = {
    {"GridPaper", false, [] { testsupport::Click(rt::Windows::show<Form7>().Command1); }},
    {"FractionStrips", true, [] { testsupport::Click(rt::Windows::show<Form12>().Command1); }},
};

class PaperSheetThroughCups : public testsupport::CupsPrintingTest,
                              public ::testing::WithParamInterface<PaperSheet> {};

TEST_P(PaperSheetThroughCups, OneJobOnPortraitA4WithTheDrawingOfThePdf)
{
    const TwoPrints prints = PrintBothWays(GetParam().print);

    ASSERT_EQ(prints.newJobs.size(), 1u);
    EXPECT_TRUE(prints.newJobs[0].completed()) << "job state " << prints.newJobs[0].state;
    EXPECT_TRUE(prints.pdfsInDataFolder.isEmpty());
    ASSERT_FALSE(prints.printedPdf.isEmpty()) << "cups-pdf wrote no file";
    EXPECT_TRUE(testsupport::SameDrawing(prints.ownPdf, prints.printedPdf, GetParam().landscape));
}

INSTANTIATE_TEST_SUITE_P(Sheets, PaperSheetThroughCups, ::testing::ValuesIn(PaperSheets),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
