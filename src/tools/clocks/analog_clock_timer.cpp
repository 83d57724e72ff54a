/*
 * Computes the count-up timer's values without touching any control: the typed target and whether
 * it can be reached, the remaining-time text, one second's counters and hand angles, the pulse
 * size and the list of chime sounds. CountOneSecond takes the previous counters and returns the
 * new ones, so the caller keeps them between ticks.
 */
#include "tools/clocks/analog_clock_timer.h"

#include "common/input_range.h"
#include "common/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cmath>

namespace analogclock {

namespace {

constexpr int SecondsPerTurn = 12 * 60;

// The digits at the beginning of a text, after blanks; 0 when there are none.
int LeadingDigits(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    int value = 0;
    // Stops once the value reaches 100000, so a long run of digits cannot overflow an int.
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9' && value < 100000; ++at)
        value = value * 10 + (text[at].unicode() - u'0');
    return value;
}

} // namespace

// A time as the teacher types it: full-width digits and colon are the time they show.
TimerTarget TargetOf(const QString &typed)
{
    const QString text = rt::HalfWidthNumberText(typed);
    // "12:00" gives 12 from "12" and 0 from "00"; "1:30" gives 1 from "1:" and 30 from "30".
    return {LeadingDigits(text.left(2)), LeadingDigits(text.right(2))};
}

bool IsReachableTarget(const QString &text)
{
    if (text.isEmpty() || text == NoTarget)
        return true;
    static const QRegularExpression minutesSeconds(QStringLiteral("^[0-9]{1,2}:[0-9]{2}$"));
    if (!minutesSeconds.match(rt::HalfWidthNumberText(text)).hasMatch())
        return false;
    const TimerTarget target = TargetOf(text);
    const int total = target.minutes * 60 + target.seconds;
    // The pattern lets "1:75" and "0:00" through, and these bounds refuse them: seconds of 75, and
    // a total of 0. "12:00", a total of 720, is the last target accepted.
    return target.seconds < 60 && total >= 1 && total <= SecondsPerTurn;
}

QString RemainingText(int remainingSeconds)
{
    const int minutes = static_cast<int>(rt::Int(remainingSeconds / 60.0));
    const int seconds = remainingSeconds % 60; // keeps the sign of the remainder
    return QStringLiteral("あと ") + rt::Str(minutes) + (seconds >= 10 ? QStringLiteral(":") : QStringLiteral(":0")) +
           rt::CStr(seconds);
}

CountStep CountOneSecond(const CountCounters &before)
{
    CountStep step;
    CountCounters &counters = step.counters;
    counters.elapsedSeconds = before.elapsedSeconds + 1;
    counters.secondOfMinute = before.secondOfMinute + 1;
    counters.secondOfTurn = before.secondOfTurn + 1;
    // Read before the reset below, so the tick that reaches 720 still reports minute numeral
    // floor(720 / 60) = 12 while the counter goes back to 0.
    const float turnSecond = counters.secondOfTurn;
    step.minuteValue = counters.elapsedSeconds / 60.0f;
    step.secondDegrees = counters.elapsedSeconds * 6.0f;
    // Second 59 plus one gives 60, which wraps to 0, the number of the hidden template.
    if (counters.secondOfMinute == 60)
        counters.secondOfMinute = 0;
    step.secondNumeral = static_cast<int>(counters.secondOfMinute);
    if (turnSecond == SecondsPerTurn)
        counters.secondOfTurn = 0;
    step.minuteNumeral = static_cast<int>(std::floor(turnSecond / 60.0f));
    // At 30° per elapsed minute, the minute hand goes round once in 12 minutes.
    step.minuteDegrees = step.minuteValue * 30.0f;
    step.minuteReading = step.minuteNumeral;
    step.secondReading = step.secondNumeral;
    return step;
}

double NextPulseSize(double currentPoints)
{
    // Any size but the small one, including the 0 a numeral starts with, leads to the small one.
    return currentPoints == PulseSmallPoints ? PulseLargePoints : PulseSmallPoints;
}

ChimeSounds ChimeChain(const QString &chosenPath, const QString &programChimePath,
                       const std::function<bool(const QString &)> &fileExists)
{
    ChimeSounds sounds;
    if (!chosenPath.isEmpty())
        sounds.played.append(chosenPath);
    // The program's chime is added after the chosen file. The beep stands in only when the
    // program's chime is missing; a missing chosen file does not bring it on.
    if (fileExists(programChimePath))
        sounds.played.append(programChimePath);
    else
        sounds.beep = true;
    return sounds;
}

QString ProgramChimePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Chimes.wav"));
}

} // namespace analogclock
