// The blackboard display on its own: its view menu, the timer driven through its controls,
// its place over the screen and what its closing asks of the main window.
#include "blackboard/blackboard_display.h"
#include "support/tool_window_test.h"

#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QTest>
#include <memory>

namespace {

// Stands in for the main window and records what the display asks of it.
class RecordingHost : public QObject, public BlackboardDisplayHost {
public:
    // Keeps every requested top, so a test can check both whether the main window was moved and
    // where to.
    void SetMainWindowTop(double top) override { tops.push_back(top); }
    // The closing test compares these names in order.
    void RearmBlackboardRequest() override { calls << QStringLiteral("rearm"); }
    void ReturnToNormalLayout() override { calls << QStringLiteral("return"); }

    std::vector<double> tops;
    QStringList calls;
};

class BlackboardDisplayTest : public testsupport::ToolWindowTest {
protected:
    // The loops unload the display at the end of each pass and call this again, so the host is set
    // on every call.
    Form18 &Display()
    {
        Form18 &display = rt::Windows::get<Form18>();
        display.SetHost(host.get());
        return display;
    }

    // Picks a target from the box, as the teacher does.
    static void PickTarget(Form18 &display, const QString &target)
    {
        // findText gives -1 for a missing row; an ASSERT inside a helper leaves only the helper,
        // so the calling test carries on.
        const int row = display.Combo1->findText(target);
        ASSERT_GE(row, 0);
        // Selects the row the way a pick from the list does, so the display reacts as it would to
        // the teacher.
        display.Combo1->setListIndex(row);
    }

    // Each call stands for one tick of Timer1, so tests advance by seconds without waiting for the
    // 1000 ms interval.
    static void Steps(Form18 &display, int steps)
    {
        for (int i = 0; i < steps; ++i)
            display.Timer1_Timer();
    }

    static QStringList TimeShown(const Form18 &display)
    {
        // Label3 holds the minutes and Label5 the seconds; picking "2:30" shows "2" and "30".
        return {display.Label3->Caption(), display.Label5->Caption()};
    }

