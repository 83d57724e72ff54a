#include "blackboard/blackboard_display.h"

#include "blackboard/blackboard_display_fit.h"
#include "common/fonts.h"
#include "common/input_refusal.h"

#include <QFontMetrics>
#include <algorithm>
#include <initializer_list>

namespace {

const QColor DarkGreen(0, 128, 0);
const QColor Yellow(255, 255, 0);
const QColor Cyan(0, 255, 255);
const QString GothicFont = QStringLiteral("ＭＳ Ｐゴシック");

constexpr double StripAllowance = 2800;   // the main window's strip below the display
constexpr double MainWindowTopAllowance = 2600;

constexpr double ButtonGap = 105; // between the start and reset buttons
// The timer frame's height as laid out, and the room it keeps under its lowest controls.
constexpr double TimerFrameHeight = 4455;
constexpr double TimerFrameFoot = 495;

const QString StartCaption = QStringLiteral("スタート");
const QString StopCaption = QStringLiteral("ストップ");

void SetLook(rt::Label &label, const QColor &text, double points)
{
    label.setForeColor(text);
    label.setFontName(GothicFont);
    label.setFontSize(points);
}

// The option's circle stays light with a dark mark, so that the chosen direction shows on
// the green; its caption keeps its yellow.
void ShowMarkOnGreen(rt::OptionButton &option)
{
    QPalette palette = option.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    option.setPalette(palette);
}

// A button at least wide and high enough for each of its captions in its own type; it keeps
// its place and grows to the right and down.
void WidenForCaptions(rt::CommandButton &button, const QStringList &captions)
{
    const QFontMetrics metrics(button.font());
    const QSize hint = button.sizeHint();
    int widest = 0;
    for (const QString &caption : captions)
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    const int width = hint.width() - metrics.horizontalAdvance(button.Caption()) + widest;
    button.Move(button.Left(), button.Top(), std::max<double>(button.Width(), rt::PixelsToTwips(width)),
                std::max<double>(button.Height(), rt::PixelsToTwips(hint.height())));
}

// The part of a board label that lies inside the client area, with what it shows.
blackboard::BoardText BoardTextOf(const rt::Label &label)
{
    const QRect shown = label.geometry() & label.parentWidget()->rect();
    return {label.font(), label.text(), QSizeF(shown.size())};
}

// The blank between the end of the widest problem and the answers beside it: one full-width
// blank, so that "( 5/ 3)" and "(1)" never read as one.
constexpr double ProblemAnswerGapEms = 1;

// The problems' label, up to where the answers begin (it starts a little right of the edge and
// runs under them), with the gap kept before them.
blackboard::BoardText ProblemsBeside(const rt::Label &problems, const rt::Label &answers)
{
    blackboard::BoardText board = BoardTextOf(problems);
    board.room.setWidth(std::min(board.room.width(), double(answers.x() - problems.x())));
    board.gapEms = ProblemAnswerGapEms;
    return board;
}

} // namespace

Form18::Form18()
    : m_menuBar(menuBar())
    , dis(m_menuBar.addMenu(QStringLiteral("dis"), QStringLiteral("表示")))
    , dis1(dis.addItem(QStringLiteral("dis1"), QStringLiteral("リスト１")))
    , dis2(dis.addItem(QStringLiteral("dis2"), QStringLiteral("リスト２")))
    , tmr(dis.addItem(QStringLiteral("tmr"), QStringLiteral("タイマー")))
{
    setCaption(QStringLiteral("電子黒板表示"));
    setBackColor(DarkGreen);
    setFixedBorder(true);
    setScrollsBeyondScreen(false);
    CreateControls();
    WireHandlers();
    setClientGeometry(150, 720, 5235, 4065);
}

