// The condition panel driven offscreen as the teacher and as code drive it: which
// handlers run for a pick and for a write, the carry code, the zero-divisor check,
// the fixed and released modes.
#include "generation/condition_panel.h"

#include "common/colors.h"
#include "support/scripted_services.h"
#include "generation/condition_panel_rules.h"
#include "support/control_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Plays the main window. Every neighbouring-panel step is appended to calls in order, status texts
// are kept per panel index, and editMode and fractionMode are plain fields a test sets before
// driving the panel.
class FakeHost : public ConditionPanelHost {
public:
    // The button is made with the client widget as its parent; the host keeps only a raw pointer
    // and never deletes it.
    explicit FakeHost(QWidget *client) : button(new rt::CommandButton(client, QStringLiteral("テスト"))) {}

    bool EditMode() const override { return editMode; }
    bool FractionMode() const override { return fractionMode; }
    void SetStatusPanel(int panel, const QString &text) override { statusPanels[panel] = text; }
    rt::CommandButton &TestButton() override { return *button; }
    void ClearAnswerUnit() override { calls << QStringLiteral("ClearAnswerUnit"); }
    void SetAnswerUnitForLengthUnit() override { calls << QStringLiteral("SetAnswerUnitForLengthUnit"); }
    void HideUnitOfB() override { calls << QStringLiteral("HideUnitOfB"); }
    void ShowUnitOfB() override { calls << QStringLiteral("ShowUnitOfB"); }
    void SelectNoUnitConversion() override { calls << QStringLiteral("SelectNoUnitConversion"); }
    void EnableEightByEightGrid() override { calls << QStringLiteral("EnableEightByEightGrid"); }
    void SetFractionDigitComboBackColor(const QColor &color) override { fractionComboColors << color; }

    bool editMode = true;
    QStringList calls; // the neighbouring panels' steps, in order
    QList<QColor> fractionComboColors;
    bool fractionMode = false;
    std::map<int, QString> statusPanels;
    rt::CommandButton *button;
};

// The main window's lower band as the main window lays it out.
struct PanelFixture {
    // Members are built in declaration order, so client exists before host takes its address, and
    // the panel is made last from both. Destruction runs in reverse, so the panel goes before the
    // host and client it points at.
    PanelFixture()
    {
        // This is the size of the main window's client area, so the panel lays out as it does
        // there.
        client.resize(914, 640);
        panel = std::make_unique<ConditionPanel>(host, &client);
    }

    QWidget client;
    FakeHost host{&client};
    std::unique_ptr<ConditionPanel> panel;
    // While the fixture lives, boxes.shown() lists the message boxes raised; the zero-divisor
    // tests read it.
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
};

// The teacher picks an entry from the combo's list.
void Pick(rt::ComboBox &combo, const QString &entry)
{
    // An entry missing from the list fails the test. ASSERT only returns from this helper, so the
    // caller goes on.
    const int index = combo.findText(entry, Qt::MatchExactly);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo.setCurrentIndex(index);
    // Emitting activated is what makes this a pick rather than a write. The panel answers a pick
    // with the combo's Click and a setText with its Change.
    emit combo.activated(index);
}

// The teacher empties the combo's text with the keyboard.
void EraseByKeyboard(rt::ComboBox &combo)
{
    combo.setFocus();
    // Selecting all first makes Backspace empty the text through the line edit, the path a
    // keyboard takes, instead of through setText.
    combo.lineEdit()->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(combo.lineEdit(), &press);
}

QStringList Entries(const rt::ComboBox &combo)
{
    QStringList entries;
    for (int index = 0; index < combo.ListCount(); ++index)
        entries << combo.List(index);
    return entries;
}

QStringList CarryTexts(const ConditionPanel &panel)
{
    // This reads hundreds, tens, ones: Combo11[2] is the hundreds column and Combo11[0] the ones.
    return {panel.Combo11[2]->Text(), panel.Combo11[1]->Text(), panel.Combo11[0]->Text()};
}

class ConditionPanelTest : public ::testing::Test, public PanelFixture {};

// ---- Operator: a pick runs Click, a write runs Change

