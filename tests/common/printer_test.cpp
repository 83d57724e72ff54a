// The printer: page geometry, jobs to PDF files and to the recording, settings that carry
// from one job to the next, abandoned and failed jobs, and the shared sheet pieces.

#include "common/controls.h"
#include "common/drawing/printer.h"
#include "support/pdf_text.h"
#include "support/scripted_services.h"
#include "common/sheet_helpers.h"
#include "common/window.h"
#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

using rt::DrawKind;
using rt::Printer;
using rt::PrinterOutput;
using rt::ScopedPrinterOutput;

// Starts an external program and returns its standard output as UTF-8, or an empty string if it
// has not finished within 30 seconds or exits non-zero. The regex checks then fail and print that
// empty output instead of hanging the suite.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Lists only regular files, sorted by name. The tests use it to count how many PDFs a job left in
// the folder.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A small sheet as the tool windows print them: header box, a dial, footer.
void drawSmallSheet(Printer &printer)
{
    // Paper, orientation, draw style and scale are set first because printer settings carry over
    // from one job to the next. Without this, the page size checked later could depend on what an
    // earlier test left behind.
    printer.SetPaperSize(Printer::PaperA4);
    printer.SetOrientation(Printer::Portrait);
    printer.SetDrawStyle(rt::DrawSolid);
    printer.SetScaleMode(rt::ScaleTwips);
    printer.SetDrawWidth(3);
    rt::PrintHeaderBox(printer, rt::HeaderBoxForm::Twips, QStringLiteral("角の大きさ"));
    printer.SetDrawWidth(10);
    printer.Circle(3000, 4500, 2000);
    // Same centre as the full circle above, but smaller, with start and end values 0 and 3.14159.
    // This puts a second, partial stroke inside the outer circle.
    printer.Circle(3000, 4500, 1600, std::nullopt, 0.0, 3.14159);
    printer.SetFontSize(20);
    // The label sits 2100 twips right of the centre, 100 past the outer radius of 2000, and 200
    // twips above the centre line.
    printer.SetCurrentX(3000 + 2100);
    printer.SetCurrentY(4500 - 200);
    printer.Print(QStringLiteral("0"));
    // The footer's x is measured from the printable width, so it follows the paper. y 16000 is
    // near the foot of portrait A4, whose printable height is about 16838 − 480 = 16358 twips.
    rt::MakerFooter(printer, printer.ScaleWidth() - 1300, 16000, rt::FooterForm::TwoBlanksAfter);
    // Ending the job writes the PDF and shows the message box the first test checks.
    printer.EndDoc();
}

class PdfPrinting : public ::testing::Test {
protected:
    // Declared before output because output is built from folder.path(). Members are built in
    // declaration order, so swapping them would hand an empty path to the output.
    QTemporaryDir folder;
    ScopedPrinterOutput output{PrinterOutput::Pdf, folder.path()};
    // The fixed clock makes the PDF's file name predictable, so the tests can name the file they
    // expect.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15))};
    // Message boxes are recorded here rather than shown, so tests can count them and read their
    // text, title and buttons.
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    // Printer::Instance() is one shared object across all tests. That is why each fixture sets the
    // output itself.
    Printer &printer = Printer::Instance();
};

