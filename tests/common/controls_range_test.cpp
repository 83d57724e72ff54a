// What controls with a range or a limit accept and raise: sliders dragged by the teacher,
// progress bars, text boxes with a maximum length and pick-only combo boxes.

#include "common/controls.h"
#include "common/input_refusal.h"

#include "common/controls_test_input.h"
#include "support/shown_hint.h"
#include "support/ways_in.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QToolTip>
#include <QStyle>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// A shown window, so that mouse and keyboard reach its controls.
class Shown : public ::testing::Test {
protected:
    // The window is shown and waited for before any test runs; EXPECT lets the test go on and
    // report what it sees if showing failed.
    Shown()
    {
        window.resize(640, 480);
        EXPECT_TRUE(input::ShowAndWait(&window));
    }
    // Returns a callback that appends `entry` to this fixture's log, so handlers record only the
    // order in which events are raised.
    std::function<void()> note(const std::string &entry)
    {
        return [this, entry] { log.push_back(entry); };
    }

    QWidget window;
    // Each test compares the whole log, so events not expected and events out of order both fail.
    Entries log;
};

// ---- sliders

// A slider whose thumb a test can find.
class ThumbSlider : public rt::Slider {
public:
    using rt::Slider::Slider;
    // Fills a style option from the slider's present state and asks the style for the handle's
    // rectangle, so the point follows the value and the style's metrics.
    QPoint thumbCentre() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
};

class SliderTest : public Shown {
protected:
    SliderTest()
    {
        // 600, 600, 3000, 375 twips are 40, 40, 200, 25 pixels.
        slider.Move(600, 600, 3000, 375);
        slider.setMin(0);
        slider.setMax(10);
        slider.Change.connect(&window, note("Change"));
        slider.Scroll.connect(&window, note("Scroll"));
        slider.Click.connect(&window, note("Click"));
        // MouseUp's button, shift and x, y arguments are ignored; only its place in the order
        // counts.
        slider.MouseUp.connect(&window, [this](int, int, double, double) { log.push_back("MouseUp"); });
    }

    ThumbSlider slider{&window};
};

TEST_F(SliderTest, ADragReleasedOutsideRaisesScrollAndChangeThenMouseUpAndClick)
{
    const QPoint thumb = slider.thumbCentre();
    // 300 pixels past the right end and 80 below the thumb: the release lands outside the slider.
    const QPoint farRight(slider.width() + 300, thumb.y() + 80);
    input::Mouse(&slider, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    input::Mouse(&slider, QEvent::MouseMove, farRight, Qt::LeftButton);
    input::Mouse(&slider, QEvent::MouseButtonRelease, farRight, Qt::LeftButton);

    // Dragged past the right end, the value is held at Max (10).
    EXPECT_EQ(slider.Value(), 10);
    // Scroll comes from the drag and Change from the new value; MouseUp and Click still follow
    // although the release was outside.
    EXPECT_EQ(log, (Entries{"Scroll", "Change", "MouseUp", "Click"}));
}

TEST_F(SliderTest, KeysAndCodeChangeTheValueWithoutScrollOrClick)
{
    // With SmallChange 2, one Right arrow moves the value from 0 to 2.
    slider.setSmallChange(2);
    slider.SetFocus();
    input::Key(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.Value(), 2);
    slider.setValue(7);
    slider.setValue(99);
    EXPECT_EQ(slider.Value(), 10) << "held at Max";
    // The key, setValue(7) and setValue(99), which is held at 10, each raise Change; none raises
    // Scroll or Click.
    EXPECT_EQ(log, (Entries{"Change", "Change", "Change"}));
}

TEST_F(SliderTest, ALargeChangeIsTheStepOfAClickBesideTheThumb)
{
    // The default LargeChange is 5.
    EXPECT_EQ(slider.LargeChange(), 5);
    // Four pixels inside the right end, on the thumb's row, with the thumb at 0 on the left.
    const QPoint beside(slider.width() - 4, slider.thumbCentre().y());
    input::Click(&slider, beside);
    // One step of LargeChange (0 → 5), not a jump to the clicked point.
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_EQ(log, (Entries{"Change", "MouseUp", "Click"}));
}

// ---- progress bars

TEST(ProgressBars, KeepAMaximumAboveTheMinimumAndRefuseValuesOutsideTheRange)
{
    QWidget window;
    rt::ProgressBar bar(&window);
    // `act` returns false when the bar refuses; setMax returns nothing, so its lambdas return
    // true.
    struct Step {
        const char *name;
        std::function<bool()> act; // false when the bar refused
        bool accepted;
        int min, max, value;
    };
    // The steps share one bar and run in order: the maximum 30 pulls the value 60 down to 30, and
    // later the maximum −5 becomes Min + 1 = 11, which also pulls the value 30 down to 11.
    const Step steps[] = {
        {"a maximum of 0 is held at 1", [&] { bar.setMax(0); return true; }, true, 0, 1, 0},
        {"the value 1 fills it", [&] { return bar.setValue(1); }, true, 0, 1, 1},
        {"a value past the maximum is refused", [&] { return bar.setValue(2); }, false, 0, 1, 1},
        {"a wider bar keeps its value", [&] { bar.setMax(90); return true; }, true, 0, 90, 1},
        {"counting on", [&] { return bar.setValue(60); }, true, 0, 90, 60},
        {"a shorter bar brings the value down", [&] { bar.setMax(30); return true; }, true, 0, 30, 30},
        {"a negative value is refused", [&] { return bar.setValue(-1); }, false, 0, 30, 30},
        {"a minimum up to the maximum is refused", [&] { return bar.setMin(30); }, false, 0, 30, 30},
        {"a minimum below it is taken", [&] { return bar.setMin(10); }, true, 10, 30, 30},
        {"a maximum below the minimum is held above it", [&] { bar.setMax(-5); return true; }, true, 10, 11, 11},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.act(), step.accepted);
        EXPECT_EQ(bar.Min(), step.min);
        EXPECT_EQ(bar.Max(), step.max);
        EXPECT_EQ(bar.Value(), step.value);
    }
}

