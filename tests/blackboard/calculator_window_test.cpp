// The blackboard calculator window offscreen, driven through the keyboard and its toolbar: what
// the keypad reaches, the input lines side by side, the history columns, the type sizes that
// follow the window's height, the division buttons, the answers column, the help window and
// the web page.

#include "blackboard/calculator_help_window.h"
#include "blackboard/calculator_window.h"
#include "calculator_test_print.h"
#include "calculator_window_fixture.h"
#include "common/fonts.h"
#include "common/maker_site.h"
#include "support/tool_window_test.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolButton>

namespace {

using namespace blackboard;
using calculatortest::CalculatorTest;
using calculatortest::CalculatorWindowTest;

// The size of the ink of a label's caption, each line unwrapped, drawn from the top-left corner.
QSize InkSize(const rt::Label &label)
{
    // Measures the caption's layout box in the label's font inside an unbounded rectangle with no
    // wrap flags, so every line stays whole; that box then sizes the image the caption is drawn
    // into.
    const QRect lines = QFontMetrics(label.font()).boundingRect(QRect(0, 0, 100000, 100000), 0, label.text());
    QImage image(lines.size(), QImage::Format_ARGB32);
    // A transparent fill means that any pixel with alpha after drawing is ink, whatever shade the
    // antialiasing left.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), lines.size()), 0, label.text());
    // The painter has to end before the pixels are read, so that every stroke is in the image.
    painter.end();
    QSize ink;
    // Every pixel is scanned, and the size widens to reach each inked one: a single inked pixel at
    // (9, 4) makes the result at least 10 x 5. Blank bearings that the layout box reserves, but
    // nothing paints, therefore do not count.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                ink = ink.expandedTo(QSize(x + 1, y + 1));
        }
    }
    // An empty caption leaves the default QSize of -1 x -1, which passes any size comparison in
    // ShowsWhole.
    return ink;
}

// Whether a label shows its caption whole: no line wraps and no ink falls outside it.
::testing::AssertionResult ShowsWhole(const rt::Label &label)
{
    const QSize ink = InkSize(label);
    // Ink is compared with the label's own width and height, not with the font's layout box, so
    // only pixels that really fall outside fail the check.
    if (ink.width() <= label.width() && ink.height() <= label.height())
        return ::testing::AssertionSuccess();
    // The failure names the caption and both sizes, so a wrapped or clipped label can be found
    // from the test log.
    return ::testing::AssertionFailure() << label.Caption().toStdString() << " needs " << ink.width() << " x "
                                         << ink.height() << " pixels, has " << label.width() << " x "
                                         << label.height();
}

// The five date labels show the fixture clock's month, day and weekday. The remainder division
// button starts pressed and disabled, so pressing it again cannot change the mode.
TEST_F(CalculatorWindowTest, OpensEmptyWithRemainderDivisionChosenAndTodaysDateDownTheSide)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("EBB用　黒板計算機　ケタ丸"));
    EXPECT_EQ(form->OuterWidth(), 10035);
    EXPECT_EQ(form->OuterHeight(), 9795);
    EXPECT_EQ(form->BackColor(), QColor(0, 128, 0));
    EXPECT_EQ(form->EntryCount(), 0);
    EXPECT_TRUE(form->RemainderMode());
    EXPECT_FALSE(form->HistoryEnlarged());
    EXPECT_FALSE(form->Label7->Visible());
    EXPECT_FALSE(form->Label4->Visible());
    EXPECT_FALSE(form->Toolbar1->ButtonEnabled(DivisionWithRemainderButton));
    EXPECT_TRUE(form->Toolbar1->ButtonPressed(DivisionWithRemainderButton));
    EXPECT_TRUE(form->Toolbar1->ButtonEnabled(DivisionToTheEndButton));
    EXPECT_EQ(form->Toolbar1->ButtonPicture(AnswersButton), 6);
    const QStringList date = {form->Label5->Caption(), form->Label8->Caption(), form->Label9->Caption(),
                              form->Label11->Caption(), form->Label15->Caption()};
    EXPECT_EQ(date, (QStringList{"12", "月", "5", "日", "(木)"}));
}

