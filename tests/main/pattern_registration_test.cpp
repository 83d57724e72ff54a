// Registering, testing, saving and deleting patterns: the carry check as a table, the
// exact lines written for a panel and for a deletion, and the registration frame's
// buttons driven offscreen over a pattern file in a temporary folder.
#include "main/pattern_registration.h"

#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/quiet_hosts.h"
#include "generation/unit_controls.h"
#include "main_test_support.h"
#include "support/control_events.h"

#include <QWidget>
#include <memory>

namespace {

// ---- the carry check

struct CarryCase {
    // Each row feeds one call of CheckCarryAgainstDigits; name labels the trace, and the digit
    // arrays a and b run hundreds, tens, ones, as the "ones carry, 4 + 5" row shows with 4 and 5
    // in the last slot.
    const char *name;
    const char *op;
    const char *code;
    std::array<const char *, 3> a;
    std::array<const char *, 3> b;
    // Passed as the last field of the input; the "あり" rows show that it lets a titled check pass
    // where the untitled one still fires.
    const char *hundredsCarry; // Combo11(2)
    // The second argument of the check; the same digits give the same message either way, but
    // untitled runs expect an empty title.
    bool withTitles;
    const char *message;       // nullptr: the check passes
    // Expected title of the message; empty for every untitled row and also for a titled check that
    // has none, as "one-digit A asked to borrow" shows.
    const char *title;
};

// Addition rows expect this text and subtraction rows the next one, whichever place fires.
const char *const Carry = "【くり上がり】と【数値】の組み合わせが不適当です";
const char *const Borrow = "【くり下がり】と【数値】の組み合わせが不適当です";

// Order inside the check matters: "hundreds before ones" fails both hundreds 0 + 0 and ones 0 + 0
// under code "131", and the expected title A shows the hundreds test wins. Against "ones carry, 4
// + 5", the row with 5 + 5 passes under the same code "331". Both multiplication and division pass
// even with all-zero digits.
const CarryCase CarryCases[] = {
    {"ones carry, 4 + 5", "＋", "331", {"9", "9", "4"}, {"9", "9", "5"}, "どちらも", true, Carry, "C"},
    {"ones carry, untitled", "＋", "331", {"9", "9", "4"}, {"9", "9", "5"}, "どちらも", false, Carry, ""},
    {"ones carry, 5 + 5", "＋", "331", {"9", "9", "5"}, {"9", "9", "5"}, "どちらも", true, nullptr, ""},
    {"hundreds carry, 0 + 0", "＋", "133", {"0", "9", "9"}, {"0", "9", "9"}, "どちらも", true, Carry, "A"},
    {"tens carry, 3 + 6", "＋", "313", {"9", "3", "9"}, {"9", "6", "9"}, "どちらも", true, Carry, "B"},
    {"hundreds before ones", "＋", "131", {"0", "9", "0"}, {"0", "9", "0"}, "どちらも", true, Carry, "A"},
    {"a range counts by its first number", "＋", "133", {"5～9", "9", "9"}, {"5", "9", "9"}, "どちらも", true,
     nullptr, ""},
    {"carry not asked", "＋", "223", {"0", "0", "0"}, {"0", "0", "0"}, "どちらも", true, nullptr, ""},
    {"hundreds 3 - 5", "－", "233", {"3", "0", "9"}, {"5", "0", "9"}, "どちらも", true, Borrow, "D"},
    {"hundreds 3 - 5 with a hundreds borrow", "－", "133", {"3", "0", "9"}, {"5", "0", "9"}, "どちらも", true,
     nullptr, ""},
    {"tens borrow, 8 - 2", "－", "313", {"5", "8", "9"}, {"1", "2", "0"}, "どちらも", true, Borrow, "F"},
    {"ones borrow, 9 - 3", "－", "331", {"5", "8", "9"}, {"1", "9", "3"}, "どちらも", false, Borrow, ""},
    {"ones borrow, 9 - 3 titled", "－", "331", {"5", "8", "9"}, {"1", "9", "3"}, "どちらも", true, Borrow, "G"},
    {"one-digit A asked to borrow", "－", "331", {"0", "0", "7"}, {"0", "0", "9"}, "どちらも", true, Borrow, ""},
    {"one-digit A, hundreds box あり, titled", "－", "331", {"0", "0", "7"}, {"0", "0", "9"}, "あり", true,
     nullptr, ""},
    {"one-digit A, hundreds box あり, untitled", "－", "331", {"0", "0", "7"}, {"0", "0", "9"}, "あり", false,
     Borrow, ""},
    {"one-digit A without borrow", "－", "332", {"0", "0", "7"}, {"0", "0", "9"}, "どちらも", true, nullptr, ""},
    {"A hundreds 0: the place tests do not run", "－", "233", {"0", "9", "9"}, {"5", "0", "9"}, "どちらも", true,
     nullptr, ""},
    {"A ones of two characters: the place tests do not run", "－", "233", {"3", "0", "10"}, {"5", "0", "9"},
     "どちらも", true, nullptr, ""},
    {"multiplication is not checked", "×", "111", {"0", "0", "0"}, {"0", "0", "0"}, "どちらも", true, nullptr, ""},
    {"division is not checked", "÷", "111", {"0", "0", "0"}, {"0", "0", "0"}, "どちらも", true, nullptr, ""},
};

TEST(CarryCheckTest, TheFirstTestThatFiresGivesItsMessageAndTitle)
{
    // Every row runs on its own, and SCOPED_TRACE puts the row's name on any failure inside the
    // loop.
    for (const CarryCase &c : CarryCases) {
        SCOPED_TRACE(c.name);
        // Turns the three UTF-8 digit texts into QStrings, keeping the hundreds, tens, ones order.
        const auto texts = [](const std::array<const char *, 3> &digits) {
            return std::array<QString, 3>{QString::fromUtf8(digits[0]), QString::fromUtf8(digits[1]),
                                          QString::fromUtf8(digits[2])};
        };
        // Fields go in declaration order: operation, carry code, A's digits, B's digits, then the
        // hundreds box text.
        const CarryCheckInput input{QString::fromUtf8(c.op), QString::fromUtf8(c.code), texts(c.a), texts(c.b),
                                    QString::fromUtf8(c.hundredsCarry)};

        const std::optional<CarryCheckMessage> fired = CheckCarryAgainstDigits(input, c.withTitles);

        // For a passing row the optional must be empty; the streamed text is only evaluated when
        // the expectation fails, that is when fired holds a value, so the dereference never
        // touches an empty optional.
        if (!c.message) {
            EXPECT_FALSE(fired.has_value()) << fired->text.toStdString();
            continue;
        }
        // ASSERT returns from the whole test, so a missing message stops the remaining rows
        // instead of dereferencing an empty optional.
        ASSERT_TRUE(fired.has_value());
        EXPECT_EQ(fired->text, QString::fromUtf8(c.message));
        EXPECT_EQ(fired->title, QString::fromUtf8(c.title));
    }
}

// ---- the delete line

const QString DeletedSubtraction4 = QStringLiteral(
    "1, 4,,0,0,9,0,0,9,＋,FALSE,FALSE,FALSE,TRUE,FALSE,FALSE,FALSE,TRUE,0,0,RND,1,0,0,0,RND,1,0,＋,FALSE,FALSE,TRUE,"
    "FALSE,FALSE,FALSE,TRUE,FALSE,0,0,1,0,,,練習　　　　　　　　　　　　　名前,0,0,333,0,0,0,筆算用印刷");

// A deleted pattern line begins "1, 4," with no blank before the operation number, unlike a
// registered line, which begins " 1, 4,"; it keeps the print style as its final column.
TEST(DeletedLineTest, TheLineStartsWithTheOperationWithoutABlankAndHas51Columns)
{
    const QString line = DeletedPatternLine(1, 4, QStringLiteral("筆算用印刷"));

    EXPECT_EQ(line, DeletedSubtraction4);
    // Splitting on ASCII commas must give exactly PatternColumnCount fields, so no value may add a
    // comma of its own.
    EXPECT_EQ(line.split(QLatin1Char(',')).size(), PatternColumnCount);
}

TEST(DeletedLineTest, ATypedPrintStyleKeepsTheColumnsInPlace)
{
    // A print style holding an ASCII comma and a trailing blank, with a two-digit pattern number.
    const QString line = DeletedPatternLine(8, 11, QStringLiteral("暗算,用 "));

    EXPECT_TRUE(line.startsWith(QStringLiteral("8, 11,,0,0,9,"))) << line.toStdString();
    // The comma in the style comes out full-width and the trailing blank is gone, so the column
    // count below still holds.
    EXPECT_TRUE(line.endsWith(QStringLiteral(",0,0,0,暗算，用"))) << line.toStdString();
    EXPECT_EQ(line.split(QLatin1Char(',')).size(), PatternColumnCount);
}

// ---- the registration frame offscreen

class FakeHost : public PatternRegistrationHost {
public:
    // The getters hand back whatever the test put in the public fields below.
    int CurrentOperation() const override { return operation; }
    int SelectedPattern() const override { return pattern; }
    int AnswerMarkOption() const override { return answerMark; }
    // Stores the number so a test can read which answer mark registration chose; "★２桁" arrives as
    // 2.
    void SetAnswerMarkOption(int number) override { answerMark = number; }
    // As the main window's: the names of the operation's patterns onto the labels.
    void ApplyPattern() override
    {
        // Logs the call, then copies column 2 of the twelve table rows of the current operation
        // into the labels; with operation 1, label 4 reads row 1 * 12 + 4 + 1 = 17, the same row
        // Row(1, 4) gives. labels must be set first.
        calls << QStringLiteral("ApplyPattern");
        for (int i = 0; i < 12; ++i)
            (*labels)[i]->setCaption(PatternStore::PatternTable[operation * 12 + i + 1][2]);
    }
    // This and the overrides below only log their names, so tests can compare which calls came and
    // in what order.
    void PatternsMatchFile() override { calls << QStringLiteral("PatternsMatchFile"); }

