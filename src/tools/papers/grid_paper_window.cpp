/*
 * Runs the grid paper window. Dragging Label1 inside the Picture1 preview sets the top margin
 * shown in Label2 and the left margin shown in Label3. The slider and the presets write the chosen
 * column count into Label4, and Label4's Change handler recomputes m_figures from the printer's
 * printable area and shows the rows in Label5. Label2's Change handler shows the title controls,
 * and the colour and line options set m_mixedColours and m_lineKind. On print, SheetInput gathers
 * the labels, the title and this state and hands them to PrintSheet.
 */
#include "tools/papers/grid_paper_window.h"

#include "common/colors.h"
#include "common/drawing/printer.h"
#include "common/messagebox.h"
#include "common/numbers.h"

using namespace papers;

namespace {

// The title shows whole in its box and prints beside the grid.
constexpr int TitleCharacters = 10;

const QString CountFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double CountPoints = 18;
constexpr double SignPoints = 21.75;

constexpr int PresetColumns[] = {13, 15, 17};

// The grid label's laid-out size, the preview's.
constexpr double GridLabelWidth = 1215;
constexpr double GridLabelHeight = 1455;
const QColor PreviewBackground = rt::FromVbColor(rt::VbWhite);
const QColor GridLabelBackground = rt::FromVbColor(0xE0E0E0);
const QColor ShiftBackground = rt::FromVbColor(rt::VbGrey);
const QColor NegativeShiftBackground = rt::FromVbColor(0x8080FF);

// The caption is "グラフ " followed by 46 copies of one full-width character; that pattern is what
// MoveGridLabel aligns to the preview's edge.
QString GridLabelCaption() { return QStringLiteral("グラフ ") + QString(46, QChar(0xFF0B)); }

// A bordered label with its number centred, in the counts' font.
rt::Label *PlaceCount(QWidget *parent, const QString &caption, double left, double top)
{
    // The count boxes are 495 twips square.
    rt::Label *label = rt::PlaceControl<rt::Label>(parent, caption, left, top, 495, 495);
    label->setBorderStyle(rt::Border::FixedSingle);
    label->setAlignment(rt::TextAlign::Center);
    label->setFontName(CountFont);
    label->setFontSize(CountPoints);
    return label;
}

rt::Label *PlaceHeading(QWidget *parent, const QString &caption, double left)
{
    rt::Label *label = rt::PlaceTransparentLabel(parent, caption, left, 120, 495, 255);
    label->setAlignment(rt::TextAlign::Center);
    return label;
}

rt::OptionButton *PlaceOption(QWidget *frame, const QString &caption, double left, double top, double width)
{
    return rt::PlaceControl<rt::OptionButton>(frame, caption, left, top, width, 300);
}

// A caption that does not begin with a number reads as 0, and Command1_Click refuses a 0 in the
// column or row count.
int WholeNumberIn(const rt::Label *label) { return static_cast<int>(rt::Val(label->Caption())); }

} // namespace

Form7::Form7()
{
    setCaption(QStringLiteral("グラフ用紙印刷"));
    setClientGeometry(1170, 1785, 4590, 3585);
    surface().SetScaleMode(rt::ScalePixels);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form7::CreateControls()
{
    Command2 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("余白"), 120, 120, 615, 495);
    CreateCounts();
    CreatePreview();
    CreateTitleControls();
    CreateChoices();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 3240, 2400, 1095, 1095);
}

void Form7::CreateCounts()
{
    QWidget *area = client();
    // Label2 holds the vertical shift (top margin) and Label3 the horizontal shift (left margin),
    // matching the order that Shifts returns them in.
    Label2 = PlaceCount(area, QStringLiteral("0"), 1080, 120);
    Label3 = PlaceCount(area, QStringLiteral("0"), 120, 1200);
    Label6 = PlaceHeading(area, QStringLiteral("列数"), 2400);
    Label4 = PlaceCount(area, QString(), 2400, 360);
    Label8 = rt::PlaceTransparentLabel(area, QStringLiteral("×"), 3000, 360, 495, 495);
    Label8->setFontName(CountFont);
    Label8->setFontSize(SignPoints);
    Label7 = PlaceHeading(area, QStringLiteral("行数"), 3600);
    Label5 = PlaceCount(area, QString(), 3600, 360);

    Slider1 = new rt::Slider(area);
    Slider1->Move(2040, 960, 2415, 255);
    Slider1->setMin(GridMinColumns);
    Slider1->setMax(GridMaxColumns);
    Slider1->setSingleStep(1);
    // A page step of 1 makes a click in the slider's trough move one column, as an arrow does.
    Slider1->setPageStep(1);
    Slider1->setValue(GridStartColumns);
}

