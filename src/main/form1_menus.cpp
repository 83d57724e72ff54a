// The main window's menu bar: captions, shortcuts and enabled states. Items whose
// work belongs to other parts of the program get their handlers there.
#include "main/form1.h"

namespace {

struct ToolItem {
    const char *name;
    const char *caption;
};

} // namespace

void Form1::CreateMenus()
{
    CreateFileMenu();
    CreateOperationMenus();
    CreateToolMenu();
    CreateRestrictionMenu();
    CreateStatusMenus();
}

void Form1::CreateFileMenu()
{
    rt::MenuItem &Fil = Menus.addMenu(QStringLiteral("Fil"), QStringLiteral("編集"));
    Fil.addItem(QStringLiteral("nsave"), QStringLiteral("名前をつけて問題を保存")).Click.connect(this, [this] {
        worksheet::SaveProblemSet(*this);
    });
    Fil.addItem(QStringLiteral("dopen"), QStringLiteral("問題の呼び出し（sansuファイル）")).Click.connect(this, [this] {
        worksheet::LoadProblemSet(*this);
    });
    Fil.addSeparator();
    Fil.addItem(QStringLiteral("pmk"), QStringLiteral("パターン編集画面表示"), QKeySequence(QStringLiteral("Ctrl+S")));
    Fil.addItem(QStringLiteral("pme"), QStringLiteral("パターン編集終了"), QKeySequence(QStringLiteral("Ctrl+E")))
        .setEnabled(false);
    Fil.addSeparator();
    Fil.addItem(QStringLiteral("MenE"), QStringLiteral("メニュー変更")).Click.connect(this, [this] { menuE::Open(*this); });
    Fil.addItem(QStringLiteral("mau"), QStringLiteral("マルチユーザー設定画面")).Click.connect(this, [this] { mau_Click(); });
    Fil.addSeparator();
    rt::MenuItem &clk = Fil.addMenu(QStringLiteral("clk"), QStringLiteral("電子黒板データ(EBBファイル)"));
    clk.addItem(QStringLiteral("clkDout"), QStringLiteral("エクスポート（変換）")).setEnabled(false);
    clk.addItem(QStringLiteral("clkDin"), QStringLiteral("インポート（取り込）"));
    Fil.addSeparator();
    Fil.addItem(QStringLiteral("close"), QStringLiteral("さんすうシートの終了"), QKeySequence(QStringLiteral("Ctrl+Q")))
        .Click.connect(this, [this] { close(); });
}

void Form1::CreateOperationMenus()
{
    for (const OperationMenu &operation : OperationMenus) {
        const int number = operation.operation;
        Menus.addItem(QString::fromUtf8(operation.name), QString::fromUtf8(operation.caption)).Click.connect(this, [this, number] {
            ChooseOperation(number);
        });
    }
}

void Form1::CreateToolMenu()
{
    rt::MenuItem &tool = Menus.addMenu(QStringLiteral("tool"), QStringLiteral("ツール"));
    tool.Click.connect(this, [this] { SetStatusPanel(1, QString()); });
    const auto addItems = [](rt::MenuItem &menu, std::initializer_list<ToolItem> items) {
        for (const ToolItem &item : items)
            menu.addItem(QString::fromUtf8(item.name), QString::fromUtf8(item.caption));
    };
    addItems(tool, {{"dot", "ドット印字"},
                    {"grfa", "グラフ用紙Ａ"},
                    {"grac", "グラフ用紙B"},
                    {"grab", "方眼グラフ用紙"},
                    {"rth", "立体方眼紙"},
                    {"suc", "数直線"},
                    {"bcz", "分数直線図"},
                    {"zuk", "図形"},
                    {"ent", "円と多角形"},
                    {"PRG", "多面体展開図"},
                    {"hak", "はかり"},
                    {"mon", "ものさし"},
                    {"bund", "分度器"}});
    addItems(tool.addMenu(QStringLiteral("tok"), QStringLiteral("時間と時刻")),
             {{"anast", "アナログストップウオッチ"}, {"anatimer", "時計"}});
    addItems(tool.addMenu(QStringLiteral("kny"), QStringLiteral("かけざん入門")),
             {{"kuk", "九九（９９モズ）"}, {"tan", "トライアングルナンバーズ"}});
    addItems(tool, {{"gb", "１０の合成分解"}, {"ten", "１００マス計算"}, {"EBCAL", "黒板計算機　ケタ丸"}});
}

void Form1::CreateRestrictionMenu()
{
    rt::MenuItem &cnt = Menus.addMenu(QStringLiteral("cnt"), QStringLiteral("アクセス制限"));
    rt::MenuItem &rc = cnt.addMenu(QStringLiteral("rc"), QStringLiteral("ラベル選択制限"));
    rc.addItem(QStringLiteral("ctlo"), QStringLiteral("実行"));
    rc.addItem(QStringLiteral("ctrn"), QStringLiteral("解除"));
    cnt.addSeparator();
    rt::MenuItem &hcon = cnt.addMenu(QStringLiteral("hcon"), QStringLiteral("編集機能制限"));
    hcon.addItem(QStringLiteral("ho"), QStringLiteral("実行"));
    hcon.addItem(QStringLiteral("hy"), QStringLiteral("解除")).setChecked(true);
    cnt.addSeparator();
    cnt.addItem(QStringLiteral("stgg"), QStringLiteral("障害対策（実行可）")).Click.connect(this, [this] { stgg_Click(); });
}

void Form1::CreateStatusMenus()
{
    rt::MenuItem &sgt = Menus.addItem(QStringLiteral("sgt"), QStringLiteral("障害対策"));
    sgt.setEnabled(false);
    sgt.Click.connect(this, [this] { sgt_Click(); });

    rt::MenuItem &ebb = Menus.addMenu(QStringLiteral("ebb"), QStringLiteral("電子黒板表示ステータス"));
    ebb.setEnabled(false);
    ebb.addItem(QStringLiteral("ebbn"), QStringLiteral("非表示")).setChecked(true);
    ebb.addItem(QStringLiteral("ebby"), QStringLiteral("表示中"));

    rt::MenuItem &hlp = Menus.addMenu(QStringLiteral("hlp"), QStringLiteral("ヘルプ"));
    hlp.addItem(QStringLiteral("hpo"), QStringLiteral("開く"));
    hlp.addItem(QStringLiteral("onl"), QStringLiteral("TAKIBI工房webサイト"));
    hlp.addSeparator();
    hlp.addMenu(QStringLiteral("hlv"), QStringLiteral("バージョン情報"))
        .addItem(QStringLiteral("hlpsv"), QStringLiteral("さんすうシート v1.0.0"));

    Menus.addItem(QStringLiteral("mauN"), QStringLiteral("ユーザー名：")).Click.connect(this, [this] { mauN_Click(); });
}
