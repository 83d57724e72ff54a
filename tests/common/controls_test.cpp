// Controls: notifications raised from code and from the user, nesting, option groups,
// lists, geometry in twips and control arrays.

#include "common/controls.h"

#include "common/controls_test_input.h"
#include "common/label_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the notifications of a test in the order they ran.
struct Log {
    // Entries are appended in the order the handlers run, so a test can compare the whole vector
    // and check both which notifications fired and how they nested.
    std::vector<std::string> entries;
    // Returns a handler to connect to an event. Each call of that handler appends `entry` once, so
    // a notification that fires twice shows up twice.
    std::function<void()> note(const std::string &entry)
    {
        // Captures `this`, so the Log must outlive every connection made with the handler. Each
        // test declares its Log before the controls that fire into it.
        return [this, entry] { entries.push_back(entry); };
    }
};

using Entries = std::vector<std::string>;

// A shown top-level widget the controls sit in, so mouse and keyboard reach them.
class Host {
public:
    // Sizes the window and shows it before any test control is placed in it. Input helpers such as
    // input::Click and input::Key need a widget that is on screen.
    Host()
    {
        window.resize(640, 480);
        // EXPECT rather than ASSERT, because a constructor cannot return early. A window that
        // fails to show makes the later input checks fail instead.
        EXPECT_TRUE(input::ShowAndWait(&window));
    }
    // The parent of every control in tests that need real mouse or keyboard input. Controls reach
    // it as `host.window`.
    QWidget window;
};

// ---- code assignments

struct AssignmentCase {
    // Printed by SCOPED_TRACE, so a failing check names the control it came from.
    const char *name;
    // Builds the control in `parent`, wires its events into `log`, and returns two
    // assignments: one of the value the control already holds, one of a new value.
    std::function<std::pair<std::function<void()>, std::function<void()>>(QWidget *parent, Log &log)> build;
    // The notifications expected after the first assignment of a new value. The test also expects
    // them unchanged after that value is assigned a second time.
    Entries raisedByChange;
};

// Each case builds a fresh control on the stack parent of its loop pass. It connects only the
// events the case expects, plus Click on the label and combo to show that Click stays silent
// there.
std::vector<AssignmentCase> AssignmentCases()
{
    using Setters = std::pair<std::function<void()>, std::function<void()>>;
    return {
        {"label caption",
         [](QWidget *p, Log &log) -> Setters {
             auto *c = new rt::Label(p, "a");
             c->Change.connect(p, log.note("Change"));
             c->Click.connect(p, log.note("Click"));
             return {[c] { c->setCaption("a"); }, [c] { c->setCaption("b"); }};
         },
         {"Change"}},
        {"text box text",
         [](QWidget *p, Log &log) -> Setters {
             auto *c = new rt::TextBox(p, "a");
             c->Change.connect(p, log.note("Change"));
             return {[c] { c->setText("a"); }, [c] { c->setText("b"); }};
         },
         {"Change"}},
        {"combo text raises Change, never Click",
         [](QWidget *p, Log &log) -> Setters {
             // The box starts with text "9", which matches the first row added below. Assigning
             // "0～4" then changes the text to another row without raising Click.
             auto *c = new rt::ComboBox(p, "9");
             c->AddItem("9");
             c->AddItem("0～4");
             c->Change.connect(p, log.note("Change"));
             c->Click.connect(p, log.note("Click"));
             return {[c] { c->setText("9"); }, [c] { c->setText("0～4"); }};
         },
         {"Change"}},
        {"check box value",
         [](QWidget *p, Log &log) -> Setters {
             auto *c = new rt::CheckBox(p, "x");
             c->Click.connect(p, log.note("Click"));
             // A check box holds 0, 1 or 2. Going from 0 to 2 (greyed) counts as a change and
             // raises Click.
             return {[c] { c->setValue(0); }, [c] { c->setValue(2); }};
         },
         {"Click"}},
        {"option set selected",
         [](QWidget *p, Log &log) -> Setters {
             auto *c = new rt::OptionButton(p, "x");
             c->Click.connect(p, log.note("Click"));
             return {[c] { c->setValue(false); }, [c] { c->setValue(true); }};
         },
         {"Click"}},
        {"slider value",
         [](QWidget *p, Log &log) -> Setters {
             auto *c = new rt::Slider(p);
             // The range is set before the value so that 7 lies inside 0..10 and is taken as
             // given.
             c->setRange(0, 10);
             c->Change.connect(p, log.note("Change"));
             return {[c] { c->setValue(0); }, [c] { c->setValue(7); }};
         },
         {"Change"}},
    };
}

// Three steps per case: assign the held value (nothing fires), assign a new value (raisedByChange
// fires once), then assign the new value again (nothing more fires).
TEST(ControlNotifications, CodeAssignmentRaisesOnceAndOnlyOnChange)
{
    for (const AssignmentCase &c : AssignmentCases()) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        Log log;
        // The pair is unpacked by structured binding into two setters. Both capture the control
        // pointer, which stays valid while `parent` lives.
        const auto [assignSame, assignNew] = c.build(&parent, log);

        assignSame();
        EXPECT_EQ(log.entries, Entries{});
        assignNew();
        EXPECT_EQ(log.entries, c.raisedByChange);
        assignNew(); // the value it now holds
        EXPECT_EQ(log.entries, c.raisedByChange);
    }
}

// Click is connected only after the option is selected, so the only call that could raise it is
// the deselection. The test expects that call to raise nothing.
TEST(ControlNotifications, OptionSetToNotSelectedRaisesNothing)
{
    QWidget parent;
    Log log;
    rt::OptionButton option(&parent, "x");
    option.setValue(true);
    option.Click.connect(&parent, log.note("Click"));
    option.setValue(false);
    EXPECT_FALSE(option.Value());
    EXPECT_EQ(log.entries, Entries{});
}

// setTextSilently still moves ListIndex to the matching row (row 1 here), yet neither Change nor
// Click fires.
TEST(ControlNotifications, SilentComboWriteRaisesNothing)
{
    QWidget parent;
    Log log;
    rt::ComboBox combo(&parent, "筆算用印刷");
    combo.AddItem("筆算用印刷");
    combo.AddItem("暗算用印刷");
    combo.Change.connect(&parent, log.note("Change"));
    combo.Click.connect(&parent, log.note("Click"));

    combo.setTextSilently("暗算用印刷");
    EXPECT_EQ(combo.Text(), "暗算用印刷");
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(log.entries, Entries{});
}

