#pragma once
// The arithmetic of the analog clock's what-time mode: the teacher runs the hour and minute
// hands forward or back, one minute a step (or five with five-minute steps), and the slice of
// the hour the hands have reached going forward is shaded (the slices of ShadeSlices).

#include <optional>

namespace analogclock {

// Intervals of the motion: a minute every 10 ms, or five minutes a second.
inline constexpr int MinuteStepIntervalMs = 10;
inline constexpr int FiveMinuteStepIntervalMs = 1000;

// One step of the motion from a reading in minutes after 12 o'clock (unbounded either way).
struct WhatTimeStep {
    double reading = 0;
    int intervalMs = MinuteStepIntervalMs; // of the steps that follow
    // Degrees clockwise from 12 o'clock: 6° a minute for the minute hand, 0.5° for the hour hand.
    float minuteDegrees = 0;
    float hourDegrees = 0;
};
WhatTimeStep StepWhatTime(double reading, bool fiveMinuteSteps, bool forward, bool backward);

// The hour (0 .. 11) whose slice a reading shades: readings from 0 to 719 minutes only (the
// reading is not taken round the dial).
std::optional<int> WhatTimeShadedHour(double reading);

} // namespace analogclock
