// The condition panel's handlers. Each write into a control runs that control's
// handler inside the write, so the order of the statements below is part of the behaviour.
#include "generation/condition_panel.h"

#include "common/colors.h"
#include "common/messagebox.h"
#include "generation/condition_panel_rules.h"

namespace {

using rt::VbCyan;
using rt::VbWhite;
using rt::VbYellow;

// Shown by CheckConditions when all three of B's settings are "0" in a division outside fraction
// mode.
const QString ZeroDivisorMessage = QStringLiteral("【Ｂの値】で０が出現するパターンが構成されています！");
const QString ErrorTitle = QStringLiteral("エラーメッセージ");
// Identical to Label28's design caption, so Option54_Click restores the released wording.
const QString ReleasedHint = QStringLiteral("表示されている数字はそれ以下の数値を乱数発生させます");
const QString FixedHint = QStringLiteral("RNDのみで乱数が発生します");

void RemoveRandomEntry(rt::ComboBox &combo)
{
    // Runs back to front, so removing an entry never shifts an index that is still to be visited;
    // every copy of the entry goes.
    for (int index = combo.ListCount() - 1; index >= 0; --index) {
        if (combo.List(index) == panel::RandomEntry)
            combo.RemoveItem(index);
    }
}

bool HasRandomEntry(const rt::ComboBox &combo)
{
    for (int index = 0; index < combo.ListCount(); ++index) {
        if (combo.List(index) == panel::RandomEntry)
            return true;
    }
    return false;
}

} // namespace

// Each connection uses the panel's receiver as its context. The index passed by Combo11 and the
// option arrays is ignored, because each handler rereads all the members.
void ConditionPanel::WireHandlers()
{
    WireDigitCombos();
    Combo7->Change.connect(m_widgets.receiver(), [this] { Combo7_Change(); });
    Combo7->Click.connect(m_widgets.receiver(), [this] { Combo7_Click(); });
    Combo11.Click.connect(m_widgets.receiver(), [this](int) { Combo11_Click(); });
    Option1.Click.connect(m_widgets.receiver(), [this](int) { Option1_Click(); });
    Option2.Click.connect(m_widgets.receiver(), [this](int) { Option2_Click(); });

    // Presets write hundreds, tens and ones: 1桁 gives "0","0","9", 2桁 gives "0","9","9" and 3桁
    // gives "9","9","9". For B, the write into Combo4 also runs Combo4_Change.
    Option11->Click.connect(m_widgets.receiver(), [this] { DigitCountPreset(Combo1, Combo2, Combo3, QStringLiteral("0"), QStringLiteral("0")); });
    Option12->Click.connect(m_widgets.receiver(), [this] { DigitCountPreset(Combo1, Combo2, Combo3, QStringLiteral("0"), QStringLiteral("9")); });
    Option13->Click.connect(m_widgets.receiver(), [this] { DigitCountPreset(Combo1, Combo2, Combo3, QStringLiteral("9"), QStringLiteral("9")); });
    Option14->Click.connect(m_widgets.receiver(), [this] { DigitCountPreset(Combo4, Combo5, Combo6, QStringLiteral("0"), QStringLiteral("0")); });
    Option15->Click.connect(m_widgets.receiver(), [this] { DigitCountPreset(Combo4, Combo5, Combo6, QStringLiteral("0"), QStringLiteral("9")); });
    Option16->Click.connect(m_widgets.receiver(), [this] { DigitCountPreset(Combo4, Combo5, Combo6, QStringLiteral("9"), QStringLiteral("9")); });

    for (rt::OptionButton *remainder : {Option6, Option7, Option26})
        remainder->Click.connect(m_widgets.receiver(), [this] { RemainderOption_Click(); });
    Option53->Click.connect(m_widgets.receiver(), [this] { Option53_Click(); });
    Option54->Click.connect(m_widgets.receiver(), [this] { Option54_Click(); });
    Timer1->Tick.connect(m_widgets.receiver(), [this] { Timer1_Timer(); });
}

void ConditionPanel::WireDigitCombos()
{
    // Combo4 is left out here because Combo4_Change calls DigitCombo_Change itself before it sets
    // the hundreds carry.
    for (rt::ComboBox *combo : {Combo1, Combo2, Combo3, Combo5, Combo6})
        combo->Change.connect(m_widgets.receiver(), [this, combo] { DigitCombo_Change(*combo); });
    Combo4->Change.connect(m_widgets.receiver(), [this] { Combo4_Change(); });

    for (rt::ComboBox *combo : {Combo1, Combo2, Combo4})
        combo->Click.connect(m_widgets.receiver(), [this] { DigitCombo_Click(); });
    Combo3->Click.connect(m_widgets.receiver(), [this] { Combo3_Click(); });
    Combo5->Click.connect(m_widgets.receiver(), [this] { Combo5_Click(); });
    Combo6->Click.connect(m_widgets.receiver(), [this] { Combo6_Click(); });
}

