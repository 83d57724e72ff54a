// The triangle-number card window offscreen, driven through its controls: how it opens, hiding
// and showing a position by clicks where the teacher clicks, shuffling, sorting, enlarging and
// shrinking on the controls, and printing the window as its sheet, also when the printer fails.

#include "tools/drills/triangle_cards_window.h"

#include "card_windows_test_support.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "support/rendered_ink_gap.h"
#include "support/tool_window_test.h"

#include <QApplication>
#include <QRegularExpression>
#include <set>

namespace {

using namespace drills;
using cardtests::ClickAt;
using cardtests::ClickOn;

// Converts the VB button-face system colour once, so every comparison in InWorkingLook uses the
// same QColor.
QColor ButtonFace() { return rt::FromVbColor(rt::VbButtonFace); }

// Counts the times a control takes the focus.
class FocusWatch : public QObject {
public:
    // Watches only this one control, and counts only what happens after construction, so build it
    // just before the action being checked.
    explicit FocusWatch(QWidget *control) { control->installEventFilter(this); }
    // Returning false passes every event on to the control, so watching never changes what the
    // control does; only FocusIn events add to the count.
    bool eventFilter(QObject *, QEvent *event) override
    {
        focusIns += event->type() == QEvent::FocusIn ? 1 : 0;
        return false;
    }
    int focusIns = 0;
};

class TriangleCardsWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the font substitutions are installed before the form is
        // shown, so the cards are laid out with the substituted font whose rendered pixels
        // NoNumberTouchesAnArmAtEitherScale measures.
        ToolWindowTest::SetUp();
        rt::InstallFontSubstitutions(); // as the program does at start: the cards' font is a proportional Gothic
        form = &rt::Windows::show<Form20>();
    }

    QWidget *client() const { return form->client(); }
    // Clicks the button widget itself with QTest, not a place in the client area as ClickOn does.
    static void Press(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Which of the three numbers every card 1 to 37 shows, checked to be the same on all.
    struct Shown {
        bool product;
        bool leftFactor;
        bool rightFactor;
    };
    // Takes card 1 as the reference and compares every card up to SampleCardIndex, the sample
    // among them, with it; a card that differs fails an expectation tagged with its number, but
    // the value returned is still card 1's, so a caller's own check can pass after a mismatch has
    // already been reported.
    Shown NumbersShown() const
    {
        const Shown first{form->Label1[1]->Visible(), form->Label2[1]->Visible(), form->Label3[1]->Visible()};
        for (int card = 1; card <= SampleCardIndex; ++card) {
            EXPECT_EQ(form->Label1[card]->Visible(), first.product) << card;
            EXPECT_EQ(form->Label2[card]->Visible(), first.leftFactor) << card;
            EXPECT_EQ(form->Label3[card]->Visible(), first.rightFactor) << card;
        }
        return first;
    }

    // The window as the teacher works with it: the sample card, the buttons and the
    // instructions shown, the window and the cards on the button face.
    bool InWorkingLook() const
    {
        // Starts from the colours of the window and Label4, then ANDs in each control; isHidden
        // reads only the control's own hidden flag, so the result does not depend on whether the
        // window itself counts as visible.
        bool working = form->BackColor() == ButtonFace() && form->Label4->BackColor() == ButtonFace();
        // These are the sample card, the five buttons and the instructions: the working controls
        // whose captions the PDF test finds absent from the printed sheet.
        for (QWidget *control : std::initializer_list<QWidget *>{form->Frame1[37], form->Command1, form->Command2,
                                                                  form->Command3, form->Command4, form->Command5,
                                                                  form->Label5})
            working = working && !control->isHidden();
        // Only the 36 fact cards must be on the button face; the sample card 37 has its own grey,
        // which the opening test checks.
        for (int card = 1; card <= FactCardCount; ++card)
            working = working && form->Frame1[card]->BackColor() == ButtonFace();
        return working;
    }

    Form20 *form = nullptr;
};

