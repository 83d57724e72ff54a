// The built-in help driven offscreen: the topics and pages exactly as the teacher
// reads them, the view each topic leaves the window in, and the help menu's items.
#include "main/builtin_help.h"

#include "common/colors.h"
#include "common/maker_site.h"
#include "common/menu.h"
#include "support/scripted_services.h"

#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// The nine topics in List2 order. The last one ends the help and has no page.
const std::vector<const char16_t *> ExpectedTopics = {
    u"通常モードのヘルプ",
    u"編集モードのヘルプ１",
    u"編集モードのヘルプ２",
    u"「繰り上がり」のヘルプ",
    u"「制限」のヘルプ",
    u"「障害対策」のヘルプ",
    u"マルチユーザーの設定",
    u"電子黒板モードヘルプ",
    u"ヘルプの終了",
};

// One page for each of topics 0 to 7. Each page has twelve lines except the last, which has
// thirteen. The comparison is exact, so even the trailing space in the fifth line of page 5
// counts.
const std::array<std::vector<const char16_t *>, 8> ExpectedPages = {{
    {
        u"上記メニュー(*)から",
        u"必要な計算を選ぶ。",
        u"左の項目から",
        u"問題パターンを選ぶ。",
        u"リスト１上に問題表示。",
        u"不要な問題は、",
        u"クッリクで削除。",
        u"新しい問題が追加。",
        u"印刷モードで",
        u"印刷スタイルを選択し",
        u"計算によって",
        u"筆算用マス目を選ぶ。",
    },
    {
        u"メニュー｢編集｣から",
        u"「パターン編集開始」を。",
        u"編集項目をクッリクして",
        u"テキストを入力する。",
        u"乱数の設定と演算子、",
        u"小数点の位置などを",
        u"コンボボックスから選ぶ。",
        u"「テスト」で問題表示可。",
        u"「登録」ボタンを押す。",
        u"これを繰り返す。",
        u"「保存」で設定を保存。",
        u"変更は次回に反映。",
    },
    {
        u"ユーザー設定について",
        u"下段のグリーン部分で",
        u"表示されているところは、",
        u"各項目が保存されます。",
        u"上段のグレー部分では",
        u"表示が黒字以外の",
        u"フレームが、",
        u"タイトルを含めて",
        u"保存・反映されます。",
        u"【筆算用マス目】や",
        u"【わり算のあまり】も",
        u"保存が可能です。",
    },
    {
        u"数値設定ボックス上の",
        u"「くり上がり」などの",
        u"設定は、細かい数値の",
        u"設定なしの【9】だけ",
        u"で、「繰り上がり」や",
        u"「繰り下がり」を自動で",
        u"設定できます。",
        u"【9】以外の数値も使用",
        u"可能ですが、演算不可",
        u"能な設定については",
        u"アラートが表示されます。",
        u"色々試してみてください。",
    },
    {
        u"「制限」について・・・",
        u"各ラベルの左側の",
        u"チェックボックスに",
        u"チェックを入れると",
        u"問題は表示されません。",
        u"子どもたちが自分で",
        u"ソフトを操作し、",
        u"プリントを作成できます。",
        u"既習学習の自習用に",
        u"使うことができます。",
        u"さまざまな「ツール」も",
        u"使ってみてください。",
    },
    {
        u"「障害対策」について・・・",
        u"このアプリケーションと",
        u"同じフォルダーにある",
        u"sansup.txtファイルで",
        u"ユーザーの設定が ",
        u"保存されています。",
        u"初回起動時または、",
        u"ファイル破損の場合に",
        u"起動してください。",
        u"この機能を使うと",
        u"ユーザー設定は、",
        u"全て初期化されます。",
    },
    {
        u"「マルチユーザー」設定",
        u"【制限】をクッリクします",
        u"【・設定画面】選択で、",
        u"フォームが出てきます。",
        u"ユーザーを登録します。",
        u"コンボボックスに",
        u"ユーザーが追加されます。",
        u"次回、コンボボックスの",
        u"クッリクで各ユーザー",
        u"毎の設定で起動します。",
        u"【スキップ】すれば、",
        u"従来通りです。",
    },
    {
        u"電子黒板を使って",
        u"練習問題を表示させる",
        u"機能です。",
        u"初回の問題は、本体で",
        u"設定します。",
        u"次回からは",
        u"設定内容が記憶され",
        u"同じパターンを",
        u"表示します。",
        u"再設定の場合は、",
        u"さんすうシート側で行います。",
        u"表示された問題も",
        u"保存可能です。",
    },
}};

