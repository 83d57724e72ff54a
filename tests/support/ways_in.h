#pragma once
// The ways a teacher enters text into a line: keys (an input method's commit for a character no
// key types), the paste shortcut, the context menu's paste, a middle-button paste where the
// desktop has a selection, and a drop. Each enters at the end of what the line holds.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace testsupport {

enum class WayIn { Keys, ShortcutPaste, ContextMenuPaste, MiddleButtonPaste, Drop };

inline std::string WayName(WayIn way)
{
    switch (way) {
    case WayIn::Keys: return "keys";
    case WayIn::ShortcutPaste: return "Ctrl+V";
    case WayIn::ContextMenuPaste: return "the context menu's paste";
    case WayIn::MiddleButtonPaste: return "a middle-button paste";
    case WayIn::Drop: return "a drop";
    }
    return {};
}

// Every way in. Where the platform keeps no selection (the offscreen tests), the middle button's
// paste is made as the line's own release makes it on a desktop that does.
inline std::vector<WayIn> WaysIn()
{
    return {WayIn::Keys, WayIn::ShortcutPaste, WayIn::ContextMenuPaste, WayIn::MiddleButtonPaste, WayIn::Drop};
}

namespace detail {

inline void PressKey(QLineEdit &line, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&line, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&line, &release);
}

// A character no key types (beyond ASCII, or a control character such as a line break or a
// tab, which a key would take as a command) comes as an input method's commit.
inline void TypeKeys(QLineEdit &line, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80 && c.isPrint()) {
            PressKey(line, c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), {}, QString(c));
            continue;
        }
        const qsizetype units = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, units));
        QApplication::sendEvent(&line, &commit);
        i += units - 1;
    }
}

// The line's own context menu, opened as a right click opens it, and its paste chosen.
inline void PasteByContextMenu(QLineEdit &line)
{
    const QPoint at = line.rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, line.mapToGlobal(at));
    QApplication::sendEvent(&line, &open);
    const QList<QMenu *> menus = line.findChildren<QMenu *>();
    if (menus.isEmpty())
        return;
    QMenu *menu = menus.back();
    // The paste item, whatever the language of its caption: the one that shows the paste shortcut.
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 1) == pasteKeys)
            action->trigger();
    }
    menu->close();
}

inline void MiddleClick(QLineEdit &line, const QString &text)
{
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        // what the line's release of the middle button does with the desktop's selection
        line.insert(text);
        return;
    }
    const QPointF at(line.width() - 2, line.height() / 2.0);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton;
        QMouseEvent event(type, at, line.mapToGlobal(at), Qt::MiddleButton, held, Qt::NoModifier);
        QApplication::sendEvent(&line, &event);
    }
}

inline void Drop(QLineEdit &line, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(line.width() - 2, line.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&line, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&line, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&line, &drop);
}

} // namespace detail

// Enters `text` into `line` by `way`, after what the line holds.
inline void EnterBy(QLineEdit &line, WayIn way, const QString &text)
{
    line.setFocus();
    line.end(false);
    switch (way) {
    case WayIn::Keys:
        detail::TypeKeys(line, text);
        break;
    case WayIn::ShortcutPaste:
        QGuiApplication::clipboard()->setText(text);
        detail::PressKey(line, Qt::Key_V, Qt::ControlModifier);
        break;
    case WayIn::ContextMenuPaste:
        QGuiApplication::clipboard()->setText(text);
        detail::PasteByContextMenu(line);
        break;
    case WayIn::MiddleButtonPaste:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        detail::MiddleClick(line, text);
        break;
    case WayIn::Drop:
        detail::Drop(line, text);
        break;
    }
}

} // namespace testsupport
