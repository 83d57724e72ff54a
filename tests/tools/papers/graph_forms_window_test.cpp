// The graph-making window offscreen: no kind at open, the kinds refilling the combo while the
// picked size stays recorded, each kind printing only with a size of its own, the last pick
// reused, a failing printer, and real PDFs read back.

#include "tools/papers/graph_forms_window.h"

#include "support/control_events.h"
#include "support/page_drawing.h"
#include "support/tool_window_test.h"

#include <QTest>

namespace {

using papers::GraphKind;
using rt::DrawKind;
using rt::DrawRecord;

class GraphFormsWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs before the window is shown, so whatever it prepares is in place when
        // Form19 opens.
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form19>();
    }

    // The switch maps each of the three kinds to its option button. The return after it is reached
    // only for a value outside those three.
    rt::OptionButton *OptionOf(GraphKind kind) const
    {
        switch (kind) {
        case GraphKind::Band: return form->Option1;
        case GraphKind::Circle: return form->Option2;
        case GraphKind::Bar: return form->Option3;
        }
        return nullptr;
    }

    void ChooseKind(GraphKind kind) const
    {
        rt::OptionButton *option = OptionOf(kind);
        // This is a real mouse click at x 6 and half the button's height, so the option's own
        // click handling runs as it does for the teacher.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    // A pick from the combo's list, as the teacher's.
    void PickSize(const QString &item) const
    {
        // findText here uses its default exact, case-sensitive match.
        const int row = form->Combo1->findText(item);
        ASSERT_GE(row, 0) << item.toStdString();
        form->Combo1->setListIndex(row);
    }

    // Printing is always started by a mouse click on Command1, not by calling a handler.
    void Print() const { QTest::mouseClick(form->Command1, Qt::LeftButton); }

    QStringList ComboItems() const
    {
        QStringList items;
        for (int row = 0; row < form->Combo1->ListCount(); ++row)
            items << form->Combo1->List(row);
        return items;
    }

    // SetUp sets this pointer for every test before the test body runs.
    Form19 *form = nullptr;
};

TEST_F(GraphFormsWindowTest, OpensWithNoKindAndTheFocusOnPrint)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("グラフ作成"));
    EXPECT_EQ(form->ClientWidth(), 4050);
    EXPECT_EQ(form->ClientHeight(), 1950);
    EXPECT_FALSE(form->windowIcon().isNull());
    // No option is set at open, so the combo shows its start text with an empty list.
    EXPECT_FALSE(form->Option1->Value() || form->Option2->Value() || form->Option3->Value());
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("モード選択"));
    EXPECT_EQ(form->Combo1->ListCount(), 0);
    EXPECT_EQ(form->focusWidget(), form->Command1);
    // The tab order: the print button, the kinds' frame and its options, the combo.
    EXPECT_EQ(form->Command1->nextInFocusChain(), form->Frame1);
    // Only the steps shown here are checked: the print button leads to the frame, the frame to the
    // first option, and the third option to the combo.
    EXPECT_EQ(form->Frame1->nextInFocusChain(), form->Option1);
    EXPECT_EQ(form->Option3->nextInFocusChain(), form->Combo1);
}

TEST_F(GraphFormsWindowTest, NoKindPrintsNothingAndSaysNothing)
{
    // With no kind chosen, printing starts no job and shows no message.
    Print();

    EXPECT_TRUE(Jobs().empty());
    EXPECT_TRUE(boxes.shown().empty());
}

// Each kind refills the combo with its prompt and items; the size picked for another kind
// stays recorded.
TEST_F(GraphFormsWindowTest, KindsRefillTheComboAndKeepThePick)
{
    ChooseKind(GraphKind::Bar);
    PickSize(QStringLiteral("40×20"));
    // The chosen size is recorded as text. It stays "40×20" under band and circle even though
    // their lists lack that row.
    EXPECT_EQ(form->GraphSizeChoice(), QStringLiteral("40×20"));

    for (GraphKind kind : {GraphKind::Band, GraphKind::Circle, GraphKind::Bar}) {
        ChooseKind(kind);
        EXPECT_EQ(form->Combo1->Text(), papers::GraphSizePrompt(kind));
        // Each kind's list is replaced with its own items and its prompt, not appended to the
        // previous kind's.
        EXPECT_EQ(ComboItems(), papers::GraphSizeItems(kind));
        EXPECT_EQ(form->GraphSizeChoice(), QStringLiteral("40×20"));
    }
}

