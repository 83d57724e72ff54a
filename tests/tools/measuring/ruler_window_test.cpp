// The ruler window offscreen, driven by real clicks and keys: the range check while typing,
// the fill of an empty preceding box, the length switch and the preview bar.
#include "ruler_window_fixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Click;

// Fixture for the plain window tests. ExpectBar checks that the preview bar is shown as a level
// line at y 2520 with the given ends.
class RulerWindow : public ruler_test::RulerWindowTest {
protected:
    // The bar keeps its ends in single precision.
    static void ExpectBar(const Form5 &w, double startX, double endX)
    {
        EXPECT_TRUE(w.Line13->Visible());
        EXPECT_DOUBLE_EQ(w.Line13->X1(), static_cast<float>(startX));
        EXPECT_DOUBLE_EQ(w.Line13->X2(), static_cast<float>(endX));
        EXPECT_DOUBLE_EQ(w.Line13->Y1(), 2520);
        EXPECT_DOUBLE_EQ(w.Line13->Y2(), 2520);
    }
};

// The window opens with the 10 cm ruler chosen (Option3) and Option2 set. Ticks 1 to 25 stand 200
// twips apart from x 100 (tick 1 at 300, tick 10 at 2100). All are built up front, but only the
// first ten are shown, and Line11 ends at 2100, under tick 10.
TEST_F(RulerWindow, OpensAsATenCentimetreRulerWithTwentySixTicks)
{
    Form5 &w = Window();

    EXPECT_EQ(w.Caption(), QStringLiteral("ものさし"));
    EXPECT_DOUBLE_EQ(w.OuterWidth(), 6700);
    EXPECT_DOUBLE_EQ(w.ClientHeight(), 3720);
    EXPECT_TRUE(w.Option3->Value());
    EXPECT_TRUE(w.Option2->Value());
    EXPECT_FALSE(w.Line13->Visible());
    EXPECT_DOUBLE_EQ(w.Line11->X2(), 2100);
    ASSERT_EQ(w.Line12.indices().size(), 26u);
    for (int i = 1; i <= 25; ++i) {
        EXPECT_DOUBLE_EQ(w.Line12[i]->X1(), 100 + 200 * i) << i;
        EXPECT_DOUBLE_EQ(w.Line12[i]->X2(), 100 + 200 * i) << i;
        EXPECT_DOUBLE_EQ(w.Line12[i]->Y1(), 2640) << i;
        EXPECT_DOUBLE_EQ(w.Line12[i]->Y2(), 2880) << i;
        EXPECT_EQ(w.Line12[i]->Visible(), i <= 10) << i;
    }
    // Every control stands inside the client area.
    for (QWidget *control : {static_cast<QWidget *>(w.Command1), static_cast<QWidget *>(w.Frame1),
                             static_cast<QWidget *>(w.Frame2), static_cast<QWidget *>(w.Text2[5])})
        EXPECT_TRUE(w.client()->rect().contains(control->geometry())) << control->metaObject()->className();
}

// Windows::show hands back the loaded instance while it stays open, keeping the changed length and
// the typed text. Closing unloads it, so the next show builds a new one with the 10 cm ruler and
// six empty boxes. In both cases one window is loaded.
TEST_F(RulerWindow, ShownAgainItIsTheSameWindowAndAfterClosingAFreshOne)
{
    Form5 &first = Window();
    Click(first.Option4);
    first.Text1[0]->setText(QStringLiteral("12"));
    EXPECT_EQ(&Window(), &first);
    EXPECT_EQ(rt::Windows::loaded().size(), 1u);

    first.close();
    Form5 &fresh = Window();
    EXPECT_TRUE(fresh.Option3->Value());
    EXPECT_EQ(Texts(fresh.Text1), QStringList(6, QString()));
    EXPECT_EQ(rt::Windows::loaded().size(), 1u);
}

// ---- the limit check, key by key

struct TypingCase {
    // textAfterEachKey holds the box's text after each single key, so its length must equal the
    // number of keys, as the test asserts first.
    const char *name;
    bool twentyFiveCm;
    bool firstTable;
    const char *keys;
    QStringList textAfterEachKey;
};

void PrintTo(const TypingCase &c, std::ostream *out) { *out << c.name; }

class RulerTyping : public RulerWindow, public ::testing::WithParamInterface<TypingCase> {};

