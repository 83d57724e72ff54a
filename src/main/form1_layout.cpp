// The main window's controls at their places (twips, window coordinates).
#include "main/form1.h"

#include "common/colors.h"
#include "common/fonts.h"
#include "common/largest_fitting_size.h"
#include "generation/condition_panel_rules.h"
#include "main/form_icons.h"

#include <QFontMetrics>

namespace {

// A pattern name shows whole in its box and on its pattern label.
constexpr int PatternNameCharacters = 20;

// The sheet title prints whole, clear of the name field, at the legible floor or larger.
constexpr int SheetTitleCharacters = 30;

constexpr quint32 VbLightGreenText = 0x80FF80;
constexpr quint32 VbWatermarkGrey = 0xE0E0E0;


rt::Image *ImageAt(QWidget *parent, const QPixmap &picture, double left, double top)
{
    auto *image = new rt::Image(parent);
    image->setStretch(true);
    image->setPicture(picture);
    image->Move(left, top, 480, 480);
    return image;
}

// The installed face stands taller than the one the lists were laid out for: the list's
// size comes down in steps of 0.75 point until a page of rows fits, so that each row
// keeps its row label beside it.
void FitRowsInList(rt::ListBox &list, int rows)
{
    constexpr double Step = 0.75;
    constexpr double SmallestSize = 9;
    list.setFontSize(rt::LargestFittingSize(list.FontSize(), SmallestSize, Step, [&](double size) {
        list.setFontSize(size);
        return QFontMetrics(list.font()).height() * rows <= list.height() - 2 * list.frameWidth();
    }));
}

// "練習", thirteen ideographic spaces, "名前".
QString DesignSheetTitle()
{
    return QStringLiteral("練習") + QString(13, QChar(0x3000)) + QStringLiteral("名前");
}

} // namespace

void Form1::CreateControls()
{
    CreateTopBand();
    CreatePatternLabels();
    CreateLists();
    CreateMiddleBand();
    CreateLowerBand();
    CreateHiddenControls();
    CreateConditionPanels();
    // The status bar covers whatever reaches the bottom edge.
    StatusBar1 = new rt::StatusBar(client(), 5);
    StatusBar1->Move(0, 0, FormWidth, 495);
    // Opaque, so that the edit area below the normal view's edge does not show through.
    StatusBar1->setBackColor(rt::FromVbColor(rt::VbButtonFace));
    const char *starts[] = {"演算", "出題形式", "問題数", "印字スタイル", "タイトル"};
    for (int panel = 1; panel <= 5; ++panel)
        StatusBar1->setPanelText(panel, QString::fromUtf8(starts[panel - 1]));
}

void Form1::CreateTopBand()
{
    QWidget *area = client();
    Label10 = rt::PlaceControl<rt::Label>(area, QStringLiteral("プリント\r\nタイトル"), 120, 240, 615, 405);
    Combo13 = new rt::ComboBox(area, DesignSheetTitle());
    Combo13->setFontSize(14.25);
    Combo13->Move(720, 240, 5895, 405);
    Combo13->setAccepts(rt::InputRange::Text(SheetTitleCharacters));
    Label22 = rt::PlaceTransparentLabel(area, QStringLiteral("▼"), 3840, 120, 255, 195);
    Label22->setForeColor(rt::FromVbColor(rt::VbRed));
    Label22->setFontSize(7);
    Image3 = ImageAt(area, icons::BlackboardPicture(), 6720, 120);
    Label15 = rt::PlaceTransparentLabel(area, QStringLiteral("リスト１"), 7560, 180, 735, 255);
    Label14 = rt::PlaceTransparentLabel(area, QStringLiteral("リストボックスをクッリクすると不要な問題は削除されます"),
                                        8280, 210, 4455, 255);
    Label14->setForeColor(rt::FromVbColor(rt::VbRed));
    Label16 = rt::PlaceTransparentLabel(area, QStringLiteral("リスト２"), 12720, 180, 735, 255);
}

