#include "tools/clocks/analog_clock_window.h"

#include "common/clock.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "common/glyph_outline.h"
#include "common/messagebox.h"
#include "common/scale_place.h"
#include "common/twips.h"
#include "tools/clocks/analog_clock.h"
#include "tools/clocks/analog_clock_controls.h"
#include "tools/clocks/analog_clock_look.h"
#include "tools/clocks/analog_clock_pictures.h"
#include "tools/clocks/analog_clock_settings.h"
#include "tools/clocks/analog_clock_timer.h"
#include "tools/clocks/clock_face.h"
#include "tools/clocks/dial_marks.h"

#include <QIcon>
#include <algorithm>

using namespace analogclock;

namespace {

const QString WindowFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString OpeningCaption = QStringLiteral("pochiアナログ時計");
const QString ClockModeCaption = QStringLiteral("pochiアナログ自動時計");
const QString ShowMinuteNumeralsHint = QStringLiteral("もう一度おすと分の数字が出ます");
const QString HideMinuteNumeralsHint = QStringLiteral("もう一度おすと分の数字がきえます");

// Line widths of the hands, in pixels.
constexpr int HourHandWidth = 12;
constexpr int MinuteHandWidth = 8;
constexpr int SecondHandWidth = 3;
// The rim of the disc that clears the face, in pixels (the shading's edge is 1 pixel wide).
constexpr int ClearingRimWidth = 3;

// The point at `length` from the dial's centre, `degrees` clockwise from 12 o'clock.
QPointF OnDial(double length, float degrees) { return clocks::DialPoint(0, length, degrees); }

// ---- controls placed in dial units: a place in units, sizes read back as positive units

double TwipsPerUnit(double twips)
{
    if (!(twips > 0))
        throw rt::DrawError(QStringLiteral("the dial has no size"));
    return twips;
}

template <class C>
double UnitsWide(const C &control, const rt::ImageCanvas &surface)
{
    return control.Width() / TwipsPerUnit(rt::TwipsAlongX(surface, 1));
}

template <class C>
double UnitsTall(const C &control, const rt::ImageCanvas &surface)
{
    return control.Height() / TwipsPerUnit(rt::TwipsAlongY(surface, 1));
}

template <class C>
QPointF UnitsTopLeft(const C &control, const rt::ImageCanvas &surface)
{
    return rt::UnitsAt(surface, control.Left(), control.Top());
}

template <class C>
void SetLeftInUnits(C &control, const rt::ImageCanvas &surface, double left)
{
    control.setLeft(rt::TwipsAt(surface, left, 0).x());
}

template <class C>
void SetTopInUnits(C &control, const rt::ImageCanvas &surface, double top)
{
    control.setTop(rt::TwipsAt(surface, 0, top).y());
}

// ---- making the controls

rt::CommandButton *ColouredButton(QWidget *parent, const QString &caption, double left, double top, double width,
                                  double height, quint32 backColor)
{
    rt::CommandButton *button = rt::PlaceControl<PictureButton>(parent, caption, left, top, width, height);
    button->setBackColor(Vb(backColor));
    return button;
}

// A small button of the hand row, hidden until the clock mode: coloured, or a plain one.
rt::CommandButton *HandButton(QWidget *parent, double left, std::optional<quint32> backColor)
{
    rt::CommandButton *button = backColor ? ColouredButton(parent, QString(), left, 120, 495, 375, *backColor)
                                          : rt::PlaceControl<rt::CommandButton>(parent, QString(), left, 120, 495, 375);
    button->setVisible(false);
    return button;
}

// A transparent label sized to its centred caption.
rt::Label *DialLabel(QWidget *parent, const QString &caption, quint32 foreColor, double points)
{
    auto *label = new rt::Label(parent, caption);
    label->setTransparent(true);
    label->setAlignment(rt::TextAlign::Center);
    label->setForeColor(Vb(foreColor));
    label->setFontSize(points);
    label->setAutoSize(true);
    return label;
}

rt::Image *Picture(QWidget *parent, const QPixmap &picture, double left, double top)
{
    auto *image = new SteadyImage(parent);
    image->setPicture(picture);
    image->Move(left, top);
    return image;
}

// "00:30", "01:00" ... "12:00": the target times every half minute.
QString TargetTimeItem(int halfMinutes)
{
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2").arg(halfMinutes / 2, 2, 10, zero).arg(halfMinutes % 2 ? 30 : 0, 2, 10, zero);
}

rt::Line *Hand(QWidget *parent, quint32 color, int width)
{
    auto *hand = new rt::Line(parent);
    hand->setBorderColor(Vb(color));
    hand->setBorderWidth(width);
    hand->setVisible(false);
    return hand;
}

} // namespace

