#pragma once
// The teacher's hand on a window's controls in tests: a click, and an option chosen.

#include "common/controls.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace testsupport {

inline void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

// A click put in the event queue, taken when the program next runs its events, as a click
// the teacher made while the program was busy; with the time (in milliseconds) the desktop
// gives its press and release, when given.
inline void QueueClick(QWidget *control, ulong pressedAt = 0, ulong releasedAt = 0)
{
    const QPointF at = QRectF(control->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        auto *event = new QMouseEvent(type, at, control->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        event->setTimestamp(type == QEvent::MouseButtonPress ? pressedAt : releasedAt);
        QCoreApplication::postEvent(control, event);
    }
}

// A click posted to the control's window, as the desktop delivers one: the window hands it on
// to the control under it. Events' own times in milliseconds.
inline void QueueWindowClick(QWidget *control, ulong pressedAt, ulong releasedAt)
{
    QWindow *window = control->window()->windowHandle();
    const QPointF at = control->mapTo(control->window(), QRectF(control->rect()).center().toPoint());
    const QPointF global = control->window()->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        auto *event = new QMouseEvent(type, at, at, global, Qt::LeftButton, held, Qt::NoModifier);
        event->setTimestamp(type == QEvent::MouseButtonPress ? pressedAt : releasedAt);
        QCoreApplication::postEvent(window, event);
    }
}

// An option is clicked on its round box, at its left.
inline void Choose(rt::OptionButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace testsupport
