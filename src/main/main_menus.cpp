/*
 * Builds the main window's menu bar through the initializer list of MainMenus. Members are
 * initialized in the order the header declares them, so that order is the order in which items and
 * submenus appear, and moving a member moves its menu. Helpers add a separator first, or disable
 * or check an item, and return the same item so it can bind to a reference member. The operation
 * menus and "ツール" are added in one step, between "close" and "cnt".
 */
#include "main/main_menus.h"

#include <map>
#include <string>
#include <string_view>

namespace {

// Looks the name up in ToolSubmenus. A name with no entry there becomes its own caption.
QString SubmenuCaption(const char *name)
{
    for (const ToolSubmenu &submenu : ToolSubmenus) {
        if (std::string_view(submenu.name) == name)
            return QString::fromUtf8(submenu.caption);
    }
    return QString::fromUtf8(name);
}

// For example, 'S' gives the sequence Ctrl+S.
QKeySequence Ctrl(char key)
{
    return QKeySequence(QStringLiteral("Ctrl+%1").arg(QChar::fromLatin1(key)));
}

// An item after a separator line.
rt::MenuItem &AfterSeparator(rt::MenuItem &menu, const QString &name, const QString &caption,
                             const QKeySequence &shortcut = {})
{
    menu.addSeparator();
    return menu.addItem(name, caption, shortcut);
}

// A submenu after a separator line.
rt::MenuItem &MenuAfterSeparator(rt::MenuItem &menu, const QString &name, const QString &caption)
{
    menu.addSeparator();
    return menu.addMenu(name, caption);
}

rt::MenuItem &Disabled(rt::MenuItem &item)
{
    item.setEnabled(false);
    return item;
}

rt::MenuItem &Checked(rt::MenuItem &item)
{
    item.setChecked(true);
    return item;
}

// The operation menus, then "ツール" with the items of the tool-window table, each in its
// submenu; an item whose window the program does not have stands disabled.
rt::MenuItem &OperationsAndTools(rt::MenuBar &bar, std::array<rt::MenuItem *, OperationCount> &operations,
                                 std::vector<ToolMenuItem> &tools)
{
    // Each item is stored at its operation number, not at its loop position, so operation(n) finds
    // the menu that selects operation n.
    for (const OperationMenu &menu : OperationMenus)
        operations[menu.operation] = &bar.addItem(QString::fromUtf8(menu.name), QString::fromUtf8(menu.caption));

    rt::MenuItem &tool = bar.addMenu(QStringLiteral("tool"), QStringLiteral("ツール"));
    // Entries that name the same submenu share one, made the first time that name comes up.
    // Submenus therefore appear in the order of their first entry.
    std::map<std::string, rt::MenuItem *> submenus;
    for (const ToolWindowEntry &entry : ToolWindowTable()) {
        rt::MenuItem *menu = &tool;
        if (entry.submenu) {
            // operator[] inserts a null slot for a name not seen before, and the next lines fill
            // it.
            rt::MenuItem *&submenu = submenus[entry.submenu];
            if (!submenu)
                submenu = &tool.addMenu(QString::fromUtf8(entry.submenu), SubmenuCaption(entry.submenu));
            menu = submenu;
        }
        rt::MenuItem &item = menu->addItem(QString::fromUtf8(entry.item), QString::fromUtf8(entry.caption));
        // An entry with no show function stays in the menu, but greyed out.
        item.setEnabled(entry.show != nullptr);
        tools.push_back({&entry, &item});
    }
    // Returned so that the constructor can bind the tool member to this menu.
    return tool;
}

} // namespace

// The operations array and the tools vector are declared before tool, so they are initialized
// empty just before OperationsAndTools fills them.
MainMenus::MainMenus(rt::MenuBar &bar)
    : Fil(bar.addMenu(QStringLiteral("Fil"), QStringLiteral("編集")))
    , nsave(Fil.addItem(QStringLiteral("nsave"), QStringLiteral("名前をつけて問題を保存")))
    , dopen(Fil.addItem(QStringLiteral("dopen"), QStringLiteral("問題の呼び出し（sansuファイル）")))
    , pmk(AfterSeparator(Fil, QStringLiteral("pmk"), QStringLiteral("パターン編集画面表示"), Ctrl('S')))
    , pme(Disabled(Fil.addItem(QStringLiteral("pme"), QStringLiteral("パターン編集終了"), Ctrl('E'))))
    , MenE(AfterSeparator(Fil, QStringLiteral("MenE"), QStringLiteral("メニュー変更")))
    , mau(Fil.addItem(QStringLiteral("mau"), QStringLiteral("マルチユーザー設定画面")))
    , clk(MenuAfterSeparator(Fil, QStringLiteral("clk"), QStringLiteral("電子黒板データ(EBBファイル)")))
    , clkDout(Disabled(clk.addItem(QStringLiteral("clkDout"), QStringLiteral("エクスポート（変換）"))))
    , clkDin(clk.addItem(QStringLiteral("clkDin"), QStringLiteral("インポート（取り込）")))
    , close(AfterSeparator(Fil, QStringLiteral("close"), QStringLiteral("さんすうシートの終了"), Ctrl('Q')))
    , operations{}
    , tools{}
    , tool(OperationsAndTools(bar, operations, tools))
    , cnt(bar.addMenu(QStringLiteral("cnt"), QStringLiteral("アクセス制限")))
    , rc(cnt.addMenu(QStringLiteral("rc"), QStringLiteral("ラベル選択制限")))
    , ctlo(rc.addItem(QStringLiteral("ctlo"), QStringLiteral("実行")))
    , ctrn(rc.addItem(QStringLiteral("ctrn"), QStringLiteral("解除")))
    , hcon(MenuAfterSeparator(cnt, QStringLiteral("hcon"), QStringLiteral("編集機能制限")))
    , ho(hcon.addItem(QStringLiteral("ho"), QStringLiteral("実行")))
    , hy(Checked(hcon.addItem(QStringLiteral("hy"), QStringLiteral("解除"))))
    , stgg(AfterSeparator(cnt, QStringLiteral("stgg"), QStringLiteral("障害対策（実行可）")))
    , sgt(Disabled(bar.addItem(QStringLiteral("sgt"), QStringLiteral("障害対策"))))
    , ebb(Disabled(bar.addMenu(QStringLiteral("ebb"), QStringLiteral("電子黒板表示ステータス"))))
    , ebbn(Checked(ebb.addItem(QStringLiteral("ebbn"), QStringLiteral("非表示"))))
    , ebby(ebb.addItem(QStringLiteral("ebby"), QStringLiteral("表示中")))
    , hlp(bar.addMenu(QStringLiteral("hlp"), QStringLiteral("ヘルプ")))
    , hpo(hlp.addItem(QStringLiteral("hpo"), QStringLiteral("開く")))
    , onl(hlp.addItem(QStringLiteral("onl"), QStringLiteral("TAKIBI工房webサイト")))
    , hlv(MenuAfterSeparator(hlp, QStringLiteral("hlv"), QStringLiteral("バージョン情報")))
    , hlpsv(hlv.addItem(QStringLiteral("hlpsv"), QStringLiteral("さんすうシート v1.0.0")))
    , mauN(bar.addItem(QStringLiteral("mauN"), QStringLiteral("ユーザー名：")))
{
}