TEST_F(TriangleCardsWindowTest, OpensWithTheCardsInFactOrderAtTheStoredPitch)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("トライアングルナンバーズ"));
    EXPECT_EQ(form->ClientWidth(), 9855);
    EXPECT_EQ(form->ClientHeight(), 9270);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("かけ算のおけいこ"));
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("なまえ"));
    EXPECT_EQ(form->Command5->Caption(), QStringLiteral("拡大"));
    EXPECT_TRUE(form->Label5->Caption().startsWith(QStringLiteral("上のフレームの数字\n２、３、６をクッリクす\n")));
    struct Case {
        int card;
        const char *product;
        const char *left;
        const char *right;
        double cardLeft;
        double cardTop;
    };
    // Cards open row by row, six to a row, at a 1200 pitch from (480, 240): card 28 is index 27,
    // row 4 and column 3, so it sits at (480+3·1200, 240+4·1200) = (4080, 5040). The products fall
    // from 9×9 on card 1; card 37 is the sample, which sits apart.
    const Case cases[] = {{1, "81", "9", "9", 480, 240},   {2, "72", "8", "9", 1680, 240},
                          {28, "9", "3", "3", 4080, 5040}, {36, "4", "2", "2", 6480, 6240},
                          {37, "6", "2", "3", 8040, 360}};
    for (const Case &c : cases) {
        EXPECT_EQ(form->Label1[c.card]->Caption(), QLatin1String(c.product)) << c.card;
        EXPECT_EQ(form->Label2[c.card]->Caption(), QLatin1String(c.left)) << c.card;
        EXPECT_EQ(form->Label3[c.card]->Caption(), QLatin1String(c.right)) << c.card;
        EXPECT_EQ(form->Frame1[c.card]->Left(), c.cardLeft) << c.card;
        EXPECT_EQ(form->Frame1[c.card]->Top(), c.cardTop) << c.card;
    }
    for (int card = 1; card <= SampleCardIndex; ++card)
        EXPECT_EQ(form->Frame1[card]->BorderStyle(), rt::Border::FixedSingle) << card;
    EXPECT_EQ(form->Frame1[37]->BackColor(), QColor(192, 192, 192));
    EXPECT_TRUE(InWorkingLook());
    const Shown shown = NumbersShown();
    EXPECT_TRUE(shown.product && shown.leftFactor && shown.rightFactor);
}

TEST_F(TriangleCardsWindowTest, AClickOnANumberHidesThatPositionOnEveryCardAndShowsTheOthers)
{
    struct Case {
        const char *name;
        rt::ControlArray<rt::Label> Form20::*first;
        int firstCard;
        rt::ControlArray<rt::Label> Form20::*then;
        int thenCard;
        Shown afterFirst;
        Shown afterThen;
    };
    // Label1 is the product, Label2 the left factor and Label3 the right, in the order of Shown's
    // fields; the second click shows the first hidden position again, so only one position is
    // hidden at a time, and a click on the sample card 37 hides the position on the fact cards
    // too.
    const Case cases[] = {
        {"a card's product, then a right factor", &Form20::Label1, 12, &Form20::Label3, 3, {false, true, true},
         {true, true, false}},
        {"the sample's 6, then the sample's 2", &Form20::Label1, 37, &Form20::Label2, 37, {false, true, true},
         {true, false, true}},
        {"a left factor, then a product", &Form20::Label2, 36, &Form20::Label1, 1, {true, false, true},
         {false, true, true}},
    };
    for (const Case &c : cases) {
        // The member pointer picks the label array of the case, and the index picks the card.
        ClickOn(client(), (form->*c.first)[c.firstCard]);
        const Shown first = NumbersShown();
        EXPECT_EQ(first.product, c.afterFirst.product) << c.name;
        EXPECT_EQ(first.leftFactor, c.afterFirst.leftFactor) << c.name;
        EXPECT_EQ(first.rightFactor, c.afterFirst.rightFactor) << c.name;
        ClickOn(client(), (form->*c.then)[c.thenCard]);
        const Shown then = NumbersShown();
        EXPECT_EQ(then.product, c.afterThen.product) << c.name;
        EXPECT_EQ(then.leftFactor, c.afterThen.leftFactor) << c.name;
        EXPECT_EQ(then.rightFactor, c.afterThen.rightFactor) << c.name;
        // Restores every number, so the next case starts with all three positions shown.
        Press(form->Command1);
    }
}