TEST_F(ConditionPanelTest, DivisionWrittenFromCodeSelectsExactQuotientAndLeavesStatusBar)
{
    // Set first so the test sees the write clear it; a pick leaves it set.
    panel->CancelGeneration = true;
    panel->Combo7->setText(panel::Divide);

    EXPECT_TRUE(panel->Frame3->Visible());
    // A write selects Option7 and hides the carry controls; the pick in the next test leaves
    // Option7 unselected.
    EXPECT_TRUE(panel->Option7->Value());
    EXPECT_FALSE(panel->CancelGeneration);
    // A write leaves the status bar alone, while a pick names the operation in panel 1.
    EXPECT_TRUE(host.statusPanels.empty());
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(panel->Combo11[index]->Visible());
    EXPECT_FALSE(panel->Label25->Visible());
    // The remainder option's own handler ran after the operator's captions.
    EXPECT_EQ(panel->Frame9->Caption(), QStringLiteral("Ａの桁数"));
    EXPECT_EQ(panel->Label7->Caption(), QStringLiteral("Ａの値"));
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" 999÷ 999"));
}

TEST_F(ConditionPanelTest, DivisionPickedFromTheListNamesTheOperationAndSelectsNoRemainder)
{
    panel->CancelGeneration = true;
    Pick(*panel->Combo7, panel::Divide);

    EXPECT_TRUE(panel->Frame3->Visible());
    EXPECT_FALSE(panel->Option7->Value());
    EXPECT_TRUE(panel->CancelGeneration);
    EXPECT_EQ(host.statusPanels[1], QStringLiteral("わり算"));
    // The half-width caption shows that the remainder option's handler did not run on a pick.
    EXPECT_EQ(panel->Frame9->Caption(), QStringLiteral("Aの桁数"));
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" 999÷ 999"));
}

TEST_F(ConditionPanelTest, DivisionOutsideEditModeKeepsTheCarryControls)
{
    // Outside edit mode, division leaves the carry combos and Label25 shown.
    host.editMode = false;
    panel->Combo7->setText(panel::Divide);
    EXPECT_TRUE(panel->Frame3->Visible());
    EXPECT_TRUE(panel->Combo11[0]->Visible());
    EXPECT_TRUE(panel->Label25->Visible());
}

TEST_F(ConditionPanelTest, CarryControlsFollowTheOperator)
{
    // Sets the tens choice to 1 × 10. The "313" at the end still holds it: 300 + 10 + 3.
    Pick(*panel->Combo11[1], panel::CarryRequired);
    Pick(*panel->Combo7, panel::Times);
    EXPECT_FALSE(panel->Label25->Visible());
    EXPECT_FALSE(panel->Combo11[1]->Visible());
    EXPECT_FALSE(panel->Frame3->Visible());
    EXPECT_EQ(host.statusPanels[1], QStringLiteral("かけ算"));

    Pick(*panel->Combo7, panel::Plus);
    EXPECT_TRUE(panel->Label25->Visible());
    EXPECT_EQ(panel->Label25->Caption(), QStringLiteral("くり上がり"));
    EXPECT_EQ(CarryTexts(*panel), QStringList(3, panel::CarryEither));
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(panel->Combo11[index]->Visible());

    // Writing Minus selects Option7 too, as the division write does.
    panel->Combo7->setText(panel::Minus);
    EXPECT_EQ(panel->Label25->Caption(), QStringLiteral("くり下がり"));
    EXPECT_TRUE(panel->Option7->Value());
    // Showing the carry combos again changes what they show, not the code.
    EXPECT_EQ(panel->CarryCode, QStringLiteral("313"));
}

// picked chooses Pick over setText; steps are the host calls expected, in order.
struct UnitStepsCase {
    QString op;
    bool picked;
    QStringList steps;
};

class OperatorUnitStepsTest : public ::testing::TestWithParam<UnitStepsCase>, public PanelFixture {};

