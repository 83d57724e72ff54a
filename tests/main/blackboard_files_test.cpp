// The main window's blackboard-file menu items over the real window: the export of the set
// on screen, the import into emptied lists with the operator and count option following
// the file, and what cancels, refusals and failed writes leave.
#include "blackboard/blackboard_file.h"
#include "blackboard/calculator_window.h"
#include "blackboard/refused_blackboard_files.h"
#include "common/list_rows.h"
#include "generation/count_print_options.h"
#include "main_window_fixture.h"
#include "support/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

namespace {

using blackboard::BlackboardFileLines;
using blackboard::ExportAnswerLines;
using blackboard::ExportProblemLines;

// Builds rows pattern.arg(1) to pattern.arg(n); n of zero gives an empty list.
QStringList Numbered(int n, const QString &pattern)
{
    QStringList rows;
    for (int k = 1; k <= n; ++k)
        rows.append(pattern.arg(k));
    return rows;
}

class BlackboardFilesTest : public MainWindowTest {
protected:
    static gen::CountPrintOptions &Counts() { return *Main().CountPrint; }
    static rt::ComboBox &Operator() { return *Main().Panel->Combo7; }
    static QStringList Problems() { return rt::RowsOf(*Main().List1); }
    static QStringList Answers() { return rt::RowsOf(*Main().List2); }

    // A file of n problems "k×3" with answers "＝k,0000", as the window exports them.
    static QString WriteSet(const QString &name, int n)
    {
        const QString path = QDir::current().filePath(name);
        // The row count passed to each Export*Lines equals n, so the file holds exactly n rows
        // with no empty padding rows.
        EXPECT_TRUE(blackboard::WriteBlackboardFile(path, ExportProblemLines(Numbered(n, QStringLiteral("%1×3")), n),
                                                    ExportAnswerLines(Numbered(n, QStringLiteral("＝%1,0000")), n))
                        .ok);
        return path;
    }

    void Import(const QString &path)
    {
        // Queued before the menu is triggered, so the file dialog that the menu item opens returns
        // this path.
        dialogs.queuePath(path);
        Trigger(Main().Menus.clkDin);
    }

    void Export(const QString &path)
    {
        dialogs.queuePath(path);
        Trigger(Main().Menus.clkDout);
    }