    bool FractionMode() const override { return fractionMode; }
    bool ReductionOrRatioChosen() const override { return reductionOrRatio; }
    void ClearLists() override { calls << QStringLiteral("ClearLists"); }
    void GenerateProblemSet() override { Drawn(QStringLiteral("GenerateProblemSet")); }
    void GenerateFractionSet() override { Drawn(QStringLiteral("GenerateFractionSet")); }
    void GenerateReduceSet() override { Drawn(QStringLiteral("GenerateReduceSet")); }
    void ReplaceProblem(int) override { calls << QStringLiteral("ReplaceProblem"); }
    void ReplaceFractionProblem(int) override { calls << QStringLiteral("ReplaceFractionProblem"); }
    void ReplaceReduceProblem(int) override { calls << QStringLiteral("ReplaceReduceProblem"); }

    // A drawing, noting whether the test button could be pressed meanwhile.
    void Drawn(const QString &call)
    {
        // Reads the test button's visibility at the moment of drawing; an expected call without
        // the suffix proves the button was hidden while that set was drawn. testButton must be set
        // first.
        calls << call + (testButton->Visible() ? QStringLiteral(" (button shown)") : QString());
    }

    // Defaults to subtraction pattern 4, the row most tests use.
    int operation = 1;
    int pattern = 4;
    int answerMark = 0;
    bool fractionMode = false;
    bool reductionOrRatio = false;
    // Log of host calls in order; tests expect it empty when a button must not reach the host.
    QStringList calls;
    // Not owned: both point at controls built in BuildRegistrationFrame.
    rt::ControlArray<rt::Label> *labels = nullptr;
    rt::CommandButton *testButton = nullptr;
};

// The main window's condition panels and registration frame, built as the window
// builds them, over the default pattern file in a temporary folder.
class RegistrationTest : public TemporaryFolderTest {
protected:
    // The default pattern file is written in code page 932 and read before any panel exists, so
    // the panels and frame start from a loaded table. The first-run handler only counts, letting
    // tests check that a later read found the file. Panels come before the frame because the frame
    // takes pointers to them.
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        PatternStore::SetFirstRunHandler([this] { ++firstRuns; });
        // An ASSERT in SetUp ends the test before its body runs, so no test works on a missing or
        // unread file.
        ASSERT_TRUE(rt::WriteLinesCp932(QStringLiteral("sansup.txt"), DefaultPatternLines(), PatternStore::PatternFileBounds).ok);
        ASSERT_TRUE(PatternStore::ReadPatternFile());
        BuildPanels();
        BuildRegistrationFrame();
    }

