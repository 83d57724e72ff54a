// The calculator's toolbar buttons 1, 2 and 13 offscreen: the save and open dialogs as the
// calculator sets them, the history saved and loaded through them, refused and unwritable
// files, and the problem sheet printed, into a PDF and on a failing printer.

#include "blackboard/blackboard_file.h"
#include "blackboard/calculator_file.h"
#include "blackboard/refused_blackboard_files.h"
#include "calculator_test_print.h"
#include "calculator_window_fixture.h"
#include "common/filedialog.h"
#include "common/sheet_helpers.h"
#include "common/textfile.h"
#include "support/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace blackboard;
using calculatortest::CalculatorTest;
using calculatortest::CalculatorWindowTest;

// Fixture that drives the calculator window's save and load buttons through scripted file dialogs,
// resolving every name inside the fixture's folder so each test reads back exactly the files it
// wrote.
class CalculatorFilesTest : public CalculatorWindowTest {
protected:
    // A name with a folder part, such as "no-such-folder/lesson.ebb", is joined as it stands, so a
    // missing folder yields a path the window cannot write.
    QString PathOf(const QString &name) const { return QDir(FolderPath()).filePath(name); }

    void SaveAs(const QString &name)
    {
        // The path is queued before the press because the dialog opens during the press and takes
        // the next queued answer then.
        dialogs.queuePath(PathOf(name));
        Press(SaveButton);
    }

    void Load(const QString &name)
    {
        dialogs.queuePath(PathOf(name));
        Press(LoadButton);
    }

    void WriteFile(const QString &name, const QStringList &lines)
    {
        // Writes the lines in CP932 within the blackboard file bounds, the form the loader reads,
        // and fails the test if the write does not succeed.
        ASSERT_TRUE(rt::WriteLinesCp932(PathOf(name), lines, blackboard::BlackboardFileBounds).ok);
    }

    static QStringList FileLines(const QString &path)
    {
        // An unreadable file compares as the single line "<unreadable>", so a failed read shows up
        // as a mismatch in the expected lines instead of an empty optional being dereferenced.
        return ReadBlackboardFile(path).lines.value_or(QStringList{QStringLiteral("<unreadable>")});
    }

    // The history as the window shows and keeps it.
    struct Shown {
        QString expressions;
        QString answers;
        int entries;
        bool operator==(const Shown &) const = default;
    };
    Shown History() const { return {form->Label6->Caption(), form->Label7->Caption(), form->EntryCount()}; }

    // Records each file dialog the window shows, with its kind and settings, and answers it from
    // the queued paths or with a queued cancel.
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
};

TEST_F(CalculatorFilesTest, SavesTheShownHistoryUnderTheSuggestedNameWithItsExtensionAdded)
{
    // The clock is fixed so the suggested name is predictable: the expected name runs together the
    // month, day, hour and minute of that time, with the minute not padded to two digits.
    clock.set(QDateTime(QDate(2024, 12, 25), QTime(14, 7)));
    Type("12+34=6*7=9/4=");
    // The name is given without an extension; the window adds ".ebb", which is why the file is
    // read back as lesson.ebb.
    SaveAs(QStringLiteral("lesson"));

    // Exactly one dialog, a save dialog; the settings checked below are the ones the calculator
    // gives it before the queued path is taken.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const rt::CommonDialogState &asked = dialogs.shown()[0].state;
    EXPECT_EQ(dialogs.shown()[0].kind, rt::FileDialogKind::Save);
    EXPECT_EQ(asked.FileName, QStringLiteral("1225147.ebb"));
    EXPECT_EQ(asked.Filter, QStringLiteral("問題ファイル(*.ebb)|*.ebb|"));
    EXPECT_EQ(asked.FilterIndex, 2);
    EXPECT_TRUE(asked.CancelError);
    // Flags is a bit set, so only the overwrite-prompt bit is tested and other bits may be set as
    // well.
    EXPECT_TRUE(asked.Flags & rt::OverwritePrompt);

    // The file holds the shown expression lines, each ending in the extra ideographic blank, then
    // an empty line, one answer line per entry and a closing empty line: three entries give 3 + 1
    // + 3 + 1 = 8 lines, and 9 ÷ 4 is written in remainder form as 2… 1.
    EXPECT_EQ(FileLines(PathOf("lesson.ebb")),
              (QStringList{"(1)　 12　＋　 34　", "(2)　 6　×　 7　", "(3)　 9　÷　 4　", "", "　=　46", "　=　42",
                           "　=　2… 1", ""}));
    // A successful save shows no message box.
    EXPECT_TRUE(boxes.shown().empty());
}

