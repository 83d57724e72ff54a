#pragma once
// The main window's menu bar, built in menu order, every item the program works with
// held by name so that code reaches it without a look-up. Handlers are wired by the
// window and the parts that own each item's work.

#include "common/menu.h"
#include "main/menu_captions.h"
#include "main/tool_windows.h"

#include <array>
#include <vector>

// A tool-menu item and the window it opens.
struct ToolMenuItem {
    const ToolWindowEntry *entry;
    rt::MenuItem *item;
};

struct MainMenus {
    explicit MainMenus(rt::MenuBar &bar);
    MainMenus(const MainMenus &) = delete;
    MainMenus &operator=(const MainMenus &) = delete;

    // The operation menu 0 (pl) .. 8 (free2).
    rt::MenuItem &operation(int number) const { return *operations.at(number); }

    // "編集"
    rt::MenuItem &Fil;
    rt::MenuItem &nsave;   // "名前をつけて問題を保存"
    rt::MenuItem &dopen;   // "問題の呼び出し（sansuファイル）"
    rt::MenuItem &pmk;     // "パターン編集画面表示"
    rt::MenuItem &pme;     // "パターン編集終了"
    rt::MenuItem &MenE;    // "メニュー変更"
    rt::MenuItem &mau;     // "マルチユーザー設定画面"
    rt::MenuItem &clk;     // "電子黒板データ(EBBファイル)"
    rt::MenuItem &clkDout; // "エクスポート（変換）"
    rt::MenuItem &clkDin;  // "インポート（取り込）"
    rt::MenuItem &close;   // "さんすうシートの終了"
    // pl .. free2, in menu-bar order
    std::array<rt::MenuItem *, OperationCount> operations;
    // the tool-menu items, in menu order
    std::vector<ToolMenuItem> tools;
    // "ツール"
    rt::MenuItem &tool;
    // "アクセス制限"
    rt::MenuItem &cnt;
    rt::MenuItem &rc;   // "ラベル選択制限"
    rt::MenuItem &ctlo; // label restriction "実行"
    rt::MenuItem &ctrn; // label restriction "解除"
    rt::MenuItem &hcon; // "編集機能制限"
    rt::MenuItem &ho;   // editing restriction "実行"
    rt::MenuItem &hy;   // editing restriction "解除"
    rt::MenuItem &stgg; // "障害対策（実行可）"
    // on the bar
    rt::MenuItem &sgt;  // "障害対策"
    rt::MenuItem &ebb;  // "電子黒板表示ステータス"
    rt::MenuItem &ebbn; // "非表示"
    rt::MenuItem &ebby; // "表示中"
    rt::MenuItem &hlp;  // "ヘルプ"
    rt::MenuItem &hpo;  // "開く"
    rt::MenuItem &onl;  // the maker's web site
    rt::MenuItem &hlv;  // "バージョン情報"
    rt::MenuItem &hlpsv;
    rt::MenuItem &mauN; // "ユーザー名："
};
