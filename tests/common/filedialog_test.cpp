#include "common/filedialog.h"
#include "common/translations.h"
#include "support/scripted_services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// SansuFilter and EbbFilter each hold one entry, closed by the trailing bar; ChimeFilter holds
// two, the second a catch-all "*.*".
const QString SansuFilter = QStringLiteral("データファイル(*.sansu)|*.sansu|");
const QString EbbFilter = QStringLiteral("問題ファイル(*.ebb)|*.ebb|");
const QString ChimeFilter = QStringLiteral("音楽ファイル(*.wav)|*.wav|すべてのファイル|*.*");

TEST(FileDialogFilter, RuntimeFilterBecomesQtNameFilters)
{
    // The cases show the conversion. A label already ending in its own pattern in parentheses is
    // kept as it is. Otherwise " (pattern)" is appended, with semicolons turned into spaces and
    // "*.*" into "*". An empty filter gives no entries.
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("問題ファイル(*.sansu)|*.sansu|"), {QStringLiteral("問題ファイル(*.sansu)")}},
        {ChimeFilter, {QStringLiteral("音楽ファイル(*.wav)"), QStringLiteral("すべてのファイル (*)")}},
        {QStringLiteral("画像|*.bmp;*.jpg|"), {QStringLiteral("画像 (*.bmp *.jpg)")}},
        {QStringLiteral("テキスト(*.doc)|*.txt|"), {QStringLiteral("テキスト(*.doc) (*.txt)")}},
        {QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::ToQtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(FileDialogFilter, ShownEntryIsTheIndexKeptWithinTheEntries)
{
    // FilterIndex is one-based: 0 shows the first entry, an index past the entries shows the last,
    // and a filter with no entries shows 0. For example, ChimeFilter with 2 shows its catch-all,
    // while SansuFilter with 2 shows its only entry.
    const struct {
        QString filter;
        int filterIndex;
        int shown;
    } cases[] = {
        {SansuFilter, 2, 1}, // one entry: index 2 shows it
        {ChimeFilter, 1, 1},
        {ChimeFilter, 2, 2},
        {ChimeFilter, 0, 1},
        {QString(), 2, 0},
    };
    for (const auto &c : cases) {
        // A fresh state for each case, so no case sees another's values.
        rt::CommonDialogState state;
        state.Filter = c.filter;
        state.FilterIndex = c.filterIndex;
        EXPECT_EQ(rt::ShownFilterIndex(state), c.shown) << c.filter.toStdString() << " " << c.filterIndex;
    }
}

// The blackboard export leaves its name on the shared state; the next problem-set
// open starts from it.
TEST(FileDialog, StateCarriesFromOneUseToTheNext)
{
    // For this test's scope, each ShowOpen or ShowSave call takes the next queued answer in order,
    // and shown() records each call's kind and the state it received.
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    dialogs.queuePath(QStringLiteral("/data/122597.ebb"));
    dialogs.queuePath(QStringLiteral("/data/old.sansu"));

    // One state object serves both calls, as the shared main state does in the program.
    rt::CommonDialogState state;
    state.FileName = QStringLiteral("122597.ebb");
    state.CancelError = true;
    state.Filter = EbbFilter;
    state.FilterIndex = 2;
    state.Flags = rt::FileMustExist;
    // Save returns its path even though FileMustExist is set.
    EXPECT_EQ(rt::ShowSave(state), QStringLiteral("/data/122597.ebb"));

    state.Filter = SansuFilter;
    EXPECT_EQ(rt::ShowOpen(state), QStringLiteral("/data/old.sansu"));

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].kind, rt::FileDialogKind::Save);
    // The state the open received carries the save's full chosen path. FilterIndex 2 and the flags
    // pass through unchanged even though SansuFilter has one entry: clamping decides only which
    // entry is shown, not what is stored.
    const rt::CommonDialogState &second = dialogs.shown()[1].state;
    EXPECT_EQ(dialogs.shown()[1].kind, rt::FileDialogKind::Open);
    EXPECT_EQ(second.FileName, QStringLiteral("/data/122597.ebb"));
    EXPECT_EQ(second.FilterIndex, 2);
    EXPECT_EQ(second.Flags, rt::FileMustExist);
    // The open in turn writes its own answer back into the caller's state.
    EXPECT_EQ(state.FileName, QStringLiteral("/data/old.sansu"));
    EXPECT_FALSE(state.Cancelled);
}

