// The make-ten card window offscreen, driven through its controls: how it opens, "なし", a
// chosen number with its deal and counters, covering and uncovering by clicks where the
// teacher clicks, and printing the window as its sheet, also when the printer fails.

#include "tools/drills/make_ten_window.h"

#include "card_windows_test_support.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "support/pdf_geometry.h"
#include "support/tool_window_test.h"
#include "support/ways_in.h"

#include <map>

namespace {

using namespace drills;
using cardtests::ClickOn;
using cardtests::FrontAt;

using Labels = rt::ControlArray<rt::Label> Form15::*;

struct Kind {
    const char *name;
    Labels boxes;
    Labels covers;
};
const Kind Kinds[] = {
    {"whole numbers", &Form15::Label1, &Form15::Label5},
    {"left parts", &Form15::Label2, &Form15::Label6},
    {"right parts", &Form15::Label3, &Form15::Label7},
};

class MakeTenWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        rt::InstallFontSubstitutions(); // as the program does at start
        form = &rt::Windows::show<Form15>();
    }

    QWidget *client() const { return form->client(); }

    // Picks a row of the number list, as the teacher does.
    void Choose(int listIndex) { form->Combo1->setListIndex(listIndex); }

    // Whether the boxes of a kind stand in front on all ten cards (false when covered on all;
    // a mixture fails the test).
    bool Uncovered(const Kind &kind) const
    {
        int front = 0;
        for (int card = ExampleCard; card <= MakeTenCardCount; ++card) {
            rt::Label *box = (form->*kind.boxes)[card];
            QWidget *seen = FrontAt(client(), cardtests::CentreIn(client(), box));
            EXPECT_TRUE(seen == box || seen == (form->*kind.covers)[card]) << kind.name << " card " << card;
            front += seen == box ? 1 : 0;
        }
        EXPECT_TRUE(front == 0 || front == 10) << kind.name << ": " << front << " of 10 in front";
        return front == 10;
    }

    // The counters each card 1 to 9 shows: images 0 to n − 1, checked to be the same on all.
    int CountersShown() const
    {
        const auto shownOn = [this](int card) {
            int shown = 0;
            for (int counter = 0; counter < CountersPerCard; ++counter) {
                if (!form->Counters(card)[counter]->Visible())
                    continue;
                EXPECT_EQ(counter, shown) << "card " << card << ": a counter shown after a hidden one";
                ++shown;
            }
            return shown;
        };
        const int first = shownOn(1);
        for (int card = 2; card <= MakeTenCardCount; ++card)
            EXPECT_EQ(shownOn(card), first) << card;
        return first;
    }

    QStringList Texts(Labels boxes) const
    {
        QStringList texts;
        for (int card = ExampleCard; card <= MakeTenCardCount; ++card)
            texts << (form->*boxes)[card]->Caption();
        return texts;
    }

    bool InWorkingLook() const
    {
        return !form->Combo1->isHidden() && !form->Command1->isHidden() &&
               form->BackColor() == rt::FromVbColor(rt::VbButtonFace);
    }

    Form15 *form = nullptr;
};

TEST_F(MakeTenWindowTest, OpensWithEveryNumberCoveredAndNoCounters)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("１０の合成分解"));
    EXPECT_EQ(form->ClientWidth(), 12225);
    EXPECT_EQ(form->ClientHeight(), 12630);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("　いくつと　いくつ"));
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("なまえ"));
    EXPECT_EQ(form->Label4->BorderStyle(), rt::Border::FixedSingle);
    EXPECT_EQ(form->Command1->Caption(), QStringLiteral("印　　刷"));
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("いくつ？"));
    EXPECT_EQ(form->Combo1->ListCount(), 8);
    EXPECT_EQ(form->Combo1->List(0), QStringLiteral("なし"));
    EXPECT_EQ(form->Combo1->List(7), QStringLiteral("１０"));
    EXPECT_EQ(form->Label8[1]->Caption(), QStringLiteral("（ 1）"));
    EXPECT_EQ(form->Label8[9]->Caption(), QStringLiteral("（ 9）"));
    EXPECT_EQ(form->Label5[0]->Caption(), QStringLiteral("click"));
    EXPECT_EQ(form->Label7[0]->Caption(), QStringLiteral("click"));
    EXPECT_TRUE(form->Label5[1]->Caption().isEmpty());
    for (const Kind &kind : Kinds)
        EXPECT_FALSE(Uncovered(kind)) << kind.name;
    EXPECT_EQ(CountersShown(), 0);
    EXPECT_EQ(Texts(&Form15::Label1), QStringList(10, QStringLiteral("10")));
    EXPECT_EQ(Texts(&Form15::Label2), QStringList(10, QStringLiteral("9")));
    EXPECT_EQ(Texts(&Form15::Label3), QStringList(10, QStringLiteral("1")));
    EXPECT_EQ(form->ChosenNumberIndex(), 0);
}

