// The shape drawing window offscreen, driven through its controls: the kind options and their
// control groups, the length and slider chains, the special shapes, points clicked and typed,
// what the picture shows, registration and the print with its failure.

#include "tools/figures/shape_drawing_window.h"

#include "pixel_count.h"

#include "common/colors.h"
#include "support/tool_window_test.h"

#include <QFile>
#include <QTest>

namespace {

using testsupport::Choose;
using testsupport::Click;
using namespace figures;
using figures_test::CountPixels;
using rt::DrawKind;

// Colours are compared pixel for pixel. Green is the pure (0, 255, 0) of the grid lines and of a
// registered slot's label.
const QColor White(Qt::white);
const QColor Black(Qt::black);
const QColor Green(0, 255, 0);

class ShapeWindowTest : public testsupport::ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        // Each test starts with a freshly shown window, and every helper below works through this
        // pointer.
        form = &rt::Windows::show<Form10>();
    }

    // A click on the option's round mark.
    static void Type(rt::TextBox *box, const QString &text)
    {
        // Selecting first makes the typed text replace the box's contents. keyClicks then sends
        // one key per character, so the box's change handling sees each keystroke.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Positions are in the picture's own pixels, the units that the drawing's points and the grid
    // use.
    void ClickPicture(int x, int y) { QTest::mouseClick(form->Picture1, Qt::LeftButton, {}, QPoint(x, y)); }
    void MovePointer(int x, int y) { QTest::mouseMove(form->Picture1, QPoint(x, y)); }

    QImage Picture() const { return form->Picture1->image(); }
    // Black within a pixel of (x, y).
    bool BlackNear(int x, int y) const
    {
        const QImage image = Picture();
        // A 3 × 3 neighbourhood allows for a line that lands one pixel off the exact coordinate.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(x + dx, y + dy) == Black)
                    return true;
        return false;
    }

    QStringList SlotCaptions() const
    {
        QStringList captions;
        for (int k = 0; k < SlotCount; ++k)
            captions << form->Label9[k]->Caption();
        return captions;
    }

    std::vector<rt::DrawRecord> LastSheetLines() const
    {
        // An empty job list is recorded as a failure, and an empty line list is returned instead
        // of calling back() on nothing.
        EXPECT_FALSE(Jobs().empty());
        return Jobs().empty() ? std::vector<rt::DrawRecord>{} : Jobs().back().pages.at(0).ofKind(DrawKind::Line);
    }

    Form10 *form = nullptr;
};

// ---- opening and kinds

TEST_F(ShapeWindowTest, OpensInFreePolygonModeOnTheGrid)
{
    EXPECT_EQ(form->Caption(), QStringLiteral("図形描画"));
    // Sizes are in the form's units; the read-out test converts pixels to them at 15 a pixel.
    EXPECT_DOUBLE_EQ(form->ClientWidth(), 7950);
    EXPECT_DOUBLE_EQ(form->ClientHeight(), 4995);
    for (rt::OptionButton *option : {form->Option1, form->Option2, form->Option3, form->Option4})
        EXPECT_FALSE(option->Value());
    EXPECT_TRUE(form->Command3->Visible());
    EXPECT_FALSE(form->Text1->Visible());
    EXPECT_FALSE(form->Text3->Visible());
    // Option7 is the scale chosen on opening and gives a divisor of 3. Printing stays disabled
    // until something is registered.
    EXPECT_TRUE(form->Option7->Value());
    EXPECT_EQ(form->PrintDivisor(), 3);
    EXPECT_FALSE(form->Command5->isEnabled());
    EXPECT_EQ(SlotCaptions(), QStringList(6, QStringLiteral("未登録")));
    // Grid lines every 20 pixels, white between them.
    EXPECT_EQ(Picture().pixelColor(20, 7), Green);
    EXPECT_EQ(Picture().pixelColor(7, 260), Green);
    EXPECT_EQ(Picture().pixelColor(30, 30), White);
}

struct KindCase {
    const char *name;
    // Pointers to members let each case name a control before any window exists; the test applies
    // them to the form it opens.
    rt::OptionButton *Form10::*option;
    bool sideShown;
    bool circleShown;
    bool polygonShown;
    bool hundredEnabled;
};