    // Held by pointer so a test can destroy the host while the display still refers to it.
    std::unique_ptr<RecordingHost> host = std::make_unique<RecordingHost>();
};

TEST_F(BlackboardDisplayTest, ANewDisplayStartsFromItsStoredLayout)
{
    Form18 &display = Display();
    EXPECT_EQ(display.Caption(), QStringLiteral("電子黒板表示"));
    EXPECT_EQ(display.BackColor(), QColor(0, 128, 0));
    EXPECT_DOUBLE_EQ(display.ClientWidth(), 5235);
    EXPECT_DOUBLE_EQ(display.ClientHeight(), 4065);
    EXPECT_FALSE(display.Visible());
    EXPECT_TRUE(display.Label7->Visible());
    EXPECT_FALSE(display.Frame1->Visible());
    EXPECT_FALSE(display.Label6->Visible());
    // Option1 is chosen on load; the tests that count down pick Option2.
    EXPECT_TRUE(display.Option1->Value());
    EXPECT_EQ(display.Combo1->Text(), QStringLiteral("タイマー設定"));
    // The box lists as many rows as TimerTargets returns.
    EXPECT_EQ(display.Combo1->ListCount(), 19);
    EXPECT_EQ(display.Command1->Caption(), QStringLiteral("スタート"));
    EXPECT_FALSE(display.Timer1->Enabled());
    EXPECT_EQ(display.Timer1->Interval(), 1000);
    EXPECT_DOUBLE_EQ(display.DesignWidth(), display.OuterWidth());
}

TEST_F(BlackboardDisplayTest, TheTextsGrowWithTheWindowsWidth)
{
    Form18 &display = Display();
    display.Show();
    EXPECT_DOUBLE_EQ(display.Label1->FontSize(), 12);
    EXPECT_DOUBLE_EQ(display.Label2->FontSize(), 12);
    // Doubling the width doubles the font from 12 to 24, so text size follows the ratio of the
    // current width to DesignWidth.
    display.setOuterWidth(display.DesignWidth() * 2);
    EXPECT_DOUBLE_EQ(display.Label1->FontSize(), 24);
    EXPECT_DOUBLE_EQ(display.Label2->FontSize(), 24);
    // The halves and the timer frame follow the width.
    const double width = display.OuterWidth();
    // At a width of 10000 this gives Label1 4990 wide and Label2 starting at 5000; the frame is
    // 500 narrower than Label2 and the bar 1000 narrower than the frame.
    EXPECT_DOUBLE_EQ(display.Label1->Width(), width / 2 - 10);
    EXPECT_DOUBLE_EQ(display.Label2->Left(), display.Label1->Width() + 10);
    EXPECT_DOUBLE_EQ(display.Frame1->Left(), display.Label2->Left());
    EXPECT_DOUBLE_EQ(display.Frame1->Width(), display.Label2->Width() - 500);
    EXPECT_DOUBLE_EQ(display.ProgressBar1->Width(), display.Frame1->Width() - 1000);
}

TEST_F(BlackboardDisplayTest, PlacedOverTheScreenItMovesTheMainWindowOnlyWhileBeingPlaced)
{
    Form18 &display = Display();
    display.Show();
    // Fills the screen's width and leaves 2800 at the bottom; the main window is put 200 below the
    // display's lower edge.
    display.PlaceOverScreen();
    EXPECT_DOUBLE_EQ(display.OuterLeft(), 0);
    EXPECT_DOUBLE_EQ(display.OuterTop(), 0);
    EXPECT_DOUBLE_EQ(display.OuterWidth(), rt::ScreenWidth());
    EXPECT_DOUBLE_EQ(display.OuterHeight(), rt::ScreenHeight() - 2800);
    ASSERT_FALSE(host->tops.empty());
    EXPECT_DOUBLE_EQ(host->tops.back(), rt::ScreenHeight() - 2600);

    host->tops.clear();
    // Only PlaceOverScreen asks the host to move the main window; the resize handler must not.
    display.setOuterWidth(rt::ScreenWidth() / 2);
    EXPECT_TRUE(host->tops.empty()) << "a later resize leaves the main window where it is";
}

TEST_F(BlackboardDisplayTest, CountingDownEndsAfterTheTargetAndShowsTheAnswersInsteadOfTheTimer)
{
    // Runs the same countdown with the timer frame shown and hidden, because the end of the run
    // differs between the two.
    for (const bool timerShown : {true, false}) {
        Form18 &display = Display();
        display.Show();
        // Hides the answers so the test can see whether the end of the run brings them back.
        display.Label2->setVisible(false);
        // tmr_Click toggles the timer frame; one click shows it.
        if (timerShown)
            display.tmr_Click();
        ASSERT_EQ(display.Frame1->Visible(), timerShown);
        display.Option2->setValue(true);
        PickTarget(display, QStringLiteral("2:30"));
        // When counting down, the picked target is shown at once, before any step.
        EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("2"), QStringLiteral("30")}));

        QTest::mouseClick(display.Command1, Qt::LeftButton);
        EXPECT_TRUE(display.Timer1->Enabled());
        EXPECT_EQ(display.Command1->Caption(), QStringLiteral("ストップ"));
        Steps(display, 1);
        EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("2"), QStringLiteral("29")}));
        // The bar's maximum is the target in seconds, 2×60+30 = 150, and its value is the number
        // of steps taken.
        EXPECT_EQ(display.ProgressBar1->Max(), 150);
        EXPECT_EQ(display.ProgressBar1->Value(), 1);

        // After 149 steps the run is still on; the 150th brings the count to zero and stops
        // Timer1.
        Steps(display, 148);
        EXPECT_TRUE(display.Timer1->Enabled());
        Steps(display, 1);
        EXPECT_FALSE(display.Timer1->Enabled()) << "the run ends on the 150th step";
        EXPECT_EQ(display.Command1->Caption(), QStringLiteral("スタート"));
        // On ending, the display shows 0 and 0, empties the bar and hides the frame.
        EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_EQ(display.ProgressBar1->Value(), 0);
        EXPECT_FALSE(display.Frame1->Visible());
        EXPECT_EQ(display.Label2->Visible(), timerShown) << "the answers replace a timer that was shown";
        // Closing as the application does makes no host calls and leaves a fresh display for the
        // next pass.
        rt::Windows::unload<Form18>(rt::UnloadMode::AppClosing);
    }
}

