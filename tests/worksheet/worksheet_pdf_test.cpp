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
#include <QRectF>
#include <QTemporaryDir>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace {

using gen::CountChoice;
using gen::GridChoice;
using worksheet::WorksheetContent;
using namespace worksheet_test;

QString RunTool(const QString &program, const QStringList &arguments)
{
    // Waits up to 30 seconds; a tool that times out, fails to start or exits non-zero gives an
    // empty string, so the checks that follow fail instead of the test stopping.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Blanks are where pdftotext's layout puts them; compare without them.
QString WithoutBlanks(QString text)
{
    // Runs of whitespace and of the ideographic space U+3000, which pads the titles, are removed;
    // the pattern is static, so it is compiled once.
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    return text.remove(blanks);
}

// One page to print: its layout, count and grid, how many addition problems it gets, and texts
// that must appear on it.
struct Sheet {
    const char *file;
    short layout;
    CountChoice count;
    GridChoice grid;
    int problems;
    std::vector<QString> expected; // texts read back from the page
};

// gtest calls this to print a parameter, so a failing case is named by its file rather than by the
// bytes of the struct.
void PrintTo(const Sheet &sheet, std::ostream *out) { *out << sheet.file; }

class WorksheetPdf : public ::testing::TestWithParam<Sheet> {
protected:
    QTemporaryDir folder;
    // Printing goes to PDF files in a temporary folder, so each test reads back the file it just
    // wrote.
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Pdf, folder.path()};
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2026, 4, 8), QTime(9, 15, 0))};
    // Scripted message boxes, so no message can open a dialog and stop the run.
    rt::Installed<rt::ScriptedMessageBoxes> boxes;
};

TEST_P(WorksheetPdf, OneA4PageWithItsJapaneseText)
{
    const Sheet &sheet = GetParam();
    // Additions gives different text on every row; row 12 is 12+77=89 and 35+33=68, printed as
    // "(12)89＋68" with the answer 157.
    const ProblemSet set = Additions(sheet.problems);
    WorksheetContent content;
    content.PrintLayout = sheet.layout;
    content.count = sheet.count;
    content.grid = sheet.grid;
    // Eight ideographic spaces separate the title and the name; WithoutBlanks removes them, so the
    // title and the name are each found in the page text.
    content.title = QStringLiteral("たし算の練習") + QString(8, QChar(0x3000)) + QStringLiteral("名前");
    content.problems = set.problems;
    content.answers = set.answers;
    content.answerStrip = true;

    ASSERT_TRUE(worksheet::PrintWorksheet(rt::Printer::Instance(), content));

    const QString path = rt::Printer::Instance().LastPdfPath();
    ASSERT_TRUE(QFile::exists(path));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    // The newline after the count in the pattern stops a count like 10 from passing as 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = WithoutBlanks(testsupport::PdfText(path));
    for (const QString &expected : sheet.expected)
        EXPECT_TRUE(text.contains(WithoutBlanks(expected))) << expected.toStdString() << " in\n" << text.toStdString();

    const QString keep = qEnvironmentVariable("SANSU_KEEP_PDF");
    if (!keep.isEmpty()) {
        // The old copy is removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(QDir(keep).filePath(QString::fromUtf8(sheet.file)));
        QFile::copy(path, QDir(keep).filePath(QString::fromUtf8(sheet.file)));
    }
}

// The words of a PDF page as pdftotext -bbox reads them: each word's text and box in points.
struct PdfWord {
    QString text;
    QRectF box;
};

std::vector<PdfWord> PdfWords(const QString &path)
{
    // The -bbox output marks each word as an element with its four coordinates; "-" sends it to
    // standard output.
    const QString page = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    // Captures 1 to 4 are xMin, yMin, xMax and yMax, which give the box's two corners; capture 5
    // is the word's text.
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// A fixture of its own, derived so a plain TEST_F can use the same PDF output folder, clock and
// message boxes without a parameter.
class WrittenSheetPdf : public WorksheetPdf {};

// A row of unit problems is one set on the page: the longer problems of a row take a smaller
// type, and the shorter ones of that row take it too, as read from the printed page.
TEST_F(WrittenSheetPdf, EachRowOfProblemsPrintsInOneSize)
{
    WorksheetContent content;
    content.PrintLayout = gen::LayoutWrittenSheet;
    content.count = CountChoice::Written;
    content.grid = GridChoice::Grid4x3;
    content.title = QStringLiteral("ひき算の練習");
    const QString longer = QStringLiteral("6m5㎝－2m61㎝＝");
    const QString shorter = QStringLiteral("6m－2m＝");
    // Each row with a long problem beside short ones, in each place across.
    content.problems = {longer, shorter, shorter, shorter, longer, shorter,
                        shorter, shorter, longer, longer,  longer, shorter};
    for (int i = 0; i < content.problems.size(); ++i)
        content.answers << QStringLiteral("＝4m");
    ASSERT_TRUE(worksheet::PrintWorksheet(rt::Printer::Instance(), content));

    // In rows of three, the long problem stands first, in the middle and last in rows 1 to 3, and
    // row 4 has two long problems and a short one.
    const std::vector<PdfWord> words = PdfWords(rt::Printer::Instance().LastPdfPath());
    // The mark keeps its closing parenthesis, so "(1)" does not match "(10)"; a word's box height
    // stands for its type size, and nullopt means the number is not on the page.
    const auto heightOf = [&](int number) -> std::optional<double> {
        const QString mark = QStringLiteral("(%1)").arg(number);
        for (const PdfWord &word : words) {
            if (word.text.startsWith(mark))
                return word.box.height();
        }
        return std::nullopt;
    };
    // Row r holds numbers 3r+1 to 3r+3; row 2, for example, holds 7, 8 and 9.
    for (int row = 0; row < 4; ++row) {
        std::vector<double> heights;
        for (int number = 3 * row + 1; number <= 3 * row + 3; ++number) {
            const std::optional<double> height = heightOf(number);
            ASSERT_TRUE(height) << "(" << number << ") not on the page";
            heights.push_back(*height);
        }
        const auto [least, most] = std::minmax_element(heights.begin(), heights.end());
        // The heights of a row may differ by at most 0.05 point.
        EXPECT_LE(*most - *least, 0.05) << "row " << row + 1 << " in sizes from " << *least << " to " << *most;
    }
}

// The footer text is expected on every layout.
const QString Footer = QStringLiteral("TAKIBI工房");
const QString Title = QStringLiteral("たし算の練習");
const QString Name = QStringLiteral("名前");

// One case for each layout and grid; each expected text pins a row, such as row 36: 12+245=257 and
// 35+105=140, answer 397.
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
        // The test name is the file name up to its first dot with dashes turned into underscores,
        // because gtest parameter names may hold only letters, digits and underscores;
        // "grid-4x3.pdf" becomes "grid_4x3".
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
