// The pattern labels and pattern edit mode on the real window, offscreen: what a
// label click draws and leaves behind in each mode, entering and leaving edit mode,
// the edit-end button's question, and every built-in pattern clicked in turn.
#include "common/colors.h"
#include "generation/fraction_panel.h"
#include "main_window_fixture.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Operation indexes as Choose takes them, matching the status bar names the tests check (たし算 for
// 0).
constexpr int Addition = 0;
constexpr int Subtraction = 1;
constexpr int Fractions = 6;

// Planted in Label13 before a click to show whether the click clears it.
const QString SavedText = QStringLiteral("変更は保存されました。");
const QString SaveQuestion = QStringLiteral("変更を保存しますか？");

class PatternLabelTest : public MainWindowTest {
protected:
    // Counts labels with a single border; after a click, exactly the clicked label should have
    // one.
    static int BorderedLabels()
    {
        int bordered = 0;
        for (int i = 0; i < 12; ++i)
            bordered += Main().Label1[i]->BorderStyle() == rt::Border::FixedSingle ? 1 : 0;
        return bordered;
    }
};

// ---- The click in each mode

enum class SetKind { Integer, FractionArithmetic, Reduction, Ratio };

struct ClickCase {
    const char *name;
    bool editMode;
    SetKind kind;
};

class LabelClickTest : public PatternLabelTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(LabelClickTest, DrawsTheSetOfItsKindAndLeavesTheStateLabels)
{
    const ClickCase c = GetParam();
    const bool fraction = c.kind != SetKind::Integer;
    // Integer cases use subtraction pattern 4. Fraction kinds use the fraction operation, with
    // pattern 11 for ratios and pattern 4 otherwise.
    const int operation = fraction ? Fractions : Subtraction;
    const int pattern = c.kind == SetKind::Ratio ? 11 : 4;
    Choose(operation);
    if (c.editMode)
        Main().pmk_Click();
    // Ticking Check54 turns pattern 4 of fractions into reduction problems.
    if (c.kind == SetKind::Reduction)
        Main().Fractions->Check54->setValue(1);
    // One old row in each list, plus planted captions in Label13 and Label14, show what the click
    // clears.
    FillLists({QStringLiteral("old problem")}, {QStringLiteral("old answer")});
    Main().Label13->setCaption(SavedText);
    Main().Label14->setCaption(HelpShownHint);

    Main().Label1_Click(pattern);

    const QStringList problems = Rows(*Main().List1);
    const QStringList answers = Rows(*Main().List2);
    EXPECT_EQ(Main().SelectedPattern(), pattern);
    EXPECT_EQ(Main().Label8->Caption(), QString::number(pattern));
    EXPECT_EQ(BorderedLabels(), 1);
    EXPECT_EQ(Main().Label1[pattern]->BorderStyle(), rt::Border::FixedSingle);
    EXPECT_TRUE(Main().Menu(QStringLiteral("clkDout")).Enabled());
    // In edit mode a click marks the selection as not registered; in normal mode Label12 stays
    // empty.
    EXPECT_EQ(Main().Label12->Caption(), c.editMode ? NotRegisteredText : QString());
    if (c.editMode) {
        // In edit mode Combo12 takes the label's name so it can be edited.
        EXPECT_EQ(Main().Combo12->Text(), Main().Label1[pattern]->Caption());
    }