    // Installed for the fixture's lifetime, so every dialog and clock read in a test goes to these
    // objects.
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    // A fixed time, so anything the window derives from the clock is the same on every run.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 2, 3), QTime(9, 5))};
};

// countBefore and countAfter point to members of CountPrintOptions, so one case can name which
// count option to select and which one should be selected after the import.
struct ImportCase {
    const char *name;
    rt::OptionButton *gen::CountPrintOptions::*countBefore;
    int rowsShownBefore;
    int rowsInFile;
    rt::OptionButton *gen::CountPrintOptions::*countAfter;
};

// Lets gtest print a failing parameter by its case name instead of as raw bytes.
void PrintTo(const ImportCase &c, std::ostream *os) { *os << c.name; }

class ImportIntoWindowTest : public BlackboardFilesTest, public testing::WithParamInterface<ImportCase> {};

// Going by the case names, Option25 is the written count, Option23 is 24 and Option24 is 36. A
// 20-row file imported under 36 ends under 24, and a 12-row file under 24 ends under written. The
// import replaces the old rows whatever their number, including none.
TEST_P(ImportIntoWindowTest, ListsHoldTheFileRowForRowUnderTheCountThatFits)
{
    const ImportCase &c = GetParam();
    Choose(0);
    (Counts().*c.countBefore)->setValue(true);
    FillLists(Numbered(c.rowsShownBefore, QStringLiteral("old %1")), Numbered(c.rowsShownBefore, QStringLiteral("＝%1")));

    Import(WriteSet(QStringLiteral("set.ebb"), c.rowsInFile));

    EXPECT_EQ(Problems(), Numbered(c.rowsInFile, QStringLiteral("%1×3")));
    EXPECT_EQ(Answers(), Numbered(c.rowsInFile, QStringLiteral("＝%1,0000")));
    EXPECT_TRUE((Counts().*c.countAfter)->Value());
    // Operation 0's operator is replaced by the file's ×.
    EXPECT_EQ(Operator().Text(), QStringLiteral("×"));
    EXPECT_TRUE(boxes.shown().empty());
}

using Counts = gen::CountPrintOptions;
// The generator uses each case's name, so the parameterised tests carry readable names.
INSTANTIATE_TEST_SUITE_P(Counts, ImportIntoWindowTest,
                         testing::Values(ImportCase{"36UnderWritten", &Counts::Option25, 0, 36, &Counts::Option24},
                                         ImportCase{"12Under24", &Counts::Option23, 24, 12, &Counts::Option25},
                                         ImportCase{"12UnderWrittenWith12Shown", &Counts::Option25, 12, 12,
                                                    &Counts::Option25},
                                         ImportCase{"20Under36", &Counts::Option24, 5, 20, &Counts::Option23}),
                         [](const testing::TestParamInfo<ImportCase> &info) { return std::string(info.param.name); });

TEST_F(BlackboardFilesTest, CalculatorFileOfFiftyGivesThirtySixAndSaysSo)
{
    Choose(0);
    const QString path = QDir::current().filePath(QStringLiteral("calc.ebb"));
    ASSERT_TRUE(blackboard::WriteBlackboardFile(path, Numbered(50, QStringLiteral("(%1)　 %1　÷　 2")),
                                                Numbered(50, QStringLiteral("　=　 %1")))
                    .ok);
    Import(path);

    EXPECT_EQ(Problems().size(), 36);
    EXPECT_EQ(Answers().size(), 36);
    EXPECT_EQ(Problems().at(35), QStringLiteral("36　÷　 2"));
    EXPECT_EQ(Operator().Text(), QStringLiteral("÷"));
    EXPECT_TRUE(Counts().Option24->Value());
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("問題が36問をこえているため、はじめの36問だけを取り込みました。")});
}

// A file with no problems is refused with one message, and a cancelled dialog adds none, so
// exactly one box is shown.
TEST_F(BlackboardFilesTest, RefusedOrCancelledImportChangesNothing)
{
    Choose(0);
    Counts().Option22->setValue(true);
    FillLists({QStringLiteral("1＋1")}, {QStringLiteral("＝2")});
    const QString noProblems = QDir::current().filePath(QStringLiteral("empty.ebb"));
    // The lines are an empty problem line, "＝2" and an empty line, so the problem part holds
    // nothing.
    ASSERT_TRUE(rt::WriteLinesCp932(noProblems, {QString(), QStringLiteral("＝2"), QString()}, blackboard::BlackboardFileBounds).ok);

    Import(noProblems);
    dialogs.queueCancel();
    Trigger(Main().Menus.clkDin);

    EXPECT_EQ(Problems(), QStringList{QStringLiteral("1＋1")});
    EXPECT_EQ(Answers(), QStringList{QStringLiteral("＝2")});
    EXPECT_TRUE(Counts().Option22->Value());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.texts().first().startsWith(QStringLiteral("empty.ebb は電子黒板データとして読み込めませんでした。")));
}

