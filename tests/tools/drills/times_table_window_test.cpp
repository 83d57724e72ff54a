// The times-table window driven through its controls: clicks that list problems, the limit,
// taking a problem off the list, the operation and range menus, and printing.
#include "tools/drills/times_table_window.h"

#include "common/sheet_helpers.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"

#include <QFontMetricsF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::Choose;
using testsupport::Click;
using drills::CellIndex;
using drills::TableCell;

const QString Blank = QStringLiteral("     ");
// Background colours compared exactly: Orange marks a cell whose problem is listed, and White one
// whose problem is not.
const QColor Orange(255, 192, 128);
const QColor White(255, 255, 255);

class TimesTableWindowTest : public testsupport::ToolWindowTest {
protected:
    // Each test gets the window through rt::Windows::show, which returns the loaded instance when
    // one is open, as the last test checks.
    Form11 &window = rt::Windows::show<Form11>();

    // CellIndex turns a zero-based (row, column) into an index into Label7; Label6 holds the row
    // headers and Label5 the column headers, and each is clicked as a user would.
    void ClickCell(int row, int column) { Click(window.Label7[CellIndex({row, column})]); }
    void ClickRowHeader(int row) { Click(window.Label6[row]); }
    void ClickColumnHeader(int column) { Click(window.Label5[column]); }
    // Triggers the named menu item's action directly; inside the fixture this hides
    // testsupport::Choose.
    void Choose(const char *item) { window.Menu(QLatin1String(item)).action()->trigger(); }

    // The teacher clicks the row of the list.
    void ClickListRow(int row)
    {
        rt::ListBox &list = *window.List1;
        // Scrolls first because a row out of view has a visualItemRect outside the viewport, and a
        // click there would miss it.
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    QStringList Listed() const
    {
        QStringList texts;
        for (int i = 0; i < window.List1->ListCount(); ++i)
            texts << window.List1->List(i);
        return texts;
    }

    QColor CellColour(int row, int column) const { return window.Label7[CellIndex({row, column})]->BackColor(); }

    // The cells, row by row, that are orange.
    std::vector<TableCell> OrangeCells() const
    {
        std::vector<TableCell> cells;
        for (int row = 0; row < drills::TableSide; ++row) {
            for (int column = 0; column < drills::TableSide; ++column) {
                if (CellColour(row, column) == Orange)
                    cells.push_back({row, column});
            }
        }
        return cells;
    }

    QString CellCaption(int row, int column) const { return window.Label7[CellIndex({row, column})]->Caption(); }
};

TEST_F(TimesTableWindowTest, OpensWithTheTimesTableFrom1To9AndAnEmptyListOfTwenty)
{
    EXPECT_EQ(window.Caption(), QStringLiteral("99MOZU(九九の表)＋α"));
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral("×"));
    EXPECT_EQ(window.Label6[0]->Caption(), QStringLiteral("1"));
    EXPECT_EQ(window.Label5[8]->Caption(), QStringLiteral("9"));
    EXPECT_EQ(CellCaption(6, 7), QStringLiteral("56"));
    EXPECT_EQ(window.Text1->Text(), QStringLiteral("れんしゅう"));
    EXPECT_TRUE(window.Option1->Value());
    EXPECT_EQ(window.List1->ListCount(), 0);
    // Menu items are looked up by their names as they stand; these three are checked when the
    // window opens.
    for (const char *checked : {"rone", "one", "k"})
        EXPECT_TRUE(window.Menu(QLatin1String(checked)).Checked()) << checked;
    EXPECT_EQ(window.Menu(QStringLiteral("kk")).Caption(), QStringLiteral("かける数"));
    EXPECT_DOUBLE_EQ(window.OuterWidth(), 7815);
    EXPECT_DOUBLE_EQ(window.OuterHeight(), 9345);
    // The client area must reach the bottom of Command3, so the print button is not cut off.
    EXPECT_GE(window.ClientHeight(), window.Command3->Top() + window.Command3->Height());
    // A point four pixels inside the check box's left edge and halfway down; childAt must return
    // Check1 itself, so no other control covers that point.
    const QPoint answerPageBox = window.Check1->geometry().topLeft() + QPoint(4, window.Check1->height() / 2);
    EXPECT_EQ(window.client()->childAt(answerPageBox), window.Check1) << "the instructions lie under the check box";
}