    // Order matters: UnitControls takes the condition panel and List2, and CountPrintOptions takes
    // Combo10, conditions, units, fractions and answerMarks, so each must exist before it.
    void BuildPanels()
    {
        client.resize(914, 640);
        List1 = &listsHost.ProblemList();
        List2 = &listsHost.AnswerList();
        // Starts with the print style that both registered and deleted lines end with.
        Combo10 = new rt::ComboBox(&client, QStringLiteral("筆算用印刷"));

        answerMarks = std::make_unique<AnswerMarkOptions>(listsHost, &client);
        fractions = std::make_unique<FractionPanel>(fractionHost, &client);
        conditions = std::make_unique<ConditionPanel>(panelHost, &client);
        units = std::make_unique<UnitControls>(&client, *conditions, *List2);
        countPrint = std::make_unique<gen::CountPrintOptions>(listsHost, &client, *Combo10, *conditions, *units,
                                                              *fractions, *answerMarks);
    }

    // The host gets its labels and test button before PatternRegistration is built, since
    // ApplyPattern and Drawn go through those pointers. Combo13 starts with "練習", the title later
    // expected as the last list entry after registering.
    void BuildRegistrationFrame()
    {
        Combo12 = new rt::ComboBox(&client);
        Combo13 = new rt::ComboBox(&client, QStringLiteral("練習"));
        Label8 = new rt::Label(&client);
        Label12 = new rt::Label(&client);
        Label13 = new rt::Label(&client);
        // Twelve labels, indexes 0 to 11, one per pattern of an operation, as ApplyPattern fills
        // them.
        for (int i = 0; i < 12; ++i)
            Label1.add(i, new rt::Label(&client));
        Command2 = new rt::CommandButton(&client, QStringLiteral("テスト"));
        Command3 = new rt::CommandButton(&client, QStringLiteral("登録"));
        Command6 = new rt::CommandButton(&client, QStringLiteral("保存"));
        Command9 = new rt::CommandButton(&client, QStringLiteral("項目削除"));
        host.labels = &Label1;
        host.testButton = Command2;
        registration = std::make_unique<PatternRegistration>(
            host, PatternPanels{conditions.get(), fractions.get(), units.get(), countPrint.get()}, *answerMarks,
            *Combo12, *Combo13, *Label8, *Label12, *Label13, Label1, *Command2, *Command3, *Command6, *Command9);
        client.show();
    }