// With four rows the valid indices are 0..3. Unlike setText, setListIndex raises Click even when
// the index it is given is already current.
TEST(ControlNotifications, ComboListIndexRaisesClickEvenForTheSameIndex)
{
    QWidget parent;
    Log log;
    rt::ComboBox combo(&parent);
    for (const char *item : {"＋", "－", "×", "÷"})
        combo.AddItem(item);
    combo.Change.connect(&parent, log.note("Change"));
    combo.Click.connect(&parent, log.note("Click"));

    // setListIndex returns true when the index is in range.
    EXPECT_TRUE(combo.setListIndex(3));
    EXPECT_TRUE(combo.setListIndex(3));
    EXPECT_EQ(combo.Text(), "÷");
    EXPECT_EQ(log.entries, (Entries{"Click", "Click"}));

    // Index 4 is one past the end. The call returns false, keeps "÷", and raises nothing: the log
    // still holds only the two earlier Clicks.
    EXPECT_FALSE(combo.setListIndex(4));
    EXPECT_EQ(combo.Text(), "÷");
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST(ComboLook, ATextWiderThanTheBoxShowsItsBeginning)
{
    QWidget parent;
    rt::ComboBox combo(&parent, "");
    // Move takes twips. At the 15 twips to a pixel shown in the geometry test, 600 twips is 40
    // pixels, too narrow for eight wide characters.
    combo.Move(0, 0, 600, 300);
    parent.show();
    combo.setText(QStringLiteral("どちらもどちらも"));
    // Cursor position 0 means the line edit is scrolled to the start of the text and not to its
    // end.
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
}

// A box given its family and size together shows its text in both.
TEST(ComboLook, FamilyAndSizeSetTogetherAreBothTaken)
{
    QWidget parent;
    rt::ComboBox combo(&parent, "12");
    const QString family = QFont(QStringLiteral("Serif")).family();
    // Font family and size are set in one call. Both are expected back from the box, and the size
    // must also reach the line edit that draws the text.
    combo.setFontNameAndSize(family, 17);
    EXPECT_EQ(combo.FontName(), family);
    EXPECT_DOUBLE_EQ(combo.FontSize(), 17);
    EXPECT_DOUBLE_EQ(combo.lineEdit()->font().pointSizeF(), 17);
}

// The width a box's line edit gives its text without scrolling it (two pixels either side and
// one for the cursor).
int TextRoom(const rt::ComboBox &combo) { return combo.lineEdit()->contentsRect().width() - 5; }

// A box too narrow for its widest entry takes, when it shows, the largest size in steps down from
// its own at which the entry fits its text field.
TEST(ComboLook, ABoxTooNarrowForAnEntryTakesTheLargestFittingSize)
{
    QWidget parent;
    rt::ComboBox combo(&parent, "RND");
    // 12 points is the box's own size, the top of the steps the fitting may take.
    combo.setFontSize(12);
    combo.Move(0, 0, 1200, 300);
    const QString widest = QStringLiteral("00000000");
    combo.AddItem(QStringLiteral("RND"));
    combo.AddItem(widest);
    parent.show();
    // The box is only 80 pixels wide (1200 twips), too narrow for eight zeros at 12 points, so
    // showing the parent should lower the size.
    EXPECT_LT(combo.FontSize(), 12);
    EXPECT_LE(QFontMetrics(combo.font()).horizontalAdvance(widest), TextRoom(combo));
    QFont stepLarger = combo.font();
    // A font one 0.75-point step above the chosen size must overflow the text room. This shows the
    // size picked is the largest step that still fits.
    stepLarger.setPointSizeF(combo.FontSize() + 0.75);
    EXPECT_GT(QFontMetrics(stepLarger).horizontalAdvance(widest), TextRoom(combo));
}

// Boxes alike share the size found for them; a box of another width finds its own.
TEST(ComboLook, BoxesAlikeFitAlikeAndAWiderBoxKeepsALargerSize)
{
    QWidget parent;
    parent.show();
    // Each call adds a new box to the parent, which is already shown, and reads its size at once.
    // The fitting is therefore expected when the entry is added. The boxes are owned and freed by
    // `parent`.
    auto fittedSize = [&parent](double width) {
        auto *combo = new rt::ComboBox(&parent, "RND");
        combo->setFontSize(12);
        combo->Move(0, 0, width, 300);
        combo->AddItem(QStringLiteral("00000000"));
        return combo->FontSize();
    };
    const double narrow = fittedSize(1200);
    const double wide = fittedSize(1800);
    EXPECT_LT(narrow, 12);
    EXPECT_GT(wide, narrow);
    // A second box of the same width must arrive at exactly the same size, and so must a second
    // box of the wider width.
    EXPECT_DOUBLE_EQ(fittedSize(1200), narrow);
    EXPECT_DOUBLE_EQ(fittedSize(1800), wide);
}

// A box refitted as the teacher types, many texts over, still takes the size that fits, and
// its own size again for a short text.
TEST(ComboLook, ABoxRefittedForManyTypedTextsStillFits)
{
    QWidget parent;
    parent.show();
    rt::ComboBox combo(&parent, "");
    combo.setFontSize(12);
    combo.Move(0, 0, 1200, 300);
    // Texts 0 to 599 have at most three digits, which the test expects to fit at 12 points. After
    // 600 refits the size must still read back as exactly 12.
    for (int typed = 0; typed < 600; ++typed)
        combo.setText(QString::number(typed));
    EXPECT_DOUBLE_EQ(combo.FontSize(), 12);
    // Ten zeros overflow the 80-pixel box, so the size drops. A single digit afterwards must bring
    // back the box's own 12 points, so the fitting is not one-way.
    combo.setText(QStringLiteral("0000000000"));
    EXPECT_LT(combo.FontSize(), 12);
    EXPECT_LE(QFontMetrics(combo.font()).horizontalAdvance(combo.Text()), TextRoom(combo));
    combo.setText(QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(combo.FontSize(), 12);
}

// A list that takes six registrations shows all six whole, without a scroll bar, in a smaller
// type where its own would not hold them (too low for six rows, too narrow for an entry), and
// its own type again once they are gone.
TEST(ListLook, AListOfRegistrationsShowsThemAllWithoutScrolling)
{
    QWidget parent;
    parent.show();
    rt::ListBox list(&parent);
    // 1500 by 1800 twips is 100 by 120 pixels.
    list.Move(0, 0, 1500, 1800);
    list.setFontSize(12);
    list.setMostRows(6);
    EXPECT_DOUBLE_EQ(list.FontSize(), 12) << "six rows fit its height";
    list.setMostRows(9);
    EXPECT_LT(list.FontSize(), 12) << "nine do not";
    list.setMostRows(6);
    for (int row = 0; row < 6; ++row)
        list.AddItem(QStringLiteral("1000ｇ（針と数字）"));
    // Lets the pending layout run, so scroll-bar visibility and item rectangles reflect the added
    // rows before they are checked.
    QCoreApplication::processEvents();
    EXPECT_LT(list.FontSize(), 12);
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    // Row 5, the last, must lie wholly inside the viewport, so all six rows are visible without
    // scrolling.
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(5))));
    // With the rows gone, the type returns to the list's own 12 points, even though six rows are
    // still required.
    list.Clear();
    EXPECT_DOUBLE_EQ(list.FontSize(), 12);
}

