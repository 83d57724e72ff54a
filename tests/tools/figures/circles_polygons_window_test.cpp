// The circles-and-polygons window offscreen, driven through its controls and read on its
// pixels: layers drawn and erased, the chord pattern and the mode switch, the resets of the
// radius list and of n, the count label's switch, and the bound on n.

#include "circles_polygons_fixture.h"
#include "pixel_count.h"

#include "support/control_events.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace {

using testsupport::Click;
using namespace figures;
using figures_test::CountPixels;

// The blank canvas colour; the erase tests expect every pixel back at exactly this value.
const QColor Grey(0xC0, 0xC0, 0xC0);
const QColor Black(Qt::black);
const QColor Red(Qt::red);

class CirclesPolygonsWindowTest : public figures_test::CirclesPolygonsFixture {
protected:
    // A press and release on the slider's thumb: its value stays.
    static void ClickThumb(rt::Slider *slider)
    {
        // The handle's place depends on orientation, range and position, so these are copied from
        // the slider before asking the style for it.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        const QRect thumb =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        // Clicking the centre of the handle fires the slider's press and release without dragging
        // it.
        QTest::mouseClick(slider, Qt::LeftButton, {}, thumb.center());
    }

    QImage Picture() const { return form->Canvas->image(); }
    // True only when every pixel is exactly grey, with no antialiased or other colours.
    bool AllGrey() const { return CountPixels(Picture(), Grey) == Picture().width() * Picture().height(); }
    // The pixel of a point in millimetres.
    QPoint PixelAt(double x, double y) const { return form->Canvas->ToDevice(x, y).toPoint(); }
    // How many pixels of the colour a column holds between two rows.
    int RunInColumn(int x, int top, int bottom, const QColor &color) const
    {
        int run = 0;
        // Both ends are inclusive, so a window from y - 1 to y + 1 covers three rows.
        for (int y = top; y <= bottom; ++y)
            run += Picture().pixelColor(x, y) == color ? 1 : 0;
        return run;
    }

    rt::CommandButton *LayerButtons(int k) const
    {
        // Index 0..3 maps to Command1, Command2, Command3 and Command5; at() throws for any other
        // index.
        return std::array{form->Command1, form->Command2, form->Command3, form->Command5}.at(k);
    }
    QStringList LayerCaptions() const
    {
        QStringList captions;
        for (int k = 0; k < 4; ++k)
            captions << LayerButtons(k)->Caption();
        return captions;
    }
    std::array<bool, 4> LayersShown() const
    {
        // Same layer order as the buttons, so index k of this array belongs to LayerButtons(k).
        return {form->DotsShown(), form->CircleShown(), form->SpokesShown(), form->SidesShown()};
    }
    // A blank window, every button with its own caption and every layer off.
    void ExpectLayersReset() const
    {
        EXPECT_TRUE(AllGrey());
        EXPECT_EQ(LayerCaptions(), OwnCaptions);
        EXPECT_EQ(LayersShown(), NoLayer);
    }

    // The captions each button shows while its layer is off; while the layer is on, the button
    // reads "UnDo".
    static inline const QStringList OwnCaptions = {QStringLiteral("ドット描画"), QStringLiteral("円描画"),
                                                   QStringLiteral("輻描画"), QStringLiteral("辺描画")};
    static constexpr std::array<bool, 4> NoLayer = {false, false, false, false};
};

// ---- opening

