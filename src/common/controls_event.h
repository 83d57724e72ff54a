#pragma once
// One handler per event, called synchronously where the event happens.
// Window code assigns a callable (`Combo7.Change = [this] { ... };`); the control raises it
// with `Change()`. Raising an event without a handler does nothing.

#include <functional>
#include <utility>

namespace rt {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    template <class F>
    Event &operator=(F &&handler)
    {
        handler_ = Handler(std::forward<F>(handler));
        return *this;
    }

    // The handler is copied first, so it may replace itself or have its control unloaded.
    void operator()(Args... args) const
    {
        if (!handler_)
            return;
        Handler running = handler_;
        running(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    Handler handler_;
};

} // namespace rt