// A file cut short (its problems whole, its answers lost) is refused by the import as the
// calculator's load refuses it, and the lists stay as they were.
TEST_F(BlackboardFilesTest, ATruncatedFileIsRefusedByTheImportAsByTheCalculator)
{
    Choose(0);
    Counts().Option22->setValue(true);
    FillLists({QStringLiteral("1＋1")}, {QStringLiteral("＝2")});
    const QByteArray whole = ReadBytes(WriteSet(QStringLiteral("whole.ebb"), 12));
    // The answers start four bytes past the first blank line that separates problems from answers.
    const qsizetype answersStart = whole.indexOf("\r\n\r\n") + 4;
    // If the separator were missing, indexOf would give -1 and the start 3, so the check also
    // proves it was found.
    ASSERT_GT(answersStart, 4);
    // The cut points are just inside the separator, exactly at the answers, three bytes into them,
    // and half the file; every one must be refused.
    for (const qsizetype kept : {answersStart - 2, answersStart, answersStart + 3, whole.size() / 2}) {
        SCOPED_TRACE(kept);
        WriteBytes(QStringLiteral("cut.ebb"), whole.left(kept));
        // Counting before each cut proves that this cut alone added exactly one message.
        const qsizetype shownBefore = boxes.texts().size();

        Import(QDir::current().filePath(QStringLiteral("cut.ebb")));

        ASSERT_EQ(boxes.texts().size(), shownBefore + 1);
        EXPECT_TRUE(boxes.texts().last().startsWith(QStringLiteral("cut.ebb は電子黒板データとして読み込めませんでした。")));
        EXPECT_EQ(Problems(), QStringList{QStringLiteral("1＋1")});
        EXPECT_EQ(Answers(), QStringList{QStringLiteral("＝2")});
        EXPECT_TRUE(Counts().Option22->Value());
    }
}

// A file that is not code page 932 text, or is far too large, is refused whole with the
// line at fault named, and the lists, the operator and the count stay as they were.
TEST_F(BlackboardFilesTest, AFileTheTextReaderRefusesIsNamedWithItsCauseAndChangesNothing)
{
    Choose(0);
    Counts().Option22->setValue(true);
    FillLists({QStringLiteral("1＋1")}, {QStringLiteral("＝2")});
    const QString operatorBefore = Operator().Text();
    for (const blackboardtest::RefusedFile &file : blackboardtest::RefusedBlackboardFiles()) {
        SCOPED_TRACE(file.name);
        WriteBytes(QStringLiteral("refused.ebb"), file.bytes);
        const qsizetype shownBefore = boxes.texts().size();

        Import(QDir::current().filePath(QStringLiteral("refused.ebb")));

        // The message is the fixed refusal sentence, CRLF, then the reason the shared list gives
        // for that file, and nothing else is shown.
        EXPECT_EQ(boxes.texts().mid(shownBefore),
                  QStringList{QStringLiteral("refused.ebb は電子黒板データとして読み込めませんでした。\r\n") + file.reason});
        EXPECT_EQ(Problems(), QStringList{QStringLiteral("1＋1")});
        EXPECT_EQ(Answers(), QStringList{QStringLiteral("＝2")});
        EXPECT_EQ(Operator().Text(), operatorBefore);
        EXPECT_TRUE(Counts().Option22->Value());
    }
}

// Panel 1 names the operation of the file's sign, as choosing that operation does; an import
// that takes nothing leaves it.
TEST_F(BlackboardFilesTest, AnImportNamesTheImportedOperationInStatusPanel1)
{
    Choose(0);
    // Before the import, panel 1 holds operation 0's caption, so the later change can only come
    // from the import.
    ASSERT_EQ(StatusPanel(1), Main().OperationMenuItem(0).Caption());
    Import(WriteSet(QStringLiteral("times.ebb"), 12));
    ASSERT_EQ(Operator().Text(), QStringLiteral("×"));
    // A × file names operation 2, as choosing operation 2 would.
    EXPECT_EQ(StatusPanel(1), Main().OperationMenuItem(2).Caption());

    const QString noProblems = QDir::current().filePath(QStringLiteral("empty.ebb"));
    ASSERT_TRUE(rt::WriteLinesCp932(noProblems, {QString(), QStringLiteral("＝2"), QString()}, blackboard::BlackboardFileBounds).ok);
    // Operation 1 is chosen just before the refused import, so the panel must still name operation
    // 1 and not operation 2 from the earlier import.
    Choose(1);
    Import(noProblems);
    EXPECT_EQ(StatusPanel(1), Main().OperationMenuItem(1).Caption());
}

