#pragma once
// Message boxes. Titles default to the application title "さんすうシート".
// Tests install a scripted service that records every box and answers from a queue.

#include <QList>
#include <QString>
#include <chrono>

class QMessageBox;
class QWidget;

namespace rt {

inline const QString ApplicationTitle = QStringLiteral("さんすうシート");

// YesNoDefaultNo: はい/いいえ with いいえ as the default, for a question whose はい may lose data.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo };
enum class MsgIcon { None, Information, Critical, Exclamation, Question };
enum class MsgResult { Ok, Yes, No };

// How long a box that replaces another ignores presses, keys and closing after it appears: a
// click meant for the box it replaced never answers it, and the teacher sees the later word
// before it can be closed.
inline constexpr std::chrono::milliseconds ReplacingBoxGuard{600};

// A box shown by one caller, known by its number (never by its text: two boxes may say the same).
struct ShownBoxId {
    int number = 0;                // 0: none shown
    bool replacesAnother = false;  // shown in place of a box of the same caller
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // title is already resolved (never empty).
    virtual MsgResult show(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) = 0;
    // A box that close(id.number) can close while it is shown.
    virtual MsgResult showAs(const ShownBoxId &id, const QString &text, MsgButtons buttons, MsgIcon icon,
                             const QString &title)
    {
        (void)id;
        return show(text, buttons, icon, title);
    }
    // Closes the box of that number while it is still shown, as its OK would; nothing when it is not.
    virtual void close(int number) { (void)number; }
};

// The boxes one caller shows in turn (the words on one print): a later box replaces the one it
// still shows, and no other.
class MsgBoxSlot {
public:
    // Closes the box the slot still shows, and shows this one in its place.
    MsgResult show(const QString &text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                   const QString &title = QString());
    // Closes the box the slot still shows; nothing when it shows none.
    void close();
    // Whether the slot has shown a box (shown now or answered).
    bool used() const { return m_shown.number != 0; }

private:
    ShownBoxId m_shown;
};

// Shows a box through the installed service (the real dialog unless a test installed another).
MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());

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
