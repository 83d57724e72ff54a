/*
 * Builds and runs the shape drawing window. The kind options choose which control group shows
 * (sides, circle or free polygon points), and 描画 draws the chosen figure on a pixel-scaled picture
 * and records it in m_drawing. 登録 copies that drawing into the next free slot of m_slots, and 印刷
 * lays out the registered slots through DrawShapeSheet at the divisor the scale options set. The
 * constructor only builds and wires the controls; Form_Load then draws the grid, starts in free
 * polygon mode, empties the slots and picks 30 per cent. Slider ranges follow the typed lengths
 * through the text change handlers.
 */
#include "tools/figures/shape_drawing_window.h"

#include "common/colors.h"
#include "common/input_refusal.h"
#include "common/messagebox.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "tools/figures/shape_drawing_sheet.h"

using namespace figures;

namespace {

// The title shows whole in its box and prints on one line.
constexpr int TitleCharacters = 30;

const QColor Black(Qt::black);

// 取り消し also plots in this colour over a withdrawn point, so its dot takes the grid's colour rather
// than the white background.
QColor GridColor() { return rt::FromVbColor(rt::VbGreen); }

rt::TextBox *PlaceCentredTextBox(QWidget *parent, const QString &text, double left, double top, double width,
                                 double height)
{
    rt::TextBox *box = rt::PlaceControl<rt::TextBox>(parent, text, left, top, width, height);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// No range is set here; the kind options and the length handlers give the slider one.
rt::Slider *PlaceSlider(QWidget *parent, double left, double top, double width, double height)
{
    auto *slider = new rt::Slider(parent);
    slider->Move(left, top, width, height);
    return slider;
}

// The read-out starts empty; MouseMove fills it and moves it, in free polygon mode only.
rt::Label *PlaceReadout(QWidget *parent, double left, double top, double width, double height)
{
    rt::Label *label = rt::PlaceTransparentLabel(parent, QString(), left, top, width, height);
    label->setForeColor(rt::FromVbColor(rt::VbRed));
    label->setAlignment(rt::TextAlign::Center);
    return label;
}

} // namespace

// The controls exist and are wired once construction ends, but the grid, the visible groups, the
// slots and the scale choice wait for Form_Load.
Form10::Form10()
{
    setCaption(QStringLiteral("図形描画"));
    setClientSize(7950, 4995);
    CreateControls();
    WireEvents();
}

// ---- building

void Form10::CreateControls()
{
    CreateKindOptions();
    CreateSideGroup();
    CreateCircleGroup();
    CreatePolygonGroup();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("描画"), 120, 4320, 975, 495);
    Command2 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("消す"), 1200, 4320, 615, 495);
    CreatePictureArea();
    CreateSlotColumn();
}

void Form10::CreateKindOptions()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QString(), 240, 120, 1455, 1335);
    // Only Option1 is a child of the frame; Options 2 to 4 sit on the client area, and each kind's
    // click handler clears the other options' values itself.
    Option1 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("三角形"), 120, 240, 975, 255);
    Option2 = rt::PlaceControl<rt::OptionButton>(client(), QStringLiteral("四角形"), 360, 600, 975, 255);
    Option3 = rt::PlaceControl<rt::OptionButton>(client(), QStringLiteral("円・扇形"), 360, 840, 975, 255);
    Option4 = rt::PlaceControl<rt::OptionButton>(client(), QStringLiteral("なし"), 360, 1080, 975, 255);
}

void Form10::CreateSideGroup()
{
    // Wide enough for the caption on one line in the installed face.
    Label1 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("高さ・たて"), 120, 1560, 840, 255);
    Text1 = PlaceCentredTextBox(client(), QStringLiteral("200"), 960, 1560, 975, 270);
    // Slider2 sits under the height box and Slider1 under the base box: Text1_Change bounds
    // Slider2 and Text2_Change bounds Slider1.
    Slider2 = PlaceSlider(client(), 120, 2040, 1815, 255);
    Label2 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("底辺・よこ"), 120, 2760, 855, 255);
    Text2 = PlaceCentredTextBox(client(), QStringLiteral("200"), 960, 2760, 975, 270);
    Slider1 = PlaceSlider(client(), 120, 3240, 1815, 255);
    Command6 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("二等辺三角形"), 360, 3600, 1455, 255);
    Command7 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("正三角形"), 360, 3960, 1455, 255);
    Text1->setAccepts(TypedNumberRange);
    Text2->setAccepts(TypedNumberRange);
    m_sideGroup = {Label1, Text1, Slider1, Label2, Text2, Slider2, Command6, Command7};
}

