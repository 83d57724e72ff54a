// Every sheet of every window printed on a printer whose A4 area is 18 36 577 806 points,
// narrower than the program's own PDF page, as the first print there after a wider printer was
// the one known: each tool window as opened and with its boxes at their least and most declared
// values, in each of its modes, the calculator's sheet and the main window's worksheet in each
// print style. The page the server received is judged by its ink: the page clips its drawing at
// the printer's area, so a sheet cut there leaves ink along that edge; no ink may reach it.

#include "blackboard/calculator_toolbar.h"
#include "blackboard/calculator_window.h"
#include "common/drawing/print_system.h"
#include "common/drawing/printer.h"
#include "main/menu_captions.h"
#include "main/tool_windows.h"
#include "tools/papers/grid_paper_window.h"
#include "declared_extremes.h"
#include "main_window_fixture.h"
#include "support/pdf_geometry.h"
#include "support/print_queue_faults.h"
#include "support/private_print_server.h"

#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

// A point is 1.4 pixels: the ink a clipped line leaves along the edge shows, and a print stays quick.
constexpr int JudgedDpi = 100;
constexpr int FollowedJobsBound = 120000;

class CupsEverySheetOnANarrowPrinter : public MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        auto server = std::make_unique<testsupport::PrivatePrintServer>();
        WhyNoServer() = server->Start();
        if (WhyNoServer().isEmpty())
            SharedServer() = std::move(server);
    }

    static void TearDownTestSuite() { SharedServer().reset(); }

    void SetUp() override
    {
        if (!SharedServer())
            GTEST_SKIP() << WhyNoServer().toStdString();
        MainWindowTest::SetUp();
        // The print system last told the area of the server's own queue, wider than the narrow one.
        rt::Printer::Instance().BeginPrint();
        rt::Printer::Instance().EndPrint();
        m_narrow = std::make_unique<testsupport::NarrowMarginsDefaultQueue>(Server());
        ASSERT_TRUE(m_narrow->WhyNot().isEmpty()) << m_narrow->WhyNot().toStdString();
        // Its jobs wait in the queue: the page judged is the one the server received.
        ASSERT_TRUE(testsupport::PauseQueue(m_narrow->Queue()));
    }

    void TearDown() override
    {
        if (m_narrow) {
            testsupport::CancelJobs(m_narrow->Queue());
            EXPECT_TRUE(QTest::qWaitFor([] { return rt::JobsFollowed() == 0; }, FollowedJobsBound));
            m_narrow.reset();
        }
        rt::Windows::unloadAll();
        FlushDeletes();
        if (SharedServer())
            MainWindowTest::TearDown();
    }

    static testsupport::PrivatePrintServer &Server() { return *SharedServer(); }

    // Clicks a control that prints, then judges each page of each job it sent.
    void PrintAndJudge(QWidget &control, const std::string &what)
    {
        QTest::mouseClick(&control, Qt::LeftButton);
        const std::vector<testsupport::PrintJobRecord> jobs = Server().Jobs(m_narrow->Queue());
        for (std::size_t n = m_jobsJudged; n < jobs.size(); ++n) {
            const QStringList faults = testsupport::InkAtAreaEdge(
                Server().SentDocument(jobs[n].id), testsupport::NarrowMarginsDefaultQueue::PrintableArea(), JudgedDpi);
            for (const QString &fault : faults)
                m_faults.push_back(what + ": " + fault.toStdString());
        }
        m_jobsJudged = jobs.size();
    }

    // The window's controls that print a sheet: its print buttons, the calculator's print key.
    static std::vector<QWidget *> PrintControls(rt::Window &window)
    {
        std::vector<QWidget *> controls;
        for (rt::CommandButton *button : testsupport::PrintButtons(window)) {
            if (button->isVisibleTo(&window) && button->isEnabled())
                controls.push_back(button);
        }
        if (auto *calculator = dynamic_cast<Form202 *>(&window))
            controls.push_back(static_cast<QWidget *>(calculator->Toolbar1->Button(blackboard::PrintButton)));
        return controls;
    }

    void PrintEverySheet(rt::Window &window, const std::string &what)
    {
        for (QWidget *control : PrintControls(window))
            PrintAndJudge(*control, what);
    }

    // The faults found; with `printed`, at least one job was sent.
    void ExpectNoFaults(bool printed = true)
    {
        std::string report;
        for (std::size_t i = 0; i < m_faults.size() && i < 40; ++i)
            report += "\n  " + m_faults[i];
        EXPECT_TRUE(m_faults.empty()) << m_faults.size() << " faults:" << report;
        if (printed) {
            EXPECT_GT(m_jobsJudged, 0u) << "nothing was printed";
        }
    }

    std::unique_ptr<testsupport::NarrowMarginsDefaultQueue> m_narrow;
    std::size_t m_jobsJudged = 0;
    std::vector<std::string> m_faults;

