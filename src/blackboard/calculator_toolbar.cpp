/*
 * Lays the toolbar's fixed table of 17 positions out in one row from a left margin, making a
 * QToolButton for each button position and raising ButtonClick with that position when it is
 * clicked. A position's x is the margin plus the widths of the kinds before it, and buttons are
 * centred in the toolbar's height. With a parent, the toolbar watches the parent's resizes to stay
 * stretched across its top; without one it sizes itself to its positions. The two division buttons
 * share an exclusive QButtonGroup, and paintEvent adds etched lines over the buttons' face.
 */
#include "blackboard/calculator_toolbar.h"

#include "blackboard/calculator_pictures.h"
#include "common/controls_base.h"
#include "common/twips.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <qdrawutil.h>

namespace blackboard {

namespace {

// A position's kind sets its width and whether a button is made for it.
enum class Kind { Button, Gap, Separator };

struct Position {
    Kind kind;
    // Number in the toolbar's picture list passed to ToolbarPicture; 0 for gaps and the separator.
    int picture;
    const char *tooltip;
};

// Positions 1 to 17.
constexpr std::array<Position, CalculatorToolbar::PositionCount> Positions = {{
    {Kind::Button, 1, "データの保存"},
    {Kind::Button, 2, "データの呼び出し"},
    {Kind::Gap, 0, nullptr},
    {Kind::Button, 3, "ひとつもどる"},
    {Kind::Button, 12, "ひとつすすむ"},
    {Kind::Button, 4, "字を大きく"},
    {Kind::Button, 5, "ぜんぶ消す"},
    {Kind::Gap, 0, nullptr},
    {Kind::Button, 6, "答えを見る"},
    {Kind::Button, 7, "わり切れるまでの割り算"},
    {Kind::Button, 13, "あまりつきの割り算"},
    {Kind::Gap, 0, nullptr},
    {Kind::Button, 9, nullptr},
    {Kind::Separator, 0, nullptr},
    {Kind::Button, 10, nullptr},
    {Kind::Gap, 0, nullptr},
    {Kind::Button, 14, "作者ホームページへ"},
}};

// Sizes in pixels: the toolbar is 44 high.
constexpr int Margin = 4;
constexpr int ButtonSize = 36;
constexpr int IconSize = 28;
constexpr int GapWidth = 8;
constexpr int SeparatorWidth = 8;

// Maps a 1-based position to its table entry, or nullptr outside 1 to 17, so callers use it as
// their range check.
const Position *At(int position)
{
    return position >= 1 && position <= CalculatorToolbar::PositionCount ? &Positions[position - 1] : nullptr;
}

int WidthOf(Kind kind)
{
    switch (kind) {
    case Kind::Button: return ButtonSize;
    case Kind::Gap: return GapWidth;
    case Kind::Separator: return SeparatorWidth;
    }
    // Reached only by a value outside the enum.
    return 0;
}

} // namespace

CalculatorToolbar::CalculatorToolbar(QWidget *parent) : QWidget(parent)
{
    rt::detail::TakeOwnDefaultColours(this); // the buttons' face, not the board's green around it
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    CreateButtons();
    if (parent) {
        parent->installEventFilter(this);
        FollowContainerWidth();
    } else {
        // Width of the row plus the right margin: 12 buttons of 36, 4 gaps of 8 and the separator
        // of 8 give 472, so position 17 spans x 440 to 475 and the width is 480 pixels.
        resize(PositionRect(PositionCount).right() + 1 + Margin, rt::TwipsToPixels(HeightTwips));
    }
}

void CalculatorToolbar::CreateButtons()
{
    divisionGroup_ = new QButtonGroup(this);
    divisionGroup_->setExclusive(true);
    for (int position = 1; position <= PositionCount; ++position) {
        // Every position from 1 to 17 has an entry, so the dereference cannot be null.
        const Position &kind = *At(position);
        if (kind.kind != Kind::Button)
            continue;
        auto *button = new QToolButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(false);
        button->setIconSize(QSize(IconSize, IconSize));
        button->setGeometry(PositionRect(position));
        if (kind.tooltip)
            button->setToolTip(QString::fromUtf8(kind.tooltip));
        // Only these two can be checked, so setButtonPressed ignores every other button.
        if (position == DivisionToTheEndButton || position == DivisionWithRemainderButton) {
            button->setCheckable(true);
            divisionGroup_->addButton(button);
        }
        connect(button, &QToolButton::clicked, this, [this, position] { ButtonClick(position); });
        buttons_[position] = button;
        // Must follow the store in buttons_, as setButtonPicture finds the button through Button()
        // and otherwise does nothing.
        setButtonPicture(position, kind.picture);
    }
}

QToolButton *CalculatorToolbar::Button(int position) const
{
    // buttons_ is indexed by position; slot 0 and the slots of gaps and the separator stay null.
    return At(position) ? buttons_[position] : nullptr;
}

bool CalculatorToolbar::ButtonEnabled(int position) const
{
    const QToolButton *button = Button(position);
    return button && button->isEnabled();
}

void CalculatorToolbar::setButtonEnabled(int position, bool enabled)
{
    if (QToolButton *button = Button(position))
        button->setEnabled(enabled);
}

int CalculatorToolbar::ButtonPicture(int position) const { return Button(position) ? pictures_[position] : 0; }

void CalculatorToolbar::setButtonPicture(int position, int picture)
{
    if (QToolButton *button = Button(position)) {
        pictures_[position] = picture;
        button->setIcon(QIcon(ToolbarPicture(picture, IconSize)));
    }
}

bool CalculatorToolbar::ButtonPressed(int position) const
{
    const QToolButton *button = Button(position);
    return button && button->isChecked();
}

void CalculatorToolbar::setButtonPressed(int position)
{
    QToolButton *button = Button(position);
    // In the exclusive group, checking one division button unchecks the other.
    if (button && button->isCheckable())
        button->setChecked(true);
}

QRect CalculatorToolbar::PositionRect(int position) const
{
    if (!At(position))
        return {};
    int left = Margin;
    // For example, position 4 starts at 4 + 36 + 36 + 8 = 84.
    for (int before = 1; before < position; ++before)
        left += WidthOf(At(before)->kind);
    // At the 44-pixel height this puts the 36-pixel buttons at y 4.
    const int top = (rt::TwipsToPixels(HeightTwips) - ButtonSize) / 2;
    return QRect(left, top, WidthOf(At(position)->kind), ButtonSize);
}

bool CalculatorToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FollowContainerWidth();
    // The base result is returned, so the resize still reaches the parent.
    return QWidget::eventFilter(watched, event);
}

// Aligned to the top of its container, across its whole width.
void CalculatorToolbar::FollowContainerWidth()
{
    setGeometry(0, 0, parentWidget()->width(), rt::TwipsToPixels(HeightTwips));
}

// The separator's etched line, and an etched line along the bottom edge.
void CalculatorToolbar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (int position = 1; position <= PositionCount; ++position) {
        if (At(position)->kind != Kind::Separator)
            continue;
        const QRect place = PositionRect(position);
        const int x = place.center().x();
        // A sunken vertical line at the separator's centre, 2 pixels in from its top and bottom.
        qDrawShadeLine(&painter, x, place.top() + 2, x, place.bottom() - 2, palette(), true, 1, 0);
    }
    qDrawShadeLine(&painter, 0, height() - 2, width(), height() - 2, palette(), true, 1, 0);
}

} // namespace blackboard
