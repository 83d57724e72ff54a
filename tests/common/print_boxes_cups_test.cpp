// What a print tells, through a private CUPS server: a job the server stopped is told in the
// server's words with its sheet saved at once; each print's boxes are its own (a later word
// replaces that print's box only, and a click meant for the box replaced never answers the
// later one); a job still followed when the program ends has its sheet saved and told.

#include "common/drawing/print_system.h"
#include "common/drawing/printer.h"
#include "common/messagebox.h"
#include "common/sheet_helpers.h"
#include "common/window.h"
#include "support/child_test_run.h"
#include "support/cups_printing_test.h"
#include "support/print_queue_faults.h"
#include "support/private_print_server.h"
#include "support/scripted_services.h"
#include "support/silent_print_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

namespace {

using rt::Printer;
using testsupport::CupsPrintingTest;
using Fault = testsupport::SilentPrintServer::Fault;

bool printSheet()
{
    Printer &printer = Printer::Instance();
    return rt::PrintSheet(printer, rt::PrintFailureTail::ShowPrinterNotSet, [](Printer &p) {
        rt::PrintPageSetup(p, Printer::Portrait, rt::ScaleTwips, 3);
        rt::PrintHeaderBox(p, rt::HeaderBoxForm::Twips, QStringLiteral("ならべかえ"));
        p.Circle(2500, 4000, 1500);
    });
}

QStringList pdfsIn(const QString &folder)
{
    QStringList paths;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("sansu-*.pdf")}, QDir::Files, QDir::Name))
        paths << QDir(folder).filePath(name);
    return paths;
}

QString waitingText(const QString &queue)
{
    return QStringLiteral("印刷はプリンター「%1」の順番待ちに入っています。(印刷が保留されています)").arg(queue);
}

QString failedStart(const QString &queue)
{
    return QStringLiteral("プリンター「%1」は印刷を受け付けましたが印刷できなかったため、印刷した内容をPDFファイル「").arg(queue);
}

// The program's message boxes shown on the screen now.
QList<QMessageBox *> shownBoxes()
{
    QList<QMessageBox *> shown;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            shown << box;
    return shown;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const QMessageBox *box : shownBoxes())
        texts << box->text();
    return texts;
}

void closeShownBoxes()
{
    for (QMessageBox *box : shownBoxes())
        box->done(QMessageBox::Ok);
}

// Runs the test's steps on the program's events, inside the real boxes' own event loops too, one
// at a time: each step runs when its condition holds. After a minute every box shown is closed,
// so that the print returns and the test fails on what it missed.
class StepsOnEvents {
public:
    struct Step {
        std::function<bool()> when;
        std::function<void()> then;
    };

    explicit StepsOnEvents(std::vector<Step> steps)
        : m_steps(std::move(steps))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
        m_giveUp.setSingleShot(true);
        QObject::connect(&m_giveUp, &QTimer::timeout, [this] { m_gaveUp = true; });
        m_giveUp.start(60000);
    }

    bool Done() const { return m_next == m_steps.size(); }
    bool GaveUp() const { return m_gaveUp; }

private:
    void poll()
    {
        if (m_gaveUp) {
            closeShownBoxes();
            return;
        }
        if (m_running || Done() || !m_steps[m_next].when())
            return;
        m_running = true;
        const std::size_t step = m_next++;
        m_steps[step].then();
        m_running = false;
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_running = false;
    bool m_gaveUp = false;
    QTimer m_poll;
    QTimer m_giveUp;
};

using CupsStoppedJob = CupsPrintingTest;

