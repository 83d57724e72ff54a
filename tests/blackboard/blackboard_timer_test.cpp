/*
 * Tests BlackboardTimer apart from any window. A direction is set, PrepareTimerStart loads the
 * count, ChooseTarget picks a target, StartOrStop starts or stops the run, and each Step moves the
 * count one second and reports whether the run ended. The tests also cover how a count becomes
 * minutes and seconds, the progress bar's range, and what happens after Reset.
 */
#include "blackboard/blackboard_timer.h"

#include <gtest/gtest.h>

namespace {

using blackboard::BlackboardTimer;
using blackboard::TimerDirection;

// A timer with a target picked, running in the direction given.
BlackboardTimer RunningTimer(TimerDirection direction, const QString &target)
{
    // Follows the display's order: direction, preparation, then the target; StartOrStop is given
    // the same text the box would hold.
    BlackboardTimer timer;
    timer.SetDirection(direction);
    timer.PrepareTimerStart();
    timer.ChooseTarget(target);
    timer.StartOrStop(target);
    EXPECT_TRUE(timer.Running());
    return timer;
}

// The step on which the run ended, or 0 when it did not end within `steps`.
int StepsUntilEnd(BlackboardTimer &timer, int steps)
{
    // Stops at the step that reports the end, and checks the bar on every step before it.
    for (int step = 1; step <= steps; ++step) {
        if (timer.Step().ended)
            return step;
        EXPECT_GE(timer.ProgressValue(), 0);
        EXPECT_LE(timer.ProgressValue(), timer.ProgressMax());
    }
    return 0;
}

TEST(BlackboardTimer, TheTargetsRunFromHalfAMinuteToNineAndAHalf)
{
    const QStringList targets = blackboard::TimerTargets();
    ASSERT_EQ(targets.size(), 19);
    EXPECT_EQ(targets.first(), QStringLiteral("0:30"));
    EXPECT_EQ(targets[1], QStringLiteral("1:00"));
    EXPECT_EQ(targets.last(), QStringLiteral("9:30"));
}

TEST(BlackboardTimer, MinutesRoundDownAndSecondsKeepTheSignOfTheCount)
{
    const struct {
        int count, minutes, seconds;
    } cases[] = {{125, 2, 5}, {0, 0, 0}, {-1, -1, -1}, {-61, -2, -1}, {3599, 59, 59}, {60, 1, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(blackboard::MinutesOfCount(c.count), c.minutes) << c.count;
        EXPECT_EQ(blackboard::SecondsOfCount(c.count), c.seconds) << c.count;
    }
}

TEST(BlackboardTimer, CountingDownShowsTheTargetThenEndsAtZero)
{
    BlackboardTimer timer = RunningTimer(TimerDirection::Down, QStringLiteral("2:30"));
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("2"));
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("30"));
    // Counting down loads the target as the count: 2×60+30 = 150.
    EXPECT_EQ(timer.Count(), 150);

    EXPECT_FALSE(timer.Step().ended);
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("2"));
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("29"));
    EXPECT_EQ(timer.ProgressMax(), 150);
    EXPECT_EQ(timer.ProgressValue(), 1);

    // One step was already taken, so 149 more make the 150th, where the run ends.
    EXPECT_EQ(StepsUntilEnd(timer, 300), 149) << "ends on the 150th step";
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("0"));
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("0"));
    EXPECT_EQ(timer.ProgressValue(), 0);
}

TEST(BlackboardTimer, CountingUpEndsOnReachingTheTarget)
{
    BlackboardTimer timer = RunningTimer(TimerDirection::Up, QStringLiteral("0:30"));
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("0"));
    EXPECT_EQ(StepsUntilEnd(timer, 100), 30);
    EXPECT_FALSE(timer.Running());
    // An upward run that reaches its target is set back to 0.
    EXPECT_EQ(timer.Count(), 0);
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("0"));
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("0"));
}

TEST(BlackboardTimer, NoTargetRefusesTheStart)
{
    BlackboardTimer timer;
    // The placeholder text is refused; any other text starts the run, and a second call stops it.
    timer.StartOrStop(blackboard::NoTimerTargetText);
    EXPECT_FALSE(timer.Running());
    timer.StartOrStop(QStringLiteral("1:00"));
    EXPECT_TRUE(timer.Running());
    timer.StartOrStop(QStringLiteral("1:00"));
    EXPECT_FALSE(timer.Running());
}

TEST(BlackboardTimer, AfterAResetCountingDownRunsBelowZeroUntilStopped)
{
    BlackboardTimer timer = RunningTimer(TimerDirection::Down, QStringLiteral("1:00"));
    // After a reset, counting down starts from 0 and never meets its end.
    timer.Reset();
    EXPECT_FALSE(timer.Running());
    timer.StartOrStop(QStringLiteral("1:00"));
    timer.Step();
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("-1"));
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("-1"));
    EXPECT_EQ(StepsUntilEnd(timer, 200), 0);
    EXPECT_TRUE(timer.Running());
    // Once the count passes the target, the bar stays at its maximum and does not go beyond it.
    EXPECT_EQ(timer.ProgressValue(), timer.ProgressMax()) << "the bar stops full";
}

TEST(BlackboardTimer, ATargetOfNothingKeepsTheBarValid)
{
    // Text typed into the box starts a run with no target chosen.
    BlackboardTimer timer;
    // "3" is none of the targets, so the target is 0 seconds; a maximum of 1 keeps the bar's range
    // from being empty.
    timer.StartOrStop(QStringLiteral("3"));
    ASSERT_TRUE(timer.Running());
    EXPECT_EQ(StepsUntilEnd(timer, 5), 0);
    EXPECT_EQ(timer.TargetTotalSeconds(), 0);
    EXPECT_EQ(timer.ProgressMax(), 1);
    EXPECT_EQ(timer.ProgressValue(), 1);
}

TEST(BlackboardTimer, EachStepShowsTheCountEvenWhenItRepeatsAnEarlierOne)
{
    BlackboardTimer timer = RunningTimer(TimerDirection::Up, QStringLiteral("1:00"));
    timer.Step();
    timer.Reset();
    timer.StartOrStop(QStringLiteral("1:00"));
    // This step reaches 1 again, the value shown before the reset, and it is still shown.
    timer.Step();
    EXPECT_EQ(timer.MinutesShown(), QStringLiteral("0"));
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("1"));
}

TEST(BlackboardTimer, CountingUpKeepsTheCountWhenPreparedAgain)
{
    BlackboardTimer timer = RunningTimer(TimerDirection::Up, QStringLiteral("1:00"));
    StepsUntilEnd(timer, 10);
    // Choosing a target while counting up keeps the count at 10, even though the seconds shown
    // read "0".
    timer.ChooseTarget(QStringLiteral("0:30"));
    EXPECT_EQ(timer.Count(), 10);
    EXPECT_EQ(timer.SecondsShown(), QStringLiteral("0"));
    EXPECT_EQ(timer.TargetTotalSeconds(), 30);
    timer.SetDirection(TimerDirection::Down);
    // Preparing a downward run reloads the count from the target: 0:30 gives 30.
    timer.PrepareTimerStart();
    EXPECT_EQ(timer.Count(), 30);
}

} // namespace
