// The main window's blackboard mode: the display filled and placed over the screen, the
// strip of pattern labels below it, the refresh by pattern clicks and the way back.
#include "blackboard/blackboard_display.h"
#include "blackboard/blackboard_display_texts.h"
#include "common/list_rows.h"
#include "main/closing_order.h"
#include "main/frm_splash1.h"
#include "main_window_fixture.h"

#include <QGuiApplication>
#include <QMenu>

namespace {

// Operation indexes handed to Choose: Addition is GenerateSet's default operation, and Fractions
// is the index the fraction-set test passes.
constexpr int Addition = 0;
constexpr int Fractions = 6;

// Outer placement of a window, compared as a whole through the defaulted operator==, so one
// EXPECT_EQ checks all four values at once.
struct Geometry {
    double left, top, width, height;
    bool operator==(const Geometry &) const = default;
};

// gtest finds this through argument-dependent lookup, so a failed Geometry comparison prints the
// four numbers rather than raw bytes.
void PrintTo(const Geometry &g, std::ostream *os)
{
    *os << "(" << g.left << ", " << g.top << ", " << g.width << " x " << g.height << ")";
}

// Uses the outer values, frame included, which are the ones ExpectStrip and
// ExpectDisplayOverScreen check.
Geometry GeometryOf(const rt::Window &window)
{
    return {window.OuterLeft(), window.OuterTop(), window.OuterWidth(), window.OuterHeight()};
}

// Each test starts from the main window fixture and may load Form18. TearDown unloads it before
// the base teardown, so later tests that check isLoaded<Form18> start with no display left over.
class BlackboardModeTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        rt::Windows::unload<Form18>(rt::UnloadMode::AppClosing);
        MainWindowTest::TearDown();
    }

    static Form18 &Display() { return rt::Windows::get<Form18>(); }
    // isLoaded is checked first, so Display() is only reached for a form that is already loaded.
    static bool DisplayShown() { return rt::Windows::isLoaded<Form18>() && Display().Visible(); }

    // An addition set in the lists, as after a pattern click.
    static void GenerateSet(int operation = Addition, int pattern = 0)
    {
        // The operation is chosen first, then pattern label `pattern` is clicked to draw a set.
        // The assertion records a fatal failure when List1 stays empty, because every blackboard
        // check after it needs rows.
        Choose(operation);
        Main().Label1_Click(pattern);
        ASSERT_GT(Main().List1->ListCount(), 0);
    }

    // Image3 is the blackboard icon, and it is clicked as a user would click it.
    static void ClickBlackboardIcon() { QTest::mouseClick(Main().Image3, Qt::LeftButton); }

    static blackboard::DisplayTexts TextsOfLists()
    {
        // Builds the expected captions from whatever rows the lists hold right now. Tests call it
        // again after each pattern click instead of keeping an earlier result.
        return blackboard::BuildDisplayTexts(rt::RowsOf(*Main().List1), rt::RowsOf(*Main().List2));
    }

    // The controls and menus the strip hides, by name.
    static std::vector<std::pair<QString, bool>> HiddenByStrip()
    {
        Form1 &w = Main();
        // Each control is paired with its name, so a failed ExpectAll reports which control had
        // the wrong visibility.
        std::vector<std::pair<QString, bool>> shown = {
            {"List1", w.List1->Visible()},     {"List2", w.List2->Visible()},     {"Combo13", w.Combo13->Visible()},
            {"Label10", w.Label10->Visible()}, {"Label14", w.Label14->Visible()}, {"Label15", w.Label15->Visible()},
            {"Label16", w.Label16->Visible()}, {"Label22", w.Label22->Visible()}, {"Image3", w.Image3->Visible()},
            {"StatusBar1", w.StatusBar1->Visible()},
        };
        // The eight top-level menus of the normal view, looked up by their names.
        for (const char *menu : {"Fil", "bun", "tool", "cnt", "sgt", "hlp", "ebb", "mauN"})
            shown.emplace_back(menu, w.Menu(QString::fromUtf8(menu)).Visible());
        // Indexes 0 to 11: one pattern row holds a Label2 and a Check1 at each index.
        for (int i = 0; i < 12; ++i) {
            shown.emplace_back(QStringLiteral("Label2(%1)").arg(i), w.Label2[i]->Visible());
            shown.emplace_back(QStringLiteral("Check1(%1)").arg(i), w.Check1[i]->Visible());
        }
        return shown;
    }

    static void ExpectAll(const std::vector<std::pair<QString, bool>> &shown, bool visible)
    {
        // Every pair must match `visible`; the name goes into the failure message.
        for (const auto &[name, isShown] : shown)
            EXPECT_EQ(isShown, visible) << name.toStdString();
    }

    static void ExpectStrip()
    {
        // The main window becomes a strip along the bottom of the screen. Its left edge is at 0,
        // it is as wide as the screen, its top is 2800 above the screen's bottom (in
        // rt::ScreenHeight's units), and it is at least 2500 high.
        Form1 &w = Main();
        EXPECT_DOUBLE_EQ(w.OuterLeft(), 0);
        EXPECT_DOUBLE_EQ(w.OuterTop(), rt::ScreenHeight() - 2800);
        EXPECT_DOUBLE_EQ(w.OuterWidth(), rt::ScreenWidth());
        EXPECT_GE(w.OuterHeight(), 2500);
        ExpectAll(HiddenByStrip(), false);
        // The strip's own menus, which replace those in HiddenByStrip.
        for (const char *menu : {"pl", "mai", "by", "dv", "bld", "min", "free1", "free2"})
            EXPECT_TRUE(w.Menu(QString::fromUtf8(menu)).Visible()) << menu;
        // The layout's columns where the screen is wide enough for them; on a narrower screen
        // narrower labels, the fourth column still on the screen.
        const bool roomForLayout = w.ClientWidth() >= 120 + 3 * 3120 + 3015 + 120;
        // Label positions are checked in pixels against the available area, which leaves out the
        // parts of the screen the desktop reserves.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const double tops[] = {120, 740, 1360};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                const rt::Label &label = *w.Label1[4 * row + column];
                if (roomForLayout) {
                    EXPECT_DOUBLE_EQ(label.Left(), 120 + 3120 * column) << row << column;
                    EXPECT_DOUBLE_EQ(label.Width(), 3015);
                }
                // On any screen width, each label starts past the right edge of the label to its
                // left, so the columns never overlap.
                if (column > 0) {
                    const rt::Label &before = *w.Label1[4 * row + column - 1];
                    EXPECT_GT(label.Left(), before.Left() + before.Width()) << row << column;
                }
                EXPECT_TRUE(screen.contains(QRect(label.mapToGlobal(QPoint(0, 0)), label.size())))
                    << row << column << " beyond the screen's " << screen.width() << " pixels";
                // The rows start at 120, 740 and 1360, 620 apart, and each is 495 high. The third
                // row ends at 1855, which must still lie inside the client height.
                EXPECT_DOUBLE_EQ(label.Top(), tops[row]) << row << column;
                EXPECT_DOUBLE_EQ(label.Height(), 495);
                EXPECT_LE(label.Top() + label.Height(), w.ClientHeight()) << "the third row shows whole";
            }
        }
    }

    static void ExpectDisplayOverScreen()
    {
        ASSERT_TRUE(DisplayShown());
        // The display fills the screen above the strip. It starts at the origin, is as wide as the
        // screen, and is ScreenHeight − 2800 high, so it meets the strip's top edge exactly.
        EXPECT_EQ(GeometryOf(Display()), (Geometry{0, 0, rt::ScreenWidth(), rt::ScreenHeight() - 2800}));
    }
};

