// The simple graph paper window offscreen: the choices at open, the options' counts on paper,
// the graduation group, the page it sets up, a failing printer and a real PDF read back.

#include "tools/papers/bar_graph_window.h"

#include "support/tool_window_test.h"

#include <QTest>

namespace {

using testsupport::Choose;
using rt::DrawKind;
using rt::DrawRecord;

// Each test opens Form13 offscreen on top of the base fixture's printer, message boxes and job
// list; PrintPage and RowsOf read back what a click on Command1 printed.
class BarGraphWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form13>();
    }


    // Clicks the print button and expects exactly one job, so a test calls it once, and only after
    // any failed click that queued nothing; the page is returned by reference into that job.
    const rt::DrawingLog &PrintPage()
    {
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_EQ(Jobs().size(), 1u);
        return Jobs().back().pages.at(0);
    }

    // The horizontal grid lines: the lines from x 2 to 20 after the X axis, which is one of them.
    static std::vector<double> RowsOf(const rt::DrawingLog &page)
    {
        std::vector<double> rows;
        for (const DrawRecord &line : page.ofKind(DrawKind::Line))
            if (line.points[0].x() == 2 && line.points[1].x() == 20)
                rows.push_back(line.points[0].y());
        // Lines are logged in drawing order with the axes before the grid, so the first line from
        // x 2 to 20 is the X axis; dropping it leaves the grid rows, bottom first, e.g. 31 for the
        // default 30 graduations.
        if (!rows.empty())
            rows.erase(rows.begin());
        return rows;
    }

    Form13 *form = nullptr;
};

// Option1[1] and Option2[1] are the chosen defaults matching 12 items and 30 graduations, and
// Option5 ("10目盛") starts cleared.
TEST_F(BarGraphWindowTest, OpensWithTwelveItemsThirtyGraduationsSolid)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("簡易グラフ用紙"));
    EXPECT_EQ(form->ClientWidth(), 3960);
    EXPECT_EQ(form->ClientHeight(), 3270);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("表題"));
    EXPECT_EQ(form->ItemCount(), 12);
    EXPECT_EQ(form->TickCount(), 30);
    EXPECT_TRUE(form->Option1[1]->Value());
    EXPECT_TRUE(form->Option2[1]->Value());
    EXPECT_FALSE(form->Option5->Value());
    EXPECT_TRUE(form->Option3->Value());
    EXPECT_EQ(form->Option2[3]->Caption(), QStringLiteral("50目盛"));
    EXPECT_EQ(form->Option1[3]->Caption(), QStringLiteral("20項目"));
}

// The print sets its own page whatever the last print left: width 1, centimetres, portrait,
// colour, black; the title from the box.
TEST_F(BarGraphWindowTest, PrintSetsUpItsPage)
{
    // Every printer setting is first pushed away from what the sheet needs, so each expectation
    // after the print shows the print set it itself.
    printer().SetDrawWidth(5);
    printer().SetScaleMode(rt::ScaleTwips);
    printer().SetOrientation(rt::Printer::Landscape);
    printer().SetColorMode(rt::Printer::Monochrome);
    printer().SetForeColor(Qt::red);
    form->Text1->setText(QStringLiteral("すきなあそび"));

    const rt::DrawingLog &page = PrintPage();

    // A print that goes through shows no message box.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleCentimeters);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ColorMode(), rt::Printer::Colour);
    EXPECT_EQ(printer().ForeColor(), QColor(Qt::black));
    for (const DrawRecord &line : page.ofKind(DrawKind::Line)) {
        EXPECT_EQ(line.width, 1);
        EXPECT_EQ(line.color, QColor(Qt::black));
    }
    EXPECT_EQ(page.texts(), std::vector<QString>{QStringLiteral("すきなあそび")});
    // 30 graduations give 30 + 1 rows, the bottom one lying on the X axis.
    EXPECT_EQ(RowsOf(page).size(), 31u);
}

// rows is the expected count of horizontal grid lines, columns the vertical grid lines (items + 1,
// one on the Y axis), bottom the y of the X axis: 20 with "10目盛", 27 otherwise.
struct CountCase {
    const char *name;
    int itemOption;
    int graduationOption; // -1: "10目盛"
    std::size_t rows;
    std::size_t columns;
    double bottom;
};

void PrintTo(const CountCase &c, std::ostream *out) { *out << c.name; }

class BarGraphChoice : public BarGraphWindowTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BarGraphChoice, OptionsGiveTheGrid)
{
    const CountCase &c = GetParam();
    Choose(form->Option1[c.itemOption]);
    Choose(c.graduationOption < 0 ? form->Option5 : form->Option2[c.graduationOption]);