TEST_F(GraphFormsWindowTest, MiddleCirclePrintsAtItsCentre)
{
    ChooseKind(GraphKind::Circle);
    PickSize(QStringLiteral("中型円グラフ"));

    Print();

    ASSERT_EQ(Jobs().size(), 1u);
    const rt::DrawingLog &page = Jobs().back().pages.at(0);
    EXPECT_TRUE(boxes.shown().empty());
    // The middle circle's radius is 2500, centred at (3500, 4000), and the footer ends with two
    // blanks for this kind.
    EXPECT_EQ(form->GraphSize(), 2500);
    EXPECT_EQ(form->CircleCentreX(), 3500);
    EXPECT_EQ(form->CircleCentreY(), 4000);
    const std::vector<DrawRecord> circles = page.ofKind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points.front(), QPointF(3500, 4000));
    EXPECT_EQ(circles[0].radius, 2500);
    EXPECT_EQ(page.texts().back(), QStringLiteral("TAKIBI工房  "));
    EXPECT_EQ(printer().ScaleMode(), rt::ScaleTwips);
}

struct MismatchCase {
    const char *name;
    // item indexes into pickedFor's list, and -1 leaves the recorded choice empty.
    GraphKind pickedFor; // the kind whose item is picked
    int item;            // -1: none picked
    GraphKind printed;
};

void PrintTo(const MismatchCase &c, std::ostream *out) { *out << c.name; }

class GraphFormsWithoutOwnSize : public GraphFormsWindowTest, public ::testing::WithParamInterface<MismatchCase> {};

