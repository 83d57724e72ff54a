// The polyhedron nets window's print: the page each solid asks for, the line widths the combos
// give, inputs refused before any job, a failing printer, and a real PDF read back.

#include "tools/figures/polyhedron_net_window.h"

#include "polyhedron_net_lines.h"
#include "support/tool_window_test.h"

#include <QTest>

namespace {

using testsupport::Choose;
using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;

class PolyhedronNetPrint : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form17>();
    }

    void ClickPrint() { QTest::mouseClick(form->Command1, Qt::LeftButton); }

    const rt::DrawingLog &PrintPage()
    {
        ClickPrint();
        EXPECT_EQ(Jobs().size(), 1u);
        return Jobs().back().pages.at(0);
    }

    Form17 *form = nullptr;
};

struct SolidPrintCase {
    const char *name;
    rt::OptionButton *Form17::*option;
    int orientation;
    std::size_t lines;
    std::size_t texts;
};

class PolyhedronNetSolidPrint : public PolyhedronNetPrint, public ::testing::WithParamInterface<SolidPrintCase> {};

TEST_P(PolyhedronNetSolidPrint, OnePageOfTheChosenNet)
{
    Choose(form->*GetParam().option);
    printer().SetDrawStyle(rt::DrawDash);

    const rt::DrawingLog &page = PrintPage();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(Jobs().back().pages.size(), 1u);
    EXPECT_EQ(printer().Orientation(), GetParam().orientation);
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleMillimeters);
    EXPECT_EQ(printer().DrawStyle(), rt::DrawSolid);
    EXPECT_EQ(page.ofKind(DrawKind::Line).size(), GetParam().lines);
    EXPECT_EQ(page.texts().size(), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    Solids, PolyhedronNetSolidPrint,
    ::testing::Values(SolidPrintCase{"tetrahedron", &Form17::Option1, rt::Printer::Landscape, 9, 0},
                      SolidPrintCase{"octahedron", &Form17::Option2, rt::Printer::Landscape, 24, 0},
                      SolidPrintCase{"icosahedron", &Form17::Option3, rt::Printer::Landscape, 41, 0},
                      SolidPrintCase{"cuboid", &Form17::Option4, rt::Printer::Portrait, 9, 0},
                      SolidPrintCase{"dodecahedron", &Form17::Option5, rt::Printer::Landscape, 50, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// The preview shows the prompt's side as 50; the print takes it as 10.
TEST_F(PolyhedronNetPrint, SidePromptPrintsLikeTen)
{
    const nettest::Extent extent = nettest::ExtentOf(PrintPage().ofKind(DrawKind::Line));
    EXPECT_NEAR(extent.left, 10, 1e-6);
    EXPECT_NEAR(extent.right, 45, 1e-6);
    EXPECT_NEAR(extent.bottom, 148.66, 0.005);
}

struct WidthCase {
    const char *text;
    int width; // 0: refused
};

class PolyhedronNetLineWidth : public PolyhedronNetPrint, public ::testing::WithParamInterface<WidthCase> {};

// The triangle nets' width, then the dodecahedron's, from the same combo.
TEST_P(PolyhedronNetLineWidth, WholePrinterDotsFromOneToTwenty)
{
    form->Combo2->setText(QString::fromUtf8(GetParam().text));
    for (rt::OptionButton *solid : {form->Option2, form->Option5}) {
        Choose(solid);
        ClickPrint();
    }

    if (GetParam().width == 0) {
        EXPECT_TRUE(Jobs().empty());
        EXPECT_EQ(boxes.texts(), QStringList({LineWidthRangeMessage, LineWidthRangeMessage}));
        EXPECT_EQ(form->PrintLineWidth(), 1);
        return;
    }
    ASSERT_EQ(Jobs().size(), 2u);
    for (const rt::RecordedDocument &job : Jobs())
        EXPECT_EQ(job.pages.at(0).ofKind(DrawKind::Line).front().width, GetParam().width);
    EXPECT_EQ(form->PrintLineWidth(), GetParam().width);
    EXPECT_TRUE(boxes.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, PolyhedronNetLineWidth,
                         ::testing::Values(WidthCase{"線の太さ", 1}, WidthCase{"3", 3}, WidthCase{"１２", 12},
                                           WidthCase{"2.5", 0}, WidthCase{"1e1", 0}, WidthCase{"0", 0},
                                           WidthCase{"25", 0}));

// The cuboid takes its own combo; the triangle nets leave the member alone.
TEST_F(PolyhedronNetPrint, CuboidWidthAndEdgesFromItsOwnControls)
{
    form->Combo2->setText(QStringLiteral("5"));
    PrintPage();
    EXPECT_EQ(form->PrintLineWidth(), 1);

    Choose(form->Option4);
    form->Text1->setText(QStringLiteral("80"));
    form->Text2->setText(QStringLiteral("40"));
    form->Text3->setText(QStringLiteral("30"));
    form->Combo3->setText(QStringLiteral("3"));
    ClickPrint();

    ASSERT_EQ(Jobs().size(), 2u);
    const std::vector<DrawRecord> lines = Jobs().back().pages.at(0).ofKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front().width, 3);
    const nettest::Extent extent = nettest::ExtentOf(lines);
    EXPECT_EQ(extent.right, 115);
    EXPECT_EQ(extent.bottom, 245);
    EXPECT_EQ(form->PrintLineWidth(), 3);
    EXPECT_EQ(form->Edges().a, 80);
}

// An edge of 0 or below would fold the net off the page's top or left edge: no job, and the
// teacher is told the edge's range.
TEST_F(PolyhedronNetPrint, CuboidEdgeNotAboveZeroStartsNoJob)
{
    Choose(form->Option4);
    for (const auto &[name, edge, most] : {std::tuple{"a", form->Text1, "89.9"}, std::tuple{"b", form->Text2, "50"},
                                           std::tuple{"c", form->Text3, "96"}}) {
        form->Text1->setText(QStringLiteral("50"));
        form->Text2->setText(QStringLiteral("50"));
        form->Text3->setText(QStringLiteral("50"));
        for (const char *text : {"-30", "0"}) {
            SCOPED_TRACE(text);
            const qsizetype told = boxes.texts().size();
            edge->setText(QString::fromLatin1(text));
            ClickPrint();
            EXPECT_TRUE(Jobs().empty());
            ASSERT_EQ(boxes.texts().size(), told + 1);
            EXPECT_EQ(boxes.texts().back(),
                      QStringLiteral("「%1」には 0.1 から %2 までの数（小数第1位まで）を入れてください。")
                          .arg(QLatin1String(name), QLatin1String(most)));
        }
    }
}

TEST_F(PolyhedronNetPrint, SideBeyondSinglePrecisionStartsNoJob)
{
    form->Combo1->setText(QStringLiteral("1e39"));

    ClickPrint();

    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(boxes.texts(), QStringList{rt::OutOfRangeMessage(SidePrompt, *form->Combo1->Accepts())});
}

// A side whose net would leave the page (the octahedron's at 60, cut at the top and the right),
// or no side at all, starts no job; the teacher is told the range the side box declares, and
// its largest side (a tenth: 50.6 for the icosahedron, not 50) prints whole, a tenth more not.
TEST_F(PolyhedronNetPrint, SideWhoseNetWouldLeaveThePageStartsNoJobAndTellsTheRange)
{
    const QSizeF landscape = printer().PrintableTwips(rt::Printer::Landscape) * (25.4 / 1440);
    for (rt::OptionButton *Form17::*solid : {&Form17::Option1, &Form17::Option2, &Form17::Option3}) {
        Choose(form->*solid);
        // 60 already for the octahedron and the icosahedron; the tetrahedron's net is smaller
        const char *tooLarge = solid == &Form17::Option1 ? "100" : "60";
        for (const char *side : {tooLarge, "-10", "0"}) {
            SCOPED_TRACE(side);
            const qsizetype told = boxes.texts().size();
            form->Combo1->setText(QString::fromLatin1(side));
            ClickPrint();
            EXPECT_TRUE(Jobs().empty());
            ASSERT_EQ(boxes.texts().size(), told + 1);
            EXPECT_EQ(boxes.texts().back(), rt::OutOfRangeMessage(SidePrompt, *form->Combo1->Accepts()));
        }
        const QString largest = form->Combo1->Accepts()->MostText();
        const qsizetype told = boxes.texts().size();
        form->Combo1->setText(QString::number(largest.toDouble() + 0.1));
        ClickPrint();
        EXPECT_TRUE(Jobs().empty()) << "a tenth beyond " << largest.toStdString();
        form->Combo1->setText(largest);
        const rt::DrawingLog &page = PrintPage();
        EXPECT_EQ(boxes.texts().size(), told + 1);
        QRectF extent;
        for (const DrawRecord &line : page.ofKind(DrawKind::Line))
            extent |= QRectF(line.points[0], line.points[1]).normalized();
        EXPECT_TRUE(QRectF(QPointF(0, 0), landscape).contains(extent)) << largest.toStdString();
        printer().ClearRecordedDocuments();
    }
}

// A printer that is missing or fails amid the net: nothing comes out, the teacher is told, the
// window stays as it was, and the next try prints.
class PolyhedronNetPrintFailure : public PolyhedronNetPrint, public ::testing::WithParamInterface<int> {};

TEST_P(PolyhedronNetPrintFailure, NothingOutAndTheWindowKept)
{
    Choose(form->Option5);
    form->Combo4->setListIndex(1);
    form->Combo2->setText(QStringLiteral("3"));
    const QImage preview = form->Preview->image();
    printer().SimulateFailure(GetParam());

    ClickPrint();

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(form->Preview->image(), preview);
    EXPECT_EQ(form->SizeDivisor(), 2);
    EXPECT_EQ(form->Combo2->Text(), QStringLiteral("3"));

    printer().SimulateFailure(std::nullopt);
    EXPECT_EQ(PrintPage().ofKind(DrawKind::Line).size(), 50u);
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, PolyhedronNetPrintFailure, ::testing::Values(0, 3, 30));

TEST_F(PolyhedronNetPrint, PdfCarriesTheGluingNote)
{
    PrintToPdf();
    Choose(form->Option5);

    ClickPrint();

    EXPECT_EQ(testsupport::WithoutBlanks(LastPdfText()).trimmed(), testsupport::WithoutBlanks(GluingNote));
}

} // namespace
