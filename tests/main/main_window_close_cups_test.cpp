// The teacher closes the main window while a worksheet it printed is held on the printer: before
// the program ends, the sheet is saved as a PDF and the teacher told where. A fresh run of this
// program starts the program in its own folder, prints, and closes its main window, ending
// through the program's own end with its sanitizers watching.

#include "common/drawing/printer.h"
#include "common/textfile.h"
#include "common/window.h"
#include "main/form1.h"
#include "main/startup.h"
#include "patterns/default_patterns.h"
#include "support/child_test_run.h"
#include "support/print_queue_faults.h"
#include "support/private_print_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char *const FolderVariable = "SANSU_TEST_PROGRAM_FOLDER";

bool WriteDefaultPatterns(const QString &folder)
{
    QByteArray bytes;
    for (const QString &line : DefaultPatternLines())
        bytes += rt::EncodeCp932(line).value_or(QByteArray()) + "\r\n";
    QFile file(QDir(folder).filePath(QStringLiteral("sansup.txt")));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(CupsMainWindowCloseChild, DISABLED_PrintsAWorksheetAndClosesTheMainWindow)
{
    const QString folder = qEnvironmentVariable(FolderVariable);
    ASSERT_TRUE(QDir::setCurrent(folder));
    ASSERT_TRUE(WriteDefaultPatterns(folder));
    const rt::ScopedPrinterOutput output(rt::PrinterOutput::Automatic, folder);
    StartProgram();
    ASSERT_TRUE(rt::Windows::isLoaded<Form1>());
    Form1 &main = rt::Windows::get<Form1>();
    main.Label1_Click(0);
    ASSERT_GT(main.List1->ListCount(), 0);

    // The teacher reads each real box and answers it once it takes an answer.
    QStringList read;
    QTimer teacher;
    teacher.setInterval(10);
    QObject::connect(&teacher, &QTimer::timeout, [&read] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->button(QMessageBox::Ok) && box->button(QMessageBox::Ok)->isEnabled()) {
                read << box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        }
    });
    teacher.start();
    QTest::mouseClick(main.Command1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }, 60000)) << "the job was told held";

    QTimer::singleShot(0, &main, [&main] { main.close(); });
    rt::RunProgramEvents();

    for (const QString &text : read)
        std::printf("box: %s\n", qPrintable(text));
    std::fflush(stdout);
}

TEST(CupsMainWindowClose, HeldWorksheetIsSavedAndToldBeforeTheProgramEnds)
{
    testsupport::PrivatePrintServer server;
    if (const QString why = server.Start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const testsupport::HoldingDefaultQueue held(server);
    ASSERT_TRUE(held.WhyNot().isEmpty()) << held.WhyNot().toStdString();
    QTemporaryDir folder;

    const testsupport::ChildTestRun run = testsupport::RunChildTest(
        QStringLiteral("CupsMainWindowCloseChild.DISABLED_PrintsAWorksheetAndClosesTheMainWindow"),
        {{QString::fromLatin1(FolderVariable), folder.path()}}, 120000);

    ASSERT_TRUE(run.finished);
    const QString &said = run.output;
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.sanitizersSpoke()) << run.errors.toStdString();
    const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("sansu-*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("印刷が終わる前にプログラムを終了するため、印刷した内容をPDFファイル「%1」に保存しました。")
                                  .arg(QDir::toNativeSeparators(QDir(folder.path()).filePath(pdfs[0])))))
        << said.toStdString();
    EXPECT_TRUE(testsupport::CancelJobs(held.Queue()));
}

} // namespace