TEST(FileDialog, AnotherFilterEntryPickedByTheUserIsKeptForTheNextUse)
{
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    // The second argument is the filter entry the scripted user picks in the dialog.
    dialogs.queuePath(QStringLiteral("/sounds/bell.mp3"), 2);
    dialogs.queuePath(QStringLiteral("/sounds/bell2.mp3"));

    rt::CommonDialogState state;
    state.Filter = ChimeFilter;
    state.FilterIndex = 1;
    rt::ShowOpen(state);
    // The picked entry replaces the 1 the caller set, and the next dialog is shown with it.
    EXPECT_EQ(state.FilterIndex, 2);
    rt::ShowOpen(state);
    EXPECT_EQ(dialogs.shown()[1].state.FilterIndex, 2);
}

TEST(FileDialog, CancelWithCancelErrorReturnsNothingAndKeepsTheState)
{
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    dialogs.queueCancel();

    rt::CommonDialogState state;
    state.FileName = QStringLiteral("/data/last.sansu");
    state.Filter = SansuFilter;
    state.FilterIndex = 2;
    state.CancelError = true;

    // With CancelError set, a cancel returns an empty optional instead of a name, and FileName and
    // FilterIndex are left untouched.
    EXPECT_EQ(rt::ShowOpen(state), std::nullopt);
    EXPECT_TRUE(state.Cancelled);
    EXPECT_EQ(state.FileName, QStringLiteral("/data/last.sansu"));
    EXPECT_EQ(state.FilterIndex, 2);
}

// Without a cancel error the caller gets the name the dialog held before, and
// Cancelled tells it apart from a choice of that same name.
TEST(FileDialog, CancelWithoutCancelErrorHandsBackThePreviousName)
{
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    // The queue is cancel, pick, cancel, and the state starts with an empty FileName.
    dialogs.queueCancel();
    dialogs.queuePath(QStringLiteral("/sounds/chime.wav"));
    dialogs.queueCancel();

    rt::CommonDialogState state;
    state.Filter = ChimeFilter;
    state.Flags = rt::FileMustExist;

    // The first cancel hands back the empty FileName. The third hands back chime.wav, which the
    // second call chose, so only Cancelled tells that cancel apart from a real choice.
    EXPECT_EQ(rt::ShowOpen(state), QString());
    EXPECT_TRUE(state.Cancelled);
    EXPECT_EQ(rt::ShowOpen(state), QStringLiteral("/sounds/chime.wav"));
    EXPECT_FALSE(state.Cancelled);
    EXPECT_EQ(rt::ShowOpen(state), QStringLiteral("/sounds/chime.wav"));
    EXPECT_TRUE(state.Cancelled);
}

TEST(FileDialog, ScriptFailsClearlyWhenNoAnswerIsLeft)
{
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    rt::CommonDialogState state;
    // A call with no queued answer throws std::logic_error.
    EXPECT_THROW(rt::ShowSave(state), std::logic_error);
}

TEST(FileDialog, MainDialogStateAndLastProblemPathAreShared)
{
    // MainCommonDialog returns a reference to one process-wide state, so a write through it is
    // seen by the next call.
    rt::CommonDialogState &state = rt::MainCommonDialog();
    state.FileName = QStringLiteral("/data/a.sansu");
    EXPECT_EQ(rt::MainCommonDialog().FileName, QStringLiteral("/data/a.sansu"));
    // Resetting the shared state here, and clearing the last problem path below, keeps these
    // process-wide values out of later tests.
    state = {};

    rt::SetLastProblemFilePath(QStringLiteral("/data/b.sansu"));
    EXPECT_EQ(rt::LastProblemFilePath(), QStringLiteral("/data/b.sansu"));
    rt::SetLastProblemFilePath(QString());
}

TEST(RealFileDialog, OpenWithMustExistAcceptsOnlyExistingFilesAndShowsTheStateEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("last.wav"));
    // An empty file is enough for an ExistingFile dialog to select it.
    QFile(path).open(QIODevice::WriteOnly);

    rt::CommonDialogState state;
    state.FileName = path;
    state.Filter = ChimeFilter;
    state.FilterIndex = 2;
    state.Flags = rt::FileMustExist;

    QFileDialog dialog;
    // ConfigureFileDialog sets the dialog up from the state without showing it.
    rt::ConfigureFileDialog(dialog, rt::FileDialogKind::Open, state);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.nameFilters(), rt::ToQtNameFilters(ChimeFilter));
    // FilterIndex 2 selects ChimeFilter's second entry in its converted form.
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("すべてのファイル (*)"));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{path});
}

