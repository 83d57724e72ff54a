// Each worksheet printed for real to a PDF file and read back: one A4 page with its
// Japanese texts. SANSU_KEEP_PDF=<folder> keeps the files there for a look at the pages.
#include "worksheet/worksheet_print.h"

#include "support/pdf_text.h"
#include "support/scripted_services.h"
#include "worksheet_fixtures.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using gen::CountChoice;
using gen::GridChoice;
using worksheet::WorksheetContent;
using namespace worksheet_test;

QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Blanks are where pdftotext's layout puts them; compare without them.
QString WithoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    return text.remove(blanks);
}

struct Sheet {
    const char *file;
    short layout;
    CountChoice count;
    GridChoice grid;
    int problems;
    std::vector<QString> expected; // texts read back from the page
};

void PrintTo(const Sheet &sheet, std::ostream *out) { *out << sheet.file; }

class WorksheetPdf : public ::testing::TestWithParam<Sheet> {
protected:
    QTemporaryDir folder;
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Pdf, folder.path()};
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2026, 4, 8), QTime(9, 15, 0))};
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
};

TEST_P(WorksheetPdf, OneA4PageWithItsJapaneseText)
{
    const Sheet &sheet = GetParam();
    const ProblemSet set = Additions(sheet.problems);
    WorksheetContent content;
    content.PrintLayout = sheet.layout;
    content.count = sheet.count;
    content.grid = sheet.grid;
    content.title = QStringLiteral("たし算の練習") + QString(8, QChar(0x3000)) + QStringLiteral("名前");
    content.problems = set.problems;
    content.answers = set.answers;
    content.answerStrip = true;

    ASSERT_TRUE(worksheet::PrintWorksheet(rt::Printer::Instance(), content));

    const QString path = rt::Printer::Instance().LastPdfPath();
    ASSERT_TRUE(QFile::exists(path));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = WithoutBlanks(testsupport::PdfText(path));
    for (const QString &expected : sheet.expected)
        EXPECT_TRUE(text.contains(WithoutBlanks(expected))) << expected.toStdString() << " in\n" << text.toStdString();

    const QString keep = qEnvironmentVariable("SANSU_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(QString::fromUtf8(sheet.file)));
        QFile::copy(path, QDir(keep).filePath(QString::fromUtf8(sheet.file)));
    }
}

const QString Footer = QStringLiteral("TAKIBI工房");
const QString Title = QStringLiteral("たし算の練習");
const QString Name = QStringLiteral("名前");

INSTANTIATE_TEST_SUITE_P(
    EachLayout, WorksheetPdf,
    ::testing::Values(
        Sheet{"list-12.pdf", gen::LayoutProblemList, CountChoice::Twelve, GridChoice::Grid4x3, 12,
              {Footer, Title, Name, QStringLiteral("(1)12＋35"), QStringLiteral("(12)89＋68"), QStringLiteral("(1)47"),
               QStringLiteral("(12)157")}},
        Sheet{"list-24.pdf", gen::LayoutProblemList, CountChoice::TwentyFour, GridChoice::Grid4x3, 24,
              {Footer, Title, QStringLiteral("(23)"), QStringLiteral("166＋101"), QStringLiteral("173＋104"), QStringLiteral("(24)277")}},
        Sheet{"list-36.pdf", gen::LayoutProblemList, CountChoice::ThirtySix, GridChoice::Grid4x3, 36,
              {Footer, Title, QStringLiteral("(36)257＋140"), QStringLiteral("(36)397")}},
        Sheet{"answers.pdf", gen::LayoutAnswerList, CountChoice::Twelve, GridChoice::Grid4x3, 12,
              {Footer, Title, QStringLiteral("(1)47"), QStringLiteral("(12)157")}},
        Sheet{"grid-4x3.pdf", gen::LayoutWrittenSheet, CountChoice::Written, GridChoice::Grid4x3, 12,
              {Footer, Title, QStringLiteral("(1)12＋35"), QStringLiteral("(12)89＋68"), QStringLiteral("(12)157")}},
        Sheet{"grid-6x6.pdf", gen::LayoutWrittenSheet, CountChoice::Written, GridChoice::Grid6x6, 12,
              {Footer, QStringLiteral("(6)47＋50")}},
        Sheet{"grid-8x8.pdf", gen::LayoutWrittenSheet, CountChoice::Written, GridChoice::Grid8x8, 12,
              {Footer, QStringLiteral("(8)61＋56")}},
        Sheet{"grid-vertical.pdf", gen::LayoutWrittenSheet, CountChoice::Written, GridChoice::VerticalOnly, 12,
              {Footer, QStringLiteral("(9)68＋59")}},
        Sheet{"grid-none.pdf", gen::LayoutWrittenSheet, CountChoice::Written, GridChoice::NoGrid, 12,
              {Footer, QStringLiteral("(10)75＋62")}}),
    [](const auto &info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
