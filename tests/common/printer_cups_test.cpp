// The printer with a real print system: pages printed through a private CUPS server arrive as
// drawn, with lines as wide as in the program's own PDF; every outcome is told (refused,
// failed after it was taken, with its sheet saved then; waiting in a paused queue, once); a
// printer that takes its time holds no one and says nothing; and a server that stops answering
// at any moment costs a bounded wait, during which the program keeps running, and never loses
// the sheet: the PDF with a message that says so, or the job printed. The next print after the
// server recovers prints. One click is one job, and a window closed during a print closes after.

#include "common/controls.h"
#include "common/drawing/busy_scope.h"
#include "common/drawing/job_following.h"
#include "common/drawing/print_system.h"
#include "common/fit_to_room.h"
#include "common/drawing/printer.h"
#include "common/sheet_helpers.h"
#include "common/tool_window.h"
#include "support/control_driving.h"
#include "support/cups_printing_test.h"
#include "support/gui_waits.h"
#include "support/loaded_libraries.h"
#include "support/pdf_geometry.h"
#include "support/print_queue_faults.h"
#include "support/private_print_server.h"
#include "support/scripted_services.h"
#include "support/silent_print_server.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using rt::Printer;
using testsupport::CupsPrintingTest;
using testsupport::GuiWaitsDuring;
using Fault = testsupport::SilentPrintServer::Fault;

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

// Runs the program's events until the teacher has been told something, or a minute passed.
bool awaitMessage(const rt::ScriptedMessageBoxes &boxes)
{
    return QTest::qWaitFor([&] { return !boxes.shown().empty(); }, 60000);
}

// Starts a fresh run of this test program that runs only the given (disabled) test, its leaks
// unchecked: the run ends while its print's work may be under way, as the program can.
void startOwnTest(QProcess &run, const QString &test, const QProcessEnvironment &extra = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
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

// A job the server refuses is told with the server's own words on why, or the program's where
// the server gives none: never a library's name of a status. Nothing is saved instead.
struct Refusal {
    const char *name;
    bool queueRejects; // the queue rejects jobs; else the server refuses the job without a word
    const char *cause; // %1: the queue
};

void PrintTo(const Refusal &refusal, std::ostream *out) { *out << refusal.name; }

class CupsRefused : public CupsPrintingTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CupsRefused, JobIsToldWithItsCauseAndNothingIsSavedInstead)
{
    const Refusal refusal = GetParam();
    testsupport::SilentPrintServer relay;
    if (refusal.queueRejects) {
        ASSERT_TRUE(Server().RejectJobs());
    } else {
        relay.FailAt(Fault::RefusedWithoutWords, testsupport::SilentPrintServer::CreateJob);
    }
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());

    EXPECT_FALSE(printMarkedSheet(Printer::Portrait)) << "the window keeps its data for another try";

    ASSERT_TRUE(Server().AcceptJobs());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。(%2)")
                                         .arg(Server().Queue(), QString::fromUtf8(refusal.cause).replace(QStringLiteral("%1"), Server().Queue())))
        << boxes.shown()[0].text.toStdString();
    EXPECT_FALSE(Printer::Instance().DocumentOpen());
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, CupsRefused,
                         ::testing::Values(Refusal{"ByTheQueue", true, "Destination \"%1\" is not accepting jobs."},
                                           Refusal{"WithoutTheServersWords", false, "印刷サーバーでエラーが起きました"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CupsPrinting, FrozenServerGivesThePdfWithinTheBoundNamingThePrinter)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    // The first job is over before the server freezes: what comes after is the frozen print's.
    ASSERT_TRUE(AwaitFollowedJobs());
    ASSERT_TRUE(boxes.shown().empty());
    const std::vector<testsupport::PrintJobRecord> jobsBefore =
        Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60));

    Server().Freeze();
    const GuiWaitsDuring gui;
    const bool printed = printMarkedSheet(Printer::Landscape);
    const int ranOut = gui.RanOut();
    const int blocked = gui.Blocked();
    Server().Thaw();

    EXPECT_TRUE(printed);
    EXPECT_EQ(ranOut, 1) << "the frozen server cost one bound";
    EXPECT_EQ(blocked, 0) << "the program ran its events while it waited";
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, savedInsteadMessage(QStringLiteral("プリンター「%1」").arg(Server().Queue()), pdf));
    EXPECT_EQ(testsupport::PdfPageSize(pdf), QSizeF(842, 595));

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait)) << "the server answers again";
    ASSERT_TRUE(AwaitFollowedJobs());
    const auto jobs = Server().WaitForEndedJobs(jobsBefore.size() + 1, std::chrono::seconds(60));
    EXPECT_EQ(jobs.size(), jobsBefore.size() + 1) << "the frozen print made no job";
    EXPECT_EQ(completedJobs(jobs), completedJobs(jobsBefore) + 1);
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

// A job the server took and the printer then failed: the print went through for the window
// (its data may go), and when the failure is known the sheet is saved as a PDF and the teacher
// told which file and why.
TEST_F(CupsPrinting, JobFailedAtThePrinterAfterItWasTakenSavesItsSheetAndTellsWhy)
{
    const testsupport::FailingDefaultQueue failing(Server());
    ASSERT_TRUE(failing.WhyNot().isEmpty()) << failing.WhyNot().toStdString();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());

    EXPECT_TRUE(printMarkedSheet(Printer::Landscape)) << "the printer took the sheet";

    ASSERT_TRUE(awaitMessage(boxes));
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(testsupport::PdfPageSize(pdf), QSizeF(842, 595));
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため、印刷した内容をPDFファイル「%2」"
                             "に保存しました。(プリンターで取り消されました)")
                  .arg(failing.Queue(), QDir::toNativeSeparators(pdf)));
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// A job in a paused queue is told once as waiting there, and prints when the queue goes on.
TEST_F(CupsPrinting, JobInAPausedQueueIsToldAsWaitingAndPrintsWhenItGoesOn)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().Jobs().size();
    ASSERT_TRUE(testsupport::PauseQueue(Server().Queue()));
    const GuiWaitsDuring gui;

    const bool printed = printMarkedSheet(Printer::Portrait);

    EXPECT_TRUE(printed) << "the job is in the queue";
    EXPECT_EQ(gui.RanOut(), 0) << "the print waited on nothing beyond the server's answers";
    const bool told = awaitMessage(boxes);
    ASSERT_TRUE(testsupport::ResumeQueue(Server().Queue()));
    ASSERT_TRUE(told);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("印刷はプリンター「%1」の順番待ちに入っています。(プリンターが一時停止しています)")
                  .arg(Server().Queue()));
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_EQ(boxes.shown().size(), 1u) << "told once";
    ExpectOneMoreJobPrinted(jobsBefore);
}

// The moments a print server may stop answering: before the print's first question, at the
// job's creation, in the middle of its document, before the document's end, and while its end
// is being answered. Each costs the bound, with the program running meanwhile; the sheet is
// saved as a PDF naming who did not answer. The job begun in the silence is canceled once the
// server answers again; should it have printed already (the server had the whole document),
// the teacher is told so: no job is left in the queue, no sheet is lost, and no printed sheet
// is told as not printed. The next print after the recovery prints.
struct SilentMoment {
    const char *name;
    int operation;
    int documentBytes;
    bool printerNamed; // the printer that answered before, else the server, by its address
    testsupport::SilentPrintServer::Listen listen = testsupport::SilentPrintServer::Listen::LocalSocket;
};

QString printedAnywayMessage(const QString &queue, const QString &pdf)
{
    return QStringLiteral("プリンター「%1」は遅れて応答し、印刷しました。保存したPDFファイル「%2」もそのまま残っています。")
        .arg(queue, QDir::toNativeSeparators(pdf));
}

