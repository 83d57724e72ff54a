/*
 * Builds the frameless start window, centred on the screen, where the user picks a registered
 * name, registers a new one or skips to the main window. Form_Load fills the name combo from the
 * user list file and keeps any reason the file could not be read; that reason later stops
 * registration. Picking a name validates it, then either switches the loaded main window to that
 * user or sets PatternStore's current user before the main window first loads, and hides this
 * window. Registration writes the whole list, the old names plus the new one, before adding the
 * name to the combo.
 */
#include "main/frm_splash.h"

#include "common/colors.h"
#include "common/fonts.h"
#include "common/messagebox.h"
#include "main/form1.h"
#include "main/form_icons.h"
#include "main/startup.h"
#include "common/label_fit.h"
#include "patterns/pattern_store.h"
#include "patterns/user_list.h"

#include <QCloseEvent>

namespace {

// A user name takes as many characters as the menu bar shows whole beside the longest menu names.
constexpr int UserNameCharacters = 5;

// The outer width in twips; the border label spans 120 to 4935 inside it.
constexpr double Width = 5010;

const QString GothicFont = QStringLiteral("ＭＳ Ｐゴシック");

// The first line is indented by three ideographic spaces, and each empty string becomes a blank
// line once the lines are joined.
QString ExplanationText()
{
    return QStringList{QString(3, QChar(0x3000)) + QStringLiteral("【マルチユーザーの説明】"),
                       QString(),
                       QStringLiteral("マルチユーザーを設定すると登録した"),
                       QStringLiteral("ユーザーのみのオリジナル【メニュー】を"),
                       QStringLiteral("作ることができます。"),
                       QString(),
                       QStringLiteral("【スキップ】を選択すると、デフォルトの"),
                       QStringLiteral("【メニュー】で操作できます。")}
        .join(QLatin1Char('\n'));
}

rt::CommandButton *ButtonAt(QWidget *parent, const QString &caption, double left, double top, double width,
                            double height, quint32 vbBackColor)
{
    auto *button = rt::PlaceControl<rt::CommandButton>(parent, caption, left, top, width, height);
    button->setBackColor(rt::FromVbColor(vbBackColor));
    return button;
}

} // namespace

frmSplash::frmSplash()
{
    // Without a frame there is no title bar, so setOuterSize takes away only the two borders.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    CreateControls();
    setOuterSize(Width, StartHeight);
    // Centring uses the client size, so it must follow setOuterSize.
    setClientPosition((rt::ScreenWidth() - ClientWidth()) / 2, (rt::ScreenHeight() - ClientHeight()) / 2);
}

void frmSplash::setOuterSize(double width, double height)
{
    // An outer width of 5010 becomes a client width of 5010 minus twice BorderTwips; the height is
    // treated the same way.
    const double borders = 2 * rt::NominalFrame::BorderTwips;
    setClientSize(width - borders, height - borders);
}

void frmSplash::CreateControls()
{
    QWidget *area = client();
    Label4 = rt::PlaceTransparentLabel(area, QString(), 120, 120, 4815, 2655);
    Label4->setBorderStyle(rt::Border::FixedSingle);
    Image1 = new rt::Image(area);
    Image1->setStretch(true);
    Image1->setPicture(icons::ProgramPicture());
    Image1->Move(240, 240, 480, 480);
    Label1 = rt::PlaceTransparentLabel(area, QStringLiteral("さんすうシートマルチユーザー設定画面"), 720, 240, 4095, 375);
    Label1->setFont(rt::MakeFont(GothicFont, 14.25));
    rt::ShrinkFontToFit(*Label1);

    Combo1 = new rt::ComboBox(area, QStringLiteral("ユーザー選択"));
    Combo1->setFont(rt::MakeFont(GothicFont, 12));
    Combo1->setBackColor(rt::FromVbColor(0x80FF80));
    Combo1->Move(360, 720, 3015, 360);
    Combo1->setAcceptsListTexts();
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Command2 = ButtonAt(area, QStringLiteral("スキップ"), 3600, 720, 1215, 375, 0xFFFF00);
    Command2->Click.connect(this, [this] { ShowMainWindowAndClose(); });

    Label2 = rt::PlaceTransparentLabel(area, QStringLiteral("新規ユーザー名を入力してください"), 360, 1200, 2895, 255);
    Text1 = new rt::TextBox(area);
    Text1->setFont(rt::MakeFont(GothicFont, 12));
    Text1->setBackColor(rt::FromVbColor(0x80FFFF));
    Text1->Move(360, 1440, 3015, 375);
    // A typed name is limited to UserNameCharacters, that is, five characters.
    Text1->setAccepts(rt::InputRange::Text(UserNameCharacters));
    Command1 = ButtonAt(area, QStringLiteral("新規登録"), 3600, 1440, 1215, 375, 0x80FFFF);
    Command1->Click.connect(this, [this] { Command1_Click(); });

    Label3 = rt::PlaceTransparentLabel(area,
                                       QStringLiteral("【スキップ】でシングルユーザー起動\n"
                                                      "【新規登録】でマルチユーザー登録\n"
                                                      "【ユーザー選択】でマルチユーザー起動"),
                                       360, 2040, 3255, 615);
    Command4 = new rt::CommandButton(area, QStringLiteral("説明"));
    Command4->Move(3600, 2040, 1215, 615);
    Command4->Click.connect(this, [this] { Command4_Click(); });

    // The explanation starts at top 2880, below the start height of 2850, so it and Command3 stay
    // out of view until "説明" makes the window 5000 tall.
    Label5 = rt::PlaceTransparentLabel(area, ExplanationText(), 240, 2880, 4455, 2055);
    Label5->setFont(rt::MakeFont(GothicFont, 11.25));
    Label5->setForeColor(Qt::black);
    rt::ShrinkFontToFit(*Label5);
    Command3 = new rt::CommandButton(area, QStringLiteral("閉じる"));
    Command3->Move(3840, 4320, 975, 495);
    Command3->Click.connect(this, [this] { ShowMainWindowAndClose(); });

    Image2 = new rt::Image(area);
    Image2->setStretch(true);
    Image2->setPicture(icons::MultiUserPicture());
    Image2->Move(4080, 3000, 480, 480);
    Image2->setVisible(false);
}