// ---- text box length

class TextLengthTest : public Shown {
protected:
    TextLengthTest()
    {
        box.Move(0, 0, 3000, 375);
        // Records the text at the moment Change is raised, so the log shows what each change left.
        box.Change.connect(&window, [this] { log.push_back("Change " + box.Text().toStdString()); });
    }
    // The first text, three characters, is within every limit set below until 3.
    rt::TextBox box{&window, QStringLiteral("はかり")};
};

TEST_F(TextLengthTest, AMaximumLengthCutsTheTextAndStopsTyping)
{
    // 0 is the default and means no limit.
    EXPECT_EQ(box.MaxLength(), 0);
    EXPECT_TRUE(box.setMaxLength(8));
    EXPECT_EQ(box.MaxLength(), 8);
    EXPECT_EQ(log, Entries{}) << "a text within the limit stays";

    // Ten characters are cut to eight; setting nine next is cut to the same "12345678", so the log
    // holds only one Change for both.
    box.setText(QStringLiteral("1234567890"));
    box.setText(QStringLiteral("123456789"));
    EXPECT_EQ(box.Text(), QStringLiteral("12345678"));

    box.SetFocus();
    // Moves the cursor to the end without selecting, so the typed "9" would be appended rather
    // than replace text.
    box.end(false);
    input::Type(&box, QStringLiteral("9"));
    EXPECT_EQ(box.Text(), QStringLiteral("12345678"));

    EXPECT_TRUE(box.setMaxLength(3));
    // The typed "9" raised nothing; shortening the limit to 3 cut the text to "123" and raised the
    // second Change.
    EXPECT_EQ(log, (Entries{"Change 12345678", "Change 123"}));

    EXPECT_TRUE(box.setMaxLength(0));
    box.setText(QStringLiteral("123456789012345678901234567890"));
    EXPECT_EQ(box.Text().size(), 30) << "0 is no limit";

    // A negative limit is refused and the previous limit, 0, stays.
    EXPECT_FALSE(box.setMaxLength(-1));
    EXPECT_EQ(box.MaxLength(), 0);
}

// ---- what a box declares it accepts

struct RangeCase {
    const char *name;
    rt::InputRange range;
    // The expected result of Characters(): the length of the longest value written out.
    int characters;
    // Values paired with whether Admits is expected to accept them.
    std::vector<std::pair<double, bool>> admits;
    const char *message;
};

// Lets googletest print a case by its name when a check fails.
void PrintTo(const RangeCase &c, std::ostream *out) { *out << c.name; }

class DeclaredRange : public ::testing::TestWithParam<RangeCase> {};

