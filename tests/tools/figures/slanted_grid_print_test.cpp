// The slanted grid paper window's print: the page, the box in the width the last print left,
// the choices on paper, a failing printer, and a real PDF read back.

#include "tools/figures/slanted_grid_window.h"

#include "support/sheet_audit.h"
#include "support/tool_window_test.h"
#include "support/window_prints.h"

#include <QTest>

namespace {

using rt::DrawKind;
using rt::DrawRecord;

class SlantedGridPrint : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form25>();
    }

    const rt::DrawingLog &PrintPage()
    {
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        EXPECT_FALSE(Jobs().empty());
        return Jobs().back().pages.at(0);
    }

    // A job of another sheet that leaves the printer drawing at the given width.
    static void PrintLeavingWidth(int width)
    {
        rt::PrintSheet(printer(), rt::PrintFailureTail::EndQuietly, [width](rt::Printer &p) {
            p.SetDrawWidth(width);
            p.Line(0, 0, 100, 100);
        });
    }

    Form25 *form = nullptr;
};

TEST_F(SlantedGridPrint, PortraitMillimetrePageWithTheBoxAtTheStartUpWidth)
{
    printer().SetOrientation(rt::Printer::Landscape);
    printer().SetDrawStyle(rt::DrawDot);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleMillimeters);
    const DrawRecord &box = page.records().front();
    EXPECT_EQ(box.kind, DrawKind::Box);
    EXPECT_EQ(box.width, 1);
    EXPECT_EQ(box.style, rt::DrawSolid);
    EXPECT_EQ(page.texts(), std::vector<QString>{QStringLiteral("TAKIBI工房  ")});
    EXPECT_EQ(page.ofKind(DrawKind::Line).size(), 25u * 11u * 6u);
}

TEST_F(SlantedGridPrint, BoxKeepsTheWidthTheLastPrintLeft)
{
    PrintLeavingWidth(5);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_EQ(page.records().front().kind, DrawKind::Box);
    EXPECT_EQ(page.records().front().width, 5);
    EXPECT_EQ(page.ofKind(DrawKind::Line).back().width, 1);
    EXPECT_EQ(printer().DrawWidth(), 1);
}

// No sample is needed; the print reads the boxes and the option, and changes nothing shown.
TEST_F(SlantedGridPrint, PrintsTheCurrentTextsWithoutASample)
{
    form->Text2->setText(QStringLiteral("30"));
    QTest::mouseClick(form->Option2, Qt::LeftButton, {}, QPoint(6, form->Option2->height() / 2));

    const rt::DrawingLog &page = PrintPage();

    EXPECT_EQ(page.ofKind(DrawKind::Line).size(), 25u * 34u * 4u);
    EXPECT_EQ(form->CrossingAngle(), 30);
    EXPECT_EQ(form->SampleRows(), 0);
    EXPECT_EQ(form->ClientHeight(), 1695);
}

// A printer that is missing, or fails amid the grid: nothing comes out, the teacher is told,
// and the window keeps its values and sample for another try.
class SlantedGridPrintFailure : public SlantedGridPrint, public ::testing::WithParamInterface<int> {};

TEST_P(SlantedGridPrintFailure, NothingOutAndTheWindowKept)
{
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    const QImage sample = form->surface().image();
    printer().SimulateFailure(GetParam());

    QTest::mouseClick(form->Command2, Qt::LeftButton);

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("10"));
    EXPECT_EQ(form->surface().image(), sample);

    printer().SimulateFailure(std::nullopt);
    EXPECT_EQ(PrintPage().ofKind(DrawKind::Line).size(), 25u * 11u * 6u);
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, SlantedGridPrintFailure, ::testing::Values(0, 2, 500));

// The cell size and the angle together: a column s × tan(angle) wide within the printable
// width (201.5 mm) less the grid's half millimetre clear of each side prints, inside the
// printable area; a wider one is refused naming both boxes and starts no job.
struct CombinationCase {
    const char *name;
    const char *cellSize;
    const char *angle;
    bool fits;
};

void PrintTo(const CombinationCase &c, std::ostream *out) { *out << c.name; }

class SlantedGridCombination : public SlantedGridPrint, public ::testing::WithParamInterface<CombinationCase> {};

TEST_P(SlantedGridCombination, PrintsInsideWhereItFitsAndIsRefusedOnlyWhereItDoesNot)
{
    const CombinationCase c = GetParam();
    form->Text1->setText(QString::fromUtf8(c.cellSize));
    form->Text2->setText(QString::fromUtf8(c.angle));

    QTest::mouseClick(form->Command2, Qt::LeftButton);

    if (!c.fits) {
        EXPECT_TRUE(Jobs().empty());
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().front().startsWith(
            QStringLiteral("「桝目サイズ」%1 ㎜と「交差角度」%2 度では、斜めの桝目が用紙の幅に収まりません。")
                .arg(QString::fromUtf8(c.cellSize), QString::fromUtf8(c.angle))))
            << boxes.texts().front().toStdString();
        return;
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(Jobs().size(), 1u);
    const rt::DrawingLog &page = Jobs().back().pages.at(0);
    EXPECT_FALSE(page.ofKind(DrawKind::Line).empty());
    EXPECT_EQ(testsupport::PageFaults(printer(), page, testsupport::PrintablePixels(printer())), std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(Combinations, SlantedGridCombination,
                         ::testing::Values(CombinationCase{"WideColumnThatFits", "100", "63", true},   // 196.3 mm
                                           CombinationCase{"WidestColumnThatFits", "100", "63.4", true}, // 199.7 mm
                                           CombinationCase{"SmallCellsSteep", "30", "80", true},      // 170.1 mm
                                           CombinationCase{"FinestSteepest", "5", "80", true},        // 28.4 mm
                                           CombinationCase{"ColumnJustBeyond", "100", "63.5", false},  // 200.6 mm
                                           CombinationCase{"ColumnJustTooWide", "100", "64", false},  // 205.0 mm
                                           CombinationCase{"CoarsestSteepest", "100", "80", false}),  // 567.1 mm
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SlantedGridPrint, PdfCarriesTheWorkshopName)
{
    PrintToPdf();

    QTest::mouseClick(form->Command2, Qt::LeftButton);

    EXPECT_EQ(testsupport::WithoutBlanks(LastPdfText()).trimmed(), QStringLiteral("TAKIBI工房"));
}

} // namespace