// Turns UTF-16 literals into the QStringList form that HelpTopics and HelpPages are compared in.
QStringList ToList(const std::vector<const char16_t *> &lines)
{
    QStringList list;
    for (const char16_t *line : lines)
        list << QString::fromUtf16(line);
    return list;
}

// Reads a list box's rows from top to bottom, as the user sees them.
QStringList Rows(const rt::ListBox &list)
{
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.List(i);
    return rows;
}

// Expected colours, built with the same rt::FromVbColor conversion the tested code can use.
const QColor PaleGreen = rt::FromVbColor(0xC0FFC0);
const QColor White = rt::FromVbColor(0xFFFFFF);
const QColor Green = rt::FromVbColor(0x008000);
// Colours the help does not set, to see that they stay.
const QColor List1Before(10, 20, 30);
const QColor List2Before(40, 50, 60);
const QColor Frame1Before(70, 80, 90);

// Records what the help asks of its host: call names in order, edit mode, window height and status
// panel texts. ClearLists really empties both lists, so row checks see its effect.
class FakeHost : public BuiltinHelpHost {
public:
    bool EditMode() const override { return editMode; }
    void SetEditMode(bool on) override { editMode = on; }
    void SetWindowHeight(double outerHeight) override { height = outerHeight; }
    void SetStatusPanel(int panel, const QString &text) override { statusPanels[panel] = text; }
    void ClearLists() override
    {
        calls << QStringLiteral("ClearLists");
        list1->Clear();
        list2->Clear();
    }
    void LeaveEditModeForHelp() override { calls << QStringLiteral("LeaveEditModeForHelp"); }
    void ResetForOperation() override { calls << QStringLiteral("ResetForOperation"); }
    void ShowIntegerPanel() override { calls << QStringLiteral("ShowIntegerPanel"); }

    // Point at the fixture's own list boxes, which the fixture sets before the help is built.
    rt::ListBox *list1 = nullptr;
    rt::ListBox *list2 = nullptr;
    bool editMode = false;
    double height = 0;
    std::map<int, QString> statusPanels;
    QStringList calls;
};