    // The teacher clicks label `pattern` of subtraction in edit mode and names it.
    void SelectPattern(int pattern, const QString &name)
    {
        host.operation = 1;
        host.pattern = pattern;
        Label8->setCaption(QString::number(pattern));
        Combo12->setText(name);
    }

    // Twelve rows per operation, offset by one, so row 0 is never addressed by it; Row(1, 4) is
    // 17.
    static int Row(int operation, int pattern) { return operation * 12 + pattern + 1; }

    // Reads the file back line by line through the same bounds used to write it, stopping at the
    // first empty optional.
    static QStringList FileLines()
    {
        QStringList lines;
        rt::TextFileReader reader(QStringLiteral("sansup.txt"), PatternStore::PatternFileBounds);
        while (const std::optional<QString> line = reader.readLine())
            lines << *line;
        return lines;
    }

    static void Press(rt::CommandButton &button) { button.click(); }

    // Declared first so it is built before the hosts that take &client and destroyed after every
    // member below, since members are destroyed in reverse order.
    QWidget client;
    gen::testing::QuietConditionHost panelHost{&client};
    gen::testing::QuietFractionHost fractionHost;
    gen::testing::QuietListsHost listsHost{&client};
    rt::ListBox *List1 = nullptr;
    rt::ListBox *List2 = nullptr;
    rt::ComboBox *Combo10 = nullptr;
    std::unique_ptr<ConditionPanel> conditions;
    std::unique_ptr<FractionPanel> fractions;
    std::unique_ptr<UnitControls> units;
    std::unique_ptr<gen::CountPrintOptions> countPrint;
    std::unique_ptr<AnswerMarkOptions> answerMarks;