TEST_F(BlackboardDisplayTest, AfterTheAnswersReplaceTheTimerTheViewMenuFollowsThem)
{
    Form18 &display = Display();
    display.Show();
    display.PlaceOverScreen();
    // Starts with the problems alone, so the answers can only appear through the end of the run.
    display.Label2->setVisible(false); // the problems alone, as the main window shows a set
    display.tmr_Click();
    ASSERT_TRUE(display.Frame1->Visible());
    ASSERT_TRUE(display.tmr.Checked());
    PickTarget(display, QStringLiteral("0:30"));
    display.Command1_Click();
    Steps(display, 30);
    ASSERT_TRUE(display.Label2->Visible()) << "the run ended with the answers shown";
    // The menu checks move with the view: the timer item clears and the answers item is checked.
    EXPECT_FALSE(display.tmr.Checked());
    EXPECT_TRUE(display.dis2.Checked());

    // The first "タイマー" brings the timer back in place of the answers.
    display.tmr.action()->trigger();
    EXPECT_TRUE(display.Frame1->Visible());
    EXPECT_FALSE(display.Label2->Visible());
    EXPECT_TRUE(display.tmr.Checked());
    EXPECT_FALSE(display.dis2.Checked());
}

// The chosen direction shows on the green: a light circle, and in the chosen one a dark mark.
TEST_F(BlackboardDisplayTest, TheTimerOptionsShowWhichDirectionIsChosen)
{
    Form18 &display = Display();
    display.Show();
    display.PlaceOverScreen();
    display.tmr_Click();
    // Counts near-grey pixels, whose channels differ by less than 30; the green background fails
    // that test, so only the drawn circle and mark are counted.
    const auto pixels = [](rt::OptionButton &option) {
        const QImage image = option.grab().toImage();
        int light = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                const bool grey = std::abs(colour.red() - colour.green()) < 30 && std::abs(colour.green() - colour.blue()) < 30;
                light += grey && colour.lightness() > 200;
                dark += grey && colour.lightness() < 100;
            }
        }
        return std::pair{light, dark};
    };
    const auto [chosenLight, chosenDark] = pixels(*display.Option1);
    const auto [otherLight, otherDark] = pixels(*display.Option2);
    // Both options must draw a light circle of more than 20 pixels; the chosen one must have at
    // least six more dark pixels than the other.
    EXPECT_GT(chosenLight, 20);
    EXPECT_GT(otherLight, 20);
    EXPECT_GT(chosenDark, otherDark + 5) << "the mark of the chosen direction";
}

TEST_F(BlackboardDisplayTest, TheTimerButtonsReadAsLargeAsTheOptionsAndShowTheirCaptionsWhole)
{
    Form18 &display = Display();
    display.setOuterWidth(1024 * 15); // the frame as narrow as on the smallest screen in use
    const struct {
        rt::CommandButton *button;
        QStringList captions;
    } buttons[] = {{display.Command1, {QStringLiteral("スタート"), QStringLiteral("ストップ")}},
                   {display.Command2, {QStringLiteral("リセット")}}};
    for (const auto &b : buttons) {
        EXPECT_GE(b.button->FontSize(), display.Option1->FontSize());
        const QFontMetrics metrics(b.button->font());
        for (const QString &caption : b.captions) {
            // Each caption, plus 8 pixels of margin, must fit the button's width, and the font's
            // height must fit its height.
            EXPECT_LE(metrics.horizontalAdvance(caption) + 8, b.button->width()) << caption.toStdString();
            EXPECT_LE(metrics.height(), b.button->height()) << caption.toStdString();
        }
        EXPECT_LE(b.button->Left() + b.button->Width(), display.Frame1->Width()) << "inside the frame";
    }
    // The reset button must start to the right of the start button's right edge, so the two never
    // overlap.
    EXPECT_GT(display.Command2->Left(), display.Command1->Left() + display.Command1->Width());
}

