// Every window of the program in the program's fonts, swept with the values its controls
// accept at their extremes (support/window_sweep.h): each value whole, every text legible on its
// background, option circles and check boxes visible in both states, the window on the screen.

#include "blackboard/blackboard_display.h"
#include "blackboard/calculator_help_window.h"
#include "main/frm_splash1.h"
#include "main/menu_editor.h"
#include "main/tool_windows.h"
#include "main_window_fixture.h"
#include "support/window_sweep.h"
#include "tools/drills/triangle_cards_window.h"

namespace {

std::string Faults(const std::vector<std::string> &faults)
{
    std::string text;
    for (const std::string &fault : faults)
        text += "\n  " + fault;
    return text;
}

void ExpectSweptClean(rt::Window &window)
{
    const std::vector<std::string> faults = testsupport::WindowSweep(window).Run();
    EXPECT_TRUE(faults.empty()) << Faults(faults);
}

using ProgramFontsWindowTest = ProgramFontsTest<MainWindowTest>;

class EveryWindowLegible : public ProgramFontsWindowTest {};

TEST_F(EveryWindowLegible, MainWindow)
{
    ExpectSweptClean(Main());
}

// Edit mode opens the green band with the condition panel and its yellow texts; each operation
// shows its own panel on it (the fraction panel among them).
TEST_F(EveryWindowLegible, MainWindowInEditModeForEveryOperation)
{
    Trigger(Main().Menu(QStringLiteral("pmk")));
    for (int operation = 0; operation < OperationCount; ++operation) {
        Choose(operation);
        Main().Label1_Click(0);
        SCOPED_TRACE("operation " + std::to_string(operation));
        ExpectSweptClean(Main());
    }
}

TEST_F(EveryWindowLegible, MenuEditor)
{
    ExpectSweptClean(menuE::Open(Main()));
}

TEST_F(EveryWindowLegible, StartWindow)
{
    Trigger(Main().Menu(QStringLiteral("mau")));
    ExpectSweptClean(rt::Windows::get<frmSplash>());
}

TEST_F(EveryWindowLegible, BlackboardDisplayAndStrip)
{
    Choose(0);
    Main().Label1_Click(0);
    QTest::mouseClick(Main().Image3, Qt::LeftButton);
    ASSERT_TRUE(rt::Windows::isLoaded<Form18>());
    ExpectSweptClean(rt::Windows::get<Form18>());
    ExpectSweptClean(Main());
    // The board's timer frame, counting down from its target.
    Trigger(rt::Windows::get<Form18>().tmr);
    ASSERT_TRUE(rt::Windows::get<Form18>().Frame1->isVisible());
    ExpectSweptClean(rt::Windows::get<Form18>());
}

TEST_F(EveryWindowLegible, CalculatorHelp)
{
    ExpectSweptClean(rt::Windows::show<Form203>());
}

// The triangle cards enlarged, grown where the window stood.
TEST_F(EveryWindowLegible, TriangleCardsEnlarged)
{
    Form20 &cards = rt::Windows::show<Form20>();
    QTest::mouseClick(cards.Command5, Qt::LeftButton);
    ASSERT_EQ(cards.Command5->Caption(), QStringLiteral("縮小"));
    ExpectSweptClean(cards);
}

// The windows shown before the main window: the first run in an empty folder, the mode choice
// when the panel restore file is there.
class FirstWindowsLegible : public ProgramFontsTest<WindowTest> {};

TEST_F(FirstWindowsLegible, FirstRunWindow)
{
    StartProgram();
    ASSERT_TRUE(rt::Windows::isLoaded<Form2>());
    ExpectSweptClean(rt::Windows::get<Form2>());
}

TEST_F(FirstWindowsLegible, ModeChoiceWindow)
{
    WritePatternFile(QString(), DefaultPatternLines().first());
    WriteBytes(QStringLiteral("sansuTMP.txt"), QByteArray());
    StartProgram();
    ASSERT_TRUE(rt::Windows::isLoaded<frmSplash1>());
    ExpectSweptClean(rt::Windows::get<frmSplash1>());
}

// Each window of the tool menu, the blackboard calculator among them.
class ToolWindowLegible : public ProgramFontsWindowTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ToolWindowLegible, Swept)
{
    const ToolWindowEntry &entry = ToolWindowTable().at(GetParam());
    ASSERT_NE(entry.show, nullptr);
    entry.show();
    rt::Window *window = rt::Windows::loaded().back();
    ExpectSweptClean(*window);
}

std::string EntryName(const ::testing::TestParamInfo<size_t> &info)
{
    return ToolWindowTable().at(info.param).window;
}

INSTANTIATE_TEST_SUITE_P(EveryToolWindow, ToolWindowLegible, ::testing::Range<size_t>(0, ToolWindowTable().size()),
                         EntryName);

} // namespace