void Form18::CreateControls()
{
    QWidget *area = client();
    Label1 = rt::PlaceControl<rt::Label>(area, QString(), 120, 120, 2175, 3015);
    Label1->setBackColor(DarkGreen);
    SetLook(*Label1, Yellow, 24);
    Label2 = rt::PlaceControl<rt::Label>(area, QString(), 2520, 120, 2175, 3015);
    Label2->setBackColor(DarkGreen);
    Label2->setForeColor(Cyan);
    // A line of the set stays one line: answer k stands beside problem k.
    for (rt::Label *board : {Label1, Label2})
        board->setWordWrap(false);

    Label7 = rt::PlaceTransparentLabel(
        area,
        QStringLiteral("下の画面から、【たし算、ひき算】などのメニューをクッリクしてください\r\n\r\n"
                       "次に、ラベルを選択すると【問題】が表示されます"),
        3480, 3360, 9015, 945);
    Label7->setAlignment(rt::TextAlign::Center);
    SetLook(*Label7, Cyan, 15.75);
    Label7->setAutoSize(true);

    Label6 = rt::PlaceControl<rt::Label>(area, QString(), 6360, 4920, 1935, 495);
    Label6->setVisible(false);

    CreateTimerFrame();
    Timer1 = new rt::Timer(this, 1000, false);
}

void Form18::CreateTimerFrame()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("タイマー"), 6120, 120, 6495, TimerFrameHeight);
    Frame1->setBackColor(DarkGreen);
    Frame1->setForeColor(Yellow);
    Frame1->setFontName(GothicFont);
    Frame1->setFontSize(24);
    Frame1->setVisible(false);

    const auto timeLabel = [this](const QString &caption, double left, double width) {
        rt::Label *label = rt::PlaceTransparentLabel(Frame1, caption, left, 480, width, 1695);
        label->setAlignment(rt::TextAlign::Center);
        SetLook(*label, Yellow, 72);
        return label;
    };
    Label3 = timeLabel(m_timer.MinutesShown(), 360, 1095);
    Label4 = timeLabel(QStringLiteral("："), 1680, 615);
    Label5 = timeLabel(m_timer.SecondsShown(), 2520, 1095);

    ProgressBar1 = new rt::ProgressBar(Frame1);
    ProgressBar1->Move(360, 2160, 5895, 375);
    ProgressBar1->setMin(0);

    const auto direction = [this](const QString &caption, double left) {
        auto *option = rt::PlaceControl<rt::OptionButton>(Frame1, caption, left, 2880, 2055, 375);
        option->setBackColor(DarkGreen);
        option->setForeColor(Yellow);
        option->setFontSize(15.75);
        ShowMarkOnGreen(*option);
        return option;
    };
    Option1 = direction(QStringLiteral("加算タイマー"), 360);
    Option2 = direction(QStringLiteral("減算タイマー"), 2520);
    Option1->setValue(true);

    Combo1 = new rt::ComboBox(Frame1, blackboard::NoTimerTargetText);
    Combo1->setFontSize(18);
    Combo1->Move(360, 3480, 3255, 480);
    for (const QString &target : blackboard::TimerTargets())
        Combo1->AddItem(target);
    Combo1->setAcceptsListTexts();

    Command1 = rt::PlaceControl<rt::CommandButton>(Frame1, StartCaption, 3720, 3480, 1095, 495);
    Command2 = rt::PlaceControl<rt::CommandButton>(Frame1, QStringLiteral("リセット"), 4920, 3480, 1215, 495);
    // The buttons read as large as the options beside them, not in the frame's caption type.
    for (rt::CommandButton *button : {Command1, Command2}) {
        button->setFontName(rt::DefaultUiFontFamily());
        button->setFontSize(Option1->FontSize());
    }
    WidenForCaptions(*Command1, {StartCaption, StopCaption});
    WidenForCaptions(*Command2, {Command2->Caption()});
    Command2->setLeft(Command1->Left() + Command1->Width() + ButtonGap);
}