TEST_F(CalculatorWindowTest, FixedLabelsShowTheirTextsWhole)
{
    // The date is read by a freshly shown window, so the window is unloaded and shown again after
    // the clock moves; the weekday caption confirms that the new date was taken.
    clock.set(QDateTime(QDate(2024, 12, 25), QTime(9, 0)));
    rt::Windows::unload<Form202>();
    form = &rt::Windows::show<Form202>();
    EXPECT_EQ(form->Label15->Caption(), QStringLiteral("(水)"));
    // The second date gives another weekday caption, so its width is also checked against its
    // label.
    for (rt::Label *label : {form->Label10, form->Label12, form->Label5, form->Label8, form->Label9, form->Label11,
                             form->Label15})
        EXPECT_TRUE(ShowsWhole(*label));
}

TEST_F(CalculatorWindowTest, KeypadCalculationJoinsTheHistoryWithTheInputBackAtItsPlaces)
{
    // Each keypad key lands in its own line: the digits before the sign go to Label1, the sign to
    // Label2, and the digits after it to Label3.
    Type("12+34");
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("12"));
    EXPECT_EQ(form->Label2->Caption(), PlusSign);
    EXPECT_EQ(form->Label3->Caption(), QStringLiteral("34"));
    Type("=");
    EXPECT_EQ(form->EntryCount(), 1);
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("(1)　 12　＋　 34　\r\n"));
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("　=　46\r\n"));
    // After "=" the input lines are cleared, and the sign and second lines return to their
    // starting Lefts of 1000 and 2000.
    for (rt::Label *line : {form->Label1, form->Label2, form->Label3})
        EXPECT_TRUE(line->Caption().isEmpty());
    EXPECT_EQ(form->Label2->Left(), 1000);
    EXPECT_EQ(form->Label3->Left(), 2000);
}

TEST_F(CalculatorWindowTest, OnlyTheKeypadTypesAndBothEnterKeysCalculate)
{
    // Each case types 7 times 3 through the keypad, then sends one key that must or must not
    // calculate; 7 x 3 gives the 21 expected when an entry is made.
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int entries;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Type("7*");
        QTest::keyClick(form, Qt::Key_3); // the main row's 3 types nothing
        // The main-row plus types no sign either, so the sign line still holds the times sign
        // typed on the keypad.
        QTest::keyClick(form, Qt::Key_Plus);
        EXPECT_TRUE(form->Label3->Caption().isEmpty());
        EXPECT_EQ(form->Label2->Caption(), TimesSign);
        Type("3");
        QTest::keyClick(form, c.key, c.modifiers);
        EXPECT_EQ(form->EntryCount(), c.entries);
        EXPECT_EQ(form->Label7->Caption(), c.entries ? QStringLiteral("　=　21\r\n") : QString());
        // The next case counts entries from zero, so the input and any new entry both have to go;
        // the two calls cover both.
        form->EraseInputOrHistory();
        form->EraseInputOrHistory();
    }
}

TEST_F(CalculatorWindowTest, InputLinesStandSideBySideAsTheyGrow)
{
    Type("123");
    // The sign line starts exactly where the first line ends, so a longer number must push it
    // right rather than overlap it.
    EXPECT_EQ(form->Label2->Left(), form->Label1->Left() + form->Label1->Width());
    const double signLeft = form->Label2->Left();
    Type("4/");
    EXPECT_GT(form->Label2->Left(), signLeft);
    EXPECT_EQ(form->Label3->Left(), form->Label2->Left() + form->Label2->Width());
    EXPECT_GT(form->Label1->Width(), 0);
}

TEST_F(CalculatorWindowTest, DivisionByZeroShowsTheMessageUntilTheNextKey)
{
    // A division by zero makes no entry and shows the message in the first input line; the next
    // digit replaces the message instead of appending to it.
    Type("5/0=");
    EXPECT_EQ(form->Label1->Caption(), DivisionByZeroMessage);
    EXPECT_EQ(form->EntryCount(), 0);
    Type("8");
    EXPECT_EQ(form->Label1->Caption(), QStringLiteral("8"));
}