// The most characters are those of the longest value written with all its places; the message
// names the box and states the range as the declaration has it.
TEST_P(DeclaredRange, TakesItsLongestValueAndStatesItself)
{
    const RangeCase &c = GetParam();
    // 1 to 100 gives "100", 3 characters; 0 to 250 with one place gives "250.0", 5; −9999999 to
    // 9999999 with one place gives "-9999999.9", 10; Text(30) gives 30.
    EXPECT_EQ(c.range.Characters(), c.characters);
    for (const auto &[value, admitted] : c.admits)
        EXPECT_EQ(c.range.Admits(value), admitted) << value;
    EXPECT_EQ(rt::OutOfRangeMessage(QStringLiteral("箱"), c.range), QString::fromUtf8(c.message));
}

// The last argument names each instance by its case name.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DeclaredRange,
    ::testing::Values(
        RangeCase{"Whole", rt::InputRange::Number(1, 100), 3, {{1, true}, {100, true}, {0, false}, {101, false}, {2.5, false}},
                  "「箱」には 1 から 100 までの数を入れてください。"},
        RangeCase{"Tenths", rt::InputRange::Number(0, 250, 1), 5,
                  {{0, true}, {250, true}, {249.9, true}, {250.1, false}, {-0.1, false}, {12.55, false}},
                  "「箱」には 0 から 250 までの数（小数第1位まで）を入れてください。"},
        RangeCase{"Negative", rt::InputRange::Number(-9999999, 9999999, 1), 10,
                  {{-9999999, true}, {-9999999.9, false}, {1234567.8, true}, {1e25, false}},
                  "「箱」には -9999999 から 9999999 までの数（小数第1位まで）を入れてください。"},
        RangeCase{"Text", rt::InputRange::Text(30), 30, {{1, false}}, "「箱」は30文字までにしてください。"}),
    [](const auto &info) { return std::string(info.param.name); });

// A box's text read through its declaration, as the teacher sees it: one table per kind of
// number box (whole, tenths, negative tenths).
struct TypedCase {
    const char *typed;
    // Each optional is the expected result of Read for that range; nullopt means the text is
    // refused.
    std::optional<double> whole;    // Number(0, 100)
    std::optional<double> tenths;   // Number(0, 250, 1)
    std::optional<double> negative; // Number(-360, 360, 1)
};