// A value beyond the range stays as typed (the print refuses it, naming its box); only places
// beyond the declaration are not taken.
TEST_P(RulerTyping, ABoxKeepsWhatIsTypedWithinItsPlaces)
{
    const TypingCase &c = GetParam();
    Form5 &w = Window();
    if (c.twentyFiveCm)
        Click(w.Option4);
    // The second box of the chosen table; which limit applies depends on the table and on the
    // length clicked above.
    rt::TextBox *box = (c.firstTable ? w.Text1 : w.Text2)[1];
    box->setFocus();

    const QString keys = QString::fromUtf8(c.keys);
    ASSERT_EQ(keys.size(), c.textAfterEachKey.size());
    for (int i = 0; i < keys.size(); ++i) {
        // One key at a time, so the box's handling runs after each character and every
        // intermediate text can be checked.
        QTest::keyClicks(box, keys.mid(i, 1));
        EXPECT_EQ(box->Text(), c.textAfterEachKey[i]) << "after key " << i + 1;
    }
}

// No key is refused for making the value too large: 251 on the 25 cm first table and 101 on the 10
// cm tables stay whole, as do a minus sign and a letter. Only in 12.345 are the 4 and the 5,
// places past the tenth, dropped, leaving 12.3.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RulerTyping,
    ::testing::Values(TypingCase{"FirstTable25cm", true, true, "251", {"2", "25", "251"}},
                      TypingCase{"FirstTable25cmLimitStays", true, true, "250", {"2", "25", "250"}},
                      TypingCase{"FirstTable10cm", false, true, "101", {"1", "10", "101"}},
                      TypingCase{"FirstTable10cmLimitStays", false, true, "100", {"1", "10", "100"}},
                      TypingCase{"LastTable10cm", false, false, "101", {"1", "10", "101"}},
                      TypingCase{"NegativeKept", false, true, "-5a", {"-", "-5", "-5a"}},
                      // a place beyond the tenth is not taken, and the box says why
                      TypingCase{"PlacesBeyondAreNotTaken", true, true, "12.345", {"1", "12", "12.", "12.3", "12.3", "12.3"}}));

// Switching from 25 cm back to 10 cm leaves the first table's texts as they were, 230 included
// though it lies past the 10 cm ruler, and the two untouched boxes stay empty.
TEST_F(RulerWindow, ASwitchToTheShortRulerKeepsTheValuesBeyondIt)
{
    Form5 &w = Window();
    Click(w.Option4);
    Fill(w.Text1, {"0", "230", "12.5", "100"});
    Click(w.Option3);
    EXPECT_EQ(Texts(w.Text1), (QStringList{"0", "230", "12.5", "100", "", ""}));
}

// ---- the fill of an empty preceding box

struct FillCase {
    const char *name;
    bool firstTable;
    // clicked is the index of the box clicked; before fills the table from index 0, and after is
    // the whole six-box table expected.
    int clicked;
    QStringList before; // of the clicked box's table
    QStringList after;
};

void PrintTo(const FillCase &c, std::ostream *out) { *out << c.name; }

class RulerBoxClick : public RulerWindow, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RulerBoxClick, StartsAnEmptyPrecedingBoxAtZero)
{
    const FillCase &c = GetParam();
    Form5 &w = Window();
    rt::ControlArray<rt::TextBox> &boxes = c.firstTable ? w.Text1 : w.Text2;
    Fill(boxes, c.before);

    Click(boxes[c.clicked]);
    EXPECT_EQ(Texts(boxes), c.after);
}

// Boxes pair as problems (0,1), (2,3) and (4,5). In the first table a click puts 0 in the box just
// before the clicked one when that box is empty: clicking 3 fills 2, and clicking 2 fills 1. A
// filled preceding box, the first box, or a box of the second table leaves every text as it was.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RulerBoxClick,
    ::testing::Values(FillCase{"EndOfProblem2", true, 3, {"1", "2", "", "", "", ""}, {"1", "2", "0", "", "", ""}},
                      FillCase{"StartOfProblem2", true, 2, {"1", "", "", "", "", ""}, {"1", "0", "", "", "", ""}},
                      FillCase{"PrecedingBoxFilled", true, 3, {"", "", "7", "", "", ""}, {"", "", "7", "", "", ""}},
                      FillCase{"FirstBox", true, 0, {"", "", "", "", "", ""}, {"", "", "", "", "", ""}},
                      FillCase{"RightTable", false, 3, {"", "", "", "", "", ""}, {"", "", "", "", "", ""}}));

