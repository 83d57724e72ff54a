#include "common/drawing/busy_scope.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <utility>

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

// Discards the teacher's input and keeps close requests, on every object of the application.
class InputFilter : public QObject {
public:
    InputFilter()
        : m_modalAtStart(QGuiApplication::modalWindow())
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
    std::vector<QPointer<QWidget>> m_closeRequests;
};

int openScopes = 0;
InputFilter *filter = nullptr;
// Whether the program ran its events inside the outermost scope (a wait, a message): input
// may then have been queued after them that is still to be discarded.
bool eventsRan = false;

bool onGuiThread()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

BusyScope::BusyScope()
{
    if (!onGuiThread())
        return;
    if (openScopes++ == 0)
        filter = new InputFilter;
    else
        eventsRan = true;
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
    delete filter;
    filter = nullptr;
    // Carried out once the handler that was busy has returned.
    for (const QPointer<QWidget> &window : closing) {
        if (window)
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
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
