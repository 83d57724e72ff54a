// The analog clock window offscreen: its opening state, the mode marker, the automatic clock's
// buttons and tick, the badge and read-out, resizing, and its closing work.

#include "tools/clocks/analog_clock_window.h"

#include "tools/clocks/analog_clock.h"

#include "common/colors.h"
#include "common/scale_place.h"
#include "common/twips.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"
#include "tools/clocks/analog_clock_probe.h"
#include "tools/clocks/analog_clock_pictures.h"
#include "tools/clocks/analog_clock_settings.h"

#include <QFile>
#include <QTest>

namespace {

using testsupport::Click;
using analogclocktest::HandDegrees;

// Tests the analog clock window offscreen against a clock fixed at 15:20:30.900. They cover the
// state the window opens in, the two-frame marker on Timer3, the clock mode entered with Command8
// and its hand buttons, the Timer1 tick that sets the hands, and the badge that swaps with a time
// read-out. They also cover the layout after resizes, and the chime path read on load and written
// on close. Layout helpers give centres in twips, so marks can be compared with the hands' pivot
// to within a pixel.
const QString ShowNumeralsHint = QStringLiteral("もう一度おすと分の数字が出ます");
// Label6 shows the first hint while the minute numerals are hidden and this one while they show;
// each tells what pressing Command8 again will do.
const QString HideNumeralsHint = QStringLiteral("もう一度おすと分の数字がきえます");

int VisibleMembers(const rt::ControlArray<rt::Label> &marks)
{
    // Counts members whose Visible flag is set, over the array's own indices. A fresh window has
    // none, while the clock mode shows 12 numerals of 13 and 60 dots of 61.
    int visible = 0;
    for (const int i : marks.indices())
        visible += marks[i]->Visible() ? 1 : 0;
    return visible;
}

// A place in twips is exact to the pixel.
constexpr double OnePixel = 15 + 1e-6; // one pixel of rounding of a whole-pixel place

class AnalogClockWindow : public testsupport::ToolWindowTest {
protected:
    Form88 &open() { return rt::Windows::show<Form88>(); }

    // Opens the window at a larger outer size and enters the clock mode.
    Form88 &openClock(double outerSize = 5800)
    {
        Form88 &form = open();
        // Both sides default to 5800 twips, the opening size.
        form.setOuterHeight(outerSize);
        form.setOuterWidth(outerSize);
        Click(form.Command8);
        return form;
    }