// The jobs made after the given ones.
std::vector<testsupport::PrintJobRecord> jobsSince(const std::vector<testsupport::PrintJobRecord> &before,
                                                   const std::vector<testsupport::PrintJobRecord> &now)
{
    const int lastId = before.empty() ? 0 : before.back().id;
    std::vector<testsupport::PrintJobRecord> made;
    std::copy_if(now.begin(), now.end(), std::back_inserter(made), [&](const auto &job) { return job.id > lastId; });
    return made;
}

// A job given up on, its sheet saved as `pdf`, is told as printed exactly when the server
// printed it: checked once it has been settled (canceled, or found printed).
void ExpectGivenUpJobsToldAsTheServerEndedThem(const std::vector<testsupport::PrintJobRecord> &givenUp,
                                               const rt::ScriptedMessageBoxes &boxes, const QString &queue,
                                               const QString &pdf)
{
    const std::size_t printed = completedJobs(givenUp);
    EXPECT_LE(printed, 1u);
    for (const auto &job : givenUp) {
        EXPECT_TRUE(job.ended()) << "job " << job.id << " left in the queue, state " << job.state;
    }
    ASSERT_EQ(boxes.shown().size(), 1 + printed) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    if (printed == 1) {
        EXPECT_EQ(boxes.shown()[1].text, printedAnywayMessage(queue, pdf));
        EXPECT_EQ(boxes.closed(), QStringList{boxes.shown()[0].text}) << "the later box replaces the first";
    }
}

void PrintTo(const SilentMoment &moment, std::ostream *out) { *out << moment.name; }

class CupsSilentAt : public CupsPrintingTest, public ::testing::WithParamInterface<SilentMoment> {};

TEST_P(CupsSilentAt, SheetIsSavedWithinTheBoundTheProgramRunsOnAndTheNextPrintPrints)
{
    const SilentMoment moment = GetParam();
    testsupport::SilentPrintServer silent(moment.listen);
    ASSERT_TRUE(silent.Listening());
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    if (moment.printerNamed) {
        ASSERT_TRUE(printMarkedSheet(Printer::Portrait)) << "the printer answered through the relay";
        ASSERT_TRUE(AwaitFollowedJobs());
        ASSERT_TRUE(boxes.shown().empty());
    }
    const std::vector<testsupport::PrintJobRecord> jobsBefore =
        Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60));
    silent.FailAt(Fault::Silent, moment.operation, moment.documentBytes);
    const GuiWaitsDuring gui;

    const bool printed = printMarkedSheet(Printer::Landscape);

    EXPECT_EQ(gui.Blocked(), 0) << "the program ran its events while it waited";
    EXPECT_TRUE(silent.Failed()) << "the server fell silent where it should";
    EXPECT_TRUE(printed);
    EXPECT_EQ(gui.RanOut(), 1) << "the silence cost one bound";
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(testsupport::PdfPageSize(pdf), QSizeF(842, 595));
    const QString who = moment.printerNamed ? QStringLiteral("プリンター「%1」").arg(Server().Queue())
                                            : QStringLiteral("印刷サーバー「%1」").arg(silent.Address());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, savedInsteadMessage(who, pdf));

    silent.Recover();
    ASSERT_TRUE(AwaitFollowedJobs()) << "the job begun in the silence was settled";
    const auto givenUp = jobsSince(jobsBefore, Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)));
    ExpectGivenUpJobsToldAsTheServerEndedThem(givenUp, boxes, Server().Queue(), pdf);
    const std::size_t toldBefore = boxes.shown().size();

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(AwaitFollowedJobs());
    const auto jobs = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60));
    EXPECT_EQ(std::size_t(std::count_if(jobs.begin(), jobs.end(), [](const auto &job) { return job.ended(); })),
              jobs.size())
        << "no job is left in the queue";
    EXPECT_EQ(completedJobs(jobs), completedJobs(jobsBefore) + completedJobs(givenUp) + 1)
        << "the print after the recovery came out";
    EXPECT_EQ(boxes.shown().size(), toldBefore) << "printed, not saved again";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CupsSilentAt,
    ::testing::Values(
        SilentMoment{"BeforeTheFirstAsk", testsupport::SilentPrintServer::AnyRequest, 0, false},
        SilentMoment{"BeforeTheFirstAskAtAPort", testsupport::SilentPrintServer::AnyRequest, 0, false,
                     testsupport::SilentPrintServer::Listen::Tcp},
        SilentMoment{"AfterTheAsk", testsupport::SilentPrintServer::AnyRequest, 0, true},
        SilentMoment{"AtJobCreation", testsupport::SilentPrintServer::CreateJob, 0, true},
        SilentMoment{"DuringTheDocument", testsupport::SilentPrintServer::SendDocument, 4096, true},
        SilentMoment{"BeforeTheDocumentsEnd", testsupport::SilentPrintServer::DocumentEnd, 0, true},
        SilentMoment{"WhileItsEndIsAnswered", testsupport::SilentPrintServer::DocumentEndAnswer, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

// A window's own checks read the printable area the print system last told, at once, even
// while the server is silent; and a print after them still asks afresh.
TEST_F(CupsPrinting, PrintableAreaIsKnownAtOnceWhileTheServerIsSilent)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(AwaitFollowedJobs());
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::AnyRequest);
    const GuiWaitsDuring asking;

    const QSizeF portrait = Printer::Instance().PrintableTwips(Printer::Portrait);
    const QSizeF landscape = Printer::Instance().PrintableTwips(Printer::Landscape);

    EXPECT_EQ(asking.Waits(), 0) << "known at once: nothing waited on the silent server";
    EXPECT_FALSE(silent.Failed()) << "nothing was asked";
    const double margins = 2 * testsupport::PrivatePrintServer::MarginPoints * 20; // twips
    EXPECT_NEAR(portrait.width(), 11906 - margins, 10) << "A4 within the queue's margins";
    EXPECT_NEAR(portrait.height(), 16838 - margins, 10);
    EXPECT_EQ(landscape, portrait.transposed());
    silent.Recover();
    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(boxes.shown().empty()) << "the check left no stale answer behind";
}

// A server that drops the connection: at the print's first question (it takes the connection
// and closes it at once), at the job's creation, or in the middle of its document. The sheet
// is saved as a PDF at once, and the message names who could not be reached and why in the
// teacher's words; a half-made job is canceled once the server is back.
struct DroppedAt {
    const char *name;
    int operation;
    bool printerNamed; // the printer that answered before, else the server
    int documentBytes = 0;
};

void PrintTo(const DroppedAt &moment, std::ostream *out) { *out << moment.name; }

class CupsDroppedAt : public CupsPrintingTest, public ::testing::WithParamInterface<DroppedAt> {};

TEST_P(CupsDroppedAt, SheetIsSavedAndTheMessageSaysTheServerCouldNotBeReached)
{
    const DroppedAt moment = GetParam();
    testsupport::SilentPrintServer gone;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::vector<testsupport::PrintJobRecord> jobsBefore =
        Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60));
    gone.FailAt(Fault::Gone, moment.operation, moment.documentBytes);
    const GuiWaitsDuring gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    const QString who = moment.printerNamed ? QStringLiteral("プリンター「%1」").arg(Server().Queue())
                                            : QStringLiteral("印刷サーバー「%1」").arg(gone.Address());
    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("%1に接続できなかったため、印刷した内容をPDFファイル「%2」に保存しました。"
                             "(印刷サーバーとの接続が切れました)")
                  .arg(who, QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(gui.RanOut(), 0) << "the dropped connection ended the wait; a half-made job is canceled afterwards";

    gone.Recover();
    ASSERT_TRUE(AwaitFollowedJobs()) << "the half-made job was settled";
    const auto givenUp = jobsSince(jobsBefore, Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)));
    ExpectGivenUpJobsToldAsTheServerEndedThem(givenUp, boxes, Server().Queue(), pdf);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CupsDroppedAt,
    ::testing::Values(DroppedAt{"AtTheFirstAsk", testsupport::SilentPrintServer::AnyRequest, false},
                      DroppedAt{"AtJobCreation", testsupport::SilentPrintServer::CreateJob, true},
                      DroppedAt{"DuringTheDocument", testsupport::SilentPrintServer::SendDocument, true, 4096}),
    [](const auto &info) { return std::string(info.param.name); });

