/*
 * Tests what choosing an operation menu does on the real main window (Form1), started from the
 * default pattern file. The checks cover which pattern labels and check boxes show, their colors,
 * the status bar, enabled menus, the fraction frame and the carry combos. SetUp writes sansup.txt,
 * runs StartProgram and requires Form1 to be loaded. Choose triggers a menu by its object name, so
 * each test follows the same path as a menu click.
 */
#include "common/colors.h"
#include "generation/condition_panel.h"
#include "main/startup.h"
#include "main_test_support.h"

namespace {

class OperationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        WriteBytes(QStringLiteral("sansup.txt"), Cp932Lines(DefaultPatternLines()));
        StartProgram();
        ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
    }

    Form1 &Main() { return rt::Windows::get<Form1>(); }
    // Menus are found by object name: "mai" gives operation 1, "bun" gives 6 and "free2" gives 8,
    // as the tests check.
    void Choose(const char *menu) { Trigger(Main().Menu(QString::fromUtf8(menu))); }
    // The first carry combo stands for all three in the visibility checks.
    bool CarryCombosVisible() { return Main().Panel->Combo11[0]->Visible(); }
};

TEST_F(OperationTest, BeforeAnyOperationTheLabelsAreHiddenAndTheWatermarkShows)
{
    // 12 is the number of pattern labels for one operation.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(Main().Label1[i]->Visible()) << i;
    EXPECT_TRUE(Main().takibilabo->Visible());
    EXPECT_FALSE(Main().OperationChosen());
}

TEST_F(OperationTest, AnOperationMenuPreparesTheOperationWithoutGenerating)
{
    // Rows placed in both lists beforehand show that choosing an operation empties them.
    Main().List1->AddItem(QStringLiteral("1＋1"));
    Main().List2->AddItem(QStringLiteral("＝2"));

    Choose("mai");

    EXPECT_EQ(Main().CurrentOperation(), 1);
    EXPECT_FALSE(Main().FractionMode());
    EXPECT_FALSE(Main().takibilabo->Visible());
    // FromVbColor reads the value as 0xBBGGRR, so 0x8080FF becomes red 255, green 128, blue 128.
    const QColor subtraction = rt::FromVbColor(0x8080FF);
    EXPECT_EQ(subtraction, QColor(255, 128, 128));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Main().Label1[i]->BackColor(), subtraction);
        EXPECT_EQ(Main().Label1[i]->BorderStyle(), rt::Border::None);
        // Line 24 of the default file leaves subtraction's pattern 11 without a name.
        EXPECT_EQ(Main().Label1[i]->Visible(), i != 11);
        EXPECT_EQ(Main().Check1[i]->Visible(), i != 11);
    }
    EXPECT_EQ(Main().Label1[0]->Caption(), QStringLiteral("1桁－1桁（繰り下がりなし）"));
    EXPECT_EQ(Main().List1->ListCount(), 0);
    EXPECT_EQ(Main().List2->ListCount(), 0);
    EXPECT_EQ(Main().StatusBar1->PanelText(1), QStringLiteral("ひき算"));
    EXPECT_EQ(Main().StatusBar1->PanelText(3), QStringLiteral("12問"));
    EXPECT_TRUE(Main().Menu(QStringLiteral("ebb")).Enabled());
    EXPECT_TRUE(Main().Menu(QStringLiteral("pmk")).Enabled());
    // Outside edit mode, pmk is enabled and pme is not.
    EXPECT_FALSE(Main().Menu(QStringLiteral("pme")).Enabled());
    EXPECT_FALSE(Main().Fractions->Frame2->Visible());
}

// The carry combos follow the chain of notifications: the fraction menu hides them, and
// the next operator that changes the operator combo ("－" of subtraction) shows them.
TEST_F(OperationTest, FractionsShowTheFractionFrameAndHideTheCarryCombosUntilTheOperatorChanges)
{
    Choose("pl");
    EXPECT_TRUE(CarryCombosVisible());

    Choose("bun");
    EXPECT_TRUE(Main().FractionMode());
    EXPECT_EQ(Main().CurrentOperation(), 6);
    EXPECT_TRUE(Main().Fractions->Frame2->Visible());
    // The fraction pattern keeps the operator "＋", so nothing shows them again.
    EXPECT_FALSE(CarryCombosVisible());
    EXPECT_EQ(Main().CountPrint->Command8->Caption(), QStringLiteral("整数へ"));
    // The button moves as well as changing its caption: it sits at 6600 in fraction mode and at
    // 120 otherwise.
    EXPECT_EQ(Main().CountPrint->Command8->Left(), 6600);

    Choose("mai");
    EXPECT_FALSE(Main().FractionMode());
    EXPECT_FALSE(Main().Fractions->Frame2->Visible());
    EXPECT_TRUE(CarryCombosVisible());
    EXPECT_EQ(Main().CountPrint->Command8->Caption(), QStringLiteral("分数へ"));
    EXPECT_EQ(Main().CountPrint->Command8->Left(), 120);
}

TEST_F(OperationTest, OnlyDivisionAndMentalArithmeticShowTheRemainderFrameForDivide)
{
    // Pattern 0 of every operation divides.
    for (int operation = 0; operation < 9; ++operation)
        PatternStore::PatternTable[operation * 12 + 1][static_cast<int>(PatternRecord::Column::Operator)] =
            QStringLiteral("÷");
    // Row operation × 12 + 1 is pattern 0 of that operation (for example row 37 for operation 3),
    // so every menu here prepares a division. All four show ÷ in Combo7, yet only two show the
    // remainder frame.
    for (const auto &[menu, shown] : {std::pair{"bld", true}, std::pair{"free1", false}, std::pair{"dv", true},
                                      std::pair{"min", false}}) {
        Choose(menu);
        EXPECT_EQ(Main().Panel->Combo7->Text(), QStringLiteral("÷")) << menu;
        EXPECT_EQ(Main().Panel->Frame3->Visible(), shown) << menu;
    }
}

TEST_F(OperationTest, WhileHelpIsShownTheListsKeepTheHelp)
{
    // With the help hint in Label14 the lists hold help, so choosing an operation leaves List2's
    // single row in place.
    Main().Label14->setCaption(HelpShownHint);
    Main().List2->AddItem(QStringLiteral("help topic"));

    Choose("by");

    EXPECT_EQ(Main().List2->ListCount(), 1);
}

TEST_F(OperationTest, ThePatternOfTheSelectedIndexIsKeptAcrossOperations)
{
    Choose("pl");
    // Index 0, selected under "pl", stays selected under "free2"; the labels take free2's color
    // 0xC0E0FF and the status bar shows its name.
    Choose("free2");
    EXPECT_EQ(Main().CurrentOperation(), 8);
    EXPECT_EQ(Main().Label1[0]->BackColor(), rt::FromVbColor(0xC0E0FF));
    EXPECT_EQ(Main().StatusBar1->PanelText(1), QStringLiteral("フリー2"));
    EXPECT_EQ(Main().SelectedPattern(), 0);
}

} // namespace