TEST_F(BlackboardModeTest, TheIconWithEmptyListsChangesNothing)
{
    // Choosing an operation without clicking a pattern leaves List1 empty. In that state the icon
    // must leave the geometry and the menus alone and must not load the display.
    Choose(Addition);
    ASSERT_EQ(Main().List1->ListCount(), 0);
    const Geometry before = GeometryOf(Main());
    ClickBlackboardIcon();
    EXPECT_EQ(GeometryOf(Main()), before);
    EXPECT_TRUE(Main().Menus.Fil.Visible());
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
}

TEST_F(BlackboardModeTest, TheIconShowsTheSetOnTheDisplayAndMakesTheStrip)
{
    // The display opens with the problems shown and the answers filled in but hidden. dis1 is
    // checked to match, and the instructions label stays hidden.
    GenerateSet();
    ClickBlackboardIcon();
    ExpectStrip();
    ExpectDisplayOverScreen();
    Form18 &display = Display();
    EXPECT_EQ(display.Label1->Caption(), TextsOfLists().problems);
    EXPECT_EQ(display.Label2->Caption(), TextsOfLists().answers);
    EXPECT_TRUE(display.Label2->Caption().startsWith(QStringLiteral("(1)　　"))) << "the answers lose their ＝";
    EXPECT_FALSE(display.Label2->Visible());
    EXPECT_TRUE(display.dis1.Checked());
    EXPECT_FALSE(display.Label7->Visible()) << "the instructions would stand over the problems";
}

