// Saving and loading problem sets through the main window's panels, driven offscreen:
// a small window builds the condition panel, the fraction panel, the unit controls, the
// answer marks and the count options, wired to each other as the main window wires them.
#include "worksheet/problem_set_io.h"

#include "common/controls.h"
#include "common/filedialog.h"
#include "support/scripted_services.h"
#include "common/textfile.h"
#include "generation/answer_mark_options.h"
#include "generation/condition_panel.h"
#include "generation/condition_panel_rules.h"
#include "generation/count_print_options.h"
#include "generation/fraction_panel.h"
#include "generation/unit_controls.h"
#include "panel_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using worksheet::ProblemSetHeader;
using worksheet_test::PanelWindow;
using worksheet_test::Rows;
using Column = ProblemSetHeader::Column;

// Reads DigitCombo(1) through DigitCombo(6) in that order, so a test can compare all six digit
// settings in one assertion against a six-item list like the one SetUpSubtractionPanel writes
// from.
QStringList DigitTexts(ConditionPanel &panel)
{
    QStringList texts;
    for (int number = 1; number <= 6; ++number)
        texts << panel.DigitCombo(number)->Text();
    return texts;
}

// The carry combos hundreds first.
QStringList CarryTexts(const ConditionPanel &panel)
{
    // The list is built from index 2 down to index 0, so the element at index 2 comes first; the
    // expected lists at the call sites are written in that order.
    return {panel.Combo11[2]->Text(), panel.Combo11[1]->Text(), panel.Combo11[0]->Text()};
}

// The fields a load applies; 0..2 (operation, pattern, name) stay with the window.
QStringList AppliedFields(const ProblemSetHeader &header)
{
    // Requires at least three items in the header; the returned list starts at item 3, so it can
    // be compared before a save and after a load.
    return QStringList(header.items.begin() + 3, header.items.end());
}

// A count of zero or less gives an empty list.
QStringList Repeated(const QString &row, int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << row;
    return rows;
}

class ProblemSetIoTest : public ::testing::Test {
protected:
    ProblemSetIoTest()
    {
        // The common dialog state and the last problem file path are shared outside the fixture,
        // so both are reset here; otherwise a name left by one test would become the next test's
        // starting dialog name or last path.
        rt::MainCommonDialog() = rt::CommonDialogState();
        rt::SetLastProblemFilePath(QString());
    }

    QString PathOf(const QString &name) const { return dir.filePath(name); }

    // Both lists are cleared first, so only the given rows remain; problems go to List1 and
    // answers to List2, and the two may differ in length.
    void ShowSet(const QStringList &problems, const QStringList &answers)
    {
        w.ClearLists();
        for (const QString &row : problems)
            w.List1->AddItem(row);
        for (const QString &row : answers)
            w.List2->AddItem(row);
    }

    // A subtraction panel with a setting in every kind of field that the design differs from.
    void SetUpSubtractionPanel()
    {
        ConditionPanel &panel = *w.panel;
        panel.Combo7->setText(panel::Minus);
        // The second entry, a range, goes to DigitCombo(2); the round trip expects it back in the
        // ATensSetting column.
        const QStringList digits = {"0", "5～9", "9", "0", "2", "5"};
        for (int number = 1; number <= 6; ++number)
            panel.DigitCombo(number)->setText(digits[number - 1]);
        panel.Option1[2]->setValue(true);
        panel.Option6->setValue(true);
        panel.Check7->setValue(1);
        // After a load, digit 1 shows CarryRequired and digit 2 shows CarryAbsent on the matching
        // combo, read hundreds first, as the round trip checks.
        panel.CarryCode = QStringLiteral("121");
        w.fraction->Combo51[3]->setText(QStringLiteral("1"));
        w.fraction->Check51->setValue(1);
        w.units->Combo8->setText(QStringLiteral("㎝"));
        w.counts->Option9->setValue(true);
        w.counts->Option22->setValue(true);
        // The ASCII comma is saved as a full-width comma in the SheetTitle column and comes back
        // that way in Combo13, because the header is one comma-separated line.
        w.Combo13->setText(QStringLiteral("ひき算,れんしゅう"));
        w.answerMarkOption = 3;
    }

