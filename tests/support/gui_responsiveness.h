#pragma once
// How long the GUI thread went at most without running its timers, from construction to the
// call of LongestPause: work that waits with the GUI thread (on the print system) shows it.

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace testsupport {

class GuiResponsiveness {
public:
    // The longest the program may go without running its timers while it prints: drawing the
    // sheet under the sanitizers on a loaded machine, well under one wait on the print system.
    static constexpr std::chrono::milliseconds PrintingBound{2000};

    GuiResponsiveness()
    {
        m_sinceTick.start();
        QObject::connect(&m_tick, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
        m_tick.start(10);
    }
    GuiResponsiveness(const GuiResponsiveness &) = delete;
    GuiResponsiveness &operator=(const GuiResponsiveness &) = delete;

    std::chrono::milliseconds LongestPause() const
    {
        return std::chrono::milliseconds(std::max(m_longest, m_sinceTick.elapsed()));
    }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

} // namespace testsupport