// A printer that takes its time holds no one: the print is over for the window once the
// printer has the sheet, and nothing is said while it prints nor when it has printed.
TEST_F(CupsPrinting, SlowPrinterHoldsNoOneAndSaysNothing)
{
    testsupport::SlowDefaultQueue slow(Server());
    ASSERT_TRUE(slow.WhyNot().isEmpty()) << slow.WhyNot().toStdString();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const GuiWaitsDuring gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_EQ(gui.RanOut(), 0) << "the print waited for the server's answers only";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto jobs = Server().Jobs(slow.Queue());
            return !jobs.empty() && jobs.back().printing();
        },
        60000))
        << "the printer is printing the job";
    EXPECT_TRUE(boxes.shown().empty());
    slow.Release();
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(boxes.shown().empty());
    const auto jobs = Server().Jobs(slow.Queue());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs.back().completed()) << "job state " << jobs.back().state;
}

// A server that keeps no job history forgets a job as soon as it has ended: its end comes from
// the server's notification all the same. A printed job says nothing; one canceled or aborted
// by its printer after the server took it saves its sheet as a PDF and says why.
enum class QueueKind { Prints, Cancels, Aborts };

struct JobEndWithoutHistory {
    const char *name;
    QueueKind queue;
    const char *cause; // in the message, when the sheet is saved
};

void PrintTo(const JobEndWithoutHistory &end, std::ostream *out) { *out << end.name; }

class CupsWithoutJobHistory : public ::testing::TestWithParam<JobEndWithoutHistory> {};

TEST_P(CupsWithoutJobHistory, JobsEndIsKnownFromTheServer)
{
    const JobEndWithoutHistory end = GetParam();
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start({false}); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    std::unique_ptr<testsupport::DefaultTestQueue> queue;
    if (end.queue == QueueKind::Cancels)
        queue = std::make_unique<testsupport::FailingDefaultQueue>(server);
    else if (end.queue == QueueKind::Aborts)
        queue = std::make_unique<testsupport::AbortingDefaultQueue>(server);
    if (queue) {
        ASSERT_TRUE(queue->WhyNot().isEmpty()) << queue->WhyNot().toStdString();
    }
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait)) << "the printer took the sheet";

    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    if (!queue) {
        EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(server.OutputFiles().size(), 1u) << "the sheet was printed";
        EXPECT_TRUE(pdfIn(folder.path()).isEmpty());
        return;
    }
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty()) << "the sheet was saved";
    EXPECT_TRUE(server.OutputFiles().isEmpty()) << "nothing was printed";
    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため、印刷した内容をPDFファイル「%2」"
                             "に保存しました。(%3)")
                  .arg(queue->Queue(), QDir::toNativeSeparators(pdf), QString::fromUtf8(end.cause)));
}

INSTANTIATE_TEST_SUITE_P(Ends, CupsWithoutJobHistory,
                         ::testing::Values(JobEndWithoutHistory{"Printed", QueueKind::Prints, ""},
                                           JobEndWithoutHistory{"CanceledByThePrinter", QueueKind::Cancels,
                                                                "プリンターで取り消されました"},
                                           JobEndWithoutHistory{"AbortedByThePrinter", QueueKind::Aborts,
                                                                "プリンターで中止されました"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A window whose 印刷 button prints a sheet (the marked sheet, unless told another), and touches
// its own members after the print, as the tool windows do.
template <int Kind>
class PrintingWindowOf : public rt::ToolWindow {
public:
    PrintingWindowOf()
    {
        setOuterWidth(3000);
        setOuterHeight(2000);
        printButton = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 120, 120, 1200, 500);
        otherButton = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("消す"), 1500, 120, 1200, 500);
        connect(printButton, &QPushButton::clicked, this, [this] {
            ++prints;
            const bool printed = sheet ? rt::PrintSheet(Printer::Instance(), rt::PrintFailureTail::ShowPrinterNotSet, sheet)
                                       : printMarkedSheet(Printer::Portrait);
            loadedWhenThePrintEnded = rt::Windows::isLoaded<PrintingWindowOf>() && isVisible();
            printedSheets += printed ? 1 : 0;
        });
        connect(otherButton, &QPushButton::clicked, this, [this] { ++otherClicks; });
    }

    rt::CommandButton *printButton = nullptr;
    rt::CommandButton *otherButton = nullptr;
    std::function<void(Printer &)> sheet;
    int prints = 0;
    int printedSheets = 0;
    int otherClicks = 0;
    bool loadedWhenThePrintEnded = false;
};

using PrintingWindow = PrintingWindowOf<0>;

// A message box that, as the real one, runs the program's events while it is shown.
class BoxesThatRunEvents : public rt::ScriptedMessageBoxes {
public:
    rt::MsgResult show(const QString &text, rt::MsgButtons buttons, rt::MsgIcon icon, const QString &title) override
    {
        QEventLoop shown;
        QTimer::singleShot(50, &shown, &QEventLoop::quit);
        shown.exec();
        return ScriptedMessageBoxes::show(text, buttons, icon, title);
    }
};

// A double click on 印刷 and one more click, all queued before the first is taken: the clicks
// that come while the sheet prints are discarded, not replayed. One job.
TEST_F(CupsPrinting, ClicksQueuedWhileASheetPrintsGiveOneJob)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    auto &window = rt::Windows::show<PrintingWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    const std::size_t jobsBefore = Server().Jobs().size();

    for (int click = 0; click < 3; ++click)
        testsupport::QueueClick(window.printButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.prints > 0; }, 60000));
    QCoreApplication::processEvents();

    ASSERT_TRUE(AwaitFollowedJobs());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.prints, 1);
    EXPECT_EQ(Server().Jobs().size(), jobsBefore + 1);
    EXPECT_TRUE(boxes.shown().empty());
}

// A double click on 印刷, and a triple one, after a print so quick that it ended before the
// second press came: the presses within the desktop's double-click interval of the click are
// part of it, and print nothing more. A click of its own after the interval prints.
TEST_F(CupsPrinting, DoubleAndTripleClicksAfterAQuickPrintGiveOneJob)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    auto &window = rt::Windows::show<PrintingWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const ulong at = ulong(QTest::lastMouseTimestamp) + 100000;

    testsupport::QueueClick(window.printButton, at, at + 80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.prints > 0; }, 60000));
    testsupport::QueueClick(window.printButton, at + 200, at + 280);
    testsupport::QueueClick(window.printButton, at + 400, at + 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.prints, 1) << "the second and third press belong to the first click";

    testsupport::QueueClick(window.printButton, at + 480 + interval + 1, at + 560 + interval);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.prints == 2; }, 60000)) << "a later click prints";
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_EQ(Server().WaitForEndedJobs(jobsBefore + 2, std::chrono::seconds(60)).size(), jobsBefore + 2);
    EXPECT_TRUE(boxes.shown().empty());
}

// A message box that, while it is shown, gets a click on another control queued: input that
// came after the print last ran the program's events.
class BoxesThatGetAClick : public rt::ScriptedMessageBoxes {
public:
    QWidget *clicked = nullptr;
    rt::MsgResult show(const QString &text, rt::MsgButtons buttons, rt::MsgIcon icon, const QString &title) override
    {
        testsupport::QueueClick(clicked);
        return ScriptedMessageBoxes::show(text, buttons, icon, title);
    }
};

