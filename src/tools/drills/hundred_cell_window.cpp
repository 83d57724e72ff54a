/*
 * Builds the hundred-cell window: an orange title strip (title box, print button, answers check
 * box, width box) above a cyan strip that holds three option frames for the rows, the header order
 * and the operation. The operation options rewrite the title and the caption of the last row
 * option. The print button reads every control into settings, prepares the drill kept in m_drill
 * and draws the sheet on the printer.
 */
#include "tools/drills/hundred_cell_window.h"

#include "common/random.h"
#include "common/sheet_helpers.h"
#include "tools/drills/hundred_cell_sheet.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

using namespace drills;

namespace {

// The title shows whole in its box and prints over the hundred cells.
constexpr int TitleCharacters = 30;

const QColor LightOrange(255, 192, 128);
const QColor Orange(255, 128, 0);
const QColor LightCyan(128, 255, 255);
const QColor Teal(0, 192, 192);
const QColor DarkTeal(0, 128, 128);

const QString NineRows = QStringLiteral("９マス");
const QString TenRows = QStringLiteral("１０マス");

// Operation word, four ideographic blanks and "なまえ"; eight blanks without a word.
QString TitleOf(const QString &operationWord)
{
    return rt::TitleWithNameText(operationWord, operationWord.isEmpty() ? 8 : 4, rt::NameLabel::Hiragana);
}

// The window's icon: a small drill grid with its double lines and a sign in the corner.
QPixmap GridPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    // Six lines each way, at 1, 7, …, 31, make five cells of 6 pixels. The extra lines at 6 stand
    // one pixel before the second line, just as the sheet's double lines stand 1 mm before theirs.
    for (int k = 0; k <= 5; ++k) {
        painter.drawLine(1 + 6 * k, 1, 1 + 6 * k, 31);
        painter.drawLine(1, 1 + 6 * k, 31, 1 + 6 * k);
    }
    painter.drawLine(6, 1, 6, 31);
    painter.drawLine(1, 6, 31, 6);
    painter.setPen(QPen(Orange, 2));
    painter.drawLine(2, 4, 5, 4); // "+"
    painter.drawLine(3, 3, 3, 5);
    // Fills the inside of the cell that runs from 13 to 19.
    painter.fillRect(QRect(14, 14, 5, 5), Orange);
    return pixmap;
}

// The print button's picture: a sheet coming out of a printer.
QPixmap PrinterPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // With antialiasing on, half-pixel coordinates make each 1-pixel stroke fall on whole pixels.
    painter.drawRect(QRectF(9.5, 2.5, 13, 12)); // the sheet
    painter.setBrush(QColor(96, 96, 96));
    painter.drawRoundedRect(QRectF(2.5, 12.5, 27, 12), 2, 2); // the printer
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8.5, 20.5, 15, 9)); // the page out
    painter.drawLine(QPointF(11, 24), QPointF(21, 24));
    painter.drawLine(QPointF(11, 27), QPointF(19, 27));
    return pixmap;
}

rt::OptionButton *PlaceOption(QWidget *frame, const QString &caption, double left, double top, double width,
                              double height)
{
    rt::OptionButton *option = rt::PlaceControl<rt::OptionButton>(frame, caption, left, top, width, height);
    option->setBackColor(LightCyan);
    return option;
}

rt::Frame *PlaceOptionFrame(QWidget *parent, const QString &caption, double left, double width)
{
    // All three frames share the top 1320 and the height 1335, so they line up inside the cyan
    // strip.
    rt::Frame *frame = rt::PlaceControl<rt::Frame>(parent, caption, left, 1320, width, 1335);
    frame->setBackColor(LightCyan);
    return frame;
}

rt::Line *PlaceRule(QWidget *parent, double y, double right, const QColor &color)
{
    auto *rule = new rt::Line(parent, 0, y, right, y);
    rule->setBorderWidth(2);
    rule->setBorderColor(color);
    return rule;
}

} // namespace

Form16::Form16()
{
    setCaption(QStringLiteral("マス吉"));
    setWindowIcon(QIcon(GridPicture()));
    setClientSize(5280, 2730);
    CreateControls();
    // Must follow CreateControls, because it connects to the control pointers that CreateControls
    // sets.
    WireEvents();
}

// ---- building

void Form16::CreateControls()
{
    CreateBackground();
    CreateTitleStrip();
    CreateRowOptions();
    CreateHeaderOptions();
    CreateOperationOptions();
}

// The two strips behind everything, the teal rule in front of the cyan one.
void Form16::CreateBackground()
{
    // The orange strip spans 0 to 1215 and the cyan one 1230 to 2805. The second rule, at 2730,
    // lies on the client's bottom edge set in the constructor.
    Label4 = rt::PlaceControl<rt::Label>(client(), QString(), 0, 0, 6975, 1215);
    Label4->setBackColor(LightOrange);
    Label2.add(0, rt::PlaceControl<rt::Label>(client(), QString(), 0, 1230, 6975, 1575))->setBackColor(LightCyan);
    Line1.add(0, PlaceRule(client(), 1250, 6960, Teal));
    Line1.add(1, PlaceRule(client(), 2730, 7080, DarkTeal));
}