    rt::ComboBox *Combo12 = nullptr;
    rt::ComboBox *Combo13 = nullptr;
    rt::Label *Label8 = nullptr;
    rt::Label *Label12 = nullptr;
    rt::Label *Label13 = nullptr;
    rt::ControlArray<rt::Label> Label1;
    rt::CommandButton *Command2 = nullptr;
    rt::CommandButton *Command3 = nullptr;
    rt::CommandButton *Command6 = nullptr;
    rt::CommandButton *Command9 = nullptr;
    // Declared before registration, so the registration, destroyed first, never outlives the host
    // it was given.
    FakeHost host;
    std::unique_ptr<PatternRegistration> registration;

    // Every message box is recorded in shown(); unless an answer is queued, each returns No.
    rt::Installed<rt::ScriptedMessageBoxes> boxes{rt::MsgResult::No};
    int firstRuns = 0;
};

// RecordOfPanels is called directly, skipping the frame, so the line reflects the panels alone.
TEST_F(RegistrationTest, TheRegisteredLineHoldsEveryControlInItsRegisteredForm)
{
    conditions->Option1[1]->setValue(true);   // A with two decimals
    conditions->Check7->setValue(1);          // "【Aの値】で１を除く"
    countPrint->Option9->setValue(true);      // no grid
    fractions->Combo53[4]->setText(QStringLiteral("5"));
    units->Combo8->setText(QStringLiteral("m"));

    const PatternRecord record = RecordOfPanels(
        {conditions.get(), fractions.get(), units.get(), countPrint.get()},
        {1, 4, QStringLiteral("たし,ひき"), QStringLiteral("\"春\"の練習"), 3});

    // Registered form: numbers carry a leading blank, booleans read "False"/"True" rather than the
    // deleted line's "FALSE"/"TRUE", the name's ASCII comma turns full-width, and the 3 passed
    // last appears as " 3" just before the print style.
    EXPECT_EQ(record.toLine(),
              QStringLiteral(" 1, 4,たし，ひき,9,9,9,9,9,9,＋,False,True,False,False,False,False,False,True,"
                             "0,0,RND,0,RND,0,0,RND,0,5,＋,False,False,False,False,False,False,False,True, 0,"
                             "False,True, 0,m,,＂春\"の練習, 0, 0,333, 1, 0, 3,筆算用印刷"));
}

TEST_F(RegistrationTest, ARegistrationStaysInMemoryUntilSaved)
{
    // Snapshots are taken before registering to prove that neither the file nor the table's name
    // column changes.
    const QString fileBefore = FileLines().join(QLatin1Char('\n'));
    const QString tableNameBefore = PatternStore::PatternTable[Row(1, 4)][2];
    SelectPattern(4, QStringLiteral("新しい,ひき算"));
    // Choosing this option makes registration write answer mark 2 into the line and the host.
    answerMarks->Option19->setValue(true); // "★２桁"

    // Registering changes only PatternLines and the label's caption: the table and the file wait
    // for 保存, and the host is never called.
    Press(*Command3);

    const QString line = PatternStore::PatternLines[Row(1, 4)];
    EXPECT_TRUE(line.startsWith(QStringLiteral(" 1, 4,新しい，ひき算,"))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(", 2,筆算用印刷"))) << line.toStdString();
    EXPECT_EQ(host.answerMark, 2);
    EXPECT_EQ(Label1[4]->Caption(), QStringLiteral("新しい，ひき算"));
    EXPECT_EQ(PatternStore::PatternTable[Row(1, 4)][2], tableNameBefore);
    EXPECT_EQ(FileLines().join(QLatin1Char('\n')), fileBefore);
    EXPECT_EQ(Label12->Caption(), QStringLiteral("変更は登録されました"));
    EXPECT_EQ(Label12->ForeColor(), QColor(0, 192, 192));
    EXPECT_EQ(Label13->Caption(), QStringLiteral("変更は保存されていません"));
    EXPECT_EQ(Label13->ForeColor(), QColor(255, 0, 0));
    // The title is appended to the title list even though it was already its text.
    EXPECT_EQ(Combo13->List(Combo13->ListCount() - 1), QStringLiteral("練習"));
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RegistrationTest, SavingWritesTheRegistrationAndAppliesItFromTheFileReadAgain)
{
    SelectPattern(4, QStringLiteral("新しいひき算"));
    Press(*Command3);
    const QString registered = PatternStore::PatternLines[Row(1, 4)];

    // Saving writes the lines, reads the file again, then asks the host to match the file and
    // apply the pattern, in that order; the table name and label come from that reread.
    Press(*Command6);

    EXPECT_EQ(FileLines().value(Row(1, 4)), registered);
    EXPECT_EQ(FileLines().size(), PatternStore::PatternFileLineCount);
    EXPECT_EQ(PatternStore::PatternTable[Row(1, 4)][2], QStringLiteral("新しいひき算"));
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("PatternsMatchFile"), QStringLiteral("ApplyPattern")}));
    EXPECT_EQ(Label1[4]->Caption(), QStringLiteral("新しいひき算"));
    EXPECT_EQ(Label13->Caption(), QStringLiteral("変更は保存されました。"));
    EXPECT_EQ(Label13->ForeColor(), QColor(0, 192, 192));
    // Zero first runs means the reread found the file just written.
    EXPECT_EQ(firstRuns, 0);
}