TEST_F(BlackboardModeTest, APatternClickRefreshesTheDisplayWithTheTimerBesideTheProblems)
{
    GenerateSet();
    ClickBlackboardIcon();
    const QString firstSet = Display().Label1->Caption();
    // A second pattern click while the display is up replaces Label1's text and brings up the
    // timer frame.
    Main().Label1_Click(1);
    Form18 &display = Display();
    EXPECT_EQ(display.Label1->Caption(), TextsOfLists().problems);
    EXPECT_NE(display.Label1->Caption(), firstSet);
    EXPECT_TRUE(display.Label1->Visible());
    EXPECT_TRUE(display.Frame1->Visible());
    EXPECT_TRUE(display.tmr.Checked());
    // Frame1 takes the left edge of the hidden answers label, so the timer sits beside the
    // problems.
    EXPECT_DOUBLE_EQ(display.Frame1->Left(), display.Label2->Left());
    EXPECT_FALSE(display.Label7->Visible());
    EXPECT_FALSE(display.Label2->Visible());
    ExpectStrip();
}

// The view menu follows what the display shows, whichever way it changed: after a new set from
// the strip hides the answers, "リスト２" is no longer checked and its first click shows them.
TEST_F(BlackboardModeTest, TheViewMenuFollowsWhatANewSetFromTheStripShows)
{
    GenerateSet();
    ClickBlackboardIcon();
    Form18 &display = Display();
    // The answers are made visible through the menu first. The ASSERTs make sure that starting
    // state holds before the refresh.
    Trigger(display.dis2);
    ASSERT_TRUE(display.Label2->Visible());
    ASSERT_TRUE(display.dis2.Checked());

    Main().Label1_Click(1);
    // Round 0 checks the menu right after the refresh and then clicks dis2 once. Round 1 checks
    // again after that click.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(display.dis1.Checked(), display.Label1->Visible());
        EXPECT_EQ(display.dis2.Checked(), display.Label2->Visible());
        EXPECT_EQ(display.tmr.Checked(), display.Frame1->Visible());
        if (round == 0) {
            ASSERT_FALSE(display.Label2->Visible());
            Trigger(display.dis2);
            EXPECT_TRUE(display.Label2->Visible()) << "the first click shows the answers";
        }
    }
}

// The board always shows the set in the lists, fraction sets included.
TEST_F(BlackboardModeTest, APatternClickInFractionModeRefreshesTheDisplayToo)
{
    // Fraction operation, pattern 0.
    GenerateSet(Fractions, 0);
    ClickBlackboardIcon();
    ASSERT_TRUE(DisplayShown());
    const QString shown = Display().Label1->Caption();
    Main().Label1_Click(1);
    // If the second set happened to match the first, the equalities below could not show a
    // refresh, so that case stops the test here.
    ASSERT_NE(TextsOfLists().problems, shown) << "a new set was drawn";
    Form18 &display = Display();
    EXPECT_EQ(display.Label1->Caption(), TextsOfLists().problems);
    EXPECT_EQ(display.Label2->Caption(), TextsOfLists().answers);
    EXPECT_TRUE(display.Frame1->Visible());
    EXPECT_TRUE(display.tmr.Checked());
    // Problems and answers must share one font size even for fraction sets.
    EXPECT_DOUBLE_EQ(display.Label2->FontSize(), display.Label1->FontSize()) << "one type for problems and answers";
}

