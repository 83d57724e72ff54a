#pragma once
// Synthetic mouse and keyboard input for widget tests, delivered through the application
// as the platform would deliver it (propagation to containers included), and shortcuts
// through the application's shortcut map.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <functional>

// Exported by QtGui for test drivers: offers a key press to the shortcut map first.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace input {

inline void Mouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    Mouse(widget, QEvent::MouseButtonPress, pos, button, modifiers);
    Mouse(widget, QEvent::MouseButtonRelease, pos, button, modifiers);
}

inline void Key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
{
    if (qt_sendShortcutOverrideEvent(widget, 0, key, modifiers, text))
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

inline void Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        Key(widget, c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), {}, QString(c));
}

// Runs the events until the condition holds; false only after a minute without it, so that a
// loaded machine's slowness is never taken for a fault.
inline bool WaitFor(const std::function<bool()> &condition, int milliseconds = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void Wait(int milliseconds)
{
    WaitFor([] { return false; }, milliseconds);
}

inline bool ShowAndWait(QWidget *widget)
{
    widget->show();
    return WaitFor([widget] { return widget->windowHandle() && widget->windowHandle()->isExposed(); });
}

} // namespace input
