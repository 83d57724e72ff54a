// Menus: items built by name, Click from the menu and from shortcuts, shortcuts of hidden
// menus doing nothing, and check marks set only by code.

#include "common/menu.h"

#include "common/controls_test_input.h"
#include "common/window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Builds a nested menu set on a fresh window before each test, and counts the Click signals raised
// by three commands.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = &menus.addMenu("Fil", "編集");
        file->addItem("nsave", "名前をつけて問題を保存");
        file->addSeparator();
        // Click is connected with the window as context, so the connection ends when TearDown
        // deletes the window.
        file->addItem("pme", "パターン編集終了", QKeySequence("Ctrl+E")).Click.connect(window, [this] { ++ended; });
        clk = &file->addMenu("clk", "電子黒板データ(EBBファイル)");
        clk->addItem("clkDin", "インポート（取り込）", QKeySequence("Ctrl+I")).Click.connect(window, [this] { ++imported; });
        // A command placed directly on the bar, not inside a menu.
        menus.addItem("pl", "たし算*").Click.connect(window, [this] { ++added; });
        ebb = &menus.addMenu("ebb", "電子黒板表示ステータス");
        // The check mark is set only by code here, never by a user's choice.
        ebb->addItem("ebbn", "非表示").setChecked(true);
    }

    // Shows the window active, so that its shortcuts apply.
    void showActive()
    {
        window->Show();
        // Shortcuts apply only once the window is active, so the test waits for that.
        ASSERT_TRUE(input::WaitFor([this] { return QApplication::activeWindow() == window; }));
    }
    void press(int key) { input::Key(window->client(), key, Qt::ControlModifier); }

    // window must be declared before menus, because menus is initialised from window's menu bar in
    // declaration order.
    rt::Window *window = new rt::Window;
    rt::MenuBar menus{window->menuBar()};
    rt::MenuItem *file = nullptr;
    rt::MenuItem *clk = nullptr;
    rt::MenuItem *ebb = nullptr;
    int ended = 0;
    int imported = 0;
    int added = 0;

    void TearDown() override
    {
        delete window;
    }
};

TEST_F(MenuTest, ItemsAreFoundByNameInMenuBarOrder)
{
    EXPECT_EQ(menus.item("pme").Caption(), "パターン編集終了");
    EXPECT_EQ(menus.item("pme").Shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(menus.find("nothing"), nullptr);
    const QList<QAction *> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "編集");
    EXPECT_EQ(bar[1]->text(), "たし算*");
    EXPECT_EQ(bar[2]->text(), "電子黒板表示ステータス");

    // Triggering the bar item raises its Click just as a menu item's would.
    menus.item("pl").action()->trigger();
    EXPECT_EQ(added, 1) << "a command on the bar itself";
}

TEST_F(MenuTest, ChoosingAnItemNeverTogglesItsCheckMark)
{
    rt::MenuItem &shown = menus.item("ebbn");
    int clicks = 0;
    shown.Click.connect(window, [&] { ++clicks; });
    shown.action()->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(shown.Checked());
    EXPECT_TRUE(shown.action()->isChecked());

    shown.setChecked(false);
    // After an unchecked setChecked, triggering still leaves the mark clear, and the action stops
    // being checkable.
    shown.action()->trigger();
    EXPECT_FALSE(shown.action()->isChecked());
    EXPECT_FALSE(shown.action()->isCheckable()) << "an unchecked item shows no box";
}

TEST_F(MenuTest, OpeningAMenuRaisesItsClick)
{
    int opened = 0;
    ebb->Click.connect(window, [&] { ++opened; });
    // Popping the menu up raises its Click once, before any item is chosen.
    ebb->menu()->popup(QPoint(0, 0));
    ebb->menu()->hide();
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuTest, ShortcutsWorkOnlyWhileTheItemAndEveryMenuAboveItAreShown)
{
    showActive();
    press(Qt::Key_E);
    press(Qt::Key_I);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(imported, 1);

    // Hiding the top menu also silences Ctrl+I, whose item is two levels below it.
    file->setVisible(false);
    press(Qt::Key_E);
    press(Qt::Key_I);
    EXPECT_EQ(ended, 1) << "its menu is hidden";
    EXPECT_EQ(imported, 1) << "a menu two levels up is hidden";

    file->setVisible(true);
    menus.item("pme").setVisible(false);
    // The item and the submenu are hidden while the top menu is shown again, so each shortcut is
    // blocked by its own hidden level.
    clk->setVisible(false);
    press(Qt::Key_E);
    press(Qt::Key_I);
    EXPECT_EQ(ended, 1) << "the item is hidden";
    EXPECT_EQ(imported, 1);

    menus.item("pme").setVisible(true);
    menus.item("pme").setEnabled(false);
    press(Qt::Key_E);
    EXPECT_EQ(ended, 1) << "the item is disabled";
    menus.item("pme").setEnabled(true);
    press(Qt::Key_E);
    EXPECT_EQ(ended, 2);
}

} // namespace

namespace {

// A top menu counts as shown only if its geometry is not empty and its right edge lies inside the
// bar. An empty geometry means the action has gone behind the extension button.
bool EveryTopMenuShown(QMenuBar *bar)
{
    for (QAction *action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || place.right() >= bar->width())
            return false;
    }
    return true;
}

// A top menu never hides behind the bar's extension button: the bar's type shrinks to
// fit the captions and grows back when they fit again.
TEST_F(MenuTest, EveryTopMenuShowsAtTheBarsWidth)
{
    // A wide client lets all three top menus fit at the full font size first.
    window->setClientSize(7000, 1000);
    window->Show();
    QMenuBar *bar = window->menuBar();
    const double fullSize = bar->font().pointSizeF();
    ASSERT_TRUE(EveryTopMenuShown(bar));

    rt::MenuItem &user = menus.addItem("mauN", "ユーザー名：");
    user.setCaption(QStringLiteral("ユーザー名：一年一組の先生（算数少人数クラス）"));
    EXPECT_TRUE(EveryTopMenuShown(bar));
    // The long caption forces the bar's font below the full size so every menu still fits.
    EXPECT_LT(bar->font().pointSizeF(), fullSize);

    user.setCaption(QStringLiteral("ユーザー名："));
    EXPECT_TRUE(EveryTopMenuShown(bar));
    // With the short caption back, the font returns exactly to its starting size.
    EXPECT_EQ(bar->font().pointSizeF(), fullSize);
}

// A window builds its menus before it shows: the bar is fitted when it shows, with the
// captions it then has, and not laid out for each caption while hidden.
TEST_F(MenuTest, HiddenBarIsFittedWhenItShows)
{
    window->setClientSize(7000, 1000);
    QMenuBar *bar = window->menuBar();
    const double fullSize = bar->font().pointSizeF();
    menus.addItem("mauN", "ユーザー名：").setCaption(QStringLiteral("ユーザー名：一年一組の先生（算数少人数クラス）"));
    // While the window is hidden, the caption change leaves the font untouched, and fitting waits
    // for Show.
    EXPECT_EQ(bar->font().pointSizeF(), fullSize) << "fitted while hidden";

    window->Show();
    EXPECT_TRUE(EveryTopMenuShown(bar));
    EXPECT_LT(bar->font().pointSizeF(), fullSize);
}

} // namespace