TEST_F(BlackboardDisplayTest, StartIsRefusedUntilATargetIsChosen)
{
    Form18 &display = Display();
    // No target has been picked yet, so the box still shows its placeholder text; the click leaves
    // Timer1 off and the caption unchanged.
    QTest::mouseClick(display.Command1, Qt::LeftButton);
    EXPECT_FALSE(display.Timer1->Enabled());
    EXPECT_EQ(display.Command1->Caption(), QStringLiteral("スタート"));
}

// A target typed, in either width, is the target picked as the count starts; a text none of the
// box's rows is refused naming the box, the box keeping it, and the count does not start.
TEST_F(BlackboardDisplayTest, ATypedTargetIsTheTargetPickedAndAnUnlistedTextIsRefused)
{
    Form18 &display = Display();
    display.Option2->setValue(true);
    PickTarget(display, QStringLiteral("2:30"));
    // Selects all and commits the text through an input method event, so the typed text replaces
    // the old one, full-width characters included.
    const auto type = [&display](const QString &text) {
        display.Combo1->lineEdit()->setFocus();
        display.Combo1->lineEdit()->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(display.Combo1->lineEdit(), &commit);
    };
    type(QStringLiteral("abc"));
    QTest::mouseClick(display.Command1, Qt::LeftButton);
    // boxes records the message boxes the fixture has shown; the refusal names both the box and
    // the typed text.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「タイマー設定」の「abc」は一覧にありません。一覧から選んでください。")});
    EXPECT_FALSE(display.Timer1->Enabled());
    EXPECT_EQ(display.Combo1->Text(), QStringLiteral("abc"));

    // The full-width "３：００" is taken as the listed 3:00, so the bar's maximum becomes 180.
    type(QStringLiteral("３：００"));
    QTest::mouseClick(display.Command1, Qt::LeftButton);
    EXPECT_TRUE(display.Timer1->Enabled());
    Steps(display, 1);
    EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("2"), QStringLiteral("59")}));
    EXPECT_EQ(display.ProgressBar1->Max(), 180);
    // A stop followed by a start goes on from 2:59 to 2:58; it does not restart from the target.
    QTest::mouseClick(display.Command1, Qt::LeftButton); // stop
    QTest::mouseClick(display.Command1, Qt::LeftButton); // and on from where it was
    Steps(display, 1);
    EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("2"), QStringLiteral("58")}));
    // Only the earlier refusal was shown; the full-width entry raised no message.
    EXPECT_EQ(boxes.texts().size(), 1);
}

TEST_F(BlackboardDisplayTest, AStepAfterAResetShowsTheCountItReached)
{
    Form18 &display = Display();
    PickTarget(display, QStringLiteral("1:00"));
    display.Command1_Click();
    Steps(display, 1);
    // Reset stops Timer1 and zeroes the count and the time shown.
    display.Command2_Click();
    EXPECT_FALSE(display.Timer1->Enabled());
    EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    display.Command1_Click();
    Steps(display, 1);
    // Counting up from the reset count of 0, one step shows 0:01; the hidden Label6 holds the raw
    // count.
    EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(display.Label6->Caption(), QStringLiteral("1"));
}

TEST_F(BlackboardDisplayTest, AfterAResetCountingDownRunsBelowZeroWithTheBarInRange)
{
    Form18 &display = Display();
    display.Option2->setValue(true);
    PickTarget(display, QStringLiteral("0:30"));
    // After a reset the count starts from zero, so counting down goes negative at once.
    display.Command2_Click();
    display.Command1_Click();
    Steps(display, 1);
    EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("-1"), QStringLiteral("-1")}));
    Steps(display, 199);
    EXPECT_TRUE(display.Timer1->Enabled());
    // A count of -200 shows minutes of -4, rounded down, and seconds of -20, keeping the count's
    // sign.
    EXPECT_EQ(TimeShown(display), (QStringList{QStringLiteral("-4"), QStringLiteral("-20")}));
    EXPECT_LE(display.ProgressBar1->Value(), display.ProgressBar1->Max());
}