// A name or title the file cannot hold (a line break however it came, a tab, a character code
// page 932 cannot hold) is refused at 登録 naming its box, before anything is held in memory;
// 保存 then writes a file that reads back whole, every pattern of every operation as before.
TEST_F(RegistrationTest, ANameOrTitleTheFileCannotHoldIsRefusedAtRegistrationNamingItsBox)
{
    // name goes to the pattern name box and title to the print title box; box and cause are
    // substrings the refusal must contain.
    struct Case {
        const char *name;
        const char *title;
        const char *box;
        const char *cause;
    };
    const Case cases[] = {
        {"くり\nあがり", "練習", "登録名", "改行"},
        {"くり\r\nあがり", "練習", "登録名", "改行"},
        {"くり\rあがり", "練習", "登録名", "改行"},
        {"くり\tあがり", "練習", "登録名", "タブ"},
        {"くりあがり", "たしざん\nれんしゅう", "プリントタイトル", "改行"},
        {"くりあがり", "たしざん\r\nれんしゅう", "プリントタイトル", "改行"},
        {"くりあがり", "たし\tざん", "プリントタイトル", "タブ"},
        {"くりあがり", "カフェ café テスト", "プリントタイトル", "é"},
        {"くりあがり", "たし\x01ざん", "プリントタイトル", "制御文字"},
    };
    // Byte snapshot: after refusals and a save, the file must come back identical byte for byte.
    const QByteArray fileBefore = ReadBytes(QStringLiteral("sansup.txt"));
    const PatternStore::PatternLineArray linesBefore = PatternStore::PatternLines;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.title);
        // Pattern 0 of subtraction is used for every case, so each refusal is checked against the
        // same row.
        SelectPattern(0, QString::fromUtf8(c.name));
        Combo13->setText(QString::fromUtf8(c.title));
        const std::size_t boxesBefore = boxes.shown().size();

        Press(*Command3);

        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        const QString told = boxes.shown().back().text;
        // The refusal begins with the box's name in 「」 and names the cause.
        EXPECT_TRUE(told.startsWith(QStringLiteral("「%1」").arg(QString::fromUtf8(c.box)))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.cause))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("登録できません"))) << told.toStdString();
        EXPECT_EQ(PatternStore::PatternLines, linesBefore);
        // The registered status never appears after a refusal.
        EXPECT_NE(Label12->Caption(), RegisteredText);
    }
    // Nothing was registered, so this save rewrites the loaded lines unchanged; resetting the
    // counter before rereading makes a first run from an unreadable file show.
    Press(*Command6);
    firstRuns = 0;
    ASSERT_TRUE(PatternStore::ReadPatternFile());
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(ReadBytes(QStringLiteral("sansup.txt")), fileBefore);
}

TEST_F(RegistrationTest, RegisteringTwiceWithTheSameTitleListsItTwice)
{
    SelectPattern(4, QStringLiteral("名前"));
    const int before = Combo13->ListCount();

    Press(*Command3);
    // Titles are not merged: each press appends one entry, so two presses add two even with the
    // same title.
    Press(*Command3);

    EXPECT_EQ(Combo13->ListCount(), before + 2);
}

