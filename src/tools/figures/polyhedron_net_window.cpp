#include "tools/figures/polyhedron_net_window.h"

#include "common/colors.h"
#include "common/drawing/printer.h"
#include "common/input_refusal.h"
#include "common/messagebox.h"
#include "common/scale_place.h"
#include "tools/figures/polyhedron_net_sheet.h"

using namespace figures;

namespace {

const QString BoxFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString DefaultEdge = QStringLiteral("50");
const QStringList LineWidths = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")};

QColor Colour(quint32 vbColour) { return rt::FromVbColor(vbColour); }
QColor WindowGreen() { return Colour(0x008000); }
QColor PreviewColour() { return Colour(rt::VbWhite); }

rt::OptionButton *PlaceSolidOption(QWidget *frame, const QString &caption, double left, double top, double width)
{
    auto *option = rt::PlaceControl<rt::OptionButton>(frame, caption, left, top, width, 255);
    option->setBackColor(WindowGreen());
    option->setForeColor(Colour(0xC0FFFF));
    // Clicking the solid already chosen chooses it again.
    option->setClickWhenReselected(true);
    return option;
}

// An editable combo whose text starts as its prompt.
rt::ComboBox *PlacePromptCombo(QWidget *parent, const QString &prompt, const QStringList &items, double left,
                               double top, double width)
{
    auto *combo = rt::PlaceControl<rt::ComboBox>(parent, prompt, left, top, width, 300);
    for (const QString &item : items)
        combo->AddItem(item);
    return combo;
}

// Wide enough for "mm" in the window's face (the 255 twips of the design cut it).
rt::Label *PlaceUnit(QWidget *parent, double left, double top)
{
    rt::Label *unit = rt::PlaceTransparentLabel(parent, QStringLiteral("mm"), left, top, 345, 255);
    unit->setForeColor(Colour(rt::VbWhite));
    return unit;
}

// The name of an edge in the colour the cuboid sketch draws it in.
rt::Label *PlaceEdgeName(QWidget *parent, const QString &name, double top, std::optional<QColor> colour)
{
    rt::Label *label = rt::PlaceTransparentLabel(parent, name, 4440, top, 375, 450);
    label->setFontName(BoxFont);
    label->setFontSize(18);
    label->setAlignment(rt::TextAlign::Center);
    if (colour)
        label->setForeColor(*colour);
    return label;
}

rt::TextBox *PlaceEdgeBox(QWidget *parent, double top)
{
    auto *box = rt::PlaceControl<rt::TextBox>(parent, DefaultEdge, 4920, top, 735, 450);
    box->setFontName(BoxFont);
    box->setFontSize(15.75);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

void SetVisible(std::initializer_list<QWidget *> controls, bool visible)
{
    for (QWidget *control : controls)
        control->setVisible(visible);
}

} // namespace

Form17::Form17()
{
    setCaption(PolyhedronNetTitle);
    setBackColor(WindowGreen());
    setClientSize(3075, 2520);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form17::CreateControls()
{
    Preview = new rt::PictureBox(client());
    Preview->Move(0, 0, ClientWidth(), ClientHeight());
    Preview->setBackColor(WindowGreen());
    Preview->setForeColor(Colour(rt::VbBlack));
    Preview->SetScaleMode(rt::ScaleMillimeters);

    CreateSolidOptions();
    CreateTriangleControls();
    CreateCuboidControls();
    DeclareSideRange();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 7087, 227, 1215, 495);
    Preview->ZOrder(1);
}

void Form17::CreateSolidOptions()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QString(), 120, 120, 2895, 1095);
    Frame1->setBackColor(WindowGreen());
    Option1 = PlaceSolidOption(Frame1, QStringLiteral("4面体"), 120, 360, 975);
    Option4 = PlaceSolidOption(Frame1, QStringLiteral("直方体"), 960, 360, 855);
    // A little right of its place in the layout, clear of the end of "直方体".
    Option2 = PlaceSolidOption(Frame1, QStringLiteral("8面体"), 1920, 360, 855);
    Option5 = PlaceSolidOption(Frame1, QStringLiteral("12面体"), 360, 720, 1215);
    Option3 = PlaceSolidOption(Frame1, QStringLiteral("20面体"), 1560, 720, 975);
    Option2->setValue(true);

    Label5 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("ご希望の立体を選んでください。"), 0, 1560, 3135, 375);
    Label5->setBackColor(WindowGreen());
    Label5->setForeColor(Colour(0x80FFFF));
    Label5->setAlignment(rt::TextAlign::Center);
    Label5->setFontName(BoxFont);
    Label5->setFontSize(11.25);
}

