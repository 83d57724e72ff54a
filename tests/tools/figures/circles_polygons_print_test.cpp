// The circles-and-polygons print from the window: what it reads of the controls, the inputs it
// refuses before a job, a failing printer, and real PDFs.

#include "circles_polygons_fixture.h"

#include <QFile>

namespace {

using testsupport::Click;
using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

class CirclesPolygonsPrintTest : public figures_test::CirclesPolygonsFixture {
protected:
    // Clicks Command1, 2, 3 and 5 once each; afterwards Command1 reads "UnDo" and SidesShown()
    // holds, which the chord and failing-printer tests rely on.
    void AllLayersOn()
    {
        for (rt::CommandButton *button : {form->Command1, form->Command2, form->Command3, form->Command5})
            Click(button);
    }
    // Expects exactly one job; when there is none it returns an empty list, so the test fails on
    // the expectation instead of on back() of an empty list. It reads only the first page.
    static std::vector<DrawRecord> LastSheet(DrawKind kind)
    {
        EXPECT_EQ(Jobs().size(), 1u);
        return Jobs().empty() ? std::vector<DrawRecord>{} : Jobs().back().pages.at(0).ofKind(kind);
    }
    // The first point of a circle record is its centre, as the stacked test finds by subtracting
    // the radius to reach the corner.
    static std::vector<double> CentreYs(const std::vector<DrawRecord> &circles)
    {
        std::vector<double> ys;
        for (const DrawRecord &circle : circles)
            ys.push_back(circle.points.at(0).y());
        return ys;
    }
};

TEST_F(CirclesPolygonsPrintTest, StackedPrintTakesTheCountOfTheLabel)
{
    Pick(form->Combo1, QStringLiteral("40"));
    Click(form->Command2);
    // Turns on the stacked print that StackedPrint() reports.
    Click(form->Label5);
    Print();
    // Three of radius 40 would end at 300 mm: the label offers the two that stand on the page
    // at their true size, from the top-left corner (12, 50).
    ASSERT_EQ(form->Label5->Caption(), QStringLiteral("2"));
    const std::vector<DrawRecord> circles = LastSheet(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    const DrawRecord &first = circles.front();
    EXPECT_NEAR(first.points.at(0).x() - first.radius, 12, 1e-6);
    EXPECT_NEAR(first.points.at(0).y() - first.radius, 50, 1e-6);
    for (const DrawRecord &circle : circles) {
        EXPECT_DOUBLE_EQ(circle.radius, 40);
        EXPECT_DOUBLE_EQ(circle.points.at(0).x(), first.points.at(0).x());
        EXPECT_EQ(circle.width, 2);
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(CirclesPolygonsPrintTest, WithoutStackedPrintOneFigureWhateverTheLabelShows)
{
    Pick(form->Combo1, QStringLiteral("25"));
    ASSERT_EQ(form->Label5->Caption(), QStringLiteral("4"));
    Click(form->Command2);
    Print();
    const std::vector<DrawRecord> circles = LastSheet(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // A radius of 25 from the same corner (12, 50) gives the centre (37, 75).
    EXPECT_EQ(circles[0].points.at(0), QPointF(37, 75));
}

// The typed radius is not rounded, and gives the count of the stack.
TEST_F(CirclesPolygonsPrintTest, ATypedRadiusPrintsAsTypedWithItsOwnCount)
{
    Pick(form->Combo1, QStringLiteral("20"));
    form->Combo1->setText(QStringLiteral("45.5"));
    Click(form->Command2);
    Click(form->Label5);
    Print();
    const std::vector<DrawRecord> circles = LastSheet(DrawKind::Circle);
    // Centres step by a diameter plus 5: 50+45.5 = 95.5, then 95.5+91+5 = 191.5; with radius 40 a
    // third circle would end at 50+3·80+2·5 = 300.
    EXPECT_EQ(CentreYs(circles), (std::vector<double>{95.5, 191.5}));
    EXPECT_DOUBLE_EQ(circles.at(0).radius, 45.5);
}

TEST_F(CirclesPolygonsPrintTest, ChordModePrintsThePatternAtWidthThreeWhateverTheLayers)
{
    AllLayersOn();
    Click(form->Label5);
    Click(form->Image1);
    form->Slider1->setValue(30);
    form->Slider2->setValue(160);
    form->Slider3->setValue(90);
    Print();
    EXPECT_TRUE(LastSheet(DrawKind::Circle).empty());
    EXPECT_EQ(LastSheet(DrawKind::Text).size(), 2u); // the title line and the instruction
    const std::vector<DrawRecord> lines = LastSheet(DrawKind::Line);
    ASSERT_EQ(lines.size(), 4u + 36u);
    // The first four line records are not checked; from index 4 on, each of the 36 pattern lines
    // has width 3 and the colour set by the three sliders.
    for (std::size_t k = 4; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].width, 3);
        EXPECT_EQ(lines[k].color, QColor(30, 160, 90));
    }
    EXPECT_EQ(form->Command1->Caption(), QStringLiteral("UnDo")); // the print changes nothing
}

TEST_F(CirclesPolygonsPrintTest, SheetStartsOnPortraitA4InMillimetres)
{
    Print();
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleMillimeters);
    const std::vector<DrawRecord> texts = LastSheet(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, QStringLiteral("点を直線でつないでみましょう"));
}

// ---- refused inputs

struct RefusedCase {
    const char *name;
    QString radius;
    QString n;
    QString dotSize;
    QString message;
};

// Derives from the print fixture, so every parameterised case gets the same window, printer and
// message boxes.
class RefusedPrintTest : public CirclesPolygonsPrintTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPrintTest, StartsNoJobAndSaysWhy)
{
    Click(form->Command1);
    Click(form->Command2);
    form->Combo1->setText(GetParam().radius);
    form->Combo2->setText(GetParam().dotSize);
    form->Text1->setText(GetParam().n); // a new n resets the layers
    // Snapshots of the canvas and the dots flag show that a refused print leaves the window as it
    // was.
    const QImage before = form->Canvas->image();
    const bool dotsShown = form->DotsShown();
    Print();
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(boxes.texts(), QStringList{GetParam().message});
    EXPECT_EQ(form->Canvas->image(), before);
    EXPECT_EQ(form->DotsShown(), dotsShown);
}

// A radius is refused when it is not a plain number, is empty, zero or negative, or is as large as
// 100; the dot size cases are refused because Command1 is clicked first, whereas
// ADotSizeMattersOnlyWhenDotsArePrinted accepts a dot size of 0 without it.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPrintTest,
    ::testing::Values(RefusedCase{"words", "abc", "6", "3", BadRadiusMessage},
                      RefusedCase{"trailingWords", "50mm", "6", "3", BadRadiusMessage},
                      RefusedCase{"empty", "", "6", "3", BadRadiusMessage},
                      RefusedCase{"zero", "0", "6", "3", BadRadiusMessage},
                      RefusedCase{"negative", "-30", "6", "3", BadRadiusMessage},
                      RefusedCase{"beyondThePage", "100", "6", "3", BadRadiusMessage},
                      RefusedCase{"farBeyondThePage", "1000", "6", "3", BadRadiusMessage},
                      RefusedCase{"tooManyVertices", "50", "150", "3", TooManyVerticesMessage},
                      RefusedCase{"zeroDots", "50", "6", "0", BadDotSizeMessage},
                      RefusedCase{"wordDots", "50", "6", "大", BadDotSizeMessage},
                      RefusedCase{"negativeDots", "50", "6", "-5", BadDotSizeMessage}),
    [](const ::testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.name); });