TEST_P(OperatorUnitStepsTest, PickAndWriteTouchTheUnitControlsDifferently)
{
    const UnitStepsCase &c = GetParam();
    // Starts every case from a text that is none of the four operators, so each case changes the
    // operator.
    panel->Combo7->setTextSilently(QStringLiteral("?"));
    if (c.picked)
        Pick(*panel->Combo7, c.op);
    else
        panel->Combo7->setText(c.op);
    EXPECT_EQ(host.calls, c.steps);
}

const QString Clear = QStringLiteral("ClearAnswerUnit");
const QString LengthUnit = QStringLiteral("SetAnswerUnitForLengthUnit");
const QString NoConversion = QStringLiteral("SelectNoUnitConversion");
const QString HideB = QStringLiteral("HideUnitOfB");
const QString ShowB = QStringLiteral("ShowUnitOfB");

// The same operator touches the units differently by path. A Plus write runs Clear, LengthUnit and
// NoConversion, while a Plus pick runs Clear and ShowB. A Times pick selects no conversion before
// hiding B, where the write does it after.
INSTANTIATE_TEST_SUITE_P(
    Operators, OperatorUnitStepsTest,
    ::testing::Values(UnitStepsCase{panel::Plus, false, {Clear, LengthUnit, NoConversion}},
                      UnitStepsCase{panel::Plus, true, {Clear, ShowB}},
                      UnitStepsCase{panel::Minus, true, {Clear, ShowB}},
                      UnitStepsCase{panel::Times, false, {Clear, LengthUnit, HideB, NoConversion}},
                      UnitStepsCase{panel::Times, true, {Clear, NoConversion, HideB}},
                      UnitStepsCase{panel::Divide, false, {Clear, LengthUnit, HideB}},
                      UnitStepsCase{panel::Divide, true, {Clear, HideB}}));

TEST_F(ConditionPanelTest, AnUnknownOperatorPickedLeavesStatusPanelOne)
{
    // "+" is in the list but has no operation name, so its pick leaves panel 1 at the last name
    // written.
    panel->Combo7->AddItem(QStringLiteral("+"));
    Pick(*panel->Combo7, panel::Minus);
    Pick(*panel->Combo7, QStringLiteral("+"));
    EXPECT_EQ(host.statusPanels[1], QStringLiteral("ひき算"));
}

// ---- Carry code

TEST_F(ConditionPanelTest, CarryPicksBuildTheCode)
{
    // Absent in the hundreds gives 2 × 100, Required in the tens 1 × 10, and Either in the ones 3,
    // which sum to 213.
    Pick(*panel->Combo11[2], panel::CarryAbsent);
    Pick(*panel->Combo11[1], panel::CarryRequired);
    Pick(*panel->Combo11[0], panel::CarryEither);
    EXPECT_EQ(panel->CarryCode, QStringLiteral("213"));
    EXPECT_EQ(panel->CarryChoiceHundreds, 200);
    EXPECT_EQ(panel->CarryChoiceTens, 10);
    EXPECT_EQ(panel->CarryChoiceOnes, 3);
}

TEST_F(ConditionPanelTest, CarryTextsWrittenByOtherHandlersLeaveTheCode)
{
    // Picking 0 for B's tens writes Absent into the tens carry combo but leaves the code at its
    // start, 333. Only a pick on the carry combo itself turns it into 323, with tens 20.
    Pick(*panel->Combo5, QStringLiteral("0"));
    EXPECT_EQ(panel->Combo11[1]->Text(), panel::CarryAbsent);
    EXPECT_EQ(panel->CarryCode, QStringLiteral("333"));

    Pick(*panel->Combo11[1], panel::CarryAbsent);
    EXPECT_EQ(panel->CarryCode, QStringLiteral("323"));
}

TEST_F(ConditionPanelTest, ATypedCarryTextKeepsThatColumnsChoice)
{
    Pick(*panel->Combo11[0], panel::CarryRequired);
    // An unknown text gives no choice, so the Click keeps the ones choice of 1 and the code stays
    // 331.
    panel->Combo11[0]->setText(QStringLiteral("たぶん"));
    panel->Combo11[0]->Click();
    EXPECT_EQ(panel->CarryCode, QStringLiteral("331"));
}