TEST_F(CirclesPolygonsWindowTest, OpensBlankInPolygonModeWithItsDefaults)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("円と多角形"));
    // Client size in the form's own units, not the 440 by 303 canvas pixels checked below.
    EXPECT_DOUBLE_EQ(form->ClientWidth(), 6600);
    EXPECT_DOUBLE_EQ(form->ClientHeight(), 4545);
    EXPECT_TRUE(AllGrey());
    EXPECT_EQ(Picture().size(), QSize(440, 303));
    EXPECT_EQ(LayerCaptions(), OwnCaptions);
    EXPECT_EQ(LayersShown(), NoLayer);
    EXPECT_FALSE(form->ChordMode());
    EXPECT_TRUE(form->Image1->Visible());
    EXPECT_FALSE(form->Image2->Visible());
    EXPECT_FALSE(form->StackedPrint());
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("描画可能数"));
    // A count of 2, matching FittingCount for the listed radius 50.
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("2"));
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("50"));
    EXPECT_EQ(form->Combo1->ListCount(), 13);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("6"));
    EXPECT_EQ(form->Combo2->Text(), QStringLiteral("3"));
    EXPECT_EQ(form->Text2->Text(), QStringLiteral("点を直線でつないでみましょう"));
    // Three colour sliders from 0 to 255. The chord test sets Slider1 and Slider3 to get (255, 0,
    // 128), and Slider2 then gives (255, 255, 128), so they set red, green and blue in that order.
    for (rt::Slider *slider : {form->Slider1, form->Slider2, form->Slider3}) {
        EXPECT_EQ(slider->Value(), 0);
        EXPECT_EQ(slider->Max(), 255);
    }
}

// ---- layers

struct LayerCase {
    int button; // 0 .. 3: Command1, 2, 3, 5
    QString n;
};

class LayerRoundTripTest : public CirclesPolygonsWindowTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerRoundTripTest, DrawnInBlackAndErasedToGreyEveryPixel)
{
    Type(form->Text1, GetParam().n);
    rt::CommandButton *button = LayerButtons(GetParam().button);
    Click(button);
    EXPECT_EQ(button->Caption(), QStringLiteral("UnDo"));
    EXPECT_TRUE(LayersShown()[GetParam().button]);
    EXPECT_GT(CountPixels(Picture(), Black), 0);
    // Every pixel is black or grey, so drawing leaves no intermediate shades that an erase would
    // miss.
    EXPECT_EQ(CountPixels(Picture(), Black) + CountPixels(Picture(), Grey), Picture().width() * Picture().height());
    Click(button);
    EXPECT_EQ(button->Caption(), OwnCaptions[GetParam().button]);
    EXPECT_FALSE(LayersShown()[GetParam().button]);
    // Pressing again restores each pixel, since erasing redraws the layer in grey.
    EXPECT_TRUE(AllGrey());
}

// Includes a fractional n for spokes and sides, and large n of 17 and 100.
INSTANTIATE_TEST_SUITE_P(Buttons, LayerRoundTripTest,
                         ::testing::Values(LayerCase{0, "6"}, LayerCase{1, "6"}, LayerCase{2, "6"}, LayerCase{3, "6"},
                                           LayerCase{2, "2.5"}, LayerCase{3, "2.5"}, LayerCase{3, "17"},
                                           LayerCase{2, "100"}));

TEST_F(CirclesPolygonsWindowTest, HexagonHasAVertexStraightBelowAndAboveTheCentre)
{
    Click(form->Command5);
    for (const QPointF vertex : {QPointF(42, 70), QPointF(42, 10)}) {
        const QPoint at = PixelAt(vertex.x(), vertex.y());
        // Looks for black within one pixel above or below each vertex, to allow for rounding from
        // millimetres to pixels.
        EXPECT_GT(RunInColumn(at.x(), at.y() - 1, at.y() + 1, Black), 0) << vertex.y();
    }
    // Command5 draws only the sides, so the centre stays grey.
    EXPECT_EQ(Picture().pixelColor(PixelAt(42, 40)), Grey); // no spoke
}

