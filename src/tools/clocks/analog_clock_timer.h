#pragma once
// The arithmetic of the analog clock's count-up timer: a dial of 12 minutes a turn (the second
// hand turns once a minute, the minute hand once in 12 minutes), the target time typed or
// picked as "mm:ss", the remaining time shown under the centre, and the chime at the target.

#include <QString>
#include <QStringList>
#include <functional>

namespace analogclock {

// The target read from the combo box's text: the minutes from its first two characters and
// the seconds from its last two, each the digits at their beginning ("1:30" gives 1 and 30,
// "なし" and "" give 0 and 0, "5" gives 5 and 5).
struct TimerTarget {
    int minutes = 0;
    int seconds = 0;
};
TimerTarget TargetOf(const QString &text);

// Whether a count may start with this text: no target ("" or "なし"), or minutes:seconds the
// count reaches, from 00:01 to 12:00 with seconds under 60 ("1:30", "00:30"). Anything else
// ("30:00", "1:75", "0:00", "5", "abc") would never be reached.
bool IsReachableTarget(const QString &text);
inline const QString NoTarget = QStringLiteral("なし");
// The timer box's name in the messages that refuse its text.
inline const QString TargetBoxCaption = QStringLiteral("タイマーの時間");
// The message that refuses a target the count never reaches, naming the box and its text.
inline QString UnreachableTargetMessage(const QString &target)
{
    return QStringLiteral("「%1」の「%2」は「分:秒」の形で、12:00までを入力してください。").arg(TargetBoxCaption, target);
}

// The read-out of the time left: "あと ", the whole minutes (rounded down) led by a blank for
// their sign, ":" or ":0" by the seconds' size, then the seconds (with the dividend's sign):
// 217 gives "あと  3:37", 5 "あと  0:05", -5 "あと -1:0-5".
QString RemainingText(int remainingSeconds);
// What the read-out shows at the target.
inline const QString TimeOutReadout = QStringLiteral("あと 00：00");

// The counters of the count-up timer.
struct CountCounters {
    float elapsedSeconds = 0; // since the last reset, target or target choice
    float secondOfMinute = 0; // 0 .. 59
    float secondOfTurn = 0;   // 1 .. 720 in a turn, 0 after a turn
};

// One second counted: the counters after it, the hands, the numerals that change and the
// readings it writes.
struct CountStep {
    CountCounters counters;
    float minuteValue = 0;   // elapsed minutes, for the minute hand
    float secondDegrees = 0; // 6° a second, clockwise from 12 o'clock
    float minuteDegrees = 0; // 30° a minute
    // The minute numeral (1 .. 59) whose colour turns over and the hour numeral (1 .. 12) whose
    // size turns over; 0 names the hidden template, which shows no change.
    int secondNumeral = 0;
    int minuteNumeral = 0;
    int minuteReading = 0; // minute within the turn, 0 .. 12
    int secondReading = 0; // second within the minute, 0 .. 59
};
CountStep CountOneSecond(const CountCounters &before);

// The sizes an hour numeral pulses between while its minute is counted.
inline constexpr double PulseSmallPoints = 32.25;
inline constexpr double PulseLargePoints = 64;
double NextPulseSize(double currentPoints);

// The sounds requested at the target: the chosen file (when one is set) and the program's own
// chime when it exists; the beep only when it does not.
struct ChimeSounds {
    QStringList played;
    bool beep = false;
};
ChimeSounds ChimeChain(const QString &chosenPath, const QString &programChimePath,
                       const std::function<bool(const QString &)> &fileExists);

// "Chimes.wav" in the folder of the running program, where the build puts the project's chime.
QString ProgramChimePath();

} // namespace analogclock
