/*
 * Tests UnitControls: Combo8 holds the unit of A, Combo9 the unit of B, Label21 the answer unit,
 * and the controls also include Option34, Option35 and Command4. UnitControls reads the operator
 * from a ConditionPanel and rewrites the answer list list2. Each test changes the controls as a
 * user would, then either checks the controls directly or feeds units.Settings() into a
 * ProblemGenerator and checks the first problem and answer lines. The fixture relies on its
 * members being built in declaration order.
 */
#include "generation/unit_controls.h"

#include "generation/generation_fixtures.h"
#include "generation/quiet_hosts.h"
#include "support/control_events.h"
#include "generation/panel_settings.h"
#include "generation/problem_set.h"

#include <gtest/gtest.h>

namespace {

using gen::testing::FixedOperands;

const QString Centimetre = QStringLiteral("㎝");
const QString SquareCentimetre = QStringLiteral("c㎡");

// Combo8's list: "㎜", "㎝", "m", "km", "g", "kg", "mL", "dL", "L", "なし".
enum Combo8Row { MmRow = 0, CmRow = 1, MRow = 2, GRow = 4, KgRow = 5, MlRow = 6, NoUnitRow = 9 };

class UnitControlsTest : public ::testing::Test {
protected:
    // A set of 3 ○ 4 drawn with the units the controls show now.
    gen::ProblemLists SetWithUnits(const QString &op) const
    {
        // FixedOperands makes every problem 3 ○ 4. The copied unit settings then decide what units
        // each line carries; one set has 12 answers.
        gen::PanelSettings settings = FixedOperands(3, 4, op);
        settings.units = units.Settings();
        gen::ProblemGenerator generator;
        gen::ProblemLists lists;
        generator.GenerateProblemSet(settings, lists);
        return lists;
    }
    // Picks the row of Combo9's list that reads `unit`, as the teacher would.
    void PickUnitOfB(const QString &unit)
    {
        // Looks for an exact text match. If the unit is missing, the test fails and Combo9 keeps
        // its current row.
        for (int i = 0; i < units.Combo9->ListCount(); ++i) {
            if (units.Combo9->List(i) == unit) {
                units.Combo9->setListIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no " << unit.toStdString() << " in Combo9's list";
    }

    // The operator the condition panel shows, written without its handlers.
    void SetOperator(const QString &op) { conditions.Combo7->setTextSilently(op); }

    // Members are built top to bottom: the client first, then its children, then the condition
    // panel before the units that hold references to it and to list2. They are destroyed in the
    // reverse order.
    QWidget client;
    rt::ListBox list2{&client};
    gen::testing::QuietConditionHost conditionHost{&client};
    ConditionPanel conditions{conditionHost, &client};
    UnitControls units{&client, conditions, list2};
};

TEST_F(UnitControlsTest, StartsWithoutUnitsAndWithoutConversion)
{
    EXPECT_EQ(units.Combo8->ListCount(), 10);
    EXPECT_EQ(units.Combo8->List(NoUnitRow), QStringLiteral("なし"));
    EXPECT_FALSE(units.Combo9->Visible());
    EXPECT_EQ(units.Combo9->ListCount(), 0);
    const gen::UnitSettings settings = units.Settings();
    EXPECT_TRUE(settings.Combo8Text.isEmpty());
    EXPECT_TRUE(settings.Label21Caption.isEmpty());
    // Option35Selected starts set, which is the no-conversion state, and both unit texts start
    // empty.
    EXPECT_TRUE(settings.Option35Selected);
}

// Conversion off or on before: either way the answers carry the area unit.
class SquareCentimetres : public UnitControlsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SquareCentimetres, TimesWithCentimetresGivesAreaAnswers)
{
    // With the parameter true, conversion (Option34) is switched on before ㎝ is picked. Choosing ㎝
    // under × still switches Option35 back on and sets the answer unit to c㎡, so 3㎝×4㎝ gives
    // ＝12c㎡.
    if (GetParam())
        units.Option34->setValue(true);
    SetOperator(gen::TimesSign);
    units.Combo8->setListIndex(CmRow);
    EXPECT_TRUE(units.Combo9->Visible());
    EXPECT_EQ(units.Combo9->ListCount(), 4);
    PickUnitOfB(Centimetre);

