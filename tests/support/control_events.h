#pragma once
// Raises every event of every control under a widget, as if the teacher and the code
// had touched each one: for tests that a handler whose owner has gone is never called.

#include "common/controls.h"
#include "common/menu.h"

#include <QApplication>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void RaiseEventsOf(QObject *object)
{
    if (auto *events = dynamic_cast<rt::ControlEvents *>(object)) {
        events->Click();
        events->DblClick();
        events->MouseDown(1, 0, 0, 0);
        events->MouseMove(1, 0, 0, 0);
        events->MouseUp(1, 0, 0, 0);
        events->KeyDown(0, 0);
    }
    if (auto *label = dynamic_cast<rt::Label *>(object))
        label->Change();
    if (auto *box = dynamic_cast<rt::TextBox *>(object)) {
        box->Change();
        int code = 'a';
        box->KeyPress(code);
    }
    if (auto *combo = dynamic_cast<rt::ComboBox *>(object))
        combo->Change();
    if (auto *list = dynamic_cast<rt::ListBox *>(object))
        list->Scroll();
    if (auto *slider = dynamic_cast<rt::Slider *>(object))
        slider->Change();
    if (auto *timer = dynamic_cast<rt::Timer *>(object))
        timer->Tick();
}

// Every control under `root` (root included).
inline void RaiseEveryEvent(QObject *root)
{
    RaiseEventsOf(root);
    for (QObject *child : root->findChildren<QObject *>())
        RaiseEventsOf(child);
}

// The teacher in the middle of work: the window shown and active, the combo focused and
// typed into.
inline void TypeInto(rt::ComboBox &combo, const QString &text)
{
    QWidget *window = combo.window();
    window->show();
    QApplication::setActiveWindow(window);
    combo.setFocus();
    QTest::keyClicks(combo.lineEdit(), text);
}

// The teacher replaces what the combo holds by a text an input method commits (kana and kanji
// come so).
inline void CommitInto(rt::ComboBox &combo, const QString &text)
{
    QWidget *window = combo.window();
    window->show();
    QApplication::setActiveWindow(window);
    combo.lineEdit()->setFocus();
    combo.lineEdit()->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(combo.lineEdit(), &commit);
}

// Every item of a menu bar, menus included.
inline void RaiseEveryMenuClick(const rt::MenuBar &menus, const QStringList &names)
{
    for (const QString &name : names) {
        if (rt::MenuItem *item = menus.find(name))
            item->Click();
    }
}

} // namespace testsupport
