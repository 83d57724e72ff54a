/*
 * Computes the what-time mode's steps: each tick moves the reading by one or five minutes and
 * derives both hand angles from it. The shaded hour comes from the reading alone.
 */
#include "tools/clocks/analog_clock_what_time.h"

#include <cmath>

namespace analogclock {

std::optional<int> WhatTimeShadedHour(double reading)
{
    // A reading of 719 gives hour 11. Readings of 720 and -1 give hours 12 and -1, and neither has
    // a slice.
    const double hour = std::floor(reading / 60);
    if (hour < 0 || hour > 11)
        return std::nullopt;
    return static_cast<int>(hour);
}

WhatTimeStep StepWhatTime(double reading, bool fiveMinuteSteps, bool forward, bool backward)
{
    WhatTimeStep step;
    step.intervalMs = fiveMinuteSteps ? FiveMinuteStepIntervalMs : MinuteStepIntervalMs;
    const int minutes = fiveMinuteSteps ? 5 : 1;
    step.reading = reading;
    if (forward)
        step.reading += minutes;
    if (backward)
        step.reading -= minutes;
    // When forward and backward are both set, the two changes cancel. A reading of 90 gives 540°
    // for the minute hand and 45° for the hour hand.
    step.minuteDegrees = static_cast<float>(step.reading * 6);
    step.hourDegrees = static_cast<float>(step.reading * 0.5);
    return step;
}

} // namespace analogclock