    EXPECT_EQ(units.Label21->Caption(), SquareCentimetre);
    EXPECT_TRUE(units.Option35->Value());
    const gen::ProblemLists lists = SetWithUnits(gen::TimesSign);
    ASSERT_EQ(lists.List2.size(), 12);
    EXPECT_EQ(lists.List1.front(), QStringLiteral("3㎝×4㎝"));
    EXPECT_EQ(lists.List2.front(), QStringLiteral("＝12c㎡"));
}

INSTANTIATE_TEST_SUITE_P(UnitControls, SquareCentimetres, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "ConversionWasOn" : "ConversionWasOff"; });

TEST_F(UnitControlsTest, SameUnitOfAAndBBecomesTheAnswerUnit)
{
    units.Combo8->setListIndex(MlRow);
    // mL makes Combo9 offer the three volume units. mL on both sides makes mL the answer unit, so
    // 3＋4 gives ＝7mL.
    EXPECT_EQ(units.Combo9->ListCount(), 3) << "the volume units";
    PickUnitOfB(QStringLiteral("mL"));
    EXPECT_EQ(units.Label21->Caption(), QStringLiteral("mL"));
    EXPECT_EQ(SetWithUnits(gen::PlusSign).List2.front(), QStringLiteral("＝7mL"));
}

TEST_F(UnitControlsTest, ChoosingNoUnitInCombo8EmptiesTheUnits)
{
    units.Combo8->setListIndex(GRow);
    PickUnitOfB(QStringLiteral("g"));
    ASSERT_EQ(units.Label21->Caption(), QStringLiteral("g"));

    // The なし row clears both combo texts, empties Combo9's list and clears the answer unit, so the
    // next set has no units at all.
    units.Combo8->setListIndex(NoUnitRow);
    EXPECT_EQ(units.Combo8->Text(), QString());
    EXPECT_EQ(units.Combo9->Text(), QString());
    EXPECT_EQ(units.Combo9->ListCount(), 0);
    EXPECT_EQ(units.Label21->Caption(), QString());
    const gen::ProblemLists lists = SetWithUnits(gen::PlusSign);
    EXPECT_EQ(lists.List1.front(), QStringLiteral("3＋4"));
    EXPECT_EQ(lists.List2.front(), QStringLiteral("＝7"));
}

TEST_F(UnitControlsTest, Command4ClearsTheUnitsForTheNextSet)
{
    units.Combo8->setListIndex(GRow);
    PickUnitOfB(QStringLiteral("g"));
    units.Command4->click();
    const gen::UnitSettings settings = units.Settings();
    EXPECT_EQ(settings.Combo8Text, QString());
    EXPECT_EQ(settings.Combo9Text, QString());
    EXPECT_EQ(settings.Label21Caption, QString());
    const gen::ProblemLists lists = SetWithUnits(gen::PlusSign);
    EXPECT_EQ(lists.List1.front(), QStringLiteral("3＋4"));
    EXPECT_EQ(lists.List2.front(), QStringLiteral("＝7"));
}

TEST_F(UnitControlsTest, MassUnderTimesEmptiesTheUnitOfBAndTheAnswerUnit)
{
    SetOperator(gen::TimesSign);
    // Combo9 and Label21 are written directly, not through the controls' handlers. Selecting kg
    // under × must then empty both.
    units.Combo9->setText(QStringLiteral("g"));
    units.Label21->setCaption(QStringLiteral("g"));
    units.Combo8->setListIndex(KgRow);
    EXPECT_EQ(units.Combo9->Text(), QString());
    EXPECT_EQ(units.Label21->Caption(), QString());
}

// What the operator handlers ask for a length unit that a pattern wrote into Combo8.
TEST_F(UnitControlsTest, AnswerUnitForALengthUnitFollowsTheOperator)
{
    // Under the default operator with conversion on, the length unit m becomes the answer unit and
    // Option35 is selected again. Under × the same unit gives the area unit ㎡.
    units.Combo8->setText(QStringLiteral("m"));
    units.Option34->setValue(true);
    units.SetAnswerUnitForLengthUnit();
    EXPECT_EQ(units.Label21->Caption(), QStringLiteral("m"));
    EXPECT_TRUE(units.Option35->Value());

    SetOperator(gen::TimesSign);
    units.SetAnswerUnitForLengthUnit();
    EXPECT_EQ(units.Label21->Caption(), QStringLiteral("㎡"));

    units.Combo8->setText(QStringLiteral("kg"));
    units.ClearAnswerUnit();
    units.SetAnswerUnitForLengthUnit();
    EXPECT_EQ(units.Label21->Caption(), QString()) << "only a length unit sets the answer unit";
}

TEST_F(UnitControlsTest, Label21ClickTurnsAreaAnswersBackIntoTheUnitOfA)
{
    // 24 answer rows, all ending in m㎡ except row 3. Clicking Label21 replaces m㎡ with Combo8's ㎜
    // only in rows 0 to 11 that end with it; row 12 and later stay as they were.
    for (int i = 0; i < 24; ++i)
        list2.AddItem(i == 3 ? QStringLiteral("＝5") : QStringLiteral("＝12m㎡"));
    units.Combo8->setText(QStringLiteral("㎜"));
    units.Label21->setCaption(QStringLiteral("m㎡"));
    units.Label21->Click();
    EXPECT_EQ(list2.List(0), QStringLiteral("＝12㎜"));
    EXPECT_EQ(list2.List(3), QStringLiteral("＝5")) << "an answer without the unit stays whole";
    EXPECT_EQ(list2.List(11), QStringLiteral("＝12㎜"));
    EXPECT_EQ(list2.List(12), QStringLiteral("＝12m㎡"));
}

// ---- Going away

TEST(UnitControlsGoing, GoWithTheirWidgetsWhileAUnitComboHasTheFocusAndTypedText)
{
    QWidget client;
    auto *list2 = new rt::ListBox(&client);
    gen::testing::QuietConditionHost conditionHost{&client};
    ConditionPanel conditions{conditionHost, &client};
    auto units = std::make_unique<UnitControls>(&client, conditions, *list2);
    // Combo8 holds typed text at the moment the controls are destroyed. The QPointers then show
    // that its widgets went with it, and list2 still takes items and processes pending events
    // afterwards.
    testsupport::TypeInto(*units->Combo8, QStringLiteral("cm"));
    const QPointer<rt::ComboBox> combo = units->Combo8;
    const QPointer<rt::Frame> frame = units->Frame12;

    units.reset();
    list2->AddItem(QStringLiteral("12㎝"));
    testsupport::RaiseEveryEvent(&client);

    EXPECT_TRUE(combo.isNull());
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(list2->List(0), QStringLiteral("12㎝"));
}

} // namespace
