/*
 * Wraps Qt actions and menus as named MenuItems, each created and owned by one MenuBar that keeps
 * them in creation order and by name. Each item passes its enabled, visible, check and shortcut
 * state to its QAction, keeps its whole caption itself, and raises Click. MenuBar's FitWatcher
 * watches the bar's show, resize and action events and calls fitToWidth. fitToWidth first restores
 * whole captions, then finds the largest font at which every visible top action lies within the
 * bar, and, when even the smallest size leaves one beyond it, cuts the top captions shorter one
 * character at a time.
 */
#include "common/menu.h"

#include "common/largest_fitting_size.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>

#include <algorithm>

namespace rt {

// ---- MenuItem

MenuItem::MenuItem(MenuBar &owner, const QString &name, QAction *action, QMenu *menu)
    : owner_(owner), name_(name), action_(action), menu_(menu), caption_(action->text())
{
    // A menu raises Click as it is about to open, so handlers can set up its entries first; a
    // plain item raises it when triggered. Using connections_ as the context ends both connections
    // when the item is destroyed.
    if (menu_)
        QObject::connect(menu_, &QMenu::aboutToShow, &connections_, [this] { Click(); });
    else
        QObject::connect(action_, &QAction::triggered, &connections_, [this] { onTriggered(); });
}

QString MenuItem::Caption() const
{
    return caption_;
}

// caption_ keeps the whole text, because showTopCaptionsWithin may later put a cut text on the
// action and reads Caption to rebuild it.
void MenuItem::setCaption(const QString &caption)
{
    caption_ = caption;
    action_->setText(caption);
}

bool MenuItem::Enabled() const
{
    return action_->isEnabled();
}

void MenuItem::setEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

bool MenuItem::Visible() const
{
    return action_->isVisible();
}

void MenuItem::setVisible(bool visible)
{
    action_->setVisible(visible);
}

// Only a checked item shows a check box, as a menu item without a mark shows none.
void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

QKeySequence MenuItem::Shortcut() const
{
    return action_->shortcut();
}

void MenuItem::setShortcut(const QKeySequence &shortcut)
{
    action_->setShortcut(shortcut);
}

MenuItem &MenuItem::addItem(const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    // Only an item made by addMenu has a QMenu to add to.
    Q_ASSERT(menu_);
    QAction *action = menu_->addAction(caption);
    action->setShortcut(shortcut);
    // The owning bar registers the item, so a name is unique across the whole bar, not just within
    // this menu.
    return owner_.add(name, action, nullptr);
}

MenuItem &MenuItem::addMenu(const QString &name, const QString &caption)
{
    Q_ASSERT(menu_);
    QMenu *menu = menu_->addMenu(caption);
    return owner_.add(name, menu->menuAction(), menu);
}

void MenuItem::addSeparator()
{
    Q_ASSERT(menu_);
    menu_->addSeparator();
}

void MenuItem::onTriggered()
{
    // A checkable QAction flips its own check before it emits triggered; resetting it from
    // checked_ undoes that before Click runs.
    action_->setChecked(checked_); // choosing an item never toggles its mark
    Click();
}

// ---- MenuBar

namespace {

// With a bar font of 9 points, the sizes tried are 9, 8.5, 8, 7.5, 7, 6.5 and 6.
constexpr double SmallestMenuPointSize = 6.0;
constexpr double MenuPointSizeStep = 0.5;

} // namespace

// Fits the bar again whenever it shows, or its width or one of its top menus changes while
// it shows. A hidden bar waits for its showing: a window builds its menus before it first
// shows, and fitting after each of them would lay the bar out again and again.
class MenuBar::FitWatcher : public QObject {
public:
    explicit FitWatcher(MenuBar &owner) : owner_(owner) { owner_.bar_->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        // Changing an action's text or the bar's font inside fitToWidth raises these events again;
        // fitting_ makes those nested calls return at once.
        case QEvent::ActionRemoved: owner_.fitToWidth(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MenuBar &owner_;
};

MenuBar::MenuBar(QMenuBar *bar)
    : bar_(bar)
    , fullPointSize_(bar->font().pointSizeF())
    , fitWatcher_(std::make_unique<FitWatcher>(*this))
{
}

MenuBar::~MenuBar() = default;

bool MenuBar::allTopMenusShown() const
{
    // Hidden actions and separators take no room. A visible top action counts as off the bar when
    // it has no geometry, or when its right edge (the last pixel inside it) reaches the bar's
    // width.
    for (QAction *action : bar_->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar_->actionGeometry(action);
        if (place.isEmpty() || place.right() >= bar_->width())
            return false;
    }
    return true;
}

void MenuBar::fitToWidth()
{
    // Also returns when the bar's font is not sized in points, as pointSizeF is then -1.
    if (fitting_ || !bar_->isVisible() || bar_->width() <= 0 || fullPointSize_ <= 0)
        return;
    // The rollback clears fitting_ on every return path.
    const QScopedValueRollback<bool> guard(fitting_, true);
    QFont font = bar_->font();
    const auto setSize = [&](double size) {
        if (font.pointSizeF() != size) {
            font.setPointSizeF(size);
            bar_->setFont(font);
        }
    };
    // Whole captions go back first, so the font can grow back towards fullPointSize_ once there is
    // room again.
    showTopCaptionsWithin(-1);
    // Each probe leaves the bar at the size it tried; the outer setSize then sets the size found,
    // or 6 points when none fits.
    setSize(LargestFittingSize(fullPointSize_, SmallestMenuPointSize, MenuPointSizeStep, [&](double size) {
        setSize(size);
        return allTopMenusShown();
    }));
    qsizetype longest = 0;
    for (const MenuItem *item : topItems())
        longest = std::max(longest, item->Caption().size());
    // With a longest caption of 5 characters, the captions are cut to 4, then 3, 2 and 1
    // characters, stopping as soon as every top menu shows. Captions no longer than the count stay
    // whole.
    for (int characters = int(longest) - 1; characters >= 1 && !allTopMenusShown(); --characters)
        showTopCaptionsWithin(characters);
}

// Only actions placed directly on the bar count, in the order the items were made; items inside a
// menu belong to their QMenu instead.
std::vector<MenuItem *> MenuBar::topItems() const
{
    std::vector<MenuItem *> top;
    const QList<QAction *> onBar = bar_->actions();
    for (const std::unique_ptr<MenuItem> &item : items_) {
        if (onBar.contains(item->action()))
            top.push_back(item.get());
    }
    return top;
}

void MenuBar::showTopCaptionsWithin(int characters)
{
    for (MenuItem *item : topItems()) {
        const QString &caption = item->Caption();
        // With characters = 3, a 6-character caption shows its first 3 characters and "…", with
        // the whole caption as its tool tip. Whole captions clear the tool tip.
        const bool cut = characters >= 0 && caption.size() > characters;
        const QString shown = cut ? caption.left(characters) + QStringLiteral("…") : caption;
        // Setting only a changed text avoids raising a needless ActionChanged.
        if (item->action()->text() != shown)
            item->action()->setText(shown);
        item->action()->setToolTip(cut ? caption : QString());
    }
}

MenuItem &MenuBar::addMenu(const QString &name, const QString &caption)
{
    QMenu *menu = bar_->addMenu(caption);
    return add(name, menu->menuAction(), menu);
}

MenuItem &MenuBar::addItem(const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *action = bar_->addAction(caption);
    action->setShortcut(shortcut);
    return add(name, action, nullptr);
}

MenuItem &MenuBar::item(const QString &name) const
{
    MenuItem *found = find(name);
    if (!found)
        qFatal("rt::MenuBar::item: no menu item named %s", qPrintable(name));
    return *found;
}

MenuItem &MenuBar::add(const QString &name, QAction *action, QMenu *menu)
{
    Q_ASSERT_X(!byName_.contains(name), "rt::MenuBar", "menu item names are unique");
    action->setObjectName(name);
    // new is used rather than make_unique because MenuItem's constructor is private and only
    // MenuBar, its friend, may call it.
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(*this, name, action, menu)));
    MenuItem &item = *items_.back();
    byName_.insert(name, &item);
    return item;
}

} // namespace rt
