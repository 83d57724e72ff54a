#include "blackboard/calculator_window.h"

#include "blackboard/calculator_help_window.h"
#include "blackboard/calculator_pictures.h"
#include "common/clock.h"
#include "common/label_fit.h"
#include "common/largest_fitting_size.h"
#include "common/maker_site.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

using namespace blackboard;

namespace {

const QColor BoardGreen(0, 128, 0);
const QColor LightYellow(255, 255, 128);
const QColor LightCyan(128, 255, 255);
const QColor AnswerYellow(255, 255, 0);
const QColor TrayBrown(128, 64, 0);
const QColor TrayOrange(255, 128, 0);

const QString LabelFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double DesignedTypeSize = 27.75; // of the input and history lines until the first resize
constexpr double InputTypeSize = 30;
constexpr double HistoryTypeSize = 24;
constexpr double EnlargedHistoryTypeSize = 36;
// The history columns take a smaller type, down to this, for the answers to end before the
// date column: the smallest that still reads on a classroom board.
constexpr double SmallestHistoryTypeSize = 12;
constexpr double HistoryTypeStep = 0.75;

// The input lines end this far before the client area's right edge; each label adds its
// margins to its text. Below the smallest type the window's minimum width keeps them.
constexpr double InputLineMargin = 120;
constexpr double InputLabelMargins = 60;
constexpr double SmallestInputTypeSize = 6;
constexpr double MinimumHistoryHeight = 1500;

// Pictures of the answers button.
constexpr int AnswersHiddenPicture = 6;
constexpr int AnswersShownPicture = 11;

rt::Label *PlaceLabel(QWidget *parent, const QString &caption, double left, double top, double width, double height,
                      const QColor &foreColor, double points)
{
    rt::Label *label = rt::PlaceTransparentLabel(parent, caption, left, top, width, height);
    label->setForeColor(foreColor);
    label->setFontName(LabelFont);
    label->setFontSize(points);
    return label;
}

rt::Label *PlaceSizingLabel(QWidget *parent, double left, double top, const QColor &foreColor, double points)
{
    rt::Label *label = PlaceLabel(parent, QString(), left, top, 0, 0, foreColor, points);
    label->setAutoSize(true);
    return label;
}

rt::Label *PlaceBand(QWidget *parent, double top, double height, const QColor &colour)
{
    rt::Label *band = rt::PlaceControl<rt::Label>(parent, QString(), 0, top, 10095, height);
    band->setBackColor(colour);
    return band;
}

rt::Image *PlacePicture(QWidget *parent, const QPixmap &picture, double left, double top)
{
    auto *image = new rt::Image(parent);
    image->setPicture(picture);
    image->Move(left, top);
    return image;
}

// On the board's green, so that an answer too long to end before the date column goes under
// it rather than through its figures.
rt::Label *PlaceDateLabel(QWidget *parent, const QString &caption, double left, double top, double width)
{
    rt::Label *label = PlaceLabel(parent, caption, left, top, width, 495, Qt::white, 21.75);
    label->setAlignment(rt::TextAlign::Center);
    label->setTransparent(false);
    label->setBackColor(BoardGreen);
    return label;
}

// The date column: the month's top and the pitch of its five labels.
constexpr int DateColumnTop = 6240;
constexpr int DatePitch = 600;

// A type size from a multiple of the scale factor, never below 1 point.
double TypeSize(double points) { return std::max(1.0, points); }

// The width a sizing label's caption takes at another type size, in twips, measured on its
// widest line rather than by laying the whole caption out again.
class CaptionWidth {
public:
    explicit CaptionWidth(const rt::Label &label) : m_font(label.font())
    {
        const QFontMetricsF metrics(m_font);
        double widest = 0;
        for (const QString &line : label.text().split(u'\n')) {
            const double width = metrics.horizontalAdvance(line);
            if (width > widest) {
                widest = width;
                m_line = line;
            }
        }
        m_beyondText = label.Width() - rt::PixelsToTwips(std::ceil(widest));
    }

