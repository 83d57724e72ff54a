#include "common/drawing/busy_scope.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace rt {

namespace {

bool isTeachersInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

// A mouse button pressed or released on a widget.
QMouseEvent *buttonOnWidget(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!receiver->isWidgetType() || (!isPress(type) && type != QEvent::MouseButtonRelease))
        return nullptr;
    return static_cast<QMouseEvent *>(event);
}

// A mouse button pressed or released on a window, before it reaches the widget under it:
// discarded there during a print, it still counts for the click.
QMouseEvent *buttonOnWindow(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!qobject_cast<QWindow *>(receiver) || (!isPress(type) && type != QEvent::MouseButtonRelease))
        return nullptr;
    return static_cast<QMouseEvent *>(event);
}

// The widget of the window under the event's place.
QWidget *widgetUnder(QWindow *window, const QMouseEvent &event)
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() != window)
            continue;
        QWidget *child = topLevel->childAt(event.position().toPoint());
        return child ? child : topLevel;
    }
    return nullptr;
}

QWindow *windowOf(QObject *receiver)
{
    if (auto *window = qobject_cast<QWindow *>(receiver))
        return window;
    if (receiver->isWidgetType())
        return static_cast<QWidget *>(receiver)->window()->windowHandle();
    return nullptr;
}

// A window of its own (not a dialog, a message box or a pop-up).
bool isMainWindow(QObject *object)
{
    return object->isWidgetType() && static_cast<QWidget *>(object)->windowType() == Qt::Window;
}

// The click a busy scope began with: the control last pressed and the time (the events' own,
// in milliseconds) of its last press. A press on it within the double-click interval of the
// press before belongs to the click, as the desktop counts a double click: press to press.
struct Click {
    QPointer<QWidget> control;
    qint64 lastPressAt = 0;
    bool releaseBelongs = false; // the next release ends a press that belonged to the click

    // Whether the button event belongs to the click; follows the click along when it does. A
    // press elsewhere, or beyond the interval, ends the click.
    bool takes(QWidget *receiver, const QMouseEvent &event)
    {
        if (!control)
            return false;
        if (event.type() == QEvent::MouseButtonRelease)
            return std::exchange(releaseBelongs, false);
        const auto at = qint64(event.timestamp());
        if (receiver != control || at - lastPressAt > QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
            control = nullptr;
            return false;
        }
        lastPressAt = at;
        releaseBelongs = true;
        return true;
    }
};

Click lastClick;

// Watches every button event of the application: the last widget pressed and the time of the
// last press or release, so that a busy scope knows the click it began with; and, after a busy
// scope, discards the presses that still belong to that click.
class ClickWatcher : public QObject {
public:
    explicit ClickWatcher(QObject *application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    QPointer<QWidget> pressed;
    qint64 lastPressAt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QMouseEvent *button = buttonOnWidget(watched, event);
        if (!button)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!BusyScope::Busy() && lastClick.takes(widget, *button))
            return true;
        if (isPress(event->type())) {
            pressed = widget;
            lastPressAt = qint64(button->timestamp());
        }
        return false;
    }
};

QPointer<ClickWatcher> clickWatcher;

void watchClicks()
{
    // Called from the application's constructor too, before it is known as a GUI application.
    if (!clickWatcher && QCoreApplication::instance())
        clickWatcher = new ClickWatcher(QCoreApplication::instance());
}

// Watching begins with the application, so that the first print knows its click too.
Q_COREAPP_STARTUP_FUNCTION(watchClicks)

// Discards the teacher's input and keeps close requests, on every object of the application.
class InputFilter : public QObject {
public:
    InputFilter()
        : m_modalAtStart(QGuiApplication::modalWindow())
        , m_loopLevel(QThread::currentThread()->loopLevel())
    {
        qApp->installEventFilter(this);
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    ~InputFilter() override
    {
        QGuiApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

    // The windows whose close box was clicked, oldest first.
    std::vector<QPointer<QWidget>> takeCloseRequests() { return std::exchange(m_closeRequests, {}); }
    // The event loop level the scope began at.
    int loopLevel() const { return m_loopLevel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (inMessageOpenedMeanwhile(watched))
            return false;
        if (event->type() == QEvent::Close && isMainWindow(watched)) {
            keepCloseRequest(static_cast<QWidget *>(watched));
            event->ignore();
            return true;
        }
        if (QMouseEvent *button = buttonOnWidget(watched, event))
            lastClick.takes(static_cast<QWidget *>(watched), *button);
        else if (QMouseEvent *atWindow = buttonOnWindow(watched, event))
            lastClick.takes(widgetUnder(static_cast<QWindow *>(watched), *atWindow), *atWindow);
        return isTeachersInput(event->type());
    }

private:
    bool inMessageOpenedMeanwhile(QObject *receiver) const
    {
        QWindow *modal = QGuiApplication::modalWindow();
        return modal && modal != m_modalAtStart && windowOf(receiver) == modal;
    }

    void keepCloseRequest(QWidget *window)
    {
        if (std::find(m_closeRequests.begin(), m_closeRequests.end(), window) == m_closeRequests.end())
            m_closeRequests.emplace_back(window);
    }

    QPointer<QWindow> m_modalAtStart;
    int m_loopLevel;
    std::vector<QPointer<QWidget>> m_closeRequests;
};

int openScopes = 0;
InputFilter *filter = nullptr;
// Whether the program ran its events inside the outermost scope (a wait, a message): input
// may then have been queued after them that is still to be discarded.
bool eventsRan = false;

// How often a held close looks again whether the event loop is back at its level.
constexpr int CloseRetryMs = 20;

bool onGuiThread()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Closes the window once the event loop runs at the given level or an outer one: a handler
// that was busy, and a message shown after it, have then returned.
void closeWhenBackAt(const QPointer<QWidget> &window, int loopLevel)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [window, loopLevel] {
        if (!window)
            return;
        if (QThread::currentThread()->loopLevel() > loopLevel) {
            QTimer::singleShot(CloseRetryMs, QCoreApplication::instance(),
                               [window, loopLevel] { closeWhenBackAt(window, loopLevel); });
            return;
        }
        window->close();
    });
}

} // namespace

BusyScope::BusyScope()
{
    if (!onGuiThread())
        return;
    if (openScopes++ > 0) {
        eventsRan = true;
        return;
    }
    watchClicks();
    lastClick = Click{clickWatcher->pressed, clickWatcher->lastPressAt, false};
    filter = new InputFilter;
}

BusyScope::~BusyScope()
{
    if (!onGuiThread() || openScopes == 0)
        return;
    if (openScopes > 1) {
        --openScopes;
        return;
    }
    if (eventsRan)
        DiscardQueuedInput();
    openScopes = 0;
    eventsRan = false;
    const std::vector<QPointer<QWidget>> closing = filter->takeCloseRequests();
    const int loopLevel = filter->loopLevel();
    delete filter;
    filter = nullptr;
    for (const QPointer<QWidget> &window : closing)
        closeWhenBackAt(window, loopLevel);
}

void BusyScope::DiscardQueuedInput()
{
    if (!filter)
        return;
    eventsRan = true;
    QCoreApplication::processEvents();
}

bool BusyScope::Busy()
{
    return filter != nullptr;
}

} // namespace rt