TEST_F(ConditionPanelTest, OnesAndTensPicksSetTheirCarryCombos)
{
    // Only the exact text "0" gives Absent; a range gives Either.
    Pick(*panel->Combo6, QStringLiteral("0"));
    EXPECT_EQ(panel->Combo11[0]->Text(), panel::CarryAbsent);
    Pick(*panel->Combo6, QStringLiteral("0～4"));
    EXPECT_EQ(panel->Combo11[0]->Text(), panel::CarryEither);
}

TEST_F(ConditionPanelTest, HundredsOfBWrittenSetsTheHundredsCarryByItsNumber)
{
    panel->Combo4->setText(QStringLiteral("0"));
    EXPECT_EQ(panel->Combo11[2]->Text(), panel::CarryAbsent);
    // A range gives no hundreds choice, so the Absent from the write before stays.
    panel->Combo4->setText(QStringLiteral("0～4"));
    EXPECT_EQ(panel->Combo11[2]->Text(), panel::CarryAbsent);
    panel->Combo4->setText(QStringLiteral("4"));
    EXPECT_EQ(panel->Combo11[2]->Text(), panel::CarryEither);
    // A pick runs Click only: the hundreds carry is not touched.
    Pick(*panel->Combo4, QStringLiteral("0"));
    EXPECT_EQ(panel->Combo11[2]->Text(), panel::CarryEither);
}

// ---- Condition check

struct ZeroDivisorCase {
    bool fractionMode;
    bool messageShown;
    QString combo6Text;
    bool testEnabled;
};

class ZeroDivisorTest : public ::testing::TestWithParam<ZeroDivisorCase>, public PanelFixture {};

TEST_P(ZeroDivisorTest, DivisionByAnAlwaysZeroBIsRefusedOutsideFractionMode)
{
    const ZeroDivisorCase &c = GetParam();
    host.fractionMode = c.fractionMode;
    // B is written 0, 0 and then picked 0 for its ones, so every digit of B is zero.
    panel->Combo7->setText(panel::Divide);
    panel->Combo4->setText(QStringLiteral("0"));
    panel->Combo5->setText(QStringLiteral("0"));
    Pick(*panel->Combo6, QStringLiteral("0"));

    // Outside fraction mode, the check shows one message, puts 9 back in B's ones and disables the
    // Test button. In fraction mode none of that happens.
    ASSERT_EQ(boxes.shown().size(), c.messageShown ? 1u : 0u);
    if (c.messageShown) {
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("【Ｂの値】で０が出現するパターンが構成されています！"));
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(boxes.shown()[0].buttons, rt::MsgButtons::Ok);
    }
    EXPECT_EQ(panel->Combo6->Text(), c.combo6Text);
    EXPECT_EQ(host.button->isEnabled(), c.testEnabled);
}

INSTANTIATE_TEST_SUITE_P(FractionModeOffAndOn, ZeroDivisorTest,
                         ::testing::Values(ZeroDivisorCase{false, true, QStringLiteral("9"), false},
                                           ZeroDivisorCase{true, false, QStringLiteral("0"), true}));

TEST_F(ConditionPanelTest, TestButtonStaysDisabledUntilACheckPasses)
{
    panel->Combo7->setText(panel::Divide);
    panel->Combo4->setText(QStringLiteral("0"));
    panel->Combo5->setText(QStringLiteral("0"));
    Pick(*panel->Combo6, QStringLiteral("0"));
    EXPECT_FALSE(host.button->isEnabled());
    // Picking A's hundreds runs a check that passes. B is now 0, 0, 9, so the formula reads " 399÷
    // 9".
    Pick(*panel->Combo1, QStringLiteral("3"));
    EXPECT_TRUE(host.button->isEnabled());
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" 399÷ 9"));
}

TEST_F(ConditionPanelTest, DivisionWithMoreDecimalsInASelectsDivideOut)
{
    panel->Combo7->setText(panel::Divide);
    // Option1[0] gives A three decimals (DivisorA 1000) against none in B, which selects Option26
    // and shows Label4.
    panel->Option1[0]->setValue(true);
    EXPECT_EQ(panel->DivisorA, 1000);
    EXPECT_TRUE(panel->Label4->Visible());
    EXPECT_TRUE(panel->Option26->Value());
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" .999÷ 999"));
}