Form88::Form88() : rt::ToolWindow(true)
{
    setCaption(OpeningCaption);
    setWindowIcon(QIcon(PuppyBadgeEyesShut()));
    client()->setFont(rt::MakeFont(WindowFont, 11.25));
    setBackColor(Vb(OpeningGrey));
    CreateControls();
    WireHandlers();
}

// ---- controls

void Form88::CreateControls()
{
    CreateHands();
    CreateModeButtons();
    CreateClockControls();
    CreateWhatTimeControls();
    CreateTimerControls();
    CreateDialLabels();
    CreatePictures();
    CreateDialTemplates();
    CreateTimers();
}

void Form88::CreateHands()
{
    Ji = Hand(client(), rt::VbRed, HourHandWidth);
    Hun = Hand(client(), rt::VbCyan, MinuteHandWidth);
    Byou = Hand(client(), ResetNumeralGreen, SecondHandWidth);
}

void Form88::CreateModeButtons()
{
    QWidget *area = client();
    Command8 = ColouredButton(area, QStringLiteral("時計"), 120, 4320, 855, 735, OpeningGrey);
    Command8->setFontSize(9);
    Command9 = ColouredButton(area, QStringLiteral("タイマー"), 120, 3480, 855, 735, rt::VbButtonFace);
    Command9->setFontSize(9);
    Command12 = ColouredButton(area, QStringLiteral("何時でしょう"), 120, 2640, 855, 735, rt::VbButtonFace);
}

void Form88::CreateClockControls()
{
    QWidget *area = client();
    Command7 = HandButton(area, 3240, rt::VbBlack);
    Command1 = HandButton(area, 3840, rt::VbRed);
    Command2 = HandButton(area, 4440, rt::VbCyan);
    Command4 = HandButton(area, 5040, ResetNumeralGreen);
    Command6 = HandButton(area, 5640, std::nullopt);
    Command11 = HandButton(area, 6240, ShadePink);
    Label6 = rt::PlaceTransparentLabel(area, ShowMinuteNumeralsHint, 120, 5160, 3375, 255);
    Label6->setForeColor(Vb(HintPink));
    Label6->setAutoSize(true); // the whole hint, which is wider than its place in this font
    Label6->setVisible(false);
}

void Form88::CreateWhatTimeControls()
{
    QWidget *area = client();
    Check2 = rt::PlaceControl<rt::CheckBox>(area, QStringLiteral("５分きざみ"), 240, 120, 1335, 375);
    Check2->setBackColor(Vb(WhatTimeBrown));
    Check2->setForeColor(Vb(rt::VbYellow));
    Check2->setVisible(false);
    Command13 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("リセット"), 120, 720, 855, 495);
    Command13->setVisible(false);
}

void Form88::CreateTimerControls()
{
    QWidget *area = client();
    Command3 = rt::PlaceControl<rt::CommandButton>(area, StartCaption, 120, 120, 855, 495);
    Command3->setFontSize(9);
    Combo1 = new rt::ComboBox(area, QStringLiteral("なし"));
    Combo1->Move(1080, 120, 1095, 300);
    Combo1->setFontSize(9);
    for (int halfMinutes = 1; halfMinutes <= 24; ++halfMinutes)
        Combo1->AddItem(TargetTimeItem(halfMinutes));
    Combo1->setAcceptsListTexts(TargetBoxCaption);
    Check1 = rt::PlaceControl<rt::CheckBox>(area, QStringLiteral("早回り"), 2280, 120, 855, 255);
    Check1->setBackColor(Vb(rt::VbBlack));
    Check1->setForeColor(Vb(FaintYellow));
    Check1->setFontSize(9);
    Command5 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("リセット"), 120, 720, 855, 495);
    Command5->setFontSize(9);
    Command10 = ColouredButton(area, QString(), 120, 1320, 615, 495, rt::VbYellow);
    const QPixmap notes = MusicNotes();
    Command10->setIcon(QIcon(notes));
    Command10->setIconSize(notes.size());
    CommonDialog1.Filter = QStringLiteral("音楽ファイル(*.wav)|*.wav|すべてのファイル|*.*");
    CommonDialog1.Flags = rt::FileMustExist;
    for (QWidget *control : std::initializer_list<QWidget *>{Command3, Combo1, Check1, Command5, Command10})
        control->setVisible(false);
}