// A window wider than the screen is drawn smaller to fit it: at every scale down to the least,
// the covers hide their numbers whole, not a row of a digit's ink left showing below a cover.
TEST_F(MakeTenWindowTest, CoversHideTheirNumbersWholeInAWindowDrawnSmaller)
{
    for (double clientWidth = 29000; clientWidth <= 38000; clientWidth += 500) {
        form->setClientSize(clientWidth, form->ClientHeight());
        ASSERT_LT(form->Scale(), 1) << clientWidth;
        const QImage drawn = client()->grab().toImage();
        for (const Kind &kind : Kinds) {
            for (int card = 1; card <= MakeTenCardCount; ++card) {
                // inside the box's border
                const QRect inside = (form->*kind.boxes)[card]->geometry().adjusted(2, 2, -2, -2);
                int ink = 0;
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        ink += qGray(drawn.pixel(x, y)) < 160 ? 1 : 0;
                EXPECT_EQ(ink, 0) << kind.name << " of card " << card << " at scale " << form->Scale();
            }
        }
    }
}

// The coloured ink (not grey, not black) in the band of the client area between two rows: the
// counters of one row of cards, its width and its pixels.
struct CounterInk {
    int width = 0;
    int pixels = 0;
};

CounterInk CounterInkIn(const QImage &drawn, int top, int bottom)
{
    int left = drawn.width();
    int right = -1;
    CounterInk ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor colour = drawn.pixelColor(x, y);
            if (colour.hsvSaturation() > 100 && colour.value() > 100) {
                left = std::min(left, x);
                right = std::max(right, x);
                ++ink.pixels;
            }
        }
    }
    ink.width = right - left + 1;
    return ink;
}

// Counters side by side are drawn smaller with a window drawn smaller, whole and apart: the first
// row of cards' counters spans the window's scale times what it spans at full size, and their
// ink covers the square of the scale times its pixels (neither cut by their frames nor overlapping).
TEST_F(MakeTenWindowTest, CountersAreDrawnSmallerWithAWindowDrawnSmaller)
{
    Choose(0);
    // from the foot of the name box to the top of the first cards' boxes
    const auto inkOfFirstRow = [this] {
        return CounterInkIn(client()->grab().toImage(), form->Label4->geometry().bottom() + 1,
                            form->Label1[1]->geometry().top());
    };
    const CounterInk full = inkOfFirstRow();
    ASSERT_GT(full.width, 400);
    for (const double clientWidth : {30000.0, 34000.0, 38000.0}) {
        form->setClientSize(clientWidth, form->ClientHeight());
        const double scale = form->Scale();
        ASSERT_LT(scale, 1) << clientWidth;
        const CounterInk drawn = inkOfFirstRow();
        EXPECT_NEAR(drawn.width, full.width * scale, 3) << "at scale " << scale;
        EXPECT_NEAR(drawn.pixels, full.pixels * scale * scale, full.pixels * scale * scale / 10) << "at scale " << scale;
    }
}

TEST_F(MakeTenWindowTest, NoneAfterOpeningShowsTenCountersAndTheExampleCoverUncoversEveryWholeNumber)
{
    Choose(0);
    EXPECT_EQ(form->ChosenNumberIndex(), 7);
    EXPECT_EQ(CountersShown(), 10);
    for (const Kind &kind : Kinds)
        EXPECT_FALSE(Uncovered(kind)) << kind.name;
    EXPECT_EQ(Texts(&Form15::Label1), QStringList(10, QStringLiteral("10")));
    EXPECT_TRUE(form->PairPool().isEmpty()); // nothing dealt

    ClickOn(client(), form->Label5[ExampleCard]); // "click"
    EXPECT_TRUE(Uncovered(Kinds[0]));
    EXPECT_FALSE(Uncovered(Kinds[1]));
    EXPECT_FALSE(Uncovered(Kinds[2]));
}

