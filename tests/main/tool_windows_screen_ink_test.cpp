// Every window of the tool menu as the screen shows it, measured as sheets are
// (support/screen_audit.h): at its opening, after each of its options is chosen and enlarged to
// a 1024 x 768 screen, no line,
// shape, picture or drawing of the window, no other caption and no control runs into a
// caption's glyphs or through its line, in the window's client or in a frame of it.

#include "main/tool_windows.h"
#include "main_window_fixture.h"
#include "support/control_driving.h"
#include "support/screen_audit.h"

#include <string>

namespace {

class ToolWindowScreenInk : public ProgramFontsTest<WindowTest>, public ::testing::WithParamInterface<size_t> {};

// The faults of the client and of each frame shown in it.
std::string Faults(rt::Window &window)
{
    std::vector<QWidget *> areas = {window.client()};
    for (rt::Frame *frame : window.client()->findChildren<rt::Frame *>()) {
        if (frame->isVisibleTo(&window))
            areas.push_back(frame);
    }
    std::string text;
    for (QWidget *area : areas) {
        for (const std::string &fault : testsupport::ScreenInkFaults(*area))
            text += "\n  " + fault;
    }
    return text;
}

TEST_P(ToolWindowScreenInk, AtItsOpeningAndInEachOption)
{
    const ToolWindowEntry &entry = ToolWindowTable().at(GetParam());
    if (!entry.show)
        GTEST_SKIP() << entry.item << " opens no window";
    entry.show();
    rt::Window &window = *rt::Windows::loaded().back();
    EXPECT_EQ(Faults(window), "") << "at its opening";
    for (rt::OptionButton *option : window.findChildren<rt::OptionButton *>()) {
        if (!option->isVisibleTo(&window) || !option->isEnabled())
            continue;
        testsupport::Choose(option);
        EXPECT_EQ(Faults(window), "") << "with " << option->text().toStdString();
    }
    // A window the teacher may resize, enlarged to a 1024 x 768 screen.
    if (window.minimumSize() != window.maximumSize()) {
        window.setOuterWidth(1024 * rt::TwipsPerPixel);
        window.setOuterHeight(768 * rt::TwipsPerPixel);
        EXPECT_EQ(Faults(window), "") << "enlarged to 1024 x 768";
    }
}

std::string EntryName(const ::testing::TestParamInfo<size_t> &info)
{
    return ToolWindowTable().at(info.param).window;
}

INSTANTIATE_TEST_SUITE_P(EveryToolWindow, ToolWindowScreenInk, ::testing::Range<size_t>(0, ToolWindowTable().size()),
                         EntryName);

} // namespace
