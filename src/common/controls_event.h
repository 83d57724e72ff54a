#pragma once
// One handler per event, called synchronously where the event happens.
// A handler is connected together with the object it belongs to, its receiver:
//
//   Combo7->Change.connect(this, [this] { Combo7_Change(); });
//
// Once the receiver is destroyed the handler is never called again, so a panel or a
// window may go before the controls it wired. That holds from the moment the receiver's
// own destructor has finished: a window's controls are deleted by its Qt base after the
// window's members are gone, and whatever they raise then reaches none of its handlers.
// (An object that lends a QObject member as receiver declares it last, so it goes first.)
// Raising an event without a live handler does nothing.
//
// A drawing error thrown by a handler outside a print reaches the teacher as a message
// and goes no further; any other exception passes through.

#include <QObject>
#include <QPointer>
#include <functional>
#include <type_traits>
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

    // Replaces the handler; it lives as long as `receiver` is a whole R.
    template <class R, class F>
    void connect(const R *receiver, F &&handler)
    {
        static_assert(std::is_base_of_v<QObject, R>, "the receiver of a handler is a QObject");
        assign(receiver, receiver ? &IsWhole<R> : nullptr, Handler(std::forward<F>(handler)));
    }

    // Replaces the handler; it lives as long as `receiver` does.
    template <class F>
    void connect(const QObject *receiver, F &&handler)
    {
        assign(receiver, nullptr, Handler(std::forward<F>(handler)));
    }

    // Removes the handler.
    void disconnect() { assign(nullptr, nullptr, nullptr); }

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
        if (!handler_)
            return false;
        if (!guarded_)
            return true;
        const QObject *receiver = receiver_.data();
        return receiver && (!isWhole_ || isWhole_(receiver));
    }

private:
    using WholenessCheck = bool (*)(const QObject *);

    // While base destructors run, the object is no longer of its own class.
    template <class R>
    static bool IsWhole(const QObject *receiver)
    {
        return dynamic_cast<const R *>(receiver) != nullptr;
    }

    void assign(const QObject *receiver, WholenessCheck isWhole, Handler handler)
    {
        receiver_ = receiver;
        guarded_ = receiver != nullptr;
        isWhole_ = isWhole;
        handler_ = std::move(handler);
    }

    Handler handler_;
    QPointer<const QObject> receiver_;
    WholenessCheck isWhole_ = nullptr;
    bool guarded_ = false;
};

} // namespace rt
