#pragma once
// Keeps what the teacher types into a line inside its box's declaration. An edit by the
// teacher (a keystroke, a paste, a drop, an input method's text) that would take the text
// beyond the declared length or places is undone whole, and a hint at the box says why; the
// box keeps what it held. Text set from code (a value read from a file) is never cut.

#include "common/input_range.h"

#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QEvent;
class QLineEdit;

namespace rt::detail {

class TypingGuard : public QValidator {
public:
    // `accepts` gives the box's declaration at the moment of the edit.
    TypingGuard(QLineEdit &editor, std::function<const std::optional<InputRange> &()> accepts);

    State validate(QString &input, int &position) const override;

    // Held by the line's event() while it handles an event: the teacher's edits (keys, an input
    // method's text, a drop, a paste by mouse or menu) are checked, text from code is not.
    // A line without a guard yet (one being built) has nothing to check.
    class EventScope {
    public:
        EventScope(const QLineEdit &editor, const QEvent *event);
        ~EventScope();
        EventScope(const EventScope &) = delete;
        EventScope &operator=(const EventScope &) = delete;

    private:
        TypingGuard *guard_;
        bool before_ = false;
    };

    // Sets the line's text from code inside a teacher's edit (a handler of the edit's Change):
    // the text is not checked.
    void setTextFromCode(const QString &text);

    // The hint shown for the last edit refused, "" when none was.
    const QString &LastHint() const { return lastHint_; }

private:
    void showHint(const QString &hint) const;

    QLineEdit &editor_;
    std::function<const std::optional<InputRange> &()> accepts_;
    // The text before the edit under way: the line's text as last changed.
    QString before_;
    // Set while the line handles the teacher's input; text from code passes unchecked.
    bool teacherEditing_ = false;
    mutable QString lastHint_;
};

} // namespace rt::detail