TEST_F(ConditionPanelTest, DecimalPointsSetDivisorsAndTheFormula)
{
    // Option1 and Option2 indexes 0 to 3 give divisors 1000, 100, 10 and 1. Here A gets 10 and B
    // gets 100, and Option26 stays off because A has fewer decimals than B.
    panel->Option1[2]->setValue(true);
    panel->Option2[1]->setValue(true);
    EXPECT_EQ(panel->DivisorA, 10);
    EXPECT_EQ(panel->DivisorB, 100);
    EXPECT_FALSE(panel->Option26->Value());
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" 99.9＋ 9.99"));

    // Index 0 shows Label5; index 3 hides it again and sets DivisorB back to 1.
    panel->Option2[0]->setValue(true);
    EXPECT_TRUE(panel->Label5->Visible());
    panel->Option2[3]->setValue(true);
    EXPECT_EQ(panel->DivisorB, 1);
    EXPECT_FALSE(panel->Label5->Visible());
}

// ---- Digit combos

TEST_F(ConditionPanelTest, AnEmptiedDigitSettingBecomesNine)
{
    // Each of the six digit combos, written "5" and then emptied, must read "9"; the keyboard path
    // below must give the same.
    for (int number = 1; number <= 6; ++number) {
        rt::ComboBox &combo = *panel->DigitCombo(number);
        combo.setText(QStringLiteral("5"));
        combo.setText(QString());
        EXPECT_EQ(combo.Text(), QStringLiteral("9")) << "Combo" << number;
    }
    panel->Combo2->setText(QStringLiteral("5"));
    EraseByKeyboard(*panel->Combo2);
    EXPECT_EQ(panel->Combo2->Text(), QStringLiteral("9"));
}

TEST_F(ConditionPanelTest, TrailingZerosResetTheWildcardExtra)
{
    // Starts from 7 so a reset to 0 is visible.
    panel->WildExtraA = 7;
    panel->WildExtraB = 7;
    Pick(*panel->Combo3, QStringLiteral("000"));
    Pick(*panel->Combo6, QStringLiteral("00000"));
    EXPECT_EQ(panel->WildExtraA, 0);
    EXPECT_EQ(panel->WildExtraB, 0);

    // Trailing-zero picks do not ask for the eight-by-eight grid. The "**" pick below asks once
    // and keeps WildExtraB.
    EXPECT_FALSE(host.calls.contains(QStringLiteral("EnableEightByEightGrid")));

    panel->WildExtraB = 7;
    Pick(*panel->Combo6, QStringLiteral("**"));
    EXPECT_EQ(panel->WildExtraB, 7);
    EXPECT_EQ(host.calls, QStringList({QStringLiteral("EnableEightByEightGrid")}));
}

TEST_F(ConditionPanelTest, OnesOfOneOrZeroClearTheExcludeOneBox)
{
    struct Case {
        QString pick;
        int expected;
    };
    // Check7 follows A's ones (Combo3) and Check6 follows B's ones (Combo6). Both are set to 1
    // before every pick, so "1" and "0" clear them and "2" leaves them.
    for (const Case &c : {Case{"1", 0}, Case{"0", 0}, Case{"2", 1}}) {
        panel->Check7->setValue(1);
        panel->Check6->setValue(1);
        Pick(*panel->Combo3, c.pick);
        Pick(*panel->Combo6, c.pick);
        EXPECT_EQ(panel->Check7->Value(), c.expected) << c.pick.toStdString();
        EXPECT_EQ(panel->Check6->Value(), c.expected) << c.pick.toStdString();
    }
}