// A box made quickly (its list built when first opened) completes nothing the teacher types
// and opens the same drop-down list as Qt's own editable box, also once made pick-only.
TEST(ComboLook, TheDropDownListIsQtsOwnForEditableAndPickOnlyBoxes)
{
    // The same comparison runs twice: once against an editable QComboBox, and once with both boxes
    // made pick-only.
    for (const bool pickOnly : {false, true}) {
        QWidget parent;
        rt::ComboBox combo(&parent, "");
        QComboBox reference(&parent);
        reference.setEditable(true);
        if (pickOnly) {
            combo.setStyle(rt::ComboStyle::DropdownList);
            reference.setEditable(false);
        }
        // The static_cast lets the rt box and the plain QComboBox share one loop, so both get
        // identical rows and size.
        for (QComboBox *box : {static_cast<QComboBox *>(&combo), &reference}) {
            for (int row = 0; row < 15; ++row)
                box->addItem(QStringLiteral("%1月").arg(row + 1));
            box->resize(120, 24);
        }
        parent.show();
        // No completer is expected, so typing the start of an entry does not fill in the rest.
        EXPECT_EQ(combo.completer(), nullptr);
        // Both popups are opened before their views are compared, because the popup container and
        // its geometry are only laid out when shown.
        for (QComboBox *box : {static_cast<QComboBox *>(&combo), &reference})
            box->showPopup();
        const QAbstractItemView *list = combo.view();
        const QAbstractItemView *expected = reference.view();
        SCOPED_TRACE(pickOnly ? "pick-only" : "editable");
        EXPECT_STREQ(list->itemDelegate()->metaObject()->className(),
                     expected->itemDelegate()->metaObject()->className());
        EXPECT_EQ(list->verticalScrollBarPolicy(), expected->verticalScrollBarPolicy());
        // The margins of the popup container, the parent of the view, must match as well.
        EXPECT_EQ(list->parentWidget()->contentsMargins(), expected->parentWidget()->contentsMargins());
        EXPECT_EQ(list->visualRect(list->model()->index(3, 0)).height(),
                  expected->visualRect(expected->model()->index(3, 0)).height());
        // Equal window heights mean the same number of the fifteen rows is shown before scrolling
        // starts.
        EXPECT_EQ(list->window()->height(), expected->window()->height());
        combo.hidePopup();
        reference.hidePopup();
    }
}

// A narrow digit box still shows every entry of its list whole.
TEST(ComboLook, TheDropDownListIsAtLeastAsWideAsItsLongestEntry)
{
    QWidget parent;
    rt::ComboBox combo(&parent, "");
    // 495 twips is 33 pixels, narrower than several of the entries.
    combo.Move(0, 0, 495, 300);
    const QStringList entries{"0", "0～4", "5～9", "000", "0000", "00000", "RND"};
    for (const QString &entry : entries)
        combo.AddItem(entry);
    parent.show();
    combo.showPopup();
    const QAbstractItemView *list = combo.view();
    const QFontMetrics metrics(list->font());
    for (const QString &entry : entries)
        EXPECT_GE(list->visualRect(list->model()->index(int(entries.indexOf(entry)), 0)).width(),
                  metrics.horizontalAdvance(entry))
            << entry.toStdString();
    // The viewport must be at least as wide as "00000", the widest entry, drawn in the popup's own
    // font.
    EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(QStringLiteral("00000")));
    combo.hidePopup();
}

TEST(ControlNotifications, ComboListChangesKeepTheTextAndRaiseNothing)
{
    QWidget parent;
    Log log;
    rt::ComboBox combo(&parent, "9");
    combo.Change.connect(&parent, log.note("Change"));
    combo.Click.connect(&parent, log.note("Click"));

    // Adding the first row to an empty list does not select it. The text stays "9" and ListIndex
    // stays -1.
    combo.AddItem("0"); // the first row of an empty list
    combo.AddItem("RND");
    EXPECT_EQ(combo.Text(), "9");
    EXPECT_EQ(combo.ListIndex(), -1);
    // RemoveItem returns whether a row existed at that index. After "RND" is removed, index 1 is
    // out of range and the call returns false.
    EXPECT_TRUE(combo.RemoveItem(1));
    EXPECT_FALSE(combo.RemoveItem(1));
    EXPECT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), "0");
    // Reading a row past the end gives an empty string and not an error.
    EXPECT_EQ(combo.List(1), "");
    EXPECT_EQ(log.entries, Entries{});
}

// ---- nesting

TEST(ControlNotifications, HandlersNestInsideTheAssignmentThatRaisedThem)
{
    QWidget parent;
    Log log;
    rt::CheckBox check(&parent, "比の問題");
    rt::OptionButton option(&parent, "筆算");
    rt::Label label(&parent);
    // Each handler changes another control, and the log shows handlers run synchronously inside
    // the assignment that raised them. The label's Change lands between "option begins" and
    // "option ends".
    check.Click.connect(&parent, [&] {
        log.entries.push_back("check begins");
        option.setValue(true);
        log.entries.push_back("check ends");
    });
    option.Click.connect(&parent, [&] {
        log.entries.push_back("option begins");
        label.setCaption("changed");
        log.entries.push_back("option ends");
    });
    label.Change.connect(&parent, log.note("label changed"));

    check.setValue(1);
    EXPECT_EQ(log.entries, (Entries{"check begins", "option begins", "label changed", "option ends", "check ends"}));
}

TEST(ControlNotifications, AHandlerMayAssignItsOwnControlAgain)
{
    QWidget parent;
    std::vector<QString> seen;
    rt::ComboBox combo(&parent, "5");
    // Assigning "9" from inside Change raises Change again at once. The second run sees a
    // non-empty text and stops, so the handler runs exactly twice: "" and then "9".
    combo.Change.connect(&parent, [&] {
        seen.push_back(combo.Text());
        if (combo.Text().isEmpty())
            combo.setText("9");
    });

    combo.setText("");
    EXPECT_EQ(combo.Text(), "9");
    EXPECT_EQ(seen, (std::vector<QString>{"", "9"}));
}

// ---- option groups

