// The fraction panel driven offscreen: the whole-number boxes, the reduction and ratio
// boxes excluding each other, the refused zero denominator and the copies of 共通分母
// and 共通分子, and the settings the generators read.
#include "generation/fraction_panel.h"

#include "support/control_events.h"
#include "support/scripted_services.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records every pattern name the panel sends, in order. Tests can then check both the sequence of
// names and that none was sent.
class FakeHost : public FractionPanelHost {
public:
    void SetPatternName(const QString &name) override { names << name; }
    QStringList names;
};

// The teacher picks an entry from the combo's list.
void Pick(rt::ComboBox &combo, const QString &entry)
{
    // findText returns -1 when the entry is missing. An ASSERT returns only from this helper, and
    // the calling test goes on.
    const int index = combo.findText(entry, Qt::MatchExactly);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo.setCurrentIndex(index);
    // activated is emitted by hand after setting the index, so the panel sees a user's choice and
    // not just a changed index. Plain setText, as at the typing step further on, copies nothing.
    emit combo.activated(index);
}

QStringList Texts(const rt::ControlArray<rt::ComboBox> &combos)
{
    QStringList texts;
    // Reads an operand's five combos in position order: whole, numerator tens, numerator ones,
    // denominator tens, denominator ones.
    for (int i = 0; i < 5; ++i)
        texts << combos[i]->Text();
    return texts;
}

QList<bool> Shown(const rt::ControlArray<rt::ComboBox> &combos)
{
    QList<bool> shown;
    for (int i = 0; i < 5; ++i)
        shown << combos[i]->Visible();
    return shown;
}

// The texts each operand's five combos carry when the panel is built.
const QStringList DesignTexts = {"0", "0", "RND", "0", "RND"};
const QList<bool> AllShown = {true, true, true, true, true};

class FractionPanelTest : public ::testing::Test {
protected:
    FractionPanelTest()
    {
        client.resize(914, 640);
        panel = std::make_unique<FractionPanel>(host, &client);
        // A panel starts with its fraction controls hidden, as the first test shows. The other
        // tests need them visible, since they check Visible() changes.
        panel->SetFractionControlsShown(true);
    }

    QWidget client;
    FakeHost host;
    std::unique_ptr<FractionPanel> panel;
    // Message boxes are scripted for the whole test, so a refusal records its text and title
    // instead of blocking the offscreen run.
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
};