void Form1::CreatePatternLabels()
{
    QWidget *area = client();
    // Behind the labels: the program's name until an operation is chosen.
    takibilabo = rt::PlaceTransparentLabel(area, QStringLiteral("SansuSheet"), 360, 2040, 6375, 1095);
    takibilabo->setFont(rt::MakeFont(QStringLiteral("Times New Roman"), 48));
    takibilabo->setForeColor(rt::FromVbColor(VbWatermarkGrey));

    for (int i = 0; i < 12; ++i) {
        const bool rightColumn = i >= 6;
        const int row = i % 6;
        auto *label = rt::PlaceControl<rt::Label>(area, QString(), rightColumn ? 3960 : 480, 840 + 600 * row, 3015,
                                                  495);
        label->setBorderStyle(rt::Border::FixedSingle);
        label->setAlignment(rt::TextAlign::Center);
        label->setFontSize(12);
        label->setVisible(false);
        Label1.add(i, label);

        auto *box = new rt::CheckBox(area);
        box->Move(rightColumn ? 3600 : 120, 960 + 600 * row, 255, 255);
        box->setVisible(false);
        Check1.add(i, box);
    }
}

void Form1::CreateLists()
{
    QWidget *area = client();
    List1 = new rt::ListBox(area);
    List1->setFontSize(14.25);
    List1->Move(7560, 480, 3015, 3480);
    List2 = new rt::ListBox(area);
    List2->setFontSize(14.25);
    List2->Move(10680, 480, 2775, 3480);
    FitRowsInList(*List1, 12);
    FitRowsInList(*List2, 12);
    // Row labels beside the list rows; their tops are spaced at load.
    for (int i = 0; i < 12; ++i) {
        auto *label = rt::PlaceTransparentLabel(area, QStringLiteral("%1★").arg(i + 1), 7080, 600, 495, 255);
        label->setFontSize(8.25);
        Label2.add(i, label);
    }
}

void Form1::CreateMiddleBand()
{
    QWidget *area = client();
    Label17 = rt::PlaceTransparentLabel(area, QStringLiteral("TAKIBI工房"), 3720, 4440, 1215, 255);
    Label17->setForeColor(rt::FromVbColor(rt::VbWhite));
    Image1 = ImageAt(area, icons::EditOnPicture(), 4080, 4680);
    Image2 = ImageAt(area, icons::EditOffPicture(), 4080, 4680);
    Image2->setVisible(false);
    Label19 = rt::PlaceTransparentLabel(area, QStringLiteral("通常モード"), 3840, 5160, 1095, 255);
    Label18 = rt::PlaceTransparentLabel(area, QStringLiteral("編集モード"), 3840, 5160, 1095, 255);
    Label18->setVisible(false);
    Check2 = new rt::CheckBox(area, QStringLiteral("答えつき問題印刷"));
    Check2->Move(10200, 4080, 1815, 255);
    Combo10 = new rt::ComboBox(area, QStringLiteral("筆算用印刷"));
    for (const char *style : {"筆算用印刷", "リスト１印刷", "リスト２印刷"})
        Combo10->AddItem(QString::fromUtf8(style));
    Combo10->setAcceptsListTexts(QStringLiteral("印刷の形式"));
    Combo10->Move(12120, 4080, 1335, 315);
    Command1 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("印刷"), 12120, 4440, 1335, 975);
    Line2 = new rt::Line(area, 0, NormalBandBottom, FormWidth, NormalBandBottom);
    Line2->setVisible(false);
}

void Form1::CreateLowerBand()
{
    QWidget *area = client();
    // The green band goes first so that everything of the edit area stands on it (the
    // condition panels build their frames on it afterwards).
    Label20 = rt::PlaceControl<rt::Label>(area, QString(), 0, 5580, 13695, 2895);
    Label20->setBackColor(rt::FromVbColor(panel::EditBandGreen));
    CreateRegistrationFrame();
}