// A queue whose filter fails: the server stops the job ("Job stopped due to filter errors") with
// the printer idle and enabled. The job can never print by itself: its sheet is saved at once,
// told in the server's words, never as a paused printer; and the job is canceled, so that it
// cannot print a second copy later.
TEST_F(CupsStoppedJob, SheetIsSavedAndToldInTheServersWords)
{
    const testsupport::FilterFailingDefaultQueue failing(Server());
    ASSERT_TRUE(failing.WhyNot().isEmpty()) << failing.WhyNot().toStdString();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());

    EXPECT_TRUE(printSheet()) << "the printer took the sheet";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown().empty(); }, 60000));
    ASSERT_TRUE(AwaitFollowedJobs());
    const QStringList pdfs = pdfsIn(dataFolder.path());
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    const auto jobs = Server().Jobs(failing.Queue());
    ASSERT_EQ(jobs.size(), 1u);
    const QString serversWords = testsupport::JobPrinterMessage(jobs[0].id);
    EXPECT_FALSE(serversWords.isEmpty());
    EXPECT_EQ(boxes.shown()[0].text, failedStart(failing.Queue()) + QDir::toNativeSeparators(pdfs[0]) +
                                         QStringLiteral("」に保存しました。(%1)").arg(serversWords));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Server().Jobs(failing.Queue()).back().state == 7; }, 60000))
        << "the stopped job was canceled; state " << Server().Jobs(failing.Queue()).back().state;
}

using CupsPrintBoxes = CupsPrintingTest;

// Two jobs held on one queue show two boxes with the same words; the first job's end replaces
// its own box only: the second's stays on the screen.
TEST_F(CupsPrintBoxes, FirstHeldJobsEndLeavesTheSecondJobsBox)
{
    const testsupport::HoldingDefaultQueue held(Server());
    ASSERT_TRUE(held.WhyNot().isEmpty()) << held.WhyNot().toStdString();
    const QString queue = held.Queue();
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    rt::SetMessageBoxService(nullptr);
    const auto waitingShown = [&] { return shownTexts().count(waitingText(queue)); };
    QStringList afterTheFirstEnded;
    QStringList afterBothEnded;
    StepsOnEvents steps({
        {[&] { return waitingShown() == 1; }, [&] { printSheet(); }},
        {[&] { return waitingShown() == 2 && Server().Jobs(queue).size() == 2; },
         [&] { ASSERT_TRUE(testsupport::CancelOtherJob(queue, Server().Jobs(queue).front().id)); }},
        {[&] { return shownTexts().filter(failedStart(queue)).size() == 1; },
         [&] {
             afterTheFirstEnded = shownTexts();
             ASSERT_TRUE(testsupport::CancelOtherJob(queue, Server().Jobs(queue).back().id));
         }},
        {[&] { return shownTexts().filter(failedStart(queue)).size() == 2; },
         [&] {
             afterBothEnded = shownTexts();
             closeShownBoxes();
         }},
    });

    printSheet();

    ASSERT_TRUE(QTest::qWaitFor([&] { return (steps.Done() || steps.GaveUp()) && rt::JobsFollowed() == 0; }, 60000));
    closeShownBoxes();
    ASSERT_FALSE(steps.GaveUp()) << "boxes shown: " << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(afterTheFirstEnded.count(waitingText(queue)), 1) << "the second job's box is still shown";
    EXPECT_EQ(afterTheFirstEnded.size(), 2) << afterTheFirstEnded.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(afterBothEnded.count(waitingText(queue)), 0) << "each waiting box was replaced by its job's end";
    EXPECT_EQ(afterBothEnded.size(), 2) << afterBothEnded.join(QLatin1Char('\n')).toStdString();
}

// A print given up on whose PDF cannot be saved either tells so in the print's box; the server's
// later word that it printed after all replaces that box: one print, one box.
TEST_F(CupsPrintBoxes, UnsavedPdfAndPrintedAfterAllAreOneBox)
{
    testsupport::SilentPrintServer silent;
    const QString missing = QDir(dataFolder.path()).filePath(QStringLiteral("gone"));
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, missing);
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::DocumentEndAnswer);

    EXPECT_FALSE(printSheet());

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("保存できませんでした"))) << boxes.shown()[0].text.toStdString();
    const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    ASSERT_TRUE(jobs.back().completed()) << "the server printed the job; state " << jobs.back().state;
    silent.Recover();
    ASSERT_TRUE(AwaitFollowedJobs());
    ASSERT_EQ(boxes.shown().size(), 2u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("プリンター「%1」は遅れて応答し、印刷しました。").arg(Server().Queue()));
    EXPECT_EQ(boxes.closed(), QStringList{boxes.shown()[0].text}) << "the box that said the PDF was not saved is replaced";
}