// The side, line width and size combos, right of the design-time client area.
void Form17::CreateTriangleControls()
{
    QWidget *area = client();
    Combo1 = PlacePromptCombo(area, SidePrompt,
                              {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                               QStringLiteral("50")},
                              3120, 360, 1335);
    Label4.add(3, PlaceUnit(area, 4535, 480));
    Label4[3]->setVisible(false); // shown with the triangle layouts, beyond the picker's edge till then
    Combo2 = PlacePromptCombo(area, LineWidthPrompt, LineWidths, 3120, 840, 1335);
    Combo2->setAccepts(LineWidthRange);
    Combo4 = PlacePromptCombo(area, SizePrompt, {QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小")},
                              3120, 1440, 1335);
    Combo4->setAcceptsListTexts();
}

// The edge boxes with their names and units, the cuboid's line width and "初期値", hidden.
void Form17::CreateCuboidControls()
{
    QWidget *area = client();
    Label1 = PlaceEdgeName(area, EdgeACaption, 240, Colour(rt::VbRed));
    Label2 = PlaceEdgeName(area, EdgeBCaption, 840, std::nullopt);
    Label3 = PlaceEdgeName(area, EdgeCCaption, 1440, Colour(0xFF8080));
    Text1 = PlaceEdgeBox(area, 240);
    Text2 = PlaceEdgeBox(area, 840);
    Text3 = PlaceEdgeBox(area, 1440);
    Label4.add(0, PlaceUnit(area, 5760, 480));
    Label4.add(2, PlaceUnit(area, 5760, 1080));
    Label4.add(1, PlaceUnit(area, 5760, 1680));
    Combo3 = PlacePromptCombo(area, LineWidthPrompt, LineWidths, 4920, 2040, 1215);
    Combo3->setAccepts(LineWidthRange);
    Text1->setAccepts(EdgeARange);
    Text2->setAccepts(EdgeBRange);
    Text3->setAccepts(EdgeCRange);
    Command3 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("初期値"), 4920, 2520, 1215, 495);
    SetVisible({Label1, Label2, Label3, Text1, Text2, Text3, Label4[0], Label4[2], Label4[1], Combo3, Command3}, false);
}

