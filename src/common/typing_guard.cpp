#include "common/typing_guard.h"

#include <QLineEdit>
#include <QToolTip>

namespace rt::detail {

namespace {

constexpr int HintMilliseconds = 4000;

} // namespace

TypingGuard::TypingGuard(QLineEdit &editor, std::function<const std::optional<InputRange> &()> accepts,
                         std::function<bool(const QString &)> isRow)
    : QValidator(&editor), editor_(editor), accepts_(std::move(accepts)), isRow_(std::move(isRow)),
      before_(editor.text())
{
    editor.setValidator(this);
    connect(&editor, &QLineEdit::textChanged, this, [this] {
        before_ = editor_.text();
        lastHint_.clear();
    });
}

// Every change of the line's text passes here, whatever brought it; only text from code is let
// through unchecked.
QValidator::State TypingGuard::validate(QString &input, int &) const
{
    const std::optional<InputRange> &range = accepts_();
    if (settingFromCode_ || !range || range->AdmitsTyping(before_, input) || (isRow_ && isRow_(input)))
        return Acceptable;
    showHint(TypingLimitHint(*range));
    return Invalid;
}

void TypingGuard::setTextFromCode(const QString &text)
{
    const bool before = settingFromCode_;
    settingFromCode_ = true;
    editor_.setText(text);
    settingFromCode_ = before;
}

void TypingGuard::showHint(const QString &hint) const
{
    lastHint_ = hint;
    QToolTip::showText(editor_.mapToGlobal(QPoint(0, editor_.height())), hint, &editor_, QRect(), HintMilliseconds);
}

} // namespace rt::detail
