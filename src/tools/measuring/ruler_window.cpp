#include "tools/measuring/ruler_window.h"

#include "common/colors.h"
#include "common/input_refusal.h"
#include "common/label_fit.h"
#include "common/numbers.h"
#include "common/sheet_helpers.h"

#include <QFontMetricsF>

namespace {

using measuring::BoxTable;
using measuring::RulerLength;
namespace screen = measuring::screen_ruler;

const QString BoxFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double BoxPoints = 15.75;
constexpr double NumberPoints = 18;
constexpr double HeadingPoints = 14.25;

constexpr double RowTops[measuring::ProblemsPerTable] = {600, 1080, 1560};
constexpr double BoxWidth = 1335;
constexpr double BoxHeight = 495;
constexpr double NumberSide = 495;

// Where a table's columns stand: its number labels, start boxes and end boxes.
struct TableColumns {
    double number;
    double start;
    double end;
};
constexpr TableColumns LeftTable{120, 600, 1920};
constexpr TableColumns RightTable{3360, 3840, 5160};

const QColor NumberBackground(255, 192, 192);
const QColor HintColour(255, 128, 128);
const QColor PreviewColour(255, 0, 0);
constexpr int PreviewWidth = 5;
constexpr int BaseLineWidth = 2;

// The installed face runs wider than the one the layout was made for: a caption that would
// overrun its label's width takes a smaller size, on one line, so none is cut.
void FitOnOneLine(rt::Label &label)
{
    label.setWordWrap(false);
    rt::ShrinkFontToFit(label, 9);
}

rt::Label *Heading(QWidget *area, const QString &caption, double left)
{
    rt::Label *heading = rt::PlaceTransparentLabel(area, caption, left, 240, 1215, 375);
    heading->setFontName(BoxFont);
    heading->setFontSize(HeadingPoints);
    FitOnOneLine(*heading);
    return heading;
}

rt::Label *NumberLabel(QWidget *area, int problem, double left, double top)
{
    auto *number = rt::PlaceControl<rt::Label>(area, QString::number(problem), left, top, NumberSide, NumberSide);
    number->setAlignment(rt::TextAlign::Center);
    number->setBackColor(NumberBackground);
    number->setFontName(BoxFont);
    number->setFontSize(NumberPoints);
    return number;
}

// The start and end boxes of one table's three rows, indices 0..5.
void CreateBoxes(QWidget *area, rt::ControlArray<rt::TextBox> &boxes, const TableColumns &columns)
{
    for (int index = 0; index < 2 * measuring::ProblemsPerTable; ++index) {
        const double left = index % 2 == 0 ? columns.start : columns.end;
        auto *box = rt::PlaceControl<rt::TextBox>(area, QString(), left, RowTops[index / 2], BoxWidth, BoxHeight);
        box->setFontName(BoxFont);
        box->setFontSize(BoxPoints);
        boxes.add(index, box);
    }
}

rt::Line *GridLine(QWidget *area, double x1, double y1, double x2, double y2)
{
    return new rt::Line(area, x1, y1, x2, y2);
}

} // namespace

Form5::Form5()
{
    setCaption(QStringLiteral("ものさし"));
    CreateControls();
    // The stored size is the client area: as an outer size it would cut off the choices.
    setClientSize(6555, 3720);
    setOuterPosition(1800, 2115);
    WireHandlers();
}

void Form5::CreateControls()
{
    CreateTables();
    Label11 = rt::PlaceControl<rt::Label>(client(), QStringLiteral("（１）から（６）の数字クッリクでイメージ表示"),
                                          1320, 2160, 3375, 255);
    Label11->setForeColor(HintColour);
    FitOnOneLine(*Label11);
    CreateScreenRuler();
    CreateChoices();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 5400, 2400, 1095, 1215);
}

