// The printer with a real print system: pages printed through a private CUPS server arrive as
// drawn, with lines as wide as in the program's own PDF; every outcome is told (refused,
// canceled after it was taken, waiting in a paused queue); and a server that stops answering
// at any request costs a bounded wait, during which the program keeps running, and gives the
// PDF with a message that says so. The next print after the server recovers prints.

#include "common/drawing/print_system.h"
#include "common/drawing/printer.h"
#include "common/sheet_helpers.h"
#include "support/cups_printing_test.h"
#include "support/gui_responsiveness.h"
#include "support/loaded_libraries.h"
#include "support/pdf_geometry.h"
#include "support/print_queue_faults.h"
#include "support/private_print_server.h"
#include "support/scripted_services.h"
#include "support/silent_print_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using rt::Printer;
using testsupport::CupsPrintingTest;
using testsupport::GuiResponsiveness;
using Fault = testsupport::SilentPrintServer::Fault;

using testsupport::SilentPrintBound;
constexpr std::chrono::milliseconds LongestPauseWhilePrinting = GuiResponsiveness::PrintingBound;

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

QString savedInsteadMessage(const QString &who, const QString &pdf)
{
    return QStringLiteral("%1が応答しなかったため、印刷した内容をPDFファイル「%2」に保存しました。")
        .arg(who, QDir::toNativeSeparators(pdf));
}

std::size_t completedJobs(const std::vector<testsupport::PrintJobRecord> &jobs)
{
    return std::size_t(std::count_if(jobs.begin(), jobs.end(), [](const auto &job) { return job.completed(); }));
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
    const GuiResponsiveness gui;
    const bool printed = printMarkedSheet(Printer::Landscape);
    const auto took = std::chrono::milliseconds(printing.elapsed());
    const auto longestPause = gui.LongestPause();
    Server().Thaw();

    EXPECT_TRUE(printed);
    EXPECT_LT(took, SilentPrintBound);
    EXPECT_LT(longestPause, LongestPauseWhilePrinting);
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, savedInsteadMessage(QStringLiteral("プリンター「%1」").arg(Server().Queue()), pdf));
    EXPECT_EQ(testsupport::PdfPageSize(pdf), QSizeF(842, 595));

    const std::vector<testsupport::PrintJobRecord> jobsBefore = Server().Jobs();
    EXPECT_TRUE(printMarkedSheet(Printer::Portrait)) << "the server answers again";
    EXPECT_EQ(completedJobs(Server().WaitForEndedJobs(jobsBefore.size() + 1, std::chrono::seconds(60))),
              completedJobs(jobsBefore) + 1);
    EXPECT_EQ(boxes.shown().size(), 1u) << "printed, not saved again";
    EXPECT_EQ(pdfIn(dataFolder.path()), pdf);
}

// Lines are as many points wide on paper as in the program's own PDF, whatever the printer's
// resolution (the test queue works at 1200 dpi, the PDF at 600): a wide line shows it.
TEST_F(CupsPrinting, LinesAreAsWideOnPaperAsInTheProgramsOwnPdf)
{
    const TwoPrints prints = PrintBothWays([] {
        ASSERT_TRUE(rt::PrintSheet(Printer::Instance(), rt::PrintFailureTail::ShowPrinterNotSet, [](Printer &p) {
            rt::PrintPageSetup(p, Printer::Portrait, rt::ScaleTwips, 100);
            p.Line(2000, 3000, 8000, 3000);
        }));
    });

    ASSERT_EQ(prints.newJobs.size(), 1u);
    ASSERT_FALSE(prints.printedPdf.isEmpty()) << "cups-pdf wrote no file";
    const QRectF own = testsupport::PdfInkBounds(prints.ownPdf);
    EXPECT_NEAR(own.height(), 100 * 72.0 / Printer::PdfDpi, 1.0) << "100 pixels of 1/600 inch";
    EXPECT_TRUE(testsupport::SameDrawing(prints.ownPdf, prints.printedPdf, false, 1.0));
}

// A job the server takes and the printer then cancels is told, and the print counts as failed
// so that the window keeps its data; nothing is saved in its place.
TEST_F(CupsPrinting, JobCanceledAtThePrinterAfterItWasTakenIsTold)
{
    const testsupport::FailingDefaultQueue failing(Server().Queue());
    ASSERT_TRUE(failing.WhyNot().isEmpty()) << failing.WhyNot().toStdString();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());

    EXPECT_FALSE(printMarkedSheet(Printer::Portrait));

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」は印刷を受け付けましたが、印刷できませんでした。(プリンターで取り消されました)")
                  .arg(failing.Queue()));
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
}

// A job in a paused queue is told at once as waiting there, and prints when the queue goes on.
TEST_F(CupsPrinting, JobInAPausedQueueIsToldAsWaitingAndPrintsWhenItGoesOn)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().Jobs().size();
    ASSERT_TRUE(testsupport::PauseQueue(Server().Queue()));
    QElapsedTimer printing;
    printing.start();

    const bool printed = printMarkedSheet(Printer::Portrait);

    const auto took = std::chrono::milliseconds(printing.elapsed());
    ASSERT_TRUE(testsupport::ResumeQueue(Server().Queue()));
    EXPECT_TRUE(printed) << "the job is in the queue";
    EXPECT_LT(took, SilentPrintBound);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("印刷はプリンター「%1」の順番待ちに入っています。(プリンターが一時停止しています)")
                  .arg(Server().Queue()));
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
    const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    EXPECT_TRUE(jobs.back().completed()) << "job state " << jobs.back().state;
}