TEST_F(PdfPrinting, SmallSheetBecomesOneA4PageWithItsJapaneseText)
{
    drawSmallSheet(printer);

    // The name is the fixed clock's time in the form PdfFileName gives for count 1, with no count
    // suffix.
    const QString path = folder.filePath(QStringLiteral("sansu-20261214-103015.pdf"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(printer.LastPdfPath(), path);
    EXPECT_FALSE(printer.DocumentOpen());

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // A4 in points is 210 / 25.4 × 72 ≈ 595.3 wide and 297 / 25.4 × 72 ≈ 841.9 high. The pattern
    // therefore accepts 595 by 841 or 842, with any fraction.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();

    const QString text = testsupport::PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("角の大きさ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("名前")));
    EXPECT_TRUE(text.contains(QStringLiteral("TAKIBI工房")));

    // Exactly one box: the saved-to message, and no error box.
    ASSERT_EQ(boxes.shown().size(), 1u) << "the teacher is told where the sheet went";
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("「%1」").arg(path))) << "the whole path, not only the name";
    EXPECT_EQ(boxes.shown()[0].buttons, rt::MsgButtons::Ok);

    // For a look at the page: SANSU_KEEP_PDF=<folder> keeps a copy there.
    const QString keep = qEnvironmentVariable("SANSU_KEEP_PDF");
    // Copying only happens when the variable is set, so normal runs leave nothing outside the
    // temporary folder.
    if (!keep.isEmpty())
        QFile::copy(path, QDir(keep).filePath(QStringLiteral("small-sheet.pdf")));
}

TEST_F(PdfPrinting, NeverOverwritesAFileOfTheSameName)
{
    // Both the plain name and the -2 name are taken, so the printer must count past more than one
    // taken name before it finds a free one.
    for (const QString &taken : {QStringLiteral("sansu-20261214-103015.pdf"), QStringLiteral("sansu-20261214-103015-2.pdf")}) {
        QFile file(folder.filePath(taken));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("teacher's own file");
    }
    // Drawing with no explicit start opens a document by itself.
    printer.Line(0, 0, 1000, 1000);
    printer.EndDoc();

    EXPECT_EQ(printer.LastPdfPath(), folder.filePath(QStringLiteral("sansu-20261214-103015-3.pdf")));
    QFile first(folder.filePath(QStringLiteral("sansu-20261214-103015.pdf")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // The existing file still holds its original bytes, so it was neither replaced nor appended
    // to.
    EXPECT_EQ(first.readAll(), QByteArray("teacher's own file"));
}

TEST_F(PdfPrinting, EachPageBegunIsAPageOfTheFile)
{
    printer.Print(QStringLiteral("問題"));
    printer.NewPage();
    printer.Print(QStringLiteral("答え"));
    printer.EndDoc();
    // EndDoc on a document that is already closed must add no file and raise nothing.
    printer.EndDoc();

    EXPECT_EQ(filesIn(folder.path()).size(), 1u) << "a second EndDoc does nothing";
    const QString info = runTool(QStringLiteral("pdfinfo"), {printer.LastPdfPath()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
}

TEST_F(PdfPrinting, AbandonedJobLeavesNoFileAndNoOpenDocument)
{
    // The first drawing call opens the document, which the assertion below confirms.
    printer.Line(0, 0, 1000, 1000);
    ASSERT_TRUE(printer.DocumentOpen());
    printer.KillDoc();

    EXPECT_FALSE(printer.DocumentOpen());
    // EndDoc after KillDoc finds nothing to end. No file is written and no message is shown.
    printer.EndDoc();
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PdfPrinting, UnwritableFolderFailsTheJobWithoutLeavingItOpen)
{
    // Overrides the fixture's folder with a subfolder that was never created.
    printer.SetOutput(PrinterOutput::Pdf, folder.filePath(QStringLiteral("missing/folder")));
    printer.Line(0, 0, 1000, 1000);

    // The failure surfaces as a PrinterError from EndDoc itself. EndDoc still closes the document
    // and shows no message; telling the user is left to PrintSheet and RunPrint.
    EXPECT_THROW(printer.EndDoc(), rt::PrinterError);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(boxes.shown().empty());
}

// A sheet whose PDF cannot be saved says so, and why, rather than asking for a printer.
TEST_F(PdfPrinting, SheetWhosePdfCannotBeSavedTellsWhereAndWhy)
{
    const QString missing = folder.filePath(QStringLiteral("missing"));
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    // Owner read and enter only, no write permission, so saving into it fails for an ordinary
    // user.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    struct Case {
        QString pdfFolder;
        QString cause;
    };
    // Each case pairs a folder with the cause text expected at the end of the message. The missing
    // folder's cause names the folder itself.
    std::vector<Case> cases{{missing, QStringLiteral("フォルダー「%1」が見つかりません").arg(missing)}};
    // An administrator writes in a read-only folder all the same.
    if (!QFileInfo(locked).isWritable())
        cases.push_back({locked, QStringLiteral("このフォルダーに書き込む権限がありません")});
    for (const Case &c : cases) {
        // The count is taken before each case so that each case checks exactly one new message,
        // whatever earlier cases showed.
        const qsizetype toldBefore = boxes.texts().size();
        printer.SetOutput(PrinterOutput::Pdf, c.pdfFolder);
        // EndQuietly still reports a failed save. PrintSheet returns false and shows one message
        // naming the folder and, in brackets, the cause.
        EXPECT_FALSE(rt::PrintSheet(printer, rt::PrintFailureTail::EndQuietly,
                                    [](Printer &p) { p.Line(0, 0, 1000, 1000); }));
        ASSERT_EQ(boxes.texts().size(), toldBefore + 1) << c.pdfFolder.toStdString();
        const QString told = boxes.texts().constLast();
        EXPECT_TRUE(told.contains(QStringLiteral("フォルダー「%1」に保存できませんでした").arg(c.pdfFolder)))
            << told.toStdString();
        EXPECT_TRUE(told.endsWith(QStringLiteral("(%1)").arg(c.cause))) << told.toStdString();
    }
    // Write permission is restored so QTemporaryDir can delete the folder when the test ends.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folder the program runs in, removed while it runs: the system no longer gives its path,
// and the message names it all the same.
TEST_F(PdfPrinting, SheetWhoseRunningFolderHasGoneNamesThatFolder)
{
    const QString running = folder.filePath(QStringLiteral("running"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("running")));
    const QString before = QDir::currentPath();
    // The guard puts the working directory back even when an ASSERT below returns early. Otherwise
    // later tests would run in a deleted directory.
    const auto returnToBefore = qScopeGuard([&] { QDir::setCurrent(before); });
    ASSERT_TRUE(QDir::setCurrent(running));
    // The directory is removed while it is still the current one, so the process keeps a working
    // directory with no path on disk.
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("running")));

    // An empty folder makes the printer save into the working directory. The message must still
    // name the folder the test entered, with the not-found cause.
    printer.SetOutput(PrinterOutput::Pdf, QString());
    EXPECT_FALSE(rt::PrintSheet(printer, rt::PrintFailureTail::EndQuietly, [](Printer &p) { p.Line(0, 0, 1000, 1000); }));
    ASSERT_EQ(boxes.texts().size(), 1);
    const QString told = boxes.texts()[0];
    EXPECT_TRUE(told.contains(QStringLiteral("フォルダー「%1」に保存できませんでした").arg(running))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("(フォルダー「%1」が見つかりません)").arg(running))) << told.toStdString();
}

// The main window's print, which asks for a printer when the job fails, names the PDF's
// folder instead when only the saving failed.
TEST_F(PdfPrinting, RunPrintThatAsksForAPrinterSaysWhyThePdfWasNotSaved)
{
    printer.SetOutput(PrinterOutput::Pdf, folder.filePath(QStringLiteral("missing")));
    // The tail would normally ask for a printer. Because only the save failed, the single message
    // is about saving instead.
    EXPECT_FALSE(rt::RunPrint(printer, rt::PrintFailureTail::ShowPrinterNotSet, [&] { printer.Print(QStringLiteral("1")); }));
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(QStringLiteral("保存できませんでした"))) << boxes.texts()[0].toStdString();
}

TEST_F(PdfPrinting, WindowPrintedFromItsControlsGivesItsCaptionsBackAsText)
{
    rt::Window window;
    // Client size is given in twips, the same unit the controls are placed in below.
    window.setClientSize(9855, 6000);
    window.setBackColor(Qt::white);
    rt::PlaceControl<rt::Label>(window.client(), QStringLiteral("トライアングルナンバーズ"), 240, 120, 6600, 480)
        ->setFontSize(21.75);
    rt::PlaceControl<rt::Label>(window.client(), QStringLiteral("名前"), 7200, 120, 1200, 480);
    rt::PlaceControl<rt::CommandButton>(window.client(), QStringLiteral("印刷"), 240, 5000, 1200, 480);
    window.surface().Line(240, 1000, 9000, 1000);

    // Millimetres are set first so the test can check that printing the window image leaves the
    // caller's scale mode as it was.
    printer.SetScaleMode(rt::ScaleMillimeters);
    rt::PrintWindowImage(printer, window);

    EXPECT_EQ(printer.ScaleMode(), rt::ScaleMillimeters);
    const QString text = testsupport::PdfText(printer.LastPdfPath());
    for (const char *caption : {"トライアングルナンバーズ", "名前", "印刷"})
        EXPECT_TRUE(testsupport::WithoutBlanks(text).contains(QString::fromUtf8(caption))) << text.toStdString();

    const QString keep = qEnvironmentVariable("SANSU_KEEP_PDF");
    if (!keep.isEmpty())
        QFile::copy(printer.LastPdfPath(), QDir(keep).filePath(QStringLiteral("window-image.pdf")));
}

TEST(PdfFileName, DateAndTimeThenACountForTakenNames)
{
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    // Count 1 adds no suffix, and counts 2 and 3 add -2 and -3 before the extension. These are the
    // names the overwrite test above relies on.
    EXPECT_EQ(rt::PdfFileName(when, 1), QStringLiteral("sansu-20260102-030405.pdf"));
    EXPECT_EQ(rt::PdfFileName(when, 2), QStringLiteral("sansu-20260102-030405-2.pdf"));
    EXPECT_EQ(rt::PdfFileName(when, 3), QStringLiteral("sansu-20260102-030405-3.pdf"));
}

// ---- geometry and settings, recorded

class RecordedPrinting : public ::testing::Test {
protected:
    ScopedPrinterOutput output{PrinterOutput::Recording};
    Printer &printer = Printer::Instance();

    // Throws rather than using ASSERT, because gtest's fatal assertions only work in functions
    // returning void. It fails unless the chosen document exists and has exactly one page.
    const rt::DrawingLog &onlyPage(std::size_t document = 0) const
    {
        const auto &documents = printer.RecordedDocuments();
        if (documents.size() <= document || documents[document].pages.size() != 1)
            throw std::logic_error("expected a one-page document");
        return documents[document].pages[0];
    }
};

TEST_F(RecordedPrinting, PrintableAreaIsThePaperLessTheHardMarginsInEveryScale)
{
    // 210 mm is 210 / 25.4 × 1440 ≈ 11906 twips, and 297 mm ≈ 16838.
    EXPECT_NEAR(printer.Width(), 11906, 10) << "A4 is 210 mm wide";
    EXPECT_NEAR(printer.Height(), 16838, 10);
    // The 480 is two hard margins of 240 twips each. 240 twips is one sixth of an inch, which is
    // 4.2333 mm.
    EXPECT_NEAR(printer.ScaleWidth(), printer.Width() - 480, 3);
    EXPECT_NEAR(printer.ScaleHeight(), printer.Height() - 480, 3);

    printer.SetScaleMode(rt::ScaleMillimeters);
    EXPECT_NEAR(printer.ScaleWidth(), 210 - 2 * 4.2333, 0.2);
    EXPECT_NEAR(printer.ScaleHeight(), 297 - 2 * 4.2333, 0.2);

    // PrintableTwips takes the orientation as an argument and does not depend on the current
    // setting, as the checks after switching to landscape show.
    const QSizeF portrait = printer.PrintableTwips(Printer::Portrait);
    printer.SetOrientation(Printer::Landscape);
    EXPECT_NEAR(printer.ScaleWidth(), 297 - 2 * 4.2333, 0.2);
    EXPECT_NEAR(printer.Width(), 16838, 10);
    EXPECT_EQ(printer.PrintableTwips(Printer::Portrait), portrait) << "whatever the printer is set to";
    EXPECT_EQ(printer.PrintableTwips(Printer::Landscape), portrait.transposed());
    // Values outside the accepted paper sizes and orientations are rejected with DrawError rather
    // than ignored.
    EXPECT_THROW(printer.SetPaperSize(8), rt::DrawError);
    EXPECT_THROW(printer.SetOrientation(3), rt::DrawError);
}

TEST_F(RecordedPrinting, CoordinatesAreRecordedAsGivenFromThePrintableTopLeft)
{
    printer.SetScaleMode(rt::ScaleMillimeters);
    // Millimetre coordinates are recorded exactly as given, with no conversion, measured from the
    // printable area's top-left corner.
    printer.Line(20, 3, 270, 3);
    printer.SetScaleMode(rt::ScaleTwips);
    printer.Line(200, 100, printer.ScaleWidth() - 600, 100);
    printer.EndDoc();

    const auto &lines = onlyPage().records();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{20, 3}, {270, 3}}));
    // The end point is compared to the scale width read after the job, which still holds because
    // settings survive EndDoc.
    EXPECT_EQ(lines[1].points[1], QPointF(printer.ScaleWidth() - 600, 100));
}