// A loaded answer wider than the board at the smallest legible type (1 ÷ 2^59 to its 59th
// decimal place): at any window width the history scrolls sideways far enough to show the
// answer's end, inside the window and never under the date column, each answer on its
// expression's line and the type never under 12 pt.
TEST_F(CalculatorFilesTest, ALoadedAnswerWiderThanTheBoardScrollsIntoViewWhole)
{
    constexpr double SmallestOnABoard = 12;
    const QString exact = QStringLiteral("　=　0.00000000000000000173472347597680709441192448139190673828125");
    WriteFile(QStringLiteral("exact.ebb"), {QStringLiteral("(1)　 7　＋　 8"),
                                            QStringLiteral("(2)　 1　÷　 576460752303423488"), QString(),
                                            QStringLiteral("　=　15"), exact, QString()});
    Load(QStringLiteral("exact.ebb"));
    // This first press shows the answers column and the press at the end hides it again; the
    // assert prints the caption so a failure shows what the column holds.
    Press(AnswersButton);
    ASSERT_TRUE(form->Label7->Caption().contains(exact)) << form->Label7->Caption().toStdString();

    QScrollArea &area = *form->HistoryArea;
    QScrollBar &sideways = *area.horizontalScrollBar();
    // The labels that may stand to the right of the history; only the visible ones are checked,
    // since a hidden date label takes no room.
    const rt::Label *dateColumn[] = {form->Label5, form->Label8, form->Label9, form->Label11, form->Label15};
    auto historyEndsBeforeTheDate = [&] {
        // The right edge of the scroll area's viewport in window coordinates, compared with the
        // client area's right edge and with the left edge of every visible date label.
        const int areaRight = area.mapTo(form, QPoint(area.viewport()->width(), 0)).x();
        EXPECT_LE(areaRight, form->client()->mapTo(form, QPoint(form->client()->width(), 0)).x()) << "inside the window";
        for (const rt::Label *date : dateColumn) {
            if (date->Visible()) {
                EXPECT_LE(areaRight, date->mapTo(form, QPoint(0, 0)).x()) << date->Caption().toStdString();
            }
        }
    };
    // The window as opened, then very wide and half that; SCOPED_TRACE labels each failure with
    // the width it happened at.
    for (double width : {form->OuterWidth(), 6000.0, 3000.0}) {
        form->setOuterWidth(width);
        SCOPED_TRACE(width);
        for (const rt::Label *column : {form->Label6, form->Label7})
            EXPECT_GE(column->FontSize(), SmallestOnABoard);
        // The same top and height for both columns keep answer k on the line of expression k.
        EXPECT_EQ(form->Label7->Top(), form->Label6->Top());
        EXPECT_EQ(form->Label7->height(), form->Label6->height());
        historyEndsBeforeTheDate();
        // Scrolled fully right, the answers label's right edge, mapped into viewport coordinates,
        // must lie inside the viewport and right of its left edge, so the end of the long answer
        // is on screen.
        sideways.setValue(sideways.maximum());
        const QRect answers(form->Label7->mapTo(area.viewport(), QPoint(0, 0)), form->Label7->size());
        EXPECT_LE(answers.right(), area.viewport()->width() - 1) << "the answers' end scrolls into view";
        EXPECT_GT(answers.right(), 0);
        sideways.setValue(sideways.minimum());
        // Scrolled fully left, the expressions label sits at its own x in the viewport, so the
        // content is back in its unscrolled place.
        EXPECT_EQ(form->Label6->mapTo(area.viewport(), QPoint(0, 0)).x(), form->Label6->x()) << "and back";
    }
    // The second press of the answers button, checked once at the last width set.
    Press(AnswersButton);
    EXPECT_TRUE(form->Label5->Visible()) << "with the answers hidden the date comes back";
    historyEndsBeforeTheDate();
}

TEST_F(CalculatorFilesTest, SavesOnlyTheEntriesShownAfterStepsBack)
{
    // Five entries, then two steps back leave three shown.
    Type("1+1=2+2=3+3=4+4=5+5=");
    Press(BackButton);
    Press(BackButton);
    SaveAs(QStringLiteral("three.ebb"));
    // After steps back the column is rebuilt from the slot lines, which carry no trailing
    // ideographic blank, so, unlike a save straight after typing, these expression lines end at
    // the last operand.
    EXPECT_EQ(FileLines(PathOf("three.ebb")),
              (QStringList{"(1)　 1　＋　 1", "(2)　 2　＋　 2", "(3)　 3　＋　 3", "", "　=　2", "　=　4", "　=　6", ""}));
}