TEST_F(TriangleCardsWindowTest, AClickOnACardsBackgroundOrArmDoesNothing)
{
    // One position is hidden first, so a stray click would show either as another position hidden
    // or as the left factors shown again.
    ClickOn(client(), form->Label2[5]); // left factors hidden
    rt::Frame *card = form->Frame1[20];
    // Pixels of the 81-pixel card: corners, left of the left arm, on each arm.
    for (const QPoint inCard : {QPoint(4, 4), QPoint(76, 76), QPoint(2, 40), QPoint(20, 44), QPoint(73, 20)}) {
        // The card's own pixels are mapped into the client, so the click lands where a teacher's
        // click on that spot would.
        ClickAt(client(), card->mapTo(client(), inCard));
        const Shown shown = NumbersShown();
        EXPECT_TRUE(shown.product && !shown.leftFactor && shown.rightFactor) << inCard.x() << "," << inCard.y();
    }
}

TEST_F(TriangleCardsWindowTest, RestoringShowsEveryNumberOfEveryCardAndTheSample)
{
    ClickOn(client(), form->Label3[9]);
    Press(form->Command1);
    const Shown shown = NumbersShown();
    EXPECT_TRUE(shown.product && shown.leftFactor && shown.rightFactor);
}

TEST_F(TriangleCardsWindowTest, ShufflingPutsEveryCardInItsOwnCellAndKeepsTheBlankAndTheSample)
{
    ClickOn(client(), form->Label1[1]);
    // With every draw the same, the order depends only on the card index, so the cells of cards 7
    // and 8 are fixed and can be asserted.
    rt::Installed<rt::ScriptedRandom> random(std::vector<double>(36, 0.0)); // card i takes the i-th code
    Press(form->Command2);
    // The shuffle uses the 1215 pitch, so the last cell is (480+5·1215, 240+5·1215) = (6555,
    // 6315).
    EXPECT_EQ(form->Frame1[7]->Left(), 480 + 5 * 1215); // "g": the last cell
    EXPECT_EQ(form->Frame1[7]->Top(), 240 + 5 * 1215);
    EXPECT_EQ(form->Frame1[8]->Left(), 480); // "h": row 1, column 0
    EXPECT_EQ(form->Frame1[8]->Top(), 240 + 1215);
    std::set<std::pair<double, double>> places;
    for (int card = 1; card <= FactCardCount; ++card)
        places.emplace(form->Frame1[card]->Left(), form->Frame1[card]->Top());
    // 36 distinct places means no two fact cards share a cell.
    EXPECT_EQ(places.size(), 36u);
    EXPECT_EQ(form->Frame1[37]->Left(), 8040);
    EXPECT_EQ(form->Frame1[37]->Top(), 360);
    EXPECT_EQ(form->Frame1[7]->Width(), 1215);
    const Shown shown = NumbersShown();
    // The product hidden before the shuffle is still hidden after it.
    EXPECT_TRUE(!shown.product && shown.leftFactor && shown.rightFactor);
}

TEST_F(TriangleCardsWindowTest, SortingRightAfterOpeningMovesTheCardsToThe1215Pitch)
{
    // The cards open at a 1200 pitch, but sorting places them at 1215, so card 36 goes from (6480,
    // 6240) to (480+5·1215, 240+5·1215) = (6555, 6315).
    Press(form->Command4);
    EXPECT_EQ(form->Frame1[1]->Left(), 480);
    EXPECT_EQ(form->Frame1[1]->Top(), 240);
    EXPECT_EQ(form->Frame1[36]->Left(), 6555);
    EXPECT_EQ(form->Frame1[36]->Top(), 6315);
}