TEST_F(BlackboardDisplayTest, TheTimerKeepsRunningWhileItsFrameIsSwitchedOff)
{
    Form18 &display = Display();
    PickTarget(display, QStringLiteral("0:30"));
    display.tmr_Click();
    display.Command1_Click();
    Steps(display, 3);
    // The second click hides the frame but leaves Timer1 running, and the bar reads 0 while
    // hidden.
    display.tmr_Click();
    EXPECT_FALSE(display.Frame1->Visible());
    EXPECT_TRUE(display.Timer1->Enabled());
    EXPECT_EQ(display.ProgressBar1->Value(), 0);
    // Thirty steps in all end the run; because the frame was hidden then, the answers stay hidden.
    Steps(display, 27);
    EXPECT_FALSE(display.Timer1->Enabled());
    EXPECT_FALSE(display.Label2->Visible()) << "a run ending unseen shows no answers";
}

// The view menu, item by item from the view after a pattern click: problems, timer beside them.
TEST_F(BlackboardDisplayTest, TheViewMenuSwitchesProblemsAnswersAndTimer)
{
    // The last field picks where Frame1 must sit: at Label2's left when true, otherwise at
    // Label1's left.
    struct Step {
        const char *item;
        bool problems, answers, timer;
        bool dis1, dis2, tmr;
        bool timerOnTheRight;
    };
    const Step steps[] = {
        {"dis2", true, true, false, true, true, false, true},     // answers replace the timer
        {"dis2", true, false, false, true, false, false, true},   // answers off
        {"tmr", true, false, true, true, false, true, true},      // timer beside the problems
        {"dis1", false, false, true, false, false, true, true},   // problems off
        {"tmr", false, false, false, false, false, false, false}, // timer off, moved left
        {"tmr", false, false, true, false, false, true, false},   // timer alone, in the left half
        {"dis1", true, false, true, true, false, true, true},     // problems back, timer moves right
    };
    Form18 &display = Display();
    display.Show();
    display.PlaceOverScreen();
    // The starting view: problems shown, answers hidden, timer frame shown.
    display.Label1->setVisible(true);
    display.Label2->setVisible(false);
    display.Frame1->setVisible(true);
    for (const Step &step : steps) {
        const QString name = QString::fromUtf8(step.item);
        // Any name other than the first two selects the tmr item.
        rt::MenuItem &item = name == QStringLiteral("dis1") ? display.dis1 : name == QStringLiteral("dis2") ? display.dis2 : display.tmr;
        item.action()->trigger();
        // Added after the trigger, but it still labels every expectation that follows within this
        // pass.
        SCOPED_TRACE(step.item);
        EXPECT_EQ(display.Label1->Visible(), step.problems);
        EXPECT_EQ(display.Label2->Visible(), step.answers);
        EXPECT_EQ(display.Frame1->Visible(), step.timer);
        EXPECT_EQ(display.dis1.Checked(), step.dis1);
        EXPECT_EQ(display.dis2.Checked(), step.dis2);
        EXPECT_EQ(display.tmr.Checked(), step.tmr);
        EXPECT_DOUBLE_EQ(display.Frame1->Left(), step.timerOnTheRight ? display.Label2->Left() : display.Label1->Left());
    }
}

TEST_F(BlackboardDisplayTest, ClosingByItsCloseBoxReturnsTheMainWindowClosingWithItLeavesIt)
{
    // The close box must ask the host to rearm and then to return, in that order; closing with the
    // application asks nothing.
    const struct {
        rt::UnloadMode mode;
        QStringList calls;
    } cases[] = {
        {rt::UnloadMode::CloseBox, {QStringLiteral("rearm"), QStringLiteral("return")}},
        {rt::UnloadMode::AppClosing, {}},
    };
    for (const auto &c : cases) {
        host->calls.clear();
        Form18 &display = Display();
        // Closes with a problem text set and the start button clicked.
        display.Label1->setCaption(QStringLiteral("(1)　　1＋1\r\n"));
        display.Command1_Click();
        rt::Windows::unload<Form18>(c.mode);
        EXPECT_EQ(host->calls, c.calls);
        EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
    }
}

TEST_F(BlackboardDisplayTest, AClosingAfterTheMainWindowWentAsksNothingOfIt)
{
    Display();
    // Destroys the host while the display was given it; closing by the close box must still unload
    // the display.
    host.reset();
    rt::Windows::unload<Form18>(rt::UnloadMode::CloseBox);
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
}

} // namespace
