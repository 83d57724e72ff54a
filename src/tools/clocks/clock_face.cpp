/*
 * Converts between the clock-face window's dial angles and readings, and keeps the fixed-size
 * table of registered times. Angles are in degrees clockwise from 12 o'clock at 30 per hour and 6
 * per minute. Texts typed for hour and minute digits are read through their ranges into a
 * ClockTime. ClockFaceRegistrations stores each time's hour, minutes, comment and kind in four
 * parallel arrays indexed by place. Register, RemoveAt and Rows act only on places below the
 * count.
 */
#include "tools/clocks/clock_face.h"

#include "common/helpers.h"
#include "common/numbers.h"

#include <cmath>

namespace clocks {

QPointF DialPoint(double cx, double length, float degrees)
{
    // Sine gives x and cosine gives y, so 0 degrees points straight up. For example, cx 2.2,
    // length 0.9 and 90 degrees give (3.1, 0).
    const double radians = rt::DegreesToRadians(degrees);
    return {cx + length * std::sin(radians), length * std::cos(radians)};
}

// Hour 3 gives 90 degrees.
float PreviewHourAngle(double hour) { return static_cast<float>(30 * hour); }

HandAngles PreviewAngles(double hour, double minutes)
{
    // Hour 3 with 30 minutes gives an hour hand at 105 degrees and a minute hand at 180 degrees.
    return {static_cast<float>(30 * (hour + minutes / 60)), static_cast<float>(6 * minutes)};
}

double MinutesOf(const QString &tens, const QString &units)
{
    // Texts "4" and "5" give 45.
    return 10 * MinuteTensRange.Read(tens).value_or(0) + MinuteUnitsRange.Read(units).value_or(0);
}

namespace {

// A whole number the range admits, the empty text reading 0.
std::optional<int> WholeNumberIn(const QString &text, const rt::InputRange &range)
{
    // Blank text is checked after conversion to half-width and trimming, so a blank entry reads 0
    // instead of being refused.
    if (rt::HalfWidthNumberText(text).trimmed().isEmpty())
        return 0;
    const std::optional<double> value = range.Read(text);
    if (!value)
        return std::nullopt;
    // The cast drops any fraction the range lets through.
    return static_cast<int>(*value);
}

} // namespace

std::optional<ClockTime> ReadClockTime(const QString &hour, const QString &tens, const QString &units)
{
    const std::optional<int> h = WholeNumberIn(hour, HourRange);
    const std::optional<int> t = WholeNumberIn(tens, MinuteTensRange);
    const std::optional<int> u = WholeNumberIn(units, MinuteUnitsRange);
    // One refused part refuses the whole time, so no partial time is registered.
    if (!h || !t || !u)
        return std::nullopt;
    return ClockTime{static_cast<float>(*h), 10.0 * *t + *u};
}

QString TimeText(float hour, double minutes)
{
    return rt::StrSingle(hour) + QStringLiteral("時") + rt::Str(minutes) + QStringLiteral("分");
}

bool ClockFaceRegistrations::Register(ClockTime time, const QString &comment, short kind)
{
    if (Full())
        return false;
    // Places fill in order, and the Full check keeps the place below MaxRows.
    const int place = m_count;
    RegisteredHours[place] = time.hour;
    RegisteredMinutes[place] = time.minutes;
    RegisteredComments[place] = comment;
    RegisteredKinds[place] = kind;
    ++m_count;
    return true;
}

void ClockFaceRegistrations::RemoveAt(int row)
{
    if (row < 0 || row >= m_count)
        return;
    // The count drops first so the loop copies from k + 1 only up to the old last place. With
    // three rows, removing row 0 moves places 1 and 2 up into 0 and 1, and place 2 keeps its old
    // values.
    --m_count;
    for (int k = row; k < m_count; ++k) {
        RegisteredHours[k] = RegisteredHours[k + 1];
        RegisteredMinutes[k] = RegisteredMinutes[k + 1];
        RegisteredComments[k] = RegisteredComments[k + 1];
        RegisteredKinds[k] = RegisteredKinds[k + 1];
    }
}

void ClockFaceRegistrations::ResetKinds()
{
    // Only places 0 to 5 are reset, so the seventh place keeps its kind.
    for (int place = 0; place < MaxRows; ++place)
        RegisteredKinds[place] = NothingRegistered;
}

QString ClockFaceRegistrations::RowText(int row) const
{
    return TimeText(RegisteredHours[row], RegisteredMinutes[row]);
}

std::vector<RegisteredTime> ClockFaceRegistrations::Rows() const
{
    std::vector<RegisteredTime> rows;
    for (int place = 0; place < m_count; ++place)
        rows.push_back({RegisteredHours[place], RegisteredMinutes[place], RegisteredComments[place],
                        RegisteredKinds[place]});
    return rows;
}

} // namespace clocks
