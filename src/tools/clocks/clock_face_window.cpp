/*
 * Builds and runs the two-mode clock window whose fields the header declares. The constructor only
 * creates the controls and wires their events; Form_Load then sets the dial-unit scale, builds
 * both dials from their hidden templates, places the read-outs and hands, and ends in clock-face
 * mode. In clock-face mode the combos preview a time on the left dial, and Registrations and List1
 * are kept row for row until the sheet is printed. In world-clock mode Timer1, NOW, the
 * summer-time button and mouse clicks all redraw both dials through DrawWorldClocks, using the
 * settings held in World.
 */
#include "tools/clocks/clock_face_window.h"

#include "common/clock.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "common/input_refusal.h"
#include "common/largest_fitting_size.h"
#include "common/messagebox.h"
#include "common/numbers.h"
#include "common/scale_place.h"
#include "common/twips.h"
#include "tools/clocks/clock_face_pictures.h"
#include "tools/clocks/clock_face_sheet.h"
#include "tools/clocks/dial_marks.h"

#include <QIcon>

#include <functional>
#include <vector>

namespace {

// A comment shows whole in its box and prints under its clock face.
constexpr int CommentCharacters = 18;

using namespace clocks;

// The window's caption in clock-face mode; WorldModeCaption is its caption in world-clock mode.
const QString FaceModeCaption = QStringLiteral("時計文字盤印刷");
const QString WorldModeCaption = QStringLiteral("おまけ・・・ぽかぽか世界時計");
// Command3's caption while the world clock shows; WorldClockShowing reads the mode from this
// caption, so the two must stay equal.
const QString GotoPrintCaption = QStringLiteral("GOTO PRINT");
// Command3's caption while the clock-face mode shows.
const QString GotoWorldCaption = QStringLiteral("ぽかぽか世界時計へ");
// The widest texts the world clock's read-outs show: a 12-hour time and a month/day.
const QString WidestTimeReading = QStringLiteral("pm 00:00:00");
const QString WidestDateReading = QStringLiteral("12/31");
// Command2 shows SummerTimeCaption while regular time is in force, and Command2_Click decides the
// new state by comparing against it.
const QString SummerTimeCaption = QStringLiteral("SummerTime");
const QString RegularTimeCaption = QStringLiteral("RegularTime");
const QString SelectCityCaption = QStringLiteral("Select City");
const QString DialFontName = QStringLiteral("ＭＳ Ｐゴシック");

// The client area in dial units: x from -1.1 to 3.3, y from 1.1 down to -1.22.
constexpr double DialLeft = -DialHalfGap;
constexpr double DialTop = DialHalfGap;
constexpr double DialRight = 2 * DialHalfGap + DialHalfGap;
constexpr double DialBottom = -1.22;
// The side of each square centre picture, in twips, before Form_Load centres it on its dial.
constexpr double PictureTwips = 480;
// The counts of numerals and minute dots on each dial; BuildDial steps 30 and 6 degrees, so each
// ring closes at 360.
constexpr int DialMarks = 12;
constexpr int MinuteMarks = 60;

// Back colour of the read-out labels, in the VB colour layout that FromVbColor takes.
constexpr quint32 ReadOutGreen = 0xC0FFC0;
constexpr quint32 SecondHandGreen = 0x00C000;

// The first line is empty, so the instructions start one line below the box's top border.
const QStringList InstructionLines = {
    QString(),
    QStringLiteral("　①コンボボックスで＊時＊＊分を入力してくだ"),
    QStringLiteral("　　さい。"),
    QStringLiteral("　②「登録」ボタンをクッリクします。"),
    QStringLiteral("　　　　　　　　　　　（６個まで登録可能です）"),
    QStringLiteral("　③「印刷」ボタンをおすと「登録」された時間の"),
    QStringLiteral("　　「短針と長針」が印刷されます。"),
    QStringLiteral("　"),
    QStringLiteral("　④何も登録しないと時計の文字盤だけが印刷      されます。"),
};

// Each combo sits at the same top, 240 twips, beside the other two. The items are zero-padded to
// `digits`: with first 1, last 12 and digits 2 they run "01" to "12". The starting text is set
// silently, and `range` limits what may be typed.
rt::ComboBox *TimeCombo(QWidget *area, double left, double width, int first, int last, const QString &text,
                        int digits, const rt::InputRange &range)
{
    auto *combo = new rt::ComboBox(area);
    combo->Move(left, 240, width, 300);
    for (int value = first; value <= last; ++value)
        combo->AddItem(QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')));
    combo->setTextSilently(text);
    combo->setAccepts(range);
    return combo;
}

// The city label's type sizes: it starts at 9.75 points and may shrink to 6.75 in 0.75 steps, so
// five sizes are tried.
constexpr double CityLabelPoints = 9.75;
constexpr double SmallestCityLabelPoints = 6.75;
constexpr double CityLabelPointsStep = 0.75;
// The city label's place on the right dial: its top-left corner, in dial units.
constexpr double CityLabelLeft = RightDialX - 0.3;
constexpr double CityLabelTop = 0.5;

// The city label stands at its place, clear by its whole box of the dial it stands on: at the
// largest type at which it is, its name on one line, or else with the name's bracketed part on a
// line of its own; `clear` places it and tells whether it stands clear there.
void FitCityLabel(rt::Label &label, const std::function<QString(bool nameBroken)> &caption,
                  const std::function<bool()> &clear)
{
    // The unbroken name is tried first, then the broken one. The search lambda sets each trial
    // size on the label because clear() measures the label as it stands. After the search, clear()
    // is asked again, since the returned size need not be clear. If neither caption stands clear,
    // the label keeps the broken caption at the size returned.
    for (const bool nameBroken : {false, true}) {
        label.setCaption(caption(nameBroken));
        label.setFontSize(rt::LargestFittingSize(CityLabelPoints, SmallestCityLabelPoints, CityLabelPointsStep, [&](double size) {
            label.setFontSize(size);
            return clear();
        }));
        if (clear())
            return;
    }
}

// A dial's numerals and minute dots.
std::vector<const rt::Label *> DialMarksOf(const rt::ControlArray<rt::Label> &numerals,
                                           const rt::ControlArray<rt::Label> &dots)
{
    // Numerals first, then dots: 12 + 60 = 72 pointers for one dial.
    std::vector<const rt::Label *> marks = clocks::Marks(numerals, DialMarks);
    const std::vector<const rt::Label *> minuteDots = clocks::Marks(dots, MinuteMarks);
    marks.insert(marks.end(), minuteDots.begin(), minuteDots.end());
    return marks;
}

// Auto-sized, so a caption's width sets the label's width; PlaceReadOuts depends on this when it
// places the labels at their widest readings.
rt::Label *ReadOutLabel(QWidget *area, const QString &caption, double points)
{
    auto *label = new rt::Label(area, caption);
    label->setBackColor(rt::FromVbColor(ReadOutGreen));
    label->setBorderStyle(rt::Border::FixedSingle);
    label->setAlignment(rt::TextAlign::Center);
    label->setFont(rt::MakeFont(DialFontName, points));
    label->setAutoSize(true);
    return label;
}

// A hidden template for a dial's numerals or dots: loaded members take its look.
rt::Label *MarkTemplate(QWidget *area, const QString &caption, std::optional<quint32> color)
{
    // Members loaded from this template copy its font, colour and alignment; with no colour, the
    // label keeps its default fore colour.
    auto *label = new rt::Label(area, caption);
    label->setFont(rt::MakeFont(DialFontName, 18));
    if (color)
        label->setForeColor(rt::FromVbColor(*color));
    label->setTransparent(true);
    label->setAlignment(rt::TextAlign::Center);
    label->setAutoSize(true);
    label->setVisible(false);
    return label;
}

// Hands get only colour and width here; StartHand and PointHand give them their ends once the
// scale exists.
rt::Line *Hand(QWidget *area, quint32 color, int width)
{
    auto *hand = new rt::Line(area);
    hand->setBorderColor(rt::FromVbColor(color));
    hand->setBorderWidth(width);
    return hand;
}

rt::Image *CentrePicture(QWidget *area, const QImage &picture)
{
    auto *image = new rt::Image(area);
    image->setStretch(true);
    image->setPicture(QPixmap::fromImage(picture));
    image->Move(0, 0, PictureTwips, PictureTwips);
    return image;
}

// Starts at 1, so the hidden template at index 0 stays hidden.
void ShowAll(const rt::ControlArray<rt::Label> &marks, bool on)
{
    for (int i = 1; i <= marks.UBound(); ++i)
        marks[i]->setVisible(on);
}

} // namespace

// Creation must come before wiring, because WireHandlers dereferences every control pointer.
Form8::Form8()
{
    setWindowIcon(QIcon(QPixmap::fromImage(DogBadgePicture())));
    CreateControls();
    WireHandlers();
}

// ---- the layout

void Form8::CreateControls()
{
    QWidget *area = client();
    // Command3 starts with the world-mode caption, so the SwitchClockMode at the end of Form_Load
    // turns the window into clock-face mode.
    Command3 = rt::PlaceControl<rt::CommandButton>(area, GotoPrintCaption, 120, 4320, 1815, 375);
    CreateFaceControls(area);
    CreateWorldControls(area);
    CreateDialTemplates(area);
    // A one-second timer. SwitchClockMode turns it on only in world-clock mode.
    Timer1 = new rt::Timer(this, 1000, false);
}

void Form8::CreateFaceControls(QWidget *area)
{
    const QColor magenta = rt::FromVbColor(rt::VbMagenta);
    // The hour runs 1..12 and starts blank, so Combo2_Click and PreviewMinutes read a blank hour
    // as 0. The minute tens run 0..5 and the units 0..9, both starting at "0".
    Combo2 = TimeCombo(area, 5400, 735, 1, 12, QString(), 2, HourRange);
    Label6 = rt::PlaceTransparentLabel(area, QStringLiteral("時"), 6120, 360, 255, 255);
    Label6->setForeColor(magenta);
    Combo3 = TimeCombo(area, 6360, 495, 0, 5, QStringLiteral("0"), 1, MinuteTensRange);
    Combo4 = TimeCombo(area, 6840, 495, 0, 9, QStringLiteral("0"), 1, MinuteUnitsRange);
    // Just right of the minutes' second box, which it would otherwise stand under.
    Label7 = rt::PlaceTransparentLabel(area, QStringLiteral("分"), 7350, 360, 255, 255);
    Label7->setForeColor(magenta);
    Command5 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("登録"), 7560, 240, 735, 375);
    Command6 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("消去"), 8400, 240, 615, 375);

    Frame1 = rt::PlaceControl<rt::Frame>(area, QStringLiteral("表示オプション"), 5400, 720, 1575, 1335);
    Option1 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("針のみ"), 240, 240, 1215, 255);
    Option2 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("数字のみ"), 240, 600, 1215, 255);
    Option3 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("両方"), 240, 960, 1215, 255);
    // Hands-only is the default display kind for a new registration.
    Option1->setValue(true);

    List1 = new rt::ListBox(area);
    List1->Move(7200, 720, 1815, 1290);
    List1->setBackColor(rt::FromVbColor(0x80FFFF));
    Label9 = rt::PlaceTransparentLabel(area, CommentBoxCaption, 5400, 2160, 1215, 255);
    Label9->setAlignment(rt::TextAlign::Right);
    Text1 = new rt::TextBox(area);
    Text1->Move(6720, 2160, 2295, 270);
    // Typing is cut at CommentCharacters, 18 characters.
    Text1->setAccepts(rt::InputRange::Text(CommentCharacters));
    // The lines are joined with CRLF so each InstructionLines entry is its own line in the label.
    Label8 = rt::PlaceTransparentLabel(area, InstructionLines.join(QStringLiteral("\r\n")), 5280, 2520, 3735, 2175);
    Label8->setBorderStyle(rt::Border::FixedSingle);
    // Small enough that each line stays whole and the last one clears the print button.
    Label8->setFont(rt::MakeFont(DialFontName, 8));
    Command4 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("印刷"), 7440, 4200, 1455, 375);
}

