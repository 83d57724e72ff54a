/*
 * Computes what an analog clock face needs: a coordinate frame scaled from the outer size, hand
 * angles for a time of day, the hour slice to shade and a "時/分" readout. TimeOfDayAt feeds
 * HandAnglesAt and ShadedHour, and ShadedHour's hour feeds ShadeSlices.
 */
#include "tools/clocks/analog_clock.h"

#include "common/numbers.h"

#include <cmath>

namespace analogclock {

namespace {

constexpr double HalfSpan = 1.1;
constexpr double MinuteNumeralThreshold = 7000;

// An angle in degrees within one turn, with 0 written as 0.001.
double SliceAngle(double degrees)
{
    // The second fmod brings negative angles into range, for example -30 becomes 330.
    const double turned = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return turned == 0 ? 0.001 : turned;
}

} // namespace

DialFrame DialFrameFor(double outerWidth, double outerHeight)
{
    const double widthFactor = outerWidth / DesignSize;
    const double heightFactor = outerHeight / DesignSize;
    // With a width equal to DesignSize, the horizontal bounds are -1.1 and 1.1, and the vertical
    // bounds run from 1.1 down to -1.1.
    return {-HalfSpan * widthFactor, HalfSpan * heightFactor, HalfSpan * widthFactor, -HalfSpan * heightFactor};
}

bool ShowsMinuteNumerals(double outerWidth, double outerHeight)
{
    return outerHeight > MinuteNumeralThreshold || outerWidth > MinuteNumeralThreshold;
}

TimeOfDay TimeOfDayAt(const QTime &time)
{
    TimeOfDay day;
    day.secondsOfDay = time.msecsSinceStartOfDay() / 1000;
    day.minuteValue = static_cast<float>(day.secondsOfDay) / 60.0f;
    day.hourValue = static_cast<double>(day.minuteValue) / 60.0;
    return day;
}

HandAngles HandAnglesAt(const TimeOfDay &time)
{
    // The angles are not wrapped; for example, 3:00:00 gives 64800, 1080 and 90 degrees.
    return {static_cast<float>(time.secondsOfDay) * 6.0f, time.minuteValue * 6.0f,
            static_cast<float>(time.hourValue * 30.0)};
}

std::optional<int> ShadedHour(double hourValue)
{
    // For example, 13.5 becomes 1.5 and shades hour 1, while exactly 12.0 is not reduced, floors
    // to 12 and gives no slice.
    if (hourValue > 12)
        hourValue -= 12;
    const double hour = std::floor(hourValue);
    if (hour < 0 || hour > 11)
        return std::nullopt;
    return static_cast<int>(hour);
}

SliceAngles ShadeSlices(int hour)
{
    const double from = 60.0 - 30.0 * hour;
    // For example, hour 3 gives from = -30, so the slices are 330 to 0.001 and 0.001 to 30.
    return {SliceAngle(from), SliceAngle(from + 30), SliceAngle(from + 30), SliceAngle(from + 60)};
}

QString ClockReadout(const QTime &time)
{
    int hour = time.hour();
    // For example, 13:05 reads "1時5分", while hours 0 and 12 stay as they are.
    if (hour > 12)
        hour -= 12;
    return rt::Str(hour) + QStringLiteral("時") + rt::Str(time.minute()) + QStringLiteral("分");
}

} // namespace analogclock
