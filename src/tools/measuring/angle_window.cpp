#include "tools/measuring/angle_window.h"

#include "common/input_refusal.h"
#include "common/numbers.h"

#include <initializer_list>
#include <optional>

namespace {

using measuring::AngleSheetBody;

const QString LabelFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double SizeLabelPoints = 15.75;

const QColor PaleYellow(255, 255, 192);
const QColor Red(255, 0, 0);

// The preview, in twips of Picture1: a red circle with its axes around the vertex, the start
// line as long as the circle's radius.
constexpr QPointF PreviewCentre(1800, 1700);
constexpr double PreviewRadius = 1500;
constexpr int AxisWidth = 1;
constexpr int SideWidth = 3;

constexpr double ChoiceHeight = 255;
// A little smaller than the window's text; entries too wide for the list at this size, such as
// " 12.5度（図形表示）", take a smaller one.
constexpr double ListPoints = 8.25;

rt::OptionButton *Choice(rt::Frame *frame, const QString &caption, double left, double top, double width)
{
    return rt::PlaceControl<rt::OptionButton>(frame, caption, left, top, width, ChoiceHeight);
}

rt::ComboBox *ChoiceBox(QWidget *area, const QString &caption, const QString &text, double left,
                        const QStringList &entries)
{
    auto *combo = rt::PlaceControl<rt::ComboBox>(area, text, left, 3840, 975, 300);
    for (const QString &entry : entries)
        combo->AddItem(entry);
    combo->setAcceptsListTexts(caption);
    return combo;
}

void Line(rt::Surface &surface, QPointF from, QPointF to, std::optional<QColor> color = std::nullopt)
{
    surface.Line(from.x(), from.y(), to.x(), to.y(), color);
}

} // namespace

Form14::Form14()
{
    setCaption(QStringLiteral("角の大きさ"));
    CreateControls();
    // The laid-out size is the client area's: as an outer size it would cut off the bottom row.
    setClientSize(5985, 4275);
    WireHandlers();
}

void Form14::CreateControls()
{
    CreatePicture();
    QWidget *area = client();
    Command1 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("登録"), 4440, 120, 1455, 375);
    List1 = new rt::ListBox(area);
    List1->Move(4440, 600, 1455, 1140);
    List1->setFontSize(ListPoints);
    List1->setMostRows(measuring::AngleRegistrations::MaxItems);
    Command3 = rt::PlaceControl<rt::CommandButton>(area, QStringLiteral("印刷"), 4440, 1800, 1455, 375);
    CreateSheetChoice();
    CreateAngleInputs();
}

void Form14::CreatePicture()
{
    Picture1 = new rt::PictureBox(client());
    Picture1->Move(240, 120, 3975, 3375);
    Picture1->setBackColor(PaleYellow);
    // In the preview's bottom-right corner, ending at its right edge: its text stands clear of
    // the circle, which shows through the label where it has no text.
    Label4 = rt::PlaceTransparentLabel(Picture1, QString(), 2280, 2880, 1695, 495);
    Label4->setAlignment(rt::TextAlign::Right);
    Label4->setFontName(LabelFont);
    Label4->setFontSize(SizeLabelPoints);
}

void Form14::CreateSheetChoice()
{
    Frame1 = rt::PlaceControl<rt::Frame>(client(), QStringLiteral("分度器表示"), 4440, 2400, 1455, 1095);
    Option1 = Choice(Frame1, QStringLiteral("３６０度"), 120, 240, 1215);
    Option2 = Choice(Frame1, QStringLiteral("１８０度"), 120, 480, 1215);
    Option3 = Choice(Frame1, QStringLiteral("なし"), 120, 720, 1215);
    Option3->setValue(true);
}

void Form14::CreateAngleInputs()
{
    QWidget *area = client();
    Frame2 = rt::PlaceControl<rt::Frame>(area, QStringLiteral("角度と表示"), 2280, 3600, 3615, 615);
    Text1 = rt::PlaceControl<rt::TextBox>(Frame2, QStringLiteral("30"), 120, 240, 735, 270);
    Text1->setAccepts(measuring::AngleRange);
    Label3 = rt::PlaceControl<rt::Label>(Frame2, QStringLiteral("度"), 960, 240, 255, ChoiceHeight);
    Option4 = Choice(Frame2, QStringLiteral("文字表示"), 1320, 240, 1035);
    Option5 = Choice(Frame2, QStringLiteral("図形表示"), 2400, 240, 1095);
    Option5->setValue(true);

    Label1 = rt::PlaceControl<rt::Label>(area, QStringLiteral("始線(度)"), 120, 3600, 975, ChoiceHeight);
    Combo1 = ChoiceBox(area, Label1->Caption(), measuring::StartLineChoices().front(), 120,
                       measuring::StartLineChoices());
    Label2 = rt::PlaceControl<rt::Label>(area, QStringLiteral("辺の長さ"), 1200, 3600, 975, ChoiceHeight);
    Combo2 = ChoiceBox(area, Label2->Caption(), measuring::StandardSideChoice, 1200, measuring::SideLengthChoices());
}

// Text typed into the combo boxes is not read: only a pick from their lists sets a value.
void Form14::WireHandlers()
{
    Combo1->Click.connect(this, [this] { Combo1_Click(); });
    Combo2->Click.connect(this, [this] { Combo2_Click(); });
    Text1->Change.connect(this, [this] { Text1_Change(); });
    Option5->Click.connect(this, [this] { Option5_Click(); });
    Option4->Click.connect(this, [this] { Option4_Click(); });
    Option1->Click.connect(this, [this] { Option1_Click(); });
    Option2->Click.connect(this, [this] { Option2_Click(); });
    Option3->Click.connect(this, [this] { Option3_Click(); });
    Command1->Click.connect(this, [this] { Command1_Click(); });
    List1->Click.connect(this, [this] { List1_Click(); });
    Command3->Click.connect(this, [this] { Command3_Click(); });
}