void Form8::CreateWorldControls(QWidget *area)
{
    Command1 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("NOW"), 120, 120, 735, 375);
    Command2 = rt::PlaceControl<rt::CommandButton>(area, SummerTimeCaption, 3840, 120, 1335, 375);
    Combo1 = new rt::ComboBox(area);
    Combo1->Move(2880, 4320, 3135, 300);
    for (const City &city : WorldCities())
        Combo1->AddItem(city.name);
    Combo1->setTextSilently(SelectCityCaption);
    Combo1->setAcceptsListTexts();

    // The world labels' captions here are only what they show before the first tick; Form_Load
    // saves them and puts them back after placing.
    Label1 = ReadOutLabel(area, QStringLiteral("Label1"), 11.25);
    Label2 = ReadOutLabel(area, QStringLiteral("Label2"), 11.25);
    Label4 = ReadOutLabel(area, QStringLiteral("Label2"), 11.25);
    Label5 = ReadOutLabel(area, QStringLiteral("Label2"), 11.25);
    Label3 = ReadOutLabel(area, SelectCityCaption, CityLabelPoints);
    Label3->setForeColor(rt::FromVbColor(0x404040));
}

// What the layout holds of the dials: the templates of the marks and rims, the
// centre pictures and the hands; the load builds the dials from them.
void Form8::CreateDialTemplates(QWidget *area)
{
    // One rim template per dial, hidden at index 0 with a border of 3; BuildDial loads member 1 as
    // the visible rim.
    for (auto *rims : {&Shape1, &Shape2}) {
        auto *rim = new rt::Shape(area, rt::ShapeKind::Ellipse);
        rim->setBorderWidth(3);
        rim->setVisible(false);
        rims->add(0, rim);
    }
    // Numeral templates in blue; SetSummerTime later recolours only the right dial's numerals.
    Suuji.add(0, MarkTemplate(area, QStringLiteral("0"), rt::VbBlue));
    Suuji2.add(0, MarkTemplate(area, QStringLiteral("0"), rt::VbBlue));
    dot2.add(0, MarkTemplate(area, QStringLiteral("・"), std::nullopt));
    dot.add(0, MarkTemplate(area, QStringLiteral("・"), std::nullopt));

    Image1 = CentrePicture(area, DogBadgePicture());
    Image2 = CentrePicture(area, FrogPicture());
    Image5 = CentrePicture(area, HalfWatermelonPicture());
    // The half watermelon replaces the frog only in summer time, so it starts hidden.
    Image5->setVisible(false);

    // Each dial gets hour, minute and second hands with widths 7, 3 and 2, so the hour hand is the
    // thickest.
    Ji = Hand(area, rt::VbRed, 7);
    Hun = Hand(area, rt::VbMagenta, 3);
    Byou = Hand(area, SecondHandGreen, 2);
    Ji2 = Hand(area, rt::VbRed, 7);
    Hun2 = Hand(area, rt::VbMagenta, 3);
    Byou2 = Hand(area, SecondHandGreen, 2);
}

