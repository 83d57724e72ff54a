/*
 * Holds the built-in help as constant data and maps each help topic to the state it leaves the
 * main window in. Topics 0..7 each show the page of HelpPages with the same number in List1, and
 * topic 8 ends the help. Three small builders fill the effect records, so normal topics differ
 * from one another only in their page number, and so do the edit topics.
 */
#include "main/help_texts.h"

// Nine rows in the same order as the effect table in HelpTopicEffectOf. A row added or moved here
// must be matched there, or a click shows the wrong page or view.
const QStringList HelpTopics = {
    QStringLiteral("通常モードのヘルプ"),
    QStringLiteral("編集モードのヘルプ１"),
    QStringLiteral("編集モードのヘルプ２"),
    QStringLiteral("「繰り上がり」のヘルプ"),
    QStringLiteral("「制限」のヘルプ"),
    QStringLiteral("「障害対策」のヘルプ"),
    QStringLiteral("マルチユーザーの設定"),
    QStringLiteral("電子黒板モードヘルプ"),
    QStringLiteral("ヘルプの終了"),
};

// Indexed by page. Each topic 0..7 shows the page with its own number, so pages 1 and 2 are the
// ones shown with the window in edit mode.
const std::array<QStringList, HelpPageCount> HelpPages = {{
    // page 0
    {
        QStringLiteral("上記メニュー(*)から"),
        QStringLiteral("必要な計算を選ぶ。"),
        QStringLiteral("左の項目から"),
        QStringLiteral("問題パターンを選ぶ。"),
        QStringLiteral("リスト１上に問題表示。"),
        QStringLiteral("不要な問題は、"),
        QStringLiteral("クッリクで削除。"),
        QStringLiteral("新しい問題が追加。"),
        QStringLiteral("印刷モードで"),
        QStringLiteral("印刷スタイルを選択し"),
        QStringLiteral("計算によって"),
        QStringLiteral("筆算用マス目を選ぶ。"),
    },
    // page 1
    {
        QStringLiteral("メニュー｢編集｣から"),
        QStringLiteral("「パターン編集開始」を。"),
        QStringLiteral("編集項目をクッリクして"),
        QStringLiteral("テキストを入力する。"),
        QStringLiteral("乱数の設定と演算子、"),
        QStringLiteral("小数点の位置などを"),
        QStringLiteral("コンボボックスから選ぶ。"),
        QStringLiteral("「テスト」で問題表示可。"),
        QStringLiteral("「登録」ボタンを押す。"),
        QStringLiteral("これを繰り返す。"),
        QStringLiteral("「保存」で設定を保存。"),
        QStringLiteral("変更は次回に反映。"),
    },
    // page 2
    {
        QStringLiteral("ユーザー設定について"),
        QStringLiteral("下段のグリーン部分で"),
        QStringLiteral("表示されているところは、"),
        QStringLiteral("各項目が保存されます。"),
        QStringLiteral("上段のグレー部分では"),
        QStringLiteral("表示が黒字以外の"),
        QStringLiteral("フレームが、"),
        QStringLiteral("タイトルを含めて"),
        QStringLiteral("保存・反映されます。"),
        QStringLiteral("【筆算用マス目】や"),
        QStringLiteral("【わり算のあまり】も"),
        QStringLiteral("保存が可能です。"),
    },
    // page 3
    {
        QStringLiteral("数値設定ボックス上の"),
        QStringLiteral("「くり上がり」などの"),
        QStringLiteral("設定は、細かい数値の"),
        QStringLiteral("設定なしの【9】だけ"),
        QStringLiteral("で、「繰り上がり」や"),
        QStringLiteral("「繰り下がり」を自動で"),
        QStringLiteral("設定できます。"),
        QStringLiteral("【9】以外の数値も使用"),
        QStringLiteral("可能ですが、演算不可"),
        QStringLiteral("能な設定については"),
        QStringLiteral("アラートが表示されます。"),
        QStringLiteral("色々試してみてください。"),
    },
    // page 4
    {
        QStringLiteral("「制限」について・・・"),
        QStringLiteral("各ラベルの左側の"),
        QStringLiteral("チェックボックスに"),
        QStringLiteral("チェックを入れると"),
        QStringLiteral("問題は表示されません。"),
        QStringLiteral("子どもたちが自分で"),
        QStringLiteral("ソフトを操作し、"),
        QStringLiteral("プリントを作成できます。"),
        QStringLiteral("既習学習の自習用に"),
        QStringLiteral("使うことができます。"),
        QStringLiteral("さまざまな「ツール」も"),
        QStringLiteral("使ってみてください。"),
    },
    // page 5
    {
        QStringLiteral("「障害対策」について・・・"),
        QStringLiteral("このアプリケーションと"),
        QStringLiteral("同じフォルダーにある"),
        QStringLiteral("sansup.txtファイルで"),
        QStringLiteral("ユーザーの設定が "),
        QStringLiteral("保存されています。"),
        QStringLiteral("初回起動時または、"),
        QStringLiteral("ファイル破損の場合に"),
        QStringLiteral("起動してください。"),
        QStringLiteral("この機能を使うと"),
        QStringLiteral("ユーザー設定は、"),
        QStringLiteral("全て初期化されます。"),
    },
    // page 6
    {
        QStringLiteral("「マルチユーザー」設定"),
        QStringLiteral("【制限】をクッリクします"),
        QStringLiteral("【・設定画面】選択で、"),
        QStringLiteral("フォームが出てきます。"),
        QStringLiteral("ユーザーを登録します。"),
        QStringLiteral("コンボボックスに"),
        QStringLiteral("ユーザーが追加されます。"),
        QStringLiteral("次回、コンボボックスの"),
        QStringLiteral("クッリクで各ユーザー"),
        QStringLiteral("毎の設定で起動します。"),
        QStringLiteral("【スキップ】すれば、"),
        QStringLiteral("従来通りです。"),
    },
    // page 7
    {
        QStringLiteral("電子黒板を使って"),
        QStringLiteral("練習問題を表示させる"),
        QStringLiteral("機能です。"),
        QStringLiteral("初回の問題は、本体で"),
        QStringLiteral("設定します。"),
        QStringLiteral("次回からは"),
        QStringLiteral("設定内容が記憶され"),
        QStringLiteral("同じパターンを"),
        QStringLiteral("表示します。"),
        QStringLiteral("再設定の場合は、"),
        QStringLiteral("さんすうシート側で行います。"),
        QStringLiteral("表示された問題も"),
        QStringLiteral("保存可能です。"),
    },
}};

