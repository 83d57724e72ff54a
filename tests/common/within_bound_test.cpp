// Work run off the GUI thread within a bound: the caller waits no longer than the bound while
// the program's timers run; a result that comes later is dropped, and whether it came in time
// is one decision that the waiting side and the work agree on; the teacher's clicks made while
// it waits are discarded, not replayed, and a close request is carried out after the wait.

#include "common/drawing/within_bound.h"

#include "support/control_driving.h"
#include "support/gui_waits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Work that blocks until the test lets it go.
class Gate {
public:
    void Open() { m_open.set_value(); }
    void Pass() const { m_passed.wait(); }

private:
    std::promise<void> m_open;
    std::shared_future<void> m_passed = m_open.get_future().share();
};

TEST(RunOffThreadWithin, WorkBeyondTheBoundCostsTheBoundWhileTheProgramRunsOn)
{
    auto gate = std::make_shared<Gate>();
    constexpr auto bound = 300ms;
    QElapsedTimer waiting;
    waiting.start();
    const testsupport::GuiWaitsDuring gui;

    const bool ended = rt::RunOffThreadWithin([gate] { gate->Pass(); }, bound);

    const auto took = std::chrono::milliseconds(waiting.elapsed());
    gate->Open();
    EXPECT_FALSE(ended);
    EXPECT_GE(took, bound);
    EXPECT_EQ(gui.Waits(), 1);
    EXPECT_EQ(gui.RanOut(), 1) << "the wait ended at its bound";
    EXPECT_EQ(gui.Blocked(), 0) << "the program ran its events while it waited";
}

// A timer may fire a little before the wait's deadline (its time is whole milliseconds): the
// program still runs its events until the deadline, never blocking on the rest. Many short
// waits each end at their bound.
TEST(RunOffThreadWithin, ShortWaitsRunEventsUpToTheirDeadline)
{
    constexpr int waits = 20;
    auto gate = std::make_shared<Gate>();
    const testsupport::GuiWaitsDuring gui;

    for (int i = 0; i < waits; ++i)
        EXPECT_FALSE(rt::RunOffThreadWithin([gate] { gate->Pass(); }, 7ms));

    gate->Open();
    EXPECT_EQ(gui.RanOut(), waits);
    EXPECT_EQ(gui.Blocked(), 0) << "no wait blocked the program's events";
}

// The wait's timer fires well before the deadline: the program's events still run until the
// deadline (a timer of the program due in between fires during the wait), and the wait never
// blocks on the rest of its bound.
TEST(RunOffThreadWithin, WaitTimerFiringEarlyStillRunsEventsUntilTheDeadline)
{
    struct EarlyTimers {
        EarlyTimers() { rt::SetWaitTimersEarlyBy(200ms); }
        ~EarlyTimers() { rt::SetWaitTimersEarlyBy(0ms); }
    } early;
    auto gate = std::make_shared<Gate>();
    constexpr auto bound = 400ms;
    bool programTimerFired = false;
    QTimer::singleShot(300ms, [&programTimerFired] { programTimerFired = true; });
    QElapsedTimer waiting;
    waiting.start();
    const testsupport::GuiWaitsDuring gui;

    const bool ended = rt::RunOffThreadWithin([gate] { gate->Pass(); }, bound);

    const auto took = std::chrono::milliseconds(waiting.elapsed());
    const bool firedDuringTheWait = programTimerFired;
    gate->Open();
    EXPECT_FALSE(ended);
    EXPECT_GE(took, bound);
    EXPECT_EQ(gui.RanOut(), 1);
    EXPECT_EQ(gui.Blocked(), 0) << "the wait blocked the program's events after its timer fired early";
    EXPECT_TRUE(firedDuringTheWait) << "a timer due after the early one and before the deadline fired in the wait";
}

TEST(RunOffThreadWithin, ResultWithinTheBoundIsReturnedAndNothingIsDropped)
{
    std::atomic<bool> dropped = false;

    const std::optional<int> result =
        rt::ResultWithin<int>([] { return 42; }, 5s, [&dropped](int) { dropped = true; });

    EXPECT_EQ(result, 42);
    EXPECT_FALSE(dropped);
}

TEST(RunOffThreadWithin, LateResultIsDroppedAndHandedToItsUndoing)
{
    auto gate = std::make_shared<Gate>();
    auto late = std::make_shared<std::promise<int>>();
    std::future<int> lateResult = late->get_future();

    const std::optional<int> result = rt::ResultWithin<int>(
        [gate] {
            gate->Pass();
            return 7;
        },
        100ms, [late](int value) { late->set_value(value); });

    EXPECT_FALSE(result.has_value());
    gate->Open();
    ASSERT_EQ(lateResult.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(lateResult.get(), 7);
}

// Work that ends just about when the bound runs out: either the caller has the result or the
// work's result is dropped, never both and never neither.
TEST(RunOffThreadWithin, WorkEndingAtTheBoundIsEitherInTimeOrDroppedNeverBoth)
{
    for (const auto workTakes : {0ms, 18ms, 19ms, 20ms, 21ms, 22ms, 40ms}) {
        for (int run = 0; run < 5; ++run) {
            auto dropped = std::make_shared<std::promise<void>>();
            std::future<void> droppedFuture = dropped->get_future();
            const std::optional<int> result = rt::ResultWithin<int>(
                [workTakes] {
                    std::this_thread::sleep_for(workTakes);
                    return 1;
                },
                20ms, [dropped](int) { dropped->set_value(); });
            const bool wasDropped = droppedFuture.wait_for(result ? 50ms : 10s) == std::future_status::ready;
            EXPECT_NE(result.has_value(), wasDropped) << "work of " << workTakes.count() << " ms, run " << run;
        }
    }
}

class Clicks : public QPushButton {
public:
    int count = 0;
    Clicks() { connect(this, &QPushButton::clicked, [this] { ++count; }); }
};

// Clicks queued while the GUI thread waits are discarded, also after the wait; a close request
// made meanwhile is carried out once the wait is over.
TEST(RunOffThreadWithin, InputWhileWaitingIsDiscardedAndACloseRequestWaitsForTheEnd)
{
    QWidget window;
    auto *button = new Clicks;
    button->setParent(&window);
    button->resize(80, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    bool closeRefused = false;
    QTimer::singleShot(0, [&] {
        testsupport::QueueClick(button);
        testsupport::QueueClick(button);
        closeRefused = !window.close();
    });

    rt::RunOffThreadWithin([] { std::this_thread::sleep_for(300ms); }, 5s);

    EXPECT_TRUE(closeRefused) << "the window stays while the program waits";
    QCoreApplication::processEvents();
    EXPECT_EQ(button->count, 0) << "no click made during the wait is replayed";
    EXPECT_FALSE(window.isVisible()) << "the close request was carried out after the wait";
    testsupport::QueueClick(button);
    QCoreApplication::processEvents();
    EXPECT_EQ(button->count, 1) << "clicks after the wait count";
}

} // namespace