TEST_F(RegistrationTest, AMissingNameOrSelectionIsReportedAndChangesNothing)
{
    struct Case {
        const char *name;
        rt::CommandButton *button;
        bool selected;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {"登録 without a name", Command3, true, "ラベルを入力してください", "ラベルエラーメッセージ"},
        {"保存 without a name", Command6, true, "ラベルを入力してください", "ラベルエラーメッセージ"},
        {"登録 without a selection", Command3, false, "何も選択されていません",
         "選択エラーメッセージ"},
        {"項目削除 without a selection", Command9, false, "何も選択されていません",
         "選択エラーメッセージ"},
    };
    const auto linesBefore = PatternStore::PatternLines;
    const QString fileBefore = FileLines().join(QLatin1Char('\n'));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = boxes.shown().size();
        // Each case leaves exactly one of name and selection missing: a selected pattern without a
        // name, or a name without a selection.
        Combo12->setText(c.selected ? QString() : QStringLiteral("名前"));
        Label8->setCaption(c.selected ? QStringLiteral("4") : QString());

        // Any of the three buttons must show one box and change neither memory, file, status nor
        // label, and call nothing on the host.
        Press(*c.button);

        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes.shown().back().title, QString::fromUtf8(c.title));
        EXPECT_EQ(PatternStore::PatternLines, linesBefore);
        EXPECT_EQ(FileLines().join(QLatin1Char('\n')), fileBefore);
        EXPECT_EQ(Label13->Caption(), QString());
        // Label 4 stays empty because SetUp never applies a pattern, so any caption here would
        // come from this press.
        EXPECT_EQ(Label1[4]->Caption(), QString());
        EXPECT_TRUE(host.calls.isEmpty());
    }
}

TEST_F(RegistrationTest, TheCarryCheckStopsRegisteringUntitled)
{
    SelectPattern(4, QStringLiteral("名前"));
    conditions->Combo7->setText(QStringLiteral("＋"));
    // CarryCode is set directly; with ones 4 and 5 under "331" this is the "ones carry, 4 + 5" row
    // of the table.
    conditions->CarryCode = QStringLiteral("331");
    conditions->Combo3->setText(QStringLiteral("4"));
    conditions->Combo6->setText(QStringLiteral("5"));
    const auto linesBefore = PatternStore::PatternLines;

    Press(*Command3);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8(Carry));
    // Registration runs the check untitled, so the box falls back to the application title instead
    // of "C".
    EXPECT_EQ(boxes.shown()[0].title, rt::ApplicationTitle);
    EXPECT_EQ(PatternStore::PatternLines, linesBefore);
}

TEST_F(RegistrationTest, AFailedSaveIsReportedAndKeepsTheRegistrationInMemory)
{
    SelectPattern(4, QStringLiteral("新しいひき算"));
    Press(*Command3);
    const QString registered = PatternStore::PatternLines[Row(1, 4)];
    // The file cannot be replaced: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(QStringLiteral("sansup.txt")));
    // With a folder at the file's path the write fails without touching memory.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sansup.txt")));

    // Called directly rather than through the save button, so its false result can be checked.
    EXPECT_FALSE(registration->SaveAndReloadPatterns());

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Exclamation);
    EXPECT_FALSE(boxes.shown()[0].text.isEmpty());
    EXPECT_EQ(Label13->Caption(), QStringLiteral("変更は保存されていません"));
    EXPECT_EQ(PatternStore::PatternLines[Row(1, 4)], registered);
    // On a failed save neither PatternsMatchFile nor ApplyPattern is called, and the file is not
    // reread.
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(firstRuns, 0);
}

TEST_F(RegistrationTest, DeletingAfterYesEmptiesThePatternOnDisk)
{
    SelectPattern(4, QStringLiteral("1桁－1桁"));
    // The label gets a caption first so its clearing by the deletion is visible.
    Label1[4]->setCaption(QStringLiteral("1桁－1桁"));
    // Deletion asks Yes/No first; the queued Yes lets it go ahead.
    boxes.queueAnswer(rt::MsgResult::Yes);

    Press(*Command9);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].buttons, rt::MsgButtons::YesNo);
    // The deleted line is written to disk at once, without 保存, and matches the line
    // DeletedPatternLine gives for subtraction pattern 4.
    EXPECT_EQ(FileLines().value(Row(1, 4)), DeletedSubtraction4);
    EXPECT_EQ(PatternStore::PatternLines[Row(1, 4)], DeletedSubtraction4);
    EXPECT_EQ(PatternStore::PatternTable[Row(1, 4)][2], QString());
    // The row keeps its place: the next row still holds operation 1 in column 0.
    EXPECT_EQ(PatternStore::PatternTable[Row(1, 5)][0], QStringLiteral("1")); // the next row is not shifted
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(Combo12->Text(), QString());
    EXPECT_EQ(Label1[4]->Caption(), QString());
    EXPECT_EQ(Label13->Caption(), QStringLiteral("データは削除されました"));
    EXPECT_EQ(Label13->ForeColor(), QColor(0, 192, 192));
    EXPECT_TRUE(registration->PatternDeleted);
}

