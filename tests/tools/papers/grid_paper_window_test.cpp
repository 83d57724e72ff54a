// The grid graph paper window offscreen: its load, the column controls, the drag of the grid
// label and the counts it shows, which are the columns and rows its sheet prints.
#include "grid_paper_window_fixture.h"

#include "common/colors.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Click;
using grid_paper_test::GridPaperWindowTest;

// The back colours the tests expect on Label2 after a drag: Grey when the vertical shift is
// positive (the label moved down), Pink when it is negative (the label moved up).
const QColor Pink = rt::FromVbColor(0x8080FF);
const QColor Grey = rt::FromVbColor(0xC0C0C0);

// True only when all three title controls are visible; TitleControlsHidden is not its negation, so
// a mix of visible and hidden controls fails both checks.
bool TitleControlsShown(const Form7 &w)
{
    return w.Label9->Visible() && w.Label10->Visible() && w.Text1->Visible();
}

bool TitleControlsHidden(const Form7 &w)
{
    return !w.Label9->Visible() && !w.Label10->Visible() && !w.Text1->Visible();
}

// The cell size falls as the columns rise, each product staying near the same width: 20 × 565 =
// 11300 twips, and the slider test's 6 × 1886 = 11316. The rows run about 1.4 times the columns on
// the portrait page, so 20 columns give 28 rows.
TEST_F(GridPaperWindowTest, LoadsWithTwentyColumnsOfTheA4Page)
{
    EXPECT_EQ(w->Caption(), QStringLiteral("グラフ用紙印刷"));
    EXPECT_EQ(w->ClientLeft(), 1170);
    EXPECT_EQ(w->ClientTop(), 1785);
    EXPECT_EQ(w->ClientWidth(), 4590);
    EXPECT_EQ(w->ClientHeight(), 3585);
    EXPECT_EQ(w->Slider1->Value(), 20);
    EXPECT_EQ(ShownCounts(), QStringLiteral("20×28"));
    EXPECT_EQ(w->GridColumns(), 20);
    EXPECT_EQ(w->GridCellSize(), 565);
    EXPECT_EQ(w->LineKind(), papers::LineKind::Broken);
    EXPECT_FALSE(w->MixedColours());
    EXPECT_TRUE(w->Option1->Value());
    EXPECT_TRUE(w->Option4->Value());
    // The grid label's caption is 「グラフ 」 followed by 46 copies of one character.
    EXPECT_EQ(w->Label1->Caption(), QStringLiteral("グラフ ") + QString(46, QChar(0xFF0B)));
    EXPECT_TRUE(TitleControlsHidden(*w));
}

TEST_F(GridPaperWindowTest, LoadSetsThePrinterToTwipsWhateverItWasLeftIn)
{
    // The open window is unloaded so that the show below runs the load again, this time with the
    // printer left in millimetres and landscape.
    rt::Windows::unloadAll();
    printer().SetScaleMode(rt::ScaleMillimeters);
    printer().SetOrientation(rt::Printer::Landscape);

    Form7 &again = rt::Windows::show<Form7>();

    EXPECT_EQ(printer().ScaleMode(), rt::ScaleTwips);
    // The 28 matches the first test, so the load reads the portrait page whatever orientation it
    // finds.
    EXPECT_EQ(again.Label5->Caption(), QStringLiteral("28")) << "the rows of A4 portrait, not landscape";
}

// One preset button. option selects Option6, Option7 or Option8 through Preset, and counts is the
// columns×rows the window should show once it is clicked.
struct PresetCase {
    const char *name;
    int option; // 6, 7 or 8
    const char *counts;
};

void PrintTo(const PresetCase &c, std::ostream *out) { *out << c.name; }

class GridPaperPreset : public GridPaperWindowTest, public ::testing::WithParamInterface<PresetCase> {
protected:
    rt::OptionButton *Preset(int option) const
    {
        // Any number other than 6 or 7 falls to Option8.
        return option == 6 ? w->Option6 : option == 7 ? w->Option7 : w->Option8;
    }
};

TEST_P(GridPaperPreset, GivesTheCountsItsCaptionSaysAndPrintsThem)
{
    const PresetCase &c = GetParam();
    rt::OptionButton *preset = Preset(c.option);

    ClickOption(preset);

    EXPECT_EQ(ShownCounts(), QString::fromUtf8(c.counts));
    // The button's caption gives the same counts with an asterisk, so swapping × for * must
    // reproduce it exactly.
    EXPECT_EQ(preset->Caption(), QString::fromUtf8(c.counts).replace(QStringLiteral("×"), QStringLiteral("*")));
    // CellsOf starts both tallies at -1, so N vertical lines count as N-1 columns, and the page
    // must match the labels.
    EXPECT_EQ(CountsOf(CellsOf(PrintPage())), ShownCounts());
}