// ---- the length switch

TEST_F(RulerWindow, SwitchingLengthsEmptiesProblemsFourToSixAndHidesTheBar)
{
    Form5 &w = Window();
    Fill(w.Text1, {"10", "45", "", "", "3", "7"});
    const QStringList right = {"1", "2", "3", "4", "5", "6"};
    Fill(w.Text2, right);
    // Label3 previews the first problem, 10 to 45, so a bar is showing before any switch.
    Click(w.Label3);
    ASSERT_TRUE(w.Line13->Visible());

    Click(w.Option3);
    EXPECT_EQ(Texts(w.Text2), right) << "the length already chosen is no switch";
    EXPECT_TRUE(w.Line13->Visible());

    // Moving to 25 cm empties the second table, hides the bar and stretches Line11 to 5100 (100 +
    // 200 × 25), showing tick 25; the first table keeps its texts.
    Click(w.Option4);
    EXPECT_FALSE(w.Line13->Visible());
    EXPECT_EQ(Texts(w.Text2), QStringList(6, QString()));
    EXPECT_EQ(Texts(w.Text1), (QStringList{"10", "45", "", "", "3", "7"}));
    EXPECT_DOUBLE_EQ(w.Line11->X2(), 5100);
    EXPECT_TRUE(w.Line12[25]->Visible());
    for (QWidget *control : {static_cast<QWidget *>(w.Label6), static_cast<QWidget *>(w.Label10),
                             static_cast<QWidget *>(w.Text2[0]), static_cast<QWidget *>(w.Line10[8])})
        EXPECT_TRUE(control->isHidden());

    Fill(w.Text2, right); // typed through code while hidden
    // Going back to 10 cm empties the second table again, so text set while its boxes were hidden
    // does not survive. It also restores the 10 cm ruler: Line11 returns to 2100, tick 10 is
    // shown, tick 11 is hidden, and the hidden controls reappear.
    Click(w.Option3);
    EXPECT_EQ(Texts(w.Text2), QStringList(6, QString()));
    EXPECT_DOUBLE_EQ(w.Line11->X2(), 2100);
    EXPECT_FALSE(w.Line12[11]->Visible());
    EXPECT_TRUE(w.Line12[10]->Visible());
    for (QWidget *control : {static_cast<QWidget *>(w.Label7), static_cast<QWidget *>(w.Label8),
                             static_cast<QWidget *>(w.Text2[5]), static_cast<QWidget *>(w.Line10[0])})
        EXPECT_FALSE(control->isHidden());
}

// Option1 and Option2 act as one group: clicking either one clears the other.
TEST_F(RulerWindow, NumeralChoicesExcludeEachOther)
{
    Form5 &w = Window();
    Click(w.Option1);
    EXPECT_TRUE(w.Option1->Value());
    EXPECT_FALSE(w.Option2->Value());
    Click(w.Option2);
    EXPECT_FALSE(w.Option1->Value());
    EXPECT_TRUE(w.Option2->Value());
}

// ---- the preview

// A box that is empty, or holds what its declaration does not read, draws no bar: the previous
// one stays. Full-width digits are the number they show.
TEST_F(RulerWindow, PreviewDrawsTheBarAndABoxWithoutANumberKeepsThePreviousBar)
{
    Form5 &w = Window();
    Fill(w.Text1, {"", "", "１２", "87", "30", ""});
    Fill(w.Text2, {"", "", "", "", "0", "abc"});

    // The third box holds full-width １２, read as 12, so Label4 draws from 100 + 20 × 12 = 340 to
    // 100 + 20 × 87 = 1840.
    Click(w.Label4);
    ExpectBar(w, 340, 1840);
    // Label5's pair is 30 and an empty box, so no new bar is drawn and the bar from 340 to 1840
    // remains.
    Click(w.Label5);
    ExpectBar(w, 340, 1840);
    Click(w.Label8);
    ExpectBar(w, 340, 1840);
}

// 250 mm lands at 100 + 20 × 250 = 5100, the same x as the right end of Line11 on the 25 cm ruler,
// so the longest value reaches the ruler's end and goes no further.
TEST_F(RulerWindow, PreviewOfTheLongestValueStaysOnTheLongRuler)
{
    Form5 &w = Window();
    Click(w.Option4);
    Fill(w.Text1, {"0", "250"});

    Click(w.Label3);
    ExpectBar(w, 100, 5100);
}

} // namespace