TEST(TypedNumbers, AreReadAsTheTeacherSeesThemAndAnythingElseIsRefused)
{
    const rt::InputRange whole = rt::InputRange::Number(0, 100);
    const rt::InputRange tenths = rt::InputRange::Number(0, 250, 1);
    const rt::InputRange negative = rt::InputRange::Number(-360, 360, 1);
    // Full-width digits, point and minus read as their ASCII forms, and surrounding spaces,
    // full-width ones too, are dropped; exponents, letters and a second point are refused; "12.5"
    // fails the whole range for its place, "-30" fails both ranges that start at 0, and 101, 251
    // and 400 each pass only the ranges wide enough for them.
    const TypedCase cases[] = {
        {"12", 12, 12, 12},
        {"１２", 12, 12, 12},
        {"１２．５", std::nullopt, 12.5, 12.5},
        {"12.5", std::nullopt, 12.5, 12.5},
        {" 12 ", 12, 12, 12},
        {"\u3000１２\u3000", 12, 12, 12},
        {"－３０", std::nullopt, std::nullopt, -30},
        {"-30", std::nullopt, std::nullopt, -30},
        {"+7", 7, 7, 7},
        {"1e5", std::nullopt, std::nullopt, std::nullopt},
        {"１ｅ５", std::nullopt, std::nullopt, std::nullopt},
        {"12ab", std::nullopt, std::nullopt, std::nullopt},
        {"１２ab", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt, std::nullopt},
        {"12.25", std::nullopt, std::nullopt, std::nullopt},
        {"101", std::nullopt, 101, 101},
        {"251", std::nullopt, std::nullopt, 251},
        {"400", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const TypedCase &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(whole.Read(typed), c.whole) << c.typed;
        EXPECT_EQ(tenths.Read(typed), c.tenths) << c.typed;
        EXPECT_EQ(negative.Read(typed), c.negative) << c.typed;
        // Admits on a text agrees with Read finding a value in it.
        EXPECT_EQ(whole.Admits(typed), c.whole.has_value()) << c.typed;
    }
}

class TypingLimitTest : public Shown {
protected:
    TypingLimitTest()
    {
        box.Move(0, 0, 3000, 375);
        box.Change.connect(&window, [this] { log.push_back("Change " + box.Text().toStdString()); });
        // Focus is given here, so keys sent by every test reach the box.
        box.SetFocus();
    }
    void paste(QWidget *widget, const QString &text)
    {
        // Puts the text on the application's clipboard, replacing whatever it held, then presses
        // Ctrl+V on the widget.
        QGuiApplication::clipboard()->setText(text);
        input::Key(widget, Qt::Key_V, Qt::ControlModifier);
    }
    // A box with no caption, so its hints state the limit without naming the box.
    rt::TextBox box{&window};
};

TEST_F(TypingLimitTest, AKeystrokeBeyondThePlacesIsUndoneAndTheBoxSaysWhy)
{
    box.setAccepts(rt::InputRange::Number(-360, 360, 1));
    // Typed key by key: "12.2" is accepted and the last "5" would make two places, so that key is
    // undone.
    input::Type(&box, QStringLiteral("12.25"));
    EXPECT_EQ(box.Text(), QStringLiteral("12.2"));
    EXPECT_EQ(box.TypingHint(), QStringLiteral("-360 から 360 までの数（小数第1位まで）を入れてください。"));
    EXPECT_EQ(testsupport::HintShownAt(box), box.TypingHint());
    // The last Change logged was for "12.2", from the key before the refused one.
    EXPECT_EQ(log.back(), "Change 12.2") << "the refused key raised nothing";
}

TEST_F(TypingLimitTest, APasteBeyondTheLengthIsRefusedWholeAndTheBoxKeepsItsText)
{
    box.setAccepts(rt::InputRange::Text(30));
    box.setText(QStringLiteral("はかり"));
    box.end(false);
    log.clear();
    // Forty characters added to three would make 43, beyond 30, so the paste is refused whole
    // rather than cut to fit.
    paste(&box, QString(40, QChar(0x7DF4)));
    EXPECT_EQ(box.Text(), QStringLiteral("はかり"));
    EXPECT_EQ(box.TypingHint(), QStringLiteral("30文字までです。"));
    EXPECT_EQ(log, Entries{});

    // 3 + 27 = 30 characters, exactly the limit, so this paste goes in.
    paste(&box, QString(27, QChar(0x7DF4)));
    EXPECT_EQ(box.Text().size(), 30) << "a paste within the length goes in";
}

// Every way the teacher enters text passes the box's one gate: with the box full, one character
// more is refused whichever way it comes, and the box keeps its text and says why.
TEST_F(TypingLimitTest, EveryWayInIsRefusedBeyondTheLengthAndTheBoxKeepsItsText)
{
    box.setAccepts(rt::InputRange::Text(30));
    const QString full(30, QChar(0x7DF4));
    // Every way of entry is tried against the same full box, each starting from the same 30
    // characters.
    for (const testsupport::WayIn way : testsupport::WaysIn()) {
        SCOPED_TRACE(testsupport::WayName(way));
        box.setText(QString());
        box.setText(full);
        log.clear();
        testsupport::EnterBy(box, way, QStringLiteral("x"));
        EXPECT_EQ(box.Text(), full);
        EXPECT_EQ(box.TypingHint(), QStringLiteral("30文字までです。"));
        EXPECT_EQ(log, Entries{});
    }
}

// Undo and redo go only through texts the box accepted: a refused edit leaves nothing to redo.
TEST_F(TypingLimitTest, UndoAndRedoGoOnlyThroughAcceptedTexts)
{
    box.setAccepts(rt::InputRange::Number(0, 250, 1));
    // "12.3" is accepted; the following "4" would make two places and is refused.
    input::Type(&box, QStringLiteral("12.3"));
    input::Type(&box, QStringLiteral("4"));
    ASSERT_EQ(box.Text(), QStringLiteral("12.3"));
    input::Key(&box, Qt::Key_Z, Qt::ControlModifier);
    // Undo leaves 12.3 for an earlier accepted text.
    EXPECT_NE(box.Text(), QStringLiteral("12.3"));
    input::Key(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("12.3"));
    // A second redo finds nothing: the refused "12.34" never entered the history.
    input::Key(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("12.3"));
}

TEST_F(TypingLimitTest, AnInputMethodsFullWidthNumberIsTypedAndRead)
{
    // A range with one place, so "１２．５" is within it.
    box.setAccepts(rt::InputRange::Number(-9999999.9, 9999999.9, 1));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("１２．５"));
    QApplication::sendEvent(&box, &commit);
    // The box keeps the full-width characters as the input method committed them, and NumberShown
    // reads them as 12.5.
    EXPECT_EQ(box.Text(), QStringLiteral("１２．５"));
    EXPECT_EQ(rt::NumberShown(box), 12.5);
}