    // Another state in every field SetUpSubtractionPanel set, digits fixed.
    void ChangeEverything()
    {
        ConditionPanel &panel = *w.panel;
        panel.Combo7->setText(panel::Plus);
        panel.Option53->setValue(true);
        panel.Option1[3]->setValue(true);
        panel.Option7->setValue(true);
        panel.Check7->setValue(0);
        panel.CarryCode = QStringLiteral("333");
        w.fraction->Check51->setValue(0);
        w.fraction->Combo51[3]->setText(QStringLiteral("RND"));
        // An empty unit, so the loaded unit has to fill a blank combo rather than match an
        // existing one.
        w.units->Combo8->setText(QString());
        w.counts->Option3->setValue(true);
        w.counts->Option24->setValue(true);
        w.Combo13->setText(QStringLiteral("べつのプリント"));
        w.answerMarkOption = 0;
        // Thirty-six rows on each side, so a load of twelve must replace the lists rather than add
        // to them.
        ShowSet(Repeated(QStringLiteral("1＋1"), 36), Repeated(QStringLiteral("＝2"), 36));
    }

    void Save(const QString &path)
    {
        // The path is queued before the call because SaveProblemSet opens the file dialog itself,
        // and the scripted dialog answers with the next queued path.
        dialogs.queuePath(path);
        worksheet::SaveProblemSet(w);
    }

    void Load(const QString &path)
    {
        // As in Save: LoadProblemSet shows the open dialog, which returns the queued path.
        dialogs.queuePath(path);
        worksheet::LoadProblemSet(w);
    }

    QByteArray Bytes(const QString &path) const
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so tests that need to know whether a file
        // exists check with QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList FileLines(const QString &path) const
    {
        // Every line, the last one included, ends in CR LF, so the split leaves one empty piece at
        // the end; a 27-line file splits into 28 pieces, and takeLast removes the extra one and
        // checks it.
        QStringList lines = rt::DecodeCp932(Bytes(path)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString()) << "the last line has its CR LF";
        return lines;
    }

    QTemporaryDir dir;
    PanelWindow w;
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    // The clock is fixed, so anything the save derives from the time stays the same from run to
    // run.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 12, 25), QTime(9, 7))};
};

// ---- Saving