    const rt::DrawingLog &page = PrintPage();

    const std::vector<double> rows = RowsOf(page);
    ASSERT_EQ(rows.size(), c.rows);
    // The first row is the grid line on the X axis, the last the top edge at y 7.
    EXPECT_DOUBLE_EQ(rows.front(), c.bottom);
    EXPECT_NEAR(rows.back(), 7, 1e-4);
    std::size_t columns = 0;
    // Counts every line from y 7 down to the axis, which takes in the Y axis besides the grid
    // columns; e.g. 20 items give 21 columns and 22 counted lines.
    for (const DrawRecord &line : page.ofKind(DrawKind::Line))
        if (line.points[0].y() == 7 && line.points[1].y() == c.bottom)
            ++columns;
    EXPECT_EQ(columns, c.columns + 1); // the Y axis and the grid line on it
}

// Ten graduations ignore the tick count and end the grid at 20, giving 11 rows; the others give
// ticks + 1 rows down to 27.
INSTANTIATE_TEST_SUITE_P(Choices, BarGraphChoice,
                         ::testing::Values(CountCase{"TwentyItemsTenGraduations", 3, -1, 11, 21, 20},
                                           CountCase{"TenItemsTwentyGraduations", 0, 0, 21, 11, 27},
                                           CountCase{"FifteenItemsFiftyGraduations", 2, 3, 51, 16, 27}),
                         [](const auto &info) { return std::string(info.param.name); });

// "10目盛" clears the other graduations and keeps their count; choosing one of them again
// prints its own.
TEST_F(BarGraphWindowTest, TenThenFortyGraduationsPrintsForty)
{
    Choose(form->Option5);
    EXPECT_FALSE(form->Option2[1]->Value());
    // "10目盛" leaves the graduation count at 30 while it clears Option2[1].
    EXPECT_EQ(form->TickCount(), 30);

    Choose(form->Option2[2]);

    EXPECT_FALSE(form->Option5->Value());
    const std::vector<double> rows = RowsOf(PrintPage());
    ASSERT_EQ(rows.size(), 41u);
    // 40 graduations over the 20 cm from 27 up to 7 stand 20 / 40 = 0.5 apart.
    EXPECT_NEAR(rows[0] - rows[1], 0.5, 1e-5);
    EXPECT_DOUBLE_EQ(rows.front(), 27);
}

TEST_F(BarGraphWindowTest, DottedOptionDotsTheGridOnly)
{
    Choose(form->Option4);

    const rt::DrawingLog &page = PrintPage();

    std::size_t dotted = 0;
    for (const DrawRecord &line : page.ofKind(DrawKind::Line))
        dotted += line.style == rt::DrawDot ? 1 : 0;
    // 30 graduations give 31 dotted rows and 12 items give 13 dotted columns.
    EXPECT_EQ(dotted, 31u + 13u);
    // The 12 table separators and the 2 axes are the only solid lines.
    EXPECT_EQ(page.ofKind(DrawKind::Line).size(), dotted + 12 + 2);
    EXPECT_EQ(printer().DrawStyle(), rt::DrawSolid);
}

// The parameter is the point where SimulateFailure makes the printer fail: 0, 5 or 40.
class BarGraphPrintFailure : public BarGraphWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(BarGraphPrintFailure, NothingOutTheTeacherToldTheChoicesKept)
{
    // 10 items and 50 graduations are chosen first so the test can check the failure keeps them.
    Choose(form->Option1[0]);
    Choose(form->Option2[3]);
    printer().SimulateFailure(GetParam());

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(form->ItemCount(), 10);
    EXPECT_EQ(form->TickCount(), 50);

    // Once the failure is cleared, the next click prints the kept 50 graduations as 51 rows,
    // showing the failed click left the window ready to print.
    printer().SimulateFailure(std::nullopt);
    EXPECT_EQ(RowsOf(PrintPage()).size(), 51u);
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, BarGraphPrintFailure, ::testing::Values(0, 5, 40));

TEST_F(BarGraphWindowTest, PdfCarriesTheTitle)
{
    form->Text1->setText(QStringLiteral("すきなきゅうしょく"));
    // The title is the sheet's only text, so the PDF's text read back reduces to it.
    PrintToPdf();

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    EXPECT_EQ(testsupport::WithoutBlanks(LastPdfText()).trimmed(), QStringLiteral("すきなきゅうしょく"));
}

} // namespace