void Form8::WireHandlers()
{
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Combo2->Click.connect(this, [this] { Combo2_Click(); });
    Combo3->Click.connect(this, [this] { Combo3_Click(); });
    Combo4->Click.connect(this, [this] { Combo4_Click(); });
    Command5->Click.connect(this, [this] { Command5_Click(); });
    Command6->Click.connect(this, [this] { Command6_Click(); });
    List1->Click.connect(this, [this] { List1_Click(); });
    Command4->Click.connect(this, [this] { Command4_Click(); });
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Combo1->Change.connect(this, [this] { Combo1_Change(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    MouseDown.connect(this, [this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); });
    Timer1->Tick.connect(this, [this] { Timer1_Tick(); });
}

// ---- load: the dials in dial units

void Form8::Form_Load()
{
    // The outer size must be set before Scale, and Scale must come before any MoveInScale,
    // CentreOn or DialPoint conversion, which all read the surface's scale.
    setOuterHeight(5136);
    setOuterWidth(9200);
    surface().Scale(DialLeft, DialTop, DialRight, DialBottom);
    // The read-outs' current captions are saved because PlaceReadOuts and MoveReadOutsOffTheMarks
    // work with the widest readings in place.
    const std::vector<QString> shown = {Label1->Caption(), Label2->Caption(), Label4->Caption(), Label5->Caption()};
    PlaceReadOuts();
    BuildDial(LeftDialX, Suuji, dot2, Shape1);
    BuildDial(RightDialX, Suuji2, dot, Shape2);
    StartHand(*Byou, LeftDialX, SecondHandLength);
    StartHand(*Hun, LeftDialX, PreviewMinuteLength);
    StartHand(*Ji, LeftDialX, PreviewHourLength);
    StartHand(*Byou2, RightDialX, SecondHandLength);
    StartHand(*Hun2, RightDialX, CityMinuteHandLength);
    StartHand(*Ji2, RightDialX, HourHandLength);
    rt::CentreOn(*Image1, surface(), LeftDialX, 0);
    rt::CentreOn(*Image2, surface(), RightDialX, 0);
    rt::CentreOn(*Image5, surface(), RightDialX, 0);
    // This runs after the dials, hands and pictures are placed, because it measures the read-outs
    // against the final positions of the marks and pictures.
    MoveReadOutsOffTheMarks();
    // The read-outs show what they showed until the first tick.
    Label1->setCaption(shown[0]);
    Label2->setCaption(shown[1]);
    Label4->setCaption(shown[2]);
    Label5->setCaption(shown[3]);
    // The hands above the dial's marks, the read-outs above the hands.
    for (rt::Line *hand : {Ji, Hun, Byou, Ji2, Hun2, Byou2})
        hand->ZOrder(0);
    for (rt::Label *readOut : {Label1, Label2, Label3, Label4, Label5})
        readOut->ZOrder(0);
    // Command3 still shows GotoPrintCaption here, so this enters clock-face mode, clears the
    // registrations and leaves the timer off.
    SwitchClockMode();
}

QPointF Form8::ToTwips(QPointF dialPoint) const { return rt::TwipsAt(surface(), dialPoint.x(), dialPoint.y()); }

// Placed once by their top-left corners; a longer caption grows a label to the right, so they
// are placed showing their widest readings.
void Form8::PlaceReadOuts()
{
    // w is Label1's width in dial units, measured before the widest readings are set. Japan's
    // labels are placed from -w/2 and the city's from 1.9 + w/2. With w = 0.4 these would be -0.2
    // and 2.1. The time is placed at -0.5 and the date at -0.3; since y grows upwards, the date
    // sits above the time.
    const double w = Label1->Width() / rt::TwipsAlongX(surface(), 1);
    for (rt::Label *time : {Label1, Label2})
        time->setCaption(WidestTimeReading);
    for (rt::Label *date : {Label4, Label5})
        date->setCaption(WidestDateReading);
    const auto place = [this](rt::Label *label, double left, double top) { rt::MoveInScale(*label, surface(), left, top); };
    place(Label2, -w / 2, -0.5);
    place(Label1, 1.9 + w / 2, -0.5);
    place(Label3, CityLabelLeft, CityLabelTop);
    place(Label4, -w / 2, -0.3);
    place(Label5, 1.9 + w / 2, -0.3);
}

// Each dial's date and time, at their widest readings, moved together by the least that parts
// them from the dial's numerals, dots and centre picture; the dial keeps its size.
void Form8::MoveReadOutsOffTheMarks()
{
    // The farthest the read-outs may be pushed: a quarter of the client height, in pixels.
    const int most = client()->height() / 4;
    clocks::MoveReadOutsClear({Label4, Label2}, DialMarksOf(Suuji, dot2), {Image1->geometry()}, most);
    // Both right-dial pictures are passed because either one may be showing.
    clocks::MoveReadOutsClear({Label5, Label1}, DialMarksOf(Suuji2, dot), {Image2->geometry(), Image5->geometry()}, most);
}

void Form8::BuildDial(double cx, rt::ControlArray<rt::Label> &numerals, rt::ControlArray<rt::Label> &dots,
                      rt::ControlArray<rt::Shape> &rims)
{
    // Each load makes a member from the hidden template, so it has to be shown. Numeral i stands
    // at 30·i degrees, so 12 lands at 360, the same place as 0. Dot i stands at 6·i degrees, 60 of
    // them.
    for (int i = 1; i <= DialMarks; ++i) {
        rt::Label *numeral = numerals.load(i);
        numeral->setVisible(true);
        numeral->setCaption(QString::number(i));
        const QPointF at = DialPoint(cx, DialRadius, 30.0f * i);
        rt::CentreOn(*numeral, surface(), at.x(), at.y());
    }
    for (int i = 1; i <= MinuteMarks; ++i) {
        rt::Label *minuteDot = dots.load(i);
        minuteDot->setVisible(true);
        const QPointF at = DialPoint(cx, DialRadius, 6.0f * i);
        rt::CentreOn(*minuteDot, surface(), at.x(), at.y());
    }
    rt::Shape *rim = rims.load(1);
    rim->setVisible(true);
    // The rim is a 2-by-2 box from (cx−1, 1): a circle of radius 1 dial unit around (cx, 0).
    rt::MoveInScale(*rim, surface(), cx - 1, 1, 2, 2);
    ArrangeDialMarks(cx, numerals, dots, *rim);
}

// The numerals inside the dots, by the least that parts their inks from the dots' and the
// rim's; the whole dial smaller where a control would cover a mark.
void Form8::ArrangeDialMarks(double cx, const rt::ControlArray<rt::Label> &numerals,
                             const rt::ControlArray<rt::Label> &dots, const rt::Shape &rim)
{
    // Control geometry is in pixels, so the centre and radius are turned from twips into pixels.
    // std::abs is needed because y runs downwards in dial units (top 1.1, bottom −1.22), which
    // makes a positive length along y negative in twips.
    const double pixelsPerTwip = rt::detail::WindowScale(*client()) / rt::TwipsPerPixel;
    const QPointF centre = ToTwips({cx, 0}) * pixelsPerTwip;
    const double radius = std::abs(rt::TwipsAlongY(surface(), DialRadius)) * pixelsPerTwip;
    clocks::DialSurroundings around;
    around.rimRadius = QRectF(rim.geometry()).height() / 2;
    around.rimWidth = rim.BorderWidth();
    around.client = client()->rect();
    // These world-clock controls lie near the dials, so their rectangles are what PlaceDialMarks
    // must keep the marks away from.
    for (QWidget *control : std::initializer_list<QWidget *>{Command1, Command2, Combo1, Label3})
        around.controls.push_back(control->geometry());
    clocks::PlaceDialMarks(centre, clocks::RingOf(dots, MinuteMarks, 6, 6, radius),
                           clocks::RingOf(numerals, DialMarks, 30, 30, radius), std::nullopt, around);
}

// A hand starts at its dial's centre and stands at 12 o'clock until a time is shown.
void Form8::StartHand(rt::Line &hand, double cx, double length)
{
    // PointHand takes the line's current first point as the pivot, so both ends are put on the
    // centre first; otherwise the hand would pivot wherever the line was created.
    const QPointF centre = ToTwips({cx, 0});
    hand.setPoints(centre.x(), centre.y(), centre.x(), centre.y());
    PointHand(hand, cx, length, 0);
}

// A hand leaves a gap where it would run over the glyphs of a numeral or a read-out.
void Form8::PointHand(rt::Line &hand, double cx, double length, float degrees)
{
    // Exact equality works because every caller passes LeftDialX or RightDialX itself; any other
    // value picks the right dial's numerals.
    const rt::ControlArray<rt::Label> &numerals = cx == LeftDialX ? Suuji : Suuji2;
    std::vector<const rt::Label *> captions = clocks::Marks(numerals, DialMarks);
    // Twelve numerals and all five read-outs, 17 captions, are checked on either dial.
    captions.insert(captions.end(), {Label1, Label2, Label3, Label4, Label5});
    clocks::SetHandAround(hand, QPointF(hand.X1(), hand.Y1()), ToTwips(DialPoint(cx, length, degrees)), captions);
}

// ---- the two modes

bool Form8::WorldClockShowing() const { return Command3->Caption() == GotoPrintCaption; }

void Form8::SwitchClockMode()
{
    if (WorldClockShowing())
        EnterClockFaceMode();
    else
        EnterWorldClockMode();
    // The mode is already switched when the timer is set, so the timer runs only while the world
    // clock shows.
    Registrations.ResetKinds();
    Timer1->setEnabled(WorldClockShowing());
}

void Form8::EnterClockFaceMode()
{
    Command3->setCaption(GotoWorldCaption);
    setCaption(FaceModeCaption);
    // Entering clock-face mode empties both the list and the registrations, so any times
    // registered before a trip to the world clock are lost.
    Command6_Click();
    ShowWorldControls(false);
    ShowFaceControls(true);
}

void Form8::EnterWorldClockMode()
{
    Command3->setCaption(GotoPrintCaption);
    setCaption(WorldModeCaption);
    ShowFaceControls(false);
    ShowWorldControls(true);
}

void Form8::ShowFaceControls(bool on)
{
    for (QWidget *control : std::initializer_list<QWidget *>{Text1, Label9, Command6, Command5, List1, Frame1, Label8,
                                                             Command4, Combo2, Combo3, Combo4, Label6, Label7})
        control->setVisible(on);
}

// The right dial, the second hand of the left one, and the world clock's own controls.
void Form8::ShowWorldControls(bool on)
{
    // The left dial's rim, numerals and hour and minute hands stay visible in both modes; only its
    // second hand belongs to the world clock.
    for (QWidget *control : std::initializer_list<QWidget *>{Byou, Shape2[1], Ji2, Hun2, Byou2, Command2, Command1,
                                                             Combo1, Label1, Label2, Label3, Label4, Label5})
        control->setVisible(on);
    ShowAll(Suuji2, on);
    ShowAll(dot, on);
    // Any non-zero summer-time offset picks the watermelon over the frog.
    const bool summer = World.summerTimeOffset != 0;
    Image2->setVisible(on && !summer);
    Image5->setVisible(on && summer);
}

void Form8::Command3_Click() { SwitchClockMode(); }

// ---- clock-face mode: preview, registrations, print

void Form8::Combo2_Click()
{
    // Only the hour hand moves here; a blank or unreadable hour counts as 0.
    PointHand(*Ji, LeftDialX, PreviewHourLength, PreviewHourAngle(rt::NumberShown(*Combo2).value_or(0)));
}

void Form8::Combo3_Click() { PreviewMinutes(); }

void Form8::Combo4_Click() { PreviewMinutes(); }

// The minute hand to the minutes set, the hour hand on by them.
void Form8::PreviewMinutes()
{
    // PreviewAngles takes the hour and the minutes built from the two minute boxes, so the hour
    // hand moves past the hour as the minutes grow.
    const HandAngles angles = PreviewAngles(rt::NumberShown(*Combo2).value_or(0), MinutesOf(Combo3->Text(), Combo4->Text()));
    PointHand(*Hun, LeftDialX, PreviewMinuteLength, angles.minute);
    PointHand(*Ji, LeftDialX, PreviewHourLength, angles.hour);
}

// Option2 is checked before Option3, and HandsOnly is returned when neither of them is set.
short Form8::ChosenDisplayKind() const
{
    if (Option2->Value())
        return TimeTextOnly;
    if (Option3->Value())
        return HandsAndText;
    return HandsOnly;
}

void Form8::Command5_Click()
{
    // Once the registrations are full, a click does nothing and gives no message.
    if (Registrations.Full())
        return;
    const std::optional<ClockTime> time = ReadClockTime(Combo2->Text(), Combo3->Text(), Combo4->Text());
    // An unreadable time shows the range message and registers nothing; the comment is kept for
    // the next try.
    if (!time) {
        rt::MsgBox(ClockTimeRangeMessage, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    Registrations.Register(*time, Text1->Text(), ChosenDisplayKind());
    // The new registration is last, so its row text goes at the end of List1; this keeps list rows
    // and registrations in the same order, which List1_Click depends on.
    List1->AddItem(Registrations.RowText(Registrations.Count() - 1));
    Text1->setText(QString());
}

void Form8::Command6_Click()
{
    List1->Clear();
    Registrations.Clear();
}

void Form8::List1_Click()
{
    // Clicking a row removes it from the list and from Registrations at the same index; −1 means
    // no row is selected.
    const int row = List1->ListIndex();
    if (row < 0)
        return;
    List1->RemoveItem(row);
    Registrations.RemoveAt(row);
}

void Form8::Command4_Click()
{
    // The registrations are kept after printing; only the time boxes are reset.
    const ClockFaceSheetInput input{Registrations.Rows()};
    const bool printed = PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&input](rt::Printer &printer) {
        rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
        DrawClockFaceSheet(printer, input);
    });
    // A failed print leaves the time boxes as they were.
    if (!printed)
        return;
    Combo3->setText(QStringLiteral("0"));
    Combo4->setText(QStringLiteral("0"));
    Combo2->setText(QString());
}

// ---- world-clock mode

void Form8::Combo1_Click()
{
    // An out-of-range index keeps the previous offset but still refits the label with the combo's
    // text.
    const int index = Combo1->ListIndex();
    const std::vector<City> &cities = WorldCities();
    if (index >= 0 && index < static_cast<int>(cities.size()))
        World.cityOffsetHours = cities[index].hours;
    const std::vector<const rt::Label *> marks = DialMarksOf(Suuji2, dot);
    const std::vector<QRect> pictures = {Image2->geometry(), Image5->geometry()};
    FitCityLabel(
        *Label3, [&](bool nameBroken) { return CityLabelText(Combo1->Text(), World.cityOffsetHours, nameBroken); },
        [&] {
            // Each trial puts the label back at its own place before checking, because
            // MoveReadOutsClear may have moved it. With 0 as the most it may move, it stands clear
            // only where it is, and it must also end left of the client's right edge.
            rt::MoveInScale(*Label3, surface(), CityLabelLeft, CityLabelTop);
            return clocks::MoveReadOutsClear({Label3}, marks, pictures, 0) && Label3->geometry().right() < client()->width();
        });
}

// A city typed whole is the city picked; any other text leaves the city as it was.
void Form8::Combo1_Change()
{
    if (Combo1->ListIndex() >= 0)
        Combo1_Click();
}

void Form8::Command1_Click()
{
    // A zero shift returns both dials to the present hour.
    World.hourShift = 0;
    DrawWorldClocks();
}

void Form8::Command2_Click()
{
    // SummerTimeCaption showing means regular time is in force, so the click turns summer time on;
    // otherwise it turns it off.
    SetSummerTime(Command2->Caption() == SummerTimeCaption);
    DrawWorldClocks();
}

void Form8::SetSummerTime(bool on)
{
    World.summerTimeOffset = on ? 1 : 0;
    Image5->setVisible(on);
    Image2->setVisible(!on);
    Command2->setCaption(on ? RegularTimeCaption : SummerTimeCaption);
    // The right dial's numerals are red in summer time and blue otherwise; the left dial's stay as
    // they are.
    const QColor numerals = rt::FromVbColor(on ? rt::VbRed : rt::VbBlue);
    for (int i = 1; i <= DialMarks; ++i)
        Suuji2[i]->setForeColor(numerals);
}

// A click steps both hour hands, only while the world clock shows.
void Form8::Form_MouseDown(int button, int shift, double x, double y)
{
    // In clock-face mode, clicks on the window leave the shift and the hands unchanged.
    if (!WorldClockShowing())
        return;
    // StepHourShift gets the mouse button, so which button steps which way is decided there; every
    // click redraws at once, without waiting for the tick.
    World.hourShift = StepHourShift(World.hourShift, button);
    DrawWorldClocks();
}

void Form8::Timer1_Tick() { DrawWorldClocks(); }

void Form8::DrawWorldClocks()
{
    // Both readings come from the present time taken as Japan's time, with World's city offset,
    // summer time and hour shift applied. The left dial's minute hand here uses
    // LocalMinuteHandLength, not the preview length used in clock-face mode.
    const WorldClockReading reading = ReadWorldClock(JapanTimeOf(rt::Now()), World);
    PointHand(*Byou2, RightDialX, SecondHandLength, reading.citySecond);
    PointHand(*Hun2, RightDialX, CityMinuteHandLength, reading.cityMinute);
    PointHand(*Ji2, RightDialX, HourHandLength, reading.cityHour);
    PointHand(*Byou, LeftDialX, SecondHandLength, reading.localSecond);
    PointHand(*Hun, LeftDialX, LocalMinuteHandLength, reading.localMinute);
    PointHand(*Ji, LeftDialX, HourHandLength, reading.localHour);
    Label2->setCaption(reading.localTime);
    Label1->setCaption(reading.cityTime);
    Label4->setCaption(reading.localDate);
    Label5->setCaption(reading.cityDate);
}

// ---- closing

void Form8::Form_Unload(rt::UnloadMode)
{
    // Stops the ticks so DrawWorldClocks is not run after unload.
    Timer1->setEnabled(false);
}
