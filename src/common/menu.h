#pragma once
// Menus: named items with Caption, Enabled, Visible, Checked and a shortcut, and a Click
// handler; assembled into a window's menu bar by MenuBar.
//
//   rt::MenuBar menus(menuBar());
//   rt::MenuItem &Fil = menus.addMenu("Fil", "編集");
//   rt::MenuItem &pmk = Fil.addItem("pmk", "パターン編集画面表示", QKeySequence("Ctrl+S"));
//   pmk.Click.connect(this, [this] { ... });  // code keeps the items it works with
//   menus.addItem("pl", "たし算*").Click.connect(this, [this] { ... });  // a command on the bar itself
//
// Click: a plain item when chosen (by the menu or its shortcut), a menu when it opens.
// The shortcut of an item does nothing while the item, or a menu above it, is hidden or
// disabled (Qt's own shortcut rules, which the tests hold to).
// Checked is only what code sets; choosing an item never toggles it.

#include "common/controls_event.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace rt {

class MenuBar;

class MenuItem {
public:
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;

    const QString &Name() const { return name_; }
    QString Caption() const;
    void setCaption(const QString &caption);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Visible() const;
    void setVisible(bool visible);
    bool Checked() const { return checked_; }
    void setChecked(bool checked);
    QKeySequence Shortcut() const;
    void setShortcut(const QKeySequence &shortcut);

    // The items of a menu (only an item made by addMenu has them).
    MenuItem &addItem(const QString &name, const QString &caption, const QKeySequence &shortcut = {});
    MenuItem &addMenu(const QString &name, const QString &caption);
    void addSeparator();

    QAction *action() const { return action_; }
    QMenu *menu() const { return menu_; }

    Event<> Click;

private:
    friend class MenuBar;
    MenuItem(MenuBar &owner, const QString &name, QAction *action, QMenu *menu);
    void onTriggered();

    MenuBar &owner_;
    QString name_;
    QAction *action_;
    QMenu *menu_;
    bool checked_ = false;
    QString caption_; // whole, whatever the bar shows of it
    QObject connections_; // ends the item's connections with it
};

// The top menus always show at the bar's width: when their captions do not fit, the bar's font
// shrinks until they do (and grows back, up to its own size, when they fit again); when even the
// smallest size leaves one beyond the bar, the longest captions are shown cut, with "…", until
// every top menu is on the bar. A caption is only cut on screen: Caption() stays whole.
class MenuBar {
public:
    explicit MenuBar(QMenuBar *bar);
    ~MenuBar();
    MenuBar(const MenuBar &) = delete;
    MenuBar &operator=(const MenuBar &) = delete;

    MenuItem &addMenu(const QString &name, const QString &caption);
    MenuItem &addItem(const QString &name, const QString &caption, const QKeySequence &shortcut = {});

    // The item of that name, for callers that only know the name (tests, a table of
    // names): item() ends the program when there is none, find() returns nullptr.
    MenuItem &item(const QString &name) const;
    MenuItem *find(const QString &name) const { return byName_.value(name, nullptr); }

private:
    friend class MenuItem;
    class FitWatcher;
    MenuItem &add(const QString &name, QAction *action, QMenu *menu);
    void fitToWidth();
    bool allTopMenusShown() const;
    std::vector<MenuItem *> topItems() const;
    // Shows each top caption cut to `characters` (and "…"), or whole when `characters` is -1.
    void showTopCaptionsWithin(int characters);

    QMenuBar *bar_;
    double fullPointSize_;
    bool fitting_ = false;
    std::unique_ptr<FitWatcher> fitWatcher_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    QHash<QString, MenuItem *> byName_;
};

} // namespace rt