TEST_F(BlackboardModeTest, AHiddenDisplayIsNotRefreshedNorCreatedByAPatternClick)
{
    // The set is drawn before the display exists. The ebby menu item then loads it, and the test
    // hides it without unloading it.
    GenerateSet();
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
    Trigger(Main().Menus.ebby);
    Display().Hide();
    const QString shown = Display().Label1->Caption();
    Main().Label1_Click(1);
    // The form is still loaded but not visible, so the pattern click must leave its caption as it
    // was.
    EXPECT_EQ(Display().Label1->Caption(), shown);
}

TEST_F(BlackboardModeTest, EmptyingTheRequestLabelEntersOnceAndAgainAfterTheDisplayCloses)
{
    GenerateSet();
    // Label27's caption acts as a request. It starts as "Label27", and setting it to empty enters
    // blackboard mode, leaving edit mode on the way.
    EXPECT_EQ(Main().Label27->Caption(), QStringLiteral("Label27"));
    Main().EnterEditMode();
    ASSERT_TRUE(Main().EditMode());

    Main().Label27->setCaption(QString());
    EXPECT_FALSE(Main().EditMode());
    ExpectStrip();
    ExpectDisplayOverScreen();

    Display().close();
    // Deferred deletes are processed so that isLoaded reflects the close.
    FlushDeletes();
    // After the display closes, the caption reads "on" and the normal menus are back. Emptying it
    // a second time must enter blackboard mode again.
    EXPECT_EQ(Main().Label27->Caption(), QStringLiteral("on"));
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
    EXPECT_TRUE(Main().Menus.Fil.Visible());

    Main().Label27->setCaption(QString());
    ExpectStrip();
    ExpectDisplayOverScreen();
}

TEST_F(BlackboardModeTest, TheCloseBoxRestoresTheNormalLayoutCentred)
{
    GenerateSet();
    // The normal height and the visibilities are captured before entering blackboard mode, for
    // comparison after the close.
    const Geometry normal = GeometryOf(Main());
    std::vector<std::pair<double, double>> labelPlaces;
    for (int i = 0; i < 12; ++i)
        labelPlaces.emplace_back(Main().Label1[i]->Left(), Main().Label1[i]->Top());
    const std::vector<std::pair<QString, bool>> shownBefore = HiddenByStrip();
    ClickBlackboardIcon();

    Display().close();
    FlushDeletes();
    Form1 &w = Main();
    // The width returns to a fixed 13700 and the height to what the normal view had.
    EXPECT_DOUBLE_EQ(w.OuterWidth(), 13700);
    EXPECT_DOUBLE_EQ(w.OuterHeight(), normal.height) << "the height of the normal view";
    // The whole window, its frame with it, inside the screen's available area, centred across
    // and down where it fits; a window wider or taller than that area starts at its edge.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The available area is converted to the same units as the window's Outer values, so the two
    // can be compared.
    const QRectF screen(rt::PixelsToTwips(available.x()), rt::PixelsToTwips(available.y()),
                        rt::PixelsToTwips(available.width()), rt::PixelsToTwips(available.height()));
    // the window as drawn (smaller than its own size on a narrow screen), with its frame
    const QRect drawn = w.geometry().adjusted(-3, -22, 3, 3);
    const QRectF outer(rt::PixelsToTwips(drawn.x()), rt::PixelsToTwips(drawn.y()), rt::PixelsToTwips(drawn.width()),
                       rt::PixelsToTwips(drawn.height()));
    // Tolerance for every comparison below: the nominal border plus 15.
    const double frame = rt::NominalFrame::BorderTwips + 15;
    const struct {
        const char *direction;
        double start, length, screenStart, screenLength;
    } spans[] = {{"across", outer.left(), outer.width(), screen.left(), screen.width()},
                 {"down", outer.top(), outer.height(), screen.top(), screen.height()}};
    // Example: if the available area spans 0 to 19200 across, the 13700-wide window fits, so its
    // left edge must lie within `frame` of (19200 − 13700) / 2 = 2750. A window longer than the
    // area in a direction only has to start at the area's edge.
    for (const auto &span : spans) {
        SCOPED_TRACE(span.direction);
        if (span.length <= span.screenLength) {
            EXPECT_GE(span.start, span.screenStart - frame) << "the window begins on the screen";
            EXPECT_LE(span.start + span.length, span.screenStart + span.screenLength + frame) << "its foot on it";
            EXPECT_NEAR(span.start + span.length / 2, span.screenStart + span.screenLength / 2, frame) << "centred";
        } else {
            EXPECT_NEAR(span.start, span.screenStart, frame) << "from the screen's edge";
        }
    }
    // The controls the strip hid return exactly as the normal view showed them, hidden ones
    // included.
    EXPECT_EQ(HiddenByStrip(), shownBefore) << "what the normal view showed (no check box of an empty label)";
    for (int i = 0; i < 12; ++i) {
        // The two normal columns: labels 0 to 5 at left 480, labels 6 to 11 at 3960, with top 840
        // + 600 × (i % 6). For example, i = 8 gives (3960, 2040).
        EXPECT_DOUBLE_EQ(w.Label1[i]->Left(), i < 6 ? 480 : 3960) << i;
        EXPECT_DOUBLE_EQ(w.Label1[i]->Top(), 840 + 600 * (i % 6)) << i;
    }
    EXPECT_GT(w.List1->ListCount(), 0) << "the lists stay";
}

