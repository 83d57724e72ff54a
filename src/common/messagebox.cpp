#include "common/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace rt {

namespace {

QMessageBox::Icon QtIcon(MsgIcon icon)
{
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

class QtMessageBoxes : public MessageBoxService {
public:
    MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override
    {
        QMessageBox box;
        SetMessageBoxOwner(box, MessageBoxOwner(QApplication::activeWindow(), QApplication::topLevelWidgets()));
        ConfigureMessageBox(box, text, buttons, icon, title);
        m_shown.emplace_back(&box);
        box.exec();
        std::erase(m_shown, &box);
        return AnswerOf(box);
    }

    void close(const QString &text) override
    {
        for (QMessageBox *box : m_shown)
            if (box->text() == text && box->isVisible())
                box->done(QMessageBox::Ok);
    }

private:
    std::vector<QMessageBox *> m_shown; // outermost first
};

// How far up a window stands: stay-on-top windows above full-screen ones above the others.
int Layer(const QWidget *window)
{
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
    if (clicked && clicked == box.button(QMessageBox::Yes))
        return MsgResult::Yes;
    if (clicked && clicked == box.button(QMessageBox::No))
        return MsgResult::No;
    // A Yes/No box closed without a choice counts as No; an OK box can only say OK.
    return box.button(QMessageBox::No) ? MsgResult::No : MsgResult::Ok;
}

QWidget *MessageBoxOwner(QWidget *activeWindow, const QList<QWidget *> &topLevelWidgets)
{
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
    box.setParent(owner, box.windowFlags());
    box.setWindowFlag(Qt::WindowStaysOnTopHint, owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint));
}

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? ApplicationTitle : title;
    return CurrentService().show(text, buttons, icon, shownTitle);
}

void CloseMsgBox(const QString &text)
{
    CurrentService().close(text);
}

void SetMessageBoxService(MessageBoxService *service)
{
    installedService = service;
}

} // namespace rt
