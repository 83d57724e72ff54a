#include "tools/measuring/weighing_scale_window.h"

#include "common/input_refusal.h"
#include "common/glyph_outline.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "tools/measuring/caption_off_needle.h"
#include "tools/measuring/sheet_drawing.h"

namespace {

using measuring::ScaleGraduation;

const QString BoxFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double WeightPoints = 15.75;
constexpr double GramPoints = 14.25;

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Grey(192, 192, 192);

// The dial drawn in the window, in twips of the client area.
constexpr QPointF DialCentre(5000, 1600);
constexpr double DialRadius = 1500;
constexpr double NeedleLength = 1300;
constexpr double InnerTicks = 1300;
// Where the graduation's caption stands on the dial when the needle leaves it room.
constexpr QPointF CaptionHome(4320, 1440);
constexpr QPointF ReadingHome(4560, 2040);
// The room the caption keeps from the needle's middle and from the reading, in pixels: the
// needle's width and a blank pixel.
constexpr double CaptionRoomPixels = 2;
constexpr double MostCaptionMovePixels = 80;

constexpr int EnterKey = 13;

rt::OptionButton *Choice(rt::Frame *frame, const QString &caption, double left, double top, double width)
{
    return rt::PlaceControl<rt::OptionButton>(frame, caption, left, top, width, 255);
}

} // namespace

Form9::Form9()
{
    setCaption(QStringLiteral("はかり"));
    CreateControls();
    setClientSize(6750, 3705);
    WireHandlers();
}

void Form9::CreateControls()
{
    QWidget *area = client();
    // A little wider than laid out, so that "最大1000gまで" stays whole in the installed face.
    Label2 = rt::PlaceTransparentLabel(area, measuring::ScaleGraduations().front().fullScaleLabel, 240, 120, 1335, 255);
    Label2->setForeColor(Red);
    Text1 = rt::PlaceControl<rt::TextBox>(area, QString(), 240, 360, 1095, 375);
    Text1->setFontName(BoxFont);
    Text1->setFontSize(WeightPoints);
    Text1->setAccepts(measuring::WeightRange(measuring::ScaleGraduations().front()));
    Label1 = rt::PlaceTransparentLabel(area, QStringLiteral("g"), 1440, 480, 255, 375);
    Label1->setFontName(BoxFont);
    Label1->setFontSize(GramPoints);
    List1 = new rt::ListBox(area);
    List1->Move(240, 840, 1095, 960);
    List1->setMostRows(measuring::WeightRegistrations::MaxItems);
    Command2 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("登録"), 240, 1920, 1095, 615);
    Command3 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("登録削除"), 240, 2640, 1095, 495);
    CreateChoices();
    Command1 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("印刷"), 1680, 2400, 1575, 735);
    Label4 = rt::PlaceTransparentLabel(area, measuring::GraduationCaption(measuring::ScaleGraduations().front()),
                                       CaptionHome.x(), CaptionHome.y(), 1455, 375);
    Label4->setForeColor(Green);
    Label4->setAlignment(rt::TextAlign::Center);
    Label5 = rt::PlaceTransparentLabel(area, QString(), ReadingHome.x(), ReadingHome.y(), 1095, 375);
    Label5->setAlignment(rt::TextAlign::Center);
    Label3 = rt::PlaceControl<rt::Label>(area, QStringLiteral("表題入力（３０字以内）"), 240, 3360, 1815, 255);
    Text2 = rt::PlaceControl<rt::TextBox>(area, QStringLiteral("はかり"), 2160, 3240, 4455, 375);
    Text2->setAccepts(rt::InputRange::Text(measuring::TitleLength));
}

void Form9::CreateChoices()
{
    const auto &graduations = measuring::ScaleGraduations();
    Frame2 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("最小目盛"), 1680, 120, 1575, 855);
    Frame2->setForeColor(Green);
    Option4 = Choice(Frame2, graduations[0].optionCaption, 120, 240, 600);
    Option5 = Choice(Frame2, graduations[1].optionCaption, 720, 240, 735);
    Option6 = Choice(Frame2, graduations[2].optionCaption, 120, 600, 1095);
    Option4->setValue(true);

    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("表示オプション"), 1680, 1080, 1575, 1215);
    Frame1->setBackColor(Grey);
    Option1 = Choice(Frame1, QStringLiteral("針のみ"), 240, 240, 1215);
    Option2 = Choice(Frame1, QStringLiteral("数字のみ"), 240, 520, 1215);
    Option3 = Choice(Frame1, QStringLiteral("両方"), 240, 840, 1215);
    Option1->setValue(true);
}

