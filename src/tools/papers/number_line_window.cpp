/*
 * Builds and runs the number line window. The constructor places the schematic line, the start
 * box, the fineness and unit options and the print button, then wires their handlers. Fineness
 * clicks show or hide the schematic's half and tenth marks. Unit clicks write the start and start
 * + unit over the left and middle long marks, and "なし" clears both. Printing reads the start from
 * the box and draws the sheet from the options as they stand at that moment.
 */
#include "tools/papers/number_line_window.h"

#include "common/input_refusal.h"
#include "common/label_fit.h"
#include "common/sheet_helpers.h"

using papers::TickFineness;
namespace schematic = papers::schematic;

namespace {

constexpr int LongLineWidth = 3;
constexpr int HalfMarkWidth = 2;
constexpr int TenthMarkWidth = 1;

constexpr double OptionWidth = 1335;
constexpr double UnitOptionWidth = 1095;
constexpr double OptionHeight = 255;

// The numbers over the schematic line reach as far as the next number's place: a start of 1000
// or -250 shows whole in the window's type, a longer one in a smaller type.
constexpr double NumberWidth = 1455;
// The start box shows its longest start whole also in the full-width digits an input method
// types ("－９９９９９９９．９"), at the legible floor; the window widens with it.
constexpr double StartBoxWidth = 1455;
constexpr double FormClientWidth = 4290;
constexpr double NumberPoints = 9;

rt::Label *PlaceNumber(QWidget *area, const QString &caption, double left)
{
    // A number 1455 wide at top 0: the left one, at 120, reaches 1575, just short of the middle
    // one at 1680.
    rt::Label *number = rt::PlaceTransparentLabel(area, caption, left, 0, NumberWidth, 255);
    number->setFontSize(NumberPoints);
    return number;
}

void ShowNumber(rt::Label &number, const QString &caption)
{
    number.setCaption(caption);
    // Resetting to 9 points before fitting makes each caption fit from the window's type, not from
    // a size a longer earlier caption left behind.
    number.setFontSize(NumberPoints);
    rt::ShrinkFontToFit(number);
}

rt::Line *MarkLine(QWidget *area, double x, double top, double bottom, int width)
{
    auto *mark = new rt::Line(area, x, top, x, bottom);
    mark->setBorderWidth(width);
    return mark;
}

// A half or tenth mark at its place, hidden until a finer choice shows it.
rt::Line *HiddenMark(QWidget *area, double x, double top, int width)
{
    rt::Line *mark = MarkLine(area, x, top, schematic::MarkBottom, width);
    mark->hide();
    return mark;
}

} // namespace

Form3::Form3()
{
    setCaption(QStringLiteral("数直線"));
    // A client width of 4290 holds the start box, which ends at 2640 + 1455 = 4095.
    setClientGeometry(1965, 2265, FormClientWidth, 2775);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form3::CreateControls()
{
    CreateSchematicLine();
    Label1 = rt::PlaceTransparentLabel(client(), papers::StartCaption, 2040, 600, 615, 255);
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("0"), 2640, 600, StartBoxWidth, 270);
    Text1->setAccepts(papers::StartRange);
    CreateFinenessChoices();
    CreateUnitChoices();
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 120, 2040, 1695, 615);
}

void Form3::CreateSchematicLine()
{
    QWidget *area = client();
    Label3 = PlaceNumber(area, QStringLiteral("0"), 120);
    Label2 = PlaceNumber(area, QString(), 1680);
    Line1 = new rt::Line(area, schematic::LineLeft, schematic::LineY, schematic::LineRight, schematic::LineY);
    Line1->setBorderWidth(LongLineWidth);
    Line2 = MarkLine(area, schematic::LongMarkX[0], schematic::LongMarkTop, schematic::MarkBottom, LongLineWidth);
    Line4 = MarkLine(area, schematic::LongMarkX[1], schematic::LongMarkTop, schematic::MarkBottom, LongLineWidth);
    Line3 = MarkLine(area, schematic::LongMarkX[2], schematic::LongMarkTop, schematic::MarkBottom, LongLineWidth);
    // Half marks go at 1000 and 2600, and tenth marks every 160 twips from 360. All of them start
    // hidden, since the whole fineness starts chosen.
    for (int k = 0; k < schematic::HalfMarkCount; ++k)
        Line5.add(k, HiddenMark(area, schematic::HalfMarkX(k), schematic::LongMarkTop, HalfMarkWidth));
    for (int k = 0; k < schematic::TenthMarkCount; ++k)
        Line6.add(k, HiddenMark(area, schematic::TenthMarkX(k), schematic::TenthMarkTop, TenthMarkWidth));
}