// Input still queued when a print ends (here, made while its message was shown) is discarded,
// not replayed.
TEST(PrintInput, InputStillQueuedWhenThePrintEndsIsDiscarded)
{
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Pdf, folder.path());
    rt::Installed<BoxesThatGetAClick> boxes;
    auto &window = rt::Windows::show<PrintingWindowOf<1>>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    boxes.clicked = window.otherButton;

    window.printButton->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(window.printedSheets, 1);
    ASSERT_EQ(boxes.shown().size(), 1u) << "the sheet was saved as a PDF";
    EXPECT_EQ(window.otherClicks, 0) << "the click made during the print is not replayed";
    testsupport::QueueClick(window.otherButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.otherClicks, 1) << "a click after the print counts";
    rt::Windows::unloadAll();
}

// The window's close box clicked while its sheet prints: the window closes once its print
// handler has returned, whatever the print ended with: printed, the sheet saved as a PDF, a
// refusal or a text too long shown afterwards (the message box running the program's events
// meanwhile, as a real one does).
enum class PrintEnd { Printed, SavedAsPdf, Refused, TextTooLong };

class CupsCloseDuringAPrint : public CupsPrintingTest, public ::testing::WithParamInterface<PrintEnd> {};

TEST_P(CupsCloseDuringAPrint, WindowClosesAfterItsPrintHandler)
{
    const PrintEnd end = GetParam();
    testsupport::SilentPrintServer silent;
    if (end == PrintEnd::SavedAsPdf)
        silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::CreateJob);
    if (end == PrintEnd::Refused) {
        ASSERT_TRUE(Server().RejectJobs());
    }
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    BoxesThatRunEvents shownBoxes;
    rt::SetMessageBoxService(&shownBoxes);
    auto &window = rt::Windows::show<PrintingWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    if (end == PrintEnd::TextTooLong)
        window.sheet = [](Printer &p) {
            rt::PrintPageSetup(p, Printer::Portrait, rt::ScaleTwips, 3);
            throw rt::IllegibleTextError(QStringLiteral("題名"));
        };
    // Taken at the print's first wait on the print server.
    QTimer::singleShot(0, &window, [&window] { window.windowHandle()->close(); });

    window.printButton->click();

    if (end == PrintEnd::Refused) {
        EXPECT_TRUE(Server().AcceptJobs());
    }
    EXPECT_TRUE(window.loadedWhenThePrintEnded) << "the window stayed while its sheet printed";
    EXPECT_EQ(shownBoxes.shown().size(), end == PrintEnd::Printed ? 0u : 1u);
    EXPECT_TRUE(QTest::qWaitFor([] { return !rt::Windows::isLoaded<PrintingWindow>(); }, 60000))
        << "the window closed after the print";
    // A job's creation the server never answered is listened for until it answers.
    silent.Recover();
    ASSERT_TRUE(AwaitFollowedJobs());
    rt::SetMessageBoxService(&boxes);
}

std::string PrintEndName(const ::testing::TestParamInfo<PrintEnd> &info)
{
    switch (info.param) {
    case PrintEnd::Printed: return "Printed";
    case PrintEnd::SavedAsPdf: return "SavedAsPdf";
    case PrintEnd::Refused: return "Refused";
    case PrintEnd::TextTooLong: return "TextTooLong";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Ends, CupsCloseDuringAPrint,
                         ::testing::Values(PrintEnd::Printed, PrintEnd::SavedAsPdf, PrintEnd::Refused,
                                           PrintEnd::TextTooLong),
                         PrintEndName);

// A main window whose closing work unloads every window, as the program's does.
class ClosingMainWindow : public rt::Window {
public:
    void Form_Unload(rt::UnloadMode) override { rt::Windows::unloadAll(); }
};

// The main window closed while a tool window prints, and the tool window's 印刷 clicked again
// just after: the main window's close unloads the tool window once its print is over, and the
// click queued for it starts nothing on the window being unloaded.
TEST_F(CupsPrinting, ClickOnAToolWindowAfterTheMainWindowsCloseStartsNoPrint)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    auto &main = rt::Windows::show<ClosingMainWindow>();
    auto &tool = rt::Windows::show<PrintingWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool, 60000));
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    QTimer::singleShot(0, &main, [&main] { main.windowHandle()->close(); });

    tool.printButton->click();

    EXPECT_TRUE(tool.loadedWhenThePrintEnded);
    const ulong at = ulong(QTest::lastMouseTimestamp) + 100000;
    testsupport::QueueClick(tool.printButton, at, at + 80);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return !rt::Windows::isLoaded<ClosingMainWindow>() && !rt::Windows::isLoaded<PrintingWindow>(); }, 60000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_EQ(Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60)).size(), jobsBefore + 1)
        << "one job: the click after the close printed nothing";
    EXPECT_TRUE(boxes.shown().empty());
}

// A server that stops answering while the program follows a job it took: the job is the
// printer's, nothing is said, and the program asks again until the server answers; it prints.
TEST_F(CupsPrinting, ServerSilentWhileTheJobIsFollowedSaysNothingAndTheJobPrints)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().Jobs().size();
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::GetJobAttributes);
    const GuiWaitsDuring gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_EQ(gui.RanOut(), 0) << "following the job holds no one";
    EXPECT_EQ(gui.Blocked(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.Failed(); }, 60000)) << "the job was asked about";
    silent.Recover();
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(pdfIn(dataFolder.path()).isEmpty());
    ExpectOneMoreJobPrinted(jobsBefore);
}

// A server whose answers come, each within the wait for one answer, but together after the
// print's bound: the sheet is saved as a PDF, and the job the server takes late is canceled.
// Here the job has printed by the time the cancel reaches the server: the teacher is told that
// it printed after all.
TEST_F(CupsPrinting, JobTakenAfterTheBoundThatPrintedIsToldAsPrinted)
{
    testsupport::SilentPrintServer slow;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::vector<testsupport::PrintJobRecord> jobsBefore =
        Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60));
    slow.FailAt(Fault::Slow, testsupport::SilentPrintServer::CreateJob);
    const GuiWaitsDuring gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_EQ(gui.RanOut(), 1) << "the slow answers cost one bound";
    slow.HoldNewConnections();
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, savedInsteadMessage(QStringLiteral("プリンター「%1」").arg(Server().Queue()), pdf));
    const auto printed = Server().WaitForEndedJobs(jobsBefore.size() + 1, std::chrono::seconds(60));
    slow.Recover();
    ASSERT_TRUE(AwaitFollowedJobs()) << "the job taken late was settled";
    const auto givenUp = jobsSince(jobsBefore, printed);
    ASSERT_EQ(givenUp.size(), 1u);
    EXPECT_TRUE(givenUp[0].completed()) << "job state " << givenUp[0].state;
    ExpectGivenUpJobsToldAsTheServerEndedThem(givenUp, boxes, Server().Queue(), pdf);
}

// The print server is the one the configuration names, with its port: a host and port of this
// machine, by name or by address. Its printer prints; when it falls silent, the message names
// the printer that answered through it.
class CupsServerAtAPort : public CupsPrintingTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(CupsServerAtAPort, ServerNamedWithItsPortIsAsked)
{
    testsupport::SilentPrintServer relay(testsupport::SilentPrintServer::Listen::Tcp, QString::fromUtf8(GetParam()));
    ASSERT_TRUE(relay.Listening());
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    ExpectOneMoreJobPrinted(jobsBefore);

    relay.FailAt(Fault::Silent, testsupport::SilentPrintServer::AnyRequest);
    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, savedInsteadMessage(QStringLiteral("プリンター「%1」").arg(Server().Queue()), pdf));
}

