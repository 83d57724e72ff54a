// The analog clock's arithmetic: the dial scale, hands of the time of day, the shaded
// slice of the hour, the digital read-out and the size at which the minute numerals show.

#include "tools/clocks/analog_clock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace analogclock;

namespace {

// Exercises the dial arithmetic with hand-traced tables: DialFrameFor's coordinate frame, the
// threshold for minute numerals, TimeOfDayAt and HandAnglesAt for the hands, ShadeSlices and
// ShadedHour for the shaded hour, and ClockReadout's text. The expected numbers are the behaviour
// a change must keep. OneTurn reduces an angle with fmod, so a hand wound past 360 compares with
// its reading within one turn.
double OneTurn(double degrees)
{
    return std::fmod(degrees, 360.0);
}

TEST(AnalogClockDial, ScaleFollowsTheOuterSize)
{
    // The frame is ±1.1 units at 5800 twips and scales with each side: 11600 wide doubles that to
    // ±2.2, and 2900 tall halves it to ±0.55. Top is positive, so y grows upward.
    const DialFrame opening = DialFrameFor(5800, 5800);
    EXPECT_DOUBLE_EQ(opening.left, -1.1);
    EXPECT_DOUBLE_EQ(opening.top, 1.1);
    EXPECT_DOUBLE_EQ(opening.right, 1.1);
    EXPECT_DOUBLE_EQ(opening.bottom, -1.1);

    const DialFrame wide = DialFrameFor(11600, 2900);
    EXPECT_DOUBLE_EQ(wide.left, -2.2);
    EXPECT_DOUBLE_EQ(wide.right, 2.2);
    EXPECT_DOUBLE_EQ(wide.top, 0.55);
    EXPECT_DOUBLE_EQ(wide.bottom, -0.55);
}

TEST(AnalogClockDial, MinuteNumeralsShowOnlyAbove7000TwipsEitherWay)
{
    struct Case {
        double width;
        double height;
        bool shown;
    };
    // The threshold is strict. 7000 by 7000 keeps the numerals hidden, and 7001 on either side
    // shows them, whatever the other side is.
    for (const Case &c : {Case{5800, 5800, false}, Case{7000, 7000, false}, Case{7001, 5800, true},
                          Case{5800, 7001, true}, Case{7000, 6999, false}}) {
        EXPECT_EQ(ShowsMinuteNumerals(c.width, c.height), c.shown) << c.width << " x " << c.height;
    }
}

TEST(AnalogClockHands, AtTwentyPastThreeAndAHalfMinute)
{
    // 15:20:30 is 15×3600 + 20×60 + 30 = 55230 seconds. The minute value is 15×60 + 20 + 30/60 =
    // 920.5 minutes of the day.
    const TimeOfDay time = TimeOfDayAt(QTime(15, 20, 30));
    EXPECT_EQ(time.secondsOfDay, 55230);
    EXPECT_FLOAT_EQ(time.minuteValue, 920.5f);
    const HandAngles hands = HandAnglesAt(time);
    // Second hand: 30 s × 6° = 180. Minute hand: 920.5 × 6° = 5523°, which is 123 after one turn.
    // Hour hand: (3 + 20.5/60) h × 30° = 100.25.
    EXPECT_NEAR(OneTurn(hands.second), 180, 1e-3);
    EXPECT_NEAR(OneTurn(hands.minute), 123, 1e-3);
    EXPECT_NEAR(OneTurn(hands.hour), 100.25, 1e-3);
}

TEST(AnalogClockHands, TimeIsCutToWholeSeconds)
{
    // Milliseconds are dropped, not rounded, so 23:59:59.999 stays inside the day at 86399.
    EXPECT_EQ(TimeOfDayAt(QTime(15, 20, 30, 999)).secondsOfDay, 55230);
    EXPECT_EQ(TimeOfDayAt(QTime(23, 59, 59, 999)).secondsOfDay, 86399);
    // Half a second past midnight truncates to zero, so every hand angle is exactly 0 rather than
    // a small positive value.
    const HandAngles midnight = HandAnglesAt(TimeOfDayAt(QTime(0, 0, 0, 500)));
    EXPECT_EQ(midnight.second, 0);
    EXPECT_EQ(midnight.minute, 0);
    EXPECT_EQ(midnight.hour, 0);
}

// Angles counter-clockwise from 3 o'clock: the current hour's slice and the one before it.
TEST(AnalogClockShading, SlicesOfEveryHour)
{
    struct Case {
        int hour;
        SliceAngles expected;
    };
    // Each slice is 30° wide and steps 30° lower with each hour. Hour 5, for example, gives 60 −
    // 150 = −90, that is 270..300. The back slice is the previous hour's shade: hour 5's back
    // slice 300..330 is hour 4's shade. An edge that falls on 3 o'clock is written as 0.001, not
    // 0.
    const Case cases[] = {
        {0, {60, 90, 90, 120}},     {1, {30, 60, 60, 90}},       {2, {0.001, 30, 30, 60}},
        {3, {330, 0.001, 0.001, 30}}, {4, {300, 330, 330, 0.001}}, {5, {270, 300, 300, 330}},
        {6, {240, 270, 270, 300}},  {7, {210, 240, 240, 270}},   {8, {180, 210, 210, 240}},
        {9, {150, 180, 180, 210}},  {10, {120, 150, 150, 180}},  {11, {90, 120, 120, 150}},
    };
    for (const Case &c : cases) {
        const SliceAngles slice = ShadeSlices(c.hour);
        EXPECT_DOUBLE_EQ(slice.shadeStart, c.expected.shadeStart) << c.hour;
        EXPECT_DOUBLE_EQ(slice.shadeEnd, c.expected.shadeEnd) << c.hour;
        EXPECT_DOUBLE_EQ(slice.backStart, c.expected.backStart) << c.hour;
        EXPECT_DOUBLE_EQ(slice.backEnd, c.expected.backEnd) << c.hour;
    }
}

TEST(AnalogClockShading, HourOfTheSlice)
{
    struct Case {
        QTime time;
        std::optional<int> hour;
    };
    // hourValue runs past 12 in the afternoon, and ShadedHour folds it onto the 12 slices: 15:20
    // gives 3, and 12:00:01 gives the first slice. Only noon exactly gives no hour, while midnight
    // exactly gives 0.
    const Case cases[] = {
        {QTime(0, 0, 0), 0},  {QTime(3, 59, 59), 3}, {QTime(11, 59, 59), 11},
        {QTime(12, 0, 0), std::nullopt}, // noon sharp: no slice that second
        {QTime(12, 0, 1), 0},            // the 12 to 1 o'clock slice
        {QTime(15, 20, 0), 3},           {QTime(23, 59, 59), 11},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShadedHour(TimeOfDayAt(c.time).hourValue), c.hour) << c.time.toString().toStdString();
}

TEST(AnalogClockReadout, TwelveHourTextWithBlankLedNumbers)
{
    struct Case {
        QTime time;
        const char *text;
    };
    // Hours are on a 12-hour count with 0 for the hour after midnight but 12 for the hour after
    // noon. Each number has a blank before it, and seconds are left out: 23:59:59 reads 11時 59分.
    for (const Case &c : {Case{QTime(0, 5), " 0時 5分"}, Case{QTime(12, 10), " 12時 10分"},
                          Case{QTime(13, 0), " 1時 0分"}, Case{QTime(23, 59, 59), " 11時 59分"}}) {
        EXPECT_EQ(ClockReadout(c.time), QString::fromUtf8(c.text));
    }
}

} // namespace