    double At(double points) const
    {
        QFont font = m_font;
        font.setPointSizeF(points);
        return rt::PixelsToTwips(std::ceil(QFontMetricsF(font).horizontalAdvance(m_line))) + m_beyondText;
    }

private:
    QFont m_font;
    QString m_line;
    double m_beyondText = 0; // the label's own margins
};

// The history's area is the board: its background green, and no focus, so that the keypad
// keeps the keys.
QScrollArea *PlaceHistoryArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the page keys move the lines
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFocusPolicy(Qt::NoFocus);
    area->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, BoardGreen);
    palette.setColor(QPalette::Base, BoardGreen);
    area->setPalette(palette);
    auto *lines = new QWidget;
    lines->setAutoFillBackground(true);
    area->setWidget(lines);
    return area;
}

} // namespace

Form202::Form202() : rt::ToolWindow(true)
{
    setCaption(QStringLiteral("EBB用　黒板計算機　ケタ丸"));
    setWindowIcon(QIcon(CalculatorPicture()));
    setBackColor(BoardGreen);
    setOuterWidth(10035);
    setOuterHeight(9795);
    CreateControls();
    WireEvents();
    setKeyPreview(true);
    KeepToolbarAndInstructionWhole();
}

// The window narrows and shortens only as far as its toolbar and the instruction over the
// input line stay whole, with the input area and the chalk tray apart.
void Form202::KeepToolbarAndInstructionWhole()
{
    const int toolbar = Toolbar1->PositionRect(CalculatorToolbar::PositionCount).right() + 1;
    const int caption = QFontMetrics(Label12->font()).horizontalAdvance(Label12->Caption());
    const int instruction = rt::TwipsToPixels(Label12->Left() + InputLineMargin) +
                            std::max(caption, rt::TwipsToPixels(Label12->Width()));
    const double height = Label18->Top() + Label18->Height() + 2 * Label13->Height() + MinimumHistoryHeight;
    setLeastClientSize(rt::PixelsToTwips(std::max(toolbar, instruction)), height);
}

// ---- building

// From the back: the history (so that it scrolls under the bands), the chalk tray, the input
// area on its band, the date, and the toolbar on top.
void Form202::CreateControls()
{
    CreateHistory();
    CreateChalkTray();
    CreateInputArea();
    CreateDateColumn();
    Toolbar1 = new CalculatorToolbar(client());
}

void Form202::CreateHistory()
{
    m_historyTypeSize = DesignedTypeSize;
    // The area starts at the client area's corner, so that the lines keep its coordinates.
    HistoryArea = PlaceHistoryArea(client());
    QWidget *lines = HistoryArea->widget();
    Label6 = PlaceSizingLabel(lines, 480, 1920, Qt::white, DesignedTypeSize);
    Label7 = PlaceSizingLabel(lines, 6000, 1920, AnswerYellow, DesignedTypeSize);
    for (rt::Label *column : {Label6, Label7}) {
        column->setTransparent(false);
        column->setBackColor(BoardGreen);
    }
    Label7->setVisible(false);
}

void Form202::CreateChalkTray()
{
    Label13 = PlaceBand(client(), 9240, 615, TrayBrown);
    Label14 = PlaceBand(client(), 9480, 450, TrayOrange);
    Image11 = PlacePicture(client(), ChalkPicture(Qt::white), 1800, 9000);
    Image10 = PlacePicture(client(), ChalkPicture(QColor(255, 230, 80)), 4320, 9000);
    Image9 = PlacePicture(client(), ChalkPicture(QColor(255, 150, 170)), 6720, 9000);
    Image3 = PlacePicture(client(), EraserPicture(), 120, 8880);
    Image3->setStretch(true);
    Image3->Move(120, 8880, 840, 555);
}