TEST_F(TriangleCardsWindowTest, EnlargingMovesTheControlsItListsAndShrinkingPutsThemBack)
{
    Press(form->Command5);
    EXPECT_EQ(form->Command5->Caption(), QStringLiteral("縮小"));
    // The factor is 1.4: 9855·1.4 = 13797 and 9270·1.4 = 12978; card 8 goes from (1680, 1440) to
    // (2352, 2016) and its width from 1215 to 1701, while Label3's width of 375 and Text1's left
    // of 480 are not scaled.
    EXPECT_FLOAT_EQ(form->ClientWidth(), 13797);
    EXPECT_FLOAT_EQ(form->ClientHeight(), 12978);
    EXPECT_FLOAT_EQ(form->Frame1[8]->Left(), 672 + 1680);
    EXPECT_FLOAT_EQ(form->Frame1[8]->Top(), 336 + 1680);
    EXPECT_FLOAT_EQ(form->Frame1[8]->Width(), 1701);
    EXPECT_FLOAT_EQ(form->Label1[8]->Left(), 504);
    EXPECT_FLOAT_EQ(form->Label3[8]->Left(), 1150);
    EXPECT_FLOAT_EQ(form->Label3[8]->Top(), 1008);
    EXPECT_FLOAT_EQ(form->Label3[8]->Width(), 375); // sizes stay
    EXPECT_FLOAT_EQ(form->Line2[8]->X2(), 1680);
    EXPECT_FLOAT_EQ(form->Frame1[37]->Left(), 11256);
    EXPECT_FLOAT_EQ(form->Label5->Left(), 11256);
    for (rt::CommandButton *button : {form->Command1, form->Command2, form->Command3, form->Command4, form->Command5})
        EXPECT_FLOAT_EQ(button->Left(), 11256) << button->Caption().toStdString();
    EXPECT_FLOAT_EQ(form->Frame1[37]->Width(), 1455);
    EXPECT_FLOAT_EQ(form->Command3->Top(), 8400);
    EXPECT_FLOAT_EQ(form->Text1->Top(), 10752);
    EXPECT_FLOAT_EQ(form->Text1->Left(), 480);
    EXPECT_FLOAT_EQ(form->Label4->Top(), 11928);
    EXPECT_FLOAT_EQ(form->Line3->Y1(), 12768);
    EXPECT_FLOAT_EQ(form->Line3->Y2(), 12768);
    EXPECT_FLOAT_EQ(form->Line3->X2(), 7680);

    Press(form->Command5);
    EXPECT_EQ(form->Command5->Caption(), QStringLiteral("拡大"));
    // Shrinking divides by the same factor, so places come back only up to rounding, hence the
    // tolerance.
    EXPECT_NEAR(form->ClientWidth(), 9855, 0.01);
    EXPECT_NEAR(form->Label5->Left(), 8040, 0.01);
    EXPECT_NEAR(form->Label3[8]->Left(), 750, 0.01);
    EXPECT_NEAR(form->Frame1[8]->Left(), 1680, 0.01);
    EXPECT_NEAR(form->Line3->Y1(), 9120, 0.01);
}

TEST_F(TriangleCardsWindowTest, SortingWhileEnlargedThenShrinkingDividesThePlaces)
{
    Press(form->Command5);
    Press(form->Command4);
    // While enlarged, sorting steps by the enlarged width 1701 but still starts at the unscaled
    // 480.
    EXPECT_FLOAT_EQ(form->Frame1[2]->Left(), 480 + 1701);
    Press(form->Command5);
    // Shrinking then divides the sorted places too: 480/1.4 ≈ 342.857 and 240/1.4 ≈ 171.429, to
    // the left of and above the unenlarged sorted place.
    EXPECT_NEAR(form->Frame1[1]->Left(), 342.857, 0.001);
    EXPECT_NEAR(form->Frame1[1]->Top(), 171.429, 0.001);
}

// ---- printing the window as its sheet

// Every number of every card, the sample among them, keeps a blank pixel at least from both
// arms, as the window shows it and prints its picture, at either scale.
TEST_F(TriangleCardsWindowTest, NoNumberTouchesAnArmAtEitherScale)
{
    for (const char *scale : {"as opened", "enlarged"}) {
        SCOPED_TRACE(scale);
        for (int card = 1; card <= SampleCardIndex; ++card) {
            for (rt::Label *number : {form->Label1[card], form->Label2[card], form->Label3[card]}) {
                for (rt::Line *arm : {form->Line1[card], form->Line2[card]})
                    EXPECT_GE(testsupport::BlankPixelsBetween(*arm, *number, 1), 1)
                        << "card " << card << ": \"" << number->Caption().toStdString() << "\"";
            }
        }
        // Pressed at the end of each pass, so the first pass measures the opening scale and the
        // second the enlarged one; the last press shrinks the window again after the checks.
        Press(form->Command5);
    }
}