// The controls the help uses, as the main window places them, in edit mode with a
// problem set in the lists.
struct HelpFixture {
    HelpFixture()
        : menus(&bar)
    {
        // Positions follow the main window's layout, with List1 and List2 side by side.
        client.resize(914, 640);
        links.List1 = new rt::ListBox(&client);
        links.List1->Move(7560, 480, 3015, 3480);
        links.List2 = new rt::ListBox(&client);
        links.List2->Move(10680, 480, 2775, 3480);
        links.Label14 = new rt::Label(&client, ProblemListHint);
        links.Label18 = new rt::Label(&client, QStringLiteral("編集モード"));
        links.Label19 = new rt::Label(&client, QStringLiteral("通常モード"));
        links.Frame1 = new rt::Frame(&client, QStringLiteral("筆算用マス目"));
        links.Frame3 = new rt::Frame(&client, QStringLiteral("わり算のあまり"));
        links.Command1 = new rt::CommandButton(&client, QStringLiteral("印刷"));
        links.Combo7 = new rt::ComboBox(&client, QStringLiteral("＋"));
        // The help menu and its two items, which BuiltinHelp receives by reference.
        rt::MenuItem &hlp = menus.addMenu(QStringLiteral("hlp"), QStringLiteral("ヘルプ"));
        links.hlp = &hlp;
        links.hpo = &hlp.addItem(QStringLiteral("hpo"), QStringLiteral("開く"));
        links.onl = &hlp.addItem(QStringLiteral("onl"), QStringLiteral("TAKIBI工房webサイト"));
        host.list1 = links.List1;
        host.list2 = links.List2;
        help = std::make_unique<BuiltinHelp>(host, *links.List1, *links.List2, *links.Label14, *links.Label18,
                                             *links.Label19, *links.Frame1, *links.Frame3, *links.Command1,
                                             *links.Combo7, *links.hlp, *links.hpo, *links.onl);

        // Starting state: edit mode, height 9600, Command1 disabled, Label19 and Frame3 hidden,
        // marker colours, and one problem row in each list. Tests can then tell which of these the
        // help changed.
        host.editMode = true;
        host.height = 9600;
        links.Command1->setEnabled(false);
        links.Label19->setVisible(false);
        links.Frame3->setVisible(false);
        links.List1->setBackColor(List1Before);
        links.List2->setBackColor(List2Before);
        links.Frame1->setForeColor(Frame1Before);
        links.List1->AddItem(QStringLiteral("1＋2"));
        links.List2->AddItem(QStringLiteral("＝3"));
        client.show();
    }

    void OpenHelp() { links.hpo->action()->trigger(); }

    void ClickTopic(int row)
    {
        rt::ListBox &list = *links.List2;
        // Clicks the centre of the row's rectangle on the viewport, where a real click arrives.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    // Members are destroyed in reverse order. `help` is declared last, so it is destroyed before
    // the widgets it refers to.
    QWidget client;
    QMenuBar bar;
    rt::MenuBar menus;
    // The controls, as the test reaches them.
    struct Controls {
        rt::ListBox *List1 = nullptr;
        rt::ListBox *List2 = nullptr;
        rt::Label *Label14 = nullptr;
        rt::Label *Label18 = nullptr;
        rt::Label *Label19 = nullptr;
        rt::Frame *Frame1 = nullptr;
        rt::Frame *Frame3 = nullptr;
        rt::CommandButton *Command1 = nullptr;
        rt::ComboBox *Combo7 = nullptr;
        rt::MenuItem *hlp = nullptr;
        rt::MenuItem *hpo = nullptr;
        rt::MenuItem *onl = nullptr;
    } links;
    FakeHost host;
    std::unique_ptr<BuiltinHelp> help;
};

TEST(HelpTextsTest, TopicsAndPagesAreTheTextsTheTeacherReads)
{
    // Topics and every page must match the expected lines one by one.
    EXPECT_EQ(HelpTopics, ToList(ExpectedTopics));
    for (int page = 0; page < HelpPageCount; ++page)
        EXPECT_EQ(HelpPages[page], ToList(ExpectedPages[page])) << "page " << page;
}

TEST(HelpTextsTest, OnlyTheNineTopicsHaveAnEffect)
{
    // Only indexes 0 to 8 have an effect; −1 and 9, on either side, get null.
    EXPECT_EQ(HelpTopicEffectOf(-1), nullptr);
    EXPECT_EQ(HelpTopicEffectOf(9), nullptr);
    for (int topic = 0; topic < 9; ++topic)
        EXPECT_NE(HelpTopicEffectOf(topic), nullptr) << topic;
}

TEST(HelpTextsTest, TheWebSiteIsAFixedHttpsAddress)
{
    // The maker's address must use https and pass rt::IsOpenableWebUrl.
    const QUrl address(rt::MakerWebSiteAddress);
    EXPECT_EQ(address.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(rt::IsOpenableWebUrl(address));
}

TEST(BuiltinHelpTest, OpeningTheHelpPutsTheTopicsIntoTheAnswerListAndKeepsTheView)
{
    HelpFixture f;

    f.OpenHelp();

    // Opening the help asks the host only to clear the lists. It then writes the topics into List2
    // and leaves edit mode and height untouched.
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("ClearLists")});
    EXPECT_EQ(Rows(*f.links.List1), QStringList());
    EXPECT_EQ(Rows(*f.links.List2), ToList(ExpectedTopics));
    EXPECT_EQ(f.links.Label14->Caption(), QStringLiteral("ヘルプの表示　リスト２をクリック"));
    EXPECT_EQ(f.links.List2->BackColor(), PaleGreen);
    EXPECT_TRUE(f.host.editMode);
    EXPECT_EQ(f.host.height, 9600);
}