TEST_F(BlackboardFilesTest, ExportWritesTheListsUnderTheCountAndImportsBack)
{
    Choose(0);
    // Enabled by hand; the export menu item is not enabled here by choosing an operation alone.
    Main().Menus.clkDout.setEnabled(true);
    Counts().Option22->setValue(true);
    FillLists(Numbered(10, QStringLiteral("%1－1")), Numbered(10, QStringLiteral("＝%1")));

    // Given with no extension; the file ends up as lesson.ebb, as the read below shows.
    Export(QDir::current().filePath(QStringLiteral("lesson")));

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().kind, rt::FileDialogKind::Save);
    EXPECT_EQ(dialogs.shown().front().state.FileName, QStringLiteral("2395.ebb"));
    EXPECT_EQ(dialogs.shown().front().state.Filter, QStringLiteral("問題ファイル(*.ebb)|*.ebb|"));
    const std::optional<QStringList> lines = blackboard::ReadBlackboardFile(QStringLiteral("lesson.ebb")).lines;
    ASSERT_TRUE(lines);
    // Ten rows under Option22 are exported as twelve, the two missing rows padded empty.
    EXPECT_EQ(*lines, BlackboardFileLines(ExportProblemLines(Numbered(10, QStringLiteral("%1－1")), 12),
                                          ExportAnswerLines(Numbered(10, QStringLiteral("＝%1")), 12)));

    Main().ClearLists();
    Import(QDir::current().filePath(QStringLiteral("lesson.ebb")));
    // The two empty rows of the twelve come back as empty problems.
    EXPECT_EQ(Problems(), Numbered(10, QStringLiteral("%1－1")) + (QStringList{QString(), QString()}));
    EXPECT_EQ(Answers(), Numbered(10, QStringLiteral("＝%1")));
    EXPECT_EQ(Operator().Text(), QStringLiteral("－"));
}

// Both triggers, one with empty lists and one with no count option selected, must return before
// any dialog opens.
TEST_F(BlackboardFilesTest, ExportAsksNothingWithoutProblemsOrCount)
{
    Choose(0);
    Main().Menus.clkDout.setEnabled(true);
    Trigger(Main().Menus.clkDout); // empty lists
    FillLists({QStringLiteral("1＋1")}, {QStringLiteral("＝2")});
    for (rt::OptionButton *option : {Counts().Option22, Counts().Option23, Counts().Option24, Counts().Option25})
        option->setChecked(false);
    Trigger(Main().Menus.clkDout);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BlackboardFilesTest, FailedWriteIsReportedAndCancelWritesNothing)
{
    Choose(0);
    Main().Menus.clkDout.setEnabled(true);
    Counts().Option22->setValue(true);
    FillLists({QStringLiteral("1＋1")}, {QStringLiteral("＝2")});

    // A cancelled save leaves no .ebb file and no message.
    dialogs.queueCancel();
    Trigger(Main().Menus.clkDout);
    EXPECT_TRUE(QDir::current().entryList({QStringLiteral("*.ebb")}).isEmpty());
    EXPECT_TRUE(boxes.shown().empty());

    // The directory does not exist, so the write fails, and the failure is reported in one box.
    Export(QDir::current().filePath(QStringLiteral("missing/set.ebb")));
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(QFile::exists(QStringLiteral("missing/set.ebb")));
}

class BlackboardFilesFuzzTest : public BlackboardFilesTest {
protected:
    // Each case is started under the watchdog with its description, so a hang names the damaged
    // copy that caused it.
    testsupport::HangWatchdog watchdog;
};

