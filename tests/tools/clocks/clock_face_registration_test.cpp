// The clock-face window's arithmetic: points on the dials, the preview hands, reading the
// time combos and the list of registered times.
#include "tools/clocks/clock_face.h"

#include <gtest/gtest.h>

namespace {

using namespace clocks;

// ---- dial points

struct DialCase {
    // Each case gives a dial centre x, an angle in degrees clockwise from 12, and the point
    // expected at DialRadius; `what` labels the failure message so one case can be told from
    // another.
    const char *what;
    // The cases expect LeftDialX to be 0 and RightDialX to be 2.2, since numeral 12 lands at those
    // x values.
    double cx;
    float degrees;
    double x, y;
};

class DialPoints : public ::testing::TestWithParam<DialCase> {};

// The expected points fit x = cx + r·sin θ and y = r·cos θ, with y growing upward and no centre
// offset in y. For example, numeral 2 on the right dial at 60 degrees gives 2.2 + 0.9·0.866 and
// 0.9·0.5 = 0.45.
TEST_P(DialPoints, ClockwiseFromTwelveWithYUp)
{
    const DialCase &c = GetParam();
    const QPointF point = DialPoint(c.cx, DialRadius, c.degrees);
    EXPECT_NEAR(point.x(), c.x, 1e-6) << c.what;
    EXPECT_NEAR(point.y(), c.y, 1e-6) << c.what;
}

// 360 and 6 * 60 name the same top point, so a minute dot at 6 degrees per minute and the numeral
// 12 must meet there; angles are not wrapped to 0 first.
INSTANTIATE_TEST_SUITE_P(BothDials, DialPoints,
                         ::testing::Values(DialCase{"numeral 3, left", LeftDialX, 90, 0.9, 0},
                                           DialCase{"numeral 12, left", LeftDialX, 360, 0, 0.9},
                                           DialCase{"dot 60, left", LeftDialX, 6 * 60, 0, 0.9},
                                           DialCase{"numeral 6, left", LeftDialX, 180, 0, -0.9},
                                           DialCase{"numeral 9, left", LeftDialX, 270, -0.9, 0},
                                           DialCase{"numeral 3, right", RightDialX, 90, 3.1, 0},
                                           DialCase{"numeral 12, right", RightDialX, 360, 2.2, 0.9},
                                           DialCase{"numeral 2, right", RightDialX, 60, 2.2 + 0.9 * 0.8660254, 0.45}));

// At 90 degrees only the length moves the point, so 0.54 is the length passed in, measured from
// LeftDialX.
TEST(DialPoints, HandLengthScalesThePoint)
{
    const QPointF end = DialPoint(LeftDialX, PreviewHourLength, 90);
    EXPECT_NEAR(end.x(), 0.54, 1e-6);
    EXPECT_NEAR(end.y(), 0, 1e-6);
}

// ---- preview

TEST(Preview, HourAloneSitsOnItsMarkAndMinutesCarryTheHourHandOn)
{
    // Hour 3, then minutes 4 and 5, then hour 3 again.
    EXPECT_FLOAT_EQ(PreviewHourAngle(3), 90);
    // Tens 4 and units 5 read as 45 minutes. The minute hand is 45 × 6 = 270, and the hour hand is
    // 3 × 30 + 45 × 0.5 = 112.5.
    const HandAngles afterMinutes = PreviewAngles(3, MinutesOf(QStringLiteral("4"), QStringLiteral("5")));
    EXPECT_FLOAT_EQ(afterMinutes.minute, 270);
    EXPECT_FLOAT_EQ(afterMinutes.hour, 112.5);
    // PreviewHourAngle takes no minutes, so the minutes picked earlier do not carry into it, and
    // hour 3 returns to its mark.
    EXPECT_FLOAT_EQ(PreviewHourAngle(3), 90);
    EXPECT_FLOAT_EQ(PreviewHourAngle(12), 360) << "straight up";
}

// Minutes are tens × 10 + units, and an empty tens digit counts as 0.
TEST(Preview, MinuteDigitsReadByTheirLeadingNumber)
{
    EXPECT_EQ(MinutesOf(QStringLiteral("0"), QStringLiteral("0")), 0);
    EXPECT_EQ(MinutesOf(QStringLiteral("5"), QStringLiteral("9")), 59);
    EXPECT_EQ(MinutesOf(QString(), QStringLiteral("7")), 7);
}

// ---- reading the combos for a registration

struct TypedTime {
    const char *hour;
    const char *tens;
    const char *units;
    // A case with nullopt must be refused; its minutesRead is then never checked.
    std::optional<double> hourRead; // nullopt: refused
    double minutesRead;
};

class ReadingTypedTimes : public ::testing::TestWithParam<TypedTime> {};

// The cases accept a whole hour from 0 to 12, with surrounding spaces trimmed (" 7 " reads 7) and
// an empty hour or digit read as 0. They refuse 13, -1, 3.5, letters, a trailing 時, a tens digit
// of 6 and a units value of 10.
TEST_P(ReadingTypedTimes, WholeHoursToTwelveAndMinuteDigitsOnly)
{
    const TypedTime &c = GetParam();
    const std::optional<ClockTime> time =
        ReadClockTime(QString::fromUtf8(c.hour), QString::fromUtf8(c.tens), QString::fromUtf8(c.units));
    const QString what = QStringLiteral("%1|%2|%3").arg(c.hour, c.tens, c.units);
    // ASSERT stops the case on a mismatch, so *c.hourRead below is never reached for a refused
    // case.
    ASSERT_EQ(time.has_value(), c.hourRead.has_value()) << what.toStdString();
    if (time) {
        EXPECT_EQ(time->hour, *c.hourRead) << what.toStdString();
        EXPECT_EQ(time->minutes, c.minutesRead) << what.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTypedTimes,
    ::testing::Values(TypedTime{"03", "0", "5", 3, 5}, TypedTime{"12", "3", "0", 12, 30},
                      TypedTime{"", "0", "0", 0, 0}, TypedTime{" 7 ", "5", "9", 7, 59},
                      TypedTime{"0", "", "", 0, 0},
                      TypedTime{"13", "0", "0", std::nullopt, 0}, TypedTime{"-1", "0", "0", std::nullopt, 0},
                      TypedTime{"3.5", "0", "0", std::nullopt, 0}, TypedTime{"abc", "0", "0", std::nullopt, 0},
                      TypedTime{"3時", "0", "0", std::nullopt, 0}, TypedTime{"3", "6", "0", std::nullopt, 0},
                      TypedTime{"3", "0", "10", std::nullopt, 0}, TypedTime{"3", "x", "0", std::nullopt, 0}));

// ---- registrations

ClockTime At(float hour, double minutes) { return {hour, minutes}; }

// Each row is a space, the hour, 時, a space, the minutes and 分, with no zero padding, so 3:05
// shows as " 3時 5分". An empty comment is still accepted.
TEST(Registrations, RowsWriteEachNumberWithItsBlank)
{
    ClockFaceRegistrations list;
    ASSERT_TRUE(list.Register(At(3, 5), QStringLiteral("おやつ"), HandsOnly));
    ASSERT_TRUE(list.Register(At(0, 0), QString(), TimeTextOnly));
    ASSERT_TRUE(list.Register(At(12, 30), QString(), HandsAndText));

    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.RowText(0), QStringLiteral(" 3時 5分"));
    EXPECT_EQ(list.RowText(1), QStringLiteral(" 0時 0分"));
    EXPECT_EQ(list.RowText(2), QStringLiteral(" 12時 30分"));
    EXPECT_EQ(list.RegisteredComments[0], QStringLiteral("おやつ"));
    EXPECT_EQ(list.RegisteredKinds[0], HandsOnly);
    EXPECT_EQ(list.RegisteredMinutes[0], 5);
}

// The list holds six rows, and a seventh Register returns false. The test reads place 6 of the
// arrays, which must exist and must still hold its starting values.
TEST(Registrations, TheSeventhChangesNothing)
{
    ClockFaceRegistrations list;
    for (int hour = 1; hour <= 6; ++hour)
        ASSERT_TRUE(list.Register(At(hour, 0), QStringLiteral("c%1").arg(hour), HandsOnly));

    EXPECT_FALSE(list.Register(At(9, 45), QStringLiteral("seventh"), HandsAndText));

    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.RegisteredHours[6], 0) << "the spare place stays untouched";
    EXPECT_EQ(list.RegisteredComments[6], QString());
    EXPECT_EQ(list.RowText(5), QStringLiteral(" 6時 0分"));
}