TEST_F(ConditionPanelTest, PresetsWriteTheDigitsWithoutTheCheck)
{
    panel->Combo7->setText(panel::Divide);
    panel->Combo4->setText(QStringLiteral("0"));
    panel->Combo5->setText(QStringLiteral("0"));
    panel->Combo6->setText(QStringLiteral("0"));
    // The preset writes A as 0, 0, 9, while B stays 0, 0, 0 from the writes above.
    panel->Option11->setValue(true);
    EXPECT_EQ(QStringList({panel->Combo1->Text(), panel->Combo2->Text(), panel->Combo3->Text()}),
              QStringList({"0", "0", "9"}));
    // No check ran: B stays 0, 0, 0 and no message came.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" 9÷ 0"));

    // A second preset makes B read 99 and writes Absent into the hundreds carry combo.
    panel->Option15->setValue(true);
    EXPECT_EQ(panel->Combo11[2]->Text(), panel::CarryAbsent);
    EXPECT_EQ(panel->Label9->Caption(), QStringLiteral(" 9÷ 99"));
}

TEST_F(ConditionPanelTest, RemainderOptionsWriteFullWidthCaptions)
{
    // Starts black so the assertion shows that Option6 writes the frame's colour.
    panel->Frame7->setForeColor(Qt::black);
    panel->Option6->setValue(true);
    EXPECT_EQ(panel->Frame9->Caption(), QStringLiteral("Ａの桁数"));
    EXPECT_EQ(panel->Frame7->Caption(), QStringLiteral("Ｂの桁数"));
    EXPECT_EQ(panel->Label7->Caption(), QStringLiteral("Ａの値"));
    EXPECT_EQ(panel->Frame7->ForeColor(), rt::FromVbColor(0x00FFFF00));
}

// ---- Fixed and released modes

TEST_F(ConditionPanelTest, FixedModeAppendsRandomAndBlinksTheHint)
{
    // Fixed mode marks all six digit combos fixed and appends RandomEntry to each list. It also
    // moves the hint to 1200, starts the blink timer at interval 500 and asks the host once to
    // repaint the fraction digit combos.
    panel->Option53->setValue(true);
    for (int number = 1; number <= 6; ++number) {
        EXPECT_TRUE(ConditionPanel::IsFixed(*panel->DigitCombo(number))) << number;
        EXPECT_EQ(Entries(*panel->DigitCombo(number)).last(), panel::RandomEntry) << number;
    }
    EXPECT_EQ(panel->Label28->Caption(), QStringLiteral("RNDのみで乱数が発生します"));
    EXPECT_EQ(panel->Label28->Left(), 1200);
    EXPECT_TRUE(panel->Timer1->Enabled());
    EXPECT_EQ(panel->Timer1->Interval(), 500);
    EXPECT_EQ(host.fractionComboColors, QList<QColor>({rt::FromVbColor(0x0000FFFF)}));

    EXPECT_TRUE(panel->Label28->Visible());
    // Each tick flips the hint's visibility.
    panel->Timer1->Tick();
    EXPECT_FALSE(panel->Label28->Visible());
    panel->Timer1->Tick();
    EXPECT_TRUE(panel->Label28->Visible());
}

TEST_F(ConditionPanelTest, FixedModeInFractionModeLeavesTheHintInPlace)
{
    // In fraction mode the hint keeps the position it had.
    host.fractionMode = true;
    panel->Label28->setLeft(7000);
    panel->Option53->setValue(true);
    EXPECT_EQ(panel->Label28->Left(), 7000);
}

TEST_F(ConditionPanelTest, FixedThenReleasedRestoresTheDesignLists)
{
    // Non-default texts and a tick that hides the hint give the release something to restore.
    panel->Combo1->setText(QStringLiteral("10"));
    panel->Combo6->setText(QStringLiteral("0"));
    panel->Option53->setValue(true);
    panel->Timer1->Tick();
    panel->Option54->setValue(true);

    for (int number = 1; number <= 6; ++number) {
        const rt::ComboBox &combo = *panel->DigitCombo(number);
        // Released mode restores each design list exactly and writes 9 in every combo. It also
        // puts CarryEither in the hundreds carry, stops the timer and shows the hint with its
        // released caption.
        EXPECT_EQ(Entries(combo), panel::DesignDigitList(number)) << number;
        EXPECT_EQ(combo.Text(), QStringLiteral("9")) << number;
        EXPECT_FALSE(ConditionPanel::IsFixed(combo)) << number;
    }
    EXPECT_EQ(panel->Combo11[2]->Text(), panel::CarryEither);
    EXPECT_TRUE(panel->Label28->Visible());
    EXPECT_FALSE(panel->Timer1->Enabled());
    EXPECT_EQ(panel->Label28->Caption(), QStringLiteral("表示されている数字はそれ以下の数値を乱数発生させます"));
    EXPECT_EQ(host.fractionComboColors.last(), rt::FromVbColor(0x00FFFFFF));
}