INSTANTIATE_TEST_SUITE_P(Hosts, CupsServerAtAPort, ::testing::Values("localhost", "127.0.0.1"),
                         [](const auto &info) {
                             return std::string(info.param[0] == 'l' ? "Localhost" : "LoopbackAddress");
                         });

// A server that drops the connection of the print's first question and answers the next: the
// printer answered, and the sheet prints without a word.
TEST_F(CupsPrinting, ConnectionDroppedAtTheFirstAskAndThenAnsweredPrints)
{
    testsupport::SilentPrintServer dropping;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    dropping.FailAt(Fault::DropOnce, testsupport::SilentPrintServer::AnyRequest);

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_TRUE(dropping.Failed()) << "the first question's connection was dropped";
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    ExpectOneMoreJobPrinted(jobsBefore);
}

// A server that answered a print and then went away (its socket gone): the message says it
// could not be reached, naming its printer, never that no printer is set.
TEST_F(CupsPrinting, ServerWhoseSocketVanishedAfterAPrintIsToldAsUnreachable)
{
    testsupport::SilentPrintServer relay;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(AwaitFollowedJobs());
    ASSERT_TRUE(boxes.shown().empty());

    relay.Vanish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(relay.Address()); }, 60000));
    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」に接続できなかったため、印刷した内容をPDFファイル「%2」に保存しました。"
                             "(印刷サーバーが見つかりませんでした)")
                  .arg(Server().Queue(), QDir::toNativeSeparators(pdf)));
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
    const GuiWaitsDuring gui;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    EXPECT_EQ(gui.RanOut(), 1) << "the silence cost one bound";
    EXPECT_EQ(gui.Blocked(), 0) << "the program ran its events while it waited";
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              savedInsteadMessage(QStringLiteral("印刷サーバー「%1」").arg(listener.fullServerName()), pdf));
}

// Where the sheet goes is asked once, when the print begins: drawing it (the page's size
// read for its layout) never waits on the print system.
TEST_F(ServerThatNeverAnswers, DrawingTheSheetNeverWaits)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    int readingThePageWaited = -1;

    EXPECT_TRUE(rt::PrintSheet(Printer::Instance(), rt::PrintFailureTail::ShowPrinterNotSet, [&](Printer &p) {
        const GuiWaitsDuring reading;
        const double width = p.ScaleWidth();
        const double height = p.ScaleHeight();
        readingThePageWaited = reading.Waits();
        rt::PrintPageSetup(p, Printer::Portrait, rt::ScaleTwips, 3);
        p.Line(0, 0, width / 2, height / 2);
    }));

    EXPECT_EQ(readingThePageWaited, 0);
    EXPECT_EQ(boxes.shown().size(), 1u) << "the sheet was saved as a PDF";
}

// A server the configuration names with nothing behind it (a socket path, the local host at a
// port where nothing listens): the server cannot be reached; it is not that no printer is set.
struct NothingBehind {
    const char *name;
    bool socket;   // else the local host at a port where nothing listens
    const char *cause;
};

void PrintTo(const NothingBehind &server, std::ostream *out) { *out << server.name; }

class ConfiguredServerWithNothingBehindIt : public ::testing::TestWithParam<NothingBehind> {};

TEST_P(ConfiguredServerWithNothingBehindIt, SheetBecomesThePdfAndTheMessageSaysItCouldNotBeReached)
{
    QTemporaryDir folder;
    const QString server = GetParam().socket ? QDir(folder.path()).filePath(QStringLiteral("none.sock"))
                                             : QStringLiteral("localhost:1");
    const testsupport::ScopedPrintServerAddress address(server);
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("印刷サーバー「%1」に接続できなかったため、印刷した内容をPDFファイル「%2」に保存しました。(%3)")
                  .arg(server, QDir::toNativeSeparators(pdf), QString::fromUtf8(GetParam().cause)));
}

INSTANTIATE_TEST_SUITE_P(Servers, ConfiguredServerWithNothingBehindIt,
                         ::testing::Values(NothingBehind{"Socket", true, "印刷サーバーが見つかりませんでした"},
                                           NothingBehind{"LocalPort", false, "印刷サーバーが接続を受け付けませんでした"}),
                         [](const auto &info) { return std::string(info.param.name); });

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

// ---- A sheet is kept unless the server says it printed; one click, one job; one print, one box

QString untraceableMessage(const QString &queue, const QString &pdf)
{
    return QStringLiteral("プリンター「%1」は印刷を受け付けましたが、印刷できたかどうかを印刷サーバーから知ることができない"
                          "ため、印刷した内容をPDFファイル「%2」に保存しました。")
        .arg(queue, QDir::toNativeSeparators(pdf));
}

// Where the server cannot tell what became of a job it took: a server without job history
// whose held job is canceled (no event is sent for a job canceled before it printed), or whose
// queue is deleted under the waiting job, or that has no subscription left for the program. The
// sheet is saved as a PDF and the teacher told that the printer took it, that its end cannot be
// followed, and where the PDF is; the box that told it held is replaced.
enum class EndNotLearnt { HeldJobCanceled, QueueDeleted, NoFreeSubscription };

class CupsEndNotLearnt : public ::testing::TestWithParam<EndNotLearnt> {};