TEST_F(TimesTableWindowTest, EveryNumberAndCaptionShowsWhole)
{
    // A square fits when both its caption's advance and its line height fit inside its contents
    // rectangle.
    auto fits = [](const rt::Label *square) {
        const QFontMetricsF metrics(square->font());
        return metrics.horizontalAdvance(square->Caption()) <= square->contentsRect().width()
               && metrics.height() <= square->contentsRect().height();
    };
    // Three-digit products are the widest captions, so the check runs on the largest ranges.
    Choose("rft");
    Choose("ft"); // up to 23 × 23 = 529
    for (const auto *array : {&window.Label5, &window.Label6, &window.Label7}) {
        for (const int index : array->indices())
            EXPECT_TRUE(fits((*array)[index])) << (*array)[index]->Caption().toStdString();
    }
    EXPECT_TRUE(fits(window.Label1));
    Choose("t");
    EXPECT_TRUE(fits(window.Label1)) << "the full-width plus sign";
    Choose("rone");
    Choose("one");
    EXPECT_DOUBLE_EQ(window.Label6[0]->FontSize(), 16) << "headers of single digits keep the table's size";

    // The instructions in Label2 are word-wrapped into its contents rectangle and must need no
    // more than its height; they hold 15 lines, which is 14 line breaks.
    const QRect needed = QFontMetrics(window.Label2->font())
                             .boundingRect(window.Label2->contentsRect(), Qt::TextWordWrap, window.Label2->Caption());
    EXPECT_LE(needed.height(), window.Label2->height());
    EXPECT_EQ(window.Label2->Caption().count(QLatin1Char('\n')), 14);
    // Each check box's preferred width must fit its set width, so its caption is not clipped.
    for (const rt::CheckBox *box : {window.Check1, window.Check2})
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->Caption().toStdString();
}

TEST_F(TimesTableWindowTest, ClicksListProblemsInTheFormOfTheMomentAndColourTheirCells)
{
    // Rows and columns are zero-based, so cell (2, 4) is 3×5.
    ClickCell(2, 4);
    // With Check2 set, the cell click hides the second factor and the column-header click hides
    // the first, as listed[1] and listed[2] show.
    window.Check2->setValue(1);
    ClickCell(6, 7);
    // Column header 7 adds the nine problems of ×8, one of which is 7×8 again: 1 + 1 + 9 = 11
    // listed.
    ClickColumnHeader(7);

    const QStringList listed = Listed();
    ASSERT_EQ(listed.size(), 11);
    EXPECT_EQ(listed[0], QStringLiteral("3×5＝"));
    EXPECT_EQ(listed[1], QStringLiteral("7×") + Blank + QStringLiteral("＝56"));
    EXPECT_EQ(listed[2], Blank + QStringLiteral("×8＝8"));
    EXPECT_EQ(window.ProblemCount, 11);
    EXPECT_EQ(OrangeCells().size(), 10u) << "row 7 column 8 is listed twice";
    EXPECT_EQ(CellColour(2, 4), Orange);
    EXPECT_EQ(CellColour(8, 7), Orange);
}