TEST_F(ProblemSetIoTest, RoundTripRestoresListsAndPanelIntoAChangedPanel)
{
    SetUpSubtractionPanel();
    const QStringList problems = Repeated(QStringLiteral("73－28"), 12);
    const QStringList answers = Repeated(QStringLiteral("＝45"), 12);
    ShowSet(problems, answers);
    const ProblemSetHeader saved = worksheet::HeaderFromPanel(w);
    const QString path = PathOf("set.sansu");

    Save(path);

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const rt::CommonDialogState &offered = dialogs.shown()[0].state;
    EXPECT_EQ(dialogs.shown()[0].kind, rt::FileDialogKind::Save);
    EXPECT_EQ(offered.FileName, QStringLiteral("122597.sansu"));
    EXPECT_EQ(offered.Filter, QStringLiteral("データファイル(*.sansu)|*.sansu|"));
    EXPECT_EQ(offered.FilterIndex, 2);
    EXPECT_TRUE(offered.CancelError);
    EXPECT_FALSE(offered.Flags & rt::FileMustExist);

    const QStringList lines = FileLines(path);
    // Twenty-seven lines: the header at 0, twelve problems at 1 to 12, the empty separator at 13,
    // twelve answers at 14 to 25 and a closing empty line at 26.
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[0], saved.toLine());
    EXPECT_EQ(lines.mid(1, 12), problems);
    EXPECT_EQ(lines[13], QString());
    EXPECT_EQ(lines.mid(14, 12), answers);
    EXPECT_EQ(lines[26], QString());
    // Numeric columns are written with a leading blank, as in " 1" and " 4", and booleans as
    // "True"; the title's comma is written full-width.
    const std::pair<Column, const char *> written[] = {
        {Column::Operation, " 1"},         {Column::PatternIndex, " 4"},  {Column::ATensSetting, "5～9"},
        {Column::Operator, "－"},          {Column::ADecimals1, "True"},  {Column::FracADenTensSetting, "1"},
        {Column::RemainderYes, "True"},    {Column::GridNone, "True"},    {Column::CommonDenominator, " 1"},
        {Column::DigitsReleased, "True"},  {Column::ValueUnit, "㎝"},     {Column::SheetTitle, "ひき算，れんしゅう"},
        {Column::CarryCode, "121"},        {Column::AExcludeOne, " 1"},   {Column::AnswerMarkOption, " 3"},
    };
    // Streaming the column number into the failure message names the column that differs.
    for (const auto &[column, text] : written)
        EXPECT_EQ(saved[column], QString::fromUtf8(text)) << static_cast<int>(column);
    EXPECT_EQ(saved[ProblemSetHeader::Field::Count12], QStringLiteral("True"));
    const QByteArray bytes = Bytes(path);
    for (const char *code : {"\x81\x81", "\x81\x60", "\x81\x7C", "\x87\x70"}) // ＝ ～ － ㎝
        EXPECT_TRUE(bytes.contains(code)) << QByteArray(code).toHex().toStdString();
    // The separator and the closing line are empty lines ending in CR LF, so the bytes hold
    // "\r\n\r\n" and never a bare "\n\n".
    EXPECT_TRUE(bytes.contains("\r\n\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));

    ChangeEverything();
    Load(path);

    EXPECT_EQ(Rows(*w.List1), problems);
    EXPECT_EQ(Rows(*w.List2), answers);
    // Only fields from index 3 on are compared, because the load leaves the operation, pattern and
    // name with the window.
    EXPECT_EQ(AppliedFields(worksheet::HeaderFromPanel(w)), AppliedFields(saved));
    EXPECT_EQ(w.Combo13->Text(), QStringLiteral("ひき算，れんしゅう"));
    // The load also shows the title in status panel 5.
    EXPECT_EQ(w.statusPanels[5], QStringLiteral("ひき算，れんしゅう"));
    EXPECT_EQ(CarryTexts(*w.panel), (QStringList{panel::CarryRequired, panel::CarryAbsent, panel::CarryRequired}));
    EXPECT_EQ(rt::LastProblemFilePath(), path);
    EXPECT_TRUE(boxes.shown().empty());

    // The save dialog was shown first and the open dialog second, so the load's dialog is at index
    // 1.
    const rt::CommonDialogState &opened = dialogs.shown()[1].state;
    EXPECT_EQ(dialogs.shown()[1].kind, rt::FileDialogKind::Open);
    EXPECT_EQ(opened.FileName, path) << "the load dialog starts with the last name used";
    EXPECT_TRUE(opened.Flags & rt::FileMustExist);
    EXPECT_EQ(opened.FilterIndex, 2);
}

TEST_F(ProblemSetIoTest, FractionSetUnderTwelveSavesTwoEmptyRowsEachSideAndReloadsTwelve)
{
    // The count option set here makes the save fill out to twelve rows even though only ten are
    // shown.
    w.counts->Option22->setValue(true);
    ShowSet(Repeated(QStringLiteral("1/3＋1/3"), 10), Repeated(QStringLiteral("2/3"), 10));
    const QString path = PathOf("fractions.sansu");
    Save(path);
    const QStringList lines = FileLines(path);
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.mid(11, 3), QStringList(3, QString())) << "problems 11 and 12, then the separator";
    // Indices 24 and 25 are the two padded answer rows, and 26 is the closing empty line.
    EXPECT_EQ(lines.mid(24, 3), QStringList(3, QString()));

    Load(path);

    // The load takes all twelve rows, including the two empty padded ones at the end of each list.
    const QStringList empty2{QString(), QString()};
    EXPECT_EQ(Rows(*w.List1), Repeated(QStringLiteral("1/3＋1/3"), 10) + empty2);
    EXPECT_EQ(Rows(*w.List2), Repeated(QStringLiteral("2/3"), 10) + empty2);
}

TEST_F(ProblemSetIoTest, WithoutACountOptionTheFileHoldsTheHeaderAndTwoEmptyLinesAndLoadsEmptyLists)
{
    for (rt::OptionButton *count : {w.counts->Option22, w.counts->Option23, w.counts->Option24, w.counts->Option25})
        count->setValue(false);
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    const QString path = PathOf("none.sansu");
    Save(path);
    // With no count option, the file holds no rows of either kind, only the header, the separator
    // and the closing line.
    EXPECT_EQ(FileLines(path), (QStringList{worksheet::HeaderFromPanel(w).toLine(), QString(), QString()}));

    Load(path);

    // The one row shown before the load is gone: the load replaces the lists, even when the file
    // holds no rows.
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_EQ(w.List2->ListCount(), 0);
}

TEST_F(ProblemSetIoTest, NothingHappensWithoutProblems)
{
    // A new fixture has empty lists, so the save returns before it shows any dialog or writes
    // anything.
    worksheet::SaveProblemSet(w);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ProblemSetIoTest, CancelledSaveWritesNothing)
{
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    // A queued cancel makes the scripted dialog report a cancel; the dialog still counts as shown.
    dialogs.queueCancel();
    worksheet::SaveProblemSet(w);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ProblemSetIoTest, NameTypedWithoutExtensionGetsSansu)
{
    // The extension is added only when the typed name has none; "mine.txt" is written under the
    // name as typed.
    const std::pair<const char *, const char *> cases[] = {{"mine", "mine.sansu"}, {"mine.txt", "mine.txt"}};
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    for (const auto &[typed, written] : cases) {
        Save(PathOf(typed));
        EXPECT_TRUE(QFile::exists(PathOf(written))) << typed;
    }
    EXPECT_FALSE(QFile::exists(PathOf("mine")));
}