TEST_P(CupsEndNotLearnt, SheetIsSavedAndTheTeacherToldThePrinterTookIt)
{
    const EndNotLearnt end = GetParam();
    testsupport::PrivatePrintServer server;
    const int maxSubscriptions = end == EndNotLearnt::NoFreeSubscription ? 1 : 0;
    if (const QString why = server.Start({.keepsJobHistory = false, .maxSubscriptions = maxSubscriptions}); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    std::unique_ptr<testsupport::HoldingDefaultQueue> held;
    if (end != EndNotLearnt::NoFreeSubscription) {
        held = std::make_unique<testsupport::HoldingDefaultQueue>(server);
        ASSERT_TRUE(held->WhyNot().isEmpty()) << held->WhyNot().toStdString();
    }
    const QString queue = held ? held->Queue() : server.Queue();
    if (end == EndNotLearnt::NoFreeSubscription) {
        ASSERT_GT(testsupport::TakeSubscription(queue), 0) << "another program holds the only subscription";
    }
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait)) << "the printer took the sheet";

    if (held) {
        ASSERT_TRUE(awaitMessage(boxes)) << "the job was told held";
        EXPECT_EQ(boxes.shown()[0].text,
                  QStringLiteral("印刷はプリンター「%1」の順番待ちに入っています。(印刷が保留されています)").arg(queue));
        if (end == EndNotLearnt::HeldJobCanceled) {
            ASSERT_TRUE(testsupport::CancelJobs(queue));
        } else {
            held->Delete();
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty()) << "the sheet was saved";
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, untraceableMessage(queue, pdf));
    if (held) {
        ASSERT_EQ(boxes.shown().size(), 2u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(boxes.closed(), QStringList{boxes.shown()[0].text}) << "the box that told it held is replaced";
    } else {
        EXPECT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(server.OutputFiles().size(), 1u) << "the sheet was printed, and is not told as lost";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, CupsEndNotLearnt,
                         ::testing::Values(EndNotLearnt::HeldJobCanceled, EndNotLearnt::QueueDeleted,
                                           EndNotLearnt::NoFreeSubscription),
                         [](const auto &info) {
                             switch (info.param) {
                             case EndNotLearnt::HeldJobCanceled: return std::string("HeldJobCanceled");
                             case EndNotLearnt::QueueDeleted: return std::string("QueueDeleted");
                             case EndNotLearnt::NoFreeSubscription: return std::string("NoFreeSubscription");
                             }
                             return std::string();
                         });

// A server whose policy forbids printing answers the job with HTTP 403: the teacher is told, in
// the program's own words, that the server does not allow the print; never the library's
// "Forbidden".
TEST(CupsDenyingServer, RefusalByPolicyIsToldInTheProgramsWords)
{
    testsupport::PrivatePrintServer server;
    testsupport::PrintServerOptions options;
    options.deniesPrinting = true;
    if (const QString why = server.Start(options); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    EXPECT_FALSE(printMarkedSheet(Printer::Portrait)) << "the window keeps its data for another try";

    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。(印刷サーバーがこの印刷を許可していません)")
                  .arg(server.Queue()))
        << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(server.Jobs().empty());
}

// A terminal of the test's own (a pseudo-terminal) for a program it starts: the program's
// controlling terminal, as when the teacher started it from a terminal window.
class PseudoTerminal {
public:
    PseudoTerminal()
        : m_side(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        if (m_side >= 0 && ::grantpt(m_side) == 0 && ::unlockpt(m_side) == 0)
            m_path = ::ptsname(m_side);
    }
    ~PseudoTerminal()
    {
        if (m_side >= 0)
            ::close(m_side);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool Open() const { return !m_path.isEmpty(); }
    // Makes the terminal the controlling one of the program the process starts.
    void ControlTheProgramOf(QProcess &process) const
    {
        process.setChildProcessModifier([path = m_path] {
            ::setsid();
            const int terminal = ::open(path.constData(), O_RDWR);
            ::ioctl(terminal, TIOCSCTTY, 0);
        });
    }
    // What the program wrote on the terminal.
    QByteArray Written() const
    {
        QByteArray written;
        char buffer[4096];
        for (ssize_t got; (got = ::read(m_side, buffer, sizeof buffer)) > 0;)
            written.append(buffer, got);
        return written;
    }

private:
    int m_side = -1;
    QByteArray m_path;
};

// A run of this program started from a terminal prints to a server that asks for a password
// (HTTP 401, Basic): it says what the GUI thread's waits came to, whether its print's work
// ended, and what the teacher was told.
TEST(CupsPasswordAsked, DISABLED_PrintsFromATerminal)
{
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    const GuiWaitsDuring waits;
    printMarkedSheet(Printer::Portrait);
    const bool ended = QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000);
    std::printf("waits run out: %d\nwork ended: %d\n", waits.RanOut(), int(ended));
    for (const QString &text : boxes.texts())
        std::printf("told: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    std::exit(0);
}

// A server that asks for a password is answered with none: the print fails at once, without
// waiting out its bound and without a prompt on the terminal the program was started from (no
// one types there), and the teacher is told that the server asked who prints.
TEST_F(CupsPrinting, ServerAskingForAPasswordIsToldAtOnceAndNothingIsAskedOnTheTerminal)
{
    testsupport::SilentPrintServer relay;
    relay.FailAt(Fault::AsksPassword, testsupport::SilentPrintServer::CreateJob);
    const PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    QProcess run;
    terminal.ControlTheProgramOf(run);
    startOwnTest(run, QStringLiteral("CupsPasswordAsked.DISABLED_PrintsFromATerminal"));

    ASSERT_TRUE(run.waitForFinished(180000));

    const QString told = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(relay.Failed()) << "the server asked for a password";
    EXPECT_TRUE(told.contains(QStringLiteral("\nwaits run out: 0\nwork ended: 1\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(
        QStringLiteral("\ntold: プリンター「%1」が印刷を受け付けませんでした。(印刷サーバーが利用者の確認を求めました)\n")
            .arg(Server().Queue())))
        << told.toStdString();
    EXPECT_EQ(terminal.Written(), QByteArray()) << "nothing is asked on the terminal";
    EXPECT_EQ(run.exitCode(), 0) << QString::fromLocal8Bit(run.readAllStandardError()).toStdString();
}

// A server that asks for a password at every question of one kind is given none: asked at the
// question for its default printer, the sheet is saved as a PDF and the cause told is the
// server asking who prints (not a lost connection); asked at every question about the job it
// took, the job's end cannot be learnt, its following ends, the sheet is saved and the teacher
// told that the printer took it.
struct PasswordAsked {
    const char *name;
    int operation;
    bool jobTaken;
};

void PrintTo(const PasswordAsked &asked, std::ostream *out) { *out << asked.name; }

class CupsPasswordAskedAt : public CupsPrintingTest, public ::testing::WithParamInterface<PasswordAsked> {};

TEST_P(CupsPasswordAskedAt, SheetIsSavedAndTheTrueCauseIsTold)
{
    const PasswordAsked asked = GetParam();
    testsupport::SilentPrintServer relay;
    relay.FailAt(Fault::AsksPassword, asked.operation);
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());

    printMarkedSheet(Printer::Portrait);

    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000)) << "the job's following ended";
    EXPECT_TRUE(relay.Failed()) << "the server asked for a password";
    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty()) << "the sheet was saved";
    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[0].text,
              asked.jobTaken ? untraceableMessage(Server().Queue(), pdf)
                             : QStringLiteral("印刷サーバー「%1」に接続できなかったため、印刷した内容をPDFファイル「%2」に"
                                              "保存しました。(印刷サーバーが利用者の確認を求めました)")
                                   .arg(relay.Address(), QDir::toNativeSeparators(pdf)));
}