TEST_F(TimesTableWindowTest, AFullListTakesNoFurtherProblemAndSaysNothing)
{
    // Each row header adds nine problems, 27 in all, but the list stops at 20: all of rows 1 and 2
    // and the first two problems of row 3.
    ClickRowHeader(0);
    ClickRowHeader(1);
    ClickRowHeader(2); // 20 of 27: row 3 stops after two
    ClickCell(8, 8);

    EXPECT_EQ(window.ProblemCount, 20);
    EXPECT_EQ(Listed().back(), QStringLiteral("3×2＝"));
    // Only listed problems turn orange, so 3×3, refused by the full list, stays white, as does the
    // refused 9×9.
    EXPECT_EQ(CellColour(2, 2), White);
    EXPECT_EQ(CellColour(8, 8), White);
    // No message box is shown: a full list refuses without a word.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TimesTableWindowTest, TwentyChosenWithTwentySevenListedKeepsTheFirstTwenty)
{
    // Option2 lets all 27 problems in; switching back to Option1 then cuts the list to 20.
    Click(window.Option2);
    for (int row = 0; row < 3; ++row)
        ClickRowHeader(row);
    ASSERT_EQ(window.ProblemCount, 27);
    const QStringList firstTwenty = Listed().mid(0, 20);

    Click(window.Option1);

    EXPECT_EQ(Listed(), firstTwenty);
    EXPECT_EQ(window.ProblemCount, 20);
    EXPECT_EQ(OrangeCells().size(), 27u) << "the cut problems' cells keep their colour";

    // Removing one problem frees a place; 9×9 fills it and 9×8 is refused, so the list ends at
    // 9×9.
    ClickListRow(0);
    ClickCell(8, 8);
    ClickCell(8, 7);
    EXPECT_EQ(window.ProblemCount, 20);
    EXPECT_EQ(Listed().back(), QStringLiteral("9×9＝"));
}

TEST_F(TimesTableWindowTest, ClickingAListedProblemRemovesItAloneAndWhitensItsCell)
{
    window.Check2->setValue(1);
    ClickRowHeader(2); // 3×     ＝3 ... 3×     ＝27

    // Row 4 of the list is 3×     ＝15, the problem of cell (2, 4).
    ClickListRow(4);

    EXPECT_EQ(window.List1->ListCount(), 8);
    EXPECT_EQ(window.ProblemCount, 8);
    EXPECT_EQ(window.List1->ListIndex(), -1);
    EXPECT_FALSE(Listed().contains(QStringLiteral("3×") + Blank + QStringLiteral("＝15")));
    EXPECT_EQ(CellColour(2, 4), White);
    EXPECT_EQ(OrangeCells().size(), 8u);
}

TEST_F(TimesTableWindowTest, OutsideTheRanges1To9ARemovedProblemLeavesItsCellOrange)
{
    // rte starts the row headers at 10, so cell (2, 4) is 12×5 and shows 60.
    Choose("rte");
    ClickCell(2, 4); // 12×5＝
    ClickCell(2, 5); // 12×6＝
    EXPECT_EQ(CellCaption(2, 4), QStringLiteral("60"));

    // Removing 12×5＝ while the rows start at 10 leaves its cell orange.
    ClickListRow(0);
    EXPECT_EQ(CellColour(2, 4), Orange);

    // Back at 1 to 9, "12×6＝" has no cell: it is taken off, and the cell of 3×6 stays orange.
    Choose("rone");
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("12×6＝")}) << "a range change keeps the list";
    EXPECT_EQ(CellCaption(2, 5), QStringLiteral("18"));
    ClickListRow(0);
    EXPECT_EQ(window.ProblemCount, 0);
    EXPECT_EQ(CellColour(2, 5), Orange);
}

// The cells, and each row of headers, are one set as drawn: every number's digits stand as tall
// and on the same line within their squares, each centred across its square, whatever the
// number of digits, in every operation and range.
TEST_F(TimesTableWindowTest, EachSetOfSquaresShowsItsNumbersInOneSizeAndOneAlignment)
{
    // One drawn caption: its ink height, the bottom edge of its ink, and the caption text for
    // messages.
    struct Drawn {
        int height, bottom;
        std::string caption;
    };
    // Checks one control array: each caption's ink is centred across its square, and heights and
    // bottoms each stay within one pixel, so one-digit and three-digit numbers look like one set.
    const auto expectOneSet = [](const rt::ControlArray<rt::Label> &squares, const std::string &what) {
        std::vector<Drawn> drawn;
        for (const int index : squares.indices()) {
            rt::Label &square = *squares[index];
            // CaptionInk gives the rectangle of the caption's drawn pixels; an empty rectangle
            // means nothing was drawn.
            const QRect ink = testsupport::CaptionInk(square);
            ASSERT_FALSE(ink.isEmpty()) << what;
            const double offCentre = QRectF(ink).center().x() - QRectF(square.rect()).center().x();
            // half a pixel either side for the rounding of the place
            EXPECT_LE(std::abs(offCentre), 1.5) << what << " \"" << square.Caption().toStdString() << "\" off centre";
            drawn.push_back({ink.height(), ink.bottom(), square.Caption().toStdString()});
        }
        const auto [shortest, tallest] = std::minmax_element(
            drawn.begin(), drawn.end(), [](const Drawn &a, const Drawn &b) { return a.height < b.height; });
        EXPECT_LE(tallest->height - shortest->height, 1)
            << what << ": \"" << shortest->caption << "\" and \"" << tallest->caption << "\" in two sizes";
        const auto [highest, lowest] = std::minmax_element(
            drawn.begin(), drawn.end(), [](const Drawn &a, const Drawn &b) { return a.bottom < b.bottom; });
        EXPECT_LE(lowest->bottom - highest->bottom, 1)
            << what << ": \"" << highest->caption << "\" stands above \"" << lowest->caption << "\"";
    };
    // Every combination of operation, row range and column range, 2 × 3 × 3 = 18, is checked on
    // the cells and on both header rows; each menu choice stays set until the loop changes it.
    for (const char *operation : {"k", "t"}) {
        Choose(operation);
        for (const char *rows : {"rone", "rte", "rft"}) {
            Choose(rows);
            for (const char *columns : {"one", "ten", "ft"}) {
                Choose(columns);
                const std::string at = std::string(operation) + " " + rows + " " + columns;
                expectOneSet(window.Label7, "cells, " + at);
                expectOneSet(window.Label6, "row headers, " + at);
                expectOneSet(window.Label5, "column headers, " + at);
            }
        }
    }
}