// A band width is never taken as a radius, nor a radius as columns: the teacher is asked for a
// size and nothing is printed.
TEST_P(GraphFormsWithoutOwnSize, AsksForASizeAndPrintsNothing)
{
    const MismatchCase &c = GetParam();
    ChooseKind(c.pickedFor);
    if (c.item >= 0)
        PickSize(papers::GraphSizeItems(c.pickedFor).at(c.item));
    // Changing to the printed kind keeps the other kind's recorded item, which GraphSizeFor then
    // refuses.
    ChooseKind(c.printed);

    Print();

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(boxes.texts(), QStringList{papers::GraphSizeMissingMessage});
    // A refused size is not stored: GraphSize and GraphRows stay 0, and no document is opened.
    EXPECT_EQ(form->GraphSize(), 0);
    EXPECT_EQ(form->GraphRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, GraphFormsWithoutOwnSize,
    ::testing::Values(MismatchCase{"NothingPicked", GraphKind::Bar, -1, GraphKind::Bar},
                      MismatchCase{"BandWidthForCircle", GraphKind::Band, 0, GraphKind::Circle},
                      MismatchCase{"RadiusForBar", GraphKind::Circle, 2, GraphKind::Bar},
                      MismatchCase{"GridForBand", GraphKind::Bar, 1, GraphKind::Band}),
    [](const auto &info) { return std::string(info.param.name); });

// Back to the band without a new pick: its last item prints again, the circle's in between too.
TEST_F(GraphFormsWindowTest, KindPrintsItsLastPickAgain)
{
    // The band prints first. The circle, holding only the band's item, is refused with one
    // message. The band then prints its 8000 again, so there are two jobs.
    ChooseKind(GraphKind::Band);
    PickSize(QStringLiteral("中型帯グラフ"));
    Print();
    ChooseKind(GraphKind::Circle);
    Print();
    ChooseKind(GraphKind::Band);
    Print();

    ASSERT_EQ(Jobs().size(), 2u);
    EXPECT_EQ(boxes.texts(), QStringList{papers::GraphSizeMissingMessage});
    const std::vector<DrawRecord> bands = Jobs().back().pages.at(0).ofKind(DrawKind::Box);
    ASSERT_EQ(bands.size(), 1u);
    // 8000 is the middle band's right edge, and 4300 is the bottom of the band box.
    EXPECT_EQ(bands[0].points.back(), QPointF(8000, 4300));
    EXPECT_EQ(form->GraphSize(), 8000);
}

// A size typed as its row reads is that size's pick: the sheet is the one the picked row prints,
// also where another size was picked before and where none was.
class GraphFormsTypedSize : public GraphFormsWindowTest, public ::testing::WithParamInterface<GraphKind> {};

TEST_P(GraphFormsTypedSize, PrintsWhatThePickedRowPrints)
{
    ChooseKind(GetParam());
    const QStringList sizes = ComboItems();
    // Each round chooses the kind again, which refills the list. It picks the previous row when
    // there is one, then commits the typed text and prints; after that it picks the same row and
    // prints. The two pages must match exactly.
    for (int k = 0; k < sizes.size(); ++k) {
        SCOPED_TRACE(sizes[k].toStdString());
        ChooseKind(GetParam());
        if (k > 0)
            PickSize(sizes[k - 1]);
        testsupport::CommitInto(*form->Combo1, sizes[k]);
        Print();
        ChooseKind(GetParam());
        PickSize(sizes[k]);
        Print();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u' ').toStdString();
        // Each round adds two jobs, so after round k there are 2 × (k + 1).
        ASSERT_EQ(Jobs().size(), 2u * (k + 1));
        EXPECT_EQ(testsupport::PageDrawing(Jobs()[2 * k].pages.at(0)),
                  testsupport::PageDrawing(Jobs()[2 * k + 1].pages.at(0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphFormsTypedSize,
                         ::testing::Values(GraphKind::Band, GraphKind::Circle, GraphKind::Bar));

TEST_F(GraphFormsWindowTest, BarGridTakesColumnsAndRows)
{
    ChooseKind(GraphKind::Bar);
    PickSize(QStringLiteral("30×10"));

    Print();

    ASSERT_EQ(Jobs().size(), 1u);
    // "30×10" gives 10 columns and 30 rows. The 30 dash-dot lines are the grid's rows.
    EXPECT_EQ(form->GraphSize(), 10);
    EXPECT_EQ(form->GraphRows(), 30);
    std::size_t dashDot = 0;
    for (const DrawRecord &line : Jobs().back().pages.at(0).ofKind(DrawKind::Line))
        dashDot += line.style == rt::DrawDashDot ? 1 : 0;
    EXPECT_EQ(dashDot, 30u);
    // After the bar grid, the printer's draw width is back at 1.
    EXPECT_EQ(printer().DrawWidth(), 1);
}

class GraphFormsPrintFailure : public GraphFormsWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(GraphFormsPrintFailure, NothingOutTheTeacherToldTheChoiceKept)
{
    ChooseKind(GraphKind::Band);
    PickSize(QStringLiteral("小型帯グラフ"));
    printer().SimulateFailure(GetParam());

    Print();

    EXPECT_TRUE(Jobs().empty());
    EXPECT_FALSE(printer().DocumentOpen());
    // After a failure, the printer message appears once, no document is left open, and both the
    // band option and the recorded choice are kept.
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_TRUE(form->Option1->Value());
    EXPECT_EQ(form->GraphSizeChoice(), QStringLiteral("小型帯グラフ"));

    printer().SimulateFailure(std::nullopt);
    Print();
    // With the failure cleared, the same choice prints one job without a new pick.
    EXPECT_EQ(Jobs().size(), 1u);
}

// Each number is handed to SimulateFailure as the point at which the printer fails during the band
// print.
INSTANTIATE_TEST_SUITE_P(FailurePoints, GraphFormsPrintFailure, ::testing::Values(0, 8, 60));

class GraphFormsPdf : public GraphFormsWindowTest, public ::testing::WithParamInterface<GraphKind> {};

TEST_P(GraphFormsPdf, CarriesTheKindTheNameAndTheWorkshop)
{
    const GraphKind kind = GetParam();
    ChooseKind(kind);
    // Each kind prints its first item, which the size test shows always resolves.
    PickSize(papers::GraphSizeItems(kind).at(0));
    PrintToPdf();

    Print();

    // Blanks are removed before searching, so the footer's spacing and how the PDF splits its text
    // do not matter.
    const QString text = testsupport::WithoutBlanks(LastPdfText());
    EXPECT_TRUE(text.contains(papers::GraphKindName(kind))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("名前"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TAKIBI工房"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphFormsPdf, ::testing::Values(GraphKind::Band, GraphKind::Circle, GraphKind::Bar));

} // namespace