TEST_F(FractionPanelTest, StartsHiddenAsDesignedAndRunsNoHandler)
{
    // A second panel is built here to see its state right after construction. The empty host names
    // and boxes show that building it ran no handler that names a pattern or shows a message.
    FractionPanel fresh(host, &client);
    EXPECT_EQ(Texts(fresh.Combo51), DesignTexts);
    EXPECT_EQ(Texts(fresh.Combo53), DesignTexts);
    EXPECT_EQ(fresh.Combo52->Text(), QStringLiteral("＋"));
    EXPECT_FALSE(fresh.Combo51[0]->Visible());
    EXPECT_FALSE(fresh.Line52->Visible());
    EXPECT_FALSE(fresh.Check3->Visible());
    EXPECT_TRUE(fresh.Option51->Value());
    EXPECT_TRUE(host.names.isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

// ---- 整数

struct WholeNumberCase {
    const char *name;
    // Pointers to members let one loop body drive operand A (Check3, Combo51, Line51) and operand
    // B (Check4, Combo53, Line52).
    rt::CheckBox *FractionPanel::*box;
    rt::ControlArray<rt::ComboBox> FractionPanel::*combos;
    rt::Line *FractionPanel::*bar;
    bool FractionPanel::*member;
};

TEST_F(FractionPanelTest, WholeNumberBoxRewritesItsOperandAndFollowsTheBoxValue)
{
    const WholeNumberCase cases[] = {
        {"A", &FractionPanel::Check3, &FractionPanel::Combo51, &FractionPanel::Line51, &FractionPanel::FractionAInteger},
        {"B", &FractionPanel::Check4, &FractionPanel::Combo53, &FractionPanel::Line52, &FractionPanel::FractionBInteger},
    };
    for (const WholeNumberCase &c : cases) {
        SCOPED_TRACE(c.name);
        FractionPanel &p = *panel;
        rt::CheckBox &box = *(p.*c.box);
        const auto &combos = p.*c.combos;

        // Ticking rewrites the operand to 1 0 0 0 1, shows only the whole-number combo and hides
        // the fraction bar.
        box.click(); // the teacher ticks it
        EXPECT_TRUE(p.*c.member);
        EXPECT_EQ(Texts(combos), QStringList({"1", "0", "0", "0", "1"}));
        EXPECT_EQ(Shown(combos), QList<bool>({true, false, false, false, false}));
        EXPECT_FALSE((p.*c.bar)->Visible());

        combos[0]->setText(QStringLiteral("7"));
        box.setValue(2); // greyed still counts as ticked: nothing is rewritten
        EXPECT_TRUE(p.*c.member);
        EXPECT_EQ(combos[0]->Text(), QStringLiteral("7"));

        // Unticking does not restore the design texts: the numerator ones combo becomes "1"
        // instead of "RND".
        box.setValue(0);
        EXPECT_FALSE(p.*c.member);
        EXPECT_EQ(Texts(combos), QStringList({"0", "0", "1", "0", "RND"}));
        EXPECT_EQ(Shown(combos), AllShown);
        EXPECT_TRUE((p.*c.bar)->Visible());
    }
}

// ---- 約分の問題 and 比の問題

TEST_F(FractionPanelTest, ReductionAndRatioExcludeEachOtherAndHideOperandB)
{
    // Check4 alone hides four of B's combos. Choosing reduction then hides all five, the operator
    // combo and B's bar, but leaves Check4 visible.
    panel->Check4->setValue(1); // B a whole number: four of its combos hidden
    panel->Check54->click();
    EXPECT_EQ(panel->Kind(), gen::FractionKind::Reduction);
    EXPECT_FALSE(panel->Combo52->Visible());
    EXPECT_EQ(Shown(panel->Combo53), QList<bool>(5, false));
    EXPECT_FALSE(panel->Line52->Visible());
    EXPECT_TRUE(panel->Check4->Visible());

    // Ticking Check55 clears Check54. That clearing runs its own handler, which sends the
    // arithmetic pattern name before the ratio name.
    panel->Check55->click();
    EXPECT_EQ(panel->Check54->Value(), 0);
    EXPECT_EQ(panel->Kind(), gen::FractionKind::Ratio);
    EXPECT_FALSE(panel->Combo52->Visible());
    EXPECT_EQ(Shown(panel->Combo53), QList<bool>(5, false));
    // Clearing 約分の問題 named the pattern and showed B before 比の問題 hid it again.
    EXPECT_EQ(host.names, QStringList({"約分の問題練習", "分数練習", "比の問題練習"}));

    // setValue runs the same handlers as a click: Check55 is cleared and the reduction name is
    // sent again.
    panel->Check54->setValue(1);
    EXPECT_EQ(panel->Check55->Value(), 0);
    EXPECT_EQ(host.names.last(), QStringLiteral("約分の問題練習"));

    panel->Check54->setValue(0);
    EXPECT_EQ(panel->Kind(), gen::FractionKind::Arithmetic);
    EXPECT_EQ(host.names.last(), QStringLiteral("分数練習"));
    EXPECT_TRUE(panel->Combo52->Visible());
    // Going back to arithmetic shows every combo of B even though Check4 is still ticked.
    EXPECT_EQ(Shown(panel->Combo53), AllShown) << "also those the whole-number box had hidden";
    EXPECT_TRUE(panel->Line52->Visible());
}

// ---- Digit lists

TEST_F(FractionPanelTest, ZeroDenominatorPickedFromTheListIsRefused)
{
    // Check51 is ticked so that an accepted pick would copy between operands. The check at the end
    // of the loop then shows a refused pick copies nothing.
    panel->Check51->setValue(1);
    for (rt::ControlArray<rt::ComboBox> *combos : {&panel->Combo51, &panel->Combo53}) {
        (*combos)[3]->setText(QStringLiteral("0"));
        const QStringList otherBefore = Texts(combos == &panel->Combo51 ? panel->Combo53 : panel->Combo51);
        Pick(*(*combos)[4], QStringLiteral("0"));

        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().text, QStringLiteral("０で除算しています"));
        EXPECT_EQ(boxes.shown().back().title, rt::ApplicationTitle);
        EXPECT_EQ((*combos)[3]->Text(), QStringLiteral("0"));
        // The refused ones digit reads "RND" afterwards, while the tens keeps its "0".
        EXPECT_EQ((*combos)[4]->Text(), QStringLiteral("RND"));
        EXPECT_EQ(Texts(combos == &panel->Combo51 ? panel->Combo53 : panel->Combo51), otherBefore)
            << "nothing is copied";
    }
    // One message per refused pick, one for each operand.
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(FractionPanelTest, CommonDenominatorAndNumeratorCopyFromTheOperandLastPicked)
{
    // A's denominator is set to 1 and 2 by setText, which copies nothing. Ticking Check51 then
    // copies positions 3 and 4 into B.
    panel->Combo51[3]->setText(QStringLiteral("1"));
    panel->Combo51[4]->setText(QStringLiteral("2"));
    panel->Check51->click();
    EXPECT_EQ(Texts(panel->Combo53), QStringList({"0", "0", "RND", "1", "2"}));

    panel->Combo51[1]->setText(QStringLiteral("3")); // typing copies nothing
    // Ticking Check52 copies A's numerator tens, the 3 typed just before, into B.
    panel->Check52->setValue(1);
    EXPECT_EQ(Texts(panel->Combo53), QStringList({"0", "3", "RND", "1", "2"}));

    // Copying follows the operand last picked: a pick in B's denominator ones overwrites A's with
    // 5.
    Pick(*panel->Combo53[4], QStringLiteral("5")); // a pick in B copies B to A
    EXPECT_EQ(Texts(panel->Combo51), QStringList({"0", "3", "RND", "1", "5"}));

    panel->Check51->setValue(0);
    panel->Check52->setValue(0);
    // With both boxes cleared, a pick in A leaves B exactly as it was.
    Pick(*panel->Combo51[2], QStringLiteral("7"));
    EXPECT_EQ(Texts(panel->Combo53), QStringList({"0", "3", "RND", "1", "5"})) << "cleared boxes copy nothing";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FractionPanelTest, SnapshotReadsTheControls)
{
    panel->Combo52->setText(QStringLiteral("÷"));
    // Ticking Check3 runs its handler, so A's combos read 1 0 0 0 1 when the snapshot is taken.
    panel->Check3->setValue(1);
    panel->Check51->setValue(1);
    panel->Option52->setValue(true);
    panel->Check55->setValue(1);

    // B keeps its design digits, so its denominator tens reads "0".
    const gen::FractionSettings settings = panel->Snapshot(true);
    EXPECT_EQ(settings.A.digits, (gen::FractionDigitTexts{"1", "0", "0", "0", "1"}));
    EXPECT_TRUE(settings.A.wholeNumber);
    EXPECT_FALSE(settings.B.wholeNumber);
    EXPECT_EQ(settings.B.digits[gen::FracDenominatorTens], QStringLiteral("0"));
    EXPECT_EQ(settings.operatorText, QStringLiteral("÷"));
    EXPECT_TRUE(settings.commonDenominator);
    EXPECT_TRUE(settings.fixedDigits);
    EXPECT_TRUE(settings.mixedNumbers);
    EXPECT_EQ(settings.kind, gen::FractionKind::Ratio);
}

// ---- Going away

TEST_F(FractionPanelTest, GoesWithItsWidgetsWhileADigitComboHasTheFocusAndTypedText)
{
    // A combo is left focused with typed text, so any focus-out or edit handler would fire during
    // teardown.
    testsupport::TypeInto(*panel->Combo51[1], QStringLiteral("3"));
    const QPointer<rt::ComboBox> combo = panel->Combo51[1];
    const QPointer<rt::Frame> frame = panel->Frame2;
    host.names.clear();

    panel.reset();
    // Pending events are delivered after the reset, so deferred deletions and late handlers have
    // run before the checks.
    testsupport::RaiseEveryEvent(&client);

    EXPECT_TRUE(combo.isNull());
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(host.names.isEmpty());
    EXPECT_TRUE(client.findChildren<QWidget *>().isEmpty());
}

} // namespace