TEST_F(RecordedPrinting, SettingsCarryFromOneJobToTheNext)
{
    printer.SetOrientation(Printer::Landscape);
    printer.SetScaleMode(rt::ScaleMillimeters);
    printer.SetDrawWidth(5);
    printer.SetDrawStyle(rt::DrawDot);
    printer.SetForeColor(Qt::red);
    printer.SetFontSize(15);
    printer.Line(0, 0, 10, 10);
    // The first job ends here. Everything set above must still apply to the second job.
    printer.EndDoc();

    printer.Line(20, 30, 40, 30);
    printer.SetCurrentX(50);
    printer.SetCurrentY(60);
    printer.Print(QStringLiteral("次"));
    printer.EndDoc();

    ASSERT_EQ(printer.RecordedDocuments().size(), 2u);
    const auto &second = onlyPage(1).records();
    ASSERT_EQ(second.size(), 2u);
    // The second job's line is recorded with 20 and 30 unchanged, so its coordinates are still
    // read in millimetres.
    EXPECT_EQ(second[0].points, (std::vector<QPointF>{{20, 30}, {40, 30}})) << "still millimetres";
    EXPECT_EQ(second[0].width, 5);
    EXPECT_EQ(second[0].style, rt::DrawDot);
    EXPECT_EQ(second[0].color, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(second[1].fontSize, 15);
    EXPECT_EQ(second[1].fontName, QStringLiteral("IPAMincho"));
    EXPECT_EQ(printer.Orientation(), Printer::Landscape);
    EXPECT_GT(printer.ScaleWidth(), printer.ScaleHeight());
}

TEST_F(RecordedPrinting, AJobEndsWithTheCurrentPointBackAtTheOrigin)
{
    // The line moves the current point to its end point, and EndDoc has to put it back at 0, 0.
    printer.Line(0, 0, 5000, 6000);
    printer.EndDoc();
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
}

TEST_F(RecordedPrinting, NewPageStartsAFreshPageFromTheOrigin)
{
    printer.Print(QStringLiteral("1"));
    printer.NewPage();
    // NewPage resets the current point, so the second text starts at the top of the new page.
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
    printer.Print(QStringLiteral("2"));
    printer.EndDoc();

    ASSERT_EQ(printer.RecordedDocuments().size(), 1u);
    const auto &pages = printer.RecordedDocuments()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].texts(), std::vector<QString>{QStringLiteral("1")});
    EXPECT_EQ(pages[1].texts(), std::vector<QString>{QStringLiteral("2")});
}