// A clock that, read the first time once armed, first runs the given wait: the moment the
// program dates the PDF it saves, just before it readies the PDF's box.
class ClockThatWaitsOnce : public rt::ClockService {
public:
    QDateTime now() const override
    {
        if (std::function<void()> wait = std::exchange(m_wait, {}))
            wait();
        return QDateTime(QDate(2026, 4, 1), QTime(9, 0));
    }
    void Arm(std::function<void()> wait) { m_wait = std::move(wait); }

private:
    mutable std::function<void()> m_wait;
};

// Waits, without running the program's events, until the count reaches `target` (a minute at most).
bool spinUntil(const std::function<bool()> &reached)
{
    QElapsedTimer waiting;
    waiting.start();
    while (!reached() && waiting.elapsed() < 60000)
        std::this_thread::yield();
    return reached();
}

// The server's word that a job given up on printed after all comes while the sheet given up on
// is being saved and its box readied: the box shown says it printed, and no other box follows.
TEST_F(CupsPrintBoxes, LaterWordWhileThePdfsBoxIsReadiedIsTheBoxShown)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::DocumentEndAnswer);
    // The settling of the job given up on cancels its subscription, closes that connection and
    // its own, and then tells that the job printed.
    std::atomic<int> closedBefore{-1};
    silent.AtOperation(testsupport::SilentPrintServer::CancelSubscription, [&] { closedBefore = silent.ClosedByClients(); });
    rt::Installed<ClockThatWaitsOnce> clock;
    bool printedBeforeTheBox = false;
    clock.Arm([&] {
        const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
        printedBeforeTheBox = jobs.size() == jobsBefore + 1 && jobs.back().completed();
        silent.Recover();
        spinUntil([&] { return closedBefore >= 0 && silent.ClosedByClients() >= closedBefore + 2; });
    });

    EXPECT_TRUE(printSheet());

    ASSERT_TRUE(printedBeforeTheBox);
    ASSERT_TRUE(AwaitFollowedJobs());
    const QStringList pdfs = pdfsIn(dataFolder.path());
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("プリンター「%1」は遅れて応答し、印刷しました。保存したPDFファイル「%2」もそのまま残っています。")
                  .arg(Server().Queue(), QDir::toNativeSeparators(pdfs[0])));
}

// The teacher clicks the OK of the box that said the printer did not answer at the moment the
// later word that it printed replaces it, at the same place: the click does not answer the later
// box, which stays until it is answered on its own.
TEST_F(CupsPrintBoxes, ClickMeantForTheReplacedBoxLeavesTheLaterWordShown)
{
    testsupport::SilentPrintServer silent;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    silent.FailAt(Fault::Silent, testsupport::SilentPrintServer::DocumentEndAnswer);
    rt::SetMessageBoxService(nullptr);
    const QString printed = QStringLiteral("遅れて応答し、印刷しました");
    QPointer<QMessageBox> later;
    bool clickedAtOnce = false;
    bool shownAfterTheClick = false;
    StepsOnEvents steps({
        {[&] { return !shownTexts().filter(QStringLiteral("応答しなかったため")).isEmpty(); },
         [&] {
             const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
             ASSERT_TRUE(jobs.size() == jobsBefore + 1 && jobs.back().completed());
             silent.Recover();
         }},
        // As soon as the later box shows, a press and release on its OK, where the earlier OK was.
        {[&] {
             for (QMessageBox *box : shownBoxes())
                 if (box->text().contains(printed))
                     later = box;
             return later != nullptr;
         },
         [&] {
             QTest::mouseClick(later->button(QMessageBox::Ok), Qt::LeftButton);
             QTest::keyClick(later, Qt::Key_Return);
             clickedAtOnce = true;
         }},
        {[&] { return !later || later->button(QMessageBox::Ok)->isEnabled(); },
         [&] {
             shownAfterTheClick = later && later->isVisible();
             if (later)
                 QTest::mouseClick(later->button(QMessageBox::Ok), Qt::LeftButton);
         }},
    });

    printSheet();

    ASSERT_TRUE(QTest::qWaitFor([&] { return (steps.Done() || steps.GaveUp()) && rt::JobsFollowed() == 0; }, 60000));
    closeShownBoxes();
    ASSERT_FALSE(steps.GaveUp()) << "boxes shown: " << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(clickedAtOnce);
    EXPECT_TRUE(shownAfterTheClick) << "the later word stayed on the screen after the click meant for the earlier box";
    EXPECT_TRUE(later.isNull() || !later->isVisible()) << "a click once the later box took input answered it";
}