namespace {

// Outer window heights in twips: the edit view is taller (9100 against 6200), and the end of help
// goes back to the normal height.
constexpr double HelpNormalHeight = 6200;
constexpr double HelpEditHeight = 9100;

// Leaves edit mode and paints both lists pale green. Frame1's fore colour is left as it was.
HelpTopicEffect NormalViewOf(int page)
{
    return {HelpView::Normal, page, false, HelpNormalHeight, HelpShownHint,
            HelpListBackColour, HelpListBackColour, std::nullopt};
}

// Enters edit mode and turns Frame1's text green. List1's back colour stays as the view left it,
// while List2 turns pale green.
HelpTopicEffect EditViewOf(int page)
{
    return {HelpView::Edit, page, true, HelpEditHeight, HelpShownHint,
            std::nullopt, HelpListBackColour, HelpEditFrame1ForeColour};
}

// List2 keeps the back colour the normal view gives it.
HelpTopicEffect EndOfHelp()
{
    // There is no page to show, so List1 goes white and the hint returns to the problem-list text.
    return {HelpView::End, std::nullopt, false, HelpNormalHeight, ProblemListHint,
            EndOfHelpList1BackColour, std::nullopt, std::nullopt};
}

} // namespace

const HelpTopicEffect *HelpTopicEffectOf(int topic)
{
    // Built once, on the first call. Entry n belongs to topic n, so topics 1 and 2 are the only
    // edit views.
    static const std::array<HelpTopicEffect, 9> table = {
        NormalViewOf(0), EditViewOf(1), EditViewOf(2), NormalViewOf(3), NormalViewOf(4),
        NormalViewOf(5), NormalViewOf(6), NormalViewOf(7), EndOfHelp(),
    };
    // Any row outside 0..8, such as -1 or 9, gives nullptr, which the caller has to test before
    // use.
    if (topic < 0 || topic >= static_cast<int>(table.size()))
        return nullptr;
    // The table is static, so the returned pointer stays valid for the rest of the program.
    return &table[topic];
}