void Form5::CreateTables()
{
    QWidget *area = client();
    Label1 = Heading(area, QStringLiteral("始点(mm)"), 720);
    Label2 = Heading(area, QStringLiteral("終点(mm)"), 2040);
    Label7 = Heading(area, QStringLiteral("始点(mm)"), 3960);
    Label6 = Heading(area, QStringLiteral("終点(mm)"), 5280);

    Label3 = NumberLabel(area, 1, LeftTable.number, RowTops[0]);
    Label4 = NumberLabel(area, 2, LeftTable.number, RowTops[1]);
    Label5 = NumberLabel(area, 3, LeftTable.number, RowTops[2]);
    Label10 = NumberLabel(area, 4, RightTable.number, RowTops[0]);
    Label9 = NumberLabel(area, 5, RightTable.number, RowTops[1]);
    Label8 = NumberLabel(area, 6, RightTable.number, RowTops[2]);

    CreateBoxes(area, Text1, LeftTable);
    CreateBoxes(area, Text2, RightTable);

    Line1 = GridLine(area, 120, 120, 120, 2040);
    Line2 = GridLine(area, 600, 120, 600, 2040);
    Line3 = GridLine(area, 1920, 120, 1920, 2040);
    Line4 = GridLine(area, 3240, 120, 3240, 2040);
    Line5 = GridLine(area, 120, 120, 3240, 120);
    Line6 = GridLine(area, 120, 600, 3240, 600);
    Line7 = GridLine(area, 120, 1080, 3240, 1080);
    Line8 = GridLine(area, 120, 1560, 3240, 1560);
    Line9 = GridLine(area, 120, 2040, 3240, 2040);

    // The right table's boxes touch one another; only its outline and number column are drawn.
    Line10.add(0, GridLine(area, 3360, 120, 6480, 120));
    Line10.add(1, GridLine(area, 3360, 120, 3360, 2040));
    Line10.add(2, GridLine(area, 3840, 120, 3840, 600));
    Line10.add(3, GridLine(area, 5160, 120, 5160, 600));
    Line10.add(4, GridLine(area, 6480, 120, 6480, 600));
    for (int row = 0; row < 4; ++row) {
        const double y = 600 + 480 * row;
        Line10.add(5 + row, GridLine(area, 3360, y, 3840, y));
    }
}

void Form5::CreateScreenRuler()
{
    QWidget *area = client();
    Line13 = new rt::Line(area, screen::ZeroX, screen::BarY, screen::ZeroX, screen::BarY);
    Line13->setBorderColor(PreviewColour);
    Line13->setBorderWidth(PreviewWidth);
    Line13->hide();
    Line12.add(0, new rt::Line(area, screen::BaseStartX, screen::TickTopY, screen::BaseStartX, screen::BaseY));
    Line11 = new rt::Line(area, screen::BaseStartX, screen::BaseY, screen::BaseEndX(RulerLength::TenCm), screen::BaseY);
    Line11->setBorderWidth(BaseLineWidth);
}

void Form5::CreateChoices()
{
    Frame2 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("ものさしの長さ"), 120, 3000, 2415, 615);
    Option3 = rt::PlaceControl<rt::OptionButton>(Frame2, QStringLiteral("１０㎝"), 120, 240, 1095, 300);
    Option4 = rt::PlaceControl<rt::OptionButton>(Frame2, QStringLiteral("２５㎝"), 1320, 240, 975, 300);
    Option3->setValue(true);

    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("数字目盛"), 2760, 3000, 2415, 615);
    Option1 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("あり"), 360, 240, 975, 300);
    Option2 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("なし"), 1440, 240, 855, 300);
    Option2->setValue(true);
}

