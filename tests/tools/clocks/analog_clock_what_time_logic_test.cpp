// The what-time clock's arithmetic: one step of the hands and the slice of the hour reached.

#include "tools/clocks/analog_clock_what_time.h"

#include <gtest/gtest.h>

using namespace analogclock;

namespace {

// Checks the what-time arithmetic without a window. StepWhatTime moves a minute reading one way by
// one, or by five in five-minute steps, picks the timer interval and turns the new reading into
// hand angles. WhatTimeShadedHour maps a reading to the hour slice to shade.
TEST(AnalogClockWhatTimeStep, ReadingHandsAndIntervalOfOneStep)
{
    struct Case {
        double reading;
        bool fiveMinutes, forward, backward;
        double after;
        int interval;
        float minuteDegrees, hourDegrees;
    };
    // Angles are not wrapped: the minute hand turns six degrees a minute and the hour hand half a
    // degree, so 719 forward gives 720, 4320 and 360. With neither direction set, 7 stays 7.
    const Case cases[] = {
        {89, false, true, false, 90, 10, 540, 45},  {0, false, false, true, -1, 10, -6, -0.5},
        {0, true, true, false, 5, 1000, 30, 2.5},   {135, true, false, true, 130, 1000, 780, 65},
        {719, false, true, false, 720, 10, 4320, 360}, {7, false, false, false, 7, 10, 42, 3.5},
    };
    for (const Case &c : cases) {
        const WhatTimeStep step = StepWhatTime(c.reading, c.fiveMinutes, c.forward, c.backward);
        EXPECT_EQ(step.reading, c.after) << c.reading;
        EXPECT_EQ(step.intervalMs, c.interval) << c.reading;
        EXPECT_FLOAT_EQ(step.minuteDegrees, c.minuteDegrees) << c.reading;
        EXPECT_FLOAT_EQ(step.hourDegrees, c.hourDegrees) << c.reading;
    }
}

TEST(AnalogClockWhatTimeStep, OnlyReadingsOfTheFirstTwelveHoursHaveASlice)
{
    struct Case {
        double reading;
        std::optional<int> hour;
    };
    // A slice is the reading's whole hours, 90 giving 1; only readings from 0 through 719 have
    // one.
    const Case cases[] = {
        {0, 0}, {59, 0}, {60, 1}, {90, 1}, {719, 11}, {720, std::nullopt}, {-1, std::nullopt}, {-60, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WhatTimeShadedHour(c.reading), c.hour) << c.reading;
}

} // namespace