TEST_F(TimesTableWindowTest, RangesRewriteTheHeadersAndCells)
{
    // Rows start at 10 and columns at 15, so cell (2, 2) is 12×17 = 204.
    Choose("rte");
    Choose("ft");
    EXPECT_EQ(window.Label6[0]->Caption(), QStringLiteral("10"));
    EXPECT_EQ(window.Label5[8]->Caption(), QStringLiteral("23"));
    EXPECT_EQ(CellCaption(2, 2), QStringLiteral("204"));
    // Each range menu checks only its own choice, so rone and one lose their checks.
    EXPECT_FALSE(window.Menu(QStringLiteral("rone")).Checked());
    EXPECT_TRUE(window.Menu(QStringLiteral("ft")).Checked());
    EXPECT_FALSE(window.Menu(QStringLiteral("one")).Checked());

    ClickCell(2, 2);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("12×17＝")});
}

TEST_F(TimesTableWindowTest, AdditionEmptiesTheListAndShowsSums)
{
    // The nine problems of row 4 are listed before the operation changes.
    ClickRowHeader(3);
    Choose("t");

    EXPECT_EQ(window.ProblemCount, 0);
    EXPECT_EQ(window.List1->ListCount(), 0);
    EXPECT_TRUE(OrangeCells().empty());
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral("＋"));
    // Sums follow the same headers: 1 + 1 = 2 at (0, 0) and 9 + 9 = 18 at (8, 8).
    EXPECT_EQ(CellCaption(0, 0), QStringLiteral("2"));
    EXPECT_EQ(CellCaption(8, 8), QStringLiteral("18"));
    EXPECT_TRUE(window.Menu(QStringLiteral("t")).Checked());
    EXPECT_FALSE(window.Menu(QStringLiteral("k")).Checked());
    // After a switch the menu captions begin with a space, while kk's caption at opening has none
    // (see the first test).
    EXPECT_EQ(window.Menu(QStringLiteral("kk")).Caption(), QStringLiteral(" たす数"));
    EXPECT_EQ(window.Menu(QStringLiteral("rk")).Caption(), QStringLiteral(" たされる数"));

    ClickCell(8, 8);
    window.Check2->setValue(1);
    ClickColumnHeader(4);
    EXPECT_EQ(Listed().first(), QStringLiteral("9＋9＝"));
    // Column header 4 with Check2 set gives 1 + 5 = 6 with the first addend hidden.
    EXPECT_EQ(Listed()[1], Blank + QStringLiteral("＋5＝6"));
    ClickListRow(1);
    // Removing it whitens cell (0, 4), just as with multiplication.
    EXPECT_EQ(CellColour(0, 4), White);
}

TEST_F(TimesTableWindowTest, MultiplicationChosenAgainStillEmptiesTheList)
{
    ClickCell(0, 0);
    // k is already checked when the window opens, yet choosing it again still clears the list and
    // the orange cells.
    Choose("k");
    EXPECT_EQ(window.ProblemCount, 0);
    EXPECT_TRUE(OrangeCells().empty());
    EXPECT_EQ(window.Menu(QStringLiteral("kk")).Caption(), QStringLiteral(" かける数"));
}

