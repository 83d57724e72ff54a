// The polyhedron nets window offscreen, driven through its controls: the bare choice of
// solids at opening, the three layouts, the previews behind the controls, and the cuboid size
// check with its resets that run the check again.

#include "tools/figures/polyhedron_net_window.h"

#include "polyhedron_net_lines.h"
#include "support/tool_window_test.h"
#include "support/window_prints.h"

#include <QTest>

#include <map>

namespace {

using testsupport::Choose;
using namespace figures;
using rt::DrawKind;
using rt::DrawRecord;


class PolyhedronNetWindowTest : public testsupport::ToolWindowTest {
protected:
    // Runs the base set-up first, then opens the window and routes the Preview's drawing into the
    // fixture's own log, so each test reads the preview as records rather than pixels.
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        form = &rt::Windows::show<Form17>();
        form->Preview->SetRecorder(&preview);
    }

    // Detaches the recorder before the base tear-down, so the window keeps no pointer to this
    // fixture's log once the test ends.
    void TearDown() override
    {
        form->Preview->SetRecorder(nullptr);
        ToolWindowTest::TearDown();
    }

    // Clears the box and types key by key, going through keyboard events as a user would; SetEdges
    // below sets the texts directly instead.
    static void Type(rt::TextBox *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    void SetEdges(const QString &a, const QString &b, const QString &c)
    {
        form->Text1->setText(a);
        form->Text2->setText(b);
        form->Text3->setText(c);
    }
    QStringList EdgeTexts() const { return {form->Text1->Text(), form->Text2->Text(), form->Text3->Text()}; }

    std::vector<DrawRecord> PreviewLines() const { return preview.ofKind(DrawKind::Line); }
    // Each preview redraw starts with one Clear record, so counting them counts redraws; the
    // defaults button test expects one per edge.
    std::size_t PreviewsDrawn() const { return preview.ofKind(DrawKind::Clear).size(); }
    // Compares every pixel of the Preview image with the window's back colour and stops at the
    // first that differs.
    bool PreviewBlank() const
    {
        const QImage &image = form->Preview->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != form->BackColor())
                    return false;
        return true;
    }

    // Keys are the names the layout cases list, with the Label4 indices written in parentheses.
    std::map<QString, QWidget *> Controls() const
    {
        return {{"Label5", form->Label5}, {"Combo1", form->Combo1},   {"Combo2", form->Combo2},
                {"Combo4", form->Combo4}, {"Label4(3)", form->Label4[3]}, {"Label1", form->Label1},
                {"Label2", form->Label2}, {"Label3", form->Label3},   {"Text1", form->Text1},
                {"Text2", form->Text2},   {"Text3", form->Text3},     {"Label4(0)", form->Label4[0]},
                {"Label4(1)", form->Label4[1]}, {"Label4(2)", form->Label4[2]}, {"Combo3", form->Combo3},
                {"Command3", form->Command3}};
    }
    // Uses isHidden rather than the visible flag, so a control counts only by whether it was
    // hidden itself; the sort makes the list comparable with a sorted expectation.
    QStringList VisibleControls() const
    {
        QStringList visible;
        for (const auto &[name, control] : Controls())
            if (!control->isHidden())
                visible << name;
        visible.sort();
        return visible;
    }

    Form17 *form = nullptr;
    rt::DrawingLog preview;
};

TEST_F(PolyhedronNetWindowTest, OpensWithTheSolidsAndThePromptOnly)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("多面体展開図"));
    // Client size in twips; the controls laid out further right stay outside this area until a
    // solid is chosen.
    EXPECT_EQ(form->ClientWidth(), 3075);
    EXPECT_EQ(form->ClientHeight(), 2520);
    EXPECT_TRUE(form->Option2->Value());
    EXPECT_TRUE(form->Label5->Visible());
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("１辺の長さ"));
    EXPECT_EQ(form->Combo2->Text(), QStringLiteral("線の太さ"));
    EXPECT_EQ(form->Combo3->Text(), QStringLiteral("線の太さ"));
    EXPECT_EQ(form->Combo4->Text(), QStringLiteral("大きさ"));
    EXPECT_EQ(EdgeTexts(), QStringList({"50", "50", "50"}));
    EXPECT_EQ(form->SizeDivisor(), 1);
    EXPECT_EQ(form->PrintLineWidth(), 1);
    // Everything but the solids and the prompt lies right of the client area.
    EXPECT_EQ(form->Command1->Left(), 4920);
    EXPECT_GE(form->Combo1->Left(), form->ClientWidth());
    EXPECT_TRUE(PreviewBlank());
}