// A value from a file stays whole in its box: the declaration limits only what is typed. The
// teacher may shorten it, never lengthen it.
TEST_F(TypingLimitTest, TextFromCodeIsNeverCutAndCanOnlyBeShortened)
{
    box.setAccepts(rt::InputRange::Text(30));
    // Forty characters, beyond the declared 30, set from code as a value read from a file.
    const QString stored(40, QChar(0x540D));
    box.setText(stored);
    EXPECT_EQ(box.Text(), stored);
    box.end(false);
    input::Type(&box, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), stored);
    input::Key(&box, Qt::Key_Backspace);
    // Backspace removes one character, leaving 39, still beyond 30, and the edit is accepted.
    EXPECT_EQ(box.Text(), stored.left(39));
}

// The gate judges the text as an edit would leave it, whatever the edit does: a selection
// replaced by a text no longer than it is refused when the result is beyond the declaration.
struct EditCase {
    const char *name;
    rt::InputRange range;
    // Set from code, so it may already be beyond the declaration.
    QString held; // set from code, as a value read from a file
    int selectionStart;
    int selectionLength;
    QString pasted;
    QString after;
};

void PrintTo(const EditCase &c, std::ostream *out) { *out << c.name; }

// Combines the typing fixture, with its shown box and paste helper, with a parameter per edit
// case.
class EditJudgedAfter : public TypingLimitTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditJudgedAfter, OnTheTextItWouldLeave)
{
    const EditCase &c = GetParam();
    box.setAccepts(c.range);
    box.setText(c.held);
    // Selects `selectionLength` characters starting at `selectionStart`, so the paste replaces
    // them.
    box.setSelection(c.selectionStart, c.selectionLength);
    paste(&box, c.pasted);
    EXPECT_EQ(box.Text(), c.after);
    // The hint is checked only when the edit was refused and the text stayed as held.
    if (c.after == c.held) {
        EXPECT_EQ(testsupport::HintShownAt(box), rt::TypingLimitHint(c.range));
    }
}

// Forty characters, beyond Text(30); shared by the edit cases and the middle-button test.
const QString Stored40(40, QChar(0x540D));

INSTANTIATE_TEST_SUITE_P(
    Edits, EditJudgedAfter,
    ::testing::Values(
        EditCase{"AnglePlacesPastedOverAll", rt::InputRange::Number(-360, 360, 1), "123.4", 0, 5, "12.25", "123.4"},
        EditCase{"AngleWithinPlacesPastedOverAll", rt::InputRange::Number(-360, 360, 1), "123.4", 0, 5, "12.5", "12.5"},
        EditCase{"StoredTitlePastedOverAllBeyond", rt::InputRange::Text(30), Stored40, 0, 40, QString(35, QChar(0x7DF4)),
                 Stored40},
        EditCase{"StoredTitleSelectionReplacedStillBeyond", rt::InputRange::Text(30), Stored40, 3, 5, "x", Stored40},
        EditCase{"StoredTitlePastedOverAllWithin", rt::InputRange::Text(30), Stored40, 0, 40,
                 QString(30, QChar(0x7DF4)), QString(30, QChar(0x7DF4))}));

// What a file cannot hold on one line (a line break, a tab, a character outside code page 932)
// is refused by every way in: the box keeps its text and the hint on the screen says why. Keys
// enter the character alone; the other ways, a text carrying it inside.
struct CharacterCase {
    const char *name;
    // Entered alone by keys, or inside a longer text by every other way.
    QString character;
    // The hint expected on the screen after the refusal.
    QString hint;
};

void PrintTo(const CharacterCase &c, std::ostream *out) { *out << c.name; }

class CharacterRefused : public TypingLimitTest, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterRefused, ByEveryWayInWithTheHintOnTheScreen)
{
    const CharacterCase &c = GetParam();
    box.setAccepts(rt::InputRange::Text(30));
    for (const testsupport::WayIn way : testsupport::WaysIn()) {
        SCOPED_TRACE(testsupport::WayName(way));
        box.setText(QStringLiteral("はかり"));
        log.clear();
        // Keys carry only the character itself; the other ways carry it between two words, so the
        // whole text is refused for one character inside it.
        const QString entered = way == testsupport::WayIn::Keys
                                    ? c.character
                                    : QStringLiteral("たしざん") + c.character + QStringLiteral("れんしゅう");
        testsupport::EnterBy(box, way, entered);
        EXPECT_EQ(box.Text(), QStringLiteral("はかり"));
        EXPECT_EQ(testsupport::HintShownAt(box), c.hint);
        // A refused entry raises no Change.
        EXPECT_EQ(log, Entries{});
    }
}