void Form1::CreateRegistrationFrame()
{
    Frame4 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("データ登録・保存フレーム"), 7320, 5640, 6135, 2655);
    Frame4->setBackColor(rt::FromVbColor(panel::EditBandGreen));
    Frame4->setForeColor(rt::FromVbColor(VbLightGreenText));

    Label6 = rt::PlaceTransparentLabel(Frame4, QStringLiteral("登録名"), 120, 330, 615, 255);
    Combo12 = new rt::ComboBox(Frame4);
    Combo12->setFontSize(12);
    Combo12->Move(780, 240, 3855, 360);
    Combo12->setAccepts(rt::InputRange::Text(PatternNameCharacters));
    Label8 = rt::PlaceTransparentLabel(Frame4, QString(), 4800, 180, 615, 435);
    Label8->setFontSize(18);
    Label12 = rt::PlaceTransparentLabel(Frame4, QString(), 120, 720, 2895, 255);
    Label13 = rt::PlaceTransparentLabel(Frame4, QString(), 3120, 720, 2895, 255);
    for (rt::Label *label : {Label6, Label8})
        label->setForeColor(rt::FromVbColor(VbLightGreenText));
    for (rt::Label *label : {Label12, Label13})
        label->setForeColor(rt::FromVbColor(rt::VbRed));

    // Two rows of three buttons.
    constexpr double ButtonWidth = 1875;
    constexpr double ButtonHeight = 615;
    const double lefts[] = {120, 2130, 4140};
    const double tops[] = {1080, 1860};
    Command7 = rt::PlaceControl<rt::CommandButton>(Frame4, QStringLiteral("編集終了"), lefts[0], tops[0], ButtonWidth,
                                                   ButtonHeight);
    Command3 = rt::PlaceControl<rt::CommandButton>(Frame4, QStringLiteral("登録"), lefts[1], tops[0], ButtonWidth,
                                                   ButtonHeight);
    Command6 = rt::PlaceControl<rt::CommandButton>(Frame4, QStringLiteral("保存"), lefts[2], tops[0], ButtonWidth,
                                                   ButtonHeight);
    Command9 = rt::PlaceControl<rt::CommandButton>(Frame4, QStringLiteral("項目削除"), lefts[0], tops[1], ButtonWidth,
                                                   ButtonHeight);
    Command2 = rt::PlaceControl<rt::CommandButton>(Frame4, QStringLiteral("テスト"), lefts[1], tops[1], ButtonWidth,
                                                   ButtonHeight);
    Command5 = rt::PlaceControl<rt::CommandButton>(Frame4, QStringLiteral("印刷"), lefts[2], tops[1], ButtonWidth,
                                                   ButtonHeight);
    // The frame's green and light-green text are its own: the box and the buttons in it
    // keep the ordinary look.
    Combo12->setBackColor(rt::FromVbColor(rt::VbWindowBackground));
    Combo12->setForeColor(rt::FromVbColor(rt::VbBlack));
    for (rt::CommandButton *button : {Command7, Command3, Command6, Command9, Command2, Command5}) {
        button->setBackColor(rt::FromVbColor(rt::VbButtonFace));
        button->setForeColor(rt::FromVbColor(rt::VbBlack));
    }
}

void Form1::CreateHiddenControls()
{
    QWidget *area = client();
    // Below the bottom edge even in edit mode, and hidden.
    constexpr double Below = 9600;
    Text17 = new rt::TextBox(area);
    Text1 = new rt::TextBox(area);
    Label3 = rt::PlaceControl<rt::Label>(area, QString(), 0, Below, 255, 255);
    Label23 = rt::PlaceControl<rt::Label>(area, QStringLiteral("Label23"), 0, Below, 255, 255);
    Label26 = rt::PlaceControl<rt::Label>(area, QString(), 0, Below, 255, 255);
    Label27 = rt::PlaceControl<rt::Label>(area, QStringLiteral("Label27"), 0, Below, 255, 255);
    Text17->Move(0, Below, 255, 255);
    Text1->Move(0, Below, 255, 255);
    for (QWidget *hidden : std::initializer_list<QWidget *>{Text17, Text1, Label3, Label23, Label26, Label27})
        hidden->setVisible(false);
}