TEST(OptionGroups, SelectingDeselectsTheContainersOtherOptionsSilently)
{
    QWidget window;
    Log log;
    // Each Frame is a container, and the options placed in it form a group of their own.
    rt::Frame frameA(&window, "A");
    rt::Frame frameB(&window, "B");
    rt::OptionButton a1(&frameA, "a1"), a2(&frameA, "a2");
    rt::OptionButton b1(&frameB, "b1");
    a1.Click.connect(&window, log.note("a1"));
    a2.Click.connect(&window, log.note("a2"));
    b1.Click.connect(&window, log.note("b1"));

    a1.setValue(true);
    b1.setValue(true);
    // Selecting a2 clears a1, its partner in frame A, without raising a1's Click. b1 in frame B
    // stays selected. Only the three selections appear in the log.
    a2.setValue(true);
    EXPECT_FALSE(a1.Value());
    EXPECT_TRUE(a2.Value());
    EXPECT_TRUE(b1.Value()) << "another container is another group";
    EXPECT_EQ(log.entries, (Entries{"a1", "b1", "a2"}));

    // Deselecting from code is allowed, leaves frame A with no option selected, and adds no entry
    // to the log.
    a2.setValue(false);
    EXPECT_FALSE(a1.Value());
    EXPECT_FALSE(a2.Value()) << "a group may be left with none selected";
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST(OptionGroups, UserClickRaisesClickOnlyWhenTheOptionBecomesSelected)
{
    Host host;
    Log log;
    // Both options share host.window as their container, so they form one group.
    rt::OptionButton first(&host.window, "first"), second(&host.window, "second");
    first.Move(0, 0, 1500, 300);
    // Second sits 600 twips (40 pixels) below the first. The click point (8, 10) lies inside its
    // 20-pixel-high box.
    second.Move(0, 600, 1500, 300);
    first.Click.connect(&host.window, log.note("first"));
    second.Click.connect(&host.window, log.note("second"));
    // Selecting from code raises Click, which is the "first" entry in the expected log.
    first.setValue(true);

    input::Click(&second, QPoint(8, 10));
    EXPECT_TRUE(second.Value());
    EXPECT_FALSE(first.Value());
    // Clicking the already selected option leaves it selected and, by default, raises no second
    // Click.
    input::Click(&second, QPoint(8, 10));
    EXPECT_TRUE(second.Value()) << "a click never deselects";
    EXPECT_EQ(log.entries, (Entries{"first", "second"}));

    // With this flag set, a click on the option that is already selected raises Click again.
    second.setClickWhenReselected(true);
    input::Click(&second, QPoint(8, 10));
    EXPECT_EQ(log.entries, (Entries{"first", "second", "second"}));
}

// ---- check boxes

TEST(CheckBoxes, RefusesValuesOutsideTheThreeStates)
{
    QWidget parent;
    Log log;
    rt::CheckBox check(&parent, "x");
    check.Click.connect(&parent, log.note("Click"));
    // Only 0, 1 and 2 are valid. setValue returns false for anything else and leaves the value at
    // 0 without raising Click.
    EXPECT_FALSE(check.setValue(3));
    EXPECT_FALSE(check.setValue(-1));
    EXPECT_EQ(check.Value(), 0);
    EXPECT_EQ(log.entries, Entries{});
}

TEST(CheckBoxes, UserClickTurnsGreyedIntoCheckedAndCheckedIntoCleared)
{
    Host host;
    Log log;
    rt::CheckBox check(&host.window, "x");
    check.Move(0, 0, 1500, 300);
    check.setValue(2);
    // The handler records the value at the moment Click fires, so the log shows the state each
    // click produced.
    check.Click.connect(&host.window, [&] { log.entries.push_back(std::to_string(check.Value())); });

    // From greyed (2) a click gives 1, the next gives 0, and the third gives 1 again. A user click
    // never leads back to greyed.
    input::Click(&check, QPoint(8, 10));
    input::Click(&check, QPoint(8, 10));
    input::Click(&check, QPoint(8, 10));
    EXPECT_EQ(log.entries, (Entries{"1", "0", "1"}));
}

// ---- combo boxes, user side

// Places the combo box at the top of its window with the given rows and notes its Change and Click.
void PrepareCombo(rt::ComboBox &combo, std::initializer_list<const char *> rows, Log &log)
{
    // 1500 by 300 twips is 100 by 20 pixels, at the top left of the window.
    combo.Move(0, 0, 1500, 300);
    for (const char *row : rows)
        combo.AddItem(row);
    // The parent widget is the connection context, so the connections last as long as the window
    // the combo sits in.
    combo.Change.connect(combo.parentWidget(), log.note("Change"));
    combo.Click.connect(combo.parentWidget(), log.note("Click"));
}

TEST(ComboUser, TypingRaisesChangeAndPickingRaisesClick)
{
    Host host;
    Log log;
    rt::ComboBox combo(&host.window, "");
    PrepareCombo(combo, {"0", "5", "9"}, log);

    combo.setFocus();
    // Two keystrokes make two edits, so Change fires once per character.
    input::Type(combo.lineEdit(), "12");
    EXPECT_EQ(combo.Text(), "12");
    EXPECT_EQ(log.entries, (Entries{"Change", "Change"}));

    log.entries.clear();
    // Each pass opens the list, waits for it to show and clicks row 1 ("5"). Picking the row that
    // is already current still raises Click.
    for (int pick = 0; pick < 2; ++pick) { // the same row twice
        combo.showPopup();
        QAbstractItemView *view = combo.view();
        // The popup shows asynchronously. Clicking before it is visible would send the click to
        // nothing.
        ASSERT_TRUE(input::WaitFor([view] { return view->isVisible(); }));
        const QRect row = view->visualRect(view->model()->index(1, 0));
        input::Click(view->viewport(), row.center());
    }
    EXPECT_EQ(combo.Text(), "5");
    EXPECT_EQ(log.entries, (Entries{"Click", "Click"}));

    log.entries.clear();
    // Selecting all first makes the typed "9" replace the text in one edit, which explains the
    // single Change.
    combo.lineEdit()->selectAll();
    input::Type(combo.lineEdit(), "9"); // the text of another row, but typed
    input::Key(combo.lineEdit(), Qt::Key_Return);
    // A FocusOut is sent straight to the line edit to imitate leaving the box without moving real
    // focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo.lineEdit(), &leave);
    EXPECT_EQ(combo.Text(), "9");
    // The typed "9" matches row 2, yet neither Return nor focus out turns it into a pick, so no
    // Click is raised.
    EXPECT_EQ(log.entries, Entries{"Change"}) << "neither Enter nor leaving the box picks a row";
}

// Typed text that matches a row of the list is still typed text: leaving the box, however the
// focus goes, picks nothing. The arrow keys remain a pick.
TEST(ComboUser, LeavingTheBoxAfterTypingPicksNothing)
{
    struct Leave {
        const char *name;
        // Receives the text box below the combo and a second window. Each variant moves focus away
        // from the combo in its own way.
        std::function<void(QWidget &next, QWidget &otherWindow)> go;
    };
    const Leave leaves[] = {
        {"Tab", [](QWidget &, QWidget &) { input::Key(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"another control clicked into", [](QWidget &next, QWidget &) { next.setFocus(Qt::MouseFocusReason); }},
        {"another window activated",
         [](QWidget &, QWidget &otherWindow) {
             otherWindow.show();
             QApplication::setActiveWindow(&otherWindow);
         }},
    };
    // Each variant builds its own window, combo and log, so no focus state carries over from one
    // pass to the next.
    for (const Leave &leave : leaves) {
        SCOPED_TRACE(leave.name);
        Host host;
        QWidget otherWindow;
        Log log;
        rt::ComboBox combo(&host.window, "");
        PrepareCombo(combo, {"2", "5", "20"}, log);
        rt::TextBox next(&host.window);
        next.Move(0, 600, 1500, 300);
        // Activating the window first lets setFocus take effect. WaitFor then confirms the combo
        // really holds the focus before typing.
        QApplication::setActiveWindow(&host.window);
        combo.setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(input::WaitFor([&] { return combo.hasFocus(); }));

        // Typing "2" then "0" makes two Changes, and the text matches row 2 ("20").
        input::Type(combo.lineEdit(), "20"); // the text of row 2, typed
        leave.go(next, otherWindow);
        ASSERT_TRUE(input::WaitFor([&] { return !combo.hasFocus(); }));
        EXPECT_EQ(combo.Text(), "20");
        // The typed text that matches row 2 makes ListIndex 2, yet no Click fires, as the log
        // check below confirms.
        EXPECT_EQ(combo.ListIndex(), 2);
        EXPECT_EQ(log.entries, (Entries{"Change", "Change"}));

        QApplication::setActiveWindow(&host.window);
        combo.setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(input::WaitFor([&] { return combo.hasFocus(); }));
        // setListIndex raises Click from code, so the log is cleared after it and only the arrow
        // key's notification is checked.
        combo.setListIndex(1);
        log.entries.clear();
        // From row 1 ("5"), Down moves to row 2 ("20"), and that pick raises Click.
        input::Key(&combo, Qt::Key_Down);
        EXPECT_EQ(combo.Text(), "20");
        EXPECT_EQ(log.entries, Entries{"Click"}) << "an arrow key picks the next row";
    }
}

// ---- list boxes

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 3000 by 1500 twips is 200 by 100 pixels, too low to show all twelve rows at once.
        list.Move(0, 0, 3000, 1500);
        for (int i = 0; i < 12; ++i)
            list.AddItem(QString("%1 ＋ %1").arg(i));
        // Logs the row that is current when Click fires, so each entry reads as, for example,
        // "Click 2".
        list.Click.connect(&host.window,
                           [this] { log.entries.push_back("Click " + std::to_string(list.ListIndex())); });
        list.Scroll.connect(&host.window, log.note("Scroll"));
    }
    // The centre of a row's rectangle in viewport coordinates, where input::Click must be sent.
    QPoint rowCentre(int row) const
    {
        return list.visualItemRect(list.item(row)).center();
    }

    // Members are destroyed in reverse order: the list goes first, then the log, then the host
    // window. The list's handlers therefore never outlive the log they write to.
    Host host;
    Log log;
    rt::ListBox list{&host.window};
};

// A long answer far down the list can be scrolled into view; short rows need no scroll bar.
TEST_F(ListBoxTest, ARowWiderThanTheListCanBeScrolledTo)
{
    host.window.show();
    QCoreApplication::processEvents();
    // Rows such as "11 ＋ 11" fit the 200-pixel width, so no horizontal scroll bar is expected yet.
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

    const QString longAnswer = QStringLiteral("＝0.33333333333333333333333333333333333333333");
    list.AddItem(longAnswer);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
    // Scroll range plus visible width must reach the full text width, so the last character of the
    // answer can be scrolled into view.
    EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(),
              QFontMetrics(list.font()).horizontalAdvance(longAnswer));

    // The long answer was appended after the twelve rows, so it is row 12. Removing it must hide
    // the scroll bar again.
    list.RemoveItem(12);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST_F(ListBoxTest, RowsChangedFromCodeRaiseNothing)
{
    list.setListIndex(3);
    list.RemoveItem(3);
    EXPECT_EQ(list.ListIndex(), -1) << "removing the current row leaves none current";
    list.RemoveItem(0);
    // The second argument is the index to insert at, so "new" becomes row 0.
    list.AddItem("new", 0);
    list.setTopIndex(4);
    list.Clear();
    EXPECT_EQ(log.entries, Entries{});
    EXPECT_EQ(list.List(0), "");
    // After Clear, the list is empty, so removing row 0 returns false.
    EXPECT_FALSE(list.RemoveItem(0));
}

TEST_F(ListBoxTest, AUserClickOnARowRaisesOneClick)
{
    input::Click(list.viewport(), rowCentre(2));
    EXPECT_EQ(log.entries, (Entries{"Click 2"}));
    input::Click(list.viewport(), rowCentre(2));
    EXPECT_EQ(log.entries, (Entries{"Click 2", "Click 2"})) << "the current row clicked again";
    // Down moves from the current row 2 to row 3 and raises Click with that row current.
    input::Key(&list, Qt::Key_Down);
    EXPECT_EQ(log.entries, (Entries{"Click 2", "Click 2", "Click 3"}));
}

TEST_F(ListBoxTest, AClickHandlerRemovingTheRowLeavesNoRowCurrentOrSelected)
{
    struct Gesture {
        const char *name;
        std::function<void()> clickRow1;
    };
    const Gesture gestures[] = {
        {"mouse click", [this] { input::Click(list.viewport(), rowCentre(1)); }},
        {"mouse click with a small drag",
         [this] {
             QWidget *view = list.viewport();
             const QPoint at = rowCentre(1);
             input::Mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
             // A drag of 3 by 1 pixels still counts as a click on row 1.
             input::Mouse(view, QEvent::MouseMove, at + QPoint(3, 1), Qt::LeftButton);
             input::Mouse(view, QEvent::MouseButtonRelease, at + QPoint(3, 1), Qt::LeftButton);
         }},
        {"keyboard move",
         [this] {
             // Row 0 is made current from code, so Down moves to row 1. That is the same row the
             // mouse gestures click.
             list.setListIndex(0);
             list.setFocus();
             input::Key(&list, Qt::Key_Down);
         }},
    };
    // As the main window replaces a clicked problem: the row goes, a new one is appended.
    list.Click.connect(&host.window, [this] {
        log.entries.push_back("Click " + std::to_string(list.ListIndex()));
        list.RemoveItem(list.ListIndex());
        list.AddItem("drawn anew");
    });
    // Takes the twelve rows once, so each gesture below can start from the same list.
    const QStringList rows = [this] {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }();

    for (const Gesture &gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        // The list is rebuilt before each gesture, because the previous gesture removed row 1 and
        // appended "drawn anew".
        list.Clear();
        for (const QString &row : rows)
            list.AddItem(row);
        log.entries.clear();

        gesture.clickRow1();
        EXPECT_EQ(log.entries, (Entries{"Click 1"}));
        EXPECT_EQ(list.ListCount(), 12);
        // Row "1 ＋ 1" is gone, so "2 ＋ 2" moves up into index 1 and "drawn anew" is the twelfth
        // row, at index 11.
        EXPECT_EQ(list.List(1), "2 ＋ 2");
        EXPECT_EQ(list.List(11), "drawn anew");
        // The row that moved into the removed row's place must not inherit the current-row mark or
        // the selection highlight.
        EXPECT_EQ(list.ListIndex(), -1);
        EXPECT_TRUE(list.selectedItems().isEmpty()) << "the row that moved up shows no highlight";
    }
}

// The rows Qt makes current by itself are no choice of the user's: the focus coming in
// (by Tab, with the window's activation), the rows reset, the mouse moved with the button
// held or released. Each press or key raises at most one Click, for the row it chose.
TEST_F(ListBoxTest, OnlyTheUsersOwnPressOrKeyRaisesClickOncePerPress)
{
    // A text box placed before the list, so Tab from it moves focus into the list.
    rt::TextBox before(&host.window);
    struct Step {
        const char *name;
        std::function<void()> action;
        Entries clicks;
    };
    // The steps run in order on one list and share its state. The first three steps must raise
    // nothing, even though Qt may make a row current during them.
    const Step steps[] = {
        {"Tab into the list", [&] { before.setFocus(Qt::OtherFocusReason); input::Key(&before, Qt::Key_Tab); }, {}},
        {"the window activated again",
         [&] {
             list.clearFocus();
             list.setFocus(Qt::ActiveWindowFocusReason);
         },
         {}},
        {"the rows replaced from code while the list has the focus",
         [&] {
             list.Clear();
             for (int i = 0; i < 12; ++i)
                 list.AddItem(QString("%1 ＋ %1").arg(i));
         },
         {}},
        {"a key moves to the first row", [&] { input::Key(&list, Qt::Key_Down); }, {"Click 0"}},
        {"a press on row 2, dragged to row 4 and released there",
         [&] {
             // The press chooses row 2. Moving over rows 3 and 4 with the button held, then
             // releasing, must neither raise Click for them nor make row 4 current.
             input::Mouse(list.viewport(), QEvent::MouseButtonPress, rowCentre(2), Qt::LeftButton);
             input::Mouse(list.viewport(), QEvent::MouseMove, rowCentre(3), Qt::LeftButton);
             input::Mouse(list.viewport(), QEvent::MouseMove, rowCentre(4), Qt::LeftButton);
             input::Mouse(list.viewport(), QEvent::MouseButtonRelease, rowCentre(4), Qt::LeftButton);
         },
         {"Click 2"}},
        {"a key moves up a row", [&] { input::Key(&list, Qt::Key_Up); }, {"Click 1"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        log.entries.clear();
        step.action();
        EXPECT_EQ(log.entries, step.clicks);
    }
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ListBoxTest, TopIndexFollowsCodeSilentlyAndTheUsersScrollRaisesScroll)
{
    // setTopIndex scrolls so the given row is the first one shown, and it raises no Scroll.
    list.setTopIndex(2);
    EXPECT_EQ(list.TopIndex(), 2);
    // The row under a point near the top of the viewport is row 2, so the scroll really took
    // place.
    EXPECT_EQ(list.indexAt(QPoint(4, 2)).row(), 2);
    EXPECT_EQ(log.entries, Entries{});

    // One step down moves the top row from 2 to 3. Because this goes through the scroll bar and
    // not setTopIndex, Scroll fires.
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(list.TopIndex(), 3);
    EXPECT_EQ(log.entries, (Entries{"Scroll"}));
}

// ---- mouse events and geometry

TEST(ControlMouse, LabelClickRaisesDownUpClickInTwipsAndStaysWithTheLabel)
{
    Host host;
    Log log;
    rt::Frame frame(&host.window, "frame");
    frame.Move(0, 0, 6000, 3000);
    rt::Label label(&frame, "pattern");
    // 600 twips is 40 pixels, so the label's top left sits 40 pixels into the frame on each axis.
    label.Move(600, 600, 3000, 495);
    std::vector<double> where;
    label.MouseDown.connect(&host.window, [&](int button, int shift, double x, double y) {
        log.entries.push_back("Down " + std::to_string(button) + " " + std::to_string(shift));
        where = {x, y};
    });
    label.MouseUp.connect(&host.window, [&](int, int, double, double) { log.entries.push_back("Up"); });
    label.Click.connect(&host.window, log.note("Click"));
    frame.Click.connect(&host.window, log.note("frame Click"));
    frame.MouseDown.connect(&host.window, [&](int, int, double, double) { log.entries.push_back("frame Down"); });

    // The click lands at pixel (10, 4) in the label. At 15 twips to a pixel, that gives x = 150
    // and y = 60 twips in label coordinates.
    input::Click(&label, QPoint(10, 4), Qt::LeftButton, Qt::ShiftModifier);
    // Button 1 is the left button and shift 1 is the Shift key. The frame's handlers never appear
    // in the log, so the events stay with the label.
    EXPECT_EQ(log.entries, (Entries{"Down 1 1", "Up", "Click"}));
    EXPECT_EQ(where, (std::vector<double>{150, 60}));

    log.entries.clear();
    input::Click(&label, QPoint(10, 4), Qt::RightButton);
    // The right button reports as 2 with no modifiers. It raises MouseDown and MouseUp but no
    // Click.
    EXPECT_EQ(log.entries, (Entries{"Down 2 0", "Up"})) << "only the left button clicks";
}

TEST(ControlGeometry, TwipsSetFromCodeReadBackExactly)
{
    QWidget parent;
    rt::Label label(&parent);
    // Each value divides by 15 to whole pixels: 1005, 600, 3015 and 495 twips give 67, 40, 201 and
    // 33 pixels.
    label.Move(1005, 600, 3015, 495);
    EXPECT_EQ(label.geometry(), QRect(67, 40, 201, 33));
    EXPECT_EQ(label.Left(), 1005);

    for (int i = 0; i < 11; ++i)
        label.setTop(label.Top() + 280); // 18.67 pixels a step: no drift
    EXPECT_EQ(label.Top(), 600 + 11 * 280);

    // Moving the widget by pixels from Qt updates the twips position: 10 pixels reads back as 150
    // twips. The width is untouched and stays 3015.
    label.move(10, 20); // moved by pixels: the pixels count
    EXPECT_EQ(label.Left(), 150);
    EXPECT_EQ(label.Width(), 3015);
}

TEST(ControlVisibility, VisibleIsTheControlsOwnFlag)
{
    // The window is never shown, yet Visible still reports true.
    QWidget hiddenWindow;
    rt::Frame frame(&hiddenWindow, "f");
    rt::CommandButton button(&frame, "印刷");
    EXPECT_TRUE(button.Visible()) << "shown as soon as its window shows";
    // Hiding the frame does not change the button's own Visible flag.
    frame.setVisible(false);
    EXPECT_TRUE(button.Visible());
    button.setVisible(false);
    EXPECT_FALSE(button.Visible());

    button.setEnabled(true);
    // Enabled is also the control's own flag: disabling the frame leaves the button reporting
    // true.
    frame.setEnabled(false);
    EXPECT_TRUE(button.Enabled());
    EXPECT_FALSE(frame.Enabled());
}

TEST(ControlLabels, CaptionsArePlainText)
{
    QWidget parent;
    // Text format is plain, so the bold tags appear literally.
    rt::Label label(&parent, "<b>1</b>★\r\nタイトル");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.Caption(), "<b>1</b>★\r\nタイトル");
    // Caption returns the text as given, with "\r\n". The label itself displays it with a plain
    // "\n".
    EXPECT_EQ(label.text(), "<b>1</b>★\nタイトル");
}

// ---- control arrays

TEST(ControlArrays, HandlersReceiveTheMembersIndex)
{
    QWidget parent;
    rt::ControlArray<rt::Label> cards;
    // Indices start at 1, so LBound is 1, UBound is 37, and slot 0 holds nothing.
    for (int i = 1; i <= 37; ++i)
        cards.add(i, new rt::Label(&parent, QString::number(i)));
    std::vector<int> clicked, changed;
    // Array-level handlers receive the index of the member that raised the event.
    cards.Click.connect(&parent, [&](int index) { clicked.push_back(index); });
    cards.Change.connect(&parent, [&](int index) { changed.push_back(index); });

    // Raising the member's Click directly still reaches the array handler with index 37.
    cards[37]->Click();
    cards[1]->setCaption("one");
    EXPECT_EQ(clicked, std::vector<int>{37});
    EXPECT_EQ(changed, std::vector<int>{1});
    EXPECT_EQ(cards.LBound(), 1);
    EXPECT_EQ(cards.UBound(), 37);
    // Asking for an index that was never added returns nullptr.
    EXPECT_EQ(cards[0], nullptr);
}

TEST(ControlArrays, LoadedMembersCopyTheFirstMemberAndStartInvisible)
{
    QWidget parent;
    rt::ControlArray<rt::Line> ticks;
    // The Line takes its endpoints in twips, as (x1, y1, x2, y2).
    auto *first = ticks.add(0, new rt::Line(&parent, 105, 2640, 105, 2880));
    first->setBorderWidth(2);
    first->setBorderColor(Qt::red);

    // Loading a new index makes a copy of the first member: same parent, same endpoints, same
    // border. The copy starts hidden until shown.
    rt::Line *tick = ticks.load(5);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->parentWidget(), &parent);
    EXPECT_FALSE(tick->Visible());
    EXPECT_EQ(tick->Y1(), 2640);
    EXPECT_EQ(tick->Y2(), 2880);
    EXPECT_EQ(tick->BorderWidth(), 2);
    EXPECT_EQ(tick->BorderColor(), QColor(Qt::red));
    // Loading an index that already exists returns the member already there instead of making
    // another.
    EXPECT_EQ(ticks.load(5), tick) << "loading an existing member keeps it";

    // Unloading removes the member, so only index 0 is left.
    ticks.unload(5);
    EXPECT_FALSE(ticks.exists(5));
    EXPECT_EQ(ticks.indices(), std::vector<int>{0});
}

// ---- colours

TEST(ControlColours, AFramesColoursStayOffTheControlsInIt)
{
    const QColor green(0x00, 0xC0, 0x00);
    const QColor cyan(0x00, 0xFF, 0xFF);
    const QPalette::ColorRole roles[] = {QPalette::WindowText, QPalette::Text,   QPalette::ButtonText,
                                         QPalette::Window,     QPalette::Base,   QPalette::Button};
    // Colours are set once before the children exist and once after, to cover both orders.
    for (const bool colouredFirst : {true, false}) {
        SCOPED_TRACE(colouredFirst ? "frame coloured before its controls exist" : "frame coloured afterwards");
        QWidget window;
        rt::Frame frame(&window, "Bの桁数");
        auto colour = [&] {
            frame.setBackColor(green);
            frame.setForeColor(cyan);
        };
        if (colouredFirst)
            colour();
        rt::OptionButton option(&frame, "1桁");
        rt::CommandButton button(&frame, "登録");
        if (!colouredFirst)
            colour();

        EXPECT_EQ(frame.BackColor(), green);
        EXPECT_EQ(frame.ForeColor(), cyan);
        for (QWidget *child : std::initializer_list<QWidget *>{&option, &button}) {
            // Compares each child against the application's default palette for its class. The
            // frame's green and cyan must not leak into any of the six roles.
            const QPalette defaults = QApplication::palette(child);
            for (const QPalette::ColorRole role : roles)
                EXPECT_EQ(child->palette().color(role).name(), defaults.color(role).name())
                    << child->metaObject()->className() << " role " << role;
        }
    }
}

// ---- other controls

TEST(StatusBars, PanelsCountFromOneAndDockAtTheBottom)
{
    QWidget client;
    client.resize(400, 300);
    // The second argument is the panel count. The bar docks to the bottom of its parent.
    rt::StatusBar bar(&client, 5);
    bar.setHeight(495);
    bar.setPanelText(1, "たし算");
    bar.setPanelText(5, "練習");
    // Panels are numbered 1 to 5. Panel 6 and panel 0 are out of range: text written to them is
    // dropped, and reading them gives an empty string.
    bar.setPanelText(6, "nowhere");
    EXPECT_EQ(bar.PanelText(1), "たし算");
    EXPECT_EQ(bar.PanelText(5), "練習");
    EXPECT_EQ(bar.PanelText(0), "");
    EXPECT_EQ(bar.PanelText(6), "");
    // 495 twips is 33 pixels, so the bar spans the full 400-pixel width from y = 267 to the bottom
    // of the 300-pixel client.
    EXPECT_EQ(bar.geometry(), QRect(0, 300 - 33, 400, 33));
}

// The main window's bar: five panels along a client of its width.
class MainWindowBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client is 913 pixels wide, so each of the five panels gets roughly a fifth of that.
        client.resize(913, 300);
        bar.setHeight(495);
        client.show();
        QCoreApplication::processEvents();
    }

    QWidget client;
    rt::StatusBar bar{&client, 5};
};

