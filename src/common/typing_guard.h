#pragma once
// Keeps what the teacher enters into a line inside its box's declaration. The line's own
// validation is the one gate every edit passes: keys, every paste (shortcut, context menu,
// middle button), a drop, an input method's text, undo and redo. An edit that would take the
// text beyond the declared length or places is undone whole, and a hint at the box says why;
// the box keeps what it held. Text set from code (a value read from a file) and a row of the
// box's list are never cut.

#include "common/input_range.h"

#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QLineEdit;

namespace rt::detail {

class TypingGuard : public QValidator {
public:
    // `accepts` gives the box's declaration at the moment of the edit; `isRow` tells a row of the
    // box's list (a pick, never refused), where the box has one.
    TypingGuard(QLineEdit &editor, std::function<const std::optional<InputRange> &()> accepts,
                std::function<bool(const QString &)> isRow = {});

    State validate(QString &input, int &position) const override;

    // Sets the line's text from code (a value read from a file, a window's own text): the text
    // is not checked.
    void setTextFromCode(const QString &text);

    // The hint shown for the last edit refused, "" when none was since the text last changed.
    const QString &LastHint() const { return lastHint_; }

private:
    void showHint(const QString &hint) const;

    QLineEdit &editor_;
    std::function<const std::optional<InputRange> &()> accepts_;
    std::function<bool(const QString &)> isRow_;
    // The text before the edit under way: the line's text as last changed.
    QString before_;
    // Set while code sets the text, which passes unchecked.
    bool settingFromCode_ = false;
    mutable QString lastHint_;
};

} // namespace rt::detail
