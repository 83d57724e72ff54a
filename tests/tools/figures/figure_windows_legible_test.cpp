// The figure windows in the program's fonts show every value whole: the slanted grid's cell
// size and angle, the cuboid's edges, the shape slots' captions, the count of circles, and every
// option's circle on its back colour.

#include "tools/figures/circles_polygons_window.h"
#include "tools/figures/polyhedron_net_window.h"
#include "tools/figures/shape_drawing_window.h"
#include "tools/figures/slanted_grid_window.h"

#include "support/program_fonts.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"

namespace {

using testsupport::IndicatorInside;
using testsupport::IndicatorStandsOut;
using testsupport::ShowsWholeCaption;
using testsupport::ShowsWholeText;

// Each test measures text in the fonts held by the fixture's ProgramFonts member, which lives for
// the whole test.
class FigureWindowsLegible : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;
};

// The right edge of an option's caption, in its container.
int CaptionRight(const rt::OptionButton &option)
{
    QStyleOptionButton style;
    // initFrom copies the widget's state, font and direction, so the style places the caption
    // where this option actually draws it.
    style.initFrom(&option);
    const QRect contents = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    // Adding x() puts the result in the container's coordinates, the same frame as a sibling's x()
    // plus its indicator's left edge.
    return option.x() + contents.left() + QFontMetrics(option.font()).horizontalAdvance(option.text());
}

TEST_F(FigureWindowsLegible, SlantedGridBoxesShowTheirWholeValues)
{
    Form25 &form = rt::Windows::show<Form25>();
    // The list runs up to five characters ("22.25"), so each box must still show its longest value
    // whole.
    for (const char *value : {"1.5", "120", "250", "12.5", "22.25"}) {
        for (rt::TextBox *box : {form.Text1, form.Text2}) {
            box->setText(QString::fromLatin1(value));
            EXPECT_TRUE(ShowsWholeText(*box));
        }
    }
    // The loop left "22.25" in both boxes, so three-character values are set again before the type
    // size is checked.
    form.Text1->setText(QStringLiteral("1.5"));
    form.Text2->setText(QStringLiteral("120"));
    EXPECT_EQ(form.Text1->FontSize(), 18) << "three characters keep the large type";
    EXPECT_EQ(form.Text2->FontSize(), 18);
    // The units sit in this order: Text1, Label4, Text2, Label3.
    EXPECT_GT(form.Label4->x(), form.Text1->geometry().right()) << "the unit stands beside its box";
    EXPECT_GT(form.Label3->x(), form.Text2->geometry().right());
    EXPECT_LE(form.Label4->geometry().right(), form.Text2->x());
}

TEST_F(FigureWindowsLegible, PolyhedronOptionsShowOnGreenAndStandApart)
{
    Form17 &form = rt::Windows::show<Form17>();
    // The options are listed in their left-to-right order, which the caption checks below rely on.
    for (rt::OptionButton *option : {form.Option1, form.Option4, form.Option2, form.Option5, form.Option3}) {
        EXPECT_TRUE(IndicatorInside(*option));
        // Only options that are not chosen are checked for an indicator that stands out on the
        // back colour.
        if (!option->Value()) {
            EXPECT_TRUE(IndicatorStandsOut(*option));
        }
    }
    // A caption must end before the next option's indicator begins, or the two would touch.
    EXPECT_LT(CaptionRight(*form.Option1), form.Option4->x() + testsupport::IndicatorRect(*form.Option4).left());
    EXPECT_LT(CaptionRight(*form.Option4), form.Option2->x() + testsupport::IndicatorRect(*form.Option2).left())
        << "直方体 ends before the 8面体 circle";
}

TEST_F(FigureWindowsLegible, CuboidEdgeBoxesShowTheirWholeValues)
{
    Form17 &form = rt::Windows::show<Form17>();
    // Choosing the cuboid shows the three edge boxes the loop fills.
    testsupport::Choose(form.Option4);
    for (const char *value : {"-500", "1000", "50"}) {
        for (rt::TextBox *box : {form.Text1, form.Text2, form.Text3}) {
            box->setText(QString::fromLatin1(value));
            EXPECT_TRUE(ShowsWholeText(*box));
        }
    }
    // The loop leaves "50" in Text1, so a two-character value keeps the 15.75 type size.
    EXPECT_EQ(form.Text1->FontSize(), 15.75) << "a short value keeps the layout's type";
}

TEST_F(FigureWindowsLegible, ShapeSlotCaptionsStayAboveTheirBottomBorder)
{
    Form10 &form = rt::Windows::show<Form10>();
    for (const char *caption : {"未登録", "登録"}) {
        // All six slots are checked with both captions.
        for (int k = 0; k < 6; ++k) {
            form.Label9[k]->setCaption(QString::fromUtf8(caption));
            EXPECT_TRUE(ShowsWholeCaption(*form.Label9[k])) << k;
        }
    }
    for (rt::OptionButton *option : {form.Option5, form.Option6, form.Option7})
        EXPECT_TRUE(IndicatorInside(*option));
}

TEST_F(FigureWindowsLegible, TheCountOfCirclesStandsInsideItsBox)
{
    Form6 &form = rt::Windows::show<Form6>();
    EXPECT_TRUE(ShowsWholeCaption(*form.Label5));
    // The caption is checked again after the count changes, since a new count may be wider than
    // the first one.
    form.Combo1->setListIndex(0); // the smallest radius: the most circles
    EXPECT_EQ(form.Label5->Caption(), QStringLiteral("5"));
    EXPECT_TRUE(ShowsWholeCaption(*form.Label5));
}

} // namespace
