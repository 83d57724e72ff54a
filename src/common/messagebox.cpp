/*
 * Shows modal message boxes through a replaceable service. MsgBox and MsgBoxSlot use the
 * MessageBoxService installed by SetMessageBoxService, or else a built-in Qt one. The built-in one
 * builds a plain-text QMessageBox with its own button captions and gives it an owner: the active
 * window, or else the highest-layer visible top-level window. It runs the box and turns the button
 * clicked into a MsgResult. Each box is recorded with its number while it runs, so a slot can
 * close the box it showed. A box that replaces another gets a guard that holds off answers for a
 * moment.
 */
#include "common/messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace rt {

namespace {

QMessageBox::Icon QtIcon(MsgIcon icon)
{
    // MsgIcon::None, and any value not listed, shows no icon.
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

void AddButtons(QMessageBox &box, MsgButtons buttons)
{
    // In an OK box both Enter and Escape answer OK. In a Yes/No box Escape always answers No, and
    // Enter answers the default the variant picks.
    if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        return;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    box.setDefaultButton(buttons == MsgButtons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
}

// Keeps a box that replaced another from being answered until ReplacingBoxGuard has passed
// since it appeared: its buttons take no press or key, and it does not close. A key held down
// from before (its repeats) never answers it: only a key pressed afresh does.
class ReplacingBoxGuard : public QObject {
public:
    // Being the box's child, the guard is deleted with it. The buttons stay disabled until
    // release() runs.
    explicit ReplacingBoxGuard(QMessageBox &box)
        : QObject(&box)
        , m_box(box)
    {
        box.installEventFilter(this);
        for (QAbstractButton *button : box.buttons())
            button->installEventFilter(this);
        setButtonsEnabled(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Auto-repeated keys, on the box or on any of its buttons, are swallowed for as long as
        // the box shows, so a key held down from the box before never answers this one.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(event)->isAutoRepeat())
            return true;
        // The delay counts from the box's first Show, not from its construction. m_started keeps a
        // later Show from starting a second timer. Using this as the timer's context drops the
        // release if the guard is gone first.
        if (watched == &m_box && event->type() == QEvent::Show && !m_started) {
            m_started = true;
            QTimer::singleShot(rt::ReplacingBoxGuard, this, [this] { release(); });
        }
        if (watched == &m_box && event->type() == QEvent::Close && !m_released) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    void setButtonsEnabled(bool enabled)
    {
        for (QAbstractButton *button : m_box.buttons())
            button->setEnabled(enabled);
    }

    void release()
    {
        m_released = true;
        setButtonsEnabled(true);
        // Focus goes to the default button only once the buttons are enabled, so Enter answers it
        // from then on.
        if (QPushButton *button = m_box.defaultButton())
            button->setFocus();
    }

    QMessageBox &m_box;
    bool m_started = false;
    bool m_released = false;
};

class QtMessageBoxes : public MessageBoxService {
public:
    MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override
    {
        return showAs({}, text, buttons, icon, title);
    }

    MsgResult showAs(const ShownBoxId &id, const QString &text, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override
    {
        // The box lives on the stack for exec(); its pointer is kept in m_shown only while exec
        // runs. A box opened inside another box's event loop is pushed after it, so the list runs
        // outermost first.
        QMessageBox box;
        SetMessageBoxOwner(box, MessageBoxOwner(QApplication::activeWindow(), QApplication::topLevelWidgets()));
        ConfigureMessageBox(box, text, buttons, icon, title);
        if (id.replacesAnother)
            new ReplacingBoxGuard(box);
        m_shown.push_back({id.number, &box});
        box.exec();
        std::erase_if(m_shown, [&box](const Shown &shown) { return shown.box == &box; });
        return AnswerOf(box);
    }

    void close(int number) override
    {
        // Number 0 matches no box. done(Ok) ends that box's exec without a clicked button, so
        // AnswerOf gives No for a Yes/No box and Ok for an OK box.
        for (const Shown &shown : m_shown)
            if (number != 0 && shown.number == number && shown.box->isVisible())
                shown.box->done(QMessageBox::Ok);
    }

private:
    struct Shown {
        int number;
        QMessageBox *box;
    };
    std::vector<Shown> m_shown; // outermost first
};

// How far up a window stands: stay-on-top windows above full-screen ones above the others.
int Layer(const QWidget *window)
{
    // A window that stays on top counts 2 even when it is also full screen.
    if (window->windowFlags() & Qt::WindowStaysOnTopHint)
        return 2;
    return window->isFullScreen() ? 1 : 0;
}

// A window a box can belong to: shown, and neither a pop-up, a tool tip nor a splash screen.
bool CanOwnBoxes(const QWidget *widget)
{
    if (!widget || !widget->isWindow() || !widget->isVisible())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

MessageBoxService *installedService = nullptr;

MessageBoxService &CurrentService()
{
    // The built-in service is made on first use; an installed service takes its place without
    // destroying it, and SetMessageBoxService(nullptr) brings it back.
    static QtMessageBoxes realService;
    return installedService ? *installedService : realService;
}

} // namespace

void ConfigureMessageBox(QMessageBox &box, const QString &text, MsgButtons buttons,
                         MsgIcon icon, const QString &title)
{
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QtIcon(icon));
    AddButtons(box, buttons);
}

MsgResult AnswerOf(const QMessageBox &box)
{
    const QAbstractButton *clicked = box.clickedButton();
    // button() returns null when the box lacks that button, so the clicked check keeps a null
    // click from matching a missing button.
    if (clicked && clicked == box.button(QMessageBox::Yes))
        return MsgResult::Yes;
    if (clicked && clicked == box.button(QMessageBox::No))
        return MsgResult::No;
    // A Yes/No box closed without a choice counts as No; an OK box can only say OK.
    return box.button(QMessageBox::No) ? MsgResult::No : MsgResult::Ok;
}

QWidget *MessageBoxOwner(QWidget *activeWindow, const QList<QWidget *> &topLevelWidgets)
{
    // The active window wins even when it would fail CanOwnBoxes. Otherwise, with a normal, a
    // full-screen and a stay-on-top window, the stay-on-top one is chosen; on equal layers the
    // strict > keeps the first in list order.
    if (activeWindow)
        return activeWindow;
    QWidget *owner = nullptr;
    for (QWidget *candidate : topLevelWidgets) {
        if (CanOwnBoxes(candidate) && (!owner || Layer(candidate) > Layer(owner)))
            owner = candidate;
    }
    return owner;
}

void SetMessageBoxOwner(QMessageBox &box, QWidget *owner)
{
    // Passing the box's own flags keeps it a separate dialog window instead of a child widget of
    // its owner. The stay-on-top hint is copied from the owner, so the box is not hidden behind an
    // owner that stays on top.
    box.setParent(owner, box.windowFlags());
    box.setWindowFlag(Qt::WindowStaysOnTopHint, owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint));
}

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? ApplicationTitle : title;
    return CurrentService().show(text, buttons, icon, shownTitle);
}

MsgResult MsgBoxSlot::show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    // Numbers rise from 1 across all slots. When the slot has shown a box before, that box is
    // closed first and the new one is marked as replacing it, so ReplacingBoxGuard applies to it.
    static int lastNumber = 0;
    const bool replacing = used();
    close();
    m_shown = {++lastNumber, replacing};
    const QString shownTitle = title.isEmpty() ? ApplicationTitle : title;
    return CurrentService().showAs(m_shown, text, buttons, icon, shownTitle);
}

void MsgBoxSlot::close()
{
    if (used())
        CurrentService().close(m_shown.number);
}

void SetMessageBoxService(MessageBoxService *service)
{
    installedService = service;
}

} // namespace rt