void Form5::WireHandlers()
{
    Text1.Click.connect(this, [this](int index) { Text1_Click(index); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Label3->Click.connect(this, [this] { Label3_Click(); });
    Label4->Click.connect(this, [this] { Label4_Click(); });
    Label5->Click.connect(this, [this] { Label5_Click(); });
    Label10->Click.connect(this, [this] { Label10_Click(); });
    Label9->Click.connect(this, [this] { Label9_Click(); });
    Label8->Click.connect(this, [this] { Label8_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form5::Form_Load()
{
    setOuterWidth(6700);
    LoadTicks();
    ShowScreenRuler(RulerLength::TenCm);
    DeclareRanges(RulerLength::TenCm);
}

// Each box takes the range of its table under the ruler's length.
void Form5::DeclareRanges(RulerLength length)
{
    for (const int index : Text1.indices())
        Text1[index]->setAccepts(measuring::LengthRange(BoxTable::FirstThree, length));
    for (const int index : Text2.indices())
        Text2[index]->setAccepts(measuring::LengthRange(BoxTable::LastThree, length));
}

// Ticks 1 to 25 take the look and height of the zero tick, each at its centimetre.
void Form5::LoadTicks()
{
    for (int centimetre = 1; centimetre <= screen::MaxCentimetre; ++centimetre) {
        rt::Line *tick = Line12.load(centimetre);
        tick->show();
        tick->setX1(screen::TickX(centimetre));
        tick->setX2(screen::TickX(centimetre));
    }
}

// ---- reading the window

RulerLength Form5::Length() const
{
    return Option4->Value() ? RulerLength::TwentyFiveCm : RulerLength::TenCm;
}

measuring::LengthProblem Form5::Problem(int p) const
{
    const bool firstThree = p < measuring::ProblemsPerTable;
    const rt::ControlArray<rt::TextBox> &boxes = firstThree ? Text1 : Text2;
    const int start = 2 * (firstThree ? p : p - measuring::ProblemsPerTable);
    return {ReadLength(*boxes[start]), ReadLength(*boxes[start + 1])};
}

// A box's length as its declaration reads it, written plainly; "" when the box holds none.
QString Form5::ReadLength(const rt::TextBox &box)
{
    const std::optional<double> millimetres = rt::NumberShown(box);
    return millimetres ? rt::CStr(*millimetres) : QString();
}

// A box the teacher filled with what its declaration does not admit ("1e5", "12ab", a blank)
// is refused before the print, naming its column.
bool Form5::RefuseUnreadLength() const
{
    const bool tenCm = Length() == RulerLength::TenCm;
    for (const rt::ControlArray<rt::TextBox> *boxes : {&Text1, &Text2}) {
        if (boxes == &Text2 && !tenCm)
            continue;
        for (const int index : boxes->indices()) {
            const rt::TextBox &box = *(*boxes)[index];
            if (!box.Text().isEmpty() && !rt::NumberShown(box)) {
                rt::ReadNumber(index % 2 == 0 ? Label1->Caption() : Label2->Caption(), box);
                return true;
            }
        }
    }
    return false;
}

measuring::RulerSheetInput Form5::SheetInput() const
{
    measuring::RulerSheetInput input;
    input.length = Length();
    input.numerals = Option1->Value();
    for (int p = 0; p < measuring::LengthProblemCount; ++p)
        input.problems[p] = Problem(p);
    return input;
}

// ---- handlers

// A click on a box whose preceding box is empty starts there from 0.
void Form5::Text1_Click(int index)
{
    if (index >= 1 && Text1[index - 1]->Text().isEmpty())
        Text1[index - 1]->setText(QStringLiteral("0"));
}

void Form5::Option3_Click() { SwitchLength(RulerLength::TenCm); }

void Form5::Option4_Click() { SwitchLength(RulerLength::TwentyFiveCm); }

void Form5::Option1_Click()
{
    Option1->setValue(true);
    Option2->setValue(false);
}

void Form5::Option2_Click()
{
    Option2->setValue(true);
    Option1->setValue(false);
}

void Form5::Label3_Click() { Preview(0); }
void Form5::Label4_Click() { Preview(1); }
void Form5::Label5_Click() { Preview(2); }
void Form5::Label10_Click() { Preview(3); }
void Form5::Label9_Click() { Preview(4); }
void Form5::Label8_Click() { Preview(5); }

void Form5::Command1_Click()
{
    if (RefuseUnreadLength())
        return;
    const measuring::RulerSheetInput input = SheetInput();
    PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&input](rt::Printer &printer) {
        rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, 3);
        measuring::DrawRulerSheet(printer, input);
    });
}

// ---- the length and the screen ruler

// Problems 4 to 6 are emptied on every switch; problems 1 to 3 keep their values, and one beyond
// the new ruler (230 kept from the 25 cm ruler) is refused at the print, naming its column.
void Form5::SwitchLength(RulerLength length)
{
    Line13->hide();
    for (const int index : Text2.indices())
        Text2[index]->setText(QString());
    DeclareRanges(length);
    ShowRightTable(length == RulerLength::TenCm);
    ShowScreenRuler(length);
}

void Form5::ShowRightTable(bool shown)
{
    for (rt::Label *label : {Label6, Label7, Label8, Label9, Label10})
        label->setVisible(shown);
    for (const int index : Text2.indices())
        Text2[index]->setVisible(shown);
    for (const int index : Line10.indices())
        Line10[index]->setVisible(shown);
}

void Form5::ShowScreenRuler(RulerLength length)
{
    for (int centimetre = 11; centimetre <= screen::MaxCentimetre; ++centimetre)
        Line12[centimetre]->setVisible(centimetre <= screen::Centimetres(length));
    Line11->setX2(screen::BaseEndX(length));
}

// Shows the problem's bar over the screen ruler; a problem with an empty box leaves the bar as it was.
void Form5::Preview(int problem)
{
    const std::optional<measuring::PreviewBarEnds> bar = measuring::PreviewBarOf(Problem(problem));
    if (!bar)
        return;
    Line13->setPoints(bar->startX, screen::BarY, bar->endX, screen::BarY);
    Line13->show();
}