void Form88::CreateDialLabels()
{
    QWidget *area = client();
    Label5 = DialLabel(area, QStringLiteral("ぽち時計／タイマー\r\n　拡大して使ってね"), rt::VbWhite, 14.25);
    Label3 = DialLabel(area, QStringLiteral("TIME OUT"), rt::VbRed, 12);
    Label3->setVisible(false);
    Label4 = DialLabel(area, QString(), rt::VbYellow, 9);
    Label4->setVisible(false);
    Label1 = rt::PlaceControl<rt::Label>(area, QStringLiteral("0"), 0, 0, 495, 255);
    Label1->setBorderStyle(rt::Border::FixedSingle);
    Label1->setVisible(false);
    Label2 = rt::PlaceControl<rt::Label>(area, QStringLiteral("0"), 0, 0, 495, 255);
    Label2->setBorderStyle(rt::Border::FixedSingle);
    Label2->setVisible(false);
}

void Form88::CreatePictures()
{
    QWidget *area = client();
    Image1 = Picture(area, PuppyBadgeEyesShut(), 0, 0);
    Image4 = Picture(area, PuppyBadgeEyesOpen(), 0, 0);
    Image4->setVisible(false);
    Image2 = Picture(area, WalkingPuppyFrame1(), 1200, 3720);
    Image3 = Picture(area, WalkingPuppyFrame2(), 1200, 3720);
    Image3->setVisible(false);
    SetBadgeClicks(false);
}

// The hidden models the dial marks are loaded from.
void Form88::CreateDialTemplates()
{
    QWidget *area = client();
    rt::Label *hour = DialLabel(area, QStringLiteral("0"), rt::VbRed, 20);
    hour->setFontName(WindowFont);
    rt::Label *minuteDot = DialLabel(area, QStringLiteral("・"), rt::VbBlack, 18);
    rt::Label *minute = DialLabel(area, QStringLiteral("0"), rt::VbCyan, 18);
    for (rt::Label *model : {hour, minuteDot, minute})
        model->setVisible(false);
    Suuji.add(0, hour);
    dot.add(0, minuteDot);
    Suuji2.add(0, minute);
}

void Form88::CreateTimers()
{
    Timer1 = new rt::Timer(this, 1000);
    Timer2 = new rt::Timer(this, 1000);
    Timer3 = new rt::Timer(this, 100);
    Timer4 = new rt::Timer(this, 10, false);
}