TEST_F(CalculatorWindowTest, DivisionButtonsTakeTurnsAndSetTheRemainderMode)
{
    // Only one division button is enabled at a time: the one for the mode in force is pressed and
    // disabled.
    Press(DivisionToTheEndButton);
    EXPECT_FALSE(form->RemainderMode());
    EXPECT_FALSE(form->Toolbar1->ButtonEnabled(DivisionToTheEndButton));
    EXPECT_TRUE(form->Toolbar1->ButtonEnabled(DivisionWithRemainderButton));
    EXPECT_TRUE(form->Toolbar1->ButtonPressed(DivisionToTheEndButton));
    EXPECT_FALSE(form->Toolbar1->ButtonPressed(DivisionWithRemainderButton));

    Press(DivisionWithRemainderButton);
    EXPECT_TRUE(form->RemainderMode());
    EXPECT_TRUE(form->Toolbar1->ButtonEnabled(DivisionToTheEndButton));
    EXPECT_FALSE(form->Toolbar1->ButtonEnabled(DivisionWithRemainderButton));

    Press(DivisionToTheEndButton);
    EXPECT_FALSE(form->RemainderMode());
    // In the to-the-end mode, 7 / 2 gives 3.5 rather than a quotient with a remainder.
    Type("7/2=");
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("　=　3.5\r\n"));
}

TEST_F(CalculatorWindowTest, AnswersButtonShowsAnswersAddedWhileHidden)
{
    Type("1+1=");
    Press(AnswersButton);
    EXPECT_TRUE(form->Label7->Visible());
    EXPECT_EQ(form->Toolbar1->ButtonPicture(AnswersButton), 11);
    Press(AnswersButton);
    EXPECT_FALSE(form->Label7->Visible());
    EXPECT_EQ(form->Toolbar1->ButtonPicture(AnswersButton), 6);

    // Answers typed while the column is hidden are still added, so showing it lists all three
    // entries.
    Type("2+2=3*3=");
    Press(AnswersButton);
    EXPECT_TRUE(form->Label7->Visible());
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("　=　2\r\n　=　4\r\n　=　9\r\n"));
}