using CupsGivenUpJob = CupsPrintingTest;

// The server freezes with the job's creation on its way: the program gives up, saving the sheet;
// once the server takes up again it creates the job, and the program cancels it when the server
// names it. No empty job is left waiting in the queue.
TEST_F(CupsGivenUpJob, JobCreatedAfterTheProgramGaveUpIsCanceled)
{
    testsupport::SilentPrintServer relay;
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, dataFolder.path());
    const std::size_t jobsBefore = Server().WaitForEndedJobs(Server().Jobs().size(), std::chrono::seconds(60)).size();
    testsupport::PrivatePrintServer &server = Server();
    std::atomic<int> closedBefore{-1};
    relay.AtOperation(testsupport::SilentPrintServer::CreateJob, [&] {
        closedBefore = relay.ClosedByClients();
        server.Freeze();
    });

    EXPECT_TRUE(printSheet()) << "the sheet is saved as a PDF";

    // The server thaws once the program could have stopped waiting for the job's creation: its
    // connection closed, or the wait for one answer passed since the print gave up.
    (void)QTest::qWaitFor([&] { return relay.ClosedByClients() > closedBefore; }, int(rt::PrintSystemWait.count()) + 500);
    server.Thaw();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("応答しなかったため"))) << boxes.shown()[0].text.toStdString();
    EXPECT_EQ(pdfsIn(dataFolder.path()).size(), 1);
    const auto jobs = Server().WaitForEndedJobs(jobsBefore + 1, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), jobsBefore + 1) << "the job the server created late has ended";
    EXPECT_EQ(jobs.back().state, 7) << "canceled";
    ASSERT_TRUE(AwaitFollowedJobs());
    EXPECT_EQ(boxes.shown().size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
}

// The program ends while a job it printed is held: before it closes, the sheet is saved as a
// PDF and the teacher told where; no thread is left running. A fresh run of this program prints
// and ends the way the program ends, with its sanitizers watching.
TEST(CupsProgramEndChild, DISABLED_PrintsAndEndsWhileTheJobIsHeld)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, qEnvironmentVariable("SANSU_TEST_PDF_FOLDER"));
    // The teacher reads each real box and answers it once it takes an answer.
    QStringList read;
    QTimer teacher;
    teacher.setInterval(10);
    QObject::connect(&teacher, &QTimer::timeout, [&read] {
        for (QMessageBox *box : shownBoxes())
            if (box->button(QMessageBox::Ok)->isEnabled()) {
                read << box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
    });
    teacher.start();
    ASSERT_TRUE(printSheet());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }, 60000)) << "the job was told held";

    // The program ends as its main window's closing ends it: the windows it closes each ask the
    // application to quit; the first request ends its loop, the later one is still queued.
    QTimer::singleShot(0, [] {
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    });
    rt::RunProgramEvents();

    for (const QString &text : read)
        std::printf("box: %s\n", qPrintable(text));
    std::fflush(stdout);
}