// The sheet title with its blanks before "名前" shows whole in its fifth of the bar.
TEST_F(MainWindowBar, ALongPanelTextShowsWholeInSmallerType)
{
    // Thirteen ideographic spaces pad the gap before "名前", which makes the title too wide for its
    // panel at the bar's own type.
    const QString title = QStringLiteral("たしざん練習") + QString(13, QChar(0x3000)) + QStringLiteral("名前");
    bar.setPanelText(5, title);
    bar.setPanelText(1, QStringLiteral("たし算"));
    // The test expects the panel labels to be found in panel order, so index 4 is panel 5 and
    // index 0 is panel 1.
    const QList<QLabel *> panels = bar.findChildren<QLabel *>();
    ASSERT_EQ(panels.size(), 5);
    const QLabel *titlePanel = panels[4];
    const QLabel *operationPanel = panels[0];
    EXPECT_LE(QFontMetrics(titlePanel->font()).horizontalAdvance(title), titlePanel->contentsRect().width());
    // Fitting is done panel by panel: the short operation name keeps the bar's font size.
    EXPECT_EQ(operationPanel->font().pointSizeF(), bar.font().pointSizeF()) << "a short text keeps the bar's type";
}

// A title too long for one line even in the smallest legible type shows whole on the lines the
// panel's height holds, never under 6 points; a short text returns to one line.
TEST_F(MainWindowBar, ATitleTooLongForOneLineShowsWholeOnTwo)
{
    const QString title = QStringLiteral("小数のわり算の練習プリント（第三回）よく見て計算しよう　名前");
    bar.setPanelText(5, title);
    const QLabel *titlePanel = bar.findChildren<QLabel *>()[4];
    const QFontMetrics metrics(titlePanel->font());
    // Asserts the title is too long for one line even at the chosen size, so the word-wrap checks
    // below mean something.
    ASSERT_GT(metrics.horizontalAdvance(title), titlePanel->contentsRect().width()) << "the case needs two lines";
    EXPECT_GE(titlePanel->font().pointSizeF(), 6);
    EXPECT_TRUE(titlePanel->wordWrap());
    // Measures the wrapped text at the panel's content width and checks that all of its lines fit
    // the panel's height.
    const QRect shown = metrics.boundingRect(QRect(0, 0, titlePanel->contentsRect().width() - 2, 1000), Qt::TextWordWrap, title);
    EXPECT_LE(shown.height(), titlePanel->contentsRect().height());

    // A short text must switch word wrap off again.
    bar.setPanelText(5, QStringLiteral("練習"));
    EXPECT_FALSE(titlePanel->wordWrap());
}

