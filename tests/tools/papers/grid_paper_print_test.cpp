// The grid graph paper window's print: the page it sets up, the pens of its choices, the
// colour it leaves the printer in, a failing printer, and real PDFs read back.
#include "grid_paper_window_fixture.h"

#include "common/sheet_helpers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::Click;
using grid_paper_test::GridPaperWindowTest;
using rt::DrawRecord;

class GridPaperPrint : public GridPaperWindowTest {
protected:
    // Every grid line of the page in one colour and style.
    static void ExpectPlain(const rt::DrawingLog &page, const QColor &colour, int style)
    {
        const std::vector<DrawRecord> lines = GridLines(page);
        ASSERT_FALSE(lines.empty());
        for (const DrawRecord &line : lines) {
            EXPECT_EQ(line.color, colour);
            EXPECT_EQ(line.style, style);
        }
    }
};

TEST_F(GridPaperPrint, PrintsOneColourPortraitPageInTwipsWithoutHeaderOrFooter)
{
    printer().SetColorMode(rt::Printer::Monochrome);
    printer().SetScaleMode(rt::ScaleMillimeters);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleTwips);
    EXPECT_EQ(printer().ColorMode(), rt::Printer::Colour);
    EXPECT_TRUE(page.texts().empty());
    EXPECT_EQ(CountsOf(CellsOf(page)), QStringLiteral("20×28"));
    ExpectPlain(page, papers::GridBlack, rt::DrawDot);
}

TEST_F(GridPaperPrint, ColourAndLineTypeOptionsChooseThePens)
{
    ClickOption(w->Option2);
    ClickOption(w->Option3);
    ExpectPlain(PrintPage(), papers::GridGreen, rt::DrawSolid);

    ClickOption(w->Option5);
    const std::vector<DrawRecord> mixed = GridLines(PrintPage());
    ASSERT_GT(mixed.size(), 6u);
    EXPECT_EQ(mixed[0].color, papers::GridRed);
    EXPECT_EQ(mixed[0].style, rt::DrawSolid);
    EXPECT_EQ(mixed[1].color, papers::GridGreen);
    EXPECT_EQ(mixed[1].style, rt::DrawDot);
    EXPECT_EQ(mixed[5].color, papers::GridRed);

    // Back from mixed to green: a plain grid again, in the line type chosen.
    ClickOption(w->Option2);
    ClickOption(w->Option4);
    ExpectPlain(PrintPage(), papers::GridGreen, rt::DrawDot);

    // Mixed on a black grid: the solid lines are black.
    ClickOption(w->Option1);
    ClickOption(w->Option5);
    const std::vector<DrawRecord> mixedBlack = GridLines(PrintPage());
    EXPECT_EQ(mixedBlack[5].color, papers::GridBlack);
    EXPECT_EQ(mixedBlack[5].style, rt::DrawSolid);
    EXPECT_EQ(mixedBlack[6].style, rt::DrawDot);
}

// Sheets that draw in the printer's current colour come out black after a green grid.
TEST_F(GridPaperPrint, LeavesThePrinterDrawingInBlack)
{
    ClickOption(w->Option2);
    ClickOption(w->Option5);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_EQ(printer().ForeColor(), papers::GridBlack);
    EXPECT_TRUE(std::none_of(page.records().begin(), page.records().end(), grid_paper_test::IsOriginMark));
}

TEST_F(GridPaperPrint, TitleAboveTheGridWhenTheTopMarginLeavesRoom)
{
    Drag(0, 112);
    w->Text1->setText(QStringLiteral("かけ算のひょう"));

    const rt::DrawingLog &page = PrintPage();

    EXPECT_EQ(page.texts(), (std::vector<QString>{QStringLiteral("かけ算のひょう"), QStringLiteral("名前")}));
    EXPECT_EQ(page.findText(QStringLiteral("名前"))->points.front(), QPointF(6000, 500));

    // One cell less of margin: the title stays in its box but is not printed.
    Drag(0, -100);
    ASSERT_EQ(w->Label2->Caption(), QStringLiteral("1"));
    EXPECT_TRUE(PrintPage().texts().empty());
    EXPECT_EQ(w->Text1->Text(), QStringLiteral("かけ算のひょう"));
}

