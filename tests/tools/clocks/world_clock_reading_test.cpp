// The world clock's arithmetic: the city list, the city label, the read-outs, the hands of
// one reading and the hour shift.
#include "tools/clocks/world_clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace clocks;

// Builds a 2024 moment with Qt::UTC, so a reading's wall fields do not depend on the zone of the
// machine running the tests.
QDateTime Wall(int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The angle a - b brought into [0, 360).
double Turn(double a, double b)
{
    // std::fmod keeps the sign of a - b, so a negative result gets 360 added: Turn(10, 350) gives
    // fmod(-340, 360) = -340, then 20.
    double d = std::fmod(a - b, 360.0);
    return d < 0 ? d + 360 : d;
}

// ---- the city list

TEST(Cities, EightyThreeInTheListsOrder)
{
    const std::vector<City> &cities = WorldCities();
    // Asserting the count first stops the test before the rows below index up to 82 in a shorter
    // list.
    ASSERT_EQ(cities.size(), 83u);
    struct Row {
        int index;
        const char *name;
        double hours;
    };
    // The rows hold the differences in hours against the list's own entries, where 京都 is 0 and
    // ロンドン is -9; each name must match exactly, including any full-width closing bracket.
    for (const Row &row : {Row{0, "アテネ(ギリシャ)", -7}, Row{1, "アデレード(オーストラリア)", 0.5},
                           Row{31, "ソウル(韓国）", 0}, Row{36, "デリー(インド)", -3.5},
                           Row{66, "ミネアポリス・ミネソタ", -15}, Row{75, "リスボン(ポルトガル）", -9},
                           Row{79, "ロンドン(英国)", -9}, Row{82, "京都(日本）", 0}}) {
        EXPECT_EQ(cities[row.index].name, QString::fromUtf8(row.name)) << row.index;
        // An exact compare holds because whole and half hours are exact in a double.
        EXPECT_EQ(cities[row.index].hours, row.hours) << row.index;
    }
}

TEST(Cities, DifferencesThatChangedHoldTodaysStandardTime)
{
    const std::vector<City> &cities = WorldCities();
    EXPECT_EQ(cities[35].hours, -5.5) << cities[35].name.toStdString();
    EXPECT_EQ(cities[4].hours, -6) << cities[4].name.toStdString(); // Turkey keeps UTC+3 all year
    EXPECT_EQ(cities[6].hours, -6) << cities[6].name.toStdString();
    EXPECT_EQ(cities[17].hours, -14) << cities[17].name.toStdString();
    EXPECT_EQ(cities[73].hours, 2) << cities[73].name.toStdString();
}

// ---- the city label

struct DifferenceCase {
    double hours;
    const char *text;
};

class Differences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(Differences, BlankBeforeNonNegativeExceptBelowOne)
{
    // The cases show that whole values from 0 up get a leading blank, 0.5 gets none, and negatives
    // keep their minus sign, including fractions such as -3.5.
    EXPECT_EQ(DifferenceText(GetParam().hours), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, Differences,
                         ::testing::Values(DifferenceCase{3, " 3"}, DifferenceCase{0, " 0"},
                                           DifferenceCase{-8, "-8"}, DifferenceCase{-3.5, "-3.5"},
                                           DifferenceCase{0.5, "0.5"}, DifferenceCase{-18, "-18"}));

TEST(CityLabel, NameThenTheDifferenceOnTheNextLine)
{
    // The label is the name, then CRLF, then 時差, the DifferenceText form of the hours, and 時間;
    // that is why 0 shows as " 0".
    EXPECT_EQ(CityLabelText(QStringLiteral("ロンドン(英国)"), -9), QStringLiteral("ロンドン(英国)\r\n時差-9時間"));
    EXPECT_EQ(CityLabelText(QStringLiteral("京都(日本）"), 0), QStringLiteral("京都(日本）\r\n時差 0時間"));
}

// ---- read-outs

struct ClockTextCase {
    QDateTime moment;
    const char *text;
    const char *time;
    const char *date;
};

class ClockTexts : public ::testing::TestWithParam<ClockTextCase> {};

TEST_P(ClockTexts, MonthDayAmPmAndTheTwelveHourClock)
{
    const ClockTextCase &c = GetParam();
    // ClockText writes the month and day without leading zeros, then am or pm and a two-digit hour
    // on the twelve-hour clock: 0:00 reads am 12, 12:00 reads pm 12 and 14:46 reads pm 02.
    const QString text = ClockText(c.moment);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(TimePartOf(text), QString::fromUtf8(c.time));
    EXPECT_EQ(DatePartOf(text), QString::fromUtf8(c.date));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTexts,
    ::testing::Values(ClockTextCase{Wall(7, 22, 0, 0, 0), "7/22 am 12:00:00", "am 12:00:00", "7/22"},
                      ClockTextCase{Wall(7, 22, 12, 0, 0), "7/22 pm 12:00:00", "pm 12:00:00", "7/22"},
                      ClockTextCase{Wall(7, 22, 14, 46, 37), "7/22 pm 02:46:37", "pm 02:46:37", "7/22"},
                      ClockTextCase{Wall(12, 31, 11, 59, 59), "12/31 am 11:59:59", "am 11:59:59", "12/31"},
                      ClockTextCase{Wall(1, 5, 0, 30, 9), "1/5 am 12:30:09", "am 12:30:09", "1/5"}));

TEST(JapanTime, NineHoursAheadOfUtcInWholeSecondsWhateverTheReadingsZone)
{
    const QDateTime expected = Wall(7, 23, 8, 30, 15);
    // 23:30:15.780 UTC plus nine hours is 08:30:15 on 7/23, with the 780 ms dropped; the New York
    // copy is the same instant at -4 h.
    const QDateTime utc(QDate(2024, 7, 22), QTime(23, 30, 15, 780), Qt::UTC);
    const QDateTime newYork = utc.toTimeZone(QTimeZone(-4 * 3600));
    for (const QDateTime &reading : {utc, newYork}) {
        const QDateTime japan = JapanTimeOf(reading);
        EXPECT_EQ(japan.date(), expected.date());
        // The test compares the date and time fields rather than whole QDateTimes, so it checks
        // the wall reading whatever zone JapanTimeOf returns.
        EXPECT_EQ(japan.time(), expected.time());
    }
}

// ---- one reading

TEST(WorldReading, BeforeAnyCityBothClocksShowTheSameTime)
{
    const WorldClockReading r = ReadWorldClock(Wall(7, 22, 14, 46, 37), {});
    EXPECT_EQ(r.cityTime, r.localTime);
    EXPECT_EQ(r.cityDate, r.localDate);
    EXPECT_FLOAT_EQ(r.cityMinute, r.localMinute);
    EXPECT_FLOAT_EQ(r.cityHour, r.localHour);
    EXPECT_FLOAT_EQ(r.citySecond, r.localSecond);
    EXPECT_EQ(r.localTime, QStringLiteral("pm 02:46:37"));
}

TEST(WorldReading, HandsAtThreeFifteen)
{
    // Angles are in degrees: the minute hand is 15 × 6 = 90, the hour hand is 3 × 30 + 15 × 0.5 =
    // 97.5, and the second hand is 0.
    const WorldClockReading r = ReadWorldClock(Wall(7, 22, 3, 15, 0), {});
    EXPECT_NEAR(Turn(r.localMinute, 0), 90, 1e-3);
    EXPECT_NEAR(Turn(r.localHour, 0), 97.5, 1e-3);
    EXPECT_NEAR(Turn(r.localSecond, 0), 0, 1e-3);
}

TEST(WorldReading, AHalfHourCityPutsTheMinuteHandsOpposite)
{
    // Half an hour turns the minute hand 30 × 6 = 180° and the hour hand 0.5 × 30 = 15°, and
    // 14:46:37 becomes 15:16:37.
    const WorldClockReading r = ReadWorldClock(Wall(7, 22, 14, 46, 37), {.cityOffsetHours = 0.5});
    EXPECT_NEAR(Turn(r.cityMinute, r.localMinute), 180, 0.05);
    EXPECT_NEAR(Turn(r.cityHour, r.localHour), 15, 0.05);
    EXPECT_EQ(r.cityTime, QStringLiteral("pm 03:16:37"));
}

TEST(WorldReading, DelhiLabelsShowThreeAndAHalfHoursEarlier)
{
    // Subtracting 3.5 hours from 14:46:37 gives 11:16:37, and the hour hands then stand 3.5 × 30 =
    // 105° apart.
    const WorldClockReading r = ReadWorldClock(Wall(7, 22, 14, 46, 37), {.cityOffsetHours = -3.5});
    EXPECT_EQ(r.cityTime, QStringLiteral("am 11:16:37"));
    EXPECT_EQ(r.cityDate, QStringLiteral("7/22"));
    EXPECT_NEAR(Turn(r.localHour, r.cityHour), 105, 0.05);
}

TEST(WorldReading, HalfPastElevenAtNightInWellingtonIsTheNextDay)
{
    // Adding three hours to 23:30:12 passes midnight, so only the city's date moves on to 7/23.
    const WorldClockReading r = ReadWorldClock(Wall(7, 22, 23, 30, 12), {.cityOffsetHours = 3});
    EXPECT_EQ(r.cityDate, QStringLiteral("7/23"));
    EXPECT_EQ(r.cityTime, QStringLiteral("am 02:30:12"));
    EXPECT_EQ(r.localDate, QStringLiteral("7/22"));
    EXPECT_EQ(r.localTime, QStringLiteral("pm 11:30:12"));
}

TEST(WorldReading, SummerTimeTurnsOnlyTheCityHourHandAndTheCityReadOuts)
{
    const QDateTime now = Wall(7, 22, 14, 46, 37);
    // Here 14:46:37 - 8 h gives 06:46:37, and the copied settings differ only in summerTimeOffset,
    // which adds one hour (30° on the hour hand).
    const WorldClockSettings standard{.cityOffsetHours = -8};
    WorldClockSettings summer = standard;
    summer.summerTimeOffset = 1;
    const WorldClockReading a = ReadWorldClock(now, standard);
    const WorldClockReading b = ReadWorldClock(now, summer);

    EXPECT_NEAR(Turn(b.cityHour, a.cityHour), 30, 1e-3);
    EXPECT_FLOAT_EQ(b.cityMinute, a.cityMinute);
    EXPECT_FLOAT_EQ(b.localHour, a.localHour);
    EXPECT_FLOAT_EQ(b.localMinute, a.localMinute);
    EXPECT_EQ(a.cityTime, QStringLiteral("am 06:46:37"));
    EXPECT_EQ(b.cityTime, QStringLiteral("am 07:46:37"));
    EXPECT_EQ(b.localTime, a.localTime);
}

TEST(WorldReading, TheHourShiftTurnsBothHourHandsAndNothingElse)
{
    const QDateTime now = Wall(7, 22, 14, 46, 37);
    // An hourShift of -5 turns both hour hands back by 5 × 30 = 150°, so Turn(a, b) is 150, while
    // every read-out string stays the same.
    const WorldClockSettings plain{.cityOffsetHours = 1};
    WorldClockSettings shifted = plain;
    shifted.hourShift = -5;
    const WorldClockReading a = ReadWorldClock(now, plain);
    const WorldClockReading b = ReadWorldClock(now, shifted);

    EXPECT_NEAR(Turn(a.localHour, b.localHour), 150, 1e-3);
    EXPECT_NEAR(Turn(a.cityHour, b.cityHour), 150, 1e-3);
    EXPECT_FLOAT_EQ(b.localMinute, a.localMinute);
    EXPECT_FLOAT_EQ(b.cityMinute, a.cityMinute);
    // std::tie compares all four strings in one expectation.
    EXPECT_EQ(std::tie(b.localTime, b.localDate, b.cityTime, b.cityDate),
              std::tie(a.localTime, a.localDate, a.cityTime, a.cityDate));
}

// ---- the hour shift

TEST(HourShift, TwentyFourStepsEitherWayComeBackToZero)
{
    int forward = 0;
    int back = 0;
    // The left button adds one and the right button subtracts one; ASSERT stops at the first step
    // that drifts, so the shift runs from -23 to 23.
    for (int step = 1; step <= 23; ++step) {
        forward = StepHourShift(forward, LeftButton);
        back = StepHourShift(back, RightButton);
        ASSERT_EQ(forward, step);
        ASSERT_EQ(back, -step);
    }
    // The 24th step from ±23 wraps to 0 rather than reaching ±24.
    EXPECT_EQ(StepHourShift(forward, LeftButton), 0);
    EXPECT_EQ(StepHourShift(back, RightButton), 0);
}

TEST(HourShift, OtherButtonsLeaveIt)
{
    // Button values other than LeftButton and RightButton return the shift unchanged; the last
    // line checks that the left step also counts up from a negative value.
    EXPECT_EQ(StepHourShift(5, 4), 5);
    EXPECT_EQ(StepHourShift(-3, 0), -3);
    EXPECT_EQ(StepHourShift(-3, LeftButton), -2);
}

} // namespace