    switch (c.kind) {
    case SetKind::Integer:
        // In edit mode the lists are emptied and nothing is drawn; the test button draws.
        EXPECT_EQ(problems.size(), c.editMode ? 0 : 12);
        EXPECT_EQ(answers.size(), problems.size());
        for (const QString &problem : problems)
            EXPECT_TRUE(problem.contains(QStringLiteral("－"))) << problem.toStdString();
        EXPECT_EQ(Main().Label13->Caption(), QString());
        EXPECT_EQ(Main().Label14->Caption(), ProblemListHint);
        // Only integer clicks record the pattern as last clicked; fraction clicks leave it at 0.
        EXPECT_EQ(Main().LastClickedPattern(), pattern);
        break;
    case SetKind::FractionArithmetic:
    case SetKind::Reduction:
    case SetKind::Ratio: {
        // Also in edit mode, and the click ends with the set.
        ASSERT_EQ(problems.size(), 10);
        const QString mark = c.kind == SetKind::Ratio ? QStringLiteral("：") : QStringLiteral("/");
        for (const QString &problem : problems)
            EXPECT_TRUE(problem.contains(mark)) << problem.toStdString();
        if (c.kind == SetKind::Reduction) {
            // A reduction problem ends in ＝, and its answer is only in List2.
            EXPECT_TRUE(problems[0].endsWith(QStringLiteral("＝")));
        }
        // The fraction rows the window keeps match both lists row for row.
        EXPECT_TRUE(gen::RowsMatchLists(Main().FractionProblemRows(), {problems, answers}));
        EXPECT_EQ(Main().Label13->Caption(), SavedText);
        EXPECT_EQ(Main().Label14->Caption(), HelpShownHint);
        EXPECT_EQ(Main().LastClickedPattern(), 0);
        break;
    }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Each instance is named by its case, for example EditRatio.
INSTANTIATE_TEST_SUITE_P(Modes, LabelClickTest,
                         ::testing::Values(ClickCase{"NormalInteger", false, SetKind::Integer},
                                           ClickCase{"EditInteger", true, SetKind::Integer},
                                           ClickCase{"NormalFraction", false, SetKind::FractionArithmetic},
                                           ClickCase{"EditFraction", true, SetKind::FractionArithmetic},
                                           ClickCase{"NormalReduction", false, SetKind::Reduction},
                                           ClickCase{"EditRatio", true, SetKind::Ratio}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PatternLabelTest, ClickingTheSameLabelAgainDrawsAnotherSet)
{
    Choose(Subtraction);
    Main().Label1_Click(4);
    const QStringList first = Rows(*Main().List1);
    // A second click on the same label draws again instead of keeping the set; the border stays on
    // that one label.
    Main().Label1_Click(4);
    EXPECT_EQ(Main().List1->ListCount(), 12);
    EXPECT_NE(Rows(*Main().List1), first);
    EXPECT_EQ(BorderedLabels(), 1);
}

// ---- Entering and leaving edit mode

TEST_F(PatternLabelTest, EnteringAndLeavingEditModeSwitchTheWholeWindow)
{
    Choose(Addition);
    Main().Label1_Click(0);
    const double normalHeight = Main().ClientHeight();
    // An emptied operator shows that entering edit mode puts "＋" back.
    Main().Panel->Combo7->setText(QString());

    Main().pmk_Click();

    EXPECT_TRUE(Main().EditMode());
    // Edit mode makes the client area taller; leaving it gives back exactly the earlier height.
    EXPECT_GT(Main().ClientHeight(), normalHeight);
    EXPECT_FALSE(Main().Menu(QStringLiteral("pmk")).Enabled());
    EXPECT_TRUE(Main().Menu(QStringLiteral("pme")).Enabled());
    EXPECT_TRUE(Main().Menu(QStringLiteral("ebb")).Enabled());
    EXPECT_FALSE(Main().Command1->Enabled());
    EXPECT_TRUE(Main().Line2->Visible());
    EXPECT_TRUE(Main().Label18->Visible());
    EXPECT_FALSE(Main().Label19->Visible());
    EXPECT_FALSE(Main().Image1->Visible());
    EXPECT_TRUE(Main().Image2->Visible());
    EXPECT_FALSE(Main().Image3->Visible());
    EXPECT_EQ(Main().CountPrint->PrintLayout, gen::LayoutWrittenSheet);
    EXPECT_EQ(Main().Panel->Combo7->Text(), QStringLiteral("＋")); // an empty operator becomes "＋"
    EXPECT_EQ(StatusPanel(1), QStringLiteral("たし算"));
    EXPECT_EQ(StatusPanel(2), QStringLiteral("４×３マス"));
    EXPECT_EQ(StatusPanel(4), QStringLiteral("筆算用印刷"));
    EXPECT_EQ(StatusPanel(5), Main().Combo13->Text());
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Main().Label1[i]->Visible()) << i; // the unnamed ones too

    // Setting ÷ and 24問 before leaving shows that the remainder frame follows the operator and the
    // count is reset to １２問.
    Main().Panel->Combo7->setText(QStringLiteral("÷"));
    Main().StatusBar1->setPanelText(3, QStringLiteral("24問"));
    Main().pme_Click();

    EXPECT_FALSE(Main().EditMode());
    EXPECT_DOUBLE_EQ(Main().ClientHeight(), normalHeight);
    EXPECT_TRUE(Main().Menu(QStringLiteral("pmk")).Enabled());
    EXPECT_FALSE(Main().Menu(QStringLiteral("pme")).Enabled());
    EXPECT_FALSE(Main().Menu(QStringLiteral("ebb")).Enabled());
    EXPECT_TRUE(Main().Command1->Enabled());
    EXPECT_FALSE(Main().Label18->Visible());
    EXPECT_TRUE(Main().Label19->Visible());
    EXPECT_TRUE(Main().Image1->Visible());
    EXPECT_FALSE(Main().Image2->Visible());
    EXPECT_TRUE(Main().Image3->Visible());
    EXPECT_TRUE(Main().Panel->Frame3->Visible()); // the operator reads "÷"
    EXPECT_EQ(StatusPanel(3), QStringLiteral("１２問"));
    EXPECT_FALSE(Main().Label1[11]->Visible()); // unnamed
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PatternLabelTest, LeavingEditModeWithUnsavedRegistrationsAsksAndWritesOnYes)
{
    Choose(Addition);
    Main().Image1_Click();
    // Only PatternLines[1] in memory gets the new name, and Label13 says changes are unsaved, so
    // leaving edit mode must ask.
    PatternStore::PatternLines[1].replace(QStringLiteral("1桁＋1桁（繰り上がりなし）"), QStringLiteral("登録した名前"));
    Main().Label13->setCaption(UnsavedPatternsText);
    boxes.queueAnswer(rt::MsgResult::Yes);

    Main().Image2_Click();

    EXPECT_EQ(boxes.texts(), QStringList{SaveQuestion});
    EXPECT_FALSE(Main().EditMode());
    EXPECT_TRUE(Main().Image1->Visible());
    EXPECT_TRUE(Main().Image3->Visible());
    // Finding the name's CP932 bytes in the file shows the Yes answer wrote PatternLines.
    EXPECT_TRUE(ReadBytes(QStringLiteral("sansup.txt")).contains(rt::EncodeCp932(QStringLiteral("登録した名前")).value()));
    // Label13 keeps its text, so the file was written but not read back.
    EXPECT_EQ(Main().Label13->Caption(), UnsavedPatternsText); // the file was not read again
}

TEST_F(PatternLabelTest, LeavingForTheHelpTakesTheHelpsHeightAndPaleList)
{
    Choose(Addition);
    Main().pmk_Click();
    const double editHeight = Main().ClientHeight();

    // The help sets its own, smaller height and List1's pale green (0xC0FFC0); Label18 stays
    // visible because the help sets the mode labels itself.
    Main().LeaveEditModeForHelp();

    EXPECT_FALSE(Main().EditMode());
    EXPECT_LT(Main().ClientHeight(), editHeight);
    EXPECT_TRUE(Main().Command1->Enabled());
    EXPECT_EQ(Main().List1->BackColor(), rt::FromVbColor(0xC0FFC0));
    EXPECT_TRUE(Main().Label18->Visible()); // the help sets the mode labels itself
}

// ---- The edit-end button "編集終了"

class FakeRegistration : public EditEndRegistration {
public:
    // Records every call in order so tests can check the edit-end sequence; ready decides whether
    // the checks pass.
    bool ReadyToStore() override
    {
        calls << QStringLiteral("ReadyToStore");
        return ready;
    }
    void RegisterPattern() override { calls << QStringLiteral("RegisterPattern"); }
    bool SaveAndReloadPatterns() override
    {
        calls << QStringLiteral("SaveAndReloadPatterns");
        // Saving succeeds every time in this fake.
        return true;
    }
    bool PatternDeleted() const override { return deleted; }
    void SetPatternDeleted(bool on) override { deleted = on; }

    bool ready = true;
    bool deleted = false;
    QStringList calls;
};

struct EditEndCase {
    const char *name;
    bool notRegistered; // Label12 reads "変更は登録されていません"
    bool deleted;       // PatternDeleted
    bool unsaved;       // Label13 reads "変更は保存されていません"
    // The result the table expects: whether the edit-end question is shown.
    bool asks;
};

class EditEndQuestionTest : public PatternLabelTest, public ::testing::WithParamInterface<EditEndCase> {};

TEST_P(EditEndQuestionTest, AsksOnlyForUnregisteredOrUnsavedChanges)
{
    const EditEndCase c = GetParam();
    FakeRegistration registration;
    registration.deleted = c.deleted;
    Main().SetEditEndRegistration(&registration);
    Choose(Addition);
    Main().pmk_Click();
    Main().Label1_Click(3);
    Main().Label12->setCaption(c.notRegistered ? NotRegisteredText : QStringLiteral("変更は登録されました"));
    Main().Label13->setCaption(c.unsaved ? UnsavedPatternsText : QString());
    // No to the question stores nothing, and edit mode still ends.
    boxes.queueAnswer(rt::MsgResult::No);

    Main().Command7_Click();

    EXPECT_EQ(boxes.shown().size(), c.asks ? 1u : 0u);
    EXPECT_TRUE(registration.calls.isEmpty()); // No stores nothing
    // PatternDeleted is cleared only when no question was shown; after a No it stays as it was.
    EXPECT_EQ(registration.deleted, c.deleted && !c.asks);
    EXPECT_FALSE(Main().EditMode());
    EXPECT_EQ(Main().Label12->Caption(), QString());
    EXPECT_EQ(Main().Label13->Caption(), QString());
    EXPECT_EQ(BorderedLabels(), 0);
    EXPECT_TRUE(Main().Units->Option34->Value());
    EXPECT_TRUE(Main().Image3->Visible());
    Main().SetEditEndRegistration(nullptr);
}

// A label not registered asks unless a pattern was deleted; unsaved changes ask whatever else
// holds; with nothing pending there is no question.
INSTANTIATE_TEST_SUITE_P(States, EditEndQuestionTest,
                         ::testing::Values(EditEndCase{"NotRegistered", true, false, false, true},
                                           EditEndCase{"NotRegisteredAfterDeletion", true, true, false, false},
                                           EditEndCase{"UnsavedAfterDeletion", true, true, true, true},
                                           EditEndCase{"Unsaved", false, false, true, true},
                                           EditEndCase{"NothingPending", false, true, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PatternLabelTest, EditEndYesRegistersAndSavesAfterTheRegisterButtonsChecks)
{
    FakeRegistration registration;
    Main().SetEditEndRegistration(&registration);
    Choose(Addition);
    Main().pmk_Click();
    Main().Label1_Click(3);
    boxes.queueAnswer(rt::MsgResult::Yes);

    Main().Command7_Click();

    // Yes runs the register button's check first, then registers, then saves and reloads, in that
    // order.
    EXPECT_EQ(registration.calls,
              QStringList({"ReadyToStore", "RegisterPattern", "SaveAndReloadPatterns"}));
    EXPECT_FALSE(Main().EditMode());
    Main().SetEditEndRegistration(nullptr);
}

// A failed check (carry against digits, no name) has told the teacher why; nothing is
// stored and the panel stays open for the correction.
TEST_F(PatternLabelTest, EditEndYesStaysInEditModeWhenTheChecksFail)
{
    FakeRegistration registration;
    registration.ready = false;
    registration.deleted = true;
    Main().SetEditEndRegistration(&registration);
    Choose(Addition);
    Main().pmk_Click();
    Main().Label1_Click(3);
    Main().Label13->setCaption(UnsavedPatternsText);
    boxes.queueAnswer(rt::MsgResult::Yes);

    Main().Command7_Click();

    // A failed check stops before RegisterPattern; edit mode, its screen, Label12 and the deleted
    // flag are all kept.
    EXPECT_EQ(registration.calls, QStringList{"ReadyToStore"});
    EXPECT_TRUE(Main().EditMode());
    EXPECT_TRUE(Main().Label18->Visible());
    EXPECT_FALSE(Main().Image3->Visible());
    EXPECT_EQ(Main().Label12->Caption(), NotRegisteredText);
    EXPECT_TRUE(registration.deleted);
    Main().SetEditEndRegistration(nullptr);
}

// ---- Every built-in pattern

struct Operands {
    long long a = 0;
    long long b = 0;
};

// The two operands of a whole-number problem line "A＋B" or "A－B" as digit values
// (the decimal point dropped by the operand's divisor); none for any other line.
std::optional<Operands> OperandsOf(const QString &problem, const QString &op, int divisorA, int divisorB)
{
    // Splitting "12－5" on "－" gives two parts; a line with another operator gives one, and so no
    // operands.
    const QStringList parts = problem.split(op);
    if (parts.size() != 2)
        return std::nullopt;
    bool aRead = false;
    bool bRead = false;
    const double a = parts[0].toDouble(&aRead);
    const double b = parts[1].toDouble(&bRead);
    if (!aRead || !bRead)
        return std::nullopt;
    // Multiplying by the divisor removes the decimal point: with divisor 10, "1.5" becomes 15.
    return Operands{std::llround(a * divisorA), std::llround(b * divisorB)};
}

// DigitAt(345, 1) = 345 / 10 % 10 = 4.
long long DigitAt(long long value, int place) { return value / static_cast<long long>(std::pow(10, place)) % 10; }

// Whether the written calculation carries (addition) or borrows (subtraction) out of
// the ones (place 0), tens (1) and hundreds (2) column.
std::array<bool, 3> CarriesOf(const Operands &operands, bool addition)
{
    std::array<bool, 3> carries{};
    int carry = 0;
    for (int place = 0; place < 3; ++place) {
        const long long a = DigitAt(operands.a, place);
        const long long b = DigitAt(operands.b, place);
        // Addition carries when the column sum plus carry-in reaches 10. Subtraction borrows when
        // the top digit minus borrow-in is below the bottom digit. For 47 + 38, the ones give 15
        // (carry), the tens 4 + 3 + 1 = 8 (none) and the hundreds 0 (none).
        carries[place] = addition ? a + b + carry >= 10 : a - carry < b;
        carry = carries[place] ? 1 : 0;
    }
    return carries;
}

// Each code character (hundreds, tens, ones): "1" a carry, "2" none, "3" either.
bool MeetsCarryCode(const std::array<bool, 3> &carries, const QString &code)
{
    for (int place = 0; place < 3; ++place) {
        // The code is written hundreds first, so place 0 (ones) reads code[2]; for example "211"
        // requires carries in the ones and tens and none in the hundreds.
        const QChar required = code[2 - place];
        if ((required == u'1' && !carries[place]) || (required == u'2' && carries[place]))
            return false;
    }
    return true;
}

TEST_F(PatternLabelTest, EveryBuiltInPatternDrawsItsSetWithoutAMessage)
{
    for (int operation = 0; operation < 9; ++operation) {
        Choose(operation);
        for (int pattern = 0; pattern < 12; ++pattern) {
            const QString where = QStringLiteral("pattern %1 of operation %2").arg(pattern).arg(operation);
            SCOPED_TRACE(where.toStdString());
            Main().Label1_Click(pattern);

            const QStringList problems = Rows(*Main().List1);
            const QStringList answers = Rows(*Main().List2);
            // Fraction mode draws 10 problems; integer mode draws LastProblemIndex + 1.
            const int expected = Main().FractionMode() ? 10 : Main().CountPrint->LastProblemIndex + 1;
            ASSERT_EQ(problems.size(), expected);
            ASSERT_EQ(answers.size(), expected);
            for (const QString &answer : answers)
                EXPECT_FALSE(answer.trimmed().isEmpty());

            const QString op = Cell(operation, pattern, Column::Operator);
            const QString code = Cell(operation, pattern, Column::CarryCode);
            // Only whole-number ＋ and － patterns whose code is three characters from 1, 2 and 3
            // are checked for carries; the rest are checked only for row counts and non-empty
            // answers.
            if (Main().FractionMode() || (op != gen::PlusSign && op != gen::MinusSign)
                || !code.contains(QRegularExpression(QStringLiteral("^[123]{3}$"))))
                continue;
            for (const QString &problem : problems) {
                const std::optional<Operands> operands =
                    OperandsOf(problem, op, Main().Panel->DivisorA, Main().Panel->DivisorB);
                ASSERT_TRUE(operands) << problem.toStdString();
                EXPECT_TRUE(MeetsCarryCode(CarriesOf(*operands, op == gen::PlusSign), code))
                    << problem.toStdString() << " code " << code.toStdString();
            }
        }
    }
    // No message across all 9 × 12 = 108 clicks.
    EXPECT_EQ(boxes.texts(), QStringList());
}

} // namespace
