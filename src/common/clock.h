#pragma once
// Local date and time through one seam, so tests can fix "now".

#include <QDateTime>

namespace rt {

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() const = 0;
};

QDateTime Now();
// Installs a clock; nullptr restores the system clock. The caller keeps ownership.
void SetClockService(ClockService *clock);

} // namespace rt