void Form18::WireHandlers()
{
    for (QWidget *shown : std::initializer_list<QWidget *>{Label1, Label2, Frame1})
        shown->installEventFilter(this);
    ShowViewChecks();
    dis1.Click.connect(this, [this] { dis1_Click(); });
    dis2.Click.connect(this, [this] { dis2_Click(); });
    tmr.Click.connect(this, [this] { tmr_Click(); });
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Timer1->Tick.connect(this, [this] { Timer1_Timer(); });
    Label6->Change.connect(this, [this] { Label6_Change(); });
    // Whoever fills the board, the set shows whole.
    Label1->Change.connect(this, [this] { FitBoardType(); });
    Label2->Change.connect(this, [this] { FitBoardType(); });
}

void Form18::Form_Load()
{
    m_designWidth = OuterWidth();
}

// The two halves share the width; their type grows with the window (12 pt at the width
// it was created with) as far as the set still shows whole.
void Form18::Form_Resize()
{
    const double width = OuterWidth();
    const double height = OuterHeight();
    Label1->setWidth(width / 2 - 10);
    Label1->setHeight(height - 10);
    Label2->Move(Label1->Width() + 10, Label2->Top(), width / 2 - 10, height - 10);
    FitBoardType();
    if (m_placing) {
        if (BlackboardDisplayHost *host = Host())
            host->SetMainWindowTop(rt::ScreenHeight() - MainWindowTopAllowance);
    }

    const double frameWidth = Label2->Width() - 500;
    Frame1->Move(Label2->Left(), Label2->Top(), frameWidth, Frame1->Height());
    Label3->setWidth(frameWidth / 3);
    Label4->Move(Label3->Left() + Label3->Width() + 100, Label4->Top(), frameWidth / 6, Label4->Height());
    Label5->Move(Label4->Left() + Label4->Width() + 100, Label5->Top(), frameWidth / 3, Label5->Height());
    ProgressBar1->setWidth(frameWidth - 1000);
    PlaceTimerButtons(frameWidth);
}

// The start and reset buttons stand beside the target box where the frame is wide enough for
// them, else on a line of their own under it, the frame growing to hold them: every button
// whole on a narrow (portrait) screen.
void Form18::PlaceTimerButtons(double frameWidth)
{
    const double margin = Combo1->Left();
    const double buttonsWidth = Command1->Width() + ButtonGap + Command2->Width();
    const double besideLeft = Combo1->Left() + Combo1->Width() + ButtonGap;
    const bool beside = besideLeft + buttonsWidth + margin <= frameWidth;
    const double left = beside ? besideLeft : margin;
    const double top = beside ? Combo1->Top() : Combo1->Top() + Combo1->Height() + ButtonGap;
    Command1->Move(left, top, Command1->Width(), Command1->Height());
    Command2->Move(left + Command1->Width() + ButtonGap, top, Command2->Width(), Command2->Height());
    Frame1->setHeight(std::max(TimerFrameHeight, top + std::max(Command1->Height(), Command2->Height()) + TimerFrameFoot));
}

void Form18::PlaceOverScreen()
{
    m_placing = true;
    setOuterPosition(0, 0);
    setOuterWidth(rt::ScreenWidth());
    setOuterHeight(rt::ScreenHeight() - StripAllowance);
    m_placing = false;
}

void Form18::Form_Unload(rt::UnloadMode mode)
{
    Timer1->setEnabled(false);
    Label1->setCaption(QString());
    Label2->setCaption(QString());
    // Closing with the main window leaves that window as it is.
    if (mode == rt::UnloadMode::AppClosing)
        return;
    if (BlackboardDisplayHost *host = Host()) {
        host->RearmBlackboardRequest();
        host->ReturnToNormalLayout();
    }
}

double Form18::FormulaTypeSize() const
{
    return m_designWidth > 0 ? OuterWidth() * 24 / (m_designWidth * 2) : 12;
}

