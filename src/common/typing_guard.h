#pragma once
// Keeps what the teacher enters into a line inside its box's declaration. The line's own
// validation is the one gate every edit passes: keys, every paste (shortcut, context menu,
// middle button), a drop, an input method's text, undo and redo. The gate judges the text as the
// edit would leave it: an edit that would take it beyond the declared length or places, or put
// in a character a file cannot hold on one line, is undone whole, and a hint shown at the box
// says why; the box keeps what it held. A line break ending what was entered (a line copied from
// a document) is dropped rather than refused. Text set from code (a value read from a file) and
// a row of the box's list are never cut.

#include "common/input_range.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QValidator>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace rt::detail {

class TypingGuard : public QValidator {
public:
    // `accepts` gives the box's declaration at the moment of the edit; `isRow` tells a row of the
    // box's list (a pick, never refused), where the box has one.
    TypingGuard(QLineEdit &editor, std::function<const std::optional<InputRange> &()> accepts,
                std::function<bool(const QString &)> isRow = {});
    ~TypingGuard() override;
    TypingGuard(const TypingGuard &) = delete;
    TypingGuard &operator=(const TypingGuard &) = delete;

    State validate(QString &input, int &position) const override;

    // Sets the line's text from code (a value read from a file, a window's own text): the text
    // is not checked.
    void setTextFromCode(const QString &text);

    // The hint shown for the last edit refused, "" when none was since the text last changed.
    const QString &LastHint() const { return lastHint_; }

private:
    void showHint(const QString &hint) const;
    void hideHint() const;

    QLineEdit &editor_;
    std::function<const std::optional<InputRange> &()> accepts_;
    std::function<bool(const QString &)> isRow_;
    // The text before the edit under way: the line's text as last changed.
    QString before_;
    // Set while code sets the text, which passes unchecked.
    bool settingFromCode_ = false;
    mutable QString lastHint_;
    // The hint's own small window under the box: it stays up when a menu closes or the focus
    // moves, until its time is over or the text changes.
    mutable QPointer<QLabel> hint_;
    mutable QTimer hintTime_;
};

} // namespace rt::detail