// Answers never mix with the date column: where a long answer would run under it, both history
// columns take a smaller type together, also after a resize, and every answer stays on the line
// of its expression; an answer too long even for the smallest type goes under the date column
// rather than through its figures.
// The history never takes a type smaller than reads on a board; an answer never runs under the
// date column: the columns take a smaller type first, and where even the smallest leaves an
// answer under it, the date column makes way while the answers need its room.
TEST_F(CalculatorWindowTest, AnswersKeepApartFromTheDateColumn)
{
    constexpr double SmallestOnABoard = 12;
    const rt::Label *dateColumn[] = {form->Label5, form->Label8, form->Label9, form->Label11, form->Label15};
    // Runs after each change: every visible date label must start at or right of the answers'
    // right edge, both history columns must share one type size and height, and the answers must
    // start 500 to the right of the expressions' width.
    auto answersEndBeforeTheDate = [&] {
        for (const rt::Label *date : dateColumn) {
            if (date->Visible()) {
                EXPECT_LE(form->Label7->Left() + form->Label7->Width(), date->Left()) << date->Caption().toStdString();
            }
        }
        EXPECT_GE(form->Label6->FontSize(), SmallestOnABoard);
        EXPECT_EQ(form->Label7->FontSize(), form->Label6->FontSize());
        EXPECT_EQ(form->Label7->Height(), form->Label6->Height());
        EXPECT_EQ(form->Label7->Left(), form->Label6->Width() + 500);
    };
    Type("12+34=");
    Press(AnswersButton);
    // The size with short answers, kept so that the shrunk type and its later return can be
    // compared with it.
    const double normal = form->Label6->FontSize();
    for (const rt::Label *date : dateColumn)
        EXPECT_TRUE(date->Visible()) << "short answers leave the date column in place";
    // Long products and a long quotient push the answers toward the date column, so the columns
    // must take a smaller type.
    Type("9999999*9999999=100000000/3=123456789*987654321=");
    answersEndBeforeTheDate();
    EXPECT_LT(form->Label6->FontSize(), normal);
    const double wide = form->OuterWidth();
    // Narrowing by 600, then to 4500, then back to the starting width checks that the layout is
    // redone on each resize, not only when an entry is added.
    for (double width : {wide - 600, 4500.0, wide}) {
        form->setOuterWidth(width);
        answersEndBeforeTheDate();
    }

    // Erasing everything and calculating a short sum must bring back the normal size for both
    // columns.
    Press(EraseButton);
    Type("12+34=");
    EXPECT_NEAR(form->Label6->FontSize(), normal, 0.01) << "a short history takes the full size again";
    EXPECT_NEAR(form->Label7->FontSize(), normal, 0.01);

    // Another 49 products of two 18-digit numbers give answers too long even for the smallest
    // type, so the date column has to make way.
    for (int entry = 2; entry <= 50; ++entry)
        Type("123456789012345678*123456789012345678=");
    answersEndBeforeTheDate();
    for (int step = 0; step < 9; ++step) // the history down beside the date column
        QTest::keyClick(form, Qt::Key_PageDown);
    // Geometry cannot show scrolled text painting over a label, so the grabbed window is searched
    // for answer-coloured pixels inside each date label that is still visible.
    const QImage shown = form->grab().toImage();
    // The answers' yellow, also where the type's edges blend it into the green.
    auto isAnswerInk = [](QColor pixel) { return pixel.red() > 100 && pixel.blue() < 80; };
    for (const rt::Label *date : dateColumn) {
        if (!date->Visible())
            continue;
        // mapTo gives the label's rectangle in the window's coordinates, the same ones the grabbed
        // image uses.
        const QRect place(date->mapTo(form, QPoint(0, 0)), date->size());
        int answerPixels = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                answerPixels += isAnswerInk(shown.pixelColor(x, y)) ? 1 : 0;
        EXPECT_EQ(answerPixels, 0) << date->Caption().toStdString();
    }
    // Hiding the answers removes the need for the date column's room.
    Press(AnswersButton);
    for (const rt::Label *date : dateColumn)
        EXPECT_TRUE(date->Visible()) << "with the answers hidden the date comes back";
}

TEST_F(CalculatorWindowTest, TypeSizesFollowTheWindowsShareOfTheScreenHeight)
{
    // ScaleFactor is the window's height over the screen's height. The input type scales from 30
    // and the history type from 24: at three quarters of the screen, 0.75 x 30 = 22.5 and 0.75 x
    // 24 = 18.
    const double screen = rt::ScreenHeight();
    ASSERT_GT(screen, 0);
    struct Case {
        double height;
        double input;
        double history;
    };
    const Case cases[] = {{screen, 30, 24}, {screen / 2, 15, 12}, {screen * 0.75, 22.5, 18}};
    for (const Case &c : cases) {
        form->setOuterHeight(c.height);
        EXPECT_NEAR(form->ScaleFactor(), c.height / screen, 1e-9);
        for (rt::Label *line : {form->Label1, form->Label2, form->Label3})
            EXPECT_NEAR(line->FontSize(), c.input, 0.01) << c.height;
        for (rt::Label *column : {form->Label6, form->Label7})
            EXPECT_NEAR(column->FontSize(), c.history, 0.01) << c.height;
    }
}

TEST_F(CalculatorWindowTest, PageKeysScrollTheHistoryAndAResizePutsItBackUnderTheRule)
{
    Type("1+1=");
    // Each PageUp lifts both history columns by 500 from their place at 2000: ten presses give
    // 2000 - 10 x 500 = -3000, and one PageDown brings them back to -2500.
    EXPECT_EQ(form->Label6->Top(), 2000);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form, Qt::Key_PageUp);
    EXPECT_EQ(form->Label6->Top(), -3000);
    EXPECT_EQ(form->Label7->Top(), -3000);
    QTest::keyClick(form, Qt::Key_PageDown);
    EXPECT_EQ(form->Label6->Top(), -2500);

    // Any resize puts both columns back at 2000, whatever scrolling came before.
    form->setOuterWidth(form->OuterWidth() + 600);
    EXPECT_EQ(form->Label6->Top(), 2000);
    EXPECT_EQ(form->Label7->Top(), 2000);
}