TEST_F(RecordedPrinting, AbandonedJobIsNotKept)
{
    printer.Line(0, 0, 10, 10);
    // Killing the job drops the recording, and the EndDoc that follows has nothing left to keep.
    printer.KillDoc();
    printer.EndDoc();

    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
}

TEST_F(RecordedPrinting, BrokenPrinterFailsAtTheFirstPageSettingAndLeavesNothingOpen)
{
    // With 0, the very first page-setting call fails. With 2, two calls succeed and the third
    // throws: here the paper size and the first line pass, and the second line fails.
    printer.SimulateFailure(0);
    EXPECT_THROW(printer.SetPaperSize(Printer::PaperA4), rt::PrinterError);

    printer.SimulateFailure(2);
    printer.SetPaperSize(Printer::PaperA4);
    printer.Line(0, 0, 10, 10);
    EXPECT_THROW(printer.Line(10, 10, 20, 20), rt::PrinterError);
    // Failing mid-job abandons the document, so the drawn line is not recorded and the later
    // EndDoc finds nothing.
    EXPECT_FALSE(printer.DocumentOpen()) << "the failed job is abandoned";
    printer.SimulateFailure(std::nullopt);
    printer.EndDoc();
    EXPECT_TRUE(printer.RecordedDocuments().empty());
}