void Form7::CreatePreview()
{
    Picture1 = new rt::PictureBox(client());
    Picture1->Move(720, 720, 1215, 1455);
    Picture1->setBackColor(PreviewBackground);

    // Label1 is a child of Picture1, so its Left and Top are preview coordinates, the units
    // ShiftAt expects.
    Label1 = rt::PlaceControl<rt::Label>(Picture1, GridLabelCaption(), GridLabelStartLeft, GridLabelStartTop,
                                         GridLabelWidth, GridLabelHeight);
    Label1->setBackColor(GridLabelBackground);
    Label1->setForeColor(GridBlack);
    Label1->setBorderStyle(rt::Border::FixedSingle);
    Label1->setCursor(Qt::SizeAllCursor);
    // Called at once so the label is clipped to the preview from the start.
    MoveGridLabel(GridLabelStartLeft, GridLabelStartTop);

    Label9 = rt::PlaceTransparentLabel(Picture1, QStringLiteral("タイトル"), 120, 0, 975, 255);
    Label9->setBorderStyle(rt::Border::FixedSingle);
    Label9->setAlignment(rt::TextAlign::Center);
    // Label9 stays hidden until the top margin reaches two cells (see Label2_Change).
    Label9->hide();
}

void Form7::CreateTitleControls()
{
    // Right-aligned, it ends where the layout ends it; it reaches further left than the
    // layout's 615 twips so that the installed face's wider caption is not cut.
    Label10 = rt::PlaceTransparentLabel(client(), QStringLiteral("タイトル"), 0, 2400, 735, 255);
    Label10->setAlignment(rt::TextAlign::Right);
    Label10->setWordWrap(false);
    Label10->hide();
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QString(), 720, 2280, 1215, 375);
    Text1->setAccepts(rt::InputRange::Text(TitleCharacters));
    Text1->hide();
}

void Form7::CreateChoices()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("色"), 2040, 1320, 1095, 1335);
    Option1 = PlaceOption(Frame1, QStringLiteral("黒"), 120, 240, 855);
    Option1->setForeColor(GridBlack);
    Option2 = PlaceOption(Frame1, QStringLiteral("緑"), 120, 600, 855);
    Option2->setForeColor(GridGreen);
    Option5 = PlaceOption(Frame1, QStringLiteral("混合"), 120, 960, 855);
    // The defaults, a black grid with broken lines, match the sheet input's defaults and the line
    // kind set in Form_Load.
    Option1->setValue(true);

    Frame2 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("線種"), 3240, 1320, 1095, 975);
    Option4 = PlaceOption(Frame2, QStringLiteral("破線"), 120, 240, 855);
    Option3 = PlaceOption(Frame2, QStringLiteral("実線"), 120, 600, 855);
    Option4->setValue(true);

    Frame3 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("規定値"), 120, 2760, 3015, 615);
    // Each preset reaches to the next one, so that its caption is not cut.
    Option6 = PlaceOption(Frame3, QStringLiteral("13*18"), 240, 240, 840);
    Option7 = PlaceOption(Frame3, QStringLiteral("15*21"), 1080, 240, 960);
    Option8 = PlaceOption(Frame3, QStringLiteral("17*24"), 2040, 240, 915);
}

