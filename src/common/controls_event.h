#pragma once
// One handler per event, called synchronously where the event happens.
// A handler is connected together with the object it belongs to, its receiver:
//
//   Combo7->Change.connect(this, [this] { Combo7_Change(); });
//
// Once the receiver is destroyed the handler is never called again, so a panel or a
// window may go before the controls it wired. Raising an event without a live handler
// does nothing.
//
// A drawing error thrown by a handler outside a print reaches the teacher as a message
// and goes no further; any other exception passes through.

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace rt {

namespace detail {
// Runs a handler, turning a drawing error into a message for the teacher.
void RunHandler(const std::function<void()> &call);
} // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    // Replaces the handler; it lives as long as `receiver` does.
    template <class F>
    void connect(const QObject *receiver, F &&handler)
    {
        receiver_ = receiver;
        guarded_ = receiver != nullptr;
        handler_ = Handler(std::forward<F>(handler));
    }

    // Transitional: a handler without a receiver, called as long as the control lives.
    // Window code connects with a receiver instead.
    template <class F>
    Event &operator=(F &&handler)
    {
        connect(nullptr, std::forward<F>(handler));
        return *this;
    }

    // Removes the handler.
    void disconnect()
    {
        handler_ = nullptr;
        receiver_ = nullptr;
        guarded_ = false;
    }

    // The handler is copied first, so it may replace itself or have its control unloaded.
    void operator()(Args... args) const
    {
        if (!*this)
            return;
        Handler running = handler_;
        detail::RunHandler([&] { running(args...); });
    }

    // Whether a handler is connected and its receiver is alive.
    explicit operator bool() const
    {
        return static_cast<bool>(handler_) && (!guarded_ || !receiver_.isNull());
    }

private:
    Handler handler_;
    QPointer<const QObject> receiver_;
    bool guarded_ = false;
};

} // namespace rt
