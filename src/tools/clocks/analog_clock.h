#pragma once
// The arithmetic of the analog classroom clock (Form88): its dial in dial units (centre
// (0, 0), y upwards, angles in degrees clockwise from 12 o'clock; points on it by
// clocks::DialPoint), the hands of the time of day, the shaded slice of the current hour, the
// digital read-out and the size at which the minute numerals show.

#include <QString>
#include <QTime>
#include <optional>

namespace analogclock {

// The outer size (twips) every dial measure is relative to: the size the window opens at.
inline constexpr double DesignSize = 5800;

// Radius of the circle of hour numerals and minute dots, relative to the window's smaller side
// (its share of DesignSize), and the hour numerals' type at the opening size.
inline constexpr double DialRadiusPerFactor = 0.9;
inline constexpr double HourNumeralPoints = 20;
// The least outer size (twips, either way) at which the sixty minute numerals and the twelve
// hours stand whole and apart at a legible type in every mode.
inline constexpr double LeastOuterSize = 7200;
// Hand lengths and the minute numerals' circle, relative to the dial radius.
inline constexpr double HourHandLength = 0.6;
inline constexpr double MinuteHandLength = 0.9;
inline constexpr double SecondHandLength = 1.0;
inline constexpr double MinuteNumeralRadius = 1.1;

// The user scale of the client area for a window of the given outer size: x from
// -1.1 WidthFactor to 1.1 WidthFactor, y from 1.1 HeightFactor down to -1.1 HeightFactor.
struct DialFrame {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
DialFrame DialFrameFor(double outerWidth, double outerHeight);

// The minute numerals show only in a window taller or wider than 7000 twips (outer size).
bool ShowsMinuteNumerals(double outerWidth, double outerHeight);

// The time of day as the automatic clock takes it.
struct TimeOfDay {
    int secondsOfDay = 0; // whole seconds since midnight, 0 .. 86399
    float minuteValue = 0; // minutes since midnight, seconds as fraction
    double hourValue = 0;  // hours since midnight, with fraction
};
TimeOfDay TimeOfDayAt(const QTime &time);

// The hands' angles in degrees clockwise from 12 o'clock (not reduced to one turn): the
// second hand 6° a second, the minute hand 6° a minute, the hour hand 30° an hour.
struct HandAngles {
    float second = 0;
    float minute = 0;
    float hour = 0;
};
HandAngles HandAnglesAt(const TimeOfDay &time);

// The hour whose slice the shading marks: 12 is taken off an afternoon hour value; the whole
// hours 0 .. 11 have a slice, anything else (the hour value 12 exactly, at noon sharp) none.
std::optional<int> ShadedHour(double hourValue);

// The shaded slice of hour h (0 .. 11) and the slice before it, painted back in the
// background: angles in degrees counter-clockwise from 3 o'clock, each sector running
// counter-clockwise from its start to its end; an angle of 0 stands as 0.001 so that the
// sector still has its straight edge there.
struct SliceAngles {
    double shadeStart = 0;
    double shadeEnd = 0;
    double backStart = 0;
    double backEnd = 0;
};
SliceAngles ShadeSlices(int hour);

// Degrees to radians for the shading, with pi taken as 3.14159.
inline constexpr double ShadingRadiansPerDegree = 0.017453277777777776;

// The digital read-out: the hour in 12-hour form (0 from midnight to one, 12 from noon to
// one in the afternoon), "時", the minute and "分", each number led by a blank for its sign:
// 00:05 gives " 0時 5分".
QString ClockReadout(const QTime &time);

} // namespace analogclock