void Form10::CreateCircleGroup()
{
    Label3 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("R半径"), 360, 2160, 615, 255);
    Text3 = PlaceCentredTextBox(client(), QStringLiteral("200"), 360, 2400, 1335, 270);
    Label4 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("θ中心角"), 360, 2880, 735, 255);
    Text4 = PlaceCentredTextBox(client(), QStringLiteral("180"), 360, 3120, 1335, 270);
    // The radius is taken from 1 and the angle from 0 to 360, the same bounds DrawSector checks
    // again after rounding.
    Text3->setAccepts(SectorRadiusRange);
    Text4->setAccepts(SectorAngleRange);
    // ShowCircleControls and HideCircleControls toggle these four together.
    m_circleGroup = {Label3, Text3, Label4, Text4};
}

void Form10::CreatePolygonGroup()
{
    Label10 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("ポリゴン設定"), 360, 1920, 1095, 255);
    Label7 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("P x座標"), 480, 2280, 1095, 255);
    // Both point boxes start at 0, and each clicked point rewrites them.
    Text5 = PlaceCentredTextBox(client(), QStringLiteral("0"), 480, 2520, 1095, 270);
    Label8 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("P ｙ座標"), 480, 2880, 1095, 255);
    Text6 = PlaceCentredTextBox(client(), QStringLiteral("0"), 480, 3120, 1095, 270);
    Command3 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("P設定"), 120, 3720, 735, 375);
    Command8 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("取り消し"), 960, 3720, 855, 375);
    Text5->setAccepts(TypedNumberRange);
    Text6->setAccepts(TypedNumberRange);
    m_polygonGroup = {Label10, Label7, Text5, Label8, Text6, Command3, Command8};
}

void Form10::CreatePictureArea()
{
    Text7 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("タイトル"), 2400, 120, 3975, 495);
    Text7->setAccepts(rt::InputRange::Text(TitleCharacters));
    Label5 = PlaceReadout(client(), 3120, 600, 735, 255);
    Label6 = PlaceReadout(client(), 1800, 1920, 615, 375);
    Picture1 = new rt::PictureBox(client());
    Picture1->Move(2400, 840, 3975, 3975);
    // With the pixel scale, mouse coordinates, the 20-pixel grid, snapping and the stored points
    // all share one unit.
    Picture1->SetScaleMode(rt::ScalePixels);
    // A 2-wide line at 6600, with a white one 30 to its left, separates the slot column from the
    // picture.
    Line1 = new rt::Line(client(), 6600, 0, 6600, 5280);
    Line1->setBorderWidth(2);
    Line2 = new rt::Line(client(), 6570, 0, 6570, 5280);
    Line2->setBorderWidth(2);
    Line2->setBorderColor(Qt::white);
}

void Form10::CreateSlotColumn()
{
    for (int k = 0; k < SlotCount; ++k) {
        // 270 twips high: the installed face's line is 16 pixels at 11.25 points. The caption
        // starts right under the top border (no indent), so its foot stays above the bottom one.
        rt::Label *label = Label9.add(
            k, rt::PlaceControl<rt::Label>(client(), QStringLiteral("未登録"), 6720, 120 + 360 * k, 1095, 270));
        label->setBorderStyle(rt::Border::FixedSingle);
        label->setIndent(0);
        label->setAlignment(rt::TextAlign::Center);
        label->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
        label->setFontSize(11.25);
    }
    Command4 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("登録"), 6720, 2280, 1095, 495);
    Frame2 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("印刷倍率"), 6720, 2880, 1095, 1335);
    Option5 = rt::PlaceControl<rt::OptionButton>(Frame2, QStringLiteral("100％"), 120, 240, 855, 255);
    // As high as the other options, so that its circle shows whole, and centred where the
    // 180-twip option of the layout stood (top 650).
    Option6 = rt::PlaceControl<rt::OptionButton>(Frame2, QStringLiteral("５０％"), 120, 612.5, 855, 255);
    Option7 = rt::PlaceControl<rt::OptionButton>(Frame2, QStringLiteral("３０％"), 120, 960, 855, 255);
    Command5 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 6720, 4320, 1095, 495);
    // Printing stays off until ShowSlotLabels finds slot 0 registered.
    Command5->setEnabled(false);
}