    // Every test reads this fixed time, which the tick cuts to 55230 seconds of the day: 15 × 3600
    // + 20 × 60 + 30, with the 900 ms dropped.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 4, 1), QTime(15, 20, 30, 900))};
};

TEST_F(AnalogClockWindow, OpensGreyWithTitleAndBadgeButNoMarkOrHand)
{
    Form88 &form = open();
    // The opening size, or the least at which the minute numerals stand apart legibly.
    EXPECT_DOUBLE_EQ(form.OuterWidth(), std::max(5800.0, analogclock::LeastOuterSize));
    EXPECT_DOUBLE_EQ(form.OuterHeight(), std::max(5800.0, analogclock::LeastOuterSize));
    EXPECT_EQ(form.Caption(), QStringLiteral("pochiアナログ時計"));
    EXPECT_EQ(form.BackColor(), rt::FromVbColor(0xC0C0C0));
    EXPECT_TRUE(form.Label5->isVisible());
    EXPECT_EQ(form.Label5->Caption(), QStringLiteral("ぽち時計／タイマー\r\n　拡大して使ってね"));
    EXPECT_TRUE(form.Image1->isVisible());
    EXPECT_FALSE(form.Image4->Visible());
    // No dial mark shows before a mode is chosen.
    for (const auto *marks : {&form.Suuji, &form.dot, &form.Suuji2})
        EXPECT_EQ(VisibleMembers(*marks), 0);
    // Each array has one member more than the clock mode shows: 13 numerals for 12, and 61 dots
    // and minute numerals for 60.
    EXPECT_EQ(form.Suuji.Count(), 13);
    EXPECT_EQ(form.dot.Count(), 61);
    EXPECT_EQ(form.Suuji2.Count(), 61);
    for (const rt::Line *hand : {form.Ji, form.Hun, form.Byou})
        EXPECT_FALSE(hand->Visible());
    for (const QWidget *modeButton : std::initializer_list<const QWidget *>{form.Command8, form.Command9, form.Command12})
        EXPECT_TRUE(modeButton->isVisible());
    for (const QWidget *hidden : std::initializer_list<const QWidget *>{
             form.Command7, form.Command11, form.Label6, form.Check2, form.Command13, form.Command3, form.Combo1,
             form.Check1, form.Command5, form.Command10, form.Label3, form.Label4, form.Label1, form.Label2})
        EXPECT_TRUE(hidden->isHidden());
    // Timer1 runs from opening, but its tick leaves the hands alone until the clock mode. Timer4
    // waits until the what-time hands are started.
    EXPECT_TRUE(form.Timer1->Enabled());
    EXPECT_TRUE(form.Timer2->Enabled());
    EXPECT_TRUE(form.Timer3->Enabled());
    EXPECT_FALSE(form.Timer4->Enabled());
    EXPECT_FALSE(form.Image1->isEnabled()) << "the badge takes no click before the clock mode";
}

TEST_F(AnalogClockWindow, BadgeAndButtonsShowTheirOwnColours)
{
    Form88 &form = open();
    const QImage shown = form.Image1->grab().toImage();
    const QImage picture = analogclock::PuppyBadgeEyesShut().toImage();
    ASSERT_EQ(shown.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only fully opaque pixels are compared, since partly transparent ones blend with the
            // grey behind the badge.
            if (picture.pixelColor(x, y).alpha() == 255) {
                ASSERT_EQ(shown.pixelColor(x, y), picture.pixelColor(x, y)) << "not greyed while it takes no clicks";
            }
        }
    }
    Click(form.Command8);
    const QImage button = form.Command8->grab().toImage();
    // One pixel near the top centre stands for the button face's colour once its mode is entered.
    EXPECT_EQ(button.pixelColor(button.width() / 2, 5), rt::FromVbColor(rt::VbYellow)) << "a flat yellow face";
}

TEST_F(AnalogClockWindow, MarkerFramesAlternateEveryTick)
{
    Form88 &form = open();
    const bool first = form.Image2->Visible();
    EXPECT_NE(first, form.Image3->Visible());
    for (int tick = 1; tick <= 2; ++tick) {
        form.Timer3->Tick();
        // Each tick swaps which frame shows, so after tick 1 Image2's state is the reverse of the
        // first one, and after tick 2 it is back.
        const bool secondFrameTurn = tick % 2 == 1;
        EXPECT_EQ(form.Image2->Visible(), secondFrameTurn ? !first : first) << tick;
        EXPECT_EQ(form.Image3->Visible(), !form.Image2->Visible()) << tick;
    }
}

// The centre of a caption's glyphs, in twips of its window's client area.
QPointF InkCentre(rt::Label &label)
{
    // CaptionInk gives the glyphs' box in the label's own pixels. Adding the label's position
    // moves it into client pixels before scaling to twips.
    return (QRectF(testsupport::CaptionInk(label)).center() + QPointF(label.pos())) * rt::TwipsPerPixel;
}

// The centre of the dial's minute dots as they stand, in twips: between 「15」's and 「45」's,
// between 「60」's and 「30」's.
QPointF DotRingCentre(Form88 &form)
{
    // Each dot's centre comes from its place and size in twips, so the result compares directly
    // with the hands' X1 and Y1.
    const auto middle = [](const rt::Label &dot) { return QRectF(dot.Left(), dot.Top(), dot.Width(), dot.Height()).center(); };
    return {(middle(*form.dot[15]).x() + middle(*form.dot[45]).x()) / 2,
            (middle(*form.dot[60]).y() + middle(*form.dot[30]).y()) / 2};
}