// Both halves take one size, so that each answer stands on its problem's line, a blank apart.
void Form18::FitBoardType()
{
    const double points = blackboard::BoardTypeSize(
        FormulaTypeSize(), {ProblemsBeside(*Label1, *Label2), BoardTextOf(*Label2)});
    Label1->setFontSize(points);
    Label2->setFontSize(points);
}

BlackboardDisplayHost *Form18::Host() const
{
    return dynamic_cast<BlackboardDisplayHost *>(m_host.data());
}

// ---- The view menu

void Form18::dis1_Click()
{
    if (Label1->Visible()) {
        Label1->setVisible(false);
        return;
    }
    Label1->setVisible(true);
    Label2->setVisible(false);
    Frame1->setVisible(true);
    MoveFrameBesideProblems();
}

void Form18::dis2_Click()
{
    Label2->setVisible(!Label2->Visible());
    Frame1->setVisible(false);
}

void Form18::tmr_Click()
{
    Frame1->setVisible(!Frame1->Visible());
    ClearProgress();
    if (Label1->Visible()) {
        MoveFrameBesideProblems();
        Label2->setVisible(false);
    } else {
        Frame1->setLeft(Label1->Left());
    }
}

// Each item of the view menu is checked while what it shows is shown, however it came to be
// shown or hidden (the menu, the strip, the timer's end).
void Form18::ShowViewChecks()
{
    dis1.setChecked(Label1->Visible());
    dis2.setChecked(Label2->Visible());
    tmr.setChecked(Frame1->Visible());
}

bool Form18::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        ShowViewChecks();
    return rt::Window::eventFilter(watched, event);
}

// ---- The timer

void Form18::Combo1_Click()
{
    m_targetTaken = Combo1->Text();
    m_timer.ChooseTarget(m_targetTaken);
    ShowTimerState();
}

void Form18::Option1_Click()
{
    m_timer.SetDirection(blackboard::TimerDirection::Up);
    m_timer.PrepareTimerStart();
    ShowTimerState();
}

void Form18::Option2_Click()
{
    m_timer.SetDirection(blackboard::TimerDirection::Down);
    m_timer.PrepareTimerStart();
    ShowTimerState();
}

void Form18::Command1_Click()
{
    if (!m_timer.Running() && !TakeTypedTarget())
        return;
    m_timer.StartOrStop(Combo1->Text());
    ShowTimerState();
}

// A target typed into the box is the target picked, taken as the count starts (once: a count
// stopped goes on from where it was). False, the teacher told, for a text none of its rows.
bool Form18::TakeTypedTarget()
{
    const std::optional<int> row = rt::ReadRow(*Combo1);
    if (!row)
        return false;
    if (*row >= 0 && Combo1->Text() != m_targetTaken)
        Combo1_Click();
    return true;
}

void Form18::Command2_Click()
{
    m_timer.Reset();
    ShowTimerState();
}

void Form18::Timer1_Timer()
{
    const blackboard::TimerStep step = m_timer.Step();
    Label6->setCaption(QString::number(step.count));
    ShowTimerState();
    if (step.ended && Frame1->Visible()) {
        Frame1->setVisible(false);
        Label2->setVisible(true);
    }
}

void Form18::Label6_Change()
{
    const int count = Label6->Caption().toInt();
    Label3->setCaption(QString::number(blackboard::MinutesOfCount(count)));
    Label5->setCaption(QString::number(blackboard::SecondsOfCount(count)));
}

void Form18::ClearProgress()
{
    m_timer.ClearProgress();
    ProgressBar1->setValue(0);
}

void Form18::ShowTimerState()
{
    Label3->setCaption(m_timer.MinutesShown());
    Label5->setCaption(m_timer.SecondsShown());
    Timer1->setEnabled(m_timer.Running());
    Command1->setCaption(m_timer.Running() ? StopCaption : StartCaption);
    ProgressBar1->setMax(m_timer.ProgressMax());
    ProgressBar1->setValue(m_timer.ProgressValue());
}
