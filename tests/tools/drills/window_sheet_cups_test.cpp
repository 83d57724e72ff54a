// A card window printed as its sheet through a private CUPS server whose printer works at
// 1200 dots an inch: one job, the drawing of the PDF, and no picture in the job finer than
// 300 dots an inch (the window is a screen picture; more adds nothing but weight and time).

#include "tools/drills/make_ten_window.h"

#include "card_windows_test_support.h"
#include "common/fonts.h"
#include "support/cups_printing_test.h"
#include "support/pdf_geometry.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

using namespace drills;

constexpr double MostDotsPerInch = 300.0;

class CardSheetThroughCups : public testsupport::CupsPrintingTest {
protected:
    void SetUp() override
    {
        CupsPrintingTest::SetUp();
        rt::InstallFontSubstitutions(); // as the program does at start
    }
};

TEST_F(CardSheetThroughCups, MakeTenSheetIsOneJobWithTheDrawingOfThePdfAndNoPictureFinerThan300Dpi)
{
    const QPrinter device(QPrinterInfo::printerInfo(Server().Queue()), QPrinter::HighResolution);
    ASSERT_EQ(device.resolution(), testsupport::PrivatePrintServer::PrinterDpi);

    const TwoPrints prints = PrintBothWays([] {
        auto &form = rt::Windows::show<Form15>();
        form.Combo1->setListIndex(4);
        cardtests::ClickOn(form.client(), form.Command1);
    });

    ASSERT_EQ(prints.newJobs.size(), 1u);
    EXPECT_TRUE(prints.newJobs[0].completed()) << "job state " << prints.newJobs[0].state;
    EXPECT_TRUE(prints.pdfsInDataFolder.isEmpty());
    ASSERT_FALSE(prints.printedPdf.isEmpty()) << "cups-pdf wrote no file";
    EXPECT_TRUE(testsupport::SameDrawing(prints.ownPdf, prints.printedPdf, false));

    const QString sent = Server().SentDocument(prints.newJobs[0].id);
    ASSERT_TRUE(QFileInfo::exists(sent));
    const std::vector<testsupport::PdfPicture> pictures = testsupport::PdfPictures(sent);
    EXPECT_FALSE(pictures.empty()) << "the window's pictures are in the job";
    for (const testsupport::PdfPicture &picture : pictures) {
        EXPECT_LE(picture.xPpi, MostDotsPerInch) << picture.width << " x " << picture.height;
        EXPECT_LE(picture.yPpi, MostDotsPerInch) << picture.width << " x " << picture.height;
    }
}

} // namespace