TEST_F(AnalogClockWindow, DialMarksAreCentredRoundTheCentre)
{
    Form88 &form = openClock();
    // The dial stands where the hands turn, within the window (moved sideways, else up or down,
    // where the mode buttons would cover a numeral).
    const QPointF centre(form.Hun->X1(), form.Hun->Y1());
    // The pivot is the minute hand's first point, and the dot ring must centre on it to within a
    // pixel on both axes.
    EXPECT_NEAR(DotRingCentre(form).x(), centre.x(), OnePixel);
    EXPECT_NEAR(DotRingCentre(form).y(), centre.y(), OnePixel);
    // DialMarkShift is in pixels, so it is converted to twips before being added to the client
    // middle.
    EXPECT_NEAR(centre.y(), form.ClientHeight() / 2 + rt::PixelsToTwips(form.DialMarkShift.y()), OnePixel);
    // The numerals' glyphs stand centred on their ring.
    EXPECT_NEAR(InkCentre(*form.Suuji[3]).y(), centre.y(), OnePixel);
    // Numeral 3 shares the pivot's height and lies to its right; numeral 12 shares its x.
    EXPECT_GT(InkCentre(*form.Suuji[3]).x(), centre.x());
    EXPECT_NEAR(InkCentre(*form.Suuji[12]).x(), centre.x(), OnePixel);
    const rt::Label &dot60 = *form.dot[60];
    const rt::Label &numeral60 = *form.Suuji2[60];
    // Dot 60 and minute numeral 60 both stand on the pivot's vertical line, and the numeral has
    // the smaller y, so it is higher on screen.
    EXPECT_NEAR(dot60.Left() + dot60.Width() / 2, centre.x(), OnePixel);
    EXPECT_NEAR(numeral60.Left() + numeral60.Width() / 2, centre.x(), OnePixel);
    EXPECT_LT(numeral60.Top() + numeral60.Height() / 2, dot60.Top() + dot60.Height() / 2)
        << "the minute numeral stands outside the dot";
}

TEST_F(AnalogClockWindow, ClockModeShowsTheDialAndItsButtons)
{
    Form88 &form = openClock();
    EXPECT_EQ(form.Caption(), QStringLiteral("pochiアナログ自動時計"));
    EXPECT_EQ(form.BackColor(), rt::FromVbColor(0x004000));
    EXPECT_EQ(form.Command8->BackColor(), rt::FromVbColor(rt::VbYellow));
    EXPECT_EQ(VisibleMembers(form.Suuji), 12);
    EXPECT_EQ(VisibleMembers(form.dot), 60);
    EXPECT_EQ(VisibleMembers(form.Suuji2), analogclock::ShowsMinuteNumerals(form.OuterWidth(), form.OuterHeight()) ? 60 : 0)
        << "minute numerals only in a window larger than 7000 twips";
    EXPECT_EQ(form.dot[1]->ForeColor(), rt::FromVbColor(rt::VbYellow));
    EXPECT_EQ(form.Suuji[1]->ForeColor(), rt::FromVbColor(rt::VbRed));
    for (const rt::Line *hand : {form.Ji, form.Hun, form.Byou})
        EXPECT_TRUE(hand->Visible());
    EXPECT_FALSE(form.Label5->Visible());
    EXPECT_TRUE(form.Command11->Visible());
    EXPECT_TRUE(form.Label6->Visible());
    // Entering the mode marks the clock as running, unlike the fresh window whose tick moves
    // nothing.
    EXPECT_TRUE(form.ClockRunning);
}

TEST_F(AnalogClockWindow, PressingClockAgainTogglesTheMinuteNumeralsInALargeWindow)
{
    // At 8000 twips the numerals show on entering, so the next press hides them and a third brings
    // them back, in cyan.
    Form88 &form = openClock(8000);
    EXPECT_EQ(VisibleMembers(form.Suuji2), 60);
    EXPECT_EQ(form.Label6->Caption(), HideNumeralsHint);
    Click(form.Command8);
    EXPECT_EQ(VisibleMembers(form.Suuji2), 0);
    EXPECT_EQ(form.Label6->Caption(), ShowNumeralsHint);
    Click(form.Command8);
    EXPECT_EQ(VisibleMembers(form.Suuji2), 60);
    EXPECT_EQ(form.Suuji2[1]->ForeColor(), rt::FromVbColor(rt::VbCyan));
}

