/*
 * Builds the circles-and-polygons window and reacts to its controls. The constructor creates a
 * millimetre canvas covering the whole client area, then the controls, then connects each
 * control's event to its handler. Each layer button goes through ToggleLayer, which draws its
 * layer in black or paints it over in grey and records the state in m_layers. Choosing a radius
 * from the list or changing n clears the canvas and switches every layer off. The two mode
 * pictures swap visibility, which ChordMode reads. At print, SheetInput gathers the boxes,
 * SheetRefusal vets them, and only then is the sheet drawn on the printer.
 */
#include "tools/figures/circles_polygons_window.h"

#include "common/colors.h"
#include "common/input_refusal.h"
#include "common/drawing/printer.h"
#include "common/messagebox.h"
#include "common/numbers.h"

#include <QPainter>

#include <limits>

using namespace figures;

namespace {

// The instruction shows whole in its box and prints on one line.
constexpr int InstructionCharacters = 32;

const QColor Black(Qt::black);
const QColor Red(Qt::red);
// The window's background colour, shared by the canvas, the labels and the instruction box;
// ToggleLayer redraws a layer in it to erase it.
const QColor Grey = rt::FromVbColor(rt::VbGrey);
const QString UndoCaption = QStringLiteral("UnDo");
const QString FittingCaption = QStringLiteral("描画可能数");
const QString StackedCaption = QStringLiteral("描画数");
// Side in pixels of the square images made for the two mode pictures.
constexpr int PictureSize = 32;

// The mode pictures: a ball-shaped character with eyes, a smile and two feet, in the colour.
QPixmap BallCharacter(const QColor &body)
{
    // Filled transparent, so that only the drawn character covers whatever stands behind the
    // picture.
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(body.darker(160), 1));
    painter.setBrush(body.darker(130));
    // The feet come before the body: the body, centred at y 14.5 with radius 12.5, reaches down to
    // y 27 and hides the tops of the feet, which span y 25.5 to 30.5.
    painter.drawEllipse(QPointF(10, 28), 5, 2.5);
    painter.drawEllipse(QPointF(22, 28), 5, 2.5);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(16, 14.5), 12.5, 12.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(11.5, 11), 3.2, 4);
    painter.drawEllipse(QPointF(20.5, 11), 3.2, 4);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(12.3, 12), 1.6, 2.2);
    painter.drawEllipse(QPointF(21.3, 12), 1.6, 2.2);
    painter.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts 20° below the right-hand side
    // and sweeps 140° clockwise through the bottom, giving a smile.
    painter.drawArc(QRectF(11, 13, 10, 8), -20 * 16, -140 * 16);
    // The painter is ended before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

rt::Label *PlaceLabel(QWidget *parent, const QString &caption, double left, double top, double width,
                      double height, double points)
{
    rt::Label *label = rt::PlaceControl<rt::Label>(parent, caption, left, top, width, height);
    label->setFontSize(points);
    label->setBackColor(Grey);
    return label;
}

rt::Slider *PlaceColourSlider(QWidget *parent, double top)
{
    auto *slider = new rt::Slider(parent);
    // All three sliders share this left edge and size; only their top differs.
    slider->Move(4560, top, 1935, 255);
    // The range of one QColor component, as ChordColour reads each slider straight into red, green
    // and blue.
    slider->setRange(0, 255);
    return slider;
}

rt::ComboBox *PlaceCombo(QWidget *parent, const QStringList &items, const QString &text, double left, double top,
                         double width, double height, double points)
{
    rt::ComboBox *combo = rt::PlaceControl<rt::ComboBox>(parent, text, left, top, width, height);
    combo->setFontSize(points);
    for (const QString &item : items)
        combo->AddItem(item);
    return combo;
}

} // namespace

Form6::Form6()
{
    setCaption(CirclesPolygonsTitle);
    setClientSize(6600, 4545);
    setBackColor(Grey);
    CreateControls();
    WireEvents();
}

// ---- building