void frmSplash::Form_Load()
{
    // m_userListFound records only whether names came back; when they did not, the window still
    // loads with an empty combo.
    const std::optional<QStringList> names = ReadUserListFile(&m_userListRefusal);
    m_userListFound = names.has_value();
    for (const QString &name : names.value_or(QStringList()))
        Combo1->AddItem(name);
    Combo1->setAcceptsListTexts(); // a name registered earlier stays whole
    if (!m_userListRefusal.isEmpty())
        rt::MsgBox(QStringLiteral("%1 を読み込めないため、登録したユーザーを表示できません。（%2）")
                       .arg(UserListFile, m_userListRefusal),
                   rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    // Only close requests that come from the window system are ignored; a close started by the
    // program itself passes to the base class.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    rt::Window::closeEvent(event);
}

// A name from the list becomes the current user; text typed into the box does not.
void frmSplash::Combo1_Click()
{
    // Names from the list are checked too, and IsValidUserName supplies the reason shown when it
    // refuses one.
    const QString name = Combo1->Text();
    QString why;
    if (!IsValidUserName(name, &why)) {
        rt::MsgBox(why, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    // A main window that is already loaded may refuse the switch, which leaves this window open
    // and changes nothing; otherwise the name must be set before get<Form1> below.
    if (rt::Windows::isLoaded<Form1>()) {
        if (!rt::Windows::get<Form1>().SwitchUser(name))
            return;
    } else {
        PatternStore::CurrentUserName = name;
    }
    Form1 &main = rt::Windows::get<Form1>(); // a first load reads the new user's patterns
    main.ShowUser(name);
    ShowMainWindow();
    // The window is hidden, not unloaded, unlike the skip and close paths.
    Hide();
}

void frmSplash::Command1_Click()
{
    // Typed text goes through TypedUserName first; an empty result only asks for a name.
    const QString name = TypedUserName(Text1->Text());
    if (name.isEmpty()) {
        rt::MsgBox(QStringLiteral("ユーザー名を入れてください"));
        return;
    }
    QString why;
    if (!IsValidUserName(name, &why)) {
        rt::MsgBox(why, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    if (!m_userListRefusal.isEmpty()) {
        rt::MsgBox(QStringLiteral("%1 を読み込めなかったため、ユーザーを登録できません。（%2）")
                       .arg(UserListFile, m_userListRefusal),
                   rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    // The list to write comes from the combo, not from the file: with A and B listed, typing C
    // writes A, B, C, and RegisteredAlike reports the listed name that clashes with the typed one.
    QStringList names;
    for (int i = 0; i < Combo1->ListCount(); ++i)
        names.append(Combo1->List(i));
    if (const std::optional<QString> alike = RegisteredAlike(name, names)) {
        rt::MsgBox(QStringLiteral("「%1」はもう登録されています。").arg(*alike), rt::MsgButtons::Ok,
                   rt::MsgIcon::Exclamation);
        return;
    }
    names.append(name);
    const rt::WriteResult written = WriteUserListFile(names);
    if (!written.ok) {
        rt::MsgBox(written.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    // Only a successful write adds the name, so the combo keeps matching the file.
    Combo1->AddItem(name);
}

void frmSplash::Command4_Click()
{
    // Adding the borders back keeps the outer width at 5010 while the height grows to 5000, which
    // reveals the explanation.
    setOuterSize(ClientWidth() + 2 * rt::NominalFrame::BorderTwips, ExplanationHeight);
}

void frmSplash::ShowMainWindowAndClose()
{
    ShowMainWindow();
    rt::Windows::unload<frmSplash>();
}
