// The analog clock at the sizes a teacher drags it to, measured on screen as sheets are: from
// the least size the window accepts to the whole screen, tall and wide, in each mode entered
// first and after another, and during a fast timer count past eight minutes. No numeral, dot,
// hand or control runs into a numeral's glyphs, every numeral is drawn whole inside the window,
// and the minute numerals stay at a legible type.

#include "tools/clocks/analog_clock_window.h"

#include "support/program_fonts.h"
#include "support/screen_audit.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <string>

namespace {

// Digits at the type of the window's own controls (9 points) stand this many pixels tall.
constexpr int LegibleDigitPixels = 8;

// A window size in pixels of the client area, given the least the window accepts and the
// screen's available area.
struct ClockSize {
    const char *name;
    std::function<QSize(QSize least, QSize screen)> pixels;
};

const ClockSize Sizes[] = {
    // Dragged to nothing, the window stops at its least size.
    {"least", [](QSize, QSize) { return QSize(0, 0); }},
    {"tall", [](QSize least, QSize screen) { return QSize(least.width(), screen.height()); }},
    {"wide", [](QSize least, QSize screen) { return QSize(screen.width(), least.height()); }},
    {"whole screen", [](QSize, QSize screen) { return screen; }},
    {"600 x 900", [](QSize, QSize) { return QSize(600, 900); }},
    {"300 x 600", [](QSize, QSize) { return QSize(300, 600); }},
};

std::string Faults(const std::vector<std::string> &faults)
{
    std::string text;
    for (size_t i = 0; i < faults.size() && i < 20; ++i)
        text += "\n  " + faults[i];
    return text;
}

class AnalogClockSizes : public testsupport::ToolWindowTest, public ::testing::WithParamInterface<ClockSize> {
protected:
    // Opens the window and gives it the size, as the teacher drags its corner.
    Form88 &openAtSize()
    {
        Form88 &form = rt::Windows::show<Form88>();
        const QSize least(rt::TwipsToPixels(form.LeastClientSize().width()),
                          rt::TwipsToPixels(form.LeastClientSize().height()));
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QSize wanted = GetParam().pixels(least, screen);
        form.setClientSize(rt::PixelsToTwips(wanted.width()), rt::PixelsToTwips(wanted.height()));
        return form;
    }

    static void expectClean(Form88 &form, const std::string &what)
    {
        EXPECT_GE(form.ClientWidth(), form.LeastClientSize().width()) << what;
        EXPECT_GE(form.ClientHeight(), form.LeastClientSize().height()) << what;
        const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client());
        EXPECT_TRUE(faults.empty()) << what << Faults(faults);
        expectLegible(form.Suuji, 12, what + ", hour numerals");
        expectLegible(form.Suuji2, 60, what + ", minute numerals");
    }

    static void expectLegible(const rt::ControlArray<rt::Label> &ring, int count, const std::string &what)
    {
        for (int i = 1; i <= count; ++i) {
            if (ring[i]->isVisibleTo(ring[i]->parentWidget())) {
                EXPECT_GE(testsupport::CaptionInk(*ring[i]).height(), LegibleDigitPixels) << what << " 「" << i << "」";
            }
        }
    }

    testsupport::ProgramFonts fonts;
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 4, 1), QTime(10, 50, 55))};
};

struct Mode {
    const char *name;
    rt::CommandButton *Form88::*button;
};

const Mode Modes[] = {{"時計", &Form88::Command8}, {"何時でしょう", &Form88::Command12}, {"タイマー", &Form88::Command9}};

// Presses a mode and lets its ticks run: the clock's, and the marker's in both steps.
void Enter(Form88 &form, const Mode &mode)
{
    testsupport::Click(form.*mode.button);
    form.Timer1->Tick();
    form.Timer3->Tick();
}

TEST_P(AnalogClockSizes, EachModeEnteredFirstAndAfterAnother)
{
    for (size_t m = 0; m < std::size(Modes); ++m) {
        const Mode &mode = Modes[m];
        {
            Form88 &form = openAtSize();
            Enter(form, mode);
            expectClean(form, std::string(GetParam().name) + ", " + mode.name + " entered first");
            rt::Windows::unload<Form88>();
        }
        Form88 &form = openAtSize();
        const Mode &before = Modes[(m + 1) % std::size(Modes)];
        Enter(form, before);
        Enter(form, mode);
        expectClean(form, std::string(GetParam().name) + ", " + mode.name + " entered after " + before.name);
        rt::Windows::unload<Form88>();
    }
}

// 早回り counts a second a tick: every half minute of the count, the enlarged numerals of the
// minutes passed stand apart from each other, the dots and the rest.
TEST_P(AnalogClockSizes, TimerCountPastEightMinutes)
{
    Form88 &form = openAtSize();
    testsupport::Click(form.Command9);
    testsupport::Click(form.Check1);
    testsupport::Click(form.Command3);
    ASSERT_TRUE(form.Timer2->Enabled());
    for (int second = 1; second <= 8 * 60 + 30; ++second) {
        form.Timer2->Tick();
        if (second % 60 == 0 || second == 7 * 60 + 30 || second == 8 * 60 + 30)
            expectClean(form, std::string(GetParam().name) + ", timer at " + std::to_string(second) + " s");
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Drag, AnalogClockSizes, ::testing::ValuesIn(Sizes),
                         [](const ::testing::TestParamInfo<ClockSize> &info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