TEST(BuiltinHelpTest, EachTopicLeavesTheWindowInItsView)
{
    // One row per topic, each run on a fresh fixture. Topics 1 and 2 reset for the operation, stay
    // in edit mode at height 9100 and colour Frame1 green. The others leave edit mode at height
    // 6200 and colour List1 pale green. Topic 8 also clears the lists and restores the normal hint
    // with a white List1.
    struct Case {
        int topic;
        QStringList calls;
        bool editMode;
        double height;
        QStringList list1Rows;
        QString hint;
        QColor list1Back;
        QColor list2Back;
        QColor frame1Fore;
    };
    const QStringList leave{QStringLiteral("LeaveEditModeForHelp")};
    const QStringList editView{QStringLiteral("ResetForOperation"), QStringLiteral("ShowIntegerPanel")};
    const QString helpHint = QStringLiteral("ヘルプの表示　リスト２をクリック");
    const QString normalHint = QStringLiteral("リストボックスをクッリクすると不要な問題は削除されます");
    const auto page = [](int n) { return ToList(ExpectedPages[n]); };
    const Case cases[] = {
        {0, leave, false, 6200, page(0), helpHint, PaleGreen, PaleGreen, Frame1Before},
        {1, editView, true, 9100, page(1), helpHint, List1Before, PaleGreen, Green},
        {2, editView, true, 9100, page(2), helpHint, List1Before, PaleGreen, Green},
        {3, leave, false, 6200, page(3), helpHint, PaleGreen, PaleGreen, Frame1Before},
        {4, leave, false, 6200, page(4), helpHint, PaleGreen, PaleGreen, Frame1Before},
        {5, leave, false, 6200, page(5), helpHint, PaleGreen, PaleGreen, Frame1Before},
        {6, leave, false, 6200, page(6), helpHint, PaleGreen, PaleGreen, Frame1Before},
        {7, leave, false, 6200, page(7), helpHint, PaleGreen, PaleGreen, Frame1Before},
        {8, QStringList{QStringLiteral("ClearLists")} + leave, false, 6200, {}, normalHint, White, PaleGreen,
         Frame1Before},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.topic);
        HelpFixture f;
        f.OpenHelp();
        // Clears the call opening the help made, so only the click's calls are compared.
        f.host.calls.clear();

        f.ClickTopic(c.topic);

        EXPECT_EQ(f.host.calls, c.calls);
        EXPECT_EQ(f.host.editMode, c.editMode);
        EXPECT_EQ(f.host.height, c.height);
        EXPECT_EQ(Rows(*f.links.List1), c.list1Rows);
        // The topics stay in List2 for another choice, except after topic 8 ends the help.
        EXPECT_EQ(Rows(*f.links.List2), c.topic == 8 ? QStringList() : ToList(ExpectedTopics));
        EXPECT_EQ(f.links.Label14->Caption(), c.hint);
        EXPECT_EQ(f.links.List1->BackColor(), c.list1Back);
        EXPECT_EQ(f.links.List2->BackColor(), c.list2Back);
        EXPECT_EQ(f.links.Frame1->ForeColor(), c.frame1Fore);
        // Label18, Label19 and Command1 follow whichever mode the topic leaves.
        EXPECT_EQ(f.links.Label18->Visible(), c.editMode);
        EXPECT_EQ(f.links.Label19->Visible(), !c.editMode);
        EXPECT_EQ(f.links.Command1->Enabled(), !c.editMode);
    }
}