void Form6::CreateControls()
{
    // The canvas is created before every other control, so the controls created after it stand
    // above it.
    Canvas = new rt::PictureBox(client());
    Canvas->Move(0, 0, ClientWidth(), ClientHeight());
    // Millimetres, so that figure coordinates can be drawn on the canvas directly.
    Canvas->SetScaleMode(rt::ScaleMillimeters);
    Canvas->setBackColor(Grey);
    Canvas->setForeColor(Black);
    Text2 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("点を直線でつないでみましょう"), 120, 0, 3975, 375);
    Text2->setFontSize(12);
    // Limits the instruction to InstructionCharacters characters.
    Text2->setAccepts(rt::InputRange::Text(InstructionCharacters));
    Text2->setBackColor(Grey);
    CreateNumberControls();
    CreateLayerButtons();
    CreateChordControls();
    CreateCountLabels();
}

void Form6::CreateNumberControls()
{
    Label2 = PlaceLabel(client(), QStringLiteral("半径"), 4320, 120, 600, 300, 12);
    // The initial radius text "50" is the same as the sheet input's default radius.
    Combo1 = PlaceCombo(client(), RadiusList(), QStringLiteral("50"), 4920, 120, 735, 300, 9);
    Combo1->setAccepts(RadiusRange);
    Label3 = PlaceLabel(client(), QStringLiteral("mm"), 5760, 120, 600, 300, 12);
    Label4 = PlaceLabel(client(), QStringLiteral("正"), 4440, 480, 360, 300, 12);
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("6"), 4920, 480, 615, 285);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFontSize(12);
    Text1->setAccepts(VertexRange);
    Label1 = PlaceLabel(client(), QStringLiteral("角形"), 5640, 480, 720, 300, 12);
}

void Form6::CreateLayerButtons()
{
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("ドット描画"), 4440, 960, 1095, 375);
    const QStringList dotSizes = {QStringLiteral("1"),  QStringLiteral("3"),  QStringLiteral("5"), QStringLiteral("7"),
                                  QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")};
    Combo2 = PlaceCombo(client(), dotSizes, QStringLiteral("3"), 5640, 960, 630, 360, 12);
    // Must run after Combo2 exists and after Combo1 and Text1, both made in CreateNumberControls,
    // because it reads the radius and n from them.
    DeclareDotSizes();
    Command2 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("円描画"), 4440, 1440, 1815, 375);
    Command3 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("輻描画"), 4440, 1920, 1815, 375);
    Command5 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("辺描画"), 4440, 2400, 1815, 375);
    for (rt::CommandButton *button : {Command1, Command2, Command3, Command5})
        button->setFontSize(9);
}

void Form6::CreateChordControls()
{
    Image1 = new rt::Image(client());
    // Both pictures share one place and only one is visible at a time. Image2 starts hidden, so
    // the window opens in polygon mode.
    Image1->Move(4560, 2880, 480, 480);
    Image1->setPicture(BallCharacter(Red));
    Image2 = new rt::Image(client());
    Image2->Move(4560, 2880, 480, 480);
    Image2->setPicture(BallCharacter(Qt::cyan));
    Image2->setVisible(false);
    Command6 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 5160, 2880, 1095, 375);
    Command6->setFontSize(9);
    Slider1 = PlaceColourSlider(client(), 3360);
    Slider2 = PlaceColourSlider(client(), 3720);
    Slider3 = PlaceColourSlider(client(), 4080);
}

void Form6::CreateCountLabels()
{
    // Label6 keeps its right edge and grows to the left and down, so that its caption shows whole.
    Label6 = PlaceLabel(client(), FittingCaption, 0, 4320, 975, 195, 9);
    Label6->setAlignment(rt::TextAlign::Right);
    // Tall enough for its 24-point digit in the installed face, which starts right under the
    // top border (no indent) and so stands clear of the bottom one.
    Label5 = PlaceLabel(client(), QStringLiteral("2"), 1080, 3960, 735, 570, 24);
    Label5->setAlignment(rt::TextAlign::Center);
    Label5->setBorderStyle(rt::Border::FixedSingle);
    Label5->setIndent(0);
    Label7 = PlaceLabel(client(), QStringLiteral("コ"), 1920, 4320, 255, 195, 9);
}