TEST_F(CalculatorWindowTest, LargerTypeTogglesAndAResizeOrAWholeEraseReturnsToNormal)
{
    Type("12+3=");
    const double normal = form->Label6->FontSize();
    Press(EnlargeButton);
    EXPECT_TRUE(form->HistoryEnlarged());
    // The enlarge button multiplies both history columns' type by 1.5.
    EXPECT_NEAR(form->Label6->FontSize(), normal * 1.5, 0.01);
    EXPECT_NEAR(form->Label7->FontSize(), normal * 1.5, 0.01);
    // The answers still follow the wider expressions column by the same 500 gap.
    EXPECT_EQ(form->Label7->Left(), form->Label6->Width() + 500);
    Press(EnlargeButton);
    EXPECT_FALSE(form->HistoryEnlarged());
    EXPECT_NEAR(form->Label6->FontSize(), normal, 0.01);

    Press(EnlargeButton);
    // A resize drops the enlarged type, as does the whole erase that follows.
    form->setOuterWidth(form->OuterWidth() - 300);
    EXPECT_FALSE(form->HistoryEnlarged());
    EXPECT_NEAR(form->Label6->FontSize(), normal, 0.01);

    Press(EnlargeButton);
    Press(EraseButton);
    EXPECT_EQ(form->EntryCount(), 0);
    EXPECT_FALSE(form->HistoryEnlarged());
    EXPECT_NEAR(form->Label7->FontSize(), normal, 0.01);
}

TEST_F(CalculatorWindowTest, StepButtonsAndTheEraserWorkTheHistory)
{
    Type("1+1=2+2=3+3=");
    // Two backward steps leave only the first entry; one forward step brings back the second, so
    // the answers show 2 and 4 but not 6.
    Press(BackButton);
    Press(BackButton);
    EXPECT_EQ(form->EntryCount(), 1);
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("(1)　 1　＋　 1\r\n"));
    Press(ForwardButton);
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("　=　2\r\n　=　4\r\n"));

    Type("4");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form, Qt::Key_PageDown);
    // The first click on Image3 clears only the pending input and puts the scrolled history back
    // at 2000, keeping both entries; the second click empties the history.
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    EXPECT_TRUE(form->Label1->Caption().isEmpty());
    EXPECT_EQ(form->EntryCount(), 2);
    EXPECT_EQ(form->Label6->Top(), 2000);
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    EXPECT_EQ(form->EntryCount(), 0);
    EXPECT_TRUE(form->Label6->Caption().isEmpty());
    EXPECT_TRUE(form->Label7->Caption().isEmpty());
}

TEST_F(CalculatorWindowTest, ToolbarTakesNoFocusSoEnterStillCalculatesAfterAClick)
{
    // Button returns null where no button stands, such as positions 3 and 14, so the loop checks
    // only real buttons.
    for (int position = 1; position <= CalculatorToolbar::PositionCount; ++position) {
        if (QToolButton *button = form->Toolbar1->Button(position)) {
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << position;
        }
    }
    EXPECT_EQ(form->Toolbar1->Button(BackButton)->toolTip(), QStringLiteral("ひとつもどる"));
    EXPECT_EQ(form->Toolbar1->Button(DivisionToTheEndButton)->toolTip(), QStringLiteral("わり切れるまでの割り算"));
    EXPECT_TRUE(form->Toolbar1->Button(PrintButton)->toolTip().isEmpty());
    EXPECT_EQ(form->Toolbar1->Button(3), nullptr); // a gap
    EXPECT_EQ(form->Toolbar1->Button(14), nullptr); // the separator

    // A click on a toolbar button in the middle of the input must leave the keyboard focus with
    // the window, or Return would not reach it.
    Type("6/3");
    Press(AnswersButton);
    Type("=");
    EXPECT_EQ(form->EntryCount(), 1);
}