TEST(StatusBars, CoverTheControlsBeneathThem)
{
    QWidget client;
    client.resize(400, 300);
    rt::Label beneath(&client);
    beneath.setBackColor(Qt::red);
    // 6000 by 4500 twips is 400 by 300 pixels, the whole client.
    beneath.Move(0, 0, 6000, 4500); // the whole client, bottom edge included
    // The bar is created after the label and must paint over its bottom 33 pixels.
    rt::StatusBar bar(&client, 2);
    bar.setHeight(495);

    const QImage shot = client.grab().toImage();
    const QPoint insideFirstPanel = bar.geometry().topLeft() + QPoint(40, bar.height() / 2);
    // A point 40 pixels into the bar and halfway down it must show the bar's own window colour and
    // not the red label.
    EXPECT_EQ(shot.pixelColor(insideFirstPanel).name(), bar.palette().color(QPalette::Window).name());
    EXPECT_EQ(shot.pixelColor(10, 10).name(), QColor(Qt::red).name()) << "the label itself is painted";
}

TEST(Timers, TickWhileEnabledWithAnInterval)
{
    QObject owner;
    // Interval 10 ms, created disabled, so no ticks come before setEnabled.
    rt::Timer timer(&owner, 10, false);
    int ticks = 0;
    timer.Tick.connect(&owner, [&] { ++ticks; });
    input::Wait(40);
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    // Waits until at least two ticks have arrived, which shows the timer repeats.
    EXPECT_TRUE(input::WaitFor([&] { return ticks >= 2; }));
    // An interval of 0 stops the timer even though it stays enabled.
    timer.setInterval(0);
    const int stoppedAt = ticks;
    input::Wait(40);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(TextBoxes, AKeyPressHandlerCanSwallowEnter)
{
    Host host;
    rt::TextBox box(&host.window);
    std::vector<int> codes;
    int changes = 0;
    // The code arrives by reference. Setting it to 0 swallows the key, so Enter never reaches the
    // box.
    box.KeyPress.connect(&host.window, [&](int &code) {
        codes.push_back(code);
        if (code == 13)
            code = 0;
    });
    box.Change.connect(&host.window, [&] { ++changes; });
    box.setFocus();
    input::Key(&box, Qt::Key_5, {}, "5");
    input::Key(&box, Qt::Key_Return, {}, "\r");
    // The digit arrives as its character code 53 and Enter as 13.
    EXPECT_EQ(codes, (std::vector<int>{'5', 13}));
    EXPECT_EQ(box.Text(), "5");
    // Only the "5" edited the text. The swallowed Enter caused no Change.
    EXPECT_EQ(changes, 1);
}

TEST(KeyCodes, QtKeysMapToVirtualKeyCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Keypad keys map to their own codes, different from the main-row digit keys: keypad 0 is 96
    // while main 5 is 53. A key with no mapping, such as Key_Ooblique, gives 0.
    const Case cases[] = {
        {Qt::Key_0, Qt::KeypadModifier, 96}, {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Slash, Qt::KeypadModifier, 111}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_5, Qt::NoModifier, 53}, {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_Backspace, Qt::NoModifier, 8}, {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_PageUp, Qt::NoModifier, 33}, {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_F1, Qt::NoModifier, 112}, {Qt::Key_Ooblique, Qt::NoModifier, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rt::VirtualKeyCode(c.key, c.modifiers), c.code) << c.key;
    // Shift counts 1 (as in the mouse test), so with Alt added the total of 5 gives Alt the value
    // 4.
    EXPECT_EQ(rt::ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
}

} // namespace
