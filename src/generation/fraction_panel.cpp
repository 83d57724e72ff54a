// The fraction panel: its controls at their places and the handlers that keep them consistent.
#include "generation/fraction_panel.h"


#include "common/colors.h"
#include "common/messagebox.h"
#include "generation/condition_panel_rules.h"

namespace {

// Font of the ten digit combos and of the operator combo.
const QString DigitFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double DigitFontSize = 12;
constexpr int DigitComboWidth = 855;
constexpr int ComboHeight = 360;
constexpr int BarWidth = 5;

// Window places (left, top) of the five digit combos of A and of B.
constexpr int PlacesA[5][2] = {{7440, 6120}, {8280, 5880}, {9120, 5880}, {8280, 6480}, {9120, 6480}};
// Like PlacesA, the rows follow FractionPosition order. The numerator row sits at top 5880, above
// the bar at BarTop, and the denominator row at 6480, below it.
constexpr int PlacesB[5][2] = {{10680, 6120}, {11520, 5880}, {12360, 5880}, {11520, 6480}, {12360, 6480}};
// Each bar runs BarLength from its left edge, horizontally at BarTop.
constexpr int BarLeftA = 8400;
constexpr int BarLeftB = 11640;
constexpr int BarLength = 1560;
constexpr int BarTop = 6360;

const QString ZeroDivisionMessage = QStringLiteral("０で除算しています");
const QString WholeNumberCaption = QStringLiteral("整数");
const QString PracticeSuffix = QStringLiteral("練習");
const QString FractionPracticeName = QStringLiteral("分数練習");

// The settings an operand's combos take when it becomes a whole number, and when it
// becomes a fraction again.
const QStringList WholeNumberTexts = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("1")};
// WholeNumberTexts makes a whole number 1 with numerator 00 over denominator 01.
// FractionAgainTexts makes the fraction 1 over a drawn denominator, with whole part 0.
const QStringList FractionAgainTexts = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
                                        QStringLiteral("0"), gen::FractionRandomSetting};

// The name of a digit box in messages: its operand and its place (whole part, numerator's
// tens and ones, denominator's tens and ones).
QString FractionDigitCaption(const QString &operand, int position)
{
    // Indexed by FractionPosition, so position must be 0..4. For example, ("A", 2) gives
    // 分数A（分子の一の位）.
    static const QString places[gen::FractionPositionCount] = {
        QStringLiteral("整数部分"), QStringLiteral("分子の十の位"), QStringLiteral("分子の一の位"),
        QStringLiteral("分母の十の位"), QStringLiteral("分母の一の位")};
    return QStringLiteral("分数%1（%2）").arg(operand, places[position]);
}

rt::ComboBox *DigitComboAt(QWidget *client, const QString &caption, const QString &text, int left, int top)
{
    auto *combo = new rt::ComboBox(client, text);
    // Items 0 through 9 and then RND, the same texts DrawDigit reads.
    for (int digit = 0; digit <= 9; ++digit)
        combo->AddItem(QString::number(digit));
    combo->AddItem(gen::FractionRandomSetting);
    combo->setAcceptsListTexts(caption);
    combo->setFontNameAndSize(DigitFont, DigitFontSize);
    combo->setBackColor(rt::FromVbColor(rt::VbWhite));
    combo->Move(left, top, DigitComboWidth, ComboHeight);
    return combo;
}

rt::CheckBox *GreenCheckBox(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *box = new rt::CheckBox(parent, caption);
    box->setBackColor(rt::FromVbColor(panel::EditBandGreen));
    box->Move(left, top, width, height);
    return box;
}

// Only a value of exactly 1 counts here, while the other handlers test for any nonzero value.
bool Ticked(const rt::CheckBox &box) { return box.Value() == 1; }

} // namespace

// Everything is created, hidden and handed to m_widgets before WireHandlers connects anything, so
// no text or value set while building runs a handler.
FractionPanel::FractionPanel(FractionPanelHost &window, QWidget *client)
    : m_host(window), m_client(client), m_widgets(client)
{
    CreateFrames();
    CreateOperand(OperandA(), QStringLiteral("A"), PlacesA, BarLeftA);
    CreateOperand(OperandB(), QStringLiteral("B"), PlacesB, BarLeftB);
    Combo52 = new rt::ComboBox(m_client, gen::PlusSign);
    for (const QString &op : {gen::PlusSign, gen::MinusSign, gen::TimesSign, gen::DivideSign})
        Combo52->AddItem(op);
    Combo52->setAcceptsListTexts(QStringLiteral("演算記号"));
    Combo52->setFontNameAndSize(DigitFont, DigitFontSize);
    Combo52->Move(10080, 6120, 615, ComboHeight);
    CreateConditionBoxes();
    CreateImproperFractionOptions();
    // Every fraction control starts hidden until the window shows it.
    SetFractionControlsShown(false);
    m_widgets.takeNewWidgets();
    WireHandlers();
}

