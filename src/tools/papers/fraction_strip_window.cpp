#include "tools/papers/fraction_strip_window.h"

#include "common/fonts.h"
#include "common/label_fit.h"
#include "common/messagebox.h"
#include "common/sheet_helpers.h"

#include <optional>

namespace strip = papers::upright_strip;

namespace {

const QString GothicFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double FractionPoints = 20.25;
constexpr quint32 StripBackground = 0xFFFFC0u;

constexpr double NumberColumnX = 4080;
constexpr double StripColumnX = 4320;
constexpr double StripRowTop = 360;
constexpr double StripRowPitch = 360;
// A strip's fraction reaches nearly to the window's right edge, so that "1/32767" shows whole;
// a still longer one takes a smaller type.
constexpr double FractionWidth = 855;
constexpr double FractionLabelPoints = 9;
// The denominator's box holds three digits in the large type ("100"); more take a smaller one.
constexpr double DenominatorWidth = 1200;

rt::Label *CentredLabel(QWidget *area, const QString &caption, double left, double top, double width,
                        double height)
{
    rt::Label *label = rt::PlaceTransparentLabel(area, caption, left, top, width, height);
    label->setAlignment(rt::TextAlign::Center);
    return label;
}

} // namespace

Form12::Form12()
{
    setCaption(QStringLiteral("分数直線"));
    setClientSize(5295, 3210);
    CreateControls();
    WireHandlers();
}

// ---- building

void Form12::CreateControls()
{
    QWidget *area = client();
    Label1 = rt::PlaceControl<rt::Label>(area, QString(), 480, 120, 1995, strip::Length);
    Label1->setBorderStyle(rt::Border::FixedSingle);
    Label1->setBackColor(papers::StripColour(StripBackground));
    Line2.add(0, new rt::Line(area, strip::TickLeft, strip::Top, strip::TickRight, strip::Top));
    Label4.add(0, rt::PlaceTransparentLabel(area, QStringLiteral("目盛の分母を選択して↓で登録"), 2640, 120, 2535, 255));
    CreateFraction();
    CreateStripColumn();
    CreateThickness();
    Command2 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("全てに登録"), 2760, 2640, 1095, 495);
    Command1 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("印刷"), 4200, 2640, 975, 495);
}

// The large fraction: 1 over the denominator's box, with the caption under it.
void Form12::CreateFraction()
{
    QWidget *area = client();
    Label2 = CentredLabel(area, QStringLiteral("1"), 2640, 840, 735, 375);
    Label2->setFont(rt::MakeFont(GothicFace, FractionPoints));
    Line1 = new rt::Line(area, 2640, 1320, 3600, 1320);
    Line1->setBorderWidth(3);
    Combo1 = new rt::ComboBox(area, QStringLiteral("10"));
    // The font comes first: the box takes the height of its font's line when it is placed.
    Combo1->setFont(rt::MakeFont(GothicFace, FractionPoints));
    Combo1->Move(2760, 1440, DenominatorWidth, 0);
    for (int n = 2; n <= strip::MaxTick; ++n)
        Combo1->AddItem(QString::number(n));
    Combo1->setAccepts(papers::DenominatorRange);
    Label3 = rt::PlaceTransparentLabel(area, QStringLiteral("目盛設定"), 2760, 2160, 855, 255);
}

// The six strips' numbers and fractions, strip 1 at the top.
void Form12::CreateStripColumn()
{
    QWidget *area = client();
    // The numbers' elements stand in this order from the top.
    constexpr int NumberElements[papers::StripCount] = {1, 6, 5, 4, 3, 2};
    const QString numberCaptions[papers::StripCount] = {QStringLiteral("１"), QStringLiteral("2"),
                                                        QStringLiteral("3"), QStringLiteral("4"),
                                                        QStringLiteral("5"), QStringLiteral("6")};
    for (int row = 0; row < papers::StripCount; ++row) {
        const double top = StripRowTop + StripRowPitch * row;
        Label4.add(NumberElements[row], CentredLabel(area, numberCaptions[row], NumberColumnX, top, 255, 255));
        auto *fraction = rt::PlaceControl<rt::Label>(area, QStringLiteral("1/10"), StripColumnX, top, FractionWidth, 255);
        fraction->setFontSize(FractionLabelPoints);
        fraction->setBorderStyle(rt::Border::FixedSingle);
        fraction->setIndent(0); // the caption right under the top border, clear of the bottom one
        fraction->setAlignment(rt::TextAlign::Center);
        fraction->setBackColor(papers::StripColour(papers::StripGreen));
        Label5.add(row, fraction);
    }
}