// ---- Procedures

void ConditionPanel::EmptyProcedure() {}

void ConditionPanel::BuildCarryCode()
{
    // The weights 1, 10 and 100 scale each column's choice. A text that CarryChoiceFromText does
    // not recognise leaves the previous choice, so the defaults 3, 30 and 300 survive until a
    // known text is read.
    if (const auto ones = panel::CarryChoiceFromText(Combo11[0]->Text(), 1))
        CarryChoiceOnes = static_cast<short>(*ones);
    if (const auto tens = panel::CarryChoiceFromText(Combo11[1]->Text(), 10))
        CarryChoiceTens = static_cast<short>(*tens);
    if (const auto hundreds = panel::CarryChoiceFromText(Combo11[2]->Text(), 100))
        CarryChoiceHundreds = static_cast<short>(*hundreds);
}

void ConditionPanel::ShowCarryCode()
{
    // CarryCode runs hundreds, tens, ones, while Combo11 runs ones, tens, hundreds: for "123", the
    // '1' goes to Combo11[2] and the '3' to Combo11[0]. A shorter code sets only its leading
    // columns, and the silent write keeps Combo11_Click from rebuilding CarryCode.
    for (int place = 0; place < 3 && place < CarryCode.size(); ++place) {
        if (const std::optional<QString> text = panel::CarryTextForCodeCharacter(CarryCode[place]))
            Combo11[2 - place]->setTextSilently(*text);
    }
}

bool ConditionPanel::DivisorBIsAlwaysZero() const
{
    // Only the literal text "0" counts, so any other setting, such as "RND" or a range, never
    // makes B always zero.
    const QString zero = QStringLiteral("0");
    return Combo4->Text() == zero && Combo5->Text() == zero && Combo6->Text() == zero;
}

void ConditionPanel::CheckConditions()
{
    const bool division = Combo7->Text() == panel::Divide;
    // When DivisorA exceeds DivisorB, for example 100 against 10, selecting なしB here runs
    // RemainderOption_Click before anything below.
    if (division && DivisorA > DivisorB)
        Option26->setValue(true);

    rt::CommandButton &testButton = m_host.TestButton();
    // Fraction mode is exempt from this check. On a failure the test button stays disabled and
    // Combo6 returns to the default, with its handler running inside the write. Label9 keeps its
    // old pattern because ShowFormulaPattern is skipped.
    if (division && DivisorBIsAlwaysZero() && !m_host.FractionMode()) {
        testButton.setEnabled(false);
        rt::MsgBox(ZeroDivisorMessage, rt::MsgButtons::Ok, rt::MsgIcon::None, ErrorTitle);
        Combo6->setText(panel::DefaultDigitSetting);
        return;
    }
    testButton.setEnabled(true);
    ShowFormulaPattern();
}

short ConditionPanel::DivisorOfSelectedPoint(const rt::ControlArray<rt::OptionButton> &options, short current)
{
    // The first selected option wins; with none selected, as a pattern may leave them, the current
    // divisor is kept.
    for (int index = 0; index < 4; ++index) {
        if (options[index]->Value())
            return static_cast<short>(panel::DivisorForPointOption(index));
    }
    return current;
}

void ConditionPanel::ShowFormulaPattern()
{
    // The formula divisors are kept apart from DivisorA and DivisorB, which only the point
    // handlers update, but they come from the same options.
    FormulaDivisorA = DivisorOfSelectedPoint(Option1, FormulaDivisorA);
    FormulaDivisorB = DivisorOfSelectedPoint(Option2, FormulaDivisorB);
    std::array<QString, 6> settings;
    for (int number = 1; number <= 6; ++number)
        settings[number - 1] = DigitCombo(number)->Text();
    Label9->setCaption(panel::FormulaPatternText(settings, Combo7->Text(), FormulaDivisorA, FormulaDivisorB));
}

void ConditionPanel::ReadDigitLimits()
{
    // Takes a full Snapshot, so the limits follow every control, fixed colours included.
    gen::ReadDigitLimits(Snapshot(), m_digitLimits);
}

// ---- Digit combos

