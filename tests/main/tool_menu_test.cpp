// The "ツール" menu: its items in menu order, each opening its own window once, and
// every tool window closed with the main window.

#include "main/closing_order.h"
#include "main/tool_windows.h"
#include "main_window_fixture.h"

#include <QMenu>
#include <set>

namespace {

using ToolMenuTest = MainWindowTest;

// One expected row of the tool menu: the item's name, its caption, and the caption of the submenu
// it stands in, where "" means it stands directly in the tool menu.
struct ExpectedItem {
    const char *item;
    const char *caption;
    const char *submenu;
};

// Rows are in the order `Menus.tools` holds its items, and the first test compares them index by
// index. Reordering either side fails it, and the row count must equal `tools.size()`.
const ExpectedItem MenuOrder[] = {
    {"dot", "ドット印字", ""},
    {"grfa", "グラフ用紙Ａ", ""},
    {"grac", "グラフ用紙B", ""},
    {"grab", "方眼グラフ用紙", ""},
    {"rth", "立体方眼紙", ""},
    {"suc", "数直線", ""},
    {"bcz", "分数直線図", ""},
    {"zuk", "図形", ""},
    {"ent", "円と多角形", ""},
    {"PRG", "多面体展開図", ""},
    {"hak", "はかり", ""},
    {"mon", "ものさし", ""},
    {"bund", "分度器", ""},
    {"anast", "アナログストップウオッチ", "時間と時刻"},
    {"anatimer", "時計", "時間と時刻"},
    {"kuk", "九九（９９モズ）", "かけざん入門"},
    {"tan", "トライアングルナンバーズ", "かけざん入門"},
    {"gb", "１０の合成分解", ""},
    {"ten", "１００マス計算", ""},
    {"EBCAL", "黒板計算機　ケタ丸", ""},
};

// The caption of the menu an item stands in, or "" for the tool menu itself.
QString SubmenuCaptionOf(const rt::MenuItem &tool, const rt::MenuItem &item)
{
    // Walks only the tool menu's own actions, in order. An item found directly among them gives
    // "". An item inside a submenu gives that submenu's text. Only one level of nesting is
    // searched.
    for (QAction *action : tool.menu()->actions()) {
        if (action == item.action())
            return QString();
        if (action->menu() && action->menu()->actions().contains(item.action()))
            return action->text();
    }
    // The fallback text matches no expected submenu caption, so an item outside the tool menu
    // fails the comparison with a readable value.
    return QStringLiteral("(not in the tool menu)");
}

TEST_F(ToolMenuTest, ItemsStandInMenuOrderAndAreEnabledExactlyWhenTheirWindowExists)
{
    const std::vector<ToolMenuItem> &tools = Main().Menus.tools;
    ASSERT_EQ(tools.size(), std::size(MenuOrder));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(MenuOrder[i].item);
        const rt::MenuItem &item = *tools[i].item;
        EXPECT_EQ(item.Name(), QString::fromUtf8(MenuOrder[i].item));
        EXPECT_EQ(item.Caption(), QString::fromUtf8(MenuOrder[i].caption));
        EXPECT_EQ(SubmenuCaptionOf(Main().Menus.tool, item), QString::fromUtf8(MenuOrder[i].submenu));
        EXPECT_TRUE(item.Visible());
        // An item is enabled exactly when its table entry has a `show` function. Items without one
        // stay visible but greyed out.
        EXPECT_EQ(item.Enabled(), tools[i].entry->show != nullptr);
    }
}

TEST_F(ToolMenuTest, AnItemChosenTwiceGivesOneWindowInFrontAndAFreshOneAfterItsCloseBox)
{
    for (const ToolMenuItem &tool : Main().Menus.tools) {
        // An entry without `show` opens no window, so there is nothing to count.
        if (!tool.entry->show)
            continue;
        SCOPED_TRACE(tool.entry->item);
        // The count is taken before choosing, so the checks hold whatever windows the fixture
        // already has loaded.
        const std::size_t before = rt::Windows::loaded().size();
        Trigger(*tool.item);
        // The second choice must not add a window; the count below allows only one more.
        Trigger(*tool.item);
        const std::vector<rt::Window *> loaded = rt::Windows::loaded();
        ASSERT_EQ(loaded.size(), before + 1) << "one window, loaded once";
        // Relies on a newly loaded window being appended at the back of `loaded()`.
        rt::Window *window = loaded.back();
        EXPECT_TRUE(window->isVisible());

        window->close(); // its close box
        // Runs the pending deferred deletions, so the closed window has left `loaded()` before the
        // count is checked.
        FlushDeletes();
        EXPECT_EQ(rt::Windows::loaded().size(), before);
        Trigger(*tool.item);
        ASSERT_EQ(rt::Windows::loaded().size(), before + 1) << "a fresh window after the close box";
        EXPECT_NE(rt::Windows::loaded().back(), nullptr);
        // The fresh window is closed too, so the next tool starts from the same count.
        rt::Windows::loaded().back()->close();
        FlushDeletes();
    }
}

TEST_F(ToolMenuTest, EveryToolWindowHasItsUnloaderInTheClosingOrder)
{
    std::set<std::string> closed;
    // Only entries marked `unloadIfLoaded` count as closing a window with the main window.
    for (const ClosingEntry &entry : WindowsClosedWithMainWindow()) {
        if (entry.unloadIfLoaded)
            closed.insert(entry.name);
    }
    for (const ToolWindowEntry &entry : ToolWindowTable()) {
        if (entry.show) {
            // Any tool window added to the table without a matching closing entry fails here,
            // named in the message.
            EXPECT_TRUE(closed.count(entry.window)) << entry.window << " is not closed with the main window";
        }
    }
}

TEST_F(ToolMenuTest, ToolWindowsCloseWithTheMainWindow)
{
    for (const ToolMenuItem &tool : Main().Menus.tools) {
        if (tool.entry->show)
            Trigger(*tool.item);
    }
    // Every tool that has a window is opened first, so the closing sequence must close all of them
    // at once.
    ASSERT_TRUE(Main().RunClosingSequence());
    FlushDeletes();
    for (rt::Window *window : rt::Windows::loaded())
        EXPECT_EQ(window, static_cast<rt::Window *>(&Main())) << "only the main window is left";
}

TEST_F(ToolMenuTest, OpeningTheMenuEmptiesStatusPanelOne)
{
    Main().SetStatusPanel(1, QStringLiteral("パターンを選んでください"));
    // The menu is popped up and hidden at once: opening it alone must empty panel 1, and hiding it
    // keeps the popup from staying up.
    Main().Menus.tool.menu()->popup(QPoint(0, 0));
    Main().Menus.tool.menu()->hide();
    EXPECT_EQ(StatusPanel(1), QString());
}

TEST_F(ToolMenuTest, UnderTheLabelRestrictionNoItemCanBeChosen)
{
    // `ctlo` switches the restriction on and `ctrn` (below) off, as the checks after each show.
    Trigger(Main().Menus.ctlo);
    // The whole menu is disabled: none of its items can be reached.
    EXPECT_FALSE(Main().Menus.tool.Enabled());
    // The `QAction` is checked as well as the wrapper, so the menu cannot be opened from the menu
    // bar.
    EXPECT_FALSE(Main().Menus.tool.action()->isEnabled());

    Trigger(Main().Menus.ctrn);
    EXPECT_TRUE(Main().Menus.tool.Enabled());
}

} // namespace