TEST_F(AnalogClockWindow, HandButtonsShowTheirHandsOnly)
{
    struct Case {
        const char *name;
        // A pointer to member lets one table name each button, and form.*c.button picks it from
        // the open form.
        rt::CommandButton *Form88::*button;
        bool hour, minute, second;
    };
    const Case cases[] = {
        {"Command1", &Form88::Command1, true, false, false}, {"Command2", &Form88::Command2, false, true, false},
        {"Command4", &Form88::Command4, false, false, true}, {"Command6", &Form88::Command6, true, true, false},
        {"Command7", &Form88::Command7, true, true, true},
    };
    Form88 &form = openClock(16000); // wide enough for the hand row
    for (const Case &c : cases) {
        // Command8 first enters the clock mode again, so each case starts from it and not from the
        // previous button's hands.
        Click(form.Command8);
        Click(form.*c.button);
        EXPECT_EQ(form.Ji->Visible(), c.hour) << c.name;
        EXPECT_EQ(form.Hun->Visible(), c.minute) << c.name;
        EXPECT_EQ(form.Byou->Visible(), c.second) << c.name;
        // Picking hands leaves the automatic mode: the caption goes back to the opening title and
        // the read-out is hidden.
        EXPECT_EQ(form.Caption(), QStringLiteral("pochiアナログ時計")) << c.name;
        EXPECT_FALSE(form.Label4->Visible()) << c.name;
    }
    Click(form.Command8);
    EXPECT_TRUE(form.Ji->Visible() && form.Hun->Visible() && form.Byou->Visible());
    EXPECT_EQ(form.Caption(), QStringLiteral("pochiアナログ自動時計"));
}

TEST_F(AnalogClockWindow, HandRowComesIntoViewOnlyInAWideWindow)
{
    Form88 &form = openClock();
    // At the default size the hand row is placed past the client area's right edge.
    EXPECT_GT(form.Command7->Left(), form.ClientWidth());
    form.setOuterWidth(11000);
    EXPECT_LT(form.Command7->Left(), form.ClientWidth());
    // Once wide enough, the row sits 120 twips from the top, with Command1 one button width to the
    // right of Command7.
    EXPECT_DOUBLE_EQ(form.Command7->Top(), 120);
    EXPECT_NEAR(form.Command1->Left() - form.Command7->Left(), form.Command1->Width(), 1);
}

TEST_F(AnalogClockWindow, TickSetsTheHandsFromTheClockCutToWholeSeconds)
{
    Form88 &form = openClock();
    form.Timer1->Tick();
    // Second hand: 30 s × 6 = 180. Minute hand: 20.5 min × 6 = 123. Hour hand: (3 + 20.5 / 60) ×
    // 30 = 100.25. The 900 ms would shift the second hand by 5.4 degrees, more than the tolerance.
    EXPECT_EQ(form.SecondsOfDay, 55230);
    EXPECT_NEAR(HandDegrees(form, *form.Byou), 180, 0.5);
    EXPECT_NEAR(HandDegrees(form, *form.Hun), 123, 0.5);
    EXPECT_NEAR(HandDegrees(form, *form.Ji), 100.25, 0.5);
}

TEST_F(AnalogClockWindow, TickDoesNothingBeforeTheClockRuns)
{
    Form88 &form = open();
    form.Timer1->Tick();
    EXPECT_EQ(form.SecondsOfDay, 0);
    EXPECT_NEAR(HandDegrees(form, *form.Byou), 0, 1e-6);
}

TEST_F(AnalogClockWindow, BadgeSwapsWithTheReadoutBothWays)
{
    Form88 &form = openClock();
    Click(form.Image1);
    EXPECT_TRUE(form.Label4->Visible());
    // The read-out is written on Timer3's tick and gives the hour on the twelve-hour dial, so
    // 15:20 reads as 3 and 20.
    form.Timer3->Tick();
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral(" 3時 20分"));
    // A second click on the badge hides the read-out and swaps in the open-eyed badge; clicking
    // that one undoes both.
    Click(form.Image1);
    EXPECT_FALSE(form.Label4->Visible());
    EXPECT_FALSE(form.Image1->Visible());
    EXPECT_TRUE(form.Image4->Visible()) << "the badge with open eyes";
    Click(form.Image4);
    EXPECT_TRUE(form.Label4->Visible()) << "the read-out comes back";
    EXPECT_TRUE(form.Image1->Visible());
    EXPECT_FALSE(form.Image4->Visible());
}