TEST_F(ConditionPanelTest, FixedSelectedTwiceWithoutReleasedAppendsRandomOnce)
{
    panel->Option53->setValue(true);
    panel->Option53->setValue(false); // a pattern may leave both options unselected
    panel->Option53->setValue(true);
    // Selecting fixed again without a release does not append a second RandomEntry.
    EXPECT_EQ(Entries(*panel->Combo3).count(panel::RandomEntry), 1);
    panel->Option54->setValue(true);
    EXPECT_EQ(Entries(*panel->Combo3), panel::DesignDigitList(3));
}

// ---- Snapshot

TEST_F(ConditionPanelTest, SnapshotCarriesWhatTheGeneratorReads)
{
    panel->Combo7->setText(panel::Divide);
    panel->Option53->setValue(true);
    // Combo2 is A's tens.
    Pick(*panel->Combo2, QStringLiteral("RND"));
    panel->Combo2->setBackColor(rt::FromVbColor(0x00FFFFFF)); // one combo painted white by itself
    // Option2[2] gives B one decimal (DivisorB 10), and Option6 selects the remainder mode.
    panel->Option2[2]->setValue(true);
    panel->Option6->setValue(true);
    panel->Check6->setValue(1);
    panel->CarryCode = QStringLiteral("201");

    const gen::PanelSettings settings = panel->Snapshot();
    EXPECT_EQ(settings.operatorText, panel::Divide);
    EXPECT_EQ(settings.digits[gen::ATens].text, QStringLiteral("RND"));
    // The combo painted white reads as not fixed, while B's ones, left alone, stays fixed.
    EXPECT_FALSE(settings.digits[gen::ATens].fixed);
    EXPECT_TRUE(settings.digits[gen::BOnes].fixed);
    EXPECT_EQ(settings.DivisorA, 1);
    EXPECT_EQ(settings.DivisorB, 10);
    EXPECT_EQ(settings.remainder, gen::RemainderMode::WithRemainder);
    EXPECT_FALSE(settings.excludeOneA);
    EXPECT_TRUE(settings.excludeOneB);
    // CarryCode is copied as written, not rebuilt from the carry choices.
    EXPECT_EQ(settings.CarryCode, QStringLiteral("201"));
}

TEST_F(ConditionPanelTest, SnapshotWithNoRemainderOptionSelected)
{
    // No remainder option starts selected.
    EXPECT_EQ(panel->Snapshot().remainder, gen::RemainderMode::None);
}

// ---- Going away

TEST_F(ConditionPanelTest, GoesWithItsWidgetsWhileADigitComboHasTheFocusAndTypedText)
{
    // Typing leaves the focus in Combo1's line edit, so deleting the panel takes the focus away
    // from a live widget.
    testsupport::TypeInto(*panel->Combo1, QStringLiteral("7"));
    ASSERT_TRUE(panel->Combo1->lineEdit()->hasFocus());
    const QPointer<rt::ComboBox> combo = panel->Combo1.data();
    const QPointer<rt::Frame> frame = panel->Frame3;
    // Clears the calls from setup so only calls made during the panel's deletion count.
    host.calls.clear();

    panel.reset();
    // Delivers pending events, so anything queued by the deletion has run before the checks.
    testsupport::RaiseEveryEvent(&client);

    // A QPointer turns null when its object is deleted. So both widgets went with the panel, and
    // no handler reached the host on the way.
    EXPECT_TRUE(combo.isNull());
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(host.calls.isEmpty());
}

} // namespace