TEST_F(TriangleCardsWindowTest, APrintIsOnePageWithTheWindowsPictureAndLeavesTheWindowAsItWas)
{
    ClickOn(client(), form->Label2[4]);
    Press(form->Command5);
    Press(form->Command3);
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(Jobs()[0].pages[0].ofKind(rt::DrawKind::Picture).size(), 1u);
    // A successful print shows no message box.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(InWorkingLook());
    const Shown shown = NumbersShown();
    EXPECT_TRUE(shown.product && !shown.leftFactor && shown.rightFactor);
    EXPECT_EQ(form->Command5->Caption(), QStringLiteral("縮小"));
}

TEST_F(TriangleCardsWindowTest, HidingThePrintButtonDoesNotHandTheFocusToTheTitle)
{
    // Without an active window setFocus would not give the button the focus, and the assertion
    // below would stop the test.
    QApplication::setActiveWindow(form);
    form->Command3->setFocus();
    ASSERT_TRUE(form->Command3->hasFocus());
    FocusWatch titleFocus(form->Text1);
    Press(form->Command3);
    EXPECT_EQ(titleFocus.focusIns, 0); // it would be printed selected, with its caret
    EXPECT_TRUE(form->Command3->hasFocus());
}

TEST_F(TriangleCardsWindowTest, AFailedPrintPutsTheWindowBackBeforeTellingTheTeacher)
{
    ClickOn(client(), form->Label1[2]);
    // The shuffle moves the cards off their opening places, so the recorded left of card 1 shows
    // whether the failed print keeps the shuffle.
    Press(form->Command2);
    const double card1Left = form->Frame1[1]->Left();
    // The watcher is given InWorkingLook, and windowWasBack below requires the window to be in its
    // working look at the moment the message is shown.
    cardtests::WatchingBoxes watching([this] { return InWorkingLook(); });
    const cardtests::WatchingBoxesInstalled installed(watching, boxes);
    printer().SimulateFailure(0);
    Press(form->Command3);
    ASSERT_EQ(watching.shown.size(), 1u);
    EXPECT_EQ(watching.shown[0].text, QStringLiteral("プリンターを設定してください"));
    EXPECT_TRUE(watching.shown[0].windowWasBack);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_TRUE(InWorkingLook());
    EXPECT_EQ(form->Frame1[1]->Left(), card1Left);
    const Shown shown = NumbersShown();
    EXPECT_TRUE(!shown.product && shown.leftFactor && shown.rightFactor);
}

TEST_F(TriangleCardsWindowTest, TheSheetAsAPdfHoldsTheCardsTitleAndNameButNoWorkingControls)
{
    PrintToPdf();
    cardtests::WatchingBoxes watching([this] { return InWorkingLook(); });
    const cardtests::WatchingBoxesInstalled installed(watching, boxes);
    ClickOn(client(), form->Label1[30]);
    // The products were hidden first, so the sheet must show no two-digit number.
    Press(form->Command2);
    Press(form->Command3);
    ASSERT_EQ(watching.shown.size(), 1u); // the PDF's name
    EXPECT_TRUE(watching.shown[0].windowWasBack);
    const QString text = LastPdfText();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    EXPECT_TRUE(text.contains(QStringLiteral("かけ算のおけいこ")));
    EXPECT_TRUE(text.contains(QStringLiteral("なまえ")));
    // Captions of the buttons and of the instructions must not reach the sheet.
    for (const char *working : {"戻す", "並べ替え", "整列", "拡大", "印刷", "消えます"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(working))) << working;
    // The products are blank: only the 72 single-digit factors, no two-digit number.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b[2-9]\\b"))), 72);
    // 72 is 36 cards times their two factors, each a digit from 2 to 9; the sample card's 2 and 3
    // are not counted, so the sample is not on the sheet.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d\\d"))));

    Press(form->Command1);
    // After restoring, the next PDF must show the products again.
    Press(form->Command3);
    const QString restored = LastPdfText();
    for (const char *product : {"81", "72", "64", "18", "12"})
        EXPECT_TRUE(restored.contains(QLatin1String(product))) << product;
}

} // namespace