// ---- failure tails

struct TailCase {
    // The tail given to RunPrint. The other two fields state what it should leave behind after a
    // drawing failure.
    rt::PrintFailureTail tail;
    bool documentKept;
    bool messageShown;
};

class FailureTail : public ::testing::TestWithParam<TailCase> {
protected:
    ScopedPrinterOutput output{PrinterOutput::Recording};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
    Printer &printer = Printer::Instance();
};

TEST_P(FailureTail, FailedDrawingEndsAsTheTailSays)
{
    const TailCase c = GetParam();
    // RunPrint takes the drawing step and a closing step. It returns false when the drawing
    // throws.
    const bool ranThrough = rt::RunPrint(
        printer, c.tail,
        [&] {
            // The Box option makes this line record as a Box, which the kept-document check
            // counts.
            printer.Line(200, 1200, 9000, 1300, std::nullopt, rt::LineBox::Box);
            throw rt::DrawError(QStringLiteral("an answer row is missing"));
        },
        [&] { rt::MakerFooter(printer, printer.ScaleWidth() - 1300, 16000); });

    EXPECT_FALSE(ranThrough);
    EXPECT_FALSE(printer.DocumentOpen());
    ASSERT_EQ(printer.RecordedDocuments().size(), c.documentKept ? 1u : 0u);
    if (c.documentKept) {
        const auto &drawn = printer.RecordedDocuments()[0].pages[0];
        EXPECT_EQ(drawn.ofKind(DrawKind::Box).size(), 1u) << "what was drawn stays";
        // The maker text comes only from the closing step, so finding it shows the closing step
        // still ran after the drawing threw.
        EXPECT_TRUE(drawn.findText(QStringLiteral("TAKIBI工房")).has_value()) << "the closing step ran";
    }
    ASSERT_EQ(boxes.shown().size(), c.messageShown ? 1u : 0u);
    if (c.messageShown) {
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("プリンターを設定してください"));
        EXPECT_EQ(boxes.shown()[0].title, rt::ApplicationTitle);
        EXPECT_EQ(boxes.shown()[0].buttons, rt::MsgButtons::Ok);
    }
}