// Clicking the solid already chosen at opening chooses it: the octahedron previewed at half
// the side of 50 the prompt stands for.
TEST_F(PolyhedronNetWindowTest, ClickingTheChosenOctahedronShowsItsLayout)
{
    Choose(form->Option2);

    EXPECT_EQ(form->OuterWidth(), 6400);
    EXPECT_EQ(form->OuterHeight(), 6300);
    EXPECT_FALSE(form->Label5->Visible());
    const std::vector<DrawRecord> lines = PreviewLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.front().color, QColor(Qt::white));
    const nettest::Extent extent = nettest::ExtentOf(lines);
    // The prompt's side of 50 is previewed at 25; the sheet's octahedron spans three and a half
    // sides from x = 10, so the right edge is 10 + 87.5 = 97.5.
    EXPECT_NEAR(extent.left, 10, 0.05);
    EXPECT_NEAR(extent.right, 97.5, 0.05);
    EXPECT_NEAR(extent.top, 31.7, 0.05);
    EXPECT_NEAR(extent.bottom, 96.7, 0.05);
    EXPECT_FALSE(PreviewBlank());
}

struct LayoutCase {
    const char *name;
    // A pointer to the window's option button for the solid, dereferenced through form->* in the
    // test.
    rt::OptionButton *Form17::*option;
    double outerWidth;
    // In millimetres; the test converts it to twips before comparing with the button's position.
    QPointF printButtonMm; // left, top
    QStringList visible;
    std::size_t previewLines;
};

class PolyhedronNetLayouts : public PolyhedronNetWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PolyhedronNetLayouts, EachSolidShowsItsControls)
{
    Choose(form->*GetParam().option);

    EXPECT_EQ(form->OuterWidth(), GetParam().outerWidth);
    EXPECT_EQ(form->OuterHeight(), 6300);
    // 1440 twips per inch over 25.4 mm per inch gives about 56.69 twips per mm; the tolerance of
    // one twip absorbs the rounding of the layout.
    constexpr double TwipsPerMm = 1440 / 25.4;
    EXPECT_NEAR(form->Command1->Left(), GetParam().printButtonMm.x() * TwipsPerMm, 1);
    EXPECT_NEAR(form->Command1->Top(), GetParam().printButtonMm.y() * TwipsPerMm, 1);
    QStringList visible = GetParam().visible;
    visible.sort();
    EXPECT_EQ(VisibleControls(), visible);
    EXPECT_EQ(PreviewLines().size(), GetParam().previewLines);
    // The preview fills the client area behind the controls.
    EXPECT_EQ(form->Preview->Width(), form->ClientWidth());
    EXPECT_EQ(form->Preview->Height(), form->ClientHeight());
}

// 4920 twips expressed in millimetres (about 86.78), so converting it back in the test gives the
// text box column exactly.
const double Text1LeftMm = 4920 / (1440 / 25.4);

INSTANTIATE_TEST_SUITE_P(
    Solids, PolyhedronNetLayouts,
    ::testing::Values(
        LayoutCase{"tetrahedron", &Form17::Option1, 6400, {Text1LeftMm, 4}, {"Combo1", "Combo2", "Label4(3)"}, 9},
        LayoutCase{"octahedron", &Form17::Option2, 6400, {Text1LeftMm, 4}, {"Combo1", "Combo2", "Label4(3)"}, 24},
        LayoutCase{"icosahedron", &Form17::Option3, 8600, {125, 4}, {"Combo1", "Combo2", "Label4(3)"}, 41},
        LayoutCase{"cuboid", &Form17::Option4, 6400, {87, 55},
                   {"Label1", "Label2", "Label3", "Text1", "Text2", "Text3", "Label4(0)", "Label4(1)", "Label4(2)",
                    "Combo3", "Command3"},
                   9},
        LayoutCase{"dodecahedron", &Form17::Option5, 6400, {Text1LeftMm, 4}, {"Combo2", "Combo4"}, 50}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PolyhedronNetWindowTest, IcosahedronWidensTheWindowAndTetrahedronNarrowsIt)
{
    Choose(form->Option1);
    EXPECT_EQ(form->OuterWidth(), 6400);
    Choose(form->Option3);
    EXPECT_EQ(form->OuterWidth(), 8600);
    // 125 mm at about 56.69 twips per mm is about 7086.6 twips, the icosahedron's button position.
    EXPECT_NEAR(form->Command1->Left(), 7087, 1);
    Choose(form->Option1);
    EXPECT_EQ(form->OuterWidth(), 6400);
    EXPECT_EQ(form->Command1->Left(), 4920);
    // The log is not cleared between choices, so it holds all three previews: 9 lines, then 41,
    // then 9 again.
    EXPECT_EQ(PreviewLines().size(), 9u + 41u + 9u);
}

// A side picked from the list redraws at half of it; a side typed waits for the next redraw.
TEST_F(PolyhedronNetWindowTest, SidePickedFromTheListRedrawsTypingDoesNot)
{
    Choose(form->Option2);
    preview.clear();

    // The first list entry is previewed at half its side, so each of the 24 lines is 5 mm long,
    // the first running from (10, 95) to (15, 95).
    form->Combo1->setListIndex(0);

    const std::vector<DrawRecord> lines = PreviewLines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.front().points[0], QPointF(10, 95));
    EXPECT_EQ(lines.front().points[1], QPointF(15, 95));
    for (const DrawRecord &line : lines)
        EXPECT_NEAR(nettest::Length(line), 5, 1e-5);

    preview.clear();
    // A typed side changes only the combo's text, so nothing is drawn until a solid is chosen
    // again.
    form->Combo1->setText(QStringLiteral("30"));
    EXPECT_TRUE(preview.records().empty());
    Choose(form->Option1);
    // The tetrahedron at half of 30 has a side of 15; its base starts half a side in from x = 10
    // and spans two sides: 10 + 7.5 + 30.
    EXPECT_NEAR(nettest::ExtentOf(PreviewLines()).right, 10 + 7.5 + 30, 1e-9);
}