void ConditionPanel::DigitCombo_Change(rt::ComboBox &combo)
{
    // Writing the default runs this handler again, but the text is then not empty, so it stops
    // after one round.
    if (combo.Text().isEmpty())
        combo.setText(panel::DefaultDigitSetting);
}

void ConditionPanel::Combo4_Change()
{
    // Unlike ShowCarryCode, this write runs the carry combo's handler, so CarryCode follows B's
    // hundreds setting.
    DigitCombo_Change(*Combo4);
    // A text that is no number (a range, "RND", letters) leaves the hundreds carry as it is.
    if (const std::optional<QString> carry = panel::HundredsCarryForSetting(Combo4->Text()))
        Combo11[2]->setText(*carry);
}

void ConditionPanel::DigitCombo_Click()
{
    EmptyProcedure();
    ReadDigitLimits();
    CheckConditions();
}

void ConditionPanel::TrailingZeroRule(const rt::ComboBox &ones, short &wildExtra)
{
    // A trailing-zero ones setting resets that operand's extra count to 0; any other setting
    // enables the 8×8 grid option.
    if (panel::IsTrailingZeroSetting(ones.Text()))
        wildExtra = 0;
    else
        m_host.EnableEightByEightGrid();
}

void ConditionPanel::ExcludeOneRule(const rt::ComboBox &ones, rt::CheckBox &excludeOne)
{
    // A ones setting of "1" or "0" unchecks the matching exclude-one box; any other setting leaves
    // the box as it is.
    if (ones.Text() == u"1" || ones.Text() == u"0")
        excludeOne.setValue(0);
}

void ConditionPanel::Combo3_Click()
{
    DigitCombo_Click();
    TrailingZeroRule(*Combo3, WildExtraA);
    ExcludeOneRule(*Combo3, *Check7);
}

void ConditionPanel::Combo5_Click()
{
    DigitCombo_Click();
    // Unlike the hundreds, CarryForSetting always yields a text, so the tens carry is rewritten on
    // every click.
    Combo11[1]->setText(panel::CarryForSetting(Combo5->Text()));
}

void ConditionPanel::Combo6_Click()
{
    DigitCombo_Click();
    TrailingZeroRule(*Combo6, WildExtraB);
    ExcludeOneRule(*Combo6, *Check6);
    // The ones carry follows B's ones setting after the conditions and the ones rules have run.
    Combo11[0]->setText(panel::CarryForSetting(Combo6->Text()));
}

// ---- Operator

void ConditionPanel::HideCarryControls()
{
    Label25->setVisible(false);
    m_host.HideUnitOfB();
    for (int index : Combo11.indices())
        Combo11[index]->setVisible(false);
}

void ConditionPanel::ShowHalfWidthOperandCaptions()
{
    // Half-width "A" and "B" here; RemainderOption_Click writes the full-width "Ａ" and "Ｂ".
    Frame7->setCaption(QStringLiteral("Bの桁数"));
    Frame7->setForeColor(rt::FromVbColor(VbCyan));
    Label7->setCaption(QStringLiteral("Aの値"));
    Frame9->setCaption(QStringLiteral("Aの桁数"));
}

// For "＋" and "－": the carry or borrow caption and the three carry combos, each "どちらも".
void ConditionPanel::ShowCarryControlsFor(const QString &op)
{
    if (op != panel::Plus && op != panel::Minus)
        return;
    Label25->setVisible(true);
    Label25->setCaption(op == panel::Plus ? QStringLiteral("くり上がり") : QStringLiteral("くり下がり"));
    for (int index : Combo11.indices()) {
        Combo11[index]->setVisible(true);
        // Each write runs the carry combos' handler, so CarryCode is rebuilt from the reset
        // combos.
        Combo11[index]->setText(panel::CarryEither);
    }
}

void ConditionPanel::Combo7_Change()
{
    const QString op = Combo7->Text();
    // Change differs from Click here: it also sets the length answer unit, clears CancelGeneration
    // for ÷ and ×, selects no unit conversion for every operator except ÷, and forces なしA.
    m_host.ClearAnswerUnit();
    m_host.SetAnswerUnitForLengthUnit();
    // Only in edit mode does ÷ hide the carry controls and switch to the half-width captions;
    // Frame3 shows in either mode.
    if (op == panel::Divide) {
        CancelGeneration = false;
        if (m_host.EditMode()) {
            HideCarryControls();
            ShowHalfWidthOperandCaptions();
        }
        Frame3->setVisible(true);
    } else {
        if (op == panel::Times) {
            CancelGeneration = false;
            HideCarryControls();
        }
        m_host.SelectNoUnitConversion();
        ShowHalfWidthOperandCaptions();
        Frame3->setVisible(false);
    }
    ShowCarryControlsFor(op);
    // Set before CheckConditions, so that check can still replace なしA with なしB when DivisorA
    // exceeds DivisorB. If this write selects なしA, its handler turns the captions full-width.
    Option7->setValue(true);
    CheckConditions();
}