void Form3::CreateFinenessChoices()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("目盛表示"), 120, 600, 1695, 1335);
    Option1 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("１／１刻み"), 240, 240, OptionWidth,
                                                 OptionHeight);
    Option2 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("１／２刻み"), 240, 600, OptionWidth,
                                                 OptionHeight);
    Option3 = rt::PlaceControl<rt::OptionButton>(Frame1, QStringLiteral("１／１０刻み"), 240, 960, OptionWidth,
                                                 OptionHeight);
    Option1->setValue(true); // before the handlers are wired: the marks start hidden
}

void Form3::CreateUnitChoices()
{
    Frame2 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("目盛単位"), 2040, 960, 1455, 1695);
    const auto unitOption = [this](const char *caption, double top) {
        return rt::PlaceControl<rt::OptionButton>(Frame2, QString::fromUtf8(caption), 240, top, UnitOptionWidth,
                                                  OptionHeight);
    };
    Option8 = unitOption("なし", 220);
    Option7 = unitOption("１", 500);
    Option4 = unitOption("１０", 800);
    Option5 = unitOption("１００", 1080);
    Option6 = unitOption("１０００", 1360);
    // "なし" starts chosen, matching the empty middle caption placed by CreateSchematicLine.
    Option8->setValue(true);
}

void Form3::WireHandlers()
{
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Option7->Click.connect(this, [this] { Option7_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option5->Click.connect(this, [this] { Option5_Click(); });
    Option6->Click.connect(this, [this] { Option6_Click(); });
    Option8->Click.connect(this, [this] { Option8_Click(); });
    Text1->Change.connect(this, [this] { Text1_Change(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

// ---- reading the window

TickFineness Form3::Fineness() const
{
    // The options are tested finest first; when neither Option3 nor Option2 is set, the sheet gets
    // whole ticks.
    if (Option3->Value())
        return TickFineness::Tenth;
    if (Option2->Value())
        return TickFineness::Half;
    return TickFineness::Whole;
}

std::optional<double> Form3::Unit() const
{
    // Each unit option maps to its step. Under Option8 no option here matches, so the result is
    // nullopt and the sheet prints no numbers.
    if (Option7->Value())
        return 1;
    if (Option4->Value())
        return 10;
    if (Option5->Value())
        return 100;
    if (Option6->Value())
        return 1000;
    return std::nullopt;
}

// The start comes from the caller, already read from Text1, so the options are the only state read
// here.
papers::NumberLineSheetInput Form3::SheetInput(double start) const { return {Fineness(), Unit(), start}; }

// ---- handlers

void Form3::Option1_Click() { ShowMarks(TickFineness::Whole); }
void Form3::Option2_Click() { ShowMarks(TickFineness::Half); }
void Form3::Option3_Click() { ShowMarks(TickFineness::Tenth); }

void Form3::Option7_Click() { ShowNumbers(1); }
void Form3::Option4_Click() { ShowNumbers(10); }
void Form3::Option5_Click() { ShowNumbers(100); }
void Form3::Option6_Click() { ShowNumbers(1000); }

void Form3::Option8_Click()
{
    // Both captions are cleared, so the schematic line goes unnumbered, as the printed lines will
    // with no unit.
    ShowNumber(*Label2, QString());
    ShowNumber(*Label3, QString());
}

// The start shows at once; the sum over the middle mark waits for the next unit choice.
void Form3::Text1_Change() { ShowNumber(*Label3, Text1->Text()); }

void Form3::Command1_Click()
{
    // A start that cannot be read ends the click here, and nothing is sent to the printer.
    const std::optional<double> start = rt::ReadNumber(papers::StartCaption, *Text1);
    if (!start)
        return;
    const papers::NumberLineSheetInput input = SheetInput(*start);
    // The input is built before PrintSheet and captured by reference. The lambda sets up a
    // landscape page in millimetres with line width 3, the setup DrawNumberLineSheet expects.
    PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&input](rt::Printer &printer) {
        rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, 3);
        papers::DrawNumberLineSheet(printer, input);
    });
}

// ---- the schematic line

void Form3::ShowMarks(TickFineness fineness)
{
    // Visibility follows the same tests the print uses, so the schematic shows the printed
    // fineness: Tenth shows both sets of marks, while Half shows only the two half marks.
    for (const int k : Line5.indices())
        Line5[k]->setVisible(papers::HasHalfTicks(fineness));
    for (const int k : Line6.indices())
        Line6[k]->setVisible(papers::HasTenthTicks(fineness));
}

void Form3::ShowNumbers(double unit)
{
    // A start that cannot be read counts as 0 here: with text "abc" and unit 10 the middle caption
    // reads "10". The left caption shows Text1's text as typed, not the parsed number.
    ShowNumber(*Label2, papers::NextNumberCaption(rt::NumberShown(*Text1).value_or(0), unit));
    ShowNumber(*Label3, Text1->Text());
}