TEST_F(CalculatorWindowTest, HelpOpensOnceAndClosesWithTheCalculator)
{
    // A second press reuses the help window that is already loaded, and closing the calculator
    // unloads it as well.
    Press(HelpButton);
    ASSERT_TRUE(rt::Windows::isLoaded<Form203>());
    Form203 &help = rt::Windows::get<Form203>();
    EXPECT_TRUE(help.Visible());
    Press(HelpButton);
    EXPECT_EQ(&rt::Windows::get<Form203>(), &help);

    form->close();
    EXPECT_FALSE(rt::Windows::isLoaded<Form202>());
    EXPECT_FALSE(rt::Windows::isLoaded<Form203>());
}

TEST_F(CalculatorWindowTest, OpeningAgainBringsTheSameWindowWithItsHistory)
{
    Type("1+2=");
    // Showing the window again returns the one already loaded, with its history, and loads no
    // second calculator.
    Form202 &again = rt::Windows::show<Form202>();
    EXPECT_EQ(&again, form);
    EXPECT_EQ(again.EntryCount(), 1);
    int calculators = 0;
    for (rt::Window *window : rt::Windows::loaded())
        calculators += dynamic_cast<Form202 *>(window) ? 1 : 0;
    EXPECT_EQ(calculators, 1);
}

TEST_F(CalculatorWindowTest, ReopenedWindowStartsAfresh)
{
    Type("1+2=");
    Press(DivisionToTheEndButton);
    // Closing the window unloads its state, so a new window starts with no entries and in the
    // remainder mode.
    form->close();
    Form202 &reopened = rt::Windows::show<Form202>();
    EXPECT_EQ(reopened.EntryCount(), 0);
    EXPECT_TRUE(reopened.RemainderMode());
    EXPECT_TRUE(reopened.Label6->Caption().isEmpty());
}

TEST_F(CalculatorWindowTest, WebPageButtonOpensTheMakersSiteOrSaysItCannot)
{
    // The installed opener records the address instead of opening it, and no message box is
    // recorded when the opening succeeds.
    rt::Installed<rt::RecordingUrlOpener> opener;
    Press(WebPageButton);
    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(rt::MakerWebSiteAddress)});
    EXPECT_TRUE(boxes.shown().empty());
}

using CalculatorHelpWindowTest = CalculatorTest;

TEST_F(CalculatorHelpWindowTest, ExplainsTheLetteredButtonsAndCloses)
{
    Form203 &help = rt::Windows::show<Form203>();
    EXPECT_EQ(help.Caption(), QStringLiteral("ケタ丸　ヘルプ"));
    // The help text has 21 lines with a blank line after each lettered item, so the first item is
    // at index 0 and the later ones at even indices.
    const QStringList lines = help.Label3->Caption().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QStringLiteral("A）　作成した問題を保存します"));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[16], QStringLiteral("I )　割りきれるまで割ります"));
    EXPECT_EQ(lines[18], QStringLiteral("J)　作成した問題を15問まで印刷します"));
    EXPECT_EQ(lines[20], QStringLiteral("K)　ヘルプの表示です"));
    EXPECT_EQ(help.Label1->Caption().split(QStringLiteral("\r\n")).size(), 5);
    EXPECT_EQ(help.Label1->ForeColor(), QColor(Qt::red));
    for (rt::Label *label : {help.Label1, help.Label2, help.Label3})
        EXPECT_TRUE(ShowsWhole(*label));
    // The window's controls lie inside it.
    EXPECT_LE(help.Command1->Top() + help.Command1->Height(), help.ClientHeight());
    EXPECT_EQ(help.Image1->Picture().size(), QSize(481, 71));

    // The close button unloads the help window rather than only hiding it.
    QTest::mouseClick(help.Command1, Qt::LeftButton);
    EXPECT_FALSE(rt::Windows::isLoaded<Form203>());
}

} // namespace
