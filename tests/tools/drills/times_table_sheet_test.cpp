// The times-table worksheet as the printer records it: numbered slots left to right and then
// down under each limit, the rule, the title and footer, and the answer page when asked for.
#include "tools/drills/times_table_sheet.h"

#include "common/sheet_helpers.h"

#include <gtest/gtest.h>

namespace {

using drills::TimesTableSheetInput;
using rt::DrawKind;
using rt::DrawRecord;

// Five spaces stand where the pupil writes the hidden number; the answer page fills that gap, as
// TheAnswerPageAnswersEachProblemByItsOwnForm shows.
const QString Blank = QStringLiteral("     ");

// A printed text's anchor point and font size. The defaulted equality lets EXPECT_EQ compare the
// optional<Placed> from PlaceOf with a literal, and an empty optional is never equal to one.
struct Placed {
    double x;
    double y;
    double points;
    friend bool operator==(const Placed &, const Placed &) = default;
};

// Lets googletest print a mismatched Placed as coordinates and a size instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Placed &p)
{
    return out << '(' << p.x << ", " << p.y << ") at " << p.points << " pt";
}

// Where each text of the page stands, in printing order; nullopt when it is not printed.
std::optional<Placed> PlaceOf(const rt::DrawingLog &page, const QString &text)
{
    const std::optional<DrawRecord> record = page.findText(text);
    if (!record)
        return std::nullopt;
    // Only the record's first point is taken as the text's place; fontSize comes along so that one
    // comparison checks both place and size.
    return Placed{record->points.at(0).x(), record->points.at(0).y(), record->fontSize};
}

// Builds the first count problems of the times table in row order: i = 0 gives "1×1＝", i = 8 gives
// "1×9＝" and i = 9 gives "2×1＝"; with count 30 the last, i = 29, is "4×3＝".
QStringList Problems(int count)
{
    QStringList problems;
    for (int i = 0; i < count; ++i)
        problems << QStringLiteral("%1×%2＝").arg(i / 9 + 1).arg(i % 9 + 1);
    return problems;
}

class TimesTableSheetTest : public ::testing::Test {
protected:
    // Prints the sheet on the recording printer and returns its pages.
    std::vector<rt::DrawingLog> Print(const TimesTableSheetInput &input)
    {
        // EndDoc ends the job before the recorded documents are read, so the sheet's pages belong
        // to one finished document.
        drills::DrawTimesTableSheet(printer, input);
        printer.EndDoc();
        const auto &documents = printer.RecordedDocuments();
        // The failure is non-fatal because the helper returns a value; the empty page list it
        // returns then makes each caller's ASSERT_EQ on the page count stop the test.
        if (documents.size() != 1) {
            ADD_FAILURE() << "one job expected, got " << documents.size();
            return {};
        }
        return documents.front().pages;
    }

    // Declared before printer, so it is constructed first and the recording output is in place
    // before the printer is used.
    rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    rt::Printer &printer = rt::Printer::Instance();
};

TEST_F(TimesTableSheetTest, FiveProblemsUnderTwentyFillTheFirstSlotsAndEverySlotIsNumbered)
{
    const auto pages = Print({QStringLiteral("れんしゅう"), 20, false, Problems(5)});
    ASSERT_EQ(pages.size(), 1u);
    const rt::DrawingLog &page = pages[0];

    // The problems stand after the widest slot number, "(20)" at 15 pt, with the gap the layout
    // leaves after "(1)": one digit (150 twips) further in than the layout's 700.
    const Placed filled[] = {{850, 2000, 30}, {6350, 2000, 30}, {850, 3350, 30}, {6350, 3350, 30}, {850, 4700, 30}};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(PlaceOf(page, Problems(5)[k]), filled[k]) << "problem " << k + 1;
    for (int k = 0; k < 20; ++k) {
        // Slots run two to a row, left then right: x is 200 or 5700 and rows step 1350 from 2000,
        // so slot 20 (k = 19) lands at (5700, 14150).
        const Placed number{200.0 + 5500 * (k % 2), 2000.0 + 1350 * (k / 2), 15};
        EXPECT_EQ(PlaceOf(page, QStringLiteral("(%1)").arg(k + 1)), number) << "slot " << k + 1;
    }
    EXPECT_FALSE(PlaceOf(page, QStringLiteral("(21)")));
    // Empty slots 6 to 20 add only their numbers: 1 + 20 + 5 + 1 = 27 texts.
    EXPECT_EQ(page.ofKind(DrawKind::Text).size(), 1u + 20 + 5 + 1) << "title, numbers, problems, footer";
}

TEST_F(TimesTableSheetTest, UnderThirtyTheFifteenthRowStandsAt15300AboveTheFooter)
{
    const auto pages = Print({QStringLiteral("九九"), 30, false, Problems(30)});
    ASSERT_EQ(pages.size(), 1u);
    const rt::DrawingLog &page = pages[0];

    // Under a limit of 30, rows step 950 instead of 1350: (3) opens the second row at 2000 + 950 =
    // 2950, and (29), in row 14, stands at 2000 + 14 × 950 = 15300.
    EXPECT_EQ(PlaceOf(page, QStringLiteral("(3)")), (Placed{200, 2950, 15}));
    EXPECT_EQ(PlaceOf(page, QStringLiteral("(29)")), (Placed{200, 15300, 15}));
    EXPECT_EQ(PlaceOf(page, QStringLiteral("(30)")), (Placed{5700, 15300, 15}));
    // The 30th problem, "4×3＝", keeps the same 650 offset from its number at 5700 that the left
    // column keeps from 200 (850 - 200).
    EXPECT_EQ(PlaceOf(page, Problems(30).back()), (Placed{6350, 15300, 30})) << "after \"(30)\", clear of it";
    EXPECT_FALSE(PlaceOf(page, QStringLiteral("(31)")));
    // Title and footer stand where they do under a limit of 20, as the answer-page test also
    // shows.
    EXPECT_EQ(PlaceOf(page, QStringLiteral("TAKIBI工房  ")), (Placed{9500, 16000, 10}));
    EXPECT_EQ(PlaceOf(page, QStringLiteral("九九")), (Placed{230, 230, 20}));
}

TEST_F(TimesTableSheetTest, TheRuleRunsFromThePrintableWidthLess600To200)
{
    // With the answer page asked for there are two pages, and each must carry exactly one line,
    // the rule.
    const auto pages = Print({QStringLiteral("れんしゅう"), 20, true, Problems(1)});
    ASSERT_EQ(pages.size(), 2u);
    // The rule's right end depends on the portrait printable width, so it is read from the printer
    // rather than fixed; the line is recorded from right to left.
    const double right = printer.PrintableTwips(rt::Printer::Portrait).width() - 600;
    for (const rt::DrawingLog &page : pages) {
        const std::vector<DrawRecord> lines = page.ofKind(DrawKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{right, 1200}, {200, 1200}}));
        EXPECT_EQ(lines[0].width, 3);
        EXPECT_EQ(lines[0].style, rt::DrawSolid);
    }
}