void Form6::WireEvents()
{
    // Each connection uses the window as its context, and every handler runs on the window's own
    // members.
    Command1->Click.connect(this, [this] { Command1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Command5->Click.connect(this, [this] { Command5_Click(); });
    Image1->Click.connect(this, [this] { Image1_Click(); });
    Image2->Click.connect(this, [this] { Image2_Click(); });
    Slider1->Click.connect(this, [this] { Slider1_Click(); });
    Slider2->Click.connect(this, [this] { Slider2_Click(); });
    Slider3->Click.connect(this, [this] { Slider3_Click(); });
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Combo1->Change.connect(this, [this] { Combo1_Change(); });
    Text1->Change.connect(this, [this] { Text1_Change(); });
    Label5->Click.connect(this, [this] { Label5_Click(); });
    Command6->Click.connect(this, [this] { Command6_Click(); });
}

// ---- layers

Form6::LayerButton Form6::ButtonOf(PolygonLayer layer)
{
    // Gives the layer's button, the button's own caption, and the address of the layer's flag in
    // m_layers, so that one code path can toggle any of the four layers.
    switch (layer) {
    case PolygonLayer::Dots: return {Command1, QStringLiteral("ドット描画"), &m_layers.dots};
    case PolygonLayer::Circle: return {Command2, QStringLiteral("円描画"), &m_layers.circle};
    case PolygonLayer::Spokes: return {Command3, QStringLiteral("輻描画"), &m_layers.spokes};
    // Sides leaves the switch, so the return after it covers Sides, and every path returns.
    case PolygonLayer::Sides: break;
    }
    return {Command5, QStringLiteral("辺描画"), &m_layers.sides};
}

std::optional<double> Form6::DrawableVertexCount()
{
    // Both ToggleLayer and DrawChordPattern draw nothing when this gives no number.
    return rt::ReadNumber(VertexCaption, *Text1);
}

void Form6::ToggleLayer(PolygonLayer layer)
{
    const std::optional<double> n = DrawableVertexCount();
    if (!n)
        return;
    const LayerButton button = ButtonOf(layer);
    // The button shows its own caption while its layer is off. After a draw it shows "UnDo", so
    // the next click takes the erase branch.
    const bool drawing = button.button->Caption() == button.caption;
    const LayerWidths widths = WindowLayerWidths(layer);
    // WindowLayerWidths gives each layer its own pen width for drawing and for erasing.
    Canvas->SetDrawWidth(drawing ? widths.draw : widths.erase);
    DrawLayer(*Canvas, layer, WindowPolygon(*n), drawing ? Black : Grey);
    button.button->setCaption(drawing ? UndoCaption : button.caption);
    *button.shown = drawing;
}

void Form6::ResetLayers()
{
    // Cls wipes the whole canvas, which is why every flag can be set false without erasing the
    // layers one by one.
    Canvas->Cls();
    for (PolygonLayer layer : {PolygonLayer::Dots, PolygonLayer::Circle, PolygonLayer::Spokes, PolygonLayer::Sides}) {
        const LayerButton button = ButtonOf(layer);
        button.button->setCaption(button.caption);
        *button.shown = false;
    }
}

// ---- chord pattern and mode

QColor Form6::ChordColour() const { return QColor(Slider1->Value(), Slider2->Value(), Slider3->Value()); }

void Form6::DrawChordPattern()
{
    if (const std::optional<double> n = DrawableVertexCount())
        figures::DrawChordPattern(*Canvas, WindowPolygon(*n), ChordColour());
}

// Showing Image2 is what turns chord mode on, since ChordMode reads Image2's visibility. The
// canvas is cleared of polygon layers before the pattern is drawn at width 1.
void Form6::Image1_Click()
{
    Image2->setVisible(true);
    Image1->setVisible(false);
    Canvas->Cls();
    Canvas->SetDrawWidth(1);
    DrawChordPattern();
}

void Form6::Image2_Click()
{
    Canvas->Cls();
    Image1->setVisible(true);
    Image2->setVisible(false);
}

// ---- radius, n and the count

void Form6::Combo1_Click()
{
    // A radius picked from the list clears the drawn layers, then the count and the accepted dot
    // sizes are worked out again.
    ResetLayers();
    ShowFittingCount();
    DeclareDotSizes();
}

// A typed radius gives the count too, so that the figures stacked are those that fit.
void Form6::Combo1_Change()
{
    ShowFittingCount();
    DeclareDotSizes();
}

// The dot sizes the box takes follow the radius and the vertices, so that the dots stay apart;
// a size kept from before is refused at print with the sizes that work.
void Form6::DeclareDotSizes()
{
    // A radius or n that can't be read counts as 0. Whenever PartedDotSizes gives nothing, the box
    // falls back to the whole DotSizeRange.
    const double radius = rt::NumberShown(*Combo1).value_or(0);
    Combo2->setAccepts(PartedDotSizes(radius, rt::NumberShown(*Text1).value_or(0)).value_or(DotSizeRange));
}

void Form6::ShowFittingCount()
{
    // Printable height in twips becomes millimetres at 1440 twips and 25.4 mm to the inch; for
    // example, 15840 twips gives 279.4 mm.
    const double pageHeight = rt::Printer::Instance().PrintableTwips(rt::Printer::Portrait).height() * 25.4 / 1440;
    // An unreadable radius reaches StackedCount as 0.
    Label5->setCaption(QString::number(StackedCount(rt::NumberShown(*Combo1).value_or(0), pageHeight)));
}

void Form6::Text1_Change()
{
    ResetLayers();
    DeclareDotSizes();
}

void Form6::Label5_Click()
{
    // Each click flips stacked printing; the caption and the red colour of all three count labels
    // show the current state.
    m_stackedPrint = !m_stackedPrint;
    Label6->setCaption(m_stackedPrint ? StackedCaption : FittingCaption);
    for (rt::Label *label : {Label6, Label5, Label7})
        label->setForeColor(m_stackedPrint ? Red : Black);
}

// ---- print

CirclesPolygonsSheetInput Form6::SheetInput() const
{
    CirclesPolygonsSheetInput input;
    input.instruction = Text2->Text();
    // A box its declaration does not read gives no number, which the sheet's check refuses.
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    input.radius = rt::NumberShown(*Combo1).value_or(None);
    input.n = rt::NumberShown(*Text1).value_or(None);
    // The sizes that stay apart are checked with the sheet, which names them.
    input.dotSize = DotSizeRange.Read(Combo2->Text()).value_or(None);
    // Stacked printing uses the number Label5 shows. Otherwise the sheet carries one figure.
    input.count = m_stackedPrint ? static_cast<int>(rt::Val(Label5->Caption())) : 1;
    input.chordMode = ChordMode();
    // The printed layers are those left switched on in the window.
    input.layers = m_layers;
    input.chordColour = ChordColour();
    return input;
}

void Form6::Command6_Click()
{
    const CirclesPolygonsSheetInput sheet = SheetInput();
    // When the input is refused, the teacher sees the reason and nothing is sent to the printer.
    if (const QString refusal = SheetRefusal(sheet); !refusal.isEmpty()) {
        rt::MsgBox(refusal);
        return;
    }
    PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&](rt::Printer &printer) {
        // Sets up the page as DrawCirclesPolygonsSheet requires: portrait, in millimetres, at
        // CirclesPolygonsSheetLineWidth.
        rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleMillimeters, CirclesPolygonsSheetLineWidth);
        DrawCirclesPolygonsSheet(printer, sheet);
    });
}
