// The printer with a real print system: pages printed through a private CUPS server arrive as
// drawn, a refused job is told, and a server that does not answer costs a bounded wait and
// gives the PDF with a message that says so.

#include "common/drawing/print_system.h"
#include "common/drawing/printer.h"
#include "common/sheet_helpers.h"
#include "support/cups_printing_test.h"
#include "support/loaded_libraries.h"
#include "support/pdf_geometry.h"
#include "support/private_print_server.h"
#include "support/scripted_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using rt::Printer;
using testsupport::CupsPrintingTest;

// The bound a print may take when the server does not answer: the print system's own wait
// and some room for drawing and saving on a loaded machine.
constexpr std::chrono::milliseconds SilentPrintBound = rt::PrintSystemWait + std::chrono::milliseconds(3000);

// A sheet whose drawing tells its corners apart: a header box at the top, a circle on the
// left, a footer at the bottom right.
bool printMarkedSheet(int orientation)
{
    Printer &printer = Printer::Instance();
    return rt::PrintSheet(printer, rt::PrintFailureTail::ShowPrinterNotSet, [&](Printer &p) {
        rt::PrintPageSetup(p, orientation, rt::ScaleTwips, 3);
        rt::PrintHeaderBox(p, rt::HeaderBoxForm::Twips, QStringLiteral("角の大きさ"));
        p.Circle(2500, 4000, 1500);
        p.Line(1000, 6000, 4000, 8000, std::nullopt, rt::LineBox::FilledBox);
        rt::MakerFooter(p, p.ScaleWidth() - 1300, p.ScaleHeight() - 400, rt::FooterForm::TwoBlanksAfter);
    });
}

QString pdfIn(const QString &folder)
{
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("sansu-*.pdf")}, QDir::Files);
    return pdfs.size() == 1 ? QDir(folder).filePath(pdfs.front()) : QString();
}

// Whether the event loop runs a posted call at once.
bool answersAtOnce()
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer waited;
    waited.start();
    while (!ran && waited.elapsed() < 100)
        QCoreApplication::processEvents();
    return ran;
}

using CupsPrinting = CupsPrintingTest;

class CupsOrientation : public CupsPrintingTest, public ::testing::WithParamInterface<int> {};

TEST_P(CupsOrientation, PageReachesThePrinterAsOneJobWithTheDrawingOfThePdf)
{
    const int orientation = GetParam();
    const TwoPrints prints = PrintBothWays([&] { ASSERT_TRUE(printMarkedSheet(orientation)); });

    ASSERT_EQ(prints.newJobs.size(), 1u);
    EXPECT_TRUE(prints.newJobs[0].completed()) << "job state " << prints.newJobs[0].state;
    EXPECT_TRUE(prints.pdfsInDataFolder.isEmpty()) << prints.pdfsInDataFolder.join(QLatin1Char(' ')).toStdString();
    ASSERT_FALSE(prints.printedPdf.isEmpty()) << "cups-pdf wrote no file";
    EXPECT_TRUE(testsupport::SameDrawing(prints.ownPdf, prints.printedPdf, orientation == Printer::Landscape));
    EXPECT_EQ(boxes.shown().size(), 1u) << "only the program's own PDF is told; a printed sheet says nothing";
}

INSTANTIATE_TEST_SUITE_P(Orientations, CupsOrientation, ::testing::Values(Printer::Portrait, Printer::Landscape),
                         [](const auto &info) {
                             return std::string(info.param == Printer::Landscape ? "Landscape" : "Portrait");
                         });

TEST_F(CupsPrinting, RefusedJobIsToldAndNothingIsSavedInstead)
{
    ASSERT_TRUE(Server().RejectJobs());
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());

    EXPECT_FALSE(printMarkedSheet(Printer::Portrait)) << "the window keeps its data for another try";

    ASSERT_TRUE(Server().AcceptJobs());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(
        QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。(").arg(Server().Queue())))
        << boxes.shown()[0].text.toStdString();
    EXPECT_FALSE(Printer::Instance().DocumentOpen());
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
}

TEST_F(CupsPrinting, FrozenServerGivesThePdfWithinTheBoundNamingThePrinter)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(boxes.shown().empty());

    Server().Freeze();
    QElapsedTimer printing;
    printing.start();
    const bool printed = printMarkedSheet(Printer::Landscape);
    const auto took = std::chrono::milliseconds(printing.elapsed());
    Server().Thaw();

    EXPECT_TRUE(printed);
    EXPECT_LT(took, SilentPrintBound);
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」が応答しなかったため、印刷した内容をPDFファイル「%2」に保存しました。")
                  .arg(Server().Queue(), QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(testsupport::PdfPageSize(pdf), QSizeF(842, 595));
}

// A server that takes connections and never answers; needs no CUPS at all.
class SilentPrintServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(listener.listen(folder.filePath(QStringLiteral("silent.sock"))));
        address = std::make_unique<testsupport::ScopedPrintServerAddress>(listener.fullServerName());
    }

    QTemporaryDir folder;
    QLocalServer listener;
    std::unique_ptr<testsupport::ScopedPrintServerAddress> address;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
};

TEST_F(SilentPrintServer, SheetBecomesThePdfWithinTheBoundAndTheMessageSaysTheServerDidNotAnswer)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    QElapsedTimer printing;
    printing.start();

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_LT(std::chrono::milliseconds(printing.elapsed()), SilentPrintBound);
    EXPECT_TRUE(answersAtOnce());
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("印刷サーバー「%1」が応答しなかったため、印刷した内容をPDFファイル「%2」に保存しました。")
                  .arg(listener.fullServerName(), QDir::toNativeSeparators(pdf)));
}

TEST(NoPrintServer, SheetBecomesThePdfAndTheMessageSaysNoPrinterIsSet)
{
    QTemporaryDir folder;
    const testsupport::ScopedPrintServerAddress address(QDir(folder.path()).filePath(QStringLiteral("none.sock")));
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("プリンターが設定されていないため、")))
        << boxes.shown()[0].text.toStdString();
}

// The first print of a run with no print server, telling on the error output whether the CUPS
// client library was loaded before and after it; ends the process without its exit handlers.
[[noreturn]] void printFirstSheetAndTellTheLoadedLibrary()
{
    QTemporaryDir folder;
    qputenv("CUPS_SERVER", QDir(folder.path()).filePath(QStringLiteral("none.sock")).toLocal8Bit());
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    const bool loadedBefore = testsupport::LibraryLoaded("libcups");
    const bool printed = printMarkedSheet(Printer::Portrait);
    std::fprintf(stderr, "printed: %d, libcups loaded before the first print: %d, after it: %d\n", printed,
                 loadedBefore, testsupport::LibraryLoaded("libcups"));
    std::fflush(stderr);
    std::_Exit(0);
}

// The CUPS client library, and the libraries it brings, come with the first print, not with
// the program's start. Checked in a fresh run of this program: the tests above load it.
TEST(PrintSystemLoading, CupsLibraryIsLoadedWithTheFirstPrintOnly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(printFirstSheetAndTellTheLoadedLibrary(), ::testing::ExitedWithCode(0),
                "printed: 1, libcups loaded before the first print: 0, after it: 1");
}

} // namespace