TEST_F(MakeTenWindowTest, ChoosingTenDealsEveryPairOnceUncoversAndShowsTenCounters)
{
    rt::Installed<rt::ScriptedRandom> random(std::vector<double>(9, 0.0)); // the pairs in table order
    Choose(7);
    EXPECT_EQ(form->ChosenNumberIndex(), 7);
    EXPECT_EQ(form->PairPool(), QStringLiteral("192837465564738291"));
    EXPECT_EQ(Texts(&Form15::Label1), QStringList(10, QStringLiteral("10")));
    EXPECT_EQ(Texts(&Form15::Label2), (QStringList{"1", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Texts(&Form15::Label3), (QStringList{"9", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(form->CardPairs()[9], QStringLiteral("91"));
    for (const Kind &kind : Kinds)
        EXPECT_TRUE(Uncovered(kind)) << kind.name;
    EXPECT_EQ(CountersShown(), 10);
}

TEST_F(MakeTenWindowTest, EachNumberShowsThatManyCountersAndOnlyItsPairs)
{
    for (int index = 1; index <= 7; ++index) {
        const int number = index + 3;
        Choose(index);
        EXPECT_EQ(CountersShown(), number) << number;
        EXPECT_EQ(Texts(&Form15::Label1), QStringList(10, QString::number(number)));
        const QStringList lefts = Texts(&Form15::Label2);
        const QStringList rights = Texts(&Form15::Label3);
        for (int card = ExampleCard; card <= MakeTenCardCount; ++card)
            EXPECT_EQ(lefts[card].toInt() + rights[card].toInt(), number) << number << " card " << card;
        EXPECT_EQ(lefts[0], lefts[1]);
        EXPECT_EQ(rights[0], rights[1]);
    }
}

TEST_F(MakeTenWindowTest, ChoosingTheSameNumberAgainDealsAnew)
{
    std::vector<double> script(9, 0.0);
    script.insert(script.end(), 9, 0.9999999);
    rt::Installed<rt::ScriptedRandom> random(script);
    Choose(7);
    Choose(7);
    EXPECT_EQ(Texts(&Form15::Label2), (QStringList{"9", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(MakeTenWindowTest, AClickCoversOneKindOnAllTenCardsAndAClickOnACoverShowsItAgain)
{
    Choose(4);
    for (const Kind &kind : Kinds) {
        ClickOn(client(), (form->*kind.boxes)[5]);
        for (const Kind &other : Kinds)
            EXPECT_EQ(Uncovered(other), &other != &kind) << "after covering " << kind.name << ": " << other.name;
        ClickOn(client(), (form->*kind.covers)[ExampleCard]);
        for (const Kind &other : Kinds)
            EXPECT_TRUE(Uncovered(other)) << "after uncovering " << kind.name << ": " << other.name;
    }
}

TEST_F(MakeTenWindowTest, ANumberChosenAfterNoneUncoversEverythingAndShowsOnlyThatManyCounters)
{
    Choose(2);
    ClickOn(client(), form->Label3[8]);
    Choose(0);
    for (const Kind &kind : Kinds)
        EXPECT_FALSE(Uncovered(kind)) << kind.name;
    EXPECT_EQ(CountersShown(), 10);
    EXPECT_EQ(Texts(&Form15::Label1), QStringList(10, QStringLiteral("5"))); // not rewritten

    Choose(3);
    for (const Kind &kind : Kinds)
        EXPECT_TRUE(Uncovered(kind)) << kind.name;
    EXPECT_EQ(CountersShown(), 6);
}

// ---- printing the window as its sheet

// A row typed into the number box, in either width, is the row picked: the cards take it before
// the print, and printing again deals nothing anew; a text none of its rows is refused naming
// the box, and nothing prints.
TEST_F(MakeTenWindowTest, ATypedRowIsTheRowPickedBeforeThePrintAndAnUnlistedTextIsRefused)
{
    struct Case {
        const char *typed;
        const char *wholeNumber;
    };
    for (const Case &c : {Case{"6", "6"}, Case{"１０", "10"}}) {
        SCOPED_TRACE(c.typed);
        form->Combo1->lineEdit()->clear();
        testsupport::EnterBy(*form->Combo1->lineEdit(), testsupport::WayIn::Keys, QString::fromUtf8(c.typed));
        ClickOn(client(), form->Command1);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(Texts(&Form15::Label1), QStringList(10, QString::fromUtf8(c.wholeNumber)));
        EXPECT_EQ(CountersShown(), QString::fromUtf8(c.wholeNumber).toInt());
        const QStringList lefts = Texts(&Form15::Label2);
        ClickOn(client(), form->Command1);
        EXPECT_EQ(Texts(&Form15::Label2), lefts) << "dealt anew by a second print";
    }
    const size_t printed = Jobs().size();
    form->Combo1->lineEdit()->clear();
    testsupport::EnterBy(*form->Combo1->lineEdit(), testsupport::WayIn::Keys, QStringLiteral("12"));
    ClickOn(client(), form->Command1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「いくつ？」の「12」は一覧にありません。一覧から選んでください。")});
    EXPECT_EQ(Jobs().size(), printed);
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("12"));
}

TEST_F(MakeTenWindowTest, AFailedPrintPutsTheWindowBackBeforeTellingTheTeacher)
{
    Choose(5);
    ClickOn(client(), form->Label1[3]);
    const QStringList lefts = Texts(&Form15::Label2);
    cardtests::WatchingBoxes watching([this] { return InWorkingLook(); });
    const cardtests::WatchingBoxesInstalled installed(watching, boxes);
    printer().SimulateFailure(0);
    ClickOn(client(), form->Command1);
    ASSERT_EQ(watching.shown.size(), 1u);
    EXPECT_EQ(watching.shown[0].text, QStringLiteral("プリンターを設定してください"));
    EXPECT_TRUE(watching.shown[0].windowWasBack);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_TRUE(InWorkingLook());
    EXPECT_FALSE(Uncovered(Kinds[0]));
    EXPECT_TRUE(Uncovered(Kinds[1]));
    EXPECT_EQ(Texts(&Form15::Label2), lefts);
    EXPECT_EQ(CountersShown(), 8);
}

TEST_F(MakeTenWindowTest, TheSheetAsAPdfShowsTheCardsButNeitherTheNumberBoxNorThePrintButton)
{
    PrintToPdf();
    cardtests::WatchingBoxes watching([this] { return InWorkingLook(); });
    const cardtests::WatchingBoxesInstalled installed(watching, boxes);
    Choose(4);
    ClickOn(client(), form->Label2[2]);
    ClickOn(client(), form->Command1);
    ASSERT_EQ(watching.shown.size(), 1u); // the PDF's name
    EXPECT_TRUE(watching.shown[0].windowWasBack);
    EXPECT_TRUE(InWorkingLook());
    const QString text = LastPdfText();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    for (const char *shown : {"いくつと", "なまえ", "（ 1）", "（ 9）", "click"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    for (const char *hidden : {"印", "７", "？"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(hidden))) << hidden;
    EXPECT_EQ(text.count(QLatin1Char('7')), 11); // ten whole numbers and card 7's label
}

// A window drawn smaller to fit a small screen prints the same sheet as at its own size: the
// printed page's ink lies where it lies when the window is drawn at its own size (kept at it,
// beyond the screen). Strong where the screen draws the window smaller (its own CTest entry on a
// 1024 x 768 screen); on a large screen both pages are drawn at the window's own size.
TEST_F(MakeTenWindowTest, PrintedPageOfAWindowDrawnSmallerIsThePageOfItsOwnSize)
{
    PrintToPdf();
    Choose(4);
    const auto printedInk = [this] {
        const std::size_t before = boxes.texts().size();
        ClickOn(client(), form->Command1);
        EXPECT_EQ(boxes.texts().size(), before + 1) << "the PDF's name told";
        return testsupport::PdfInkBounds(printer().LastPdfPath());
    };
    const double drawnScale = form->Scale();
    const QRectF drawnSmaller = printedInk();
    form->setScrollsBeyondScreen(false);
    ASSERT_EQ(form->Scale(), 1.0);
    const QRectF ownSize = printedInk();
    ASSERT_FALSE(ownSize.isEmpty());
    for (const auto &[edge, drawn, own] : {std::tuple{"left", drawnSmaller.left(), ownSize.left()},
                                           std::tuple{"top", drawnSmaller.top(), ownSize.top()},
                                           std::tuple{"right", drawnSmaller.right(), ownSize.right()},
                                           std::tuple{"bottom", drawnSmaller.bottom(), ownSize.bottom()}})
        EXPECT_NEAR(drawn, own, 2) << edge << " of the ink, in points, with the window drawn at " << drawnScale;
}

} // namespace