// Only KeepWhatWasDrawn keeps the partial document, and only ShowPrinterNotSet shows a message.
INSTANTIATE_TEST_SUITE_P(Tails, FailureTail,
                         ::testing::Values(TailCase{rt::PrintFailureTail::EndQuietly, false, false},
                                           TailCase{rt::PrintFailureTail::ShowPrinterNotSet, false, true},
                                           TailCase{rt::PrintFailureTail::KeepWhatWasDrawn, true, false}));

TEST_F(RecordedPrinting, MissingPrinterWithKeepWhatWasDrawnEndsQuietly)
{
    // The printer fails at the first page setting. Even KeepWhatWasDrawn then has nothing to keep
    // and shows no message.
    printer.SimulateFailure(0);
    const bool ranThrough = rt::RunPrint(printer, rt::PrintFailureTail::KeepWhatWasDrawn,
                                         [&] { printer.SetOrientation(Printer::Portrait); });
    EXPECT_FALSE(ranThrough);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_TRUE(printer.RecordedDocuments().empty());
}

TEST_F(RecordedPrinting, RunPrintEndsAJobItsDrawingLeftOpen)
{
    // RunPrint ends the job itself, so the drawing step need not call EndDoc.
    EXPECT_TRUE(rt::RunPrint(printer, rt::PrintFailureTail::EndQuietly, [&] { printer.Print(QStringLiteral("x")); }));
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.RecordedDocuments().size(), 1u);
}

// ---- sheet pieces

TEST_F(RecordedPrinting, HeaderBoxInTwipsWithTitleAndNameField)
{
    printer.SetDrawWidth(3);
    rt::PrintHeaderBox(printer, rt::HeaderBoxForm::Twips, QStringLiteral("時計（とけい）"), rt::NameLabel::Hiragana);
    printer.EndDoc();

    // The right edge is 600 twips inside the printable width. For portrait A4 that is about 11426
    // − 600 = 11826.
    const double right = printer.ScaleWidth() - 600;
    const auto &page = onlyPage();
    const auto lines = page.ofKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    // The first four lines run clockwise around the box from the top-left at (200, 100). Then come
    // the two dividers at 6200 and 4900, which close off the name field.
    const std::vector<std::vector<QPointF>> expected = {
        {{200, 100}, {right, 100}}, {{right, 100}, {right, 1100}}, {{right, 1100}, {200, 1100}},
        {{200, 1100}, {200, 100}},  {{6200, 1100}, {6200, 100}},   {{4900, 1100}, {4900, 100}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points, expected[i]) << "line " << i;
        EXPECT_EQ(lines[i].width, 3);
    }
    const auto title = page.findText(QStringLiteral("時計（とけい）"));
    const auto name = page.findText(QStringLiteral("なまえ"));
    ASSERT_TRUE(title && name);
    EXPECT_EQ(title->points[0], QPointF(230, 400));
    EXPECT_EQ(name->points[0], QPointF(5000, 400));
    EXPECT_DOUBLE_EQ(name->fontSize, 20);
}