TEST(RealFileDialog, SaveAllowsNewNamesAndAsksBeforeOverwriting)
{
    rt::CommonDialogState state;
    state.FileName = QStringLiteral("122597.ebb");
    state.Filter = EbbFilter;
    state.FilterIndex = 2;
    state.Flags = rt::FileMustExist; // left on the shared state by an earlier open

    QFileDialog dialog;
    rt::ConfigureFileDialog(dialog, rt::FileDialogKind::Save, state);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    // Save uses AnyFile even with FileMustExist left set, so new names can be typed.
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("問題ファイル(*.ebb)"));
    // An empty default suffix means Qt appends nothing to a typed name.
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
}

// The dialog's detail view, as the teacher sees it: a folder's type in Japanese, the date in
// the Japanese form whatever the C library's locale, and every column wide enough for each of
// its texts.
TEST(RealFileDialog, TheDetailViewShowsJapaneseTypesAndDatesAndEveryTextWhole)
{
    QTemporaryDir dir;
    // One folder and one 5480-byte file make exactly the two rows waited for below.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("まとめ")));
    QFile file(dir.filePath(QStringLiteral("2026年度のたし算の問題.sansu")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5480, 'x'));
    file.close();
    rt::CommonDialogState state;
    state.Filter = QStringLiteral("すべてのファイル|*.*");
    state.FileName = file.fileName();
    QFileDialog dialog;
    rt::ConfigureFileDialog(dialog, rt::FileDialogKind::Open, state);
    // Only the detail view has the type and date columns checked here.
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    QAbstractItemModel *files = details->model();
    const QModelIndex folder = details->rootIndex();
    // The file model fills its rows asynchronously, so the test waits up to 60000 ms for both to
    // appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(folder) == 2; }, 60000));
    // Events queued after the rows arrived are run before any widths are measured.
    QCoreApplication::processEvents();
    // The date must be zero-padded year/month/day hour:minute, and the check applies to the folder
    // row as well as the file row.
    const QRegularExpression japaneseDate(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$"));
    const QFontMetrics metrics(details->font());
    for (int row = 0; row < files->rowCount(folder); ++row) {
        const QString name = files->index(row, 0, folder).data().toString();
        // Columns 2 and 3 are read as the type and the date.
        const QString type = files->index(row, 2, folder).data().toString();
        const QString date = files->index(row, 3, folder).data().toString();
        if (name == QStringLiteral("まとめ")) {
            EXPECT_EQ(type, rt::FolderTypeText);
        }
        EXPECT_TRUE(japaneseDate.match(date).hasMatch()) << date.toStdString();
        for (int column = 0; column < files->columnCount(folder); ++column) {
            const QString text = files->index(row, column, folder).data().toString();
            // Each header section must be at least as wide as its text's advance in the view's own
            // font.
            EXPECT_GE(details->header()->sectionSize(column), metrics.horizontalAdvance(text))
                << "column " << column << " cuts \"" << text.toStdString() << "\"";
        }
    }
    // The places beside the list (the computer, the home folder) read whole too.
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex place = places->model()->index(row, 0);
        // Each sidebar entry's size hint must fit within the viewport's width.
        EXPECT_GE(places->viewport()->width(), places->sizeHintForIndex(place).width())
            << "the place \"" << place.data().toString().toStdString() << "\" is cut";
    }
}

// Qt's own dialogs speak Japanese once the program has loaded Qt's translation.
TEST(FileDialog, DialogButtonsReadInJapaneseWithQtsTranslation)
{
    // The result is null when Qt's Japanese catalogue is not found, and the ASSERT then stops the
    // test.
    QTranslator *translation = rt::InstallJapaneseTranslation();
    ASSERT_NE(translation, nullptr) << "Qt's Japanese translation (qt6-translations-l10n) is not installed";
    QFileDialog dialog;
    rt::CommonDialogState state;
    state.Filter = SansuFilter;
    rt::ConfigureFileDialog(dialog, rt::FileDialogKind::Save, state);
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    // The text is copied first, so the translator can be removed and deleted before the check,
    // leaving later tests with untranslated texts.
    const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(translation);
    delete translation;
    EXPECT_EQ(cancel, QStringLiteral("キャンセル"));
}

} // namespace