void FractionPanel::CreateFrames()
{
    Frame51 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("仮分数表示"), 9120, 6960, 1095, 1095);
    Frame2 = rt::PlaceControl<rt::Frame>(m_client, QStringLiteral("分数条件"), 10440, 7080, 2895, 975);
    for (rt::Frame *frame : {Frame51, Frame2}) {
        frame->setBackColor(rt::FromVbColor(panel::EditBandGreen));
        frame->setVisible(false);
    }
}

void FractionPanel::CreateOperand(OperandControls operand, const QString &name, const int (&places)[5][2],
                                  int barLeft)
{
    // The combos start from the design texts of FractionOperandSettings, so a first Snapshot
    // matches a default settings value.
    const gen::FractionDigitTexts designTexts = gen::FractionOperandSettings().digits;
    for (int position = 0; position < gen::FractionPositionCount; ++position) {
        operand.combos.add(position, DigitComboAt(m_client, FractionDigitCaption(name, position), designTexts[position],
                                                  places[position][0], places[position][1]));
    }
    operand.bar = new rt::Line(m_client, barLeft, BarTop, barLeft + BarLength, BarTop);
    operand.bar->setBorderWidth(BarWidth);
    // The "整数" box stands under the whole-part combo.
    operand.wholeBox = GreenCheckBox(m_client, WholeNumberCaption, places[gen::FracWholePart][0], 6600, 735, 255);
}

void FractionPanel::CreateConditionBoxes()
{
    rt::Frame *frame = Frame2;
    // These boxes are children of Frame2, so their places are inside that frame.
    Check51 = GreenCheckBox(frame, QStringLiteral("共通分母"), 120, 240, 1095, 375);
    Check52 = GreenCheckBox(frame, QStringLiteral("共通分子"), 120, 600, 1095, 255);
    Check54 = GreenCheckBox(frame, QStringLiteral("約分の問題"), 1440, 240, 1215, 255);
    Check55 = GreenCheckBox(frame, QStringLiteral("比の問題"), 1440, 600, 1215, 255);
}

void FractionPanel::CreateImproperFractionOptions()
{
    Option51 = new rt::OptionButton(Frame51, QStringLiteral("あり"));
    Option51->Move(240, 240, 735, 375);
    Option52 = new rt::OptionButton(Frame51, QStringLiteral("なし"));
    Option52->Move(240, 720, 735, 255);
    // あり starts selected, so a first Snapshot has mixedNumbers false.
    Option51->setValue(true);
}

void FractionPanel::WireHandlers()
{
    // Both 整数 boxes share one handler that is told its operand. Each digit list passes itself
    // first and the other operand second, so copying always goes from the list just changed.
    Check3->Click.connect(m_widgets.receiver(), [this] { WholeNumberBox_Click(OperandA()); });
    Check4->Click.connect(m_widgets.receiver(), [this] { WholeNumberBox_Click(OperandB()); });
    Check51->Click.connect(m_widgets.receiver(), [this] { Check51_Click(); });
    Check52->Click.connect(m_widgets.receiver(), [this] { Check52_Click(); });
    Check54->Click.connect(m_widgets.receiver(), [this] { ReduceOrRatioBox_Click(*Check54, *Check55); });
    Check55->Click.connect(m_widgets.receiver(), [this] { ReduceOrRatioBox_Click(*Check55, *Check54); });
    Combo51.Click.connect(m_widgets.receiver(), [this](int) { DigitList_Click(OperandA(), OperandB()); });
    Combo53.Click.connect(m_widgets.receiver(), [this](int) { DigitList_Click(OperandB(), OperandA()); });
}

// ---- Handlers

void FractionPanel::WholeNumberBox_Click(OperandControls operand)
{
    // The member follows the box, whatever value it was given.
    const bool whole = operand.wholeBox->Value() != 0;
    // A Click that leaves the value unchanged leaves the digits alone rather than overwriting
    // them.
    if (whole == operand.wholeNumber)
        return;
    const QStringList &texts = whole ? WholeNumberTexts : FractionAgainTexts;
    for (int position = 0; position < gen::FractionPositionCount; ++position) {
        operand.combos[position]->setText(texts[position]);
        // The whole-part combo stays visible in both states. The other four combos and the bar
        // hide for a whole number.
        if (position != gen::FracWholePart)
            operand.combos[position]->setVisible(!whole);
    }
    operand.bar->setVisible(!whole);
    operand.wholeNumber = whole;
}

