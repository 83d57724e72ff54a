#include "common/typing_guard.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolTip>

namespace rt::detail {

namespace {

// The events through which the teacher edits a line: keys (typing, pasting, undoing), an input
// method's text, a drop, a middle-button paste, the context menu's paste.
bool IsTeacherEdit(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

constexpr int HintMilliseconds = 4000;

} // namespace

TypingGuard::TypingGuard(QLineEdit &editor, std::function<const std::optional<InputRange> &()> accepts)
    : QValidator(&editor), editor_(editor), accepts_(std::move(accepts)), before_(editor.text())
{
    editor.setValidator(this);
    connect(&editor, &QLineEdit::textChanged, this, [this] { before_ = editor_.text(); });
}

QValidator::State TypingGuard::validate(QString &input, int &) const
{
    const std::optional<InputRange> &range = accepts_();
    if (!teacherEditing_ || !range || range->AdmitsTyping(before_, input))
        return Acceptable;
    showHint(TypingLimitHint(*range));
    return Invalid;
}

TypingGuard::EventScope::EventScope(const QLineEdit &editor, const QEvent *event)
    : guard_(dynamic_cast<TypingGuard *>(const_cast<QValidator *>(editor.validator())))
{
    if (!guard_)
        return;
    before_ = guard_->teacherEditing_;
    guard_->teacherEditing_ = before_ || IsTeacherEdit(event);
}

TypingGuard::EventScope::~EventScope()
{
    if (guard_)
        guard_->teacherEditing_ = before_;
}

void TypingGuard::setTextFromCode(const QString &text)
{
    const bool editing = teacherEditing_;
    teacherEditing_ = false;
    editor_.setText(text);
    teacherEditing_ = editing;
}

void TypingGuard::showHint(const QString &hint) const
{
    lastHint_ = hint;
    QToolTip::showText(editor_.mapToGlobal(QPoint(0, editor_.height())), hint, &editor_, QRect(), HintMilliseconds);
}

} // namespace rt::detail
