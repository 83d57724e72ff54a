#include "common/typing_guard.h"

#include <QLabel>
#include <QLineEdit>

namespace rt::detail {

namespace {

constexpr int HintMilliseconds = 4000;

// The characters that end a line copied from a document: CR LF, LF or CR.
qsizetype TrailingLineBreak(QStringView text)
{
    if (text.endsWith(u"\r\n"))
        return 2;
    return text.endsWith(u'\n') || text.endsWith(u'\r') ? 1 : 0;
}

// The characters an edit put in, between what it kept of `before` at either end of `after`.
struct Entered {
    qsizetype start = 0;
    qsizetype size = 0;
};

Entered EnteredBetween(const QString &before, const QString &after)
{
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return {prefix, after.size() - prefix - suffix};
}

// Drops the line break that ends a line an edit put in (a line break alone is no line); true
// when there was one.
bool DropEnteredLineBreak(const QString &before, QString &after, int &position)
{
    const Entered entered = EnteredBetween(before, after);
    const qsizetype lineBreak = TrailingLineBreak(QStringView(after).mid(entered.start, entered.size));
    if (lineBreak == 0 || lineBreak == entered.size)
        return false;
    after.remove(entered.start + entered.size - lineBreak, lineBreak);
    position = int(entered.start + entered.size - lineBreak);
    return true;
}

} // namespace

TypingGuard::TypingGuard(QLineEdit &editor, std::function<const std::optional<InputRange> &()> accepts,
                         std::function<bool(const QString &)> isRow)
    : QValidator(&editor), editor_(editor), accepts_(std::move(accepts)), isRow_(std::move(isRow)),
      before_(editor.text())
{
    editor.setValidator(this);
    hintTime_.setSingleShot(true);
    connect(&hintTime_, &QTimer::timeout, this, [this] { hideHint(); });
    connect(&editor, &QLineEdit::textChanged, this, [this] {
        before_ = editor_.text();
        lastHint_.clear();
        hideHint();
    });
}

TypingGuard::~TypingGuard() { delete hint_; }

// Every change of the line's text passes here, whatever brought it; only text from code is let
// through unchecked.
QValidator::State TypingGuard::validate(QString &input, int &position) const
{
    const std::optional<InputRange> &range = accepts_();
    if (settingFromCode_ || !range || (isRow_ && isRow_(input)))
        return Acceptable;
    QString after = input;
    int cursor = position;
    DropEnteredLineBreak(before_, after, cursor);
    if (range->AdmitsTyping(before_, after) || (isRow_ && isRow_(after))) {
        input = after;
        position = cursor;
        return Acceptable;
    }
    showHint(TypingRefusalHint(*range, after));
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
    if (!hint_) {
        hint_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        hint_->setAttribute(Qt::WA_ShowWithoutActivating);
        hint_->setForegroundRole(QPalette::ToolTipText);
        hint_->setBackgroundRole(QPalette::ToolTipBase);
        hint_->setAutoFillBackground(true);
        hint_->setFrameStyle(QFrame::Box | QFrame::Plain);
        hint_->setMargin(2);
        hint_->setTextFormat(Qt::PlainText);
    }
    hint_->setFont(editor_.font());
    hint_->setText(hint);
    hint_->adjustSize();
    hint_->move(editor_.mapToGlobal(QPoint(0, editor_.height())));
    hint_->show();
    hint_->raise();
    hintTime_.start(HintMilliseconds);
}

void TypingGuard::hideHint() const
{
    hintTime_.stop();
    if (hint_)
        hint_->hide();
}

} // namespace rt::detail