TEST_F(BlackboardModeTest, ClosingWithTheMainWindowLeavesItUntouched)
{
    GenerateSet();
    ClickBlackboardIcon();
    const Geometry strip = GeometryOf(Main());
    // Unloads the windows in the order used when the main window closes. Only the display goes;
    // the main window keeps its strip geometry, Label27 keeps its first caption, and the normal
    // menus stay hidden.
    rt::UnloadInOrder(WindowsClosedWithMainWindow());
    FlushDeletes();
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
    EXPECT_EQ(GeometryOf(Main()), strip);
    EXPECT_EQ(Main().Label27->Caption(), QStringLiteral("Label27"));
    EXPECT_FALSE(Main().Menus.Fil.Visible());
}

TEST_F(BlackboardModeTest, TheEditingShortcutsDoNothingInTheStrip)
{
    GenerateSet();
    Form1 &w = Main();
    w.activateWindow();
    // Qt window shortcuts fire only for the active window, so the test waits up to 60 seconds for
    // activation before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 60000));
    // In the normal layout, Ctrl+S enters edit mode and Ctrl+E leaves it. This shows the shortcuts
    // work before they are tried in the strip.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(w.EditMode()) << "Ctrl+S enters edit mode in the normal layout";
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    ASSERT_FALSE(w.EditMode());

    ClickBlackboardIcon();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 60000));
    const Geometry strip = GeometryOf(w);
    // In the strip, Ctrl+S, Ctrl+E and Ctrl+Q must change nothing. There is no edit mode, the
    // geometry stays the same, the fixture's quits count stays 0, and Form1 stays loaded.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_E, Qt::Key_Q})
        QTest::keyClick(&w, key, Qt::ControlModifier);
    EXPECT_FALSE(w.EditMode());
    EXPECT_EQ(GeometryOf(w), strip);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(rt::Windows::isLoaded<Form1>());
}

TEST_F(BlackboardModeTest, ShownFromTheStatusMenuTheDisplayShowsOnlyItsInstructions)
{
    GenerateSet();
    // Opened from the status menu item, the display shows only its instructions, Label7. The
    // problems are still written into Label1, ready for a later view.
    Trigger(Main().Menus.ebby);
    ExpectStrip();
    ExpectDisplayOverScreen();
    Form18 &display = Display();
    EXPECT_FALSE(display.Label1->Visible());
    EXPECT_FALSE(display.Label2->Visible());
    EXPECT_FALSE(display.Frame1->Visible());
    EXPECT_TRUE(display.Label7->Visible());
    EXPECT_EQ(display.Label1->Caption(), TextsOfLists().problems) << "filled for the next view";
}