// The wider grey circle also takes away the parts of the dots that lie on it.
TEST_F(CirclesPolygonsWindowTest, ErasingTheCircleRemovesTheDotsPixelsOnIt)
{
    Click(form->Command1);
    // A reference image with only the dots, to compare against the dots left after the circle is
    // erased.
    const QImage dotsAlone = Picture();
    Click(form->Command1);
    ASSERT_TRUE(AllGrey());
    Click(form->Command2); // circle on, dots on, circle off
    Click(form->Command1);
    Click(form->Command2);
    const QImage bitten = Picture();
    EXPECT_TRUE(form->DotsShown());
    // There are fewer black pixels once the circle has been erased over the dots.
    EXPECT_LT(CountPixels(bitten, Black), CountPixels(dotsAlone, Black));
    EXPECT_EQ(bitten.pixelColor(PixelAt(42, 40)), Black); // the centre dot lies off the circle
    for (int y = 0; y < bitten.height(); ++y) {
        for (int x = 0; x < bitten.width(); ++x) {
            if (bitten.pixelColor(x, y) == Black) {
                // No pixel turned black that the dots alone did not draw, so erasing only removes.
                EXPECT_EQ(dotsAlone.pixelColor(x, y), Black) << x << "," << y;
            }
        }
    }
}

TEST_F(CirclesPolygonsWindowTest, NBelowOneKeepsTheCentreDotAndTheCircle)
{
    Type(form->Text1, QStringLiteral("0"));
    // With n = 0 the spokes and sides buttons still switch on and read UnDo, while nothing is
    // drawn.
    Click(form->Command3);
    Click(form->Command5);
    EXPECT_TRUE(AllGrey());
    EXPECT_TRUE(form->SpokesShown());
    EXPECT_EQ(form->Command5->Caption(), QStringLiteral("UnDo"));
    Click(form->Command1);
    EXPECT_EQ(Picture().pixelColor(PixelAt(42, 40)), Black);
    Click(form->Command2);
    // The circle still draws at n = 0, with well over 100 pixels.
    EXPECT_GT(CountPixels(Picture(), Black), 100);
}

// ---- chord pattern

// n = 4: the chord from P1 to P3 runs level across the centre, at 40 mm.
TEST_F(CirclesPolygonsWindowTest, ChordsAfterTheDotsAreFourPixelsWide)
{
    Type(form->Text1, QStringLiteral("4"));
    Click(form->Command1);
    // Clicking the thumb draws the chord pattern without changing any slider from 0, so the
    // pattern is black.
    ClickThumb(form->Slider1);
    // With n = 4, P1 is (72, 40) and P3 is (12, 40). The point (30, 40) lies on the level chord
    // between them, clear of the dots at the centre and at P3.
    const QPoint across = PixelAt(30, 40);
    // Counted over 21 rows so the whole thickness of the chord is caught: 4 pixels.
    EXPECT_EQ(RunInColumn(across.x(), across.y() - 10, across.y() + 10, Black), 4);

    Click(form->Image1); // the mode switch draws at width 1
    EXPECT_EQ(RunInColumn(across.x(), across.y() - 10, across.y() + 10, Black), 1);
}

TEST_F(CirclesPolygonsWindowTest, ChordModeClearsAndDrawsThePatternInTheSliderColour)
{
    Click(form->Command2);
    form->Slider1->setValue(255);
    form->Slider3->setValue(128);
    // Setting values in code draws nothing, so the colour (255, 0, 128) stays absent until a mode
    // switch or a thumb click.
    EXPECT_EQ(CountPixels(Picture(), QColor(255, 0, 128)), 0); // code moves no chord
    Click(form->Image1);
    EXPECT_TRUE(form->ChordMode());
    EXPECT_FALSE(form->Image1->Visible());
    EXPECT_TRUE(form->Image2->Visible());
    EXPECT_GT(CountPixels(Picture(), QColor(255, 0, 128)), 0);
    EXPECT_EQ(CountPixels(Picture(), Black), 0); // the circle went with the clear
    // The circle's button keeps its UnDo caption, even though the clear took its pixels.
    EXPECT_EQ(form->Command2->Caption(), QStringLiteral("UnDo"));

    form->Slider2->setValue(255);
    ClickThumb(form->Slider2); // drawn again over it in the new colour
    // The new pattern lies exactly over the old one, leaving no pixel of the old colour.
    EXPECT_EQ(CountPixels(Picture(), QColor(255, 0, 128)), 0);
    EXPECT_GT(CountPixels(Picture(), QColor(255, 255, 128)), 0);
}