void Form7::WireHandlers()
{
    Label4->Change.connect(this, [this] { Label4_Change(); });
    Label2->Change.connect(this, [this] { Label2_Change(); });
    Slider1->Change.connect(this, [this] { Slider1_Change(); });
    Slider1->Click.connect(this, [this] { Slider1_Click(); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Option6->Click.connect(this, [this] { Option6_Click(); });
    Option7->Click.connect(this, [this] { Option7_Click(); });
    Option8->Click.connect(this, [this] { Option8_Click(); });
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option5->Click.connect(this, [this] { Option5_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Label1->MouseDown.connect(this, [this](int, int, double x, double y) { Label1_MouseDown(x, y); });
    Label1->MouseMove.connect(this, [this](int, int, double x, double y) { Label1_MouseMove(x, y); });
    Label1->MouseUp.connect(this, [this](int, int, double, double) { Label1_MouseUp(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

// The figures and the print are in twips on the printer, whatever another window left set.
void Form7::Form_Load()
{
    // ComputeFigures reads the printer's printable area, so the printer must be in twips before
    // the counts are worked out.
    rt::Printer::Instance().SetScaleMode(rt::ScaleTwips);
    Slider1->setValue(GridStartColumns);
    Label4->setCaption(QString::number(GridStartColumns));
    m_lineKind = LineKind::Broken;
}

// ---- reading the window

GridShifts Form7::Shifts() const { return {WholeNumberIn(Label2), WholeNumberIn(Label3)}; }

GridPaperSheetInput Form7::SheetInput() const
{
    GridPaperSheetInput input;
    input.columns = WholeNumberIn(Label4);
    input.shifts = Shifts();
    input.title = Text1->Text();
    // The grid colour is read back from Label1's text colour, which ChooseGridColour sets.
    input.colour = Label1->ForeColor();
    input.mixed = m_mixedColours;
    input.lineKind = m_lineKind;
    return input;
}

// ---- the counts

void Form7::Label4_Change() { ComputeFigures(); }

void Form7::ComputeFigures()
{
    // The counts use the printer's own printable portrait area, so the window shows what the sheet
    // will hold.
    const QSizeF page = rt::Printer::Instance().PrintableTwips(rt::Printer::Portrait);
    const std::optional<GridFigures> figures = GridFiguresFor(Label4->Caption(), Shifts().horizontal, page);
    // With no figures, the previous m_figures and Label5 stay as they were.
    if (!figures)
        return;
    m_figures = *figures;
    Label5->setCaption(QString::number(ShownRows(m_figures.rows, Shifts().vertical)));
}

void Form7::ShowChosenColumns()
{
    const QString columns = QString::number(Slider1->Value());
    // When Label4 already holds the value, the figures are computed directly rather than through
    // Label4's Change handler.
    if (Label4->Caption() == columns)
        ComputeFigures();
    else
        Label4->setCaption(columns);
}

// Changing Label4 runs Label4_Change, which recomputes the figures.
void Form7::Slider1_Change() { Label4->setCaption(QString::number(Slider1->Value())); }

// The shifts go back to 0, so the counts follow at once.
void Form7::Slider1_Click()
{
    // (48 + 48) / 100 rounds down to 0, so this place agrees with the shifts reset to 0 on the
    // next line.
    MoveGridLabel(GridLabelSliderPlace, GridLabelSliderPlace);
    ResetShifts();
    ShowChosenColumns();
}

void Form7::Command2_Click()
{
    ResetShifts();
    Slider1->setValue(GridStartColumns);
    // At 40,40 ShiftAt gives (40 + 48) / 100 → 0, which matches the reset shifts.
    MoveGridLabel(GridLabelMarginsLeft, GridLabelMarginsTop);
    ShowChosenColumns();
}

void Form7::ResetShifts()
{
    Label2->setCaption(QStringLiteral("0"));
    Label3->setCaption(QStringLiteral("0"));
}

// Each preset only moves the slider; the slider's Change handler carries the count to Label4.
void Form7::Option6_Click() { Slider1->setValue(PresetColumns[0]); }
void Form7::Option7_Click() { Slider1->setValue(PresetColumns[1]); }
void Form7::Option8_Click() { Slider1->setValue(PresetColumns[2]); }

// ---- the drag of the grid label

void Form7::Label1_MouseDown(double x, double y)
{
    m_dragging = true;
    // The grab point is in the label's own coordinates, so the label moves by the mouse's offset
    // from it and keeps the same spot under the pointer.
    m_grabX = x;
    m_grabY = y;
    // Brings the label to the front while it is dragged.
    Label1->ZOrder(0);
}

void Form7::Label1_MouseMove(double x, double y)
{
    if (!m_dragging)
        return;
    MoveGridLabel(Label1->Left() + (x - m_grabX), Label1->Top() + (y - m_grabY));
    // Example: a top of 252 gives (252 + 48) / 100 = 3, a top margin of three cells.
    ShowShift(*Label2, ShiftAt(Label1->Top()));
    ShowShift(*Label3, ShiftAt(Label1->Left()));
}

// The grid label moved in the preview: it ends at the preview's edge and its pattern of ＋
// starts at it, so that no ＋ runs past the edge where the preview cuts it.
void Form7::MoveGridLabel(double left, double top)
{
    // The label is first placed at full size so that its pixel geometry can be clipped against the
    // preview's contents.
    Label1->Move(left, top, GridLabelWidth, GridLabelHeight);
    const QRect label = Label1->geometry();
    const QRect shown = label.intersected(Picture1->contentsRect());
    // The label is shrunk to end at the preview's right and bottom edges, keeping at least one
    // pixel either way and converting back to twips.
    Label1->Move(left, top, rt::PixelsToTwips(std::max(1, shown.right() + 1 - label.left())),
                 rt::PixelsToTwips(std::max(1, shown.bottom() + 1 - label.top())));
    // When the label starts above or left of the preview, these margins push its text to the
    // preview's edge.
    Label1->setContentsMargins(std::max(0, shown.left() - label.left()), std::max(0, shown.top() - label.top()), 0, 0);
}

void Form7::ShowShift(rt::Label &label, int shift)
{
    label.setCaption(QString::number(shift));
    // A negative shift, which cuts cells at the bottom or right, gets its own background colour.
    label.setBackColor(shift >= 0 ? ShiftBackground : NegativeShiftBackground);
}

void Form7::Label1_MouseUp()
{
    m_dragging = false;
    const GridShifts shifts = Shifts();
    // ComputeFigures adds the shift's size back, so the cell size still follows the slider.
    // Example: slider 20 with shift −2 shows 18, and the figures are worked from 18 + 2 = 20
    // columns.
    Label4->setCaption(QString::number(ShownColumns(Slider1->Value(), shifts.horizontal)));
    // Uses m_figures after the Label4 change above has had the chance to refresh it.
    Label5->setCaption(QString::number(ShownRows(m_figures.rows, shifts.vertical)));
}

void Form7::Label2_Change()
{
    // Label2 is the top margin; two cells or more leave room for a title above the grid.
    const bool titled = LeavesRoomForTitle(WholeNumberIn(Label2));
    Label9->setVisible(titled);
    Label10->setVisible(titled);
    Text1->setVisible(titled);
}

// ---- colour and line type

void Form7::Option1_Click() { ChooseGridColour(GridBlack); }
void Form7::Option2_Click() { ChooseGridColour(GridGreen); }

void Form7::ChooseGridColour(const QColor &colour)
{
    Label1->setForeColor(colour);
    // Picking a colour leaves the mixed scheme.
    m_mixedColours = false;
}

// The grid colour stays the last one chosen.
void Form7::Option5_Click() { m_mixedColours = true; }

// LineKind values are the printer's draw-style numbers, used as they are by PlainGridPen.
void Form7::Option3_Click() { m_lineKind = LineKind::Solid; }
void Form7::Option4_Click() { m_lineKind = LineKind::Broken; }

// ---- the print

// A margin that leaves no cell is refused before the job; a failure ends the page with what
// was drawn, in a black pen.
void Form7::Command1_Click()
{
    // A margin that has cut every column or every row is refused here, before any print job
    // starts.
    if (WholeNumberIn(Label4) < 1 || WholeNumberIn(Label5) < 1) {
        rt::MsgBox(NoCellsLeftMessage, rt::MsgButtons::Ok, rt::MsgIcon::Exclamation);
        return;
    }
    const GridPaperSheetInput input = SheetInput();
    PrintSheet(
        rt::PrintFailureTail::KeepWhatWasDrawn,
        [&input](rt::Printer &printer) {
            SetUpGridPaperPage(printer);
            DrawGridPaperSheet(printer, input);
        },
        [](rt::Printer &printer) { LeaveGridPenBlack(printer); });
}