// The moments a print server may stop answering: before the print's first question, at the
// job's creation, in the middle of its document. Each costs the bound, with the program
// running meanwhile; the sheet is saved as a PDF naming who did not answer, and nothing of
// it prints; the next print after the server recovers prints.
struct SilentMoment {
    const char *name;
    int operation;
    int documentBytes;
    bool printerNamed; // the printer that answered before, else the server
};

void PrintTo(const SilentMoment &moment, std::ostream *out) { *out << moment.name; }

class CupsSilentAt : public CupsPrintingTest, public ::testing::WithParamInterface<SilentMoment> {};

TEST_P(CupsSilentAt, SheetIsSavedWithinTheBoundTheProgramRunsOnAndTheNextPrintPrints)
{
    const SilentMoment moment = GetParam();
    testsupport::SilentPrintServer silent;
    ASSERT_TRUE(silent.Listening());
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    if (moment.printerNamed) {
        ASSERT_TRUE(printMarkedSheet(Printer::Portrait)) << "the printer answered through the relay";
        ASSERT_TRUE(boxes.shown().empty());
    }
    const std::size_t completedBefore = completedJobs(Server().Jobs());
    silent.FailAt(Fault::Silent, moment.operation, moment.documentBytes);
    QElapsedTimer printing;
    printing.start();
    const GuiResponsiveness gui;

    const bool printed = printMarkedSheet(Printer::Landscape);

    const auto took = std::chrono::milliseconds(printing.elapsed());
    EXPECT_LT(gui.LongestPause(), LongestPauseWhilePrinting);
    EXPECT_TRUE(silent.Failed()) << "the server fell silent where it should";
    EXPECT_TRUE(printed);
    EXPECT_LT(took, SilentPrintBound);
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(testsupport::PdfPageSize(pdf), QSizeF(842, 595));
    const QString who = moment.printerNamed ? QStringLiteral("プリンター「%1」").arg(Server().Queue())
                                            : QStringLiteral("印刷サーバー「%1」").arg(silent.Address());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, savedInsteadMessage(who, pdf));

    silent.Recover();
    const std::size_t jobsBefore = Server().Jobs().size();
    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));
    const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    EXPECT_EQ(completedJobs(jobs), completedBefore + 1) << "only the print after the recovery came out";
    EXPECT_EQ(boxes.shown().size(), 1u) << "printed, not saved again";
}

INSTANTIATE_TEST_SUITE_P(Moments, CupsSilentAt,
                         ::testing::Values(SilentMoment{"BeforeTheFirstAsk", testsupport::SilentPrintServer::AnyRequest, 0, false},
                                           SilentMoment{"AfterTheAsk", testsupport::SilentPrintServer::AnyRequest, 0, true},
                                           SilentMoment{"AtJobCreation", testsupport::SilentPrintServer::CreateJob, 0, true},
                                           SilentMoment{"DuringTheDocument", testsupport::SilentPrintServer::SendDocument, 4096, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A window's own checks read the printable area the print system last told, at once, even
// while the server is silent; and a print after them still asks afresh.
TEST_F(CupsPrinting, PrintableAreaIsKnownAtOnceWhileTheServerIsSilent)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::AnyRequest);
    QElapsedTimer asking;
    asking.start();

    const QSizeF portrait = Printer::Instance().PrintableTwips(Printer::Portrait);
    const QSizeF landscape = Printer::Instance().PrintableTwips(Printer::Landscape);

    EXPECT_LT(asking.elapsed(), 100);
    EXPECT_FALSE(silent.Failed()) << "nothing was asked";
    const double margins = 2 * testsupport::PrivatePrintServer::MarginPoints * 20; // twips
    EXPECT_NEAR(portrait.width(), 11906 - margins, 10) << "A4 within the queue's margins";
    EXPECT_NEAR(portrait.height(), 16838 - margins, 10);
    EXPECT_EQ(landscape, portrait.transposed());
    silent.Recover();
    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));
    EXPECT_TRUE(boxes.shown().empty()) << "the check left no stale answer behind";
}

// A server that went away after the print began: the sheet is saved as a PDF, the message
// names the printer and the cause.
TEST_F(CupsPrinting, ServerGoneAtJobCreationGivesThePdfWithTheCause)
{
    testsupport::SilentPrintServer gone;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    gone.FailAt(Fault::Gone, testsupport::SilentPrintServer::CreateJob);

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString start = QStringLiteral("プリンター「%1」に接続できなかったため、印刷した内容をPDFファイル「%2」に保存しました。(")
                              .arg(Server().Queue(), QDir::toNativeSeparators(pdf));
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(start)) << boxes.shown()[0].text.toStdString();
}

// A server that stops answering while the program follows a job it took: the job is told as
// waiting in the queue, not lost, and prints.
TEST_F(CupsPrinting, ServerSilentWhileTheJobIsFollowedToldAsWaiting)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().Jobs().size();
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::GetJobAttributes);
    const GuiResponsiveness gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_LT(gui.LongestPause(), LongestPauseWhilePrinting);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("印刷はプリンター「%1」の順番待ちに入っています。(印刷サーバーが応答しません)").arg(Server().Queue()));
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
    const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    EXPECT_TRUE(jobs.back().completed());
}

// A server that takes connections and never answers; needs no CUPS at all.
class ServerThatNeverAnswers : public ::testing::Test {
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

TEST_F(ServerThatNeverAnswers, SheetBecomesThePdfWithinTheBoundWhileTheProgramRunsOn)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    QElapsedTimer printing;
    printing.start();
    const GuiResponsiveness gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_LT(std::chrono::milliseconds(printing.elapsed()), SilentPrintBound);
    EXPECT_LT(gui.LongestPause(), LongestPauseWhilePrinting);
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              savedInsteadMessage(QStringLiteral("印刷サーバー「%1」").arg(listener.fullServerName()), pdf));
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