TEST_F(ProblemSetIoTest, AddedExtensionNamingAnExistingFileAsksBeforeReplacingIt)
{
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    QFile existing(PathOf("mine.sansu"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    // The question is asked only because the added extension names a file that exists; answering
    // No leaves its bytes as they were.
    boxes.queueAnswer(rt::MsgResult::No);
    Save(PathOf("mine"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].buttons, rt::MsgButtons::YesNo);
    EXPECT_EQ(Bytes(PathOf("mine.sansu")), QByteArray("kept"));

    boxes.queueAnswer(rt::MsgResult::Yes);
    Save(PathOf("mine"));
    EXPECT_EQ(FileLines(PathOf("mine.sansu")).value(1), QStringLiteral("3＋4"));
}

TEST_F(ProblemSetIoTest, FailedWriteIsReported)
{
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    // The folder does not exist, so the write fails and one message reports it.
    Save(PathOf("no-such-folder/set.sansu"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("保存できませんでした")));
}

// A title or pattern name the file cannot hold is refused before the file is chosen, naming its
// box; a file whose header the reader would take otherwise is never written.
TEST_F(ProblemSetIoTest, ATitleOrNameTheFileCannotHoldIsRefusedNamingItsBox)
{
    struct Case {
        const char *name;
        const char *title;
        const char *box;
    };
    // The first three cases put unwritable text into the title; the last two put a CR LF or a tab
    // into the registered name, with a plain title.
    const Case cases[] = {
        {"くりあがり", "たしざん\nれんしゅう", "プリントタイトル"},
        {"くりあがり", "たしざん\rれんしゅう", "プリントタイトル"},
        {"くりあがり", "カフェ café テスト", "プリントタイトル"},
        {"くり\r\nあがり", "練習", "登録名"},
        {"くり\tあがり", "練習", "登録名"},
    };
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        w.Combo12->setText(QString::fromUtf8(c.name));
        w.Combo13->setText(QString::fromUtf8(c.title));
        const std::size_t boxesBefore = boxes.shown().size();

        // No path is queued: the refusal has to come before the file dialog, which the check after
        // the loop confirms never opened.
        worksheet::SaveProblemSet(w);

        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        // The message starts with the box's name in 「」, so the teacher knows which box to correct.
        EXPECT_TRUE(boxes.shown().back().text.startsWith(QStringLiteral("「%1」").arg(QString::fromUtf8(c.box))))
            << boxes.shown().back().text.toStdString();
        EXPECT_TRUE(boxes.shown().back().text.contains(QStringLiteral("保存できません")));
    }
    EXPECT_TRUE(dialogs.shown().empty());

    // The writer holds on its own: a header one item short would take a problem as its last field.
    QStringList lines = worksheet::ProblemSetFileLines(worksheet::HeaderFromPanel(w), {QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    // Cutting the header after its last comma leaves it one item short.
    lines[0] = lines[0].left(lines[0].lastIndexOf(u','));
    // With ProblemSetReadBackFault passed in, the writer checks the lines it would write against
    // how they read back, and writes nothing when they differ.
    const rt::WriteResult written =
        rt::WriteLinesCp932(PathOf("short.sansu"), lines, worksheet::ProblemSetFileBounds, worksheet::ProblemSetReadBackFault);
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(QFile::exists(PathOf("short.sansu")));
}

// ---- Loading

TEST_F(ProblemSetIoTest, CancelledLoadChangesNothing)
{
    SetUpSubtractionPanel();
    ShowSet({QStringLiteral("3＋4")}, {QStringLiteral("＝7")});
    // The shared dialog name and the last problem path are set to different values, so the check
    // below can show which one the load dialog starts from.
    rt::MainCommonDialog().FileName = QStringLiteral("0401900.ebb");
    rt::SetLastProblemFilePath(QStringLiteral("calculator.ebb"));
    const ProblemSetHeader before = worksheet::HeaderFromPanel(w);

    dialogs.queueCancel();
    worksheet::LoadProblemSet(w);

    EXPECT_EQ(dialogs.shown()[0].state.FileName, QStringLiteral("0401900.ebb"));
    EXPECT_EQ(Rows(*w.List1), QStringList{QStringLiteral("3＋4")});
    EXPECT_EQ(Rows(*w.List2), QStringList{QStringLiteral("＝7")});
    EXPECT_EQ(worksheet::HeaderFromPanel(w).items, before.items);
    // A cancelled load leaves the last problem path as it was.
    EXPECT_EQ(rt::LastProblemFilePath(), QStringLiteral("calculator.ebb"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ProblemSetIoTest, DamagedFileIsReportedAndChangesNothing)
{
    SetUpSubtractionPanel();
    ShowSet(Repeated(QStringLiteral("73－28"), 12), Repeated(QStringLiteral("＝45"), 12));
    const QString path = PathOf("damaged.sansu");
    Save(path);
    // The same set with the answers cut short, loaded into another panel.
    QStringList lines = FileLines(path);
    // Twenty of the twenty-seven lines are kept: the header, twelve problems, the separator and
    // only six answers.
    ASSERT_TRUE(rt::WriteLinesCp932(path, lines.mid(0, 20), worksheet::ProblemSetFileBounds).ok);
    ChangeEverything();
    const ProblemSetHeader before = worksheet::HeaderFromPanel(w);
    const QStringList problemsBefore = Rows(*w.List1);

    Load(path);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("damaged.sansu")));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("読み込めませんでした")));
    EXPECT_EQ(Rows(*w.List1), problemsBefore);
    EXPECT_EQ(worksheet::HeaderFromPanel(w).items, before.items);
    // The refused file still becomes the last problem path, so the next load dialog starts with
    // its name.
    EXPECT_EQ(rt::LastProblemFilePath(), path);
}

TEST_F(ProblemSetIoTest, ReleasedSetAppliedWhileFixedKeepsTheFileDigits)
{
    const QStringList digits = {"1", "2", "3", "0", "4", "5"};
    for (int number = 1; number <= 6; ++number)
        w.panel->DigitCombo(number)->setText(digits[number - 1]);
    // The header is taken with the panel as built, with its digits released.
    const ProblemSetHeader released = worksheet::HeaderFromPanel(w);
    w.panel->Option53->setValue(true);
    // Once the fixed option is chosen, DigitCombo(1) offers the random entry, so its removal below
    // shows that the released handler ran.
    ASSERT_TRUE(w.panel->DigitCombo(1)->findText(panel::RandomEntry) >= 0);

    // Applying the header turns the digits back to released, and the six digit texts come from the
    // header, not from the handler's defaults.
    ASSERT_TRUE(worksheet::ApplyHeaderToPanel(w, released));

    EXPECT_TRUE(w.panel->Option54->Value());
    EXPECT_EQ(DigitTexts(*w.panel), digits);
    EXPECT_LT(w.panel->DigitCombo(1)->findText(panel::RandomEntry), 0) << "the released handler ran";
}

TEST_F(ProblemSetIoTest, CarryCombosShowTheLoadedCodeWithoutRebuildingIt)
{
    w.panel->Combo7->setText(panel::Minus);
    w.panel->CarryCode = QStringLiteral("201");
    // The header holds the subtraction operator and code "201"; the panel is then changed to
    // addition and "333".
    const ProblemSetHeader header = worksheet::HeaderFromPanel(w);
    w.panel->Combo7->setText(panel::Plus);
    w.panel->CarryCode = QStringLiteral("333");

    ASSERT_TRUE(worksheet::ApplyHeaderToPanel(w, header));

    // "0" names no choice: the tens keep what the operator's handler showed.
    EXPECT_EQ(CarryTexts(*w.panel), (QStringList{panel::CarryAbsent, panel::CarryEither, panel::CarryRequired}));
    // The code itself comes back from the header as it was written, while the combo display skips
    // the 0.
    EXPECT_EQ(w.panel->CarryCode, QStringLiteral("201"));
}

TEST_F(ProblemSetIoTest, HeaderThatDoesNotConvertIsNotAppliedAtAll)
{
    ProblemSetHeader header = worksheet::HeaderFromPanel(w);
    // Item 3 gets a value that would show in Combo1 if applied, and WrittenLayout gets text that
    // does not convert.
    header.setText(3, QStringLiteral("7"));
    header.items[ProblemSetHeader::FieldOf(ProblemSetHeader::Field::WrittenLayout)] = QStringLiteral("maybe");

    EXPECT_FALSE(worksheet::ApplyHeaderToPanel(w, header));
    // The failure happens before anything is applied, so Combo1 keeps the 9 it had in the fixture.
    EXPECT_EQ(w.panel->Combo1->Text(), QStringLiteral("9"));
}

} // namespace