void Form10::WireEvents()
{
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option5->Click.connect(this, [this] { Option5_Click(); });
    Option6->Click.connect(this, [this] { Option6_Click(); });
    Option7->Click.connect(this, [this] { Option7_Click(); });
    Text1->Change.connect(this, [this] { Text1_Change(); });
    Text2->Change.connect(this, [this] { Text2_Change(); });
    Slider1->Click.connect(this, [this] { Slider1_Click(); });
    Slider2->Click.connect(this, [this] { Slider2_Click(); });
    // The first two event arguments are dropped; x and y arrive in the picture's pixel scale.
    Picture1->MouseDown.connect(this, [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });
    Picture1->MouseMove.connect(this, [this](int, int, double x, double y) { Picture1_MouseMove(x, y); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Command4->Click.connect(this, [this] { Command4_Click(); });
    Command5->Click.connect(this, [this] { Command5_Click(); });
    Command6->Click.connect(this, [this] { Command6_Click(); });
    Command7->Click.connect(this, [this] { Command7_Click(); });
    Command8->Click.connect(this, [this] { Command8_Click(); });
}

void Form10::Form_Load()
{
    Picture1->SetBackColor(Qt::white);
    DrawGrid();
    HideSideControls();
    HideCircleControls();
    // No kind option is set yet, so FreePolygonMode holds and the polygon group is the one shown.
    ShowPolygonControls();
    ResetSlots();
    Option7->setValue(true);
}

// ---- control groups and the picture

void Form10::SetGroupVisible(const std::vector<QWidget *> &group, bool visible)
{
    for (QWidget *control : group)
        control->setVisible(visible);
}

void Form10::ShowCircleControls()
{
    SetGroupVisible(m_circleGroup, true);
    // While the circle group shows, 100 per cent cannot be picked; hiding the group enables it
    // again.
    Option5->setEnabled(false);
}

void Form10::HideCircleControls()
{
    SetGroupVisible(m_circleGroup, false);
    Option5->setEnabled(true);
}

void Form10::DrawGrid()
{
    const double width = Picture1->ScaleWidth();
    const double height = Picture1->ScaleHeight();
    // Lines run at 20, 40, ... 300 pixels each way, twice the 10-pixel step that clicks snap to.
    for (int i = 1; i <= 15; ++i) {
        Picture1->Line(20 * i, 0, 20 * i, height, GridColor());
        Picture1->Line(0, 20 * i, width, 20 * i, GridColor());
    }
}

void Form10::ClearDrawing()
{
    // The points go but the kind stays; Cls also erases the grid, hence the redraw.
    m_drawing.pointCount = 0;
    Picture1->Cls();
    DrawGrid();
}

// Option4_Click clears all four kind options, Option4 included, so this mode means that none of
// the first three is set.
bool Form10::FreePolygonMode() const { return !Option1->Value() && !Option2->Value() && !Option3->Value(); }

void Form10::SetSliderRange(rt::Slider *slider, int end1, int end2)
{
    // The ends are sorted first, so a pair such as (150, 0) still gives 0 to 150.
    const SliderRange range = OrderedRange(end1, end2);
    slider->setRange(range.min, range.max);
}

// ---- kind options

void Form10::Option1_Click()
{
    EnterSideMode(QStringLiteral("二等辺三角形"), QStringLiteral("正三角形"));
    Option2->setValue(false);
    Option3->setValue(false);
    // With h = 120, Slider1 runs from -120 to 120 and Slider2 from 0 to 120; in TriangleCorners,
    // Slider1 moves C across and Slider2 lifts B.
    if (const std::optional<int> h = TypedWholeNumber(Text1)) {
        SetSliderRange(Slider1, -*h, *h);
        SetSliderRange(Slider2, 0, *h);
    }
    ResetSideSettings();
}

void Form10::Option2_Click()
{
    EnterSideMode(QStringLiteral("ひし形"), QStringLiteral("台形"));
    Option1->setValue(false);
    Option3->setValue(false);
    // Slider1 shifts A right along the top by at most the base; Slider2 shifts C sideways by up to
    // the height either way.
    if (const std::optional<int> b = TypedWholeNumber(Text2))
        SetSliderRange(Slider1, 0, *b);
    if (const std::optional<int> h = TypedWholeNumber(Text1))
        SetSliderRange(Slider2, -*h, *h);
    ResetSideSettings();
}

// The side group shown with the special shapes' captions of the kind.
void Form10::EnterSideMode(const QString &firstShape, const QString &secondShape)
{
    ShowSideControls();
    HideCircleControls();
    HidePolygonControls();
    Command6->setCaption(firstShape);
    Command7->setCaption(secondShape);
}

// Sliders at 0, no point, both lengths "200" (their change handlers set the ranges again).
void Form10::ResetSideSettings()
{
    Slider1->setValue(0);
    Slider2->setValue(0);
    m_drawing.pointCount = 0;
    Text1->setText(QStringLiteral("200"));
    Text2->setText(QStringLiteral("200"));
}

void Form10::Option3_Click()
{
    HideSideControls();
    ShowCircleControls();
    HidePolygonControls();
    Option1->setValue(false);
    Option2->setValue(false);
    // The radius box is set to 100 while the angle keeps what was typed; the sliders and points
    // are cleared, but the picture is not.
    Text3->setText(QStringLiteral("100"));
    Slider1->setValue(0);
    Slider2->setValue(0);
    m_drawing.pointCount = 0;
}

void Form10::Option4_Click()
{
    HideSideControls();
    HideCircleControls();
    ShowPolygonControls();
    // Option4's own value is cleared too, so no option shows as chosen in polygon mode.
    for (rt::OptionButton *option : {Option1, Option2, Option3, Option4})
        option->setValue(false);
    Picture1->Cls();
    m_drawing.pointCount = 0;
    DrawGrid();
}

// ---- lengths and sliders

void Form10::Text1_Change()
{
    // Slider2's lower end stays: a quadrilateral's range of -200 to 200 becomes -200 to 150 when
    // 150 is typed. A box that shows no number leaves the range alone.
    if (const std::optional<int> height = TypedWholeNumber(Text1))
        SetSliderRange(Slider2, Slider2->Min(), *height);
}

void Form10::Text2_Change()
{
    // The range is always symmetric, in either side mode: a base of 180 gives -180 to 180,
    // although Option2_Click started it at 0.
    if (const std::optional<int> base = TypedWholeNumber(Text2))
        SetSliderRange(Slider1, -*base, *base);
}

std::optional<int> Form10::TypedWholeNumber(const rt::TextBox *box)
{
    const std::optional<double> value = rt::NumberShown(*box);
    if (!value)
        return std::nullopt;
    // Halves go to even: 172.5 gives 172 and 173.5 gives 174.
    return static_cast<int>(rt::RoundHalfEven(*value));
}

std::optional<QPointF> Form10::ReadTypedPair(const rt::TextBox *first, const rt::TextBox *second) const
{
    // The second box is read only when the first succeeds, so a failing first box stops the read
    // before the second.
    const std::optional<double> x = rt::ReadNumber(CaptionOf(first), *first);
    if (!x)
        return std::nullopt;
    const std::optional<double> y = rt::ReadNumber(CaptionOf(second), *second);
    if (!y)
        return std::nullopt;
    return QPointF(*x, *y);
}

// The caption over a typed box, by which a refusal names it.
QString Form10::CaptionOf(const rt::TextBox *box) const
{
    const std::pair<const rt::TextBox *, const rt::Label *> captions[] = {
        {Text1, Label1}, {Text2, Label2}, {Text3, Label3}, {Text4, Label4}, {Text5, Label7}, {Text6, Label8}};
    for (const auto &[typed, caption] : captions) {
        if (typed == box)
            return caption->Caption();
    }
    return QString();
}

std::optional<SideSettings> Form10::ReadSides() const
{
    const std::optional<QPointF> lengths = ReadTypedPair(Text1, Text2);
    if (!lengths)
        return std::nullopt;
    // The lengths go in unrounded, height first; TriangleCorners and QuadrilateralCorners round
    // each coordinate.
    return SideSettings{lengths->x(), lengths->y(), Slider1->Value(), Slider2->Value()};
}

// Clears the picture and draws the triangle or quadrilateral of the side group; in the other
// modes only clears. Runs from 描画 and the slider clicks only: the picture keeps its image.
void Form10::Picture1_Paint()
{
    const bool sideMode = Option1->Value() || Option2->Value();
    std::optional<SideSettings> sides;
    // Unreadable lengths return before Cls, so the picture keeps its last image.
    if (sideMode && !(sides = ReadSides()))
        return;
    // Cls also removes the grid, which this path does not redraw.
    Picture1->Cls();
    if (sideMode)
        DrawSideFigure(*sides);
}

void Form10::DrawSideFigure(const SideSettings &sides)
{
    const bool triangle = Option1->Value();
    const std::array<QPoint, 4> corners = triangle ? TriangleCorners(sides) : QuadrilateralCorners(sides);
    // TriangleCorners already closes at A; the quadrilateral's outline gets A appended, five
    // points for four sides.
    std::vector<QPointF> outline(corners.begin(), corners.end());
    if (!triangle)
        outline.push_back(corners[0]);
    Picture1->SetForeColor(Black);
    Picture1->Polyline(outline);
    // The corners are stored each time the side figure is drawn, so 登録 takes the figure shown
    // last.
    m_drawing.StoreCorners(corners, triangle ? 3 : 4, triangle ? TriangleKind : QuadrilateralKind);
}

void Form10::Command6_Click()
{
    if (Option1->Value()) {
        // With base 200 the range is -200 to 200, so Slider1 goes to -100 and C.x = 210 - 100 =
        // 110, above the base's midpoint.
        Slider1->setValue(-HalfOf(Slider1->Max()));
    } else if (Option2->Value()) {
        // With base 200 (range 0 to 200), Slider1 goes to 100 and puts A at 110; Slider2 goes to
        // -100, which brings C.x back to 110.
        Slider1->setValue(HalfOf(Slider1->Max()));
        Slider2->setValue(-HalfOf(Slider1->Max()));
    }
}

void Form10::Command7_Click()
{
    if (Option1->Value()) {
        // The base is read with its caption, so an unreadable base stops the handler before
        // anything changes.
        const std::optional<double> base = rt::ReadNumber(CaptionOf(Text2), *Text2);
        if (!base)
            return;
        ClearDrawing();
        Slider1->setValue(-HalfOf(Slider1->Max()));
        // A base of 200 gives "173.2"; Text1_Change then bounds Slider2 by 173 before Slider2 is
        // zeroed.
        Text1->setText(EquilateralHeightText(*base));
        Slider2->setValue(0);
    } else if (Option2->Value()) {
        ClearDrawing();
        // With both lengths at 150 this gives A (70, 10), B (160, 10), C (220, 160) and D (10,
        // 160); setting Text2 resets Slider1's range to -150 to 150, which still holds 60.
        Slider1->setValue(TrapezoidSliderValue);
        Text1->setText(TrapezoidLengthText);
        Slider2->setValue(TrapezoidSliderValue);
        Text2->setText(TrapezoidLengthText);
    }
}

// ---- 描画 and 消す

void Form10::Command1_Click()
{
    // Sector mode goes round Picture1_Paint, which would only clear the picture in this mode.
    if (Option3->Value()) {
        DrawSector();
        return;
    }
    Picture1_Paint();
    if (FreePolygonMode())
        DrawPolygonOutline();
}

void Form10::DrawSector()
{
    const std::optional<QPointF> typed = ReadTypedPair(Text3, Text4);
    if (!typed)
        return;
    // The values are rounded after the typed-range check: radius 100 and angle 90 give centre 110
    // and an end near -1.5708 radians.
    const int r = static_cast<int>(rt::RoundHalfEven(typed->x()));
    const int theta = static_cast<int>(rt::RoundHalfEven(typed->y()));
    if (!IsDrawableSector(r, theta)) {
        rt::MsgBox(BadSectorMessage);
        return;
    }
    // The kind, radius and angle change only after the check passes, so a refused input keeps the
    // previous drawing's values.
    Picture1->Cls();
    m_drawing.kind = CircleKind;
    m_drawing.radius = r;
    m_drawing.centralAngle = theta;
    const SectorArc arc = SectorOf(r, theta);
    Picture1->Circle(arc.centre, arc.centre, arc.radius, Black, arc.start, arc.end);
}

void Form10::DrawPolygonOutline()
{
    // The kind is set before the emptiness check, so a drawing of fewer than two points still
    // registers as a polygon.
    m_drawing.kind = PolygonKind;
    const std::vector<QPointF> outline = m_drawing.ClosedPolygon();
    if (outline.empty())
        return;
    Picture1->SetForeColor(Black);
    Picture1->Polyline(outline);
}

void Form10::Command2_Click() { ClearDrawing(); }

// ---- points

bool Form10::AddPoint(QPointF plotted, QPoint stored)
{
    // At the 29-point limit nothing is stored or plotted.
    if (!m_drawing.AddPolygonPoint(stored)) {
        rt::MsgBox(TooManyPointsMessage);
        return false;
    }
    Picture1->SetDrawWidth(2);
    // Clicked points plot where they are stored; typed points plot at their unrounded values but
    // are stored rounded.
    Picture1->PSet(plotted.x(), plotted.y(), Black);
    return true;
}

void Form10::Picture1_MouseDown(double x, double y)
{
    if (FreePolygonMode()) {
        // A click at (123.4, 87.6) rounds to (123, 88) and snaps to (120, 90).
        const QPoint snapped(SnapToGrid(static_cast<int>(rt::RoundHalfEven(x))),
                             SnapToGrid(static_cast<int>(rt::RoundHalfEven(y))));
        if (AddPoint(snapped, snapped)) {
            // The boxes show the snapped point, which is where 取り消し paints its dot.
            Text5->setText(QString::number(snapped.x()));
            Text6->setText(QString::number(snapped.y()));
        }
    }
    // These two steps run on every click, in any mode, even when the point was refused.
    Picture1->SetDrawWidth(1);
    Command8->setEnabled(true);
}

void Form10::Picture1_MouseMove(double x, double y)
{
    if (!FreePolygonMode())
        return;
    Label5->setCaption(PointerXReadout(x));
    // Label5 sits 12 pixels left of the pointer, converted to the window's units and added to the
    // picture's own position.
    Label5->setLeft(Picture1->Left() + rt::PixelsToTwips(x - 12));
    Label6->setCaption(PointerYReadout(y));
    Label6->setTop(Picture1->Top() + rt::PixelsToTwips(y));
}

void Form10::Command3_Click()
{
    const std::optional<QPointF> typed = ReadTypedPair(Text5, Text6);
    if (!typed)
        return;
    // The point is stored rounded in the QPoint outline; AddPoint plots the unrounded pair.
    const QPoint stored(static_cast<int>(rt::RoundHalfEven(typed->x())), static_cast<int>(rt::RoundHalfEven(typed->y())));
    if (AddPoint(*typed, stored))
        Command8->setEnabled(true);
}

// Plots a grid-green dot over the point in the boxes and drops the last point.
void Form10::Command8_Click()
{
    if (m_drawing.pointCount <= 0)
        return;
    const std::optional<QPointF> typed = ReadTypedPair(Text5, Text6);
    if (!typed)
        return;
    Picture1->SetDrawWidth(2);
    // The dot lands on the point in the boxes, which is the last point added only while the boxes
    // still show it.
    Picture1->PSet(typed->x(), typed->y(), GridColor());
    m_drawing.TakeBackPoint();
    Picture1->SetDrawWidth(1);
    // One withdrawal is allowed per added point: the button comes back with the next click or P設定.
    Command8->setEnabled(false);
}

// ---- slots, scale and print

void Form10::ShowSlotLabels()
{
    for (int k = 0; k < SlotCount; ++k) {
        rt::Label *label = Label9[k];
        const bool registered = m_slots.slot(k).registered;
        label->setCaption(registered ? QStringLiteral("登録") : QStringLiteral("未登録"));
        label->setBackColor(rt::FromVbColor(registered ? rt::VbGreen : rt::VbWindowBackground));
    }
    // Printing is enabled once slot 0 holds a figure, and nothing here disables it again.
    if (m_slots.slot(0).registered)
        Command5->setEnabled(true);
}

void Form10::ResetSlots()
{
    // Reset also empties the drawing's kind and point count, so the next figure starts fresh.
    m_slots.Reset(m_drawing);
    ShowSlotLabels();
}

void Form10::Command4_Click()
{
    // With all six slots full, nothing changes and the labels stay as they are.
    if (m_slots.Register(m_drawing))
        ShowSlotLabels();
}

void Form10::Option5_Click()
{
    // Divisor 1 prints full size on a landscape sheet; 登録 is turned off at this scale and on again
    // at 50 or 30 per cent.
    m_printDivisor = 1;
    Command4->setEnabled(false);
}

void Form10::Option6_Click()
{
    m_printDivisor = 2;
    Command4->setEnabled(true);
}

void Form10::Option7_Click()
{
    m_printDivisor = 3;
    Command4->setEnabled(true);
}

void Form10::Command5_Click()
{
    // The title, divisor and slots are copied at the moment of the click.
    const ShapeSheetInput sheet{Text7->Text(), m_printDivisor, m_slots.all()};
    const bool printed = PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&](rt::Printer &printer) {
        // The page is landscape at divisor 1 and portrait otherwise, in millimetre scale, with the
        // sheet's line width of 2.
        rt::PrintPageSetup(printer, ShapeSheetOrientation(sheet.printDivisor), rt::ScaleMillimeters,
                           ShapeSheetLineWidth);
        DrawShapeSheet(printer, sheet);
    });
    // The slots clear only after a successful print, so a failed one keeps the figures for another
    // try.
    if (printed)
        ResetSlots();
}
