#pragma once
// The clock-face window's arithmetic: points on the on-screen dials, the preview hands of
// the time being set, and the list of up to six registered clock times with what the sheet
// shows for each.

#include "common/input_range.h"

#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace clocks {

// ---- the on-screen dials, in dial units (y grows upwards)

inline constexpr double DialRadius = 0.9;  // numerals and minute dots stand on this circle
inline constexpr double DialHalfGap = 1.1; // the right dial's centre is (2 * DialHalfGap, 0)
inline constexpr double LeftDialX = 0.0;
inline constexpr double RightDialX = 2 * DialHalfGap;

// The point at `length` from the centre (cx, 0) in the direction `degrees`, counted
// clockwise from 12 o'clock.
QPointF DialPoint(double cx, double length, float degrees);

// ---- the preview on the left dial

inline constexpr double PreviewHourLength = 0.6 * DialRadius;
inline constexpr double PreviewMinuteLength = 0.8 * DialRadius;

struct HandAngles {
    float hour = 0;   // degrees clockwise from 12 o'clock
    float minute = 0;
};

// Picking the hour turns only the hour hand, onto the hour mark itself.
float PreviewHourAngle(double hour);
// Picking a minute digit turns the minute hand and moves the hour hand on by the minutes.
HandAngles PreviewAngles(double hour, double minutes);
// Minutes from the two minute digits' texts (tens * 10 + units, each read through its range;
// a digit its range does not admit counts 0 in the preview).
double MinutesOf(const QString &tens, const QString &units);

// ---- registrations

// What the sheet shows for a registered time.
enum DisplayKind : short {
    HandsOnly = 1,       // "針のみ": hands and the answer blank
    TimeTextOnly = 2,    // "数字のみ"
    HandsAndText = 3,    // "両方"
    NothingRegistered = 4,
};

struct ClockTime {
    float hour = 0;
    double minutes = 0;
};

// The time the combos hold, for registering: a whole hour 0..12 (an empty text reads 0),
// the tens of minutes 0..5 and the units 0..9, each a whole number (an empty digit reads 0).
// Anything else is refused.
std::optional<ClockTime> ReadClockTime(const QString &hour, const QString &tens, const QString &units);
// What the hour and the two minute digits' boxes take, as the check reads them.
inline const rt::InputRange HourRange = rt::InputRange::Number(0, 12);
inline const rt::InputRange MinuteTensRange = rt::InputRange::Number(0, 5);
inline const rt::InputRange MinuteUnitsRange = rt::InputRange::Number(0, 9);
inline const QString ClockTimeRangeMessage = QStringLiteral("時刻は0～12時、0～59分の範囲で指定してください。");

// " 3時 5分": each number with its leading blank.
QString TimeText(float hour, double minutes);

struct RegisteredTime {
    float hour = 0;
    double minutes = 0;
    QString comment;
    short kind = NothingRegistered;
};

// Up to six registered times in places 0..5, one list row each. The places outlive the rows:
// emptying the list keeps the stored values, and the next registration overwrites place 0.
class ClockFaceRegistrations {
public:
    static constexpr int MaxRows = 6;
    static constexpr int Places = 7;

    int Count() const { return m_count; }
    bool Full() const { return m_count >= MaxRows; }
    // Stores the time at the next place; false (nothing changes) when six are registered.
    bool Register(ClockTime time, const QString &comment, short kind);
    // Removes a row; the places below move up one together with all their data.
    void RemoveAt(int row);
    // Empties the list; the stored values stay.
    void Clear() { m_count = 0; }
    // Every place 0..5 back to NothingRegistered.
    void ResetKinds();
    // The list row of a place.
    QString RowText(int row) const;
    // The registered times of places 0 .. Count() - 1.
    std::vector<RegisteredTime> Rows() const;

    std::array<float, Places> RegisteredHours{};
    std::array<double, Places> RegisteredMinutes{};
    std::array<QString, Places> RegisteredComments{};
    std::array<short, Places> RegisteredKinds{};

private:
    int m_count = 0;
};

} // namespace clocks