void Form9::WireHandlers()
{
    Command2->Click.connect(this, [this] { Command2_Click(); });
    Text1->KeyPress.connect(this, [this](int &keyAscii) { Text1_KeyPress(keyAscii); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option5->Click.connect(this, [this] { Option5_Click(); });
    Option6->Click.connect(this, [this] { Option6_Click(); });
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
}

void Form9::Form_Load()
{
    DrawScalePreview();
    MinimumGraduation = measuring::ScaleGraduations().front().grams;
}

// ---- reading the choices

const ScaleGraduation &Form9::ChosenGraduation() const
{
    const auto &graduations = measuring::ScaleGraduations();
    if (Option6->Value())
        return graduations[2];
    if (Option5->Value())
        return graduations[1];
    return graduations[0];
}

int Form9::ChosenDisplayKind() const
{
    if (Option2->Value())
        return measuring::ReadingOnly;
    if (Option3->Value())
        return measuring::NeedleAndReading;
    return measuring::NeedleOnly;
}

// ---- the dial and the registrations

void Form9::CheckWeight() { Text1->setText(measuring::CheckedWeight(Text1->Text(), ChosenGraduation())); }

void Form9::DrawScalePreview()
{
    surface().Cls();
    CheckWeight();
    DrawDial(rt::NumberShown(*Text1));
}

// The rim and its ticks, the same for every graduation, then the needle and the reading as
// the display kind asks; under "針のみ" the reading keeps what it showed.
void Form9::DrawDial(std::optional<double> weight)
{
    rt::ImageCanvas &dial = surface();
    dial.SetDrawWidth(1);
    dial.Circle(DialCentre.x(), DialCentre.y(), DialRadius, QColor(Qt::black));
    measuring::DrawTickRing(dial, DialCentre, 100, 1300, DialRadius);
    measuring::DrawTickRing(dial, DialCentre, 200, 1400, DialRadius);
    const int kind = ChosenDisplayKind();
    if (kind != measuring::NeedleOnly)
        Label5->setCaption(measuring::PreviewReading(Text1->Text()));
    std::optional<QPointF> tip;
    if (kind != measuring::ReadingOnly && weight) {
        const float direction = measuring::NeedleDirection(static_cast<float>(*weight), ChosenGraduation().needleDivisor);
        measuring::DialLine(dial, DialCentre, 0, NeedleLength, direction, Red);
        tip = measuring::DialPoint(DialCentre, NeedleLength, direction);
    }
    PlaceCaptionsOffNeedle(tip);
}

// The graduation's caption and the reading stand where they were laid out, or, where the
// needle would run through one of them, moved by the least that parts them, as on the sheet.
void Form9::PlaceCaptionsOffNeedle(std::optional<QPointF> tip)
{
    Label4->Move(CaptionHome.x(), CaptionHome.y());
    Label5->Move(ReadingHome.x(), ReadingHome.y());
    if (!tip)
        return;
    MoveOffNeedle(*Label4, *tip, {});
    MoveOffNeedle(*Label5, *tip, {rt::CaptionGlyphOutline(*Label4).boundingRect()});
}

void Form9::MoveOffNeedle(rt::Label &caption, QPointF tip, const std::vector<QRectF> &keptClear)
{
    if (caption.text().trimmed().isEmpty())
        return;
    const QRectF ink = rt::CaptionGlyphOutline(caption).boundingRect();
    const double pixel = rt::TwipsPerPixel;
    const measuring::CaptionRoom room{CaptionRoomPixels, CaptionRoomPixels, InnerTicks / pixel, 1,
                                      MostCaptionMovePixels};
    const std::optional<QPointF> move = measuring::CaptionMoveOffNeedle(ink, DialCentre / pixel, tip / pixel, keptClear, room);
    if (move)
        caption.Move(caption.Left() + move->x() * pixel, caption.Top() + move->y() * pixel);
}

void Form9::RegisterWeight()
{
    CheckWeight();
    if (Items.Full())
        return;
    // The box is named by the full scale shown above it.
    const std::optional<double> typed = rt::ReadNumber(Label2->Caption(), *Text1);
    if (!typed)
        return;
    const auto weight = static_cast<float>(*typed);
    Items.Register(weight, MinimumGraduation, ChosenDisplayKind());
    List1->AddItem(measuring::WeightListEntry(weight));
    Text1->setText(QString());
    Text1->SetFocus();
}

// The list and the slots go together, so a dial left without a weight prints bare.
void Form9::EmptyList()
{
    List1->Clear();
    Items.Clear();
}

// ---- handlers

void Form9::Command2_Click()
{
    DrawScalePreview();
    // A full list takes nothing and the box is emptied, as the button does; a weight refused
    // stays in its box.
    if (Items.Full()) {
        Text1->setText(QString());
        return;
    }
    RegisterWeight();
}

// Enter registers the weight as it stands, without drawing the dial again.
void Form9::Text1_KeyPress(int &keyAscii)
{
    if (keyAscii != EnterKey)
        return;
    keyAscii = 0;
    RegisterWeight();
}

void Form9::Command3_Click()
{
    EmptyList();
    DrawScalePreview();
}

void Form9::Option4_Click() { ChooseGraduation(measuring::ScaleGraduations()[0]); }
void Form9::Option5_Click() { ChooseGraduation(measuring::ScaleGraduations()[1]); }
void Form9::Option6_Click() { ChooseGraduation(measuring::ScaleGraduations()[2]); }

// The dial is not drawn again, nor the weight checked: that waits for the next "登録".
void Form9::ChooseGraduation(const ScaleGraduation &graduation)
{
    Label2->setCaption(graduation.fullScaleLabel);
    Label4->setCaption(measuring::GraduationCaption(graduation));
    MinimumGraduation = graduation.grams;
    Text1->setAccepts(measuring::WeightRange(graduation));
}

void Form9::Option1_Click() { Text1->SetFocus(); }
void Form9::Option2_Click() { Text1->SetFocus(); }
void Form9::Option3_Click() { Text1->SetFocus(); }

// A print that did not go through keeps the registrations for another try.
void Form9::Command1_Click()
{
    measuring::WeighingScaleSheetInput input{Text2->Text(), 0, Items};
    const bool printed = PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&input](rt::Printer &printer) {
        rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
        input.paperWidth = printer.Width();
        measuring::DrawWeighingScaleSheet(printer, input);
    });
    if (printed)
        EmptyList();
}