TEST_F(CalculatorFilesTest, AnEmptyHistoryOpensNoDialog)
{
    // Nothing has been typed yet, so saving an empty history shows no dialog.
    Press(SaveButton);
    Type("1+1=");
    // With no input pending, erase clears the history, so the second save also finds nothing to
    // write.
    Press(EraseButton);
    Press(SaveButton);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CalculatorFilesTest, AFailedWriteIsReportedAndTheHistoryKept)
{
    Type("1+1=");
    const Shown before = History();
    // The folder part does not exist, so the write fails after the dialog returns the path.
    SaveAs(QStringLiteral("no-such-folder/lesson.ebb"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // One message box with some text; its wording is not fixed by this test.
    EXPECT_FALSE(boxes.shown()[0].text.isEmpty());
    EXPECT_EQ(History(), before);
    // A failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(PathOf("no-such-folder/lesson.ebb")));
}

TEST_F(CalculatorFilesTest, ANameMeetingAnExistingFileAfterTheExtensionIsAddedAsksFirst)
{
    WriteFile(QStringLiteral("kept.ebb"), {"old"});
    Type("1+1=");
    // The window asks through a message box when the name with ".ebb" added meets an existing
    // file; No keeps the old single-line file.
    boxes.queueAnswer(rt::MsgResult::No);
    SaveAs(QStringLiteral("kept"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(FileLines(PathOf("kept.ebb")), QStringList{"old"});

    boxes.queueAnswer(rt::MsgResult::Yes);
    SaveAs(QStringLiteral("kept"));
    // Yes overwrites it with one entry: expression, empty line, answer and closing empty line,
    // four lines in all.
    EXPECT_EQ(FileLines(PathOf("kept.ebb")).size(), 4);
}

TEST_F(CalculatorFilesTest, ASavedHistoryLoadsIntoAFreshWindowAndNumbersOnFromThere)
{
    Type("12+34=6*7=9/4=");
    SaveAs(QStringLiteral("round.ebb"));
    // Kept to compare with the reloaded answers column.
    const QString answers = form->Label7->Caption();
    form->close();
    // A new window, so nothing of the typed history is in the window before loading.
    form = &rt::Windows::show<Form202>();

    Load(QStringLiteral("round.ebb"));
    // The recorder still holds the old window's save dialog, so the open dialog is the second one
    // shown.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const rt::CommonDialogState &asked = dialogs.shown()[1].state;
    EXPECT_EQ(dialogs.shown()[1].kind, rt::FileDialogKind::Open);
    EXPECT_EQ(asked.Filter, QStringLiteral("問題ファイル(*.ebb)|*.ebb|"));
    // The open dialog takes filter index 1, where the save dialog took 2.
    EXPECT_EQ(asked.FilterIndex, 1);
    EXPECT_TRUE(asked.Flags & rt::FileMustExist);
    EXPECT_TRUE(asked.CancelError);
    // A successful load records the file's path as the last problem file.
    EXPECT_EQ(rt::LastProblemFilePath(), PathOf("round.ebb"));

    EXPECT_EQ(form->EntryCount(), 3);
    // Loaded lines keep the trailing ideographic blank they were saved with, and each ends with CR
    // LF.
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("(1)　 12　＋　 34　\r\n(2)　 6　×　 7　\r\n(3)　 9　÷　 4　\r\n"));
    EXPECT_EQ(form->Label7->Caption(), answers);
    Type("2+2=");
    // Numbering goes on at (4) after the three loaded entries.
    EXPECT_TRUE(form->Label6->Caption().endsWith(QStringLiteral("(4)　 2　＋　 2　\r\n")));
}

TEST_F(CalculatorFilesTest, ALoadReplacesTheShownHistoryAndTakesMainWindowSetsAsTheyStand)
{
    QStringList problems;
    QStringList answers;
    // 36 entries in the main window's layout, with full-width equals signs and not the
    // calculator's own spacing, to show that such lines are taken unchanged.
    for (int k = 1; k <= 36; ++k) {
        problems.append(QStringLiteral("(%1)　%1＋1＝").arg(k));
        answers.append(QStringLiteral("＝%1").arg(k + 1));
    }
    WriteFile(QStringLiteral("set.ebb"), BlackboardFileLines(problems, answers));
    // These two typed entries are replaced, not kept in front of the loaded ones.
    Type("5+5=6+6=");
    Load(QStringLiteral("set.ebb"));
    EXPECT_EQ(form->EntryCount(), 36);
    EXPECT_TRUE(form->Label6->Caption().startsWith(QStringLiteral("(1)　1＋1＝\r\n(2)　2＋1＝\r\n")));
    EXPECT_TRUE(form->Label7->Caption().startsWith(QStringLiteral("＝2\r\n＝3\r\n")));
    // 36 CR LF pairs: one line for each loaded entry and nothing left of the typed ones.
    EXPECT_EQ(form->Label6->Caption().count(QStringLiteral("\r\n")), 36);
}

// As the main window's import takes it: the last answer line ends the file.
TEST_F(CalculatorFilesTest, AFileWithoutItsClosingEmptyLineLoads)
{
    // Two entries in five lines: the empty line that would close the answers is missing.
    WriteFile(QStringLiteral("short.ebb"), {"(1)　 7.4　÷　 2", "(2)　 5　÷　 .4", "", "　=　3… 1.4", "　=　12… .2"});
    Load(QStringLiteral("short.ebb"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(form->EntryCount(), 2);
    // Remainders with a bare leading point, such as ".2", are shown as written.
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("　=　3… 1.4\r\n　=　12… .2\r\n"));
}

TEST_F(CalculatorFilesTest, ARefusedFileIsNamedWithItsReasonAndChangesNothing)
{
    // One expression and one answer, but with two empty lines after the answer, so the line counts
    // disagree.
    WriteFile(QStringLiteral("odd.ebb"), {"(1)　 1　＋　 1", "", "　=　2", "", ""});
    WriteFile(QStringLiteral("empty.ebb"), {});
    Type("1+1=2+2=");
    const Shown before = History();
    struct Case {
        const char *file;
        QString reason;
    };
    // Each file is loaded in turn, and the same history must survive both.
    const Case cases[] = {{"odd.ebb", LineCountMismatchReason}, {"empty.ebb", NoProblemsReason}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Load(QString::fromUtf8(c.file));
        ASSERT_FALSE(boxes.shown().empty());
        // The message starts with the file's name and a fixed sentence, then CR LF, then the
        // reason for that kind of refusal.
        EXPECT_EQ(boxes.shown().back().text,
                  QStringLiteral("%1 は電子黒板データとして読み込めませんでした。\r\n").arg(c.file) + c.reason);
        EXPECT_EQ(History(), before);
    }
    Type("3+3=");
    // Numbering goes on at (3): the history still holds its two typed entries.
    EXPECT_EQ(form->EntryCount(), 3);
}

// A file the text reader refuses, and one that cannot be opened, get the message with the
// cause, as the main window's import gives it; the history stays as it was.
TEST_F(CalculatorFilesTest, AFileThatCannotBeReadIsNamedWithItsCauseAndChangesNothing)
{
    // A folder with a problem file's name, so opening that path fails.
    ASSERT_TRUE(QDir(FolderPath()).mkdir(QStringLiteral("folder.ebb")));
    std::vector<blackboardtest::RefusedFile> cases = blackboardtest::RefusedBlackboardFiles();
    // Empty bytes mark this case: it loads the folder instead of writing a file.
    cases.push_back({"a folder of that name", QByteArray(),
                     QStringLiteral("ファイルを開けませんでした。(同じ名前のフォルダーがあります)")});
    Type("1+1=2+2=");
    const Shown before = History();
    for (const blackboardtest::RefusedFile &c : cases) {
        SCOPED_TRACE(c.name);
        QString name = QStringLiteral("folder.ebb");
        // Every byte case rewrites refused.ebb; opening with WriteOnly truncates whatever the
        // previous case wrote.
        if (!c.bytes.isEmpty()) {
            name = QStringLiteral("refused.ebb");
            QFile file(PathOf(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        // Counted before the load, so each case must add exactly one message.
        const std::size_t shownBefore = boxes.shown().size();

        Load(name);

        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_EQ(boxes.shown().back().text,
                  QStringLiteral("%1 は電子黒板データとして読み込めませんでした。\r\n").arg(name) + c.reason);
        EXPECT_EQ(History(), before);
    }
}

// Fuzz fixture that adds a watchdog around each damaged file, so a hanging load is reported and
// does not stall the run.
class CalculatorFilesFuzzTest : public CalculatorFilesTest {
protected:
    testsupport::HangWatchdog watchdog;
};

// Damaged copies of a saved history: a file is loaded whole as it splits, or refused with the
// message and the history unchanged; no crash and no hang.
TEST_F(CalculatorFilesFuzzTest, ADamagedFileIsLoadedWholeOrRefusedWithoutAChange)
{
    // Four entries, one with decimal operands, give the mutations a saved file with both whole and
    // decimal numbers.
    Type("12+34=6*7=9/4=1.5-0.25=");
    SaveAs(QStringLiteral("saved.ebb"));
    QFile saved(PathOf("saved.ebb"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray original = saved.readAll();
    // Mutations of the saved bytes; the seed and the count are fixed, so every run loads the same
    // 200 files.
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(original, 20240044, 200)) {
        SCOPED_TRACE(file.description);
        // Held until the end of the iteration, so the watchdog times this case only.
        const auto running = watchdog.startCase(file.description);
        QFile::remove(PathOf("damaged.ebb"));
        QFile damaged(PathOf("damaged.ebb"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(file.bytes);
        // Closed before loading, so all the bytes are on disk when the window opens the file.
        damaged.close();
        const Shown before = History();
        const std::size_t shownBefore = boxes.shown().size();

        Load(QStringLiteral("damaged.ebb"));

        std::optional<HistoryFileEntries> expected;
        // The expectation comes from the reader check and the splitter the load is compared with:
        // bytes the reader refuses, or a split with no entries, mean a refusal.
        if (testsupport::IsTakenByTheReader(file.bytes, BlackboardFileBounds))
            expected = SplitHistoryFile(testsupport::LinesOf(file.bytes)).entries;
        if (!expected) {
            // Refused: one new message naming the file, and the history as before.
            ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
            ASSERT_TRUE(boxes.shown().back().text.startsWith(
                QStringLiteral("damaged.ebb は電子黒板データとして読み込めませんでした。")));
            ASSERT_EQ(History(), before);
            continue;
        }
        // Taken: the window shows exactly the split's entries, line for line.
        ASSERT_EQ(form->EntryCount(), expected->expressions.size());
        ASSERT_EQ(ColumnLines(form->Label6->Caption()), expected->expressions);
    }
}

TEST_F(CalculatorFilesTest, CancelledDialogsChangeNothing)
{
    Type("1+1=");
    const Shown before = History();
    // A known value, so any change made by a cancelled load would show.
    rt::SetLastProblemFilePath(QStringLiteral("before.sansu"));
    // Each press takes its own queued cancel.
    dialogs.queueCancel();
    Press(SaveButton);
    dialogs.queueCancel();
    Press(LoadButton);
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(History(), before);
    EXPECT_EQ(rt::LastProblemFilePath(), QStringLiteral("before.sansu"));
    // Neither cancelled dialog left a file in the folder.
    EXPECT_TRUE(QDir(FolderPath()).entryList(QDir::Files).isEmpty());
    // Set back to empty so the value set here does not remain after the test.
    rt::SetLastProblemFilePath(QString());
}

TEST_F(CalculatorFilesTest, PrintsTheProblemSheetAsAPdfWithItsProblemsNameFieldAndWorkshop)
{
    // Printing goes to a PDF whose text is read back after the job.
    PrintToPdf();
    Type("12+34=6*7=");
    Press(PrintButton);
    const QString text = LastPdfText();
    for (const QString &expected : {QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("名前"),
                                    QStringLiteral("TAKIBI工房")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // 46 would be the answer to 12 + 34, so its absence shows the sheet carries only the problems.
    EXPECT_FALSE(text.contains(QStringLiteral("46"))); // no answers
    // The print job closed its document.
    EXPECT_FALSE(printer().DocumentOpen());
}

TEST_F(CalculatorFilesTest, AFailedPrintIsAbandonedWithTheMessageAndTheHistoryKept)
{
    Type("1+1=");
    const Shown before = History();
    // Makes the printer fail, so the print must stop with a message.
    printer().SimulateFailure(3);
    Press(PrintButton);
    // The only message shown is the printer-not-set one.
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_FALSE(printer().DocumentOpen());
    // Nothing was recorded as a job.
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(History(), before);
}

TEST_F(CalculatorFilesTest, PrintsOneRecordedPageOfTheShownEntries)
{
    Type("1+1=2+2=3+3=");
    // Back from three entries to two: only the shown entries print.
    Press(BackButton);
    Press(PrintButton);
    ASSERT_EQ(Jobs().size(), 1u);
    ASSERT_EQ(Jobs()[0].pages.size(), 1u);
    QStringList problems;
    // Problem texts are the ones starting with "(", which leaves out the header, the name field
    // and the workshop name.
    for (const QString &text : Jobs()[0].pages[0].texts())
        if (text.startsWith(u'('))
            problems.append(text);
    // One page with the two shown problems, without trailing blanks.
    EXPECT_EQ(problems, (QStringList{"(1)　 1　＋　 1", "(2)　 2　＋　 2"}));
}

} // namespace