void Form16::CreateTitleStrip()
{
    Label1 = rt::PlaceControl<rt::Label>(client(), CommentBoxCaption, 120, 0, 1095, 255);
    Label1->setBackColor(LightOrange);
    // The first title matches the operation chosen at the start, かけざん (Option9).
    Text1 = rt::PlaceControl<rt::TextBox>(client(), TitleOf(QStringLiteral("かけざん")), 120, 240, 3735, 495);
    Text1->setAccepts(rt::InputRange::Text(TitleCharacters));
    Text1->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    Text1->setFontSize(14.25);
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 4080, 120, 1095, 975);
    Command1->setBackColor(Orange);
    Command1->setIcon(QIcon(PrinterPicture()));
    Command1->setIconSize(QSize(32, 32));
    Check1 = rt::PlaceControl<rt::CheckBox>(client(), QStringLiteral("答え付き"), 240, 840, 1335, 255);
    Check1->setBackColor(LightOrange);
    // The box starts out showing マス目幅, which CellSizeOf reads as the normal 13 mm at 25 points.
    Combo1 = rt::PlaceControl<rt::ComboBox>(client(), UnchosenCells, 2640, 840, 1215, 300);
    for (const QString &width : {WideCells, NormalCells, NarrowCells})
        Combo1->AddItem(width);
    Combo1->setAcceptsListTexts();
}

void Form16::CreateRowOptions()
{
    Frame1 = PlaceOptionFrame(client(), QStringLiteral("オプション　A"), 120, 2055);
    Label3 = rt::PlaceTransparentLabel(Frame1, QStringLiteral("たてマスの数"), 240, 240, 1575, 255);
    Option1 = PlaceOption(Frame1, QStringLiteral("１マス"), 120, 480, 855, 375);
    Option2 = PlaceOption(Frame1, QStringLiteral("２マス"), 960, 480, 855, 375);
    Option3 = PlaceOption(Frame1, QStringLiteral("５マス"), 120, 840, 855, 375);
    Option4 = PlaceOption(Frame1, NineRows, 960, 840, 975, 375);
    // The nine-row option chosen at the start goes with RowsLeftOut 0 from Form_Load. ProblemRows
    // then gives 9 rows, or 10 with subtraction.
    Option4->setValue(true);
}

void Form16::CreateHeaderOptions()
{
    Frame2 = PlaceOptionFrame(client(), QStringLiteral("オプション　B"), 2280, 1335);
    Option5 = PlaceOption(Frame2, QStringLiteral("順不同"), 120, 240, 1095, 255);
    Option6 = PlaceOption(Frame2, QStringLiteral("整　序"), 120, 600, 975, 255);
    Option10 = PlaceOption(Frame2, QStringLiteral("数値なし"), 120, 960, 975, 255);
    Option5->setValue(true);
}

void Form16::CreateOperationOptions()
{
    Frame3 = PlaceOptionFrame(client(), QStringLiteral("オプション　C"), 3720, 1455);
    Option7 = PlaceOption(Frame3, QStringLiteral("たしざん"), 240, 240, 1095, 255);
    Option8 = PlaceOption(Frame3, QStringLiteral("ひきざん"), 240, 600, 975, 255);
    Option9 = PlaceOption(Frame3, QStringLiteral("かけざん"), 240, 960, 1095, 255);
    Option9->setValue(true);
}

void Form16::WireEvents()
{
    // Of the header-order options only Option10 acts on a click, dropping the title's word. The
    // others count when ReadSettings reads them at print time.
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option7->Click.connect(this, [this] { Option7_Click(); });
    Option8->Click.connect(this, [this] { Option8_Click(); });
    Option9->Click.connect(this, [this] { Option9_Click(); });
    Option10->Click.connect(this, [this] { Option10_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form16::Form_Load() { m_drill.RowsLeftOut = 0; }

// ---- options

void Form16::ShowOperation(const QString &word, const QString &lastRowCaption)
{
    // The whole title is replaced, so text typed into the box is lost on each operation click.
    Text1->setText(TitleOf(word));
    // Subtraction prints ten rows when none are left out, so the last row option reads １０マス for it
    // and ９マス for the other signs.
    Option4->setCaption(lastRowCaption);
}

void Form16::Option7_Click() { ShowOperation(QStringLiteral("たしざん"), NineRows); }
void Form16::Option8_Click() { ShowOperation(QStringLiteral("ひきざん"), TenRows); }
void Form16::Option9_Click() { ShowOperation(QStringLiteral("かけざん"), NineRows); }
void Form16::Option10_Click() { Text1->setText(TitleOf(QString())); }

// ---- print

HundredCellSettings Form16::ReadSettings() const
{
    HundredCellSettings settings;
    settings.title = Text1->Text();
    settings.widthText = Combo1->Text();
    // Anything that is neither Random nor None prints in order, which covers Option6.
    settings.headerOrder = Option5->Value()    ? HeaderOrder::Random
                           : Option10->Value() ? HeaderOrder::None
                                               : HeaderOrder::Ordered;
    settings.operationSign = Option7->Value()   ? PlusSign
                             : Option8->Value() ? MinusSign
                             : Option9->Value() ? TimesSign
                                                : QString();
    // Only a value of 1 counts as checked.
    settings.withAnswers = Check1->Value() == 1;
    return settings;
}

void Form16::Command1_Click()
{
    const HundredCellSettings settings = ReadSettings();
    // The drill is changed in place and kept until the next print. The sheet gets its own copies
    // of the settings and of the prepared drill.
    m_drill.PrepareForPrint(settings, rt::Rnd);
    const HundredCellSheetInput sheet{settings, m_drill};
    // The page setup comes before the drawing, so the sheet is drawn in millimetres, in black,
    // with 3-pixel lines.
    PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&](rt::Printer &printer) {
        SetUpHundredCellPage(printer);
        DrawHundredCellSheet(printer, sheet);
    });
}