private:
    static std::unique_ptr<testsupport::PrivatePrintServer> &SharedServer()
    {
        static std::unique_ptr<testsupport::PrivatePrintServer> server;
        return server;
    }
    static QString &WhyNoServer()
    {
        static QString why;
        return why;
    }
};

class CupsEveryToolWindowOnANarrowPrinter : public CupsEverySheetOnANarrowPrinter,
                                            public ::testing::WithParamInterface<size_t> {};

// As opened, then in each mode as chosen and with every box at its least and its most.
TEST_P(CupsEveryToolWindowOnANarrowPrinter, NoSheetReachesThePrintersEdge)
{
    ToolWindowTable().at(GetParam()).show();
    rt::Window &window = *rt::Windows::loaded().back();
    PrintEverySheet(window, "as opened");
    for (rt::OptionButton *mode : declared::Modes(window)) {
        const std::string chosen = mode ? mode->text().toStdString() : std::string("as opened");
        if (mode)
            mode->setValue(true);
        for (const int k : {0, 1}) {
            QStringList undeclared;
            const QStringList typed = declared::TypeExtreme(window, k, undeclared);
            PrintEverySheet(window, chosen + ", " + typed.join(QLatin1Char('|')).toStdString());
        }
    }
    ExpectNoFaults(false);
}

std::string EntryName(const ::testing::TestParamInfo<size_t> &info) { return ToolWindowTable().at(info.param).window; }

INSTANTIATE_TEST_SUITE_P(Windows, CupsEveryToolWindowOnANarrowPrinter,
                         ::testing::Range<size_t>(0, ToolWindowTable().size()), EntryName);

using CupsWorksheetOnANarrowPrinter = CupsEverySheetOnANarrowPrinter;

// A set of the first pattern, and one of fractions, in each print style, with the answer strip.
TEST_F(CupsWorksheetOnANarrowPrinter, NoStyleReachesThePrintersEdge)
{
    for (int operation = 0; operation < OperationCount; ++operation) {
        if (operation != 0 && !OperationMenus.at(operation).fractionMode)
            continue;
        Choose(operation);
        Main().Label1_Click(0);
        Main().Check2->setValue(1);
        for (int style = 0; style < Main().Combo10->ListCount(); ++style) {
            Main().Combo10->setListIndex(style);
            PrintAndJudge(*Main().Command1, "operation " + std::to_string(operation) + ", " +
                                                Main().Combo10->Text().toStdString());
        }
        if (OperationMenus.at(operation).fractionMode)
            break;
    }
    ExpectNoFaults();
}

using CupsGridPaperOnANarrowPrinter = CupsEverySheetOnANarrowPrinter;

// The grid paper opened while the wider printer was the one known, then printed on the narrow one.
TEST_F(CupsGridPaperOnANarrowPrinter, OpenedBesideAWiderPrinterPrintsWhole)
{
    m_narrow.reset();
    rt::Printer::Instance().BeginPrint();
    rt::Printer::Instance().EndPrint();
    Form7 &form = rt::Windows::show<Form7>();
    m_narrow = std::make_unique<testsupport::NarrowMarginsDefaultQueue>(Server());
    ASSERT_TRUE(m_narrow->WhyNot().isEmpty()) << m_narrow->WhyNot().toStdString();
    ASSERT_TRUE(testsupport::PauseQueue(m_narrow->Queue()));

    PrintAndJudge(*form.Command1, "as opened");

    ExpectNoFaults();
}

} // namespace