// Line breaks, tab and escape share one hint; a character refused on its own is named inside its
// hint.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterRefused,
    ::testing::Values(CharacterCase{"LineFeed", "\n", "改行やタブは入れられません。"},
                      CharacterCase{"CarriageReturnLineFeed", "\r\n", "改行やタブは入れられません。"},
                      CharacterCase{"CarriageReturn", "\r", "改行やタブは入れられません。"},
                      CharacterCase{"Tab", "\t", "改行やタブは入れられません。"},
                      CharacterCase{"Escape", QString(QChar(0x1B)), "改行やタブは入れられません。"},
                      CharacterCase{"AccentedLetter", QStringLiteral("é"), "「é」は入れられない文字です。"},
                      CharacterCase{"Emoji", QString::fromUtf8("\xF0\x9F\x98\x80"),
                                    QString::fromUtf8("「\xF0\x9F\x98\x80」は入れられない文字です。")}));

// A line copied from a document ends with its line break: a paste or a drop takes the line
// without it.
TEST_F(TypingLimitTest, ALineCopiedWithItsLineBreakIsTakenWithoutIt)
{
    box.setAccepts(rt::InputRange::Text(30));
    for (const testsupport::WayIn way : testsupport::WaysIn()) {
        // Keys are left out: a line break typed alone is refused, as the character cases above
        // show.
        if (way == testsupport::WayIn::Keys)
            continue;
        for (const char *lineBreak : {"\n", "\r\n", "\r"}) {
            // The trace names the way and the line break's length in characters.
            SCOPED_TRACE(testsupport::WayName(way) + " " + std::to_string(std::strlen(lineBreak)));
            box.setText(QStringLiteral("さんすう"));
            testsupport::EnterBy(box, way, QStringLiteral("たしざん") + QString::fromLatin1(lineBreak));
            // The break is dropped and the line is appended to the text already there.
            EXPECT_EQ(box.Text(), QStringLiteral("さんすうたしざん"));
            // Nothing was refused, so no hint shows.
            EXPECT_EQ(testsupport::HintShownAt(box), QString());
        }
    }
}

// The context menu's paste refused beyond the length shows its hint on the screen, still there
// once the menu has closed.
TEST_F(TypingLimitTest, TheContextMenusPasteRefusedShowsItsHintOnTheScreen)
{
    box.setAccepts(rt::InputRange::Text(30));
    box.setText(QString(30, QChar(0x7DF4)));
    testsupport::EnterBy(box, testsupport::WayIn::ContextMenuPaste, QStringLiteral("x"));
    // Lets the menu close and queued events run before the text and the hint are checked.
    QApplication::processEvents();
    EXPECT_EQ(box.Text(), QString(30, QChar(0x7DF4)));
    EXPECT_EQ(testsupport::HintShownAt(box), QStringLiteral("30文字までです。"));
}

// A value from a file stays whole, but what the teacher adds to it passes the gate, by the
// middle button as by any way.
TEST_F(TypingLimitTest, AMiddleButtonPasteIntoAStoredTextPassesTheGate)
{
    box.setAccepts(rt::InputRange::Text(30));
    // Forty and exactly thirty stored characters: adding "x" gives 41 or 31, both beyond 30.
    for (const QString &stored : {Stored40, QString(30, QChar(0x540D))}) {
        box.setText(stored);
        testsupport::EnterBy(box, testsupport::WayIn::MiddleButtonPaste, QStringLiteral("x"));
        EXPECT_EQ(box.Text(), stored);
        EXPECT_EQ(testsupport::HintShownAt(box), QStringLiteral("30文字までです。"));
    }
}