TEST(CupsProgramEnd, HeldJobsSheetIsSavedAndToldBeforeTheProgramCloses)
{
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const testsupport::HoldingDefaultQueue held(server);
    ASSERT_TRUE(held.WhyNot().isEmpty()) << held.WhyNot().toStdString();
    QTemporaryDir folder;

    const testsupport::ChildTestRun run = testsupport::RunChildTest(
        QStringLiteral("CupsProgramEndChild.DISABLED_PrintsAndEndsWhileTheJobIsHeld"),
        {{QStringLiteral("SANSU_TEST_PDF_FOLDER"), folder.path()}}, 120000);

    ASSERT_TRUE(run.finished);
    const QString &said = run.output;
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.sanitizersSpoke()) << run.errors.toStdString();
    const QStringList pdfs = pdfsIn(folder.path());
    ASSERT_EQ(pdfs.size(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(
        QStringLiteral("box: プリンター「%1」は印刷を受け付けましたが、印刷が終わる前にプログラムを終了するため、"
                       "印刷した内容をPDFファイル「%2」に保存しました。(印刷が保留されています)")
            .arg(held.Queue(), QDir::toNativeSeparators(pdfs[0]))))
        << said.toStdString();
    EXPECT_TRUE(testsupport::CancelJobs(held.Queue()));
}

// The print server freezes at one exchange of a print (the job's creation, or asking about the
// job once it was taken) and never answers again; the program then ends. It ends within its
// bounds, the sheet saved as a PDF. A fresh run of this program prints and ends with its
// sanitizers watching, through the frozen server named by its environment.
TEST(CupsProgramEndChild, DISABLED_PrintsAndEndsWhileTheServerIsFrozen)
{
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, qEnvironmentVariable("SANSU_TEST_PDF_FOLDER"));
    testsupport::SilentPrintServer relay;
    relay.FailAt(Fault::Silent, qEnvironmentVariableIntValue("SANSU_TEST_FROZEN_AT"));
    QTimer teacher;
    teacher.setInterval(10);
    QObject::connect(&teacher, &QTimer::timeout, [] {
        for (QMessageBox *box : shownBoxes())
            if (box->button(QMessageBox::Ok)->isEnabled())
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    teacher.start();
    printSheet();
    // The exchange has reached the frozen server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.Failed(); }, 60000));

    QTimer::singleShot(0, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
    rt::RunProgramEvents();
}

TEST(CupsProgramEnd, FrozenServerDoesNotHoldTheProgramsEnd)
{
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    for (const int frozenAt : {testsupport::SilentPrintServer::CreateJob, testsupport::SilentPrintServer::GetJobAttributes}) {
        SCOPED_TRACE(testing::Message() << "frozen at operation " << frozenAt);
        const testsupport::HoldingDefaultQueue held(server);
        ASSERT_TRUE(held.WhyNot().isEmpty()) << held.WhyNot().toStdString();
        QTemporaryDir folder;

        // A program that waits on the frozen server never ends.
        const testsupport::ChildTestRun run = testsupport::RunChildTest(
            QStringLiteral("CupsProgramEndChild.DISABLED_PrintsAndEndsWhileTheServerIsFrozen"),
            {{QStringLiteral("SANSU_TEST_PDF_FOLDER"), folder.path()},
             {QStringLiteral("SANSU_TEST_FROZEN_AT"), QString::number(frozenAt)}},
            60000);

        ASSERT_TRUE(run.finished) << "the program's end waited on the frozen server";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_FALSE(run.sanitizersSpoke()) << run.errors.toStdString();
        EXPECT_EQ(pdfsIn(folder.path()).size(), 1) << "the sheet is saved";
        testsupport::CancelJobs(held.Queue());
    }
}

} // namespace