TEST_F(RecordedPrinting, HeaderBoxInLandscapeMillimetresPrintsTitleAndNameAsOneText)
{
    printer.SetOrientation(Printer::Landscape);
    printer.SetScaleMode(rt::ScaleMillimeters);
    // In the landscape millimetre form, the title and name label are printed as one text separated
    // by full-width spaces, and the box is drawn as four lines.
    rt::PrintHeaderBox(printer, rt::HeaderBoxForm::MillimetreLandscape, QStringLiteral("数直線"), rt::NameLabel::Kanji, 9);
    printer.EndDoc();

    const auto &page = onlyPage();
    const auto lines = page.ofKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{20, 3}, {20, 23}}));
    EXPECT_EQ(lines[3].points, (std::vector<QPointF>{{270, 3}, {270, 23}}));
    const auto title = page.findText(QStringLiteral("数直線　　　　　　　　　名前"));
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->points[0], QPointF(30, 10));
    EXPECT_DOUBLE_EQ(title->fontSize, 20);
}

TEST_F(RecordedPrinting, NameBoxReachesTo600TwipsInsideThePaperNotThePrintableArea)
{
    printer.SetDrawWidth(3);
    // The right edge is measured from the paper width minus 600, for example 11906 − 600 = 11306.
    // That is still inside the printable width of about 11426.
    rt::PrintNameBox(printer, printer.Width());
    printer.EndDoc();

    const double right = printer.Width() - 600;
    ASSERT_GT(printer.ScaleWidth(), right) << "the right edge stays on the printable area";
    const auto &page = onlyPage();
    const auto lines = page.ofKind(DrawKind::Line);
    const std::vector<std::vector<QPointF>> expected = {{{4900, 100}, {right, 100}},
                                                        {{4900, 1100}, {right, 1100}},
                                                        {{6200, 1100}, {6200, 100}},
                                                        {{4900, 1100}, {4900, 100}},
                                                        {{right, 1100}, {right, 100}}};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points, expected[i]) << "line " << i;
        EXPECT_EQ(lines[i].width, 3);
    }
    // The name box draws lines only and no text.
    EXPECT_TRUE(page.texts().empty()) << "the sheet prints its own title and name label";
}

TEST_F(RecordedPrinting, MakerFooterInBothFormsAtTheGivenPlaceAndSize)
{
    // TwoBlanksAfter appends two spaces to the maker text, and the last argument sets the font
    // size to 5.
    rt::MakerFooter(printer, 9500, 100, rt::FooterForm::TwoBlanksAfter, 5);
    // With no form or size given, the text has no trailing blanks and is set at size 10.
    rt::MakerFooter(printer, 9000, 16000);
    printer.EndDoc();

    const auto texts = onlyPage().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("TAKIBI工房  "));
    EXPECT_EQ(texts[0].points[0], QPointF(9500, 100));
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 5);
    EXPECT_EQ(texts[1].text, QStringLiteral("TAKIBI工房"));
    EXPECT_DOUBLE_EQ(texts[1].fontSize, 10);
    // MakerFooter leaves its font size set on the printer instead of restoring the earlier size.
    EXPECT_DOUBLE_EQ(printer.FontSize(), 10) << "the size stays set for what follows";
}

TEST_F(RecordedPrinting, WindowImagePrintsFifteenTwipsAPixelShrunkToFitAndKeepsTheScale)
{
    printer.SetScaleMode(rt::ScaleMillimeters);
    // 100 × 50 pixels at 15 twips a pixel gives 1500 × 750 twips. The picture's points are
    // recorded in twips even though the scale is millimetres.
    rt::PrintWindowImage(printer, QImage(100, 50, QImage::Format_RGB32));
    // 1600 pixels would be 24000 twips, wider than the printable width. The image is shrunk to
    // that width, and its 4:1 shape gives a height of a quarter of it.
    rt::PrintWindowImage(printer, QImage(1600, 400, QImage::Format_RGB32));

    EXPECT_EQ(printer.ScaleMode(), rt::ScaleMillimeters);
    ASSERT_EQ(printer.RecordedDocuments().size(), 2u);
    const auto small = onlyPage(0).ofKind(DrawKind::Picture);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].points, (std::vector<QPointF>{{0, 0}, {1500, 750}}));
    // The scale is switched to twips so that ScaleWidth can be compared with the picture's twip
    // coordinates.
    printer.SetScaleMode(rt::ScaleTwips);
    const auto large = onlyPage(1).ofKind(DrawKind::Picture);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_NEAR(large[0].points[1].x(), printer.ScaleWidth(), 1e-6);
    EXPECT_NEAR(large[0].points[1].y(), printer.ScaleWidth() / 4, 1e-6);
}

} // namespace
