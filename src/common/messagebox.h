#pragma once
// Message boxes. Titles default to the application title "さんすうシート".
// Tests install a scripted service that records every box and answers from a queue.

#include <QList>
#include <QString>

class QMessageBox;
class QWidget;

namespace rt {

inline const QString ApplicationTitle = QStringLiteral("さんすうシート");

// YesNoDefaultNo: はい/いいえ with いいえ as the default, for a question whose はい may lose data.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo };
enum class MsgIcon { None, Information, Critical, Exclamation, Question };
enum class MsgResult { Ok, Yes, No };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // title is already resolved (never empty).
    virtual MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) = 0;
    // Closes the box with the given text that is still shown, as its OK would; nothing when none is.
    virtual void close(const QString &text) { (void)text; }
};

// Shows a box through the installed service (the real dialog unless a test installed another).
MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());

// Closes the box with the given text while it is still shown (a later box about the same thing
// replaces it); nothing when none is.
void CloseMsgBox(const QString &text);

// Installs a service; nullptr restores the real one. The caller keeps ownership.
void SetMessageBoxService(MessageBoxService *service);

// The real box's set-up and reading, apart from showing it: plain text, the
// resolved title, the icon, "OK" or "はい"/"いいえ" with はい as the default (いいえ for
// YesNoDefaultNo) and いいえ for Escape.
void ConfigureMessageBox(QMessageBox &box, const QString &text, MsgButtons buttons,
                         MsgIcon icon, const QString &title);
MsgResult AnswerOf(const QMessageBox &box);

// The window a box belongs to, so that no full-screen or stay-on-top window covers it: the active
// window, else the top-most visible window among the top-level ones (a stay-on-top window before
// a full-screen one before any other); nullptr when none shows.
QWidget *MessageBoxOwner(QWidget *activeWindow, const QList<QWidget *> &topLevelWidgets);
// Makes the box a dialog of its owner, kept on top with an owner that stays on top.
void SetMessageBoxOwner(QMessageBox &box, QWidget *owner);

} // namespace rt
