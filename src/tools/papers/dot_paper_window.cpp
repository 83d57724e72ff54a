/*
 * Builds the dot paper window, wires its spacing and print handlers, and turns the chosen spacing,
 * size and typed message into a DotPaperSheetInput for the sheet drawing code. The spacing
 * handlers store the spacing and the title in members. The size is read from the option buttons
 * only when the sheet is printed. Form_Load selects the 20 mm option.
 */
#include "tools/papers/dot_paper_window.h"

#include "common/colors.h"

using namespace papers;

namespace {

// The message shows whole in its box and prints on one line.
constexpr int MessageCharacters = 21;

const QString FigureTitle = QStringLiteral("図形");

rt::OptionButton *PlaceOption(QWidget *frame, const QString &caption, double top, double width)
{
    // Every option stands at left 120 and is 300 tall in its frame; only its top and width vary.
    return rt::PlaceControl<rt::OptionButton>(frame, caption, 120, top, width, 300);
}

} // namespace

Form4::Form4()
{
    setCaption(QStringLiteral("ドット印字"));
    setClientSize(3735, 2205);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form4::CreateControls()
{
    CreateSpacingOptions();
    CreateSizeOptions();
    Label1 = rt::PlaceTransparentLabel(client(), MessageBoxCaption, 120, 1560, 1695, 255);
    Label1->setForeColor(rt::FromVbColor(rt::VbRed));
    Label1->setFontSize(8.25);
    Text1 = rt::PlaceControl<rt::TextBox>(client(), QStringLiteral("直角三角形を書いてみましょう"), 120, 1800, 2655, 270);
    Text1->setAccepts(rt::InputRange::Text(MessageCharacters));
    Command1 = rt::PlaceControl<rt::CommandButton>(client(), QStringLiteral("印刷"), 2880, 1560, 735, 495);
}

// None is selected until the load chooses 20 mm.
void Form4::CreateSpacingOptions()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("ドット間隔"), 120, 120, 1815, 1335);
    Option1 = PlaceOption(Frame1, QStringLiteral("１０ミリメートル"), 240, 1575);
    Option2 = PlaceOption(Frame1, QStringLiteral("１５ミリメートル"), 600, 1575);
    Option3 = PlaceOption(Frame1, QStringLiteral("２０ミリメート"), 960, 1575);
}

// The frame keeps one size selected; no handler is needed for that.
void Form4::CreateSizeOptions()
{
    Frame3 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("ドット大小"), 2160, 120, 1335, 1335);
    Option7 = PlaceOption(Frame3, QStringLiteral("大"), 240, 1095);
    Option8 = PlaceOption(Frame3, QStringLiteral("標準"), 600, 1095);
    Option9 = PlaceOption(Frame3, QStringLiteral("小"), 960, 1095);
    Option8->setValue(true);
}

void Form4::WireHandlers()
{
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form4::Form_Load() { Option3->setValue(true); }

// ---- the choices

void Form4::Option1_Click() { ChooseSpacing(10); }
void Form4::Option2_Click() { ChooseSpacing(15); }
void Form4::Option3_Click() { ChooseSpacing(20); }

// Every spacing choice also sets the title, so the sheet's title stays empty until one of the
// spacing handlers runs.
void Form4::ChooseSpacing(float spacing)
{
    m_dotSpacing = spacing;
    m_dotSheetTitle = FigureTitle;
}

DotSize Form4::ChosenSize() const
{
    // Large is checked before Small, and anything else, including no size selected, counts as
    // Standard.
    if (Option7->Value())
        return DotSize::Large;
    if (Option9->Value())
        return DotSize::Small;
    return DotSize::Standard;
}

DotPaperSheetInput Form4::SheetInput() const
{
    // Before any spacing handler runs the spacing is 0, for which DotGridFor gives nothing, so the
    // sheet prints without dots.
    return {m_dotSpacing, ChosenSize(), m_dotSheetTitle, Text1->Text()};
}

// ---- the print

// The print changes nothing in the window.
void Form4::Command1_Click()
{
    // The input is taken once before printing, so the page shows the window's state at the click.
    const DotPaperSheetInput input = SheetInput();
    PrintSheet(rt::PrintFailureTail::EndQuietly, [&input](rt::Printer &printer) {
        SetUpDotPaperPage(printer);
        DrawDotPaperSheet(printer, input);
    });
}