// Back in polygon mode the window is blank while the dots button still reads "UnDo"; pressing
// it paints the dots grey and turns the layer off.
TEST_F(CirclesPolygonsWindowTest, SwitchingModesKeepsTheLayerButtons)
{
    Click(form->Command1);
    Click(form->Image1);
    Click(form->Image2);
    EXPECT_FALSE(form->ChordMode());
    // Switching back clears the canvas without redrawing any layer, yet DotsShown stays true.
    EXPECT_TRUE(AllGrey());
    EXPECT_TRUE(form->DotsShown());
    Click(form->Command1);
    // Pressing the dots button then erases in grey on an already grey canvas and switches the
    // layer off.
    EXPECT_TRUE(AllGrey());
    EXPECT_FALSE(form->DotsShown());
    EXPECT_EQ(form->Command1->Caption(), OwnCaptions[0]);
}

// ---- radius, n and the count

TEST_F(CirclesPolygonsWindowTest, ARadiusFromTheListResetsTheLayersAndTheCount)
{
    Click(form->Command2);
    Click(form->Command3);
    Pick(form->Combo1, QStringLiteral("20"));
    // Picking 20 from the list turns both layers off and blanks the canvas.
    ExpectLayersReset();
    // FittingCount(20) is 5.
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("5"));
}

TEST_F(CirclesPolygonsWindowTest, ATypedRadiusChangesNothing)
{
    Click(form->Command2);
    const QImage before = Picture();
    form->Combo1->lineEdit()->selectAll();
    // The text is typed rather than picked, so no list selection takes place.
    testsupport::TypeInto(*form->Combo1, QStringLiteral("45"));
    EXPECT_EQ(form->Combo1->Text(), QStringLiteral("45"));
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(form->CircleShown());
    // The count still reads 2, for radius 50.
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("2"));
}

TEST_F(CirclesPolygonsWindowTest, EditingNResetsTheLayersButKeepsCountAndMode)
{
    Pick(form->Combo1, QStringLiteral("30"));
    Click(form->Image1);
    Click(form->Command5);
    Type(form->Text1, QStringLiteral("8"));
    ExpectLayersReset();
    // The count of 3 follows the picked radius 30 and is not reset by the edit to n.
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(form->ChordMode());
}

TEST_F(CirclesPolygonsWindowTest, TheCountLabelSwitchesTheStackedPrint)
{
    // Label5 toggles the stacked print; a second click turns it back off.
    Click(form->Label5);
    EXPECT_TRUE(form->StackedPrint());
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("描画数"));
    for (rt::Label *label : {form->Label6, form->Label5, form->Label7})
        EXPECT_EQ(label->ForeColor(), Red);
    Click(form->Label5);
    EXPECT_FALSE(form->StackedPrint());
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("描画可能数"));
    for (rt::Label *label : {form->Label6, form->Label5, form->Label7})
        EXPECT_EQ(label->ForeColor(), Black);
}

// ---- the bound on n

TEST_F(CirclesPolygonsWindowTest, MoreThanAHundredVerticesDrawNothing)
{
    Type(form->Text1, QStringLiteral("101"));
    for (rt::CommandButton *button : {form->Command1, form->Command2, form->Command3, form->Command5})
        Click(button);
    ClickThumb(form->Slider3);
    Click(form->Image1);
    // Six messages, one each for the four buttons, the thumb click and the mode switch; nothing is
    // drawn for any of them.
    EXPECT_EQ(boxes.texts(), QStringList(6, TooManyVerticesMessage));
    ExpectLayersReset();
    // The mode switch itself still takes effect, even though its pattern is refused.
    EXPECT_TRUE(form->ChordMode());
    // The fixture's job list stays empty after all of these actions.
    EXPECT_TRUE(Jobs().empty());
}

} // namespace
