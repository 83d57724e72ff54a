/*
 * Gives the current local time from the installed clock when one is set, else from a system clock
 * built on first use.
 */
#include "common/clock.h"

namespace rt {

namespace {

class SystemClock : public ClockService {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

ClockService *installedClock = nullptr;

} // namespace

QDateTime Now()
{
    static const SystemClock systemClock;
    return installedClock ? installedClock->now() : systemClock.now();
}

void SetClockService(ClockService *clock)
{
    installedClock = clock;
}

} // namespace rt