TEST_F(Shown, AComboTakesItsStoredTextWholeAndRefusesTypingBeyondItsDeclaration)
{
    rt::ComboBox combo(&window);
    combo.Move(0, 0, 3000, 375);
    combo.setAccepts(rt::InputRange::Text(20));
    const QString stored(40, QChar(0x540D));
    // Forty characters from code are kept whole although the declaration allows 20.
    combo.setText(stored);
    EXPECT_EQ(combo.Text(), stored);

    combo.setText(QString());
    combo.SetFocus();
    input::Type(combo.lineEdit(), QString(21, QLatin1Char('a')));
    // Typed key by key, the 21st character is refused and 20 stay.
    EXPECT_EQ(combo.Text(), QString(20, QLatin1Char('a')));
    EXPECT_EQ(combo.TypingHint(), QStringLiteral("20文字までです。"));
}

TEST_F(Shown, AComboThatTakesARowOfItsListRefusesAnyOtherTextTheTeacherTypes)
{
    rt::ComboBox combo(&window, QStringLiteral("モード選択"));
    combo.Move(0, 0, 3000, 375);
    for (const char *op : {"＋", "－"})
        combo.AddItem(QString::fromUtf8(op));
    combo.setAcceptsListTexts();
    // The caption "モード選択" set as the box's text is not refused, though it is no row.
    EXPECT_EQ(rt::UnlistedTextRefusal(combo), std::nullopt) << "a prompt set by the window";
    combo.SetFocus();
    // Selecting all first makes each committed text replace the whole box.
    combo.lineEdit()->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("算"));
    QApplication::sendEvent(combo.lineEdit(), &typed);
    // The refusal names the box by its caption and quotes the text typed.
    EXPECT_EQ(rt::UnlistedTextRefusal(combo), QStringLiteral("「モード選択」の「算」は一覧にありません。一覧から選んでください。"));
    combo.lineEdit()->selectAll();
    QInputMethodEvent row;
    row.setCommitString(QStringLiteral("－"));
    QApplication::sendEvent(combo.lineEdit(), &row);
    EXPECT_EQ(rt::UnlistedTextRefusal(combo), std::nullopt) << "a row typed";
}