class KindOptionTest : public ShapeWindowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindOptionTest, ShowsItsGroupAndSetsHundredPerCent)
{
    Choose(form->Option3); // start from the circle, which disables 100 per cent
    // Starting from the circle means that a true hundredEnabled shows the chosen option turning
    // 100 per cent back on, not merely leaving it on.
    Choose(form->*GetParam().option);
    EXPECT_EQ(form->Text1->Visible(), GetParam().sideShown);
    EXPECT_EQ(form->Slider1->Visible(), GetParam().sideShown);
    EXPECT_EQ(form->Text3->Visible(), GetParam().circleShown);
    EXPECT_EQ(form->Text5->Visible(), GetParam().polygonShown);
    EXPECT_EQ(form->Option5->isEnabled(), GetParam().hundredEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindOptionTest,
    ::testing::Values(KindCase{"triangle", &Form10::Option1, true, false, false, true},
                      KindCase{"quadrilateral", &Form10::Option2, true, false, false, true},
                      KindCase{"none", &Form10::Option4, false, false, true, true},
                      KindCase{"circle", &Form10::Option3, false, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShapeWindowTest, KindOptionsActAsOneGroupAcrossTheFrame)
{
    Choose(form->Option2);
    Choose(form->Option1); // in Frame1: its handler clears the window's options
    EXPECT_TRUE(form->Option1->Value());
    EXPECT_FALSE(form->Option2->Value());
    // The preset buttons change their captions with the kind.
    EXPECT_EQ(form->Command6->Caption(), QStringLiteral("二等辺三角形"));
    Choose(form->Option2);
    EXPECT_FALSE(form->Option1->Value());
    EXPECT_EQ(form->Command7->Caption(), QStringLiteral("台形"));
}

TEST_F(ShapeWindowTest, NoneLeavesNoKindSelectedAndTheBareGrid)
{
    const QImage grid = Picture();
    Choose(form->Option1);
    Click(form->Command1);
    ASSERT_NE(Picture(), grid);

    // Option4 unchecks all four kind options, itself included, and restores exactly the grid image
    // taken before any drawing.
    Choose(form->Option4);
    for (rt::OptionButton *option : {form->Option1, form->Option2, form->Option3, form->Option4})
        EXPECT_FALSE(option->Value());
    EXPECT_EQ(Picture(), grid);
    // Choosing a kind keeps the kind of the figure drawn.
    EXPECT_EQ(form->Drawing().kind, TriangleKind);
    EXPECT_EQ(form->Drawing().pointCount, 0);
}

// ---- lengths, sliders and special shapes

TEST_F(ShapeWindowTest, TriangleTakesTheSliderRangeFromTheHeightBeforeItIsReset)
{
    // The height 100 is typed before the triangle is chosen, so the slider range comes from it.
    // Choosing the triangle then resets the height box to 200.
    Type(form->Text1, QStringLiteral("100"));
    Type(form->Text2, QStringLiteral("200"));
    Choose(form->Option1);
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("200"));
    EXPECT_EQ(form->Slider1->Min(), -100);
    EXPECT_EQ(form->Slider1->Max(), 100);

    // With a base of 200 the apex would stand over the middle at 110. It lands at 160 because the
    // preset works from the ±100 range set from the earlier height.
    Click(form->Command6); // 二等辺三角形
    Click(form->Command1);
    EXPECT_EQ(form->Drawing().points[2], QPoint(160, 10));
    EXPECT_TRUE(BlackNear(160, 10));
}

TEST_F(ShapeWindowTest, EquilateralTriangleFromABaseOfTwoHundred)
{
    Choose(form->Option1);
    Click(form->Command7); // 正三角形
    // The equilateral preset writes the height 173.2 and moves Slider1 to -100, half the base of
    // 200. It also sets Slider2's maximum to the height rounded, 173.
    EXPECT_EQ(form->Text1->Text(), QStringLiteral("173.2"));
    EXPECT_EQ(form->Slider1->Value(), -100);
    EXPECT_EQ(form->Slider2->Max(), 173);
    Click(form->Command1);
    const auto &points = form->Drawing().points;
    EXPECT_EQ(points[0], QPoint(10, 183));
    EXPECT_EQ(points[1], QPoint(210, 183));
    EXPECT_EQ(points[2], QPoint(110, 10));
    EXPECT_EQ(form->Drawing().pointCount, 3);
    EXPECT_EQ(form->Drawing().kind, TriangleKind);
    // (110, 183) lies on the base, and no green pixel is left because drawing a figure replaces
    // the grid.
    EXPECT_TRUE(BlackNear(110, 183));
    EXPECT_EQ(CountPixels(Picture(), Green), 0);
}

TEST_F(ShapeWindowTest, TrapezoidPresetDrawsItsFourCorners)
{
    Choose(form->Option2);
    Click(form->Command7); // 台形
    EXPECT_EQ(form->Text2->Text(), QStringLiteral("150"));
    Click(form->Command1);
    const std::array<QPoint, 4> expected = {QPoint(70, 10), QPoint(160, 10), QPoint(220, 160), QPoint(10, 160)};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(form->Drawing().points[i], expected[i]) << "corner " << i;
    EXPECT_EQ(form->Drawing().kind, QuadrilateralKind);
    // (190, 85) is the midpoint of (160, 10) and (220, 160).
    EXPECT_TRUE(BlackNear(190, 85)); // on C -> B
}

TEST_F(ShapeWindowTest, RhombusPresetStaysInsideTheSliderRange)
{
    Choose(form->Option2); // Slider2 from -200 to 200
    Type(form->Text2, QStringLiteral("600"));
    ASSERT_EQ(form->Slider1->Max(), 600);
    Click(form->Command6); // ひし形: Slider2 would be -300
    // Slider1 takes half of 600, while the -300 meant for Slider2 is held at its minimum of -200.
    EXPECT_EQ(form->Slider1->Value(), 300);
    EXPECT_EQ(form->Slider2->Value(), -200);
}

// The height is read through its box's declaration: full-width digits are the number they show;
// a height below the declared 0 sets no slider.
TEST_F(ShapeWindowTest, AFullWidthHeightSetsTheSlidersAndANegativeOneLeavesThem)
{
    form->Text1->setText(QStringLiteral("１２０")); // as an input method types it
    Choose(form->Option1);
    // The full-width 120 is read as 120, giving Slider1 a range of ±120.
    EXPECT_EQ(form->Slider1->Min(), -120);
    EXPECT_EQ(form->Slider1->Max(), 120);

    // Slider2's bounds are captured before the negative height is typed, so the test can show they
    // are unchanged afterwards.
    const int min = form->Slider2->Min();
    const int max = form->Slider2->Max();
    Type(form->Text1, QStringLiteral("-50"));
    EXPECT_EQ(form->Slider2->Min(), min);
    EXPECT_EQ(form->Slider2->Max(), max);
}

TEST_F(ShapeWindowTest, LengthChangesThatAreNotWholeNumbersLeaveTheSliders)
{
    Choose(form->Option1);
    // Letters, an empty box and a value too large each leave both maxima at 200. setText alone is
    // enough to fire the change handling.
    for (const char *text : {"12x", "abc", "", "40000"}) {
        form->Text2->setText(QString::fromUtf8(text));
        EXPECT_EQ(form->Slider1->Max(), 200) << text;
        form->Text1->setText(QString::fromUtf8(text));
        EXPECT_EQ(form->Slider2->Max(), 200) << text;
    }
    // Decimals are accepted and rounded: 120.6 gives a range of ±121.
    Type(form->Text2, QStringLiteral("120.6"));
    EXPECT_EQ(form->Slider1->Min(), -121);
    EXPECT_EQ(form->Slider1->Max(), 121);
}

TEST_F(ShapeWindowTest, ASliderClickRedrawsTheFigure)
{
    Choose(form->Option1);
    // A click 5 pixels from the slider's left end moves its value below zero, and the redrawn apex
    // x is 210 plus that value.
    QTest::mouseClick(form->Slider1, Qt::LeftButton, {}, QPoint(5, form->Slider1->height() / 2));
    ASSERT_LT(form->Slider1->Value(), 0);
    EXPECT_EQ(form->Drawing().kind, TriangleKind);
    EXPECT_EQ(form->Drawing().points[2].x(), 210 + form->Slider1->Value());
    EXPECT_EQ(CountPixels(Picture(), Green), 0);
}

// ---- sectors

TEST_F(ShapeWindowTest, HalfDiscStandsOnItsDiameter)
{
    Choose(form->Option3);
    EXPECT_EQ(form->Text3->Text(), QStringLiteral("100"));
    Click(form->Command1);
    // With a radius of 100 the diameter runs along y = 110 from x = 10 to 210, sampled every 20
    // pixels. The top of the arc is at (110, 10), and nothing is drawn below it at (110, 200).
    for (int x = 10; x <= 210; x += 20)
        EXPECT_TRUE(BlackNear(x, 110)) << x;
    EXPECT_TRUE(BlackNear(110, 10));
    EXPECT_EQ(Picture().pixelColor(110, 200), White);
    EXPECT_EQ(form->Drawing().kind, CircleKind);
    EXPECT_EQ(form->Drawing().radius, 100);
    EXPECT_EQ(form->Drawing().centralAngle, 180);
}

struct RefusedCase {
    const char *name;
    rt::OptionButton *Form10::*option;
    rt::TextBox *Form10::*box;
    const char *text;
    rt::CommandButton *Form10::*button;
    const QString *message; // none: the range the box declares, under its caption
    rt::Label *Form10::*caption = nullptr;
};

class RefusedInputTest : public ShapeWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

// Nothing is drawn, stored or added; the teacher is told once.
TEST_P(RefusedInputTest, LeavesPictureAndDrawingAsTheyWere)
{
    const RefusedCase &c = GetParam();
    Choose(form->*c.option);
    Click(form->Command1);
    // The picture and the drawing are captured after a first, accepted draw; only then is the bad
    // text typed.
    const QImage before = Picture();
    const CurrentDrawing drawing = form->Drawing();
    Type(form->*c.box, QString::fromUtf8(c.text));

    Click(form->*c.button);
    // Without a fixed message, the expected one is built from the caption's label and the range
    // the box accepts.
    const QString told = c.message ? *c.message
                                   : rt::OutOfRangeMessage((form->*c.caption)->Caption(), *(form->*c.box)->Accepts());
    // Exactly one message is allowed: a refusal reported twice or not at all fails here.
    EXPECT_EQ(boxes.texts(), QStringList{told});
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(form->Drawing().kind, drawing.kind);
    EXPECT_EQ(form->Drawing().pointCount, drawing.pointCount);
    EXPECT_EQ(form->Drawing().points, drawing.points);
}

// The inputs cover values too large, exponent notation, negatives, a zero radius, an angle past
// 360 and letters, for the draw, equilateral and point buttons.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedInputTest,
    ::testing::Values(
        RefusedCase{"height", &Form10::Option1, &Form10::Text1, "40000", &Form10::Command1, nullptr, &Form10::Label1},
        RefusedCase{"exponentHeight", &Form10::Option1, &Form10::Text1, "1e2", &Form10::Command1, nullptr, &Form10::Label1},
        RefusedCase{"negativeBase", &Form10::Option2, &Form10::Text2, "-5", &Form10::Command1, nullptr, &Form10::Label2},
        RefusedCase{"equilateral", &Form10::Option1, &Form10::Text2, "99999", &Form10::Command7, nullptr, &Form10::Label2},
        RefusedCase{"radius", &Form10::Option3, &Form10::Text3, "99999", &Form10::Command1, nullptr, &Form10::Label3},
        RefusedCase{"zeroRadius", &Form10::Option3, &Form10::Text3, "0", &Form10::Command1, nullptr, &Form10::Label3},
        RefusedCase{"bigAngle", &Form10::Option3, &Form10::Text4, "361", &Form10::Command1, nullptr, &Form10::Label4},
        RefusedCase{"negativeAngle", &Form10::Option3, &Form10::Text4, "-10", &Form10::Command1, nullptr, &Form10::Label4},
        RefusedCase{"pointX", &Form10::Option4, &Form10::Text5, "40000", &Form10::Command3, nullptr, &Form10::Label7},
        RefusedCase{"lettersPointX", &Form10::Option4, &Form10::Text5, "12ab", &Form10::Command3, nullptr, &Form10::Label7},
        RefusedCase{"negativePointY", &Form10::Option4, &Form10::Text6, "-5", &Form10::Command3, nullptr, &Form10::Label8}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- points

TEST_F(ShapeWindowTest, ClickedPointsSnapToTheGrid)
{
    // (24, 35) snaps to (20, 40) and (25, 45) to (30, 50), with halves going up on both axes. The
    // last clicked point is written back into the coordinate boxes.
    ClickPicture(24, 35);
    ClickPicture(25, 45);
    EXPECT_EQ(form->Drawing().pointCount, 2);
    EXPECT_EQ(form->Drawing().points[1], QPoint(20, 40));
    EXPECT_EQ(form->Drawing().points[2], QPoint(30, 50));
    EXPECT_EQ(form->Text5->Text(), QStringLiteral("30"));
    EXPECT_EQ(form->Text6->Text(), QStringLiteral("50"));
    EXPECT_EQ(Picture().pixelColor(30, 50), Black);
}

TEST_F(ShapeWindowTest, ThreeClicksTakeBackAndDrawLeaveTheTwoPointLine)
{
    ClickPicture(40, 40);
    ClickPicture(200, 40);
    ClickPicture(120, 200);
    // The take-back removes the third point, after which the button is disabled although two
    // points remain.
    Click(form->Command8); // 取り消し
    EXPECT_EQ(form->Drawing().pointCount, 2);
    EXPECT_FALSE(form->Command8->isEnabled());
    Click(form->Command1);

    const QImage image = Picture();
    EXPECT_EQ(CountPixels(image, Green), 0);
    // The line is sampled every 16 pixels along y = 40. The taken-back point (120, 200) and (120,
    // 120), which would lie on a closing edge, stay white.
    for (int x = 40; x <= 200; x += 16)
        EXPECT_EQ(image.pixelColor(x, 40), Black) << x;
    EXPECT_EQ(image.pixelColor(120, 200), White);
    EXPECT_EQ(image.pixelColor(120, 120), White);
    EXPECT_EQ(form->Drawing().kind, PolygonKind);
}

TEST_F(ShapeWindowTest, DrawWithNoPointLeavesABlankPicture)
{
    Click(form->Command1);
    // Every pixel is white: drawing with no points clears the grid too and draws nothing.
    EXPECT_EQ(CountPixels(Picture(), White), Picture().width() * Picture().height());
}

TEST_F(ShapeWindowTest, TakeBackWithNoPointDoesNothing)
{
    const QImage grid = Picture();
    // Two take-backs at zero points change neither the count nor the picture, and the next click
    // still goes to entry 1.
    Click(form->Command8);
    Click(form->Command8);
    EXPECT_EQ(form->Drawing().pointCount, 0);
    EXPECT_EQ(Picture(), grid);
    ClickPicture(60, 60);
    EXPECT_EQ(form->Drawing().points[1], QPoint(60, 60));
}

TEST_F(ShapeWindowTest, TheThirtiethPointIsRefused)
{
    // Diagonal clicks 8 pixels apart, up to the limit of 29 points.
    for (int i = 0; i < MaxPolygonPoints; ++i)
        ClickPicture(10 + 8 * i, 10 + 8 * i);
    ASSERT_EQ(form->Drawing().pointCount, 29);
    const QImage before = Picture();

    ClickPicture(250, 20);
    // The message appears once, and both the count and the picture stay as they were.
    EXPECT_EQ(boxes.texts(), QStringList{TooManyPointsMessage});
    EXPECT_EQ(form->Drawing().pointCount, 29);
    EXPECT_EQ(Picture(), before);
    Type(form->Text5, QStringLiteral("250"));
    Click(form->Command3); // P設定
    // A point typed in with P設定 is refused too, adding a second message, and entry 30 stays empty.
    EXPECT_EQ(boxes.texts().size(), 2u);
    EXPECT_EQ(form->Drawing().pointCount, 29);
    EXPECT_EQ(form->Drawing().points[30], QPoint());
}

TEST_F(ShapeWindowTest, TypedPointIsTakenUnsnapped)
{
    Type(form->Text5, QStringLiteral("33"));
    Type(form->Text6, QStringLiteral("47.5"));
    Click(form->Command3);
    EXPECT_EQ(form->Drawing().pointCount, 1);
    // Typed coordinates skip the grid: 33 stays 33 and 47.5 becomes 48.
    EXPECT_EQ(form->Drawing().points[1], QPoint(33, 48));
    EXPECT_EQ(Picture().pixelColor(33, 47), Black);
}

struct WidthCase {
    const char *name;
    bool typed;
    int thickness;
};

class OutlineWidthTest : public ShapeWindowTest, public ::testing::WithParamInterface<WidthCase> {};

// The outline is drawn in the width in force: 1 after clicks, 2 after P設定.
TEST_P(OutlineWidthTest, FollowsHowTheLastPointCame)
{
    for (const QPoint point : {QPoint(40, 40), QPoint(200, 40), QPoint(120, 200)}) {
        if (GetParam().typed) {
            Type(form->Text5, QString::number(point.x()));
            Type(form->Text6, QString::number(point.y()));
            Click(form->Command3);
        } else {
            ClickPicture(point.x(), point.y());
        }
    }
    Click(form->Command1);
    int thickness = 0;
    // Counting the black pixels in column x = 120 from y = 34 to 46, across the top edge at y =
    // 40, gives the line's thickness.
    for (int y = 34; y <= 46; ++y)
        thickness += Picture().pixelColor(120, y) == Black ? 1 : 0;
    EXPECT_EQ(thickness, GetParam().thickness);
}

INSTANTIATE_TEST_SUITE_P(Points, OutlineWidthTest,
                         ::testing::Values(WidthCase{"clicked", false, 1}, WidthCase{"typed", true, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShapeWindowTest, ReadoutsFollowThePointer)
{
    MovePointer(120, 85);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("↓ 120"));
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral(" 85→"));
    // The x read-out's label stands 12 pixels left of the pointer, and the y read-out's at the
    // pointer's height, at 15 form units a pixel.
    EXPECT_DOUBLE_EQ(form->Label5->Left(), form->Picture1->Left() + 108 * 15);
    EXPECT_DOUBLE_EQ(form->Label6->Top(), form->Picture1->Top() + 85 * 15);

    Choose(form->Option1);
    // Once a kind is chosen, moving the pointer no longer updates the read-out, so it still shows
    // 120.
    MovePointer(30, 30);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("↓ 120"));
}

// ---- registration and print

TEST_F(ShapeWindowTest, RegistrationsFillTheSlotLabelsInOrder)
{
    Choose(form->Option1);
    // Seven draw-and-register rounds: six fill the slots and turn each caption to the registered
    // text, and the seventh finds no slot.
    for (int k = 0; k < 7; ++k) {
        Click(form->Command1);
        Click(form->Command4);
    }
    EXPECT_EQ(SlotCaptions(), QStringList(6, QStringLiteral("登録")));
    EXPECT_EQ(form->Label9[5]->BackColor(), Green);
    EXPECT_TRUE(form->Command5->isEnabled());
    EXPECT_EQ(form->Slots().CurrentSlot(), std::nullopt);
}

TEST_F(ShapeWindowTest, HundredPerCentStopsRegisteringAndPrintsLandscapeAtOneMillimetrePerPixel)
{
    Choose(form->Option1);
    Click(form->Command1);
    Click(form->Command4);
    // Option5 is 100 per cent: the divisor becomes 1 and the register button is disabled.
    Choose(form->Option5);
    EXPECT_FALSE(form->Command4->isEnabled());
    EXPECT_EQ(form->PrintDivisor(), 1);

    Click(form->Command5);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Landscape);
    const auto lines = LastSheetLines();
    ASSERT_EQ(lines.size(), 3u);
    // One millimetre a pixel would put the base at 240 mm, below the landscape page's printable
    // foot: the triangle is scaled about its cell's corner (10, 30) to end half a millimetre above it.
    const double foot = printer().PrintableTwips(rt::Printer::Landscape).height() * 25.4 / 1440 - 0.5;
    const double scale = (foot - 30) / 210;
    EXPECT_NEAR(lines[0].points[0].x(), 10 + 210 * scale, 1e-9);
    EXPECT_NEAR(lines[0].points[0].y(), foot, 1e-9);
    EXPECT_NEAR(lines[0].points[1].x(), 10 + 210 * scale, 1e-9);
    EXPECT_NEAR(lines[0].points[1].y(), 30 + 10 * scale, 1e-9);
    EXPECT_EQ(lines[0].width, 2);
}

TEST_F(ShapeWindowTest, AFailedPrintKeepsTheSlotsAndAGoodOneEmptiesThem)
{
    Choose(form->Option1);
    Click(form->Command1);
    Click(form->Command4);
    Click(form->Command4); // the same figure again: a slot with no kind
    // Option6 is 50 per cent, printed portrait.
    Choose(form->Option6);

    printer().SimulateFailure(0);
    // With the simulated failure the print shows the printer message and sends no job. Both slots
    // and the current slot of 2 are kept.
    Click(form->Command5);
    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_EQ(SlotCaptions().mid(0, 2), (QStringList{QStringLiteral("登録"), QStringLiteral("登録")}));
    EXPECT_EQ(form->Slots().CurrentSlot(), 2);
    EXPECT_TRUE(Jobs().empty());

    printer().SimulateFailure(std::nullopt);
    Click(form->Command5);
    EXPECT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(printer().Orientation(), rt::Printer::Portrait);
    const auto lines = LastSheetLines(); // the triangle once, at 50 per cent in cell 0
    ASSERT_EQ(lines.size(), 3u);
    // At 50 per cent B is cell 0's corner (10, 30) plus (210, 210) / 2, which gives (115, 135).
    // The kindless second slot draws nothing.
    EXPECT_EQ(lines[0].points[0], QPointF(115, 135));
    EXPECT_EQ(SlotCaptions(), QStringList(6, QStringLiteral("未登録")));
    // A good print empties every slot and returns the labels to the window background colour, and
    // printing stays enabled.
    EXPECT_EQ(form->Label9[0]->BackColor(), rt::FromVbColor(rt::VbWindowBackground));
    EXPECT_TRUE(form->Command5->isEnabled());

    // Registering after the print starts again from slot 0.
    Click(form->Command1);
    Click(form->Command4);
    EXPECT_EQ(form->Slots().slot(0).kind, TriangleKind);
    EXPECT_EQ(form->Slots().CurrentSlot(), 1);
}

TEST_F(ShapeWindowTest, PrintsFourKindsToAPdfAtBothScales)
{
    // Prints go to a PDF file whose text can be read back.
    PrintToPdf();
    form->Text7->setText(QStringLiteral("いろいろな図形"));
    // Each scale registers a triangle, a rhombus, a 120-degree sector and a five-point polygon,
    // then prints them. The print empties the slots, so the second round starts from slot 0.
    for (rt::OptionButton *scale : {form->Option7, form->Option6}) {
        Choose(scale);
        Choose(form->Option1);
        Click(form->Command1);
        Click(form->Command4);
        Choose(form->Option2);
        Click(form->Command6); // ひし形
        Click(form->Command1);
        Click(form->Command4);
        Choose(form->Option3);
        Type(form->Text4, QStringLiteral("120"));
        Click(form->Command1);
        Click(form->Command4);
        Choose(form->Option4);
        for (const QPoint point : {QPoint(20, 20), QPoint(120, 60), QPoint(240, 40), QPoint(180, 200), QPoint(40, 160)})
            ClickPicture(point.x(), point.y());
        Click(form->Command1);
        Click(form->Command4);

        Click(form->Command5);
        EXPECT_FALSE(boxes.texts().contains(rt::PrinterNotSetMessage));
        EXPECT_TRUE(QFile::exists(printer().LastPdfPath()));
        EXPECT_TRUE(LastPdfText().contains(QStringLiteral("いろいろな図形")));
        EXPECT_EQ(SlotCaptions(), QStringList(6, QStringLiteral("未登録")));
    }
}

} // namespace