void Form202::CreateInputArea()
{
    Label18 = PlaceBand(client(), 240, 1575, BoardGreen);
    Label10 = PlaceLabel(client(), QStringLiteral("計算の式"), 240, 720, 1455, 375, Qt::white, 18);
    Label12 = PlaceLabel(client(), QStringLiteral("テンキーから入力します。エンター（リターン）で計算ができます。"), 1920,
                         840, 6615, 255, LightCyan, 12);
    Label1 = PlaceSizingLabel(client(), 720, 1080, LightYellow, DesignedTypeSize);
    Label2 = PlaceSizingLabel(client(), 1800, 1080, LightYellow, DesignedTypeSize);
    Label3 = PlaceSizingLabel(client(), 3120, 1080, LightYellow, DesignedTypeSize);
    Label4 = PlaceSizingLabel(client(), 120, 240, Qt::black, 14.25);
    Label4->setBorderStyle(rt::Border::FixedSingle);
    Label4->setVisible(false);
    Image6 = PlacePicture(client(), CalculatorPicture(), 240, 1200);
    Line1 = new rt::Line(client(), 120, 1800, 9720, 1800);
    Line1->setBorderColor(Qt::white);
    Line1->setBorderWidth(2);
    Line1->ZOrder(0); // over the band
}

void Form202::CreateDateColumn()
{
    Label5 = PlaceDateLabel(client(), QString(), 9180, DateColumnTop, 615);
    Label8 = PlaceDateLabel(client(), QStringLiteral("月"), 9180, DateColumnTop + DatePitch, 615);
    Label9 = PlaceDateLabel(client(), QString(), 9180, DateColumnTop + 2 * DatePitch, 615);
    Label11 = PlaceDateLabel(client(), QStringLiteral("日"), 9180, DateColumnTop + 3 * DatePitch, 615);
    Label15 = PlaceDateLabel(client(), QString(), 9120, DateColumnTop + 4 * DatePitch, 735);
}

// The date column stands where it was laid out, or higher by the least that keeps the weekday's
// box (its green included) a pixel above the chalk tray, though never over the input area's band.
// The column moves as one.
void Form202::PlaceDateColumnAboveTheTray()
{
    const double bottom = Label15->Top() - Label5->Top() + Label15->Height();
    const double lowest = Label13->Top() - rt::TwipsPerPixel - bottom;
    const double top = std::max(std::min(double(DateColumnTop), lowest), Label18->Top() + Label18->Height());
    int row = 0;
    for (rt::Label *date : {Label5, Label8, Label9, Label11, Label15})
        date->setTop(top + DatePitch * row++);
}

