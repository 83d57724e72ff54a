#include "main/menu_editor.h"

#include "common/fonts.h"
#include "common/messagebox.h"
#include "common/textfile.h"
#include "main/form_icons.h"

#include <algorithm>

namespace {

// A menu name takes as many characters as the menu bar shows whole with every name that long.
constexpr int MenuNameCharacters = 5;

constexpr double EditorWidth = 9855;
constexpr double EditorHeight = 2100;
constexpr double NameLeft = 120;
constexpr double NameSpacing = 1080;
constexpr double NameWidth = 975;
constexpr double NameHeight = 375;
// The buttons' foot; the client area shows them whole under the dialog border.
constexpr double ControlsBottom = 1560 + 495;
constexpr double BottomMargin = 120;

rt::CommandButton *Button(QWidget *parent, const QString &caption, double left)
{
    return rt::PlaceControl<rt::CommandButton>(parent, caption, left, 1560, 1455, 495);
}

double NameColumnLeft(int index) { return NameLeft + NameSpacing * index; }

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator; }

} // namespace

// ---- The menu-caption line

QString MenuCaptionLineOf(const MenuNames &names)
{
    QString line;
    for (const QString &name : names)
        line += name + QLatin1Char(',');
    return line;
}

std::optional<QString> MenuNameProblem(const QString &name)
{
    if (name.contains(QLatin1Char(',')))
        return QStringLiteral("メニュー名「%1」：半角のカンマ「,」は使えません。").arg(name);
    if (std::any_of(name.begin(), name.end(), IsLineBreak))
        return QStringLiteral("メニュー名に改行は使えません。");
    for (const char32_t c : name.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!rt::IsCp932Representable(character))
            return QStringLiteral("メニュー名「%1」の文字「%2」はファイルに保存できません。").arg(name, character);
    }
    return std::nullopt;
}

PatternStore::WriteOutcome SaveMenuCaptionLine(const QString &line)
{
    const QString previousLine = PatternStore::PatternLines[0];
    const QString previousCaptionLine = PatternStore::MenuCaptionLine;
    PatternStore::PatternLines[0] = line;
    PatternStore::MenuCaptionLine = line;
    const PatternStore::WriteOutcome outcome = PatternStore::WritePatternFile();
    if (!outcome.written()) {
        PatternStore::PatternLines[0] = previousLine;
        PatternStore::MenuCaptionLine = previousCaptionLine;
    }
    return outcome;
}

// ---- The window

MenuEditorHost *menuE::s_openingHost = nullptr;

menuE::menuE()
{
    // No caption and no control box: a bare dialog border, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    setWindowIcon(icons::ProgramIcon());
    CreateControls();
    const double borders = 2 * rt::NominalFrame::BorderTwips;
    setClientSize(EditorWidth - borders, std::max(EditorHeight - borders, ControlsBottom + BottomMargin));
    setFixedSize(size());
    setClientPosition((rt::ScreenWidth() - ClientWidth()) / 2, (rt::ScreenHeight() - ClientHeight()) / 2);
}

menuE &menuE::Open(MenuEditorHost &host)
{
    s_openingHost = &host;
    menuE &editor = rt::Windows::get<menuE>();
    s_openingHost = nullptr;
    editor.Show();
    return editor;
}

void menuE::CreateControls()
{
    QWidget *area = client();
    Label2 = rt::PlaceTransparentLabel(area, QStringLiteral("SansuSheet Original Menu"), 120, 120, 2175, 255);
    Label3 = rt::PlaceTransparentLabel(area, QStringLiteral("Your Custom New Menu"), 120, 840, 2055, 255);
    // The window's font is wider than the one these sizes were made for: the headings
    // take the width of their text, so none is cut.
    Label2->setAutoSize(true);
    Label3->setAutoSize(true);
    for (int i = 0; i < OperationCount; ++i)
        CreateNameRow(i);
    Label1.Click.connect(this, [this](int index) { Label1_Click(index); });

    Image1 = new rt::Image(area);
    Image1->setStretch(true);
    Image1->setPicture(icons::ProgramPicture());
    Image1->Move(120, 1560, 480, 480);

    Command1 = Button(area, QStringLiteral("閉じる"), 720);
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2 = Button(area, QStringLiteral("保存"), 8280);
    Command2->Click.connect(this, [this] { Command2_Click(); });
}

void menuE::CreateNameRow(int index)
{
    QWidget *area = client();
    rt::Label *name = rt::PlaceTransparentLabel(area, QString(), NameColumnLeft(index), 360, NameWidth, NameHeight);
    name->setBorderStyle(rt::Border::FixedSingle);
    name->setAlignment(rt::TextAlign::Center);
    name->setFont(rt::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    Label1.add(index, name);

    auto *box = new rt::TextBox(area);
    box->Move(NameColumnLeft(index), 1080, NameWidth, NameHeight);
    box->setAccepts(rt::InputRange::Text(MenuNameCharacters));
    Text1.add(index, box);
}

// Each load shows the menu captions of that moment and empty boxes.
void menuE::Form_Load()
{
    m_host = s_openingHost;
    for (int i = 0; i < OperationCount; ++i)
        Label1[i]->setCaption(m_host ? m_host->OperationMenuCaption(i) : QString());
}

// A click on a name copies it into the empty box below for editing, or empties the box.
void menuE::Label1_Click(int index)
{
    rt::TextBox &box = *Text1[index];
    box.setText(box.Text().isEmpty() ? Label1[index]->Caption() : QString());
}

void menuE::Command1_Click()
{
    rt::Windows::unload<menuE>();
}

// The names go into line 0 and every line of PatternLines is written. The editor
// closes only once the file is written; otherwise it stays open with the names.
void menuE::Command2_Click()
{
    FillEmptyBoxesWithCurrentNames();
    const MenuNames names = TypedNames();
    if (RefuseUnstorableName(names))
        return;
    const PatternStore::WriteOutcome outcome = SaveMenuCaptionLine(MenuCaptionLineOf(names));
    if (outcome.status == PatternStore::WriteOutcome::Status::Failed)
        rt::MsgBox(outcome.error, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
    if (!outcome.written())
        return;
    if (m_host)
        m_host->PatternFileWritten();
    rt::Windows::unload<menuE>();
}

// An empty box keeps its menu's current name.
void menuE::FillEmptyBoxesWithCurrentNames()
{
    for (int i = 0; i < OperationCount; ++i) {
        if (Text1[i]->Text().isEmpty())
            Text1[i]->setText(Label1[i]->Caption());
    }
}

MenuNames menuE::TypedNames() const
{
    MenuNames names;
    for (int i = 0; i < OperationCount; ++i)
        names[i] = Text1[i]->Text();
    return names;
}

bool menuE::RefuseUnstorableName(const MenuNames &names)
{
    for (int i = 0; i < OperationCount; ++i) {
        if (const std::optional<QString> problem = MenuNameProblem(names[i])) {
            rt::MsgBox(*problem, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
            Text1[i]->SetFocus();
            return true;
        }
    }
    return false;
}