// Combo2 and Combo3 have no handlers: the print reads them.
void Form17::WireHandlers()
{
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option5->Click.connect(this, [this] { Option5_Click(); });
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Combo4->Click.connect(this, [this] { Combo4_Click(); });
    Text1->Change.connect(this, [this] { Text1_Change(); });
    Text2->Change.connect(this, [this] { Text2_Change(); });
    Text3->Change.connect(this, [this] { Text3_Change(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

// The print button waits beside the edge boxes' column, out of sight. A preview made before
// the window first shows would leave nothing visible, so none is drawn: the window opens with
// the prompt alone.
void Form17::Form_Load()
{
    m_sizeDivisor = 1;
    m_printLineWidth = 1;
    Command1->setLeft(Text1->Left());
}

void Form17::Form_Resize() { Preview->Move(0, 0, ClientWidth(), ClientHeight()); }

// ---- choosing a solid

// The tetrahedron and the octahedron: the narrow window, the print button beside the combos.
void Form17::ShowSmallTriangleNet()
{
    ShowTriangleNetLayout();
    NarrowTriangleNetLayout();
    DrawTriangleNetPreview();
}

// The icosahedron keeps the wide window: its preview reaches x = 147.5 mm.
void Form17::Option3_Click()
{
    ShowTriangleNetLayout();
    DrawTriangleNetPreview();
}

void Form17::Option4_Click()
{
    setOuterHeight(LayoutHeight);
    ShowCuboidLayout();
    DrawCuboidPreview();
}

void Form17::Option5_Click()
{
    ShowTriangleNetLayout();
    NarrowTriangleNetLayout();
    Combo1->setVisible(false);
    Combo2->setLeft(Combo1->Left());
    Label4[3]->setVisible(false);
    Combo4->setVisible(true);
    DrawDodecahedronPreview();
}

// The side box takes the sides whose net of the chosen solid stays on the page.
void Form17::DeclareSideRange()
{
    if (const std::optional<TriangleNet> kind = ChosenTriangleNet())
        Combo1->setAccepts(TriangleSideRange(*kind, PrintableLandscapeMillimetres()));
}

void Form17::ShowTriangleNetLayout()
{
    DeclareSideRange();
    setOuterWidth(TriangleLayoutWidth);
    setOuterHeight(LayoutHeight);
    rt::MoveInScale(*Command1, *Preview, 125, 4);
    SetVisible({Label1, Label2, Label3, Label4[0], Label4[1], Label4[2]}, false);
    Label4[3]->setVisible(true);
    SetVisible({Text1, Text2, Text3, Command3, Combo3}, false);
    SetVisible({Combo1, Combo2}, true);
    Combo4->setVisible(false);
    Combo2->setLeft(Combo1->Left());
    Label5->setVisible(false);
}

void Form17::NarrowTriangleNetLayout()
{
    setOuterWidth(NarrowWidth);
    Command1->setLeft(Text1->Left());
}

void Form17::ShowCuboidLayout()
{
    setOuterWidth(NarrowWidth);
    rt::MoveInScale(*Command1, *Preview, 87, 55);
    SetVisible({Label1, Label2, Label3, Label4[0], Label4[1], Label4[2]}, true);
    Label4[3]->setVisible(false);
    SetVisible({Text1, Text2, Text3, Command3, Combo3}, true);
    SetVisible({Combo1, Combo2, Combo4, Label5}, false);
}

void Form17::Combo4_Click()
{
    TakeSizeChoice();
    DrawDodecahedronPreview();
}

// The size the combo shows, picked or typed; any other text typed leaves the divisor as it is
// (the print refuses it).
void Form17::TakeSizeChoice()
{
    if (const std::optional<float> divisor = SizeDivisorOf(Combo4->Text()))
        m_sizeDivisor = *divisor;
}

// ---- previews

std::optional<TriangleNet> Form17::ChosenTriangleNet() const
{
    if (Option1->Value())
        return TriangleNet::Tetrahedron;
    if (Option2->Value())
        return TriangleNet::Octahedron;
    if (Option3->Value())
        return TriangleNet::Icosahedron;
    return std::nullopt;
}

// At half the chosen side; the prompt previews like 50.
void Form17::DrawTriangleNetPreview()
{
    Preview->Cls();
    const std::optional<TriangleNet> kind = ChosenTriangleNet();
    if (!kind)
        return;
    const double side = Combo1->Text() == SidePrompt ? PreviewPromptSide : rt::NumberShown(*Combo1).value_or(0);
    const double h = side / 2;
    const double x0 = 10 + h / 2;
    const double y0 = 100 - h;
    DrawTriangleNet(*Preview, *kind, h, x0, y0, y0, PreviewColour());
}

void Form17::DrawCuboidPreview()
{
    Preview->Cls();
    DrawCuboidSketch(*Preview, rt::NumberShown(*Text1).value_or(0), rt::NumberShown(*Text2).value_or(0),
                     rt::NumberShown(*Text3).value_or(0));
}

void Form17::DrawDodecahedronPreview()
{
    Preview->Cls();
    Preview->SetDrawWidth(1);
    const float R = 16.0f / m_sizeDivisor;
    const float r = 10.0f / m_sizeDivisor;
    DrawPentagonFlower(*Preview, QPointF(12 + R, 40 + R), R, r, 0, PreviewColour());
    DrawPentagonFlower(*Preview, QPointF(58 + R, 45 + R), R, r, 36, PreviewColour());
}

// ---- the cuboid's edges

// The edges are checked together at the print, against the printer then in use; typing
// changes only the sketch.
void Form17::EdgeChanged() { DrawCuboidPreview(); }

// One box after the other, each change running its box's handling before the next.
void Form17::ResetEdges()
{
    Text1->setText(DefaultEdge);
    Text2->setText(DefaultEdge);
    Text3->setText(DefaultEdge);
}

// ---- the print

// Reads the controls at the click and changes none of them.
void Form17::Command1_Click()
{
    if (Option5->Value())
        PrintDodecahedronSheet();
    else if (Option4->Value())
        PrintCuboidSheet();
    else
        PrintTriangleNetSheet();
}

std::optional<int> Form17::CheckedLineWidth(const rt::ComboBox &combo)
{
    const std::optional<int> width = ReadLineWidth(combo.Text());
    if (!width)
        rt::MsgBox(LineWidthRangeMessage);
    return width;
}

// The printable area of a landscape page in millimetres: the print's own during a print, else
// as the print system last gave it.
QSizeF Form17::PrintableLandscapeMillimetres()
{
    constexpr double MillimetresPerTwip = 25.4 / 1440;
    return rt::Printer::Instance().PrintableTwips(rt::Printer::Landscape) * MillimetresPerTwip;
}

// The prompt prints like 10; a side beyond single precision, or one whose net would leave the
// page, starts no job.
void Form17::PrintTriangleNetSheet()
{
    const std::optional<TriangleNet> kind = ChosenTriangleNet();
    const std::optional<int> width = CheckedLineWidth(*Combo2);
    if (!kind || !width)
        return;
    const std::optional<double> read = Combo1->Text() == SidePrompt
                                           ? std::optional<double>(PrintPromptSide)
                                           : rt::ReadNumber(SidePrompt, *Combo1);
    if (!read)
        return;
    const double typed = *read;
    // Checked on the page of the printer that will print it, once the print knows it.
    PrintSheet(rt::PrintFailureTail::EndQuietly, [&](rt::Printer &printer) {
        if (const QString refusal = TriangleSideRefusal(*kind, typed, PrintableLandscapeMillimetres()); !refusal.isEmpty())
            throw rt::SheetRefusedError(refusal);
        const std::optional<float> side = ToSingle(typed);
        if (!side)
            throw rt::SheetRefusedError(NumberTooLargeMessage);
        PrintTriangleNet(printer, *kind, *side, *width);
    });
}

void Form17::PrintCuboidSheet()
{
    const std::optional<int> width = CheckedLineWidth(*Combo3);
    if (!width || EdgeRefused())
        return;
    const std::optional<CuboidEdges> edges = ReadCuboidEdges(Text1->Text(), Text2->Text(), Text3->Text());
    if (!edges)
        return;
    m_printLineWidth = *width;
    m_edges = *edges;
    // Checked on the page of the printer that will print it, once the print knows it.
    PrintSheet(rt::PrintFailureTail::EndQuietly, [this](rt::Printer &printer) {
        constexpr double MillimetresPerTwip = 25.4 / 1440;
        const QSizeF printable = printer.PrintableTwips(rt::Printer::Portrait) * MillimetresPerTwip;
        if (const std::optional<QString> refusal = CuboidRefusal(m_edges, printable))
            throw rt::SheetRefusedError(*refusal);
        PrintCuboidNet(printer, m_edges, m_printLineWidth);
    });
}

// Tells of the first edge box, by its name, whose number is beyond its range.
bool Form17::EdgeRefused() const
{
    for (const auto &[name, box] : {std::pair{Label1, Text1}, std::pair{Label2, Text2}, std::pair{Label3, Text3}}) {
        if (!rt::ReadNumber(name->Caption(), *box))
            return true;
    }
    return false;
}

void Form17::PrintDodecahedronSheet()
{
    const std::optional<int> width = CheckedLineWidth(*Combo2);
    if (!width)
        return;
    m_printLineWidth = *width;
    TakeSizeChoice();
    PrintSheet(rt::PrintFailureTail::EndQuietly,
               [this](rt::Printer &printer) { PrintDodecahedronNet(printer, m_sizeDivisor, m_printLineWidth); });
}