TEST_F(BlackboardModeTest, TheStatusMenuEmptiesTheOperationPanelAndItsHiddenItemDoesNothing)
{
    GenerateSet();
    ASSERT_FALSE(StatusPanel(1).isEmpty());
    // The signal is emitted directly instead of popping up the menu. The handler must clear status
    // panel 1.
    emit Main().Menus.ebb.menu()->aboutToShow();
    EXPECT_TRUE(StatusPanel(1).isEmpty());

    // ebbn starts checked, and triggering it must leave the window's geometry alone and load no
    // display.
    EXPECT_TRUE(Main().Menus.ebbn.Checked());
    const Geometry before = GeometryOf(Main());
    Trigger(Main().Menus.ebbn);
    EXPECT_EQ(GeometryOf(Main()), before);
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
}

TEST_F(BlackboardModeTest, TheIconDoesNothingWhileTheListsShowTheHelp)
{
    Choose(Addition);
    // The help puts a page into List1. The icon must not treat those rows as a problem set.
    Trigger(Main().Menus.hpo);
    ClickRow(*Main().List2, 0);
    ASSERT_GT(Main().List1->ListCount(), 0) << "a page of the help fills List1";
    const Geometry before = GeometryOf(Main());
    ClickBlackboardIcon();
    EXPECT_EQ(GeometryOf(Main()), before);
    EXPECT_FALSE(rt::Windows::isLoaded<Form18>());
}

// Started in blackboard mode from the kept panel, the display closed before an operation is
// chosen: the window comes back whole on the screen, each control of its normal view in sight,
// the program's name not standing over the pattern labels.
TEST_F(BlackboardModeTest, ClosedBeforeAnOperationTheWindowComesBackWhole)
{
    // The program is restarted from scratch with an empty sansuTMP.txt. The splash window must
    // appear, and its Command1 must lead to a shown display.
    rt::Windows::unload<Form1>();
    FlushDeletes();
    WriteBytes(QStringLiteral("sansuTMP.txt"), QByteArray());
    StartProgram();
    ASSERT_TRUE(rt::Windows::isLoaded<frmSplash1>());
    QTest::mouseClick(rt::Windows::get<frmSplash1>().Command1, Qt::LeftButton);
    ASSERT_TRUE(DisplayShown());
    Display().close();
    FlushDeletes();

    Form1 &w = Main();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The client's visible region, in client coordinates, matches `place` below, which is mapped
    // to the client as well.
    const QRect inSight = w.client()->visibleRegion().boundingRect();
    std::vector<std::pair<std::string, QWidget *>> controls = {
        {"List1", w.List1}, {"List2", w.List2}, {"Combo13", w.Combo13}, {"Image3", w.Image3}, {"Command1", w.Command1}};
    for (int i = 0; i < 12; ++i)
        controls.emplace_back("Label1(" + std::to_string(i) + ")", w.Label1[i]);
    for (const auto &[name, control] : controls) {
        // the pattern labels show once an operation is chosen
        const bool patternLabel = name.starts_with("Label1");
        // Pattern labels may still be hidden because no operation is chosen yet. Every other
        // control must be visible.
        EXPECT_TRUE(patternLabel || control->isVisible()) << name << " not shown";
        if (!control->isVisible())
            continue;
        // a window wider than the screen is drawn smaller to fit it, none of it reached by scrolling
        const QRect place(control->mapTo(w.client(), QPoint(0, 0)), control->size());
        EXPECT_FALSE(w.Scrolls());
        EXPECT_TRUE(inSight.contains(place)) << name << " out of the window's sight";
        EXPECT_TRUE(screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
            << name << " beyond the screen";
        // True when takibilabo is shown and its rectangle meets the control's. This fails the test
        // only for pattern labels.
        const bool nameOver = w.takibilabo->isVisible() && w.takibilabo->geometry().intersects(control->geometry());
        EXPECT_FALSE(patternLabel && nameOver) << "the name over " << name;
    }
}

} // namespace