TEST_F(CirclesPolygonsPrintTest, ADotSizeMattersOnlyWhenDotsArePrinted)
{
    form->Combo2->setText(QStringLiteral("0"));
    Click(form->Command2);
    Print();
    EXPECT_EQ(LastSheet(DrawKind::Circle).size(), 1u);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(CirclesPolygonsPrintTest, AFailingPrinterIsReportedAndTheWindowKept)
{
    AllLayersOn();
    Click(form->Label5);
    const QImage before = form->Canvas->image();
    // The window's layers, stacked print and canvas must all survive the failure, and the
    // printer's message must be the only box shown.
    printer().SimulateFailure(3);
    Print();
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(form->Canvas->image(), before);
    EXPECT_TRUE(form->SidesShown());
    EXPECT_TRUE(form->StackedPrint());
}

// ---- real PDFs

TEST_F(CirclesPolygonsPrintTest, StackedHexagonsAndAChordPatternComeOutAsPdfs)
{
    PrintToPdf();
    Pick(form->Combo1, QStringLiteral("30"));
    AllLayersOn();
    Click(form->Label5);
    Print();
    const QString hexagons = printer().LastPdfPath();
    EXPECT_TRUE(QFile::exists(hexagons));
    EXPECT_TRUE(LastPdfText().contains(QStringLiteral("円と多角形")));
    EXPECT_TRUE(LastPdfText().contains(QStringLiteral("点を直線でつないでみましょう")));

    Click(form->Image1);
    form->Slider1->setValue(220);
    form->Slider3->setValue(160);
    // With the Text2 box emptied, the sheet must still carry 名前, and the chord pattern leaves out
    // the instruction.
    form->Text2->setText(QString());
    Print();
    // Each print writes its own file, so the second PDF has a different path from the first.
    EXPECT_NE(printer().LastPdfPath(), hexagons);
    EXPECT_TRUE(LastPdfText().contains(QStringLiteral("名前")));
    EXPECT_FALSE(LastPdfText().contains(QStringLiteral("点を直線")));
}

} // namespace
