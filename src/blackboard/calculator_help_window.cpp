#include "blackboard/calculator_help_window.h"

#include "blackboard/calculator_pictures.h"
#include "blackboard/calculator_toolbar.h"
#include "common/fonts.h"
#include "common/label_fit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <utility>

using namespace blackboard;

namespace {

const QString LabelFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString CalculatorCaption = QStringLiteral("EBB用　黒板計算機　ケタ丸");

// The letter over each working button of the toolbar, as the explanations below use them:
// H over the division with remainder (button 11), I over the division to the end (button 10).
const std::pair<int, QChar> ButtonLetters[] = {
    {SaveButton, u'A'},    {LoadButton, u'B'},  {BackButton, u'C'},
    {ForwardButton, u'D'}, {EnlargeButton, u'E'}, {EraseButton, u'F'},
    {AnswersButton, u'G'}, {DivisionWithRemainderButton, u'H'}, {DivisionToTheEndButton, u'I'},
    {PrintButton, u'J'},   {HelpButton, u'K'},
};

constexpr int PictureWidth = 481;  // 7215 twips
constexpr int PictureHeight = 71;  // 1065 twips
constexpr int CaptionBarHeight = 22;

void DrawCaptionBar(QPainter &painter)
{
    QLinearGradient blue(0, 0, PictureWidth, 0);
    blue.setColorAt(0, QColor(0, 0, 128));
    blue.setColorAt(1, QColor(16, 132, 208));
    painter.fillRect(QRect(0, 0, PictureWidth, CaptionBarHeight), blue);
    painter.drawPixmap(QRect(3, 3, 16, 16), CalculatorPicture());
    QFont font = rt::MakeFont(LabelFont, 9, true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(24, 0, PictureWidth - 24, CaptionBarHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     CalculatorCaption);
}

// A red letter in a white disc over the button's top-left corner.
void DrawLetter(QPainter &painter, const QRect &button, QChar letter)
{
    const QRectF disc(button.left() - 2, button.top() - 3, 15, 15);
    painter.setPen(QPen(QColor(200, 0, 0), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    QFont font = rt::MakeFont(LabelFont, 9, true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(disc, Qt::AlignCenter, QString(letter));
}

// The calculator's caption bar and toolbar as the window opens, the working buttons lettered.
QPixmap LetteredToolbarPicture()
{
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(QColor(212, 208, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawCaptionBar(painter);

    CalculatorToolbar toolbar(nullptr);
    toolbar.setButtonEnabled(DivisionWithRemainderButton, false);
    toolbar.setButtonPressed(DivisionWithRemainderButton);
    painter.drawPixmap(0, CaptionBarHeight, toolbar.grab());
    for (const auto &[position, letter] : ButtonLetters)
        DrawLetter(painter, toolbar.PositionRect(position).translated(0, CaptionBarHeight), letter);
    return picture;
}

QString Lines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

QString TypingHelp()
{
    return Lines({
        QStringLiteral("　　数式と計算は、すべてテンキーから行ってください。"),
        QStringLiteral("　　　　例）１２３＋４５６とキーで入力します。"),
        QStringLiteral("　　　　　　Enterキーを押すと579の計算が出来ます。"),
        QString(),
        QStringLiteral("　　PageUPとPageDownキーで、表示がスクロールします。"),
    });
}

// One line for each lettered button, an empty line after each but the last.
QString ButtonHelp()
{
    const QStringList buttons = {
        QStringLiteral("A）　作成した問題を保存します"),
        QStringLiteral("B）　保存した問題を呼び出します"),
        QStringLiteral("C)　作成した問題をひとつだけ戻ります"),
        QStringLiteral("D)　削除した問題をひとつだけ元に戻します"),
        QStringLiteral("E)　表示させる文字を拡大します"),
        QStringLiteral("F)　全てのデータを消去します"),
        QStringLiteral("G)　作成した問題の答えを表示します"),
        QStringLiteral("H)　割り算のあまりを表示します"),
        QStringLiteral("I )　割りきれるまで割ります"),
        QStringLiteral("J)　作成した問題を15問まで印刷します"),
        QStringLiteral("K)　ヘルプの表示です"),
    };
    return Lines(buttons).replace(QStringLiteral("\r\n"), QStringLiteral("\r\n\r\n"));
}

rt::Label *PlaceLabel(QWidget *parent, const QString &caption, double left, double top, double width, double height,
                      double points)
{
    rt::Label *label = rt::PlaceTransparentLabel(parent, caption, left, top, width, height);
    label->setFontName(LabelFont);
    label->setFontSize(points);
    return label;
}

} // namespace

Form203::Form203()
{
    setCaption(QStringLiteral("ケタ丸　ヘルプ"));
    setWindowIcon(QIcon(CalculatorPicture()));
    // The client area: the close button and the picture reach its bottom and right edges.
    setClientSize(7320, 8895);
    CreateControls();
    WireEvents();
}

void Form203::CreateControls()
{
    Image1 = new rt::Image(client());
    Image1->setPicture(LetteredToolbarPicture());
    Image1->Move(120, 0);
    Label1 = PlaceLabel(client(), TypingHelp(), 240, 1200, 6975, 1575, 14.25);
    Label1->setForeColor(Qt::red);
    Label2 = PlaceLabel(client(), QStringLiteral("ボタンの説明"), 240, 2760, 1815, 375, 15.75);
    Line1 = new rt::Line(client(), 2160, 2880, 7200, 2880);
    Line1->setBorderWidth(3);
    Label3 = PlaceLabel(client(), ButtonHelp(), 240, 3240, 6735, 5175, 12);
    // In the installed face the last line of each would fall outside its place.
    rt::ShrinkFontToFit(*Label1);
    rt::ShrinkFontToFit(*Label3);
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("閉じる"), 2640, 8400, 1335, 375);
}

void Form203::WireEvents()
{
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form203::Command1_Click() { rt::Windows::unload<Form203>(); }