// Damaged copies of an exported set: a file is taken as the import reads it, or refused with
// the message and nothing changed; no crash and no hang.
TEST_F(BlackboardFilesFuzzTest, ADamagedFileIsImportedAsItReadsOrRefusedWithoutAChange)
{
    Choose(0);
    // The original is a well-formed twelve-row set encoded as code page 932 with CRLF line ends,
    // the form the mutations start from.
    const QByteArray original = rt::EncodeCp932(BlackboardFileLines(ExportProblemLines(Numbered(12, QStringLiteral("%1×3")), 12),
                                                                     ExportAnswerLines(Numbered(12, QStringLiteral("＝%1")), 12))
                                                     .join(QStringLiteral("\r\n")))
                                    .value();
    // A fixed seed, so the same 150 damaged copies are made on every run.
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(original, 20240044, 150)) {
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        // Removed first, so a case never reads what an earlier case left behind.
        QFile::remove(QStringLiteral("damaged.ebb"));
        WriteBytes(QStringLiteral("damaged.ebb"), file.bytes);
        const QStringList problemsBefore = Problems(), answersBefore = Answers();
        const QString operatorBefore = Operator().Text();
        const qsizetype shownBefore = boxes.texts().size();

        Import(QDir::current().filePath(QStringLiteral("damaged.ebb")));

        std::optional<blackboard::BlackboardImport> expected;
        // The expectation comes from the same reader and parser the import uses: bytes the reader
        // refuses, or that parse into no BlackboardImport, must be refused by the window.
        if (testsupport::IsTakenByTheReader(file.bytes, blackboard::BlackboardFileBounds)) {
            // The parser gets the operator the window showed before the import.
            const auto parsed = blackboard::ParseBlackboardImport(testsupport::LinesOf(file.bytes), operatorBefore);
            if (const auto *imported = std::get_if<blackboard::BlackboardImport>(&parsed))
                expected = *imported;
        }
        if (!expected) {
            ASSERT_EQ(boxes.texts().size(), shownBefore + 1);
            ASSERT_TRUE(boxes.texts().last().startsWith(QStringLiteral("damaged.ebb は電子黒板データとして読み込めませんでした。")));
            ASSERT_EQ(Problems(), problemsBefore);
            ASSERT_EQ(Answers(), answersBefore);
            ASSERT_EQ(Operator().Text(), operatorBefore);
            // A refused file changed nothing, so there is nothing more to compare for this copy.
            continue;
        }
        ASSERT_EQ(Problems(), expected->problems);
        ASSERT_EQ(Answers(), expected->answers);
        ASSERT_EQ(Operator().Text(), expected->operatorSign);
    }
}

} // namespace

namespace {

using CalculatorRoundTripTest = BlackboardFilesTest;

// A real mouse click on the button at that toolbar position, so the calculator runs its own click
// handling.
void PressToolbar(Form202 &calculator, int position)
{
    QTest::mouseClick(calculator.Toolbar1->Button(position), Qt::LeftButton);
}

TEST_F(CalculatorRoundTripTest, AnExportedSetLoadsIntoTheCalculatorAndItsFileImportsHere)
{
    Choose(0);
    Main().Menus.clkDout.setEnabled(true);
    Counts().Option22->setValue(true);
    FillLists(Numbered(12, QStringLiteral("%1＋1")), Numbered(12, QStringLiteral("＝%1")));
    Export(QDir::current().filePath(QStringLiteral("lesson.ebb")));

    // The calculator, opened from its tool item, loads the exported set through its toolbar.
    for (const ToolMenuItem &tool : Main().Menus.tools) {
        if (tool.item->Name() == QStringLiteral("EBCAL"))
            Trigger(*tool.item);
    }
    Form202 &calculator = rt::Windows::get<Form202>();
    dialogs.queuePath(QDir::current().filePath(QStringLiteral("lesson.ebb")));
    PressToolbar(calculator, blackboard::LoadButton);
    // All twelve rows are loaded, and the first entry shows the calculator's numbered form "(1)".
    EXPECT_EQ(calculator.EntryCount(), 12);
    EXPECT_TRUE(calculator.Label6->Caption().startsWith(QStringLiteral("(1)　1＋1")))
        << calculator.Label6->Caption().toStdString();

    // The calculator's save of what it shows imports back into the main window.
    dialogs.queuePath(QDir::current().filePath(QStringLiteral("again.ebb")));
    // The calculator's own save writes what it shows, and the main window must import that file
    // back row for row.
    PressToolbar(calculator, blackboard::SaveButton);
    Main().ClearLists();
    Import(QDir::current().filePath(QStringLiteral("again.ebb")));
    EXPECT_EQ(Problems(), Numbered(12, QStringLiteral("%1＋1")));
    EXPECT_EQ(Answers(), Numbered(12, QStringLiteral("＝%1")));
    // No message at any step: the export, the calculator's load and save, and the import all
    // succeed.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