TEST_F(AnalogClockWindow, ResizePutsTheHandsAtTwelveAndTheReadingsAtZero)
{
    Form88 &form = openClock();
    form.Timer1->Tick();
    form.Label1->setCaption(QStringLiteral("135"));
    // A tick has set the hands and Label1 holds a reading, so the resize is seen to undo both.
    form.setOuterWidth(9000);
    for (const rt::Line *hand : {form.Ji, form.Hun, form.Byou}) {
        EXPECT_NEAR(hand->X1(), DotRingCentre(form).x(), OnePixel);
        EXPECT_NEAR(hand->Y1(), form.ClientHeight() / 2, OnePixel);
        EXPECT_NEAR(HandDegrees(form, *hand), 0, 1e-6);
    }
    // Upright hands point up, so Y1 - Y2 is each hand's length: the second hand is longer than the
    // minute hand, which is longer than the hour hand.
    EXPECT_GT(form.Byou->Y1() - form.Byou->Y2(), form.Hun->Y1() - form.Hun->Y2());
    EXPECT_GT(form.Hun->Y1() - form.Hun->Y2(), form.Ji->Y1() - form.Ji->Y2());
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("0"));
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(form.Label4->Visible());
}

TEST_F(AnalogClockWindow, ShrunkToNothingAndBackTheDialComesBack)
{
    Form88 &form = openClock();
    // A zero size leaves no room for the dial. Growing back must lay it out again, and the next
    // tick must still set the hands.
    form.setOuterHeight(0);
    form.setOuterWidth(0);
    form.setOuterHeight(5800);
    form.setOuterWidth(5800);
    form.Timer1->Tick();
    EXPECT_NEAR(InkCentre(*form.Suuji[3]).y(), form.ClientHeight() / 2, OnePixel);
    EXPECT_NEAR(HandDegrees(form, *form.Byou), 180, 0.5);
}

TEST_F(AnalogClockWindow, LoadReadsTheChimePath)
{
    // The comma checks that the path is read back as one value, not split.
    ASSERT_TRUE(analogclock::WriteChimePath(QStringLiteral("/x/a,b.wav")).ok);
    EXPECT_EQ(open().ChimePath, QStringLiteral("/x/a,b.wav"));
}

TEST_F(AnalogClockWindow, ClosingStopsEveryTimerAndWritesTheChimePath)
{
    Form88 &form = openClock();
    // Non-ASCII letters that code page 932 can hold, plus a comma, so the save succeeds.
    form.ChimePath = QStringLiteral("/home/先生/音,楽.wav");
    // Timer4 is enabled by hand so the close is seen to stop it too.
    form.Timer4->setEnabled(true);
    rt::Windows::unload<Form88>();
    for (const rt::Timer *timer : {form.Timer1, form.Timer2, form.Timer3, form.Timer4})
        EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(analogclock::ReadChimePath(), QStringLiteral("/home/先生/音,楽.wav"));
    // A successful save shows no message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AnalogClockWindow, ClosingWithoutAChimePathLeavesTheFileAlone)
{
    ASSERT_TRUE(analogclock::WriteChimePath(QStringLiteral("/x/kept.wav")).ok);
    Form88 &form = open();
    // With an empty path nothing is written, so the value saved before survives the close.
    form.ChimePath.clear();
    rt::Windows::unload<Form88>();
    EXPECT_EQ(analogclock::ReadChimePath(), QStringLiteral("/x/kept.wav"));
}

TEST_F(AnalogClockWindow, FailedSaveIsReportedAndTheWindowClosesAllTheSame)
{
    ASSERT_TRUE(analogclock::WriteChimePath(QStringLiteral("/x/kept.wav")).ok);
    Form88 &form = open();
    form.ChimePath = QStringLiteral("/x/caf\u00e9.wav"); // code page 932 cannot hold it
    rt::Windows::unload<Form88>();
    EXPECT_FALSE(rt::Windows::isLoaded<Form88>());
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The failure shows exactly one message box, the file keeps its old path, and the window still
    // unloads.
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("チャイムの設定（pochi.ini）を保存できませんでした。")));
    EXPECT_EQ(analogclock::ReadChimePath(), QStringLiteral("/x/kept.wav"));
}

} // namespace