void Form12::CreateThickness()
{
    Slider1 = new rt::Slider(client());
    Slider1->Move(360, 2640, 2175, 255);
    Slider1->setMin(0);
    Slider1->setMax(papers::MaxBandWidth);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setValue(papers::LoadBandWidth);
    Label6 = CentredLabel(client(), QStringLiteral("帯幅設定"), 480, 3000, 1935, 255);
}

void Form12::WireHandlers()
{
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Label5.Click.connect(this, [this](int index) { Label5_Click(index); });
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Slider1->MouseUp.connect(this, [this](int, int, double, double) { Slider1_MouseUp(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form12::Form_Load()
{
    ScaleDenominator = papers::LoadDenominator;
    BandWidth = papers::LoadBandWidth;
    LoadTicks();
    for (int k = 0; k < papers::StripCount; ++k)
        StripDenominators[k] = papers::LoadDenominator;
}

// Ticks 1 to 10 take the look of tick 0, each 250 twips below the one before.
void Form12::LoadTicks()
{
    for (int i = 1; i <= strip::MaxTick; ++i) {
        rt::Line *tick = Line2.load(i);
        tick->show();
        const double y = strip::Top + i * strip::LoadTickPitch;
        tick->setPoints(strip::TickLeft, y, strip::TickRight, y);
    }
}

// ---- reading the window

papers::FractionStripSheetInput Form12::SheetInput() const
{
    papers::FractionStripSheetInput input;
    input.bandWidth = BandWidth;
    for (int k = 0; k < papers::StripCount; ++k)
        input.denominators[k] = StripDenominators[k];
    return input;
}

// ---- handlers

// Only a pick from the list moves the ticks; a typed denominator leaves them.
void Form12::Combo1_Click()
{
    const std::optional<short> picked = papers::StripDenominatorOf(Combo1->Text());
    if (!picked)
        return;
    ScaleDenominator = *picked;
    ShowTicks(ScaleDenominator);
}

void Form12::Label5_Click(int index)
{
    if (const std::optional<short> denominator = papers::StripDenominatorOf(Combo1->Text()))
        AssignToStrip(index, *denominator);
    else
        RefuseDenominator();
}

void Form12::RefuseDenominator()
{
    rt::MsgBox(rt::OutOfRangeMessage(papers::DenominatorCaption, papers::DenominatorRange), rt::MsgButtons::Ok,
               rt::MsgIcon::Exclamation);
}

void Form12::Command2_Click()
{
    const std::optional<short> denominator = papers::StripDenominatorOf(Combo1->Text());
    if (!denominator) {
        RefuseDenominator();
        return;
    }
    for (int k = 0; k < papers::StripCount; ++k)
        AssignToStrip(k, *denominator);
}

// A thickness set with the keyboard alone is taken over at the next release on the slider.
void Form12::Slider1_MouseUp()
{
    Label1->setWidth(strip::WidthFor(Slider1->Value(), Slider1->Max()));
    BandWidth = static_cast<short>(Slider1->Value());
}

// A page already begun comes out with what was drawn when the printer fails.
void Form12::Command1_Click()
{
    const papers::FractionStripSheetInput input = SheetInput();
    PrintSheet(rt::PrintFailureTail::KeepWhatWasDrawn, [&input](rt::Printer &printer) {
        rt::PrintPageSetup(printer, rt::Printer::Landscape, rt::ScaleMillimeters, 3);
        papers::DrawFractionStripSheet(printer, input);
    });
}

// ---- the strips

void Form12::ShowTicks(int denominator)
{
    for (int i = 1; i <= strip::MaxTick; ++i) {
        rt::Line *tick = Line2[i];
        tick->setVisible(strip::TickShown(i, denominator));
        if (tick->Visible()) {
            const double y = strip::TickY(i, denominator);
            tick->setPoints(strip::TickLeft, y, strip::TickRight, y);
        }
    }
}

// Each assignment flips the strip's colour, whether or not its denominator changed.
void Form12::AssignToStrip(int k, short denominator)
{
    rt::Label &fraction = *Label5[k];
    fraction.setCaption(papers::StripCaption(QString::number(denominator)));
    fraction.setFontSize(FractionLabelPoints);
    rt::ShrinkFontToFit(fraction);
    StripDenominators[k] = denominator;
    fraction.setBackColor(papers::ToggledStripColour(fraction.BackColor()));
}