void Form88::WireHandlers()
{
    Command8->Click.connect(this, [this] { Command8_Click(); });
    Command7->Click.connect(this, [this] { Command7_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Command4->Click.connect(this, [this] { Command4_Click(); });
    Command6->Click.connect(this, [this] { Command6_Click(); });
    Command11->Click.connect(this, [this] { Command11_Click(); });
    Image1->Click.connect(this, [this] { Badge_Click(); });
    Image4->Click.connect(this, [this] { Badge_Click(); });
    Timer1->Tick.connect(this, [this] { Timer1_Timer(); });
    Timer3->Tick.connect(this, [this] { Timer3_Timer(); });
    MouseDown.connect(this, [this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); });
    Command12->Click.connect(this, [this] { Command12_Click(); });
    Timer4->Tick.connect(this, [this] { Timer4_Timer(); });
    Check2->Click.connect(this, [this] { Check2_Click(); });
    Command13->Click.connect(this, [this] { Command13_Click(); });
    Command9->Click.connect(this, [this] { Command9_Click(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Check1->Click.connect(this, [this] { Check1_Click(); });
    Command5->Click.connect(this, [this] { Command5_Click(); });
    Command10->Click.connect(this, [this] { Command10_Click(); });
    Timer2->Tick.connect(this, [this] { Timer2_Timer(); });
}

// ---- load, resize, unload

void Form88::Form_Load()
{
    HourShadeOn = false;
    ChimePath = ReadChimePath();
    LoadDialMarks();
    setLeastOuterSize(LeastOuterSize, LeastOuterSize);
    setOuterHeight(DesignSize);
    setOuterWidth(DesignSize);
    ClockRunning = false;
    StopwatchRunning = false;
    for (int i = 1; i <= 12; ++i)
        Suuji[i]->setFontSize(22);
    ArrangeDialMarks();
    ResetStopwatch();
}

// The marks lie under the hands and every other control, as drawn decorations do.
void Form88::LoadDialMarks()
{
    for (int i = 1; i <= 12; ++i)
        Suuji.load(i)->ZOrder(1);
    for (int i = 1; i <= 60; ++i) {
        dot.load(i)->ZOrder(1);
        Suuji2.load(i)->ZOrder(1);
    }
}

void Form88::Form_Resize()
{
    Timer4->setEnabled(false);
    ClearClockFace();
    HeightFactor = static_cast<float>(OuterHeight() / DesignSize);
    DialFactor = static_cast<float>(std::min(OuterHeight(), OuterWidth()) / DesignSize);
    PlaceTimeOutLabel();
    // From here on a failure (a window without a client area) ends the resize, keeping what was done.
    try {
        const DialFrame frame = DialFrameFor(OuterWidth(), OuterHeight());
        surface().Scale(frame.left, frame.top, frame.right, frame.bottom);
        PlaceControlsOnDial(true);
        // Where the marks moved sideways, the dial's centre (its face, hands and the controls
        // placed from it) moves under them.
        if (!DialMarkShift.isNull()) {
            const double twipsPerPixel = rt::TwipsPerPixel / rt::detail::WindowScale(*client());
            const double across = DialMarkShift.x() * twipsPerPixel / rt::TwipsAlongX(surface(), 1);
            const double down = DialMarkShift.y() * twipsPerPixel / rt::TwipsAlongY(surface(), 1);
            surface().Scale(frame.left - across, frame.top - down, frame.right - across, frame.bottom - down);
            PlaceControlsOnDial(false);
        }
    } catch (const rt::DrawError &) {
    }
}

// Placed in the scale still in force, that of the previous resize, right of the centre by
// 7/9 of its width; moved left as far as needed to show whole, since at that place the words'
// end would fall beyond the window's right edge.
void Form88::PlaceTimeOutLabel()
{
    try {
        Label3->setFontSize(24 * DialFactor);
        SetTopInUnits(*Label3, surface(), -1.5 * UnitsTall(*Label3, surface()));
        SetLeftInUnits(*Label3, surface(), 7.0 / 9.0 * UnitsWide(*Label3, surface()));
    } catch (const rt::DrawError &) {
    }
    Label3->setLeft(std::max(0.0, std::min(Label3->Left(), ClientWidth() - Label3->Width())));
}

// The marks are placed again only where `withMarks`: a dial moved under its marks keeps them.
void Form88::PlaceControlsOnDial(bool withMarks)
{
    const rt::ImageCanvas &dial = surface();
    Label5->setFontSize(24 * DialFactor);
    SetTopInUnits(*Label5, dial, 2 * UnitsTall(*Label5, dial));
    SetLeftInUnits(*Label5, dial, -0.5 * UnitsWide(*Label5, dial));
    PlaceHandButtons();
    PlaceModeButtons();
    DialRadius = DialRadiusPerFactor * DialFactor;
    const double markerTop = UnitsTopLeft(*Command8, dial).y();
    const double markerLeft = UnitsTopLeft(*Command9, dial).x() + 1.1 * UnitsWide(*Command9, dial);
    for (rt::Image *frame : {Image2, Image3}) {
        SetTopInUnits(*frame, dial, markerTop);
        SetLeftInUnits(*frame, dial, markerLeft);
    }
    const QPointF centre = rt::TwipsAt(dial, 0, 0);
    for (rt::Line *hand : {Byou, Hun, Ji})
        hand->setPoints(centre.x(), centre.y(), hand->X2(), hand->Y2());
    for (rt::Image *badge : {Image1, Image4}) {
        const double height = UnitsTall(*badge, dial);
        SetTopInUnits(*badge, dial, height / 2);
        SetLeftInUnits(*badge, dial, -height / 2);
    }
    const double readoutHeight = UnitsTall(*Label4, dial);
    SetTopInUnits(*Label4, dial, -2 * readoutHeight);
    SetLeftInUnits(*Label4, dial, -readoutHeight / 2);
    Label4->setFontSize(12 * DialFactor);
    if (withMarks)
        PlaceDialMarks();
    ResetStopwatch();
}

// The hand row starts 2 units right of the centre, at its layout height.
void Form88::PlaceHandButtons()
{
    const double width = UnitsWide(*Command1, surface());
    int place = 0;
    for (rt::CommandButton *button : {Command7, Command1, Command2, Command4, Command6, Command11})
        SetLeftInUnits(*button, surface(), place++ * width + 2);
}

// The mode buttons stack upwards from below the centre, at their layout left edge.
void Form88::PlaceModeButtons()
{
    const rt::ImageCanvas &dial = surface();
    const double clockTop = -0.8 * HeightFactor;
    SetTopInUnits(*Command8, dial, clockTop);
    const double timerTop = clockTop + UnitsTall(*Command8, dial);
    SetTopInUnits(*Command9, dial, timerTop);
    SetTopInUnits(*Command12, dial, timerTop + UnitsTall(*Command9, dial));
    SetTopInUnits(*Label6, dial, clockTop - 2 * UnitsTall(*Command8, dial));
    Label6->setLeft(Command8->Left());
    // Where the window is too low for the hint below the buttons, it stands at the window's
    // foot, right of them.
    if (Label6->Top() + Label6->Height() > ClientHeight()) {
        Label6->setTop(ClientHeight() - Label6->Height());
        Label6->setLeft(Command8->Left() + Command8->Width() + rt::TwipsPerPixel * 4);
    }
}

void Form88::PlaceDialMarks()
{
    PulsePoints.assign(13, 0);
    for (int i = 1; i <= 12; ++i) {
        Suuji[i]->setFontSize(HourNumeralPoints * DialFactor);
        Suuji[i]->setCaption(QString::number(i));
    }
    for (int i = 1; i <= 60; ++i) {
        Suuji2[i]->setFontSize(Suuji2[0]->FontSize());
        Suuji2[i]->setCaption(QString::number(i));
    }
    ArrangeDialMarks();
}

// The dots on the dial's circle, the hour numerals inside them and the minute numerals outside,
// each ring moved by the least that parts its inks from the others' and from the controls.
void Form88::ArrangeDialMarks()
{
    try {
        const rt::ImageCanvas &dial = surface();
        const double pixelsPerTwip = rt::detail::WindowScale(*client()) / rt::TwipsPerPixel;
        const QPointF centre = rt::TwipsAt(dial, 0, 0) * pixelsPerTwip;
        const double radius = std::abs(rt::TwipsAlongY(dial, DialRadius)) * pixelsPerTwip;
        clocks::DialSurroundings around;
        around.client = client()->rect();
        around.movable = true;
        for (QWidget *control : ControlsOverTheDial())
            around.controls.push_back(control->geometry());
        // The minute numerals are placed whatever the size: the what-time clock shows them in any.
        const clocks::DialPlacement placement =
            clocks::PlaceDialMarks(centre, clocks::RingOf(dot, 60, 6, 6, radius), clocks::RingOf(Suuji, 12, 30, 30, radius),
                                   clocks::RingOf(Suuji2, 60, 6, 6, MinuteNumeralRadius * radius), around);
        DialMarkScale = placement.scale;
        DialMarkShift = placement.shift;
    } catch (const rt::DrawError &) {
    }
}

// The hour and minute numerals a hand leaves a gap over.
std::vector<const rt::Label *> Form88::NumeralsOnTheDial() const
{
    std::vector<const rt::Label *> numerals = clocks::Marks(Suuji, 12);
    const std::vector<const rt::Label *> minutes = clocks::Marks(Suuji2, 60);
    numerals.insert(numerals.end(), minutes.begin(), minutes.end());
    return numerals;
}

// Every control a mode shows over the dial, whichever mode shows now.
std::vector<QWidget *> Form88::ControlsOverTheDial() const
{
    return {Command8, Command9, Command12, Command7, Command1, Command2, Command4, Command6, Command11, Label6,
            Check2,   Command13, Command3, Combo1,  Check1,   Command5, Command10};
}

// Closing stops every tick and the count first, so that no tick or chime comes after; a chime
// path that was set is kept in the settings file.
void Form88::Form_Unload(rt::UnloadMode)
{
    StopTimers();
    StopwatchRunning = false;
    if (!ChimePath.isEmpty())
        SaveChimePath();
}

void Form88::StopTimers()
{
    for (rt::Timer *timer : {Timer1, Timer2, Timer3, Timer4})
        timer->setEnabled(false);
}

void Form88::SaveChimePath()
{
    const rt::WriteResult written = WriteChimePath(ChimePath);
    if (!written.ok)
        rt::MsgBox(QStringLiteral("チャイムの設定（pochi.ini）を保存できませんでした。\n") + written.error,
                   rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
}

// ---- the frame the modes share

void Form88::ResetStopwatch()
{
    ShowStartStopCaption();
    Label1->setCaption(QStringLiteral("0"));
    Label2->setCaption(QStringLiteral("0"));
    Label4->setCaption(QStringLiteral("あと"));
    SetHand(*Byou, SecondHandLength, 0);
    SetHand(*Hun, MinuteHandLength, 0);
    SetHand(*Ji, HourHandLength, 0);
    ElapsedSeconds = 0;
    SecondOfMinute = 0;
    SecondOfTurn = 0;
    SetMarkColours(Suuji2, ResetNumeralGreen);
    Label3->setVisible(false);
    Label4->setVisible(false);
    if (!WhatTimeMode)
        Check2->setVisible(false);
}

void Form88::ShowDialMarks()
{
    SetMarksVisible(dot, true);
    SetMarksVisible(Suuji2, ShowsMinuteNumerals(OuterWidth(), OuterHeight()));
    SetMarksVisible(Suuji, true);
    for (rt::Line *hand : {Byou, Ji, Hun})
        hand->setVisible(true);
    for (QWidget *control : std::initializer_list<QWidget *>{Label5, Image3, Image2})
        control->setVisible(false);
}

// The dial area in the background colour (the clock's green or the opening grey).
void Form88::ClearClockFace()
{
    const QColor background = BackColor();
    if (background == Vb(ClockGreen) || background == Vb(OpeningGrey))
        PaintFace(background);
}

// One disc over the dial area. Its rim is drawn a little wider than the shading's, so that no
// pixel of a slice survives at the edge.
void Form88::PaintFace(const QColor &colour)
{
    rt::ImageCanvas &face = surface();
    try {
        face.SetFillStyle(rt::FillSolid);
        face.SetFillColor(colour);
        face.SetDrawWidth(ClearingRimWidth);
        face.Circle(0, 0, DialRadius, colour);
    } catch (const rt::DrawError &) {
    }
    face.SetDrawWidth(1);
}

// Two filled sectors: the hour's slice in pink, the slice before it in the background.
void Form88::ShadeHourSlice(int hour, quint32 background)
{
    const SliceAngles slices = ShadeSlices(hour);
    rt::ImageCanvas &face = surface();
    const auto sector = [&](quint32 vbColor, double start, double end) {
        try {
            face.SetFillStyle(rt::FillSolid);
            face.SetFillColor(Vb(vbColor));
            face.Circle(0, 0, DialMarkScale * DialRadius, Vb(vbColor), -start * ShadingRadiansPerDegree,
                        -end * ShadingRadiansPerDegree);
        } catch (const rt::DrawError &) {
        }
    };
    sector(ShadePink, slices.shadeStart, slices.shadeEnd);
    sector(background, slices.backStart, slices.backEnd);
}

// The marker walks by its mode button; where the dial's marks or the hint reach its place (a
// small window), it stands aside hidden until they leave it.
void Form88::StepModeMarker()
{
    const bool firstFrameShown = Image2->Visible();
    const bool room = !ModeMarkerMeetsMarks();
    Image3->setVisible(room && firstFrameShown);
    Image2->setVisible(room && !firstFrameShown);
}

bool Form88::ModeMarkerMeetsMarks() const
{
    const QRect place = Image2->geometry().adjusted(-2, -2, 2, 2);
    std::vector<const rt::Label *> marks = NumeralsOnTheDial();
    const std::vector<const rt::Label *> dots = clocks::Marks(dot, 60);
    marks.insert(marks.end(), dots.begin(), dots.end());
    marks.push_back(Label6);
    return std::any_of(marks.begin(), marks.end(), [&](const rt::Label *mark) {
        return mark && mark->isVisibleTo(client()) && !mark->text().trimmed().isEmpty() &&
               rt::CaptionGlyphOutline(*mark).intersects(QRectF(place));
    });
}

void Form88::PlaceModeMarker(const rt::CommandButton &modeButton)
{
    const double top = UnitsTopLeft(modeButton, surface()).y() - 0.3 * UnitsTall(modeButton, surface());
    for (rt::Image *frame : {Image2, Image3})
        SetTopInUnits(*frame, surface(), top);
}

// A hand leaves a gap where it would run over an hour numeral's glyphs.
void Form88::SetHand(rt::Line &hand, double length, float degrees)
{
    const QPointF end = OnDial(length * DialMarkScale * DialRadius, degrees);
    clocks::SetHandAround(hand, QPointF(hand.X1(), hand.Y1()), rt::TwipsAt(surface(), end.x(), end.y()),
                          NumeralsOnTheDial());
}

void Form88::ColourModeButtons(quint32 clock, quint32 timer, quint32 whatTime)
{
    Command8->setBackColor(Vb(clock));
    Command9->setBackColor(Vb(timer));
    Command12->setBackColor(Vb(whatTime));
}

void Form88::SetMarkColours(rt::ControlArray<rt::Label> &marks, quint32 vbColor)
{
    for (const int i : marks.indices())
        if (i > 0)
            marks[i]->setForeColor(Vb(vbColor));
}

// The hands yield over the numerals now shown.
void Form88::SetMarksVisible(rt::ControlArray<rt::Label> &marks, bool visible)
{
    for (const int i : marks.indices())
        if (i > 0)
            marks[i]->setVisible(visible);
    YieldHands();
}

// Each hand leaves its gaps again where it stands, over the numerals as they are now shown.
void Form88::YieldHands()
{
    for (rt::Line *hand : {Byou, Hun, Ji})
        clocks::SetHandAround(*hand, QPointF(hand->X1(), hand->Y1()), QPointF(hand->X2(), hand->Y2()),
                              NumeralsOnTheDial());
}

// An hour numeral at `points`, or at the largest smaller size (never under the ring's own) at
// which its glyphs stay apart from the other marks, the controls over the dial and the window's
// edges; centred where it stood, the hands yielding over it.
void Form88::SizeHourNumeral(int hour, double points)
{
    std::vector<const rt::Label *> others = NumeralsOnTheDial();
    const std::vector<const rt::Label *> dots = clocks::Marks(dot, 60);
    others.insert(others.end(), dots.begin(), dots.end());
    std::vector<QRect> controls;
    for (const QWidget *control : ControlsOverTheDial()) {
        if (control->isVisibleTo(client()))
            controls.push_back(control->geometry());
    }
    clocks::SizeMarkClear(*Suuji[hour], points, HourNumeralPoints * DialFactor, others, controls, client()->rect());
    YieldHands();
}

void Form88::SetBadgeClicks(bool on)
{
    Image1->setEnabled(on);
    Image4->setEnabled(on);
}

bool Form88::InClockMode() const
{
    return Command8->BackColor() == Vb(rt::VbYellow);
}

// The what-time mode runs the hands; in the clock mode a click does nothing; otherwise (the
// timer mode, and before any mode) it adjusts the timer's readings.
void Form88::Form_MouseDown(int button, int, double, double)
{
    if (WhatTimeMode)
        WhatTimeMouseDown(button);
    else if (!InClockMode())
        AdjustReadings(button);
}

// ---- the automatic clock

void Form88::Command8_Click()
{
    WhatTimeMode = false;
    Timer4->setEnabled(false);
    SetBadgeClicks(true);
    ColourModeButtons(rt::VbYellow, OpeningGrey, rt::VbButtonFace);
    Timer1->setEnabled(true);
    setBackColor(Vb(ClockGreen));
    PrepareClockMode();
    SetMarkColours(Suuji, rt::VbRed);
    SetMarkColours(dot, rt::VbYellow);
    ShowDialMarks();
    for (rt::CommandButton *button : {Command1, Command2, Command4, Command6, Command7, Command11})
        button->setVisible(true);
    Command13->setVisible(false);
    // Each further press shows or hides the minute numerals, and the hint says which comes next.
    Label6->setVisible(true);
    if (Label6->Caption() == ShowMinuteNumeralsHint) {
        Label6->setCaption(HideMinuteNumeralsHint);
    } else {
        SetMarksVisible(Suuji2, false);
        Label6->setCaption(ShowMinuteNumeralsHint);
    }
    setCaption(ClockModeCaption);
    PlaceModeMarker(*Command8);
    Label3->setVisible(false);
    Check2->setVisible(false);
    Check2->setValue(0);
}

void Form88::PrepareClockMode()
{
    Label4->setVisible(false);
    ClockRunning = true;
    for (rt::Line *hand : {Ji, Hun, Byou})
        hand->setVisible(true);
    Command3->setVisible(false);
    Command3->setCaption(StartCaption);
    for (QWidget *control : std::initializer_list<QWidget *>{Combo1, Command5, Command10, Check1})
        control->setVisible(false);
    SetMarkColours(Suuji2, rt::VbCyan);
    Hun->setBorderColor(Vb(rt::VbCyan));
    Timer2->setEnabled(false);
    setCaption(OpeningCaption);
}

void Form88::ShowHands(bool hour, bool minute, bool second)
{
    PrepareClockMode();
    Ji->setVisible(hour);
    Hun->setVisible(minute);
    Byou->setVisible(second);
}

void Form88::Command7_Click() { ShowHands(true, true, true); }
void Form88::Command1_Click() { ShowHands(true, false, false); }
void Form88::Command2_Click() { ShowHands(false, true, false); }
void Form88::Command4_Click() { ShowHands(false, false, true); }
void Form88::Command6_Click() { ShowHands(true, true, false); }

// The change shows at the next tick: the slice is drawn, or the face painted plain.
void Form88::Command11_Click()
{
    HourShadeOn = !HourShadeOn;
}

void Form88::Timer1_Timer()
{
    if (ClockRunning)
        ShowCurrentTime();
}

void Form88::ShowCurrentTime()
{
    const TimeOfDay now = TimeOfDayAt(rt::Now().time());
    SecondsOfDay = now.secondsOfDay;
    MinuteValue = now.minuteValue;
    HourValue = now.hourValue;
    const HandAngles angles = HandAnglesAt(now);
    SetHand(*Byou, SecondHandLength, angles.second);
    SetHand(*Hun, MinuteHandLength, angles.minute);
    SetHand(*Ji, HourHandLength, angles.hour);
    if (HourShadeOn)
        ShadeCurrentHour();
    else
        ClearClockFace();
}

// The current hour's slice in pink, the slice before it painted back in the clock's green.
void Form88::ShadeCurrentHour()
{
    if (HourValue > 12)
        HourValue -= 12;
    if (const std::optional<int> hour = ShadedHour(HourValue))
        ShadeHourSlice(*hour, ClockGreen);
}

// ---- the mode marker and the digital read-out

void Form88::Timer3_Timer()
{
    StepModeMarker();
    FillReadout();
}

void Form88::FillReadout()
{
    if (InClockMode() && Label4->Visible())
        Label4->setCaption(ClockReadout(rt::Now().time()));
}

// The badge swaps with the read-out: eyes shut with the read-out shown, eyes open without it.
void Form88::Badge_Click()
{
    const bool readoutShown = Label4->Visible();
    Label4->setVisible(!readoutShown);
    Image1->setVisible(!readoutShown);
    Image4->setVisible(readoutShown);
}