void FractionPanel::ReduceOrRatioBox_Click(rt::CheckBox &box, rt::CheckBox &other)
{
    if (box.Value() != 0) {
        other.setValue(0); // its own Click shows B again first
        // These steps come after the other box's Click, so its showing of B is undone and this
        // box's name stands, for example 約分の問題練習.
        SetOperandBAndOperatorVisible(false);
        m_host.SetPatternName(box.Caption() + PracticeSuffix);
    } else {
        // Unticking goes back to 分数練習 and shows B and the operator again.
        m_host.SetPatternName(FractionPracticeName);
        SetOperandBAndOperatorVisible(true);
    }
}

void FractionPanel::DigitList_Click(OperandControls from, OperandControls to)
{
    const QString zero = QStringLiteral("0");
    // Only a denominator of 00 is caught. Its ones digit is reset to RND and nothing is copied.
    if (from.combos[gen::FracDenominatorTens]->Text() == zero
        && from.combos[gen::FracDenominatorOnes]->Text() == zero) {
        rt::MsgBox(ZeroDivisionMessage);
        from.combos[gen::FracDenominatorOnes]->setText(gen::FractionRandomSetting);
        return;
    }
    // While 共通分母 is ticked, a change on either side copies the denominator digits to the other
    // side; 共通分子 does the same for the numerator digits.
    if (Ticked(*Check51))
        CopyDigits(from, to, gen::FracDenominatorTens, gen::FracDenominatorOnes);
    if (Ticked(*Check52))
        CopyDigits(from, to, gen::FracNumeratorTens, gen::FracNumeratorOnes);
}

void FractionPanel::Check51_Click()
{
    // Ticking copies from A to B only; unticking changes nothing.
    if (Ticked(*Check51))
        CopyDigits(OperandA(), OperandB(), gen::FracDenominatorTens, gen::FracDenominatorOnes);
}

void FractionPanel::Check52_Click()
{
    if (Ticked(*Check52))
        CopyDigits(OperandA(), OperandB(), gen::FracNumeratorTens, gen::FracNumeratorOnes);
}

// ---- Pieces

void FractionPanel::CopyDigits(OperandControls from, OperandControls to, int first, int last)
{
    // Both first and last are included: 3..4 are the denominator's tens and ones.
    for (int position = first; position <= last; ++position)
        to.combos[position]->setText(from.combos[position]->Text());
}

void FractionPanel::SetOperandBAndOperatorVisible(bool visible)
{
    // Check4 and Line51 are not touched here.
    Combo52->setVisible(visible);
    for (int position = 0; position < gen::FractionPositionCount; ++position)
        Combo53[position]->setVisible(visible);
    Line52->setVisible(visible);
}

void FractionPanel::SetFractionControlsShown(bool shown)
{
    for (int position = 0; position < gen::FractionPositionCount; ++position) {
        Combo51[position]->setVisible(shown);
        Combo53[position]->setVisible(shown);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{Combo52, Line51, Line52, Check3, Check4})
        control->setVisible(shown);
}

void FractionPanel::SetFractionDigitComboBackColor(const QColor &color)
{
    for (int position = 0; position < gen::FractionPositionCount; ++position) {
        Combo51[position]->setBackColor(color);
        Combo53[position]->setBackColor(color);
    }
}

// Texts are taken as the combos show them, RND included. whole comes from the member kept by
// WholeNumberBox_Click, not from the box.
gen::FractionOperandSettings FractionPanel::OperandSettings(const rt::ControlArray<rt::ComboBox> &combos, bool whole)
{
    gen::FractionOperandSettings settings;
    for (int position = 0; position < gen::FractionPositionCount; ++position)
        settings.digits[position] = combos[position]->Text();
    settings.wholeNumber = whole;
    return settings;
}

gen::FractionKind FractionPanel::Kind() const
{
    // Reduction wins if both boxes were ticked; ReduceOrRatioBox_Click clears the other box when
    // one is ticked.
    if (Check54->Value() != 0)
        return gen::FractionKind::Reduction;
    if (Check55->Value() != 0)
        return gen::FractionKind::Ratio;
    return gen::FractionKind::Arithmetic;
}

gen::FractionSettings FractionPanel::Snapshot(bool fixedDigits) const
{
    gen::FractionSettings settings;
    settings.A = OperandSettings(Combo51, FractionAInteger);
    settings.B = OperandSettings(Combo53, FractionBInteger);
    settings.operatorText = Combo52->Text();
    settings.commonDenominator = Ticked(*Check51);
    settings.fixedDigits = fixedDigits;
    // mixedNumbers is true only while なし is selected. Check52 is not carried into the settings and
    // acts only through the copying handlers.
    settings.mixedNumbers = Option52->Value();
    settings.kind = Kind();
    return settings;
}