INSTANTIATE_TEST_SUITE_P(Presets, GridPaperPreset,
                         ::testing::Values(PresetCase{"Thirteen", 6, "13×18"}, PresetCase{"Fifteen", 7, "15×21"},
                                           PresetCase{"Seventeen", 8, "17×24"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GridPaperWindowTest, SliderSetsTheColumnsShown)
{
    // The value is set directly rather than clicked, so only the value-change path runs. 6 × 1886
    // = 11316 twips, the same width that 20 columns of 565 fill.
    w->Slider1->setValue(6);
    EXPECT_EQ(w->Label4->Caption(), QStringLiteral("6"));
    EXPECT_EQ(w->GridCellSize(), 1886);
    w->Slider1->setValue(35);
    EXPECT_EQ(ShownCounts(), QStringLiteral("35×50"));
}

// The shifts step as the label passes each hundred units, with their colours and the title
// controls; the counts follow when the label is let go.
TEST_F(GridPaperWindowTest, DraggingTheGridLabelShowsTheShiftsAndReleaseTheCounts)
{
    // Label2 carries the vertical shift and Label3 the horizontal one. Each is the distance moved
    // in hundreds of units, rounded away from zero: 12 gives 1, 112 gives 2 and -89 gives -1. The
    // label itself follows the pointer one to one from its load top of 40.
    const QPointF grab(300, 300);
    Press(grab);
    EXPECT_TRUE(w->Dragging());

    MoveTo(grab + QPointF(0, 12));
    EXPECT_EQ(w->Label1->Top(), 52);
    EXPECT_EQ(w->Label2->Caption(), QStringLiteral("1"));
    EXPECT_EQ(w->Label3->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label2->BackColor(), Grey);
    EXPECT_TRUE(TitleControlsHidden(*w));

    // At a vertical shift of 2 the title controls appear; at 1 and at -1 they stay hidden.
    MoveTo(grab + QPointF(0, 112));
    EXPECT_EQ(w->Label2->Caption(), QStringLiteral("2"));
    EXPECT_TRUE(TitleControlsShown(*w));

    MoveTo(grab + QPointF(0, -89));
    EXPECT_EQ(w->Label1->Top(), -49);
    EXPECT_EQ(w->Label2->Caption(), QStringLiteral("-1"));
    EXPECT_EQ(w->Label2->BackColor(), Pink);
    EXPECT_TRUE(TitleControlsHidden(*w));
    EXPECT_EQ(ShownCounts(), QStringLiteral("20×28")) << "the counts wait for the release";

    // Each step of shift, up or down, costs one row once the label is released: a shift of -1
    // turns 28 rows into 27.
    Release();
    EXPECT_FALSE(w->Dragging());
    EXPECT_EQ(ShownCounts(), QStringLiteral("20×27"));
    EXPECT_EQ(CountsOf(CellsOf(PrintPage())), ShownCounts());

    // Moving the mouse after the release moves nothing.
    MoveTo(grab + QPointF(400, 400));
    EXPECT_EQ(w->Label1->Top(), -49);
}

// Label9 is raised first so that Label1 does not start as the front child. The press must move
// Label1 to the end of Picture1's child list, the topmost place in Qt's stacking.
TEST_F(GridPaperWindowTest, GrabbedLabelComesToTheFrontOfThePreview)
{
    w->Label9->raise();
    Press({300, 300});
    Release();
    EXPECT_EQ(w->Picture1->children().last(), w->Label1);
}

// dx and dy are preview units moved from the grab at (300, 300); shifts is Label2 and Label3
// joined by a comma.
struct DragCase {
    const char *name;
    double dx, dy;
    const char *shifts; // Label2, Label3
    const char *counts;
};

void PrintTo(const DragCase &c, std::ostream *out) { *out << c.name; }

class GridPaperDrag : public GridPaperWindowTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(GridPaperDrag, CountsShownAreWhatPrints)
{
    const DragCase &c = GetParam();
    Drag(c.dx, c.dy);

    EXPECT_EQ(w->Label2->Caption() + QLatin1Char(',') + w->Label3->Caption(), QString::fromUtf8(c.shifts));
    EXPECT_EQ(ShownCounts(), QString::fromUtf8(c.counts));
    EXPECT_EQ(CountsOf(CellsOf(PrintPage())), ShownCounts());
}

// In CutRows2Columns3, -200 gives a vertical shift of -2 and 26 rows, and -300 gives a horizontal
// shift of -3 and 17 columns. In BothMargins, 20 still costs a whole column because the shift
// rounds up to 1.
INSTANTIATE_TEST_SUITE_P(
    Drags, GridPaperDrag,
    ::testing::Values(DragCase{"TopMargin2", 0, 112, "2,0", "20×26"},
                      DragCase{"CutRows2Columns3", -300, -200, "-2,-3", "17×26"},
                      DragCase{"LeftMargin3", 220, 0, "0,3", "17×28"},
                      DragCase{"BothMargins", 20, 120, "2,1", "19×26"}),
    [](const auto &info) { return std::string(info.param.name); });

// A preset chosen after a drag keeps the margin and still shows what prints.
TEST_F(GridPaperWindowTest, PresetAfterALeftMarginCountsItsOwnColumns)
{
    Drag(220, 0);
    ASSERT_EQ(w->Label3->Caption(), QStringLiteral("3"));

    // Option6 shows 13 columns, but the grid holds 16: the 13 plus the 3 shift columns. The
    // 707-twip cell and the 22 rows follow from those 16 columns rather than from the plain
    // preset's 18 rows.
    ClickOption(w->Option6);

    EXPECT_EQ(w->Label4->Caption(), QStringLiteral("13"));
    EXPECT_EQ(w->GridColumns(), 16);
    EXPECT_EQ(w->GridCellSize(), 707);
    EXPECT_EQ(w->Label5->Caption(), QStringLiteral("22"));
    const rt::DrawingLog &page = PrintPage();
    EXPECT_EQ(CountsOf(CellsOf(page)), QStringLiteral("13×22"));
    // The first printed grid line sits three cells plus the inset from the edge, so the margin
    // prints as blank cells.
    EXPECT_EQ(GridLines(page).front().points.front().x(), 3 * 707 + papers::GridInset);
}

// Rows cut by a drag stay cut when the columns change.
TEST_F(GridPaperWindowTest, SliderChangeAfterADragKeepsTheRowsTheMarginTakes)
{
    Drag(0, -200);
    ASSERT_EQ(ShownCounts(), QStringLiteral("20×26"));

    w->Slider1->setValue(15);

    // The two rows cut by the drag stay cut: 15 columns give 19 rows here against the 21 of a
    // plain 15-column sheet.
    EXPECT_EQ(ShownCounts(), QStringLiteral("15×19"));
    EXPECT_EQ(CountsOf(CellsOf(PrintPage())), ShownCounts());
}

TEST_F(GridPaperWindowTest, SliderClickPutsTheMarginsBackAndTheCountsFollow)
{
    // This drag shifts the label 2 down and 3 across, giving 17×26 with the title shown.
    Drag(220, 112);
    ASSERT_EQ(ShownCounts(), QStringLiteral("17×26"));
    ASSERT_TRUE(TitleControlsShown(*w));

    // The click 5 pixels in from the slider's end may move its value, so the checks below read the
    // value back instead of fixing it.
    ClickSlider();

    EXPECT_EQ(w->Label2->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label3->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label1->Left(), 48);
    EXPECT_EQ(w->Label1->Top(), 48);
    EXPECT_TRUE(TitleControlsHidden(*w));
    EXPECT_EQ(w->Label4->Caption(), QString::number(w->Slider1->Value()));
    EXPECT_EQ(w->GridColumns(), w->Slider1->Value());
    EXPECT_EQ(CountsOf(CellsOf(PrintPage())), ShownCounts());
}

TEST_F(GridPaperWindowTest, MarginsButtonWithTheSliderAlreadyAtTwentyShowsTheFullGrid)
{
    Drag(0, -200);
    ASSERT_EQ(ShownCounts(), QStringLiteral("20×26"));

    // Command2 clears both shifts and puts the label at 40,40, its load position, whereas the
    // slider click leaves it at 48,48.
    Click(w->Command2);

    EXPECT_EQ(w->Label2->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label3->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label2->BackColor(), Pink) << "the colours stay until the next drag";
    EXPECT_EQ(w->Label1->Left(), 40);
    EXPECT_EQ(w->Label1->Top(), 40);
    EXPECT_EQ(w->Slider1->Value(), 20);
    EXPECT_EQ(ShownCounts(), QStringLiteral("20×28"));
    EXPECT_EQ(CountsOf(CellsOf(PrintPage())), ShownCounts());
}

TEST_F(GridPaperWindowTest, MarginsButtonPutsTheSliderBackToTwenty)
{
    // Option8 moves the slider away from 20, the drag shows the title controls, and the title gets
    // text, so the button has each of these to undo.
    ClickOption(w->Option8);
    Drag(0, 112);
    w->Text1->setText(QStringLiteral("九九"));

    Click(w->Command2);

    EXPECT_EQ(w->Slider1->Value(), 20);
    EXPECT_EQ(ShownCounts(), QStringLiteral("20×28"));
    EXPECT_TRUE(TitleControlsHidden(*w));
    EXPECT_EQ(w->Text1->Text(), QStringLiteral("九九")) << "the title waits, hidden";
}

} // namespace