void ConditionPanel::Combo7_Click()
{
    const QString op = Combo7->Text();
    m_host.ClearAnswerUnit();
    if (op == panel::Divide) {
        if (m_host.EditMode()) {
            HideCarryControls();
            ShowHalfWidthOperandCaptions();
        }
        Frame3->setVisible(true);
    } else {
        if (op == panel::Times) {
            m_host.SelectNoUnitConversion();
            HideCarryControls();
        }
        ShowHalfWidthOperandCaptions();
        Frame3->setVisible(false);
    }
    ShowCarryControlsFor(op);
    // Only Click shows B's unit again for ＋ and －.
    if (op == panel::Plus || op == panel::Minus)
        m_host.ShowUnitOfB();
    CheckConditions();
    // An operator that OperationName has no name for leaves status panel 1 unchanged.
    if (const std::optional<QString> name = panel::OperationName(op))
        m_host.SetStatusPanel(1, *name);
}

void ConditionPanel::Combo11_Click()
{
    BuildCarryCode();
    // Every carry combo shares this handler, and the whole three-column code is rebuilt whichever
    // one changed.
    CarryCode = panel::CarryCodeFromChoices(CarryChoiceOnes, CarryChoiceTens, CarryChoiceHundreds);
}

// ---- Decimal points

void ConditionPanel::Option1_Click()
{
    DivisorA = DivisorOfSelectedPoint(Option1, DivisorA);
    // The leading "0" before A shows only while the point stands before the hundreds.
    Label4->setVisible(Option1[0]->Value());
    CheckConditions();
}

void ConditionPanel::Option2_Click()
{
    DivisorB = DivisorOfSelectedPoint(Option2, DivisorB);
    Label5->setVisible(Option2[0]->Value());
    CheckConditions();
}

// ---- Presets and remainder options

void ConditionPanel::DigitCountPreset(rt::ComboBox *hundreds, rt::ComboBox *tens, rt::ComboBox *ones,
                                      const QString &hundredsText, const QString &tensText)
{
    hundreds->setText(hundredsText);
    tens->setText(tensText);
    // Each write runs its combo's handler; afterwards only the formula is redrawn, and
    // CheckConditions is not called.
    ones->setText(QStringLiteral("9"));
    ShowFormulaPattern();
}

void ConditionPanel::RemainderOption_Click()
{
    Frame9->setCaption(QStringLiteral("Ａの桁数"));
    Frame7->setCaption(QStringLiteral("Ｂの桁数"));
    Label7->setCaption(QStringLiteral("Ａの値"));
    Frame7->setForeColor(rt::FromVbColor(VbCyan));
    ShowFormulaPattern();
}

// ---- Fixed and released digit settings

void ConditionPanel::Option53_Click()
{
    m_host.SetFractionDigitComboBackColor(rt::FromVbColor(VbYellow));
    // Outside fraction mode, the hint moves from its design left of 120 to 1200.
    if (!m_host.FractionMode())
        Label28->setLeft(1200);
    Label28->setCaption(FixedHint);
    SetDigitCombosFixed(true);
    // Appended once: the fixed option can be selected again without the released
    // one in between (a pattern may leave both unselected).
    for (int number = 1; number <= 6; ++number) {
        if (!HasRandomEntry(*DigitCombo(number)))
            DigitCombo(number)->AddItem(panel::RandomEntry);
    }
    Timer1->setEnabled(true);
    Label28->setVisible(true);
}

void ConditionPanel::Option54_Click()
{
    m_host.SetFractionDigitComboBackColor(rt::FromVbColor(VbWhite));
    Label28->setCaption(ReleasedHint);
    // The texts go back to the default before the random entries are removed, so no combo is left
    // showing the entry being taken out of its list.
    for (int number = 1; number <= 6; ++number) {
        DigitCombo(number)->setBackColor(rt::FromVbColor(VbWhite));
        DigitCombo(number)->setText(panel::DefaultDigitSetting);
    }
    for (int number = 1; number <= 6; ++number)
        RemoveRandomEntry(*DigitCombo(number));
    // The timer stops with the label visible, whichever phase the blinking was in.
    Timer1->setEnabled(false);
    Label28->setVisible(true);
}

void ConditionPanel::Timer1_Timer()
{
    Label28->setVisible(!Label28->Visible());
}