// RemoveAt shifts every later row up one place in hours, minutes, comments and kinds together, so
// row 2 becomes row 1 with all its fields.
TEST(Registrations, RemovingTheMiddleMovesAllFourArraysUp)
{
    ClockFaceRegistrations list;
    list.Register(At(1, 10), QStringLiteral("first"), HandsOnly);
    list.Register(At(2, 20), QStringLiteral("second"), TimeTextOnly);
    list.Register(At(3, 30), QStringLiteral("third"), HandsAndText);

    list.RemoveAt(1);

    ASSERT_EQ(list.Count(), 2);
    const std::vector<RegisteredTime> rows = list.Rows();
    EXPECT_EQ(rows[0].comment, QStringLiteral("first"));
    EXPECT_EQ(rows[1].hour, 3);
    EXPECT_EQ(rows[1].minutes, 30);
    EXPECT_EQ(rows[1].comment, QStringLiteral("third"));
    EXPECT_EQ(rows[1].kind, HandsAndText);
    EXPECT_EQ(list.RowText(1), QStringLiteral(" 3時 30分"));
}

// An index of -1, or one equal to Count, is ignored.
TEST(Registrations, RemovingNothingOrBeyondTheRowsChangesNothing)
{
    ClockFaceRegistrations list;
    list.Register(At(1, 10), QStringLiteral("first"), HandsOnly);
    list.RemoveAt(-1);
    list.RemoveAt(1);
    EXPECT_EQ(list.Count(), 1);
}

// Clear only sets the count to zero and leaves the stored values in place. The next Register
// overwrites place 0.
TEST(Registrations, ClearingKeepsTheValuesAndTheNextRegistrationTakesPlaceZero)
{
    ClockFaceRegistrations list;
    list.Register(At(4, 0), QStringLiteral("old"), HandsOnly);
    list.Register(At(5, 0), QStringLiteral("old2"), HandsOnly);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Rows().empty());
    EXPECT_EQ(list.RegisteredComments[1], QStringLiteral("old2")) << "the values outlive the rows";

    list.Register(At(8, 15), QStringLiteral("new"), TimeTextOnly);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Rows()[0].comment, QStringLiteral("new"));
    EXPECT_EQ(list.RowText(0), QStringLiteral(" 8時 15分"));
}

// ResetKinds writes NothingRegistered into all MaxRows kind places, not just the places that hold
// registered rows.
TEST(Registrations, ResettingKindsMarksPlacesZeroToFiveAsNothingRegistered)
{
    ClockFaceRegistrations list;
    list.Register(At(4, 0), QString(), HandsAndText);
    list.ResetKinds();
    for (int place = 0; place < ClockFaceRegistrations::MaxRows; ++place)
        EXPECT_EQ(list.RegisteredKinds[place], NothingRegistered) << place;
}

} // namespace