TEST_F(PolyhedronNetWindowTest, SmallDodecahedronFromTheListOnly)
{
    Choose(form->Option5);
    preview.clear();

    // The third list entry sets the divisor to 3, scaling the radii 16 and 10 to R and r below.
    form->Combo4->setListIndex(2);

    EXPECT_EQ(form->SizeDivisor(), 3);
    const std::vector<DrawRecord> lines = PreviewLines();
    ASSERT_EQ(lines.size(), 50u);
    const double R = 16.0 / 3;
    const double r = 10.0 / 3;
    // The first line is a pentagon side of circumradius r, a chord of 2r·sin(π/5), about 3.92 mm
    // at this size.
    EXPECT_NEAR(nettest::Length(lines.front()), 2 * r * std::sin(M_PI / 5), 1e-5);
    const QPointF left = nettest::MiddleOfStarts(std::span<const DrawRecord>(lines).first(25));
    const QPointF right = nettest::MiddleOfStarts(std::span<const DrawRecord>(lines).last(25));
    EXPECT_NEAR(left.x(), 12 + R, 1e-5);
    EXPECT_NEAR(left.y(), 40 + R, 1e-5);
    EXPECT_NEAR(right.x(), 58 + R, 1e-5);
    EXPECT_NEAR(right.y(), 45 + R, 1e-5);

    preview.clear();
    // A typed size neither redraws nor changes the divisor; only a pick from the list does.
    form->Combo4->setText(QStringLiteral("中"));
    EXPECT_TRUE(preview.records().empty());
    EXPECT_EQ(form->SizeDivisor(), 3);
}

// ---- the cuboid's size check

// Typing changes only the sketch: edges are never reset while typed, and the print checks the
// three together against the printer in use (the refusal of a combination that does not fit a
// narrower printer is swept with the net's sheet). On the program's page every combination of
// the declared extremes prints.
TEST_F(PolyhedronNetWindowTest, TypedEdgesAreKeptAndTheirLargestCombinationPrints)
{
    // Sends the print to a recorded document, so the pages the button prints can be counted.
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    Choose(form->Option4);
    Type(form->Text2, QStringLiteral("50"));
    Type(form->Text3, QStringLiteral("96"));
    // Full-width digits and point are kept as typed in the box, yet Edges() below reads them as
    // 89.9.
    form->Text1->setText(QStringLiteral("８９．９")); // as an input method types it
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(EdgeTexts(), QStringList({QStringLiteral("８９．９"), QStringLiteral("50"), QStringLiteral("96")}));

    EXPECT_EQ(testsupport::PagesPrintedBy(*form->Command1).size(), 1u);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(form->Edges().a, 89.9f);
    EXPECT_EQ(form->Edges().c, 96);
}

TEST_F(PolyhedronNetWindowTest, AnEdgeItsDeclarationDoesNotReadIsRefusedWithItsRange)
{
    const rt::ScopedPrinterOutput output{rt::PrinterOutput::Recording};
    Choose(form->Option4);
    // Each text is refused when the button is pressed: no page, exactly one new message, and that
    // message is the range message for c.
    for (const char *typed : {"1e1", "12ab", ""}) {
        SCOPED_TRACE(typed);
        Type(form->Text3, QString::fromUtf8(typed));
        // Counted before pressing the button, so the check sees only the message this press adds.
        const qsizetype told = boxes.texts().size();
        EXPECT_TRUE(testsupport::PagesPrintedBy(*form->Command1).empty());
        ASSERT_EQ(boxes.texts().size(), told + 1);
        EXPECT_EQ(boxes.texts().back(), rt::OutOfRangeMessage(QStringLiteral("c"), EdgeCRange));
    }
}

TEST_F(PolyhedronNetWindowTest, DefaultsButtonRedrawsOncePerEdge)
{
    Choose(form->Option4);
    SetEdges(QStringLiteral("80"), QStringLiteral("40"), QStringLiteral("30"));
    preview.clear();

    // The button sets all three edges back to 50, and each reset redraws the preview once, giving
    // three Clear records.
    QTest::mouseClick(form->Command3, Qt::LeftButton);

    EXPECT_EQ(PreviewsDrawn(), 3u);
    EXPECT_EQ(EdgeTexts(), QStringList({"50", "50", "50"}));
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
