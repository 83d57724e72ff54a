/*
 * Builds the first-run window from two tall coloured buttons and two wrapped labels, all placed in
 * twips, and keeps it above other windows once it loads. "了解" asks for confirmation and then has
 * PatternStore write the default pattern file. On success it reports, unloads itself and closes
 * the main window, if loaded, without the save question; on failure it only shows the error. "無視"
 * disables the main window's menu item sgt, unloads this window and shows the main window with
 * placeholder menu captions.
 */
#include "main/form2.h"

#include "common/colors.h"
#include "common/fonts.h"
#include "common/messagebox.h"
#include "main/form1.h"
#include "main/form_icons.h"
#include "common/label_fit.h"
#include "patterns/pattern_store.h"

#include <QIcon>
#include <algorithm>

namespace {

// The bottom of the lowest control, Label2.
constexpr double ControlsBottom = 1560 + 615;

// Both tall buttons stand at top 120 and take 615 by 1935 twips; only the left edge, caption and
// colour differ.
rt::CommandButton *TallButton(QWidget *parent, const QString &caption, double left, quint32 vbBackColor)
{
    auto *button = rt::PlaceControl<rt::CommandButton>(parent, caption, left, 120, 615, 1935);
    button->setBackColor(rt::FromVbColor(vbBackColor));
    return button;
}

} // namespace

Form2::Form2()
{
    setCaption(QStringLiteral("初回起動時もしくは障害対策フォーム"));
    setWindowIcon(icons::ProgramIcon());
    setFixedBorder(true);
    CreateControls();
    setOuterWidth(4680);
    setOuterHeight(2190);
    // Under a title bar that outer height leaves too little room for the tall buttons
    // and the second label; the client area shows them whole.
    setClientSize(ClientWidth(), std::max(ClientHeight(), ControlsBottom + 120));
    setOuterPosition(5325, 5025);
}

void Form2::CreateControls()
{
    QWidget *area = client();
    // The word stands at the foot of the tall button.
    Command2 = TallButton(area, QString(9, QLatin1Char('\n')) + QStringLiteral("無視"), 120, 0xFFFF80);
    Command2->Click.connect(this, [this] { Command2_Click(); });

    Label1 = new rt::Label(area,
                           QChar(0x3000)
                               + QStringLiteral("このアラートは、初回起動時に初期条件設定用の”sansup.txt”ファイルが"
                                                "存在しない、または”sansup.txt”が削除されたり壊れている可能性がある"
                                                "場合に表示されます。"));
    Label1->Move(840, 120, 3135, 1335);
    Label1->setTransparent(true);
    Label1->setForeColor(rt::FromVbColor(rt::VbRed));
    Label1->setFont(rt::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    Label1->setWordWrap(true);
    // ShrinkFontToFit runs last, after the font, colour and word wrap of the label are set.
    rt::ShrinkFontToFit(*Label1);

    // Label2 keeps the default font; its top of 1560 plus its height of 615 gives the
    // ControlsBottom of 2175 twips that the constructor makes room for.
    Label2 = new rt::Label(area,
                           QChar(0x3000)
                               + QStringLiteral("初期設定あるいは修復のために”sansup.txt”を書き出す準備ができていますが、"
                                                "実行してもよろしいでしょうか。"));
    Label2->Move(840, 1560, 3135, 615);
    Label2->setWordWrap(true);
    rt::ShrinkFontToFit(*Label2);

    Command1 = TallButton(area, QStringLiteral("了解"), 3960, rt::VbGreen);
    Command1->setIcon(QIcon(icons::AgreePicture()));
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form2::Form_Load()
{
    SetTopmost();
}

void Form2::SetTopmost()
{
    setTopmost(true);
}

void Form2::Command1_Click()
{
    // Only a "No" answer backs out: the window unloads and nothing is written.
    if (rt::MsgBox(QStringLiteral("本当に作業を続けてよしいですか？"), rt::MsgButtons::YesNo) == rt::MsgResult::No) {
        rt::Windows::unload<Form2>();
        return;
    }
    WriteDefaultPatternFile();
}

// On success the program asks for a restart and ends; a failed write is reported
// and the program goes on as it was.
void Form2::WriteDefaultPatternFile()
{
    const PatternStore::WriteOutcome outcome = PatternStore::WriteDefaultPatternFile();
    if (!outcome.written()) {
        rt::MsgBox(outcome.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    QString done = QStringLiteral("作業は終了しました。さんすうシートを再起動してください");
    // When the write set an earlier file aside, the message gains a second line naming where it
    // was kept.
    if (!outcome.keptAs.isEmpty())
        done += QStringLiteral("\n") + PatternStore::KeptAsideSentence(outcome.keptAs);
    rt::MsgBox(done);
    rt::Windows::unload<Form2>();
    // The main window is closed only when it is loaded, and it closes without its save question.
    if (rt::Windows::isLoaded<Form1>())
        rt::Windows::get<Form1>().CloseWithoutSaveQuestion();
}

void Form2::Command2_Click()
{
    Form1 &main = rt::Windows::get<Form1>();
    main.Menus.sgt.setEnabled(false);
    rt::Windows::unload<Form2>();
    // The placeholder captions go on before Show, so the main window appears with them already in
    // place.
    main.PutPlaceholderMenuCaptions();
    main.Show();
}