// The members start at their declared values: a 1500-twip side, a start line of 0, 30
// degrees, figure mode, the angle sheet.
void Form14::Form_Load() { DrawAnglePreview(); }

// ---- the preview

void Form14::DrawAnglePreview()
{
    rt::PictureBox &picture = *Picture1;
    picture.Cls();
    picture.SetDrawWidth(AxisWidth);
    picture.Circle(PreviewCentre.x(), PreviewCentre.y(), PreviewRadius, Red);
    Line(picture, {PreviewCentre.x(), 200}, {PreviewCentre.x(), 3200}, Red);
    Line(picture, {300, PreviewCentre.y()}, {3300, PreviewCentre.y()}, Red);

    const measuring::AngleSides sides =
        measuring::AngleSideEnds(PreviewCentre, StartAngle, AngleDegrees, PreviewRadius, SideLength);
    picture.SetDrawWidth(SideWidth);
    Line(picture, PreviewCentre, sides.startLineEnd);
    if (!measuring::ShownAsFigure(AngleDisplayMode)) {
        Label4->setCaption(measuring::AngleText(AngleDegrees));
        return;
    }
    Label4->setCaption(QString());
    Line(picture, PreviewCentre, sides.secondSideEnd);
}

// ---- the angle's settings

void Form14::Combo1_Click()
{
    StartAngle = measuring::StartAngleOf(Combo1->Text());
    DrawAnglePreview();
}

void Form14::Combo2_Click()
{
    if (const std::optional<float> length = measuring::SideLengthOf(Combo2->Text()))
        SideLength = *length;
    DrawAnglePreview();
}

// The start line and the side length as the boxes show them, a typed row taken as its pick;
// false, the teacher told, when one holds a text none of its rows.
bool Form14::ReadSideChoices()
{
    return rt::ReadRow(*Combo1) && rt::ReadRow(*Combo2);
}

// While the box holds no angle its declaration reads (emptied to type another, or letters),
// the drawing stays as it was; the registration reads the box again.
void Form14::Text1_Change()
{
    const std::optional<double> degrees = rt::NumberShown(*Text1);
    if (!degrees)
        return;
    AngleDegrees = static_cast<float>(*degrees);
    DrawAnglePreview();
}

void Form14::Option5_Click() { SetDisplayMode(measuring::FigureDisplay); }
void Form14::Option4_Click() { SetDisplayMode(measuring::TextDisplay); }

void Form14::SetDisplayMode(float mode)
{
    AngleDisplayMode = mode;
    DrawAnglePreview();
}

// ---- the sheet's choice

void Form14::Option1_Click() { ChooseSheet(AngleSheetBody::Protractors360); }
void Form14::Option2_Click() { ChooseSheet(AngleSheetBody::Protractors180); }
void Form14::Option3_Click() { ChooseSheet(AngleSheetBody::Angles); }

void Form14::ChooseSheet(AngleSheetBody body)
{
    ProtractorNone = body == AngleSheetBody::Angles;
    Protractor360 = body == AngleSheetBody::Protractors360;
    Protractor180 = body == AngleSheetBody::Protractors180;
    EnableAngleInputs(ProtractorNone);
    if (ProtractorNone)
        DrawAnglePreview();
    else
        Picture1->Cls();
}

// "印刷" stays enabled whatever the sheet; the registered angles wait in the list.
void Form14::EnableAngleInputs(bool on)
{
    for (QWidget *control : std::initializer_list<QWidget *>{Command1, List1, Label1, Label2, Combo1, Combo2, Frame2,
                                                             Text1, Label3, Option4, Option5})
        control->setEnabled(on);
}

AngleSheetBody Form14::ChosenSheet() const
{
    if (Protractor360)
        return AngleSheetBody::Protractors360;
    if (Protractor180)
        return AngleSheetBody::Protractors180;
    return AngleSheetBody::Angles;
}

// ---- the registered angles

// The angle is read from the box as it stands: one its declaration does not read (beyond the
// range, an empty box, letters) is refused with it, before it is registered.
void Form14::Command1_Click()
{
    if (!ReadSideChoices())
        return;
    const std::optional<double> typed = rt::ReadNumber(measuring::AngleCaption, *Text1);
    if (!typed)
        return;
    AngleDegrees = static_cast<float>(*typed);
    if (!Items.Register(SideLength, StartAngle, AngleDegrees, AngleDisplayMode))
        return;
    List1->AddItem(measuring::AngleListEntry(AngleDegrees, AngleDisplayMode));
}

// Clicking an entry removes it; a click that chose no entry removes nothing.
void Form14::List1_Click()
{
    const int index = List1->ListIndex();
    if (index < 0)
        return;
    List1->RemoveItem(index);
    Items.RemoveAt(index);
}

// The print only reads the window: the registered angles stay, whether or not it went through.
void Form14::Command3_Click()
{
    const measuring::AngleSheetInput input{ChosenSheet(), Items};
    PrintSheet(rt::PrintFailureTail::ShowPrinterNotSet, [&input](rt::Printer &printer) {
        rt::PrintPageSetup(printer, rt::Printer::Portrait, rt::ScaleTwips, 3);
        measuring::DrawAngleSheet(printer, input);
    });
}
