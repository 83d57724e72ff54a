#pragma once
// The blackboard display's timer: counts seconds up to a chosen target or down from it,
// one step a second, and shows the count as minutes and seconds with a progress bar.
// The window moves these values into its labels, bar and start button.

#include <QString>
#include <QStringList>

namespace blackboard {

// What the target box shows until a target is chosen; the timer does not start then.
inline const QString NoTimerTargetText = QStringLiteral("タイマー設定");

// The targets of the box: "0:30", "1:00", ... "9:30".
QStringList TimerTargets();

// The minutes of a count: rounded down, so -1 second is -1 minute.
int MinutesOfCount(int count);
// The seconds of a count beyond its minutes of the same sign: -61 gives -1.
int SecondsOfCount(int count);

enum class TimerDirection { Up, Down };

// One step of a run: the count it reached, and whether that ended the run.
struct TimerStep {
    int count = 0;
    bool ended = false;
};

class BlackboardTimer {
public:
    // A target picked from the box: its first character gives the minutes, its last two
    // the seconds. Then PrepareTimerStart.
    void ChooseTarget(const QString &text);
    void SetDirection(TimerDirection direction) { m_direction = direction; }
    TimerDirection Direction() const { return m_direction; }
    // Counting up shows 0 and 0 and keeps the count; counting down shows the target
    // (blank-led) and counts from it.
    void PrepareTimerStart();
    // Starts a stopped run or stops a running one; refused while the box shows no target.
    void StartOrStop(const QString &targetBoxText);
    void Reset();
    // One second: the count moves, the time shown follows it, the run ends when the
    // time shown reaches its end, and the bar moves on unless the run ended.
    TimerStep Step();
    void ClearProgress() { m_progress = 0; }

    bool Running() const { return m_running; }
    int Count() const { return m_count; }
    QString MinutesShown() const { return m_minutesShown; }
    QString SecondsShown() const { return m_secondsShown; }
    int TargetMinutes() const { return m_targetMinutes; }
    int TargetSeconds() const { return m_targetSeconds; }
    int TargetTotalSeconds() const { return m_targetTotal; }
    // The bar: its maximum is at least 1 and its value stays within 0 and the maximum.
    int ProgressMax() const { return m_progressMax; }
    int ProgressValue() const { return m_progress; }

private:
    // Whether the time shown is the end of the run (the target counting up, 0 and 0 down).
    bool CheckTimerEnd();
    void ShowTime(const QString &minutes, const QString &seconds);
    void EndRun();

    TimerDirection m_direction = TimerDirection::Up;
    int m_targetMinutes = 0;
    int m_targetSeconds = 0;
    int m_targetTotal = 0;
    int m_count = 0;
    bool m_running = false;
    QString m_minutesShown = QStringLiteral("0");
    QString m_secondsShown = QStringLiteral("0");
    int m_progressMax = 1;
    int m_progress = 0;
};

} // namespace blackboard
