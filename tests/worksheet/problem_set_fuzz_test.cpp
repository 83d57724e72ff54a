// Problem-set files loaded from damaged copies of a saved set: no crash and no hang under
// the sanitizers; a file that is refused is reported and changes neither the panel nor
// the lists, and one that is taken fills the lists with exactly its problems and answers.
#include "worksheet/problem_set_file.h"
#include "worksheet/problem_set_io.h"

#include "common/filedialog.h"
#include "common/textfile.h"
#include "panel_window.h"
#include "support/file_mutations.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using worksheet::ProblemSetHeader;
using worksheet_test::Rows;

constexpr std::uint64_t Seed = 20240038;

class ProblemSetFuzzTest : public ::testing::Test {
protected:
    ProblemSetFuzzTest()
    {
        rt::MainCommonDialog() = rt::CommonDialogState();
        rt::SetLastProblemFilePath(QString());
    }

    // A set of twelve saved from the panel as the teacher leaves it: digits, decimals,
    // a remainder, units and a title with a comma in it.
    QByteArray SavedSet()
    {
        ConditionPanel &panel = *w.panel;
        panel.Combo7->setText(QStringLiteral("－"));
        panel.Combo2->setText(QStringLiteral("5～9"));
        panel.Option1[2]->setValue(true);
        panel.Option6->setValue(true);
        panel.CarryCode = QStringLiteral("121");
        w.units->Combo8->setText(QStringLiteral("㎝"));
        w.counts->Option22->setValue(true);
        w.Combo13->setText(QStringLiteral("ひき算,れんしゅう　　名前"));
        QStringList problems, answers;
        for (int i = 0; i < 12; ++i) {
            problems << QStringLiteral("%1.5㎝－%2㎝").arg(70 + i).arg(20 + i);
            answers << QStringLiteral("＝50.5㎝");
        }
        const QString path = dir.filePath(QStringLiteral("saved.sansu"));
        EXPECT_TRUE(rt::WriteLinesCp932(path, worksheet::ProblemSetFileLines(worksheet::HeaderFromPanel(w), problems,
                                                                                answers),
                                         worksheet::ProblemSetFileBounds)
                        .ok);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new file each time: replacing one in place makes the file system write it out
    // at once, which a thousand cases cannot wait for.
    QString PutFile(const QByteArray &bytes) const
    {
        const QString path = dir.filePath(QStringLiteral("damaged.sansu"));
        QFile::remove(path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    worksheet_test::PanelWindow w;
    rt::Installed<rt::ScriptedFileDialogs> dialogs;
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    testsupport::HangWatchdog watchdog;
};

TEST_F(ProblemSetFuzzTest, ADamagedFileIsTakenWholeOrRefusedWithoutAChange)
{
    for (const testsupport::MutatedFile &file : testsupport::MutationsOf(SavedSet(), Seed, 250)) {
        SCOPED_TRACE(file.description);
        const auto running = watchdog.startCase(file.description);
        const QString path = PutFile(file.bytes);
        const ProblemSetHeader before = worksheet::HeaderFromPanel(w);
        const QStringList problemsBefore = Rows(*w.List1), answersBefore = Rows(*w.List2);
        const std::size_t messagesBefore = boxes.shown().size();

        const worksheet::ProblemSetRead read = worksheet::ReadProblemSetFile(path);
        dialogs.queuePath(path);
        worksheet::LoadProblemSet(w);

        const ProblemSetHeader after = worksheet::HeaderFromPanel(w);
        if (!read.content) {
            ASSERT_FALSE(read.error.isEmpty());
            ASSERT_EQ(boxes.shown().size(), messagesBefore + 1);
            ASSERT_TRUE(boxes.shown().back().text.contains(QStringLiteral("読み込めませんでした")));
            ASSERT_EQ(after.items, before.items);
            ASSERT_EQ(Rows(*w.List1), problemsBefore);
            ASSERT_EQ(Rows(*w.List2), answersBefore);
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), messagesBefore);
        ASSERT_FALSE(worksheet::FirstUnreadableField(read.content->header).has_value());
        const int count = worksheet::ProblemCount(read.content->header);
        ASSERT_EQ(read.content->problems.size(), count);
        ASSERT_EQ(read.content->answers.size(), count);
        ASSERT_EQ(Rows(*w.List1), read.content->problems);
        ASSERT_EQ(Rows(*w.List2), read.content->answers);
        // Taken only as saved: the problems, one empty line, the answers, then empty lines.
        const QStringList lines = testsupport::LinesOf(file.bytes);
        ASSERT_EQ(lines.mid(1, count), read.content->problems);
        ASSERT_EQ(lines.value(count + 1, QStringLiteral("missing")), QString());
        ASSERT_EQ(lines.mid(count + 2, count), read.content->answers);
        for (const QString &line : lines.mid(2 * count + 2))
            ASSERT_EQ(line, QString());
    }
}

} // namespace