// A typed text that shows a row, in full-width digits, is that row; one that shows none is
// refused, naming the box by its caption.
TEST_F(Shown, ARowTypedInFullWidthIsTheRowPicked)
{
    // The caption "0" is also a row.
    rt::ComboBox combo(&window, QStringLiteral("0"));
    combo.Move(0, 0, 3000, 375);
    for (const char *row : {"0", "45", "90"})
        combo.AddItem(QString::fromUtf8(row));
    // The name given here, not the caption, is what the refusal quotes.
    combo.setAcceptsListTexts(QStringLiteral("始線(度)"));
    combo.SetFocus();
    const struct {
        const char *typed;
        const char *read;
        int row;
        std::optional<QString> refusal;
    } cases[] = {
        {"90", "90", 2, std::nullopt},
        {"９０", "90", 2, std::nullopt},
        {"４５", "45", 1, std::nullopt},
        {"９１", "９１", -1, QStringLiteral("「始線(度)」の「９１」は一覧にありません。一覧から選んでください。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        combo.lineEdit()->selectAll();
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8(c.typed));
        QApplication::sendEvent(combo.lineEdit(), &typed);
        EXPECT_EQ(combo.Text(), QString::fromUtf8(c.read));
        EXPECT_EQ(combo.ListIndex(), c.row);
        EXPECT_EQ(rt::UnlistedTextRefusal(combo), c.refusal);
    }
}

// ---- pick-only combo boxes

class PickOnlyComboTest : public Shown {
protected:
    PickOnlyComboTest()
    {
        // 1215 × 300 twips are 81 × 20 pixels; DropdownList makes the box pick-only.
        combo.Move(0, 0, 1215, 300);
        combo.setStyle(rt::ComboStyle::DropdownList);
        for (const char *item : {"広い", "普通", "狭い"})
            combo.AddItem(QString::fromUtf8(item));
        combo.Change.connect(&window, note("Change"));
        // Records the box's text when Click is raised, so each entry shows which row was shown.
        combo.Click.connect(&window, [this] { log.push_back("Click " + combo.Text().toStdString()); });
    }
    void pickRow(int row)
    {
        // Opens the list and waits until it is shown before clicking into it.
        combo.showPopup();
        QAbstractItemView *view = combo.view();
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(input::WaitFor([view] { return view->isVisible(); }));
        // Clicks the centre of the row's rectangle, in the view's viewport coordinates.
        input::Click(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    }

    rt::ComboBox combo{&window};
};

TEST_F(PickOnlyComboTest, StartsShowingNothingAndTakesNoTyping)
{
    EXPECT_EQ(combo.Style(), rt::ComboStyle::DropdownList);
    EXPECT_EQ(combo.Text(), QString());
    EXPECT_EQ(combo.ListIndex(), -1);

    combo.SetFocus();
    input::Type(&combo, QStringLiteral("xyz"));
    // Typed keys do not put their text in a pick-only box.
    EXPECT_FALSE(combo.Text().contains(QStringLiteral("xyz")));
    EXPECT_EQ(log, Entries{}) << "typing raises no Change";
}

TEST_F(PickOnlyComboTest, APickRaisesClickAlsoForTheSameRow)
{
    pickRow(1);
    // The same row picked again raises Click again.
    pickRow(1);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(log, (Entries{"Click 普通", "Click 普通"}));
}

TEST_F(PickOnlyComboTest, TextFromCodeSelectsItsRowOrIsRefused)
{
    struct Step {
        const char *text;
        bool accepted;
        int listIndex;
        Entries raised;
    };
    // The steps share one box in order: the same text twice raises Click once, an unknown text is
    // refused and keeps row 2, and the empty text is accepted, shows no row and raises Click with
    // an empty text.
    const Step steps[] = {
        {"狭い", true, 2, {"Click 狭い"}},
        {"狭い", true, 2, {}},
        {"マス目幅", false, 2, {}},
        {"", true, -1, {"Click "}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.text);
        log.clear();
        EXPECT_EQ(combo.setText(QString::fromUtf8(step.text)), step.accepted);
        EXPECT_EQ(combo.ListIndex(), step.listIndex);
        EXPECT_EQ(log, step.raised);
    }
    log.clear();
    // Follows the same rules as setText but raises no event.
    EXPECT_FALSE(combo.setTextSilently(QStringLiteral("マス目幅")));
    EXPECT_TRUE(combo.setTextSilently(QStringLiteral("広い")));
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(log, Entries{});
}

TEST_F(PickOnlyComboTest, AListIndexShowsThatRowAlsoAmongRowsOfTheSameText)
{
    // A second row with the text of row 0 is added at index 3.
    combo.AddItem(QStringLiteral("広い"));
    EXPECT_TRUE(combo.setListIndex(3));
    // ListIndex reports the row chosen, 3, not the first row with the same text.
    EXPECT_EQ(combo.ListIndex(), 3);
    EXPECT_EQ(log, Entries{"Click 広い"});
}

TEST_F(PickOnlyComboTest, RowsAddedOrRemovedKeepTheShownRowOrShowNothing)
{
    rt::ComboBox empty(&window);
    empty.setStyle(rt::ComboStyle::DropdownList);
    empty.AddItem(QStringLiteral("1"));
    // Adding a row to an empty pick-only box does not show it.
    EXPECT_EQ(empty.ListIndex(), -1) << "the first row added is not shown";

    combo.setListIndex(1);
    log.clear();
    // A row put in front shifts the shown row from 1 to 2, keeping its text.
    combo.AddItem(QStringLiteral("とても広い"), 0);
    EXPECT_EQ(combo.Text(), QStringLiteral("普通"));
    EXPECT_EQ(combo.ListIndex(), 2);
    // Removing row 0 brings "普通" back to row 1.
    combo.RemoveItem(0);
    EXPECT_EQ(combo.Text(), QStringLiteral("普通"));
    combo.RemoveItem(1);
    EXPECT_EQ(combo.ListIndex(), -1) << "its row removed, the box shows nothing";
    EXPECT_EQ(combo.Text(), QString());
    // No row added or removed raised Change or Click.
    EXPECT_EQ(log, Entries{});
}

TEST_F(PickOnlyComboTest, TurningTypableAndBackKeepsTheTextItCanShow)
{
    combo.setText(QStringLiteral("普通"));
    // Turned typable, the box keeps the text it showed.
    combo.setStyle(rt::ComboStyle::DropdownCombo);
    EXPECT_EQ(combo.Text(), QStringLiteral("普通"));
    log.clear();
    combo.SetFocus();
    combo.lineEdit()->selectAll();
    // Replaces the whole text with "5", a text that is no row.
    input::Type(combo.lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(log, Entries{"Change"}) << "the typable box raises Change again";

    combo.setStyle(rt::ComboStyle::DropdownList);
    // Turned pick-only again, a text that matches no row is dropped and the box shows nothing.
    EXPECT_EQ(combo.Text(), QString()) << "\"5\" is no row";
}

} // namespace
