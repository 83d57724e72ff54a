// The count-up timer's arithmetic: the target read from the combo box and the check that it can
// be reached, the time-left read-out, one second counted, the numeral pulse and the chime chain.

#include "tools/clocks/analog_clock_timer.h"

#include <gtest/gtest.h>

#include <set>

using namespace analogclock;

namespace {

// Tests the timer's pure functions. TargetOf and IsReachableTarget read the combo box's
// minutes:seconds text, RemainingText formats the time left, and CountOneSecond advances a
// CountStep's counters by one second. NextPulseSize alternates the hour numerals' size, and
// ChimeChain decides which sounds one chime plays. CountSeconds starts from a default CountStep
// and feeds each step's counters into the next call, as a run of ticks would. The ChimeChain test
// records every path its file-exists callback is asked about.
TEST(AnalogClockTimerTarget, ReadFromTheFirstAndLastTwoCharacters)
{
    struct Case {
        const char16_t *text;
        int minutes;
        int seconds;
        bool reachable;
    };
    // "5" gives 5 minutes and 5 seconds, since both readings take that one character, yet it is
    // unreachable. "なし" and an empty box read as 0:00 and are accepted as no target. Full-width
    // digits and colon read like ASCII ones.
    const Case cases[] = {
        {u"00:30", 0, 30, true}, {u"12:00", 12, 0, true}, {u"1:30", 1, 30, true}, {u"なし", 0, 0, true},
        {u"", 0, 0, true},       {u"5", 5, 5, false},     {u"00:01", 0, 1, true}, {u"11:59", 11, 59, true},
        // as an input method types it: full-width digits and colon
        {u"５：００", 5, 0, true}, {u"１１：５９", 11, 59, true}, {u"０：３０", 0, 30, true},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const TimerTarget target = TargetOf(text);
        EXPECT_EQ(target.minutes, c.minutes) << text.toStdString();
        EXPECT_EQ(target.seconds, c.seconds) << text.toStdString();
        EXPECT_EQ(IsReachableTarget(text), c.reachable) << text.toStdString();
    }
}

TEST(AnalogClockTimerTarget, TargetsTheCountNeverReachesAreRefused)
{
    // Refused: over 12 minutes, 12 minutes with seconds, over 59 seconds, zero, letters, a
    // one-digit second, a three-digit minute, and any leading or trailing blank.
    for (const char16_t *text : {u"30:00", u"1:75", u"0:00", u"abc", u"12:01", u"1:5", u"012:00", u" 1:30", u"1:30 "})
        EXPECT_FALSE(IsReachableTarget(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

TEST(AnalogClockTimerReadout, TimeLeftInMinutesAndSeconds)
{
    struct Case {
        int remaining;
        const char16_t *text;
    };
    // 217 is 3 × 60 + 37. Seconds are written with two digits, so 5 reads 0:05 and 70 reads 1:10.
    const Case cases[] = {
        {217, u"あと  3:37"}, {5, u"あと  0:05"}, {-5, u"あと -1:0-5"}, {600, u"あと  10:00"}, {70, u"あと  1:10"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemainingText(c.remaining), QString::fromUtf16(c.text)) << c.remaining;
}

// Counts n seconds from zero and returns the last step.
CountStep CountSeconds(int n)
{
    CountStep step;
    for (int i = 0; i < n; ++i)
        step = CountOneSecond(step.counters);
    return step;
}

TEST(AnalogClockTimerCount, ReadingsHandsAndNumeralsAlongTheTurn)
{
    struct Case {
        int ticks;
        int minuteReading, secondReading;
        int minuteNumeral, secondNumeral;
        float secondOfTurnAfter;
    };
    // The readings wrap at 720: 720 ticks show 12:00 and set secondOfTurn back to 0, and 721 shows
    // 0:01. elapsedSeconds keeps counting, and the hand angles keep growing at 6° and 0.5° a
    // second, so 1440 ticks give a second hand at 8640°.
    const Case cases[] = {
        {1, 0, 1, 0, 1, 1},     {59, 0, 59, 0, 59, 59},  {60, 1, 0, 1, 0, 60},    {83, 1, 23, 1, 23, 83},
        {719, 11, 59, 11, 59, 719}, {720, 12, 0, 12, 0, 0}, {721, 0, 1, 0, 1, 1}, {1440, 12, 0, 12, 0, 0},
    };
    for (const Case &c : cases) {
        const CountStep step = CountSeconds(c.ticks);
        EXPECT_EQ(step.minuteReading, c.minuteReading) << c.ticks;
        EXPECT_EQ(step.secondReading, c.secondReading) << c.ticks;
        EXPECT_EQ(step.minuteNumeral, c.minuteNumeral) << c.ticks;
        EXPECT_EQ(step.secondNumeral, c.secondNumeral) << c.ticks;
        EXPECT_EQ(step.counters.secondOfTurn, c.secondOfTurnAfter) << c.ticks;
        EXPECT_EQ(step.counters.elapsedSeconds, static_cast<float>(c.ticks)) << c.ticks;
        EXPECT_FLOAT_EQ(step.secondDegrees, 6.0f * c.ticks) << c.ticks;
        EXPECT_FLOAT_EQ(step.minuteDegrees, c.ticks / 60.0f * 30.0f) << c.ticks;
    }
}

TEST(AnalogClockTimerCount, HourNumeralPulsesBetweenTwoSizes)
{
    // 32.25 and 64 alternate. Any other size, such as 22, gives 32.25 next.
    EXPECT_EQ(NextPulseSize(32.25), 64);
    EXPECT_EQ(NextPulseSize(64), 32.25);
    EXPECT_EQ(NextPulseSize(22), 32.25) << "any other size starts the pulse small";
}

TEST(AnalogClockTimerChime, ChosenSoundThenTheProgramsChimeOrTheBeep)
{
    const QString chosen = QStringLiteral("/home/先生/ベル.wav");
    const QString program = QStringLiteral("/opt/sansu/Chimes.wav");
    struct Case {
        const char *name;
        QString chosenPath;
        bool programChimeExists;
        QStringList played;
        bool beep;
    };
    // The chosen file is played without a check that it exists. Only the program's chime is looked
    // up, and the beep is used only when that chime is missing.
    const Case cases[] = {
        {"chosen, chime present", chosen, true, {chosen, program}, false},
        {"chosen, chime missing", chosen, false, {chosen}, true},
        {"none chosen, chime present", QString(), true, {program}, false},
        {"none chosen, chime missing", QString(), false, {}, true},
    };
    for (const Case &c : cases) {
        std::set<QString> asked;
        const ChimeSounds sounds = ChimeChain(c.chosenPath, program, [&](const QString &path) {
            asked.insert(path);
            return c.programChimeExists && path == program;
        });
        EXPECT_EQ(sounds.played, c.played) << c.name;
        EXPECT_EQ(sounds.beep, c.beep) << c.name;
        EXPECT_EQ(asked, std::set<QString>{program}) << c.name << ": the chosen file is played without asking";
    }
}

} // namespace
