/*
 * Keeps the blackboard timer's state as plain values that the window copies into its controls.
 * ChooseTarget parses an entry of the box and calls PrepareTimerStart. StartOrStop toggles the
 * run, and Step, called once a second, moves the count, the time shown and the bar. The end is
 * judged on the time shown, through CheckTimerEnd, and EndRun zeroes the run.
 */
#include "blackboard/blackboard_timer.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace blackboard {

QStringList TimerTargets()
{
    QStringList targets;
    // halfMinutes 1 gives 1/2 = 0 and odd "30", so "0:30"; 2 gives "1:00"; 19 gives 9 and "30", so
    // "9:30".
    for (int halfMinutes = 1; halfMinutes <= 19; ++halfMinutes)
        targets << QStringLiteral("%1:%2").arg(halfMinutes / 2).arg(halfMinutes % 2 ? QStringLiteral("30") : QStringLiteral("00"));
    return targets;
}

int MinutesOfCount(int count)
{
    return static_cast<int>(std::floor(count / 60.0));
}

int SecondsOfCount(int count)
{
    return count % 60;
}

void BlackboardTimer::ChooseTarget(const QString &text)
{
    // Only a one-digit minute is read: "9:30" gives left(1) = "9" and right(2) = "30".
    m_targetMinutes = static_cast<int>(rt::Val(text.left(1)));
    m_targetSeconds = static_cast<int>(rt::Val(text.right(2)));
    PrepareTimerStart();
}

void BlackboardTimer::PrepareTimerStart()
{
    m_targetTotal = m_targetMinutes * 60 + m_targetSeconds;
    if (m_direction == TimerDirection::Up) {
        ShowTime(QStringLiteral("0"), QStringLiteral("0"));
        return;
    }
    // The target as the count shows its steps, without a blank before it: the labels hold two
    // digits at their size, and a blank as well cut the second digit.
    ShowTime(QString::number(m_targetMinutes), QString::number(m_targetSeconds));
    // Counting up leaves m_count as it was; only counting down starts from the target.
    m_count = m_targetTotal;
}

void BlackboardTimer::StartOrStop(const QString &targetBoxText)
{
    if (targetBoxText == NoTimerTargetText)
        return;
    m_running = !m_running;
}

void BlackboardTimer::Reset()
{
    m_running = false;
    ShowTime(QStringLiteral("0"), QStringLiteral("0"));
    m_count = 0;
    m_progress = 0;
}

TimerStep BlackboardTimer::Step()
{
    m_count += m_direction == TimerDirection::Up ? 1 : -1;
    const int reached = m_count;
    ShowTime(QString::number(MinutesOfCount(reached)), QString::number(SecondsOfCount(reached)));
    const bool ended = CheckTimerEnd();
    // The maximum is held at least at 1, so a target of 0:00 still gives the bar a non-zero range.
    m_progressMax = std::max(m_targetTotal, 1);
    if (!ended)
        m_progress = std::min(m_progress + 1, m_progressMax);
    return {reached, ended};
}

bool BlackboardTimer::CheckTimerEnd()
{
    // The end is judged by turning the shown strings back into numbers: counting down from 0:30,
    // the step to count 0 shows "0" and "0" and ends the run.
    const double minutes = rt::Val(m_minutesShown);
    const double seconds = rt::Val(m_secondsShown);
    const bool atEnd = m_direction == TimerDirection::Up ? minutes == m_targetMinutes && seconds == m_targetSeconds
                                                         : minutes == 0 && seconds == 0;
    if (atEnd)
        EndRun();
    return atEnd;
}

void BlackboardTimer::EndRun()
{
    m_running = false;
    ShowTime(QStringLiteral("0"), QStringLiteral("0"));
    m_count = 0;
    m_progress = 0;
}

void BlackboardTimer::ShowTime(const QString &minutes, const QString &seconds)
{
    m_minutesShown = minutes;
    m_secondsShown = seconds;
}

} // namespace blackboard
