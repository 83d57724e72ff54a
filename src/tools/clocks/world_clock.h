#pragma once
// The world clock's arithmetic: the cities and their differences from Japan, the city
// label, the date-and-time read-outs, the six hand angles of one reading, and the hour
// shift stepped by mouse clicks.

#include "tools/clocks/clock_face.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace clocks {

struct City {
    QString name;
    double hours; // added to Japan's standard time to give the city's
};

// The 83 cities of the city list, in the list's order.
const std::vector<City> &WorldCities();

// The difference as the city label writes it: a blank before a value of 0 or more, a minus
// sign before a negative one, no trailing zeros, and a value between 0 and 1 with its zero
// and no blank: 3 -> " 3", 0 -> " 0", -3.5 -> "-3.5", 0.5 -> "0.5".
QString DifferenceText(double hours);
// The city's name, then after CR LF "時差", the difference and "時間"; with `nameBroken`, the
// name's part in brackets (its country or state) on a line of its own.
QString CityLabelText(const QString &city, double hours, bool nameBroken = false);

// "m/d am/pm hh:mm:ss": month and day without leading zeros, the 12-hour clock's hour from
// 01 to 12 (midnight is am 12, noon pm 12); no locale enters.
QString ClockText(const QDateTime &moment);
// The am/pm mark and the time: the last 11 characters.
QString TimePartOf(const QString &clockText);
// The month/day: everything but the last 12 characters.
QString DatePartOf(const QString &clockText);

// Japan's wall-clock time at the moment of a clock reading (UTC + 9 hours, whatever the
// computer's own time zone), cut to whole seconds. Only its date and time of day count.
QDateTime JapanTimeOf(const QDateTime &reading);

struct WorldClockSettings {
    double cityOffsetHours = 0; // the chosen city's difference
    int summerTimeOffset = 0;   // 0 or 1
    int hourShift = 0;          // -23 .. 23

    double CityOffsetMinutes() const { return 60 * cityOffsetHours; }
};

// Lengths of the hands in dial units; the two minute hands differ.
inline constexpr double SecondHandLength = DialRadius;
inline constexpr double CityMinuteHandLength = 0.9 * DialRadius;
inline constexpr double LocalMinuteHandLength = 0.8 * DialRadius;
inline constexpr double HourHandLength = 0.6 * DialRadius;

// The hand angles (degrees clockwise from 12 o'clock) and the read-outs of one reading.
struct WorldClockReading {
    float citySecond = 0;
    float cityMinute = 0;
    float cityHour = 0;
    float localSecond = 0;
    float localMinute = 0;
    float localHour = 0;
    QString localTime; // under the left dial
    QString localDate;
    QString cityTime;  // under the right dial
    QString cityDate;
};

// Both clocks at a Japan wall-clock time. The hour shift turns only the hour hands;
// summer time adds an hour to the city's hour hand and read-outs.
WorldClockReading ReadWorldClock(const QDateTime &japanTime, const WorldClockSettings &settings);

// VB-style mouse buttons as the window reports them.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;

// One click: the left button steps the shift an hour on, the right an hour back; the 24th
// step either way from 0 comes back to 0. Other buttons leave it.
int StepHourShift(int shift, int button);

} // namespace clocks