INSTANTIATE_TEST_SUITE_P(Questions, CupsPasswordAskedAt,
                         ::testing::Values(PasswordAsked{"DefaultPrinter", testsupport::SilentPrintServer::GetDefaultPrinter, false},
                                           PasswordAsked{"JobState", testsupport::SilentPrintServer::GetJobAttributes, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The answer to the document's end withheld until the server has printed the job: the sheet is
// saved as a PDF within the bound, and when the server answers again the teacher is told that it
// printed, in a box that replaces the first: the teacher ends reading "printed".
TEST_F(CupsPrinting, LateDocumentEndOfAPrintedJobEndsInOneBoxThatSaysPrinted)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::DocumentEndAnswer);

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    const QString pdf = pdfIn(dataFolder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    ASSERT_TRUE(jobs.back().completed()) << "the server printed the job; state " << jobs.back().state;
    silent.Recover();
    ASSERT_TRUE(AwaitFollowedJobs());
    ASSERT_EQ(boxes.shown().size(), 2u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[1].text, printedAnywayMessage(Server().Queue(), pdf));
    EXPECT_EQ(boxes.closed(), QStringList{boxes.shown()[0].text}) << "the box that said it did not answer is replaced";
}

// A print whose sheet cannot be saved either (its folder is gone), behind each way a print can
// end in a PDF: the message gives why the sheet was to be a PDF, and why it could not be saved;
// never that no printer is set. A configured server with nothing behind it cannot be reached.
enum class PdfCause {
    ServerSilent,
    ConnectionDropped,
    NothingAtTheSocket,
    PasswordAsked,
    JobAborted,
    JobCanceled,
    EndNotLearnt
};

class CupsPdfNotSaved : public CupsPrintingTest, public ::testing::WithParamInterface<PdfCause> {};

TEST_P(CupsPdfNotSaved, MessageGivesBothTrueCauses)
{
    const PdfCause cause = GetParam();
    const QString missing = QDir(dataFolder.path()).filePath(QStringLiteral("gone"));
    testsupport::SilentPrintServer relay;
    std::unique_ptr<testsupport::ScopedPrintServerAddress> nothing;
    std::unique_ptr<testsupport::DefaultTestQueue> queue;
    QString why;
    QString whyAlso; // a second true wording, where the server's answer races the job's end
    switch (cause) {
    case PdfCause::ServerSilent:
        relay.FailAt(Fault::Silent, testsupport::SilentPrintServer::AnyRequest);
        why = QStringLiteral("印刷サーバー「%1」が応答しなかったため").arg(relay.Address());
        break;
    case PdfCause::ConnectionDropped:
        relay.FailAt(Fault::Gone, testsupport::SilentPrintServer::AnyRequest);
        why = QStringLiteral("印刷サーバー「%1」に接続できなかったため(印刷サーバーとの接続が切れました)").arg(relay.Address());
        break;
    case PdfCause::NothingAtTheSocket: {
        const QString socket = QDir(dataFolder.path()).filePath(QStringLiteral("none.sock"));
        nothing = std::make_unique<testsupport::ScopedPrintServerAddress>(socket);
        why = QStringLiteral("印刷サーバー「%1」に接続できなかったため(印刷サーバーが見つかりませんでした)").arg(socket);
        break;
    }
    case PdfCause::PasswordAsked:
        relay.FailAt(Fault::AsksPassword, testsupport::SilentPrintServer::GetDefaultPrinter);
        why = QStringLiteral("印刷サーバー「%1」に接続できなかったため(印刷サーバーが利用者の確認を求めました)").arg(relay.Address());
        break;
    case PdfCause::JobAborted:
        queue = std::make_unique<testsupport::AbortingDefaultQueue>(Server());
        // The printer's own word on it, or the job's state where the server has not yet kept
        // the printer's word when it tells the job's end.
        why = QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため"
                             "(Unable to open parallel port: Not a directory)")
                  .arg(queue->Queue());
        whyAlso = QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため(プリンターで中止されました)")
                      .arg(queue->Queue());
        break;
    case PdfCause::JobCanceled:
        queue = std::make_unique<testsupport::FailingDefaultQueue>(Server());
        why = QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため(プリンターで取り消されました)")
                  .arg(queue->Queue());
        break;
    case PdfCause::EndNotLearnt:
        relay.FailAt(Fault::AsksPassword, testsupport::SilentPrintServer::GetJobAttributes);
        why = QStringLiteral("プリンター「%1」は印刷を受け付けましたが、印刷できたかどうかを印刷サーバーから知ることができないため")
                  .arg(Server().Queue());
        break;
    }
    if (queue) {
        ASSERT_TRUE(queue->WhyNot().isEmpty()) << queue->WhyNot().toStdString();
    }
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, missing);

    printMarkedSheet(Printer::Portrait);

    ASSERT_TRUE(awaitMessage(boxes));
    const auto told = [&](const QString &reason) {
        return QStringLiteral("%1、印刷した内容をPDFファイルにしましたが、フォルダー「%2」に保存できませんでした。"
                              "(フォルダー「%2」が見つかりません)")
            .arg(reason, QDir::toNativeSeparators(missing));
    };
    const QString shown = boxes.shown()[0].text;
    EXPECT_TRUE(shown == told(why) || (!whyAlso.isEmpty() && shown == told(whyAlso))) << shown.toStdString();
    relay.Recover();
    ASSERT_TRUE(AwaitFollowedJobs());
}

INSTANTIATE_TEST_SUITE_P(Causes, CupsPdfNotSaved,
                         ::testing::Values(PdfCause::ServerSilent, PdfCause::ConnectionDropped,
                                           PdfCause::NothingAtTheSocket, PdfCause::PasswordAsked, PdfCause::JobAborted,
                                           PdfCause::JobCanceled, PdfCause::EndNotLearnt),
                         [](const auto &info) {
                             switch (info.param) {
                             case PdfCause::ServerSilent: return std::string("ServerSilent");
                             case PdfCause::ConnectionDropped: return std::string("ConnectionDropped");
                             case PdfCause::NothingAtTheSocket: return std::string("NothingAtTheSocket");
                             case PdfCause::PasswordAsked: return std::string("PasswordAsked");
                             case PdfCause::JobAborted: return std::string("JobAborted");
                             case PdfCause::JobCanceled: return std::string("JobCanceled");
                             case PdfCause::EndNotLearnt: return std::string("EndNotLearnt");
                             }
                             return std::string();
                         });

// Clicks as the desktop delivers them, through the window, around a print: a press within the
// double-click interval of the press before (press to press, the presses discarded during the
// print included) belongs to the click; one beyond it is a click of its own and prints; a press
// on another control is a click of its own whenever it comes.
TEST_F(CupsPrinting, ClicksThroughTheWindowArePressToPressAroundThePrint)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    auto &window = rt::Windows::show<PrintingWindowOf<2>>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(interval > 350 && interval < 550) << "the times below are chosen around a 400 ms interval";
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    ulong at = ulong(QTest::lastMouseTimestamp) + 100000;
    // The print takes the events' time from the first release to 580 ms: the press at 300 ms
    // comes while it prints.
    window.sheet = [&at, &window](Printer &p) {
        if (window.prints == 1)
            testsupport::QueueWindowClick(window.printButton, at + 300, at + 380);
        rt::BusyScope::DiscardQueuedInput();
        rt::PrintPageSetup(p, Printer::Portrait, rt::ScaleTwips, 3);
        p.Circle(2500, 4000, 1500);
    };

    testsupport::QueueWindowClick(window.printButton, at, at + 80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.prints > 0; }, 60000));
    testsupport::QueueWindowClick(window.printButton, at + 600, at + 680);
    testsupport::QueueWindowClick(window.otherButton, at + 700, at + 780);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.prints, 1) << "a triple click is one print";
    EXPECT_EQ(window.otherClicks, 1) << "a press on another control is its own click";

    // Two clicks 550 ms apart, each held 200 ms: two prints.
    at += 10000;
    testsupport::QueueWindowClick(window.printButton, at, at + 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.prints == 2; }, 60000));
    testsupport::QueueWindowClick(window.printButton, at + 550, at + 750);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.prints == 3; }, 60000)) << "a second click 550 ms on prints";
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_EQ(Server().WaitForEndedJobs(jobsBefore + 3, std::chrono::seconds(60)).size(), jobsBefore + 3);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
}

// A run that ends while a job it printed is followed leaves no subscription on the server.
// The run is a fresh one of this program, printing to a queue that holds its job.
TEST(CupsRunEndChild, DISABLED_PrintsAndEndsWhileTheJobIsFollowed)
{
    const QString queue = qEnvironmentVariable("SANSU_TEST_HELD_QUEUE");
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(awaitMessage(boxes)) << "the job was told held";
    std::printf("followed: %d, subscriptions: %d\n", rt::JobsFollowed(), testsupport::SubscriptionsOf(queue));
    std::fflush(stdout);
    std::exit(0);
}

// A private server whose default queue holds every job until it is canceled.
class CupsHeldJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString why = server.Start(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        held.emplace(server);
        ASSERT_TRUE(held->WhyNot().isEmpty()) << held->WhyNot().toStdString();
    }

    testsupport::PrivatePrintServer server;
    std::optional<testsupport::HoldingDefaultQueue> held;
};

using CupsRunEnd = CupsHeldJob;

TEST_F(CupsRunEnd, RunEndedWhileAJobIsFollowedLeavesNoSubscription)
{
    QProcess run;
    QProcessEnvironment queue;
    queue.insert(QStringLiteral("SANSU_TEST_HELD_QUEUE"), held->Queue());
    startOwnTest(run, QStringLiteral("CupsRunEndChild.DISABLED_PrintsAndEndsWhileTheJobIsFollowed"), queue);

    ASSERT_TRUE(run.waitForFinished(120000));

    const QString told = QString::fromLocal8Bit(run.readAllStandardOutput());
    EXPECT_TRUE(told.contains(QStringLiteral("followed: 1, subscriptions: 1"))) << told.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << QString::fromLocal8Bit(run.readAllStandardError()).toStdString();
    EXPECT_EQ(testsupport::SubscriptionsOf(held->Queue()), 0) << "the run's subscription was canceled as it ended";
}