// Dragged so far left that no column is left ("-1 × 28"): the teacher is told before any job.
TEST_F(GridPaperPrint, AMarginThatLeavesNoColumnIsRefusedBeforeTheJob)
{
    w->Slider1->setValue(6);
    Drag(-700, 0);
    ASSERT_EQ(w->Label4->Caption(), QStringLiteral("-1"));

    Click(w->Command1);

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{papers::NoCellsLeftMessage});
}

// A printer that is missing, or fails amid the grid: nothing comes out, the teacher is told
// once, and the window is as it was for another try.
class GridPaperPrintFailure : public GridPaperPrint, public ::testing::WithParamInterface<int> {};

TEST_P(GridPaperPrintFailure, NothingOutAndTheWindowKept)
{
    Drag(220, 112);
    ClickOption(w->Option2);
    w->Text1->setText(QStringLiteral("九九"));
    const QString counts = ShownCounts();
    printer().SimulateFailure(GetParam());

    Click(w->Command1);

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(ShownCounts(), counts);
    EXPECT_EQ(w->Label2->Caption() + QLatin1Char(',') + w->Label3->Caption(), QStringLiteral("2,3"));
    EXPECT_EQ(w->Text1->Text(), QStringLiteral("九九"));
    EXPECT_TRUE(w->Option2->Value());

    printer().SimulateFailure(std::nullopt);
    const rt::DrawingLog &page = PrintPage();
    EXPECT_EQ(CountsOf(CellsOf(page)), counts);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, GridPaperPrintFailure, ::testing::Values(0, 3, 40));

// A drawing failure amid the grid: the page comes out with what was drawn, closed by the black
// mark, without a message.
TEST_F(GridPaperPrint, FailureAmidTheSheetKeepsWhatWasDrawn)
{
    papers::GridPaperSheetInput input;
    input.columns = 20;
    input.colour = papers::GridGreen;

    const bool pageOut = rt::PrintSheet(
        printer(), rt::PrintFailureTail::KeepWhatWasDrawn,
        [&](rt::Printer &p) {
            papers::SetUpGridPaperPage(p);
            papers::DrawGridPaperSheet(p, input);
            p.SetDrawWidth(0); // refused
        },
        [](rt::Printer &p) { papers::LeaveGridPenBlack(p); });

    EXPECT_TRUE(pageOut);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    const rt::DrawingLog &page = Jobs()[0].pages.at(0);
    EXPECT_EQ(GridLines(page).size(), 21u + 29u);
    EXPECT_TRUE(std::none_of(page.records().begin(), page.records().end(), grid_paper_test::IsOriginMark));
    EXPECT_EQ(printer().ForeColor(), papers::GridBlack);
}

// ---- real PDFs

TEST_F(GridPaperPrint, MixedGreenPdfWithTitleReadsBack)
{
    Drag(0, 112);
    ClickOption(w->Option2);
    ClickOption(w->Option5);
    w->Text1->setText(QStringLiteral("かけ算のひょう"));
    PrintToPdf();

    Click(w->Command1);

    const QString text = testsupport::WithoutBlanks(LastPdfText()).trimmed();
    EXPECT_EQ(text, QStringLiteral("かけ算のひょう名前")) << text.toStdString();
}

TEST_F(GridPaperPrint, PresetPdfHasNoText)
{
    ClickOption(w->Option7);
    PrintToPdf();

    Click(w->Command1);

    EXPECT_FALSE(printer().LastPdfPath().isEmpty());
    EXPECT_TRUE(testsupport::WithoutBlanks(LastPdfText()).trimmed().isEmpty());
}

} // namespace