void Form202::WireEvents()
{
    KeyDown.connect(this, [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    Label1->Change.connect(this, [this] { Label1_Change(); });
    Label2->Change.connect(this, [this] { Label2_Change(); });
    Label6->Change.connect(this, [this] { Label6_Change(); });
    Image3->Click.connect(this, [this] { Image3_Click(); });
    Toolbar1->ButtonClick.connect(this, [this](int position) { Toolbar1_ButtonClick(position); });
}

// ---- load, resize, unload

void Form202::Form_Load()
{
    m_historyEnlarged = false;
    Toolbar1->setButtonEnabled(DivisionWithRemainderButton, false);
    Toolbar1->setButtonPressed(DivisionWithRemainderButton);
    RemainderOn();
    const QDate today = rt::Now().date();
    Label5->setCaption(QString::number(today.month()));
    Label9->setCaption(QString::number(today.day()));
    Label15->setCaption(WeekdayText(today));
}

void Form202::Form_Resize()
{
    const double height = OuterHeight();
    const double width = OuterWidth();
    const double screenHeight = rt::ScreenHeight();
    m_scaleFactor = screenHeight > 0 ? height / screenHeight : 1;

    SetHistoryTypeSize(HistoryTypeSize * m_scaleFactor);
    Line1->setX2(width - 300);
    FitInputLine();

    Label13->Move(0, height - 1.5 * Label13->Height(), width, Label13->Height());
    Label18->setWidth(width);
    Label14->Move(0, height - 1.5 * Label14->Height(), width, Label14->Height());
    for (rt::Image *chalk : {Image9, Image10, Image11})
        chalk->setTop(height - 3 * chalk->Height());
    Image3->setTop(height - 2 * Image3->Height());

    PutHistoryUnderTheRule();
    for (rt::Label *date : {Label5, Label8, Label9, Label11})
        date->setLeft(width - 1000);
    Label15->setLeft(width - 1100);
    PlaceDateColumnAboveTheTray();
    Image10->setLeft(width - 10000 + 6700);
    Image9->setLeft(width - 10000 + 4300);
    Image11->setLeft(width - 10000 + 1000);
    PlaceAnswersBesideExpressions();
    m_historyEnlarged = false;
}

void Form202::Form_Unload(rt::UnloadMode mode) { rt::Windows::unload<Form203>(); }

// ---- keypad

void Form202::Form_KeyDown(int keyCode, int shift)
{
    const KeyOutcome outcome = m_calculator.PressKey(keyCode);
    ShowInput();
    switch (outcome) {
    case KeyOutcome::EntryStored:
        Label2->setLeft(1000);
        Label3->setLeft(2000);
        ShowHistory();
        break;
    case KeyOutcome::ScrollUp: ScrollHistory(-ScrollStep); break;
    case KeyOutcome::ScrollDown: ScrollHistory(ScrollStep); break;
    case KeyOutcome::None: break;
    }
}

void Form202::Label1_Change() { Label2->setLeft(Label1->Left() + Label1->Width()); }
void Form202::Label2_Change() { Label3->setLeft(Label2->Left() + Label2->Width()); }
void Form202::Label6_Change() { PlaceAnswersBesideExpressions(); }

void Form202::ShowInput()
{
    const InputLines &input = m_calculator.Input();
    Label1->setCaption(input.first);
    Label2->setCaption(input.sign);
    Label3->setCaption(input.second);
    FitInputLine();
}

// The input lines side by side in the window's type, or the largest smaller one at which the
// last ends before the client area's right edge: every digit the keypad takes shows.
void Form202::FitInputLine()
{
    const double room = ClientWidth() - InputLineMargin - Label1->Left();
    const double designed = TypeSize(InputTypeSize * m_scaleFactor);
    QString line;
    for (const rt::Label *part : {Label1, Label2, Label3})
        line += part->Caption();
    const double points = rt::LargestFittingPointSize(Label1->font(), designed, SmallestInputTypeSize, [&](const QFont &font) {
        return rt::PixelsToTwips(std::ceil(QFontMetricsF(font).horizontalAdvance(line))) + 3 * InputLabelMargins <= room;
    });
    for (rt::Label *part : {Label1, Label2, Label3})
        part->setFontSize(points);
    Label1_Change();
    Label2_Change();
}

// ---- history

void Form202::ShowHistory()
{
    Label6->setCaption(m_calculator.History().ShownExpressions());
    Label7->setCaption(m_calculator.History().ShownAnswers());
    PlaceAnswersBesideExpressions();
}

void Form202::ScrollHistory(double by)
{
    Label6->setTop(Label6->Top() + by);
    Label7->setTop(Label7->Top() + by);
}

void Form202::PutHistoryUnderTheRule()
{
    Label6->setTop(Line1->Y1() + 200);
    Label7->setTop(Line1->Y1() + 200);
}

void Form202::SetHistoryTypeSize(double points)
{
    m_historyTypeSize = std::max(SmallestHistoryTypeSize, points);
    Label6->setFontSize(m_historyTypeSize);
    Label7->setFontSize(m_historyTypeSize);
}

// The answers column ends before the date column: when an answer would run under it, both
// columns take a smaller type together, so that every answer stays beside its expression.
// Where even the smallest legible type leaves an answer under it, the date column makes way
// for the answers while they need its room, and the history scrolls sideways where they need
// more.
void Form202::PlaceAnswersBesideExpressions()
{
    const double points = FittingHistoryTypeSize();
    Label6->setFontSize(points);
    Label7->setFontSize(points);
    Label7->setLeft(Label6->Width() + 500);
    const bool dateShown = !Label7->Visible() || !AnswersReachDate();
    for (rt::Label *date : {Label5, Label8, Label9, Label11, Label15})
        date->setVisible(dateShown);
    FitHistoryArea();
}

// The largest size, in steps down from the history's own to the smallest legible one, at which
// the answers end before the date column.
double Form202::FittingHistoryTypeSize() const
{
    const CaptionWidth expressions(*Label6);
    const CaptionWidth answers(*Label7);
    const double room = DateColumnLeft() - 500;
    return rt::LargestFittingSize(m_historyTypeSize, SmallestHistoryTypeSize, HistoryTypeStep, [&](double points) {
        return expressions.At(points) + answers.At(points) <= room;
    });
}

bool Form202::AnswersReachDate() const { return Label7->Left() + Label7->Width() > DateColumnLeft(); }

double Form202::DateColumnLeft() const
{
    return std::min({Label5->Left(), Label8->Left(), Label9->Left(), Label11->Left(), Label15->Left()});
}

// The history's area reaches down to the chalk tray and across to the date column, or to the
// window's edge while the date makes way; its lines are as wide as the widest column.
void Form202::FitHistoryArea()
{
    const double bottom = std::min({Label13->Top(), Image3->Top(), Image9->Top(), Image10->Top(), Image11->Top()});
    const double right = Label5->Visible() ? DateColumnLeft() : ClientWidth();
    HistoryArea->setGeometry(0, 0, rt::TwipsToPixels(right), rt::TwipsToPixels(bottom));
    int linesRight = HistoryArea->viewport()->width();
    for (const rt::Label *column : {Label6, Label7})
        if (column->Visible())
            linesRight = std::max(linesRight, column->geometry().right() + 1);
    HistoryArea->widget()->resize(linesRight, HistoryArea->height());
}

void Form202::StepBack()
{
    if (m_calculator.History().StepBack())
        ShowHistory();
}

void Form202::StepForward()
{
    if (m_calculator.History().StepForward())
        ShowHistory();
}

void Form202::ToggleEnlarged()
{
    m_historyEnlarged = !m_historyEnlarged;
    SetHistoryTypeSize((m_historyEnlarged ? EnlargedHistoryTypeSize : HistoryTypeSize) * m_scaleFactor);
    PlaceAnswersBesideExpressions();
}

// The whole history erased also returns the columns to their normal size.
void Form202::EraseInputOrHistory()
{
    if (m_calculator.EraseInputOrHistory() == Erased::History) {
        ShowHistory();
        if (m_historyEnlarged)
            ToggleEnlarged();
    }
    ShowInput();
    PutHistoryUnderTheRule();
}

void Form202::OpenMakerPage() { rt::OpenMakerWebSite(); }

// ---- toolbar

void Form202::Toolbar1_ButtonClick(int position)
{
    switch (position) {
    case SaveButton: SaveHistory(); break;
    case LoadButton: LoadHistory(); break;
    case BackButton: StepBack(); break;
    case ForwardButton: StepForward(); break;
    case EnlargeButton: ToggleEnlarged(); break;
    case EraseButton: EraseInputOrHistory(); break;
    case AnswersButton: ShowOrHideAnswers(); break;
    case DivisionToTheEndButton:
        ChooseDivision(DivisionToTheEndButton, DivisionWithRemainderButton);
        RemainderOff();
        break;
    case DivisionWithRemainderButton:
        ChooseDivision(DivisionWithRemainderButton, DivisionToTheEndButton);
        RemainderOn();
        break;
    case PrintButton: PrintProblemSheet(); break;
    case HelpButton: rt::Windows::show<Form203>(); break;
    case WebPageButton: OpenMakerPage(); break;
    default: break;
    }
}

void Form202::ShowOrHideAnswers()
{
    const bool show = !Label7->Visible();
    Label7->setVisible(show);
    PlaceAnswersBesideExpressions();
    Toolbar1->setButtonPicture(AnswersButton, show ? AnswersShownPicture : AnswersHiddenPicture);
}

// The pressed button of the division group stands disabled, the other one ready.
void Form202::ChooseDivision(int pressed, int released)
{
    Toolbar1->setButtonPressed(pressed);
    Toolbar1->setButtonEnabled(pressed, false);
    Toolbar1->setButtonEnabled(released, true);
}