TEST_F(TimesTableSheetTest, TheAnswerPageAnswersEachProblemByItsOwnForm)
{
    // One problem in each form: product missing, second factor hidden and first factor hidden.
    const QStringList problems{QStringLiteral("3×5＝"), QStringLiteral("3×") + Blank + QStringLiteral("＝15"),
                               Blank + QStringLiteral("×5＝15")};
    const auto pages = Print({QStringLiteral("れんしゅう"), 20, true, problems});
    ASSERT_EQ(pages.size(), 2u);
    const rt::DrawingLog &answers = pages[1];

    EXPECT_EQ(PlaceOf(answers, QStringLiteral("れんしゅう答え付き")), (Placed{230, 230, 20}));
    EXPECT_EQ(PlaceOf(answers, QStringLiteral("3×5＝15")), (Placed{850, 2000, 30}));
    const std::vector<QString> texts = answers.texts();
    // Both hidden-factor forms are answered as the whole fact in full-width digits and so give the
    // same text; the form with only the product missing keeps its ASCII problem and gains the
    // answer.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("３×５＝１５")), 2);
    // The answer page keeps the 20 numbered slots of the problem page.
    EXPECT_EQ(PlaceOf(answers, QStringLiteral("(20)")), (Placed{5700, 14150, 15}));
    EXPECT_EQ(PlaceOf(answers, QStringLiteral("TAKIBI工房  ")), (Placed{9500, 16000, 10}));
    EXPECT_FALSE(PlaceOf(answers, QStringLiteral("3×5＝"))) << "the problem page's texts stay on the first page";
    EXPECT_TRUE(PlaceOf(pages[0], QStringLiteral("3×5＝")));
}

TEST_F(TimesTableSheetTest, AnAnswerTooWideForItsSlotIsPrintedSmallerToStayInIt)
{
    const QStringList problems{QStringLiteral("12×") + Blank + QStringLiteral("＝204"),
                               Blank + QStringLiteral("×23＝529"), QStringLiteral("12＋17＝")};
    const auto pages = Print({QStringLiteral("れんしゅう"), 20, true, problems});
    ASSERT_EQ(pages.size(), 2u);

    for (const QString &answer : {QStringLiteral("１２×１７＝２０４"), QStringLiteral("２３×２３＝５２９")}) {
        const std::optional<DrawRecord> record = pages[1].findText(answer);
        ASSERT_TRUE(record) << answer.toStdString();
        // Sets the printer to the recorded size so that TextWidth measures the answer as it was
        // printed.
        printer.SetFontSize(record->fontSize);
        const double right = record->points[0].x() + printer.TextWidth(answer);
        // A text left of 5500 is in the left column and must end before the right column's numbers
        // at 5700; one in the right column must end inside the printable width.
        const double nextColumn = record->points[0].x() < 5500 ? 5700 : printer.PrintableTwips(rt::Printer::Portrait).width();
        EXPECT_LT(right, nextColumn) << answer.toStdString();
        // The shrink is bounded: the size must stay above 24 points.
        EXPECT_GT(record->fontSize, 24);
    }
    EXPECT_EQ(pages[1].findText(QStringLiteral("12＋17＝２９"))->fontSize, 30);
}

} // namespace