TEST(BuiltinHelpTest, TheEditTopicShowsTheRemainderFrameOnlyForDivisionAlreadyInEditMode)
{
    struct Case {
        const char *op;
        bool editMode;
        bool frame3Shown;
    };
    // Frame3 appears only when Combo7 shows ÷ and the host was already in edit mode. ÷ in normal
    // mode and ＋ in edit mode both leave it hidden.
    for (const Case &c : {Case{"÷", true, true}, Case{"÷", false, false}, Case{"＋", true, false}}) {
        SCOPED_TRACE(std::string(c.op) + (c.editMode ? " edit" : " normal"));
        HelpFixture f;
        f.links.Combo7->setText(QString::fromUtf8(c.op));
        f.host.editMode = c.editMode;
        f.OpenHelp();

        f.ClickTopic(1);

        EXPECT_EQ(f.links.Frame3->Visible(), c.frame3Shown);
    }
}

TEST(BuiltinHelpTest, AClickOnTheAnswerListOutsideTheHelpDoesNothing)
{
    HelpFixture f;

    // The help was never opened, so row 0 is the fixture's problem answer. The click must call
    // nothing on the host and leave List1 as it was.
    f.ClickTopic(0);

    EXPECT_TRUE(f.host.calls.isEmpty());
    EXPECT_EQ(Rows(*f.links.List1), QStringList{QStringLiteral("1＋2")});
    EXPECT_TRUE(f.host.editMode);
    EXPECT_EQ(f.host.height, 9600);
}

TEST(BuiltinHelpTest, AfterTheHelpHasEndedTheAnswerListNoLongerShowsTopics)
{
    HelpFixture f;
    f.OpenHelp();
    f.ClickTopic(8);
    // After topic 8 ends the help, List2 holds an ordinary row again. Clicking it must call
    // nothing and add no page.
    f.links.List2->AddItem(QStringLiteral("＝5"));
    f.host.calls.clear();

    f.ClickTopic(0);

    EXPECT_TRUE(f.host.calls.isEmpty());
    EXPECT_EQ(Rows(*f.links.List1), QStringList());
}

TEST(BuiltinHelpTest, OpeningTheHelpMenuEmptiesTheOperationPanel)
{
    HelpFixture f;
    f.host.statusPanels[1] = QStringLiteral("たし算");

    // Popping the menu up emits aboutToShow, which must clear status panel 1 before the menu is
    // hidden again.
    f.links.hlp->menu()->popup(QPoint(0, 0));
    f.links.hlp->menu()->hide();

    EXPECT_EQ(f.host.statusPanels[1], QString());
}

TEST(BuiltinHelpTest, TheWebSiteItemOpensTheMakersAddressInTheBrowser)
{
    HelpFixture f;
    // Both services are replaced for this scope: the opener records URLs, and the boxes record
    // what would be shown.
    rt::Installed<rt::RecordingUrlOpener> opener;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    f.links.onl->action()->trigger();

    // Exactly one URL is opened, the maker's address, and no message box appears.
    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(rt::MakerWebSiteAddress)});
    EXPECT_TRUE(boxes.shown().empty());
}

class FailingOpener : public rt::UrlOpener {
public:
    // Reports failure for every URL, as a browser that cannot start would.
    bool open(const QUrl &) override { return false; }
};

TEST(BuiltinHelpTest, ABrowserThatCannotStartIsReportedAndNothingElseHappens)
{
    HelpFixture f;
    rt::Installed<FailingOpener> opener;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;

    f.links.onl->action()->trigger();

    // A single box that names the address is the only result. The host gets no calls.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(rt::MakerWebSiteAddress));
    EXPECT_TRUE(f.host.calls.isEmpty());
}

} // namespace