// A followed job's subscription is taken for the short lease set, renewed while the job waits
// (the lease's end the server keeps moves on), and canceled when the job ends.
using CupsLease = CupsHeldJob;

TEST_F(CupsLease, FollowedJobsSubscriptionIsRenewedAndCanceledAtTheJobsEnd)
{
    rt::printserver::SetLeaseTimes({std::chrono::seconds(60), std::chrono::milliseconds(200)});
    const auto ownTimes = qScopeGuard([] { rt::printserver::SetLeaseTimes({}); });
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    ASSERT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(awaitMessage(boxes)) << "the job was told held";
    const QList<qint64> leaseEnds = server.SubscriptionLeaseEnds();
    ASSERT_EQ(leaseEnds.size(), 1);
    EXPECT_LE(leaseEnds.front(), QDateTime::currentSecsSinceEpoch() + 60) << "the lease is the short one asked for";

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<qint64> now = server.SubscriptionLeaseEnds();
            return now.size() == 1 && now.front() > leaseEnds.front();
        },
        60000))
        << "the lease was renewed";
    ASSERT_TRUE(testsupport::CancelJobs(held->Queue()));
    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    EXPECT_EQ(testsupport::SubscriptionsOf(held->Queue()), 0) << "the subscription was canceled at the job's end";
}

// ---- A job's end is the one the server tells, of that job

// A server that keeps no job history and tells no job's end (its notifications carry no
// event, or it asks a password for them): the teacher is told that whether the sheet printed
// cannot be learnt, both for a job the printer took and for one given up on in the silence (its
// sheet saved, then canceled), which is never told as printed.
struct UntoldEnd {
    const char *name;
    bool givenUp;      // the server falls silent in the middle of the document
    bool asksPassword; // the server asks a password at every question for the notifications
};

void PrintTo(const UntoldEnd &end, std::ostream *out) { *out << end.name; }

class CupsJobEndUntold : public ::testing::TestWithParam<UntoldEnd> {};

TEST_P(CupsJobEndUntold, TeacherIsToldThatItCannotBeKnown)
{
    const UntoldEnd end = GetParam();
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start({.keepsJobHistory = false, .tellsJobEnds = false}); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    testsupport::SilentPrintServer silent;
    ASSERT_TRUE(silent.Listening());
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    if (end.givenUp)
        silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::SendDocument, 4096);
    if (end.asksPassword)
        silent.FailAt(Fault::AsksPassword, testsupport::SilentPrintServer::GetNotifications);

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));

    if (end.givenUp)
        silent.Recover();
    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty()) << "the sheet was saved";
    QStringList told;
    if (end.givenUp)
        told << savedInsteadMessage(QStringLiteral("プリンター「%1」").arg(server.Queue()), pdf)
             << QStringLiteral("プリンター「%1」は遅れて応答しましたが、印刷できたかどうかは印刷サーバーから知ることができません。"
                               "印刷した内容はPDFファイル「%2」に保存してあります。")
                    .arg(server.Queue(), QDir::toNativeSeparators(pdf));
    else
        told << untraceableMessage(server.Queue(), pdf);
    EXPECT_EQ(boxes.texts(), told);
    if (end.givenUp) {
        EXPECT_EQ(boxes.closed(), QStringList{told.front()}) << "the later box replaces the first";
    }
    EXPECT_EQ(server.OutputFiles().size(), end.givenUp ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Jobs, CupsJobEndUntold,
                         ::testing::Values(UntoldEnd{"TakenByThePrinter", false, false},
                                           UntoldEnd{"GivenUpInTheSilence", true, false},
                                           UntoldEnd{"NotificationsAskAPassword", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A server that keeps no job history tells each job's end among the ends of the other jobs of
// its printer. Here someone else's job ahead of the sheet is canceled while the sheet waits
// behind it, and the sheet then prints: the other job's end is not the sheet's, nothing is said.
TEST(CupsJobEndOfAnother, AnothersCanceledJobIsNotTheSheets)
{
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start({false}); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    testsupport::SlowDefaultQueue slow(server);
    ASSERT_TRUE(slow.WhyNot().isEmpty()) << slow.WhyNot().toStdString();
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    const int other = testsupport::SubmitOtherJob(slow.Queue(), folder.path());
    ASSERT_GT(other, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto jobs = server.Jobs(slow.Queue());
            return !jobs.empty() && jobs.front().id == other && jobs.front().printing();
        },
        60000))
        << "the other job is printing";

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait)) << "the sheet waits behind the other job";
    ASSERT_TRUE(testsupport::CancelOtherJob(slow.Queue(), other));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto jobs = server.Jobs(slow.Queue());
            return std::none_of(jobs.begin(), jobs.end(), [&](const auto &job) { return job.id == other; });
        },
        60000))
        << "the other job ended";
    slow.Release();

    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pdfIn(folder.path()).isEmpty());
    EXPECT_EQ(server.OutputFiles().size(), 1u) << "the sheet printed";
}

// A server that keeps no job history tells the end of every job of the sheet's printer, of
// each kind: here someone else's job on the queue where the sheet waits held prints at once
// and ends completed, canceled by its printer or aborted, before the sheet is canceled (which
// the server tells by no event). The other job's end is not the sheet's: the sheet is saved
// and the teacher told that its end cannot be learnt.
enum class OthersEnd { Completed, CanceledByThePrinter, Aborted };

void PrintTo(OthersEnd end, std::ostream *out) { *out << int(end); }

class CupsJobEndOfAnotherKind : public ::testing::TestWithParam<OthersEnd> {};

TEST_P(CupsJobEndOfAnotherKind, IsNotTakenForTheSheets)
{
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start({false}); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    std::unique_ptr<testsupport::DefaultTestQueue> queue;
    switch (GetParam()) {
    case OthersEnd::Completed: queue = std::make_unique<testsupport::HoldingDefaultQueue>(server); break;
    case OthersEnd::CanceledByThePrinter: queue = std::make_unique<testsupport::FailingDefaultQueue>(server); break;
    case OthersEnd::Aborted: queue = std::make_unique<testsupport::AbortingDefaultQueue>(server); break;
    }
    ASSERT_TRUE(queue->WhyNot().isEmpty()) << queue->WhyNot().toStdString();
    ASSERT_TRUE(testsupport::HoldJobs(queue->Queue()));
    QTemporaryDir folder;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder.path());
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    EXPECT_TRUE(printMarkedSheet(Printer::Portrait));
    ASSERT_TRUE(awaitMessage(boxes)) << "the sheet was told held";
    const int other = testsupport::SubmitOtherJob(queue->Queue(), folder.path(), true);
    ASSERT_GT(other, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto jobs = server.Jobs(queue->Queue());
            return std::none_of(jobs.begin(), jobs.end(), [&](const auto &job) { return job.id == other; });
        },
        60000))
        << "the other job ended";
    ASSERT_TRUE(testsupport::CancelJobs(queue->Queue()));

    ASSERT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, 60000));
    const QString pdf = pdfIn(folder.path());
    ASSERT_FALSE(pdf.isEmpty()) << "the sheet was saved";
    ASSERT_EQ(boxes.shown().size(), 2u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[1].text, untraceableMessage(queue->Queue(), pdf));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CupsJobEndOfAnotherKind,
                         ::testing::Values(OthersEnd::Completed, OthersEnd::CanceledByThePrinter, OthersEnd::Aborted),
                         [](const auto &info) {
                             switch (info.param) {
                             case OthersEnd::Completed: return std::string("Completed");
                             case OthersEnd::CanceledByThePrinter: return std::string("CanceledByThePrinter");
                             case OthersEnd::Aborted: return std::string("Aborted");
                             }
                             return std::string();
                         });

} // namespace