TEST_F(TimesTableWindowTest, PrintingAnEmptyListSaysSoAndPrintsNothing)
{
    // Command3 prints; with nothing listed it shows one information box and starts no job.
    Click(window.Command3);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("問題が選択されていません"));
    EXPECT_EQ(boxes.shown()[0].icon, rt::MsgIcon::Information);
    EXPECT_TRUE(Jobs().empty());
}

TEST_F(TimesTableWindowTest, AFailedPrintSaysSoAndKeepsTheList)
{
    ClickRowHeader(4);
    // SimulateFailure makes the recording printer fail; the window must then show the printer
    // message and leave no document open.
    printer().SimulateFailure(3);

    Click(window.Command3);

    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_TRUE(Jobs().empty());
    // The failed print leaves the nine listed problems of row 5 and their orange cells in place.
    EXPECT_EQ(window.ProblemCount, 9);
    EXPECT_EQ(OrangeCells().size(), 9u);

    // Once the failure is cleared, the same list prints as one job.
    printer().SimulateFailure(std::nullopt);
    Click(window.Command3);
    EXPECT_EQ(Jobs().size(), 1u);
}

TEST_F(TimesTableWindowTest, APrintThatWentThroughEmptiesTheListAndWhitensEveryCell)
{
    window.Text1->setText(QStringLiteral("九九のれんしゅう"));
    // Option2 gives the sheet 30 slots, so (30) is printed, and Check1 adds the answer page.
    Click(window.Option2);
    window.Check1->setValue(1);
    ClickRowHeader(6);

    Click(window.Command3);

    ASSERT_EQ(Jobs().size(), 1u);
    const auto &pages = Jobs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].findText(QStringLiteral("九九のれんしゅう")));
    EXPECT_TRUE(pages[0].findText(QStringLiteral("(30)")));
    EXPECT_TRUE(pages[0].findText(QStringLiteral("7×9＝")));
    EXPECT_TRUE(pages[1].findText(QStringLiteral("7×9＝63")));
    EXPECT_TRUE(boxes.shown().empty());
    // A print that went through resets the list, the count and every cell.
    EXPECT_EQ(window.ProblemCount, 0);
    EXPECT_EQ(window.List1->ListCount(), 0);
    EXPECT_TRUE(OrangeCells().empty());
}

TEST_F(TimesTableWindowTest, TheSheetAndItsAnswerPageComeOutAsAPdf)
{
    // The job goes to a PDF whose text is read back; with blanks dropped, "7×     ＝56" reads as
    // "(2)7×＝56".
    PrintToPdf();
    window.Check1->setValue(1);
    ClickCell(2, 4);
    window.Check2->setValue(1);
    ClickCell(6, 7);
    ClickColumnHeader(4);

    Click(window.Command3);

    const QString text = testsupport::WithoutBlanks(LastPdfText());
    // On the answer page, the problem with only the product missing keeps ASCII, while the
    // hidden-factor forms print the full fact in full-width digits.
    for (const char *expected : {"れんしゅう", "(1)3×5＝", "(2)7×＝56", "(3)×5＝5", "(20)", "TAKIBI工房",
                                 "れんしゅう答え付き", "(1)3×5＝15", "(2)７×８＝５６", "(3)１×５＝５"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(window.ProblemCount, 0);
}

TEST_F(TimesTableWindowTest, OpenedAgainAfterClosingItStartsAfresh)
{
    Choose("t");
    ClickCell(1, 1);
    window.close();
    // Delivers the deferred deletes queued by closing, so the window is destroyed before isLoaded
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(rt::Windows::isLoaded<Form11>());

    // A fresh instance: multiplication again, no problems, 2×2 = 4 in cell (1, 1), and a second
    // show returns the same window.
    Form11 &again = rt::Windows::show<Form11>();
    EXPECT_EQ(again.ProblemCount, 0);
    EXPECT_EQ(again.Label1->Caption(), QStringLiteral("×"));
    EXPECT_EQ(again.Label7[CellIndex({1, 1})]->Caption(), QStringLiteral("4"));
    EXPECT_EQ(&rt::Windows::show<Form11>(), &again);
}

} // namespace