TEST_F(RegistrationTest, DeletingAfterNoChangesNothing)
{
    SelectPattern(4, QStringLiteral("1桁－1桁"));
    const auto linesBefore = PatternStore::PatternLines;
    // Answering No leaves memory, the name box and the flag as they were.
    boxes.queueAnswer(rt::MsgResult::No);

    Press(*Command9);

    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(PatternStore::PatternLines, linesBefore);
    EXPECT_EQ(Combo12->Text(), QStringLiteral("1桁－1桁"));
    EXPECT_FALSE(registration->PatternDeleted);
    EXPECT_TRUE(host.calls.isEmpty());
}

// The deletion is applied in memory before the write; when the write fails it stays there as an
// unsaved change and PatternDeleted stays false.
TEST_F(RegistrationTest, ADeletionThatCannotBeSavedStandsAsAnUnsavedChange)
{
    SelectPattern(4, QStringLiteral("1桁－1桁"));
    ASSERT_TRUE(QFile::remove(QStringLiteral("sansup.txt")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sansup.txt")));
    boxes.queueAnswer(rt::MsgResult::Yes);

    Press(*Command9);

    EXPECT_EQ(PatternStore::PatternLines[Row(1, 4)], DeletedSubtraction4);
    EXPECT_EQ(Label13->Caption(), QStringLiteral("変更は保存されていません"));
    EXPECT_FALSE(registration->PatternDeleted);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(RegistrationTest, TheTestButtonIsHiddenWhileEveryKindOfSetIsDrawn)
{
    struct Case {
        const char *op;
        bool fractionMode;
        bool reductionOrRatio;
        QStringList calls;
    };
    const Case cases[] = {
        {"÷", false, false, {QStringLiteral("GenerateProblemSet")}},
        {"×", false, false, {QStringLiteral("GenerateProblemSet")}},
        {"＋", false, false, {QStringLiteral("GenerateProblemSet")}},
        {"－", false, false, {QStringLiteral("GenerateProblemSet")}},
        {"＋", true, false,
         {QStringLiteral("GenerateProblemSet"), QStringLiteral("ClearLists"), QStringLiteral("GenerateFractionSet")}},
        {"×", true, true,
         {QStringLiteral("GenerateProblemSet"), QStringLiteral("ClearLists"), QStringLiteral("GenerateReduceSet")}},
    };
    // The same host serves every case, so its log is cleared first; "333" leaves the carry check
    // with no box to show.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.fractionMode ? " fraction" : ""));
        host.calls.clear();
        host.fractionMode = c.fractionMode;
        host.reductionOrRatio = c.reductionOrRatio;
        conditions->Combo7->setText(QString::fromUtf8(c.op));
        conditions->CarryCode = QStringLiteral("333");

        // Every operation draws a problem set first; in fraction mode the lists are then cleared
        // and the fraction set is drawn, or the reduce set when reduction or ratio is chosen.
        Press(*Command2);

        EXPECT_EQ(host.calls, c.calls);
        // Expected calls carry no "(button shown)" suffix, so the button was hidden during each
        // drawing and shown again afterwards.
        EXPECT_TRUE(Command2->Visible());
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// The test button runs the check with titles, so the same digits that registration refuses
// untitled here give title "C"; on failure not even the first problem set is drawn, fraction mode
// or not.
TEST_F(RegistrationTest, TheTestButtonChecksTheCarryWithTitlesAndDrawsNothingWhenItFails)
{
    host.fractionMode = true;
    conditions->Combo7->setText(QStringLiteral("＋"));
    conditions->CarryCode = QStringLiteral("331");
    conditions->Combo3->setText(QStringLiteral("4"));
    conditions->Combo6->setText(QStringLiteral("5"));

    Press(*Command2);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("C"));
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Command2->Visible());
}

} // namespace
