// The picture box keeps what is drawn on it across repaints, erases exactly when the same
// thing is drawn again in the background colour and reports the mouse in its own scale.

#include "common/picturebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <numbers>

namespace {

using rt::PictureBox;

// The window is declared before the box so that it exists when the box is made with it as parent;
// as the box's Qt parent, the window also deletes it.
class PictureBoxTest : public ::testing::Test {
protected:
    QWidget window;
    PictureBox *box = new PictureBox(&window);

    void SetUp() override
    {
        window.resize(400, 400);
        // Move takes twips, 15 to a pixel here: 2400/15 = 160, 840/15 = 56 and 3975/15 = 265, as
        // the geometry check below expects.
        box->Move(2400, 840, 3975, 3975); // 265 x 265 pixels
        // Pixel scale, so the tests' drawing coordinates are pixels.
        box->SetScaleMode(rt::ScalePixels);
    }

    QImage shown()
    {
        // grab() renders the box as it would appear on screen; converting to RGB32 lets it be
        // compared with image() whatever their formats.
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendEvent delivers at once, so the box's handlers have run when this returns.
        QMouseEvent event(type, at, box->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(box, &event);
    }
};

TEST_F(PictureBoxTest, PlacesItselfInTwipsAndItsCanvasFollowsAtOnce)
{
    EXPECT_EQ(box->geometry(), QRect(160, 56, 265, 265));
    EXPECT_EQ(box->Left(), 2400);
    EXPECT_EQ(box->Width(), 3975);
    // The canvas is sized at Move, before any show or resize event.
    EXPECT_EQ(box->pixelSize(), QSize(265, 265)) << "drawable before it is ever shown";
    EXPECT_DOUBLE_EQ(box->ScaleWidth(), 265);
}

TEST_F(PictureBoxTest, DrawingSurvivesRepaintsAndHiding)
{
    box->SetBackColor(Qt::white);
    box->Line(20, 20, 200, 20, QColor(Qt::green));
    box->Circle(110, 110, 50, QColor(Qt::black));
    window.show();
    const QImage first = shown();
    EXPECT_EQ(first.pixelColor(100, 20), QColor(Qt::green));

    // Hiding and showing both the window and the box, then repainting, must bring back the same
    // pixels from the kept drawing.
    window.hide();
    box->setVisible(false);
    box->setVisible(true);
    window.show();
    box->repaint();
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(box->image().convertToFormat(QImage::Format_RGB32), first);
}

// Lines, whole and partial circles, points, polylines and printed text at a set width and
// position, drawn again in the background colour, must restore the blank image pixel for pixel.
TEST_F(PictureBoxTest, RedrawingInTheBackgroundColourErasesExactly)
{
    const QColor grey(0xC0, 0xC0, 0xC0);
    box->SetBackColor(grey);
    const QImage blank = box->image();

    auto drawFigure = [&](const QColor &color) {
        box->SetForeColor(color);
        box->SetDrawWidth(2);
        box->Line(10, 10, 250, 137, color);
        box->Circle(120, 120, 80, color);
        box->Circle(120, 120, 60, color, -0.001, -std::numbers::pi * 1.5);
        box->PSet(33, 200, color);
        box->Polyline({{10, 250}, {120, 180}, {250, 250}});
        box->SetFontSize(18);
        box->SetCurrentX(30);
        box->SetCurrentY(30);
        box->Print(QStringLiteral("７時"));
    };
    drawFigure(Qt::black);
    ASSERT_NE(box->image(), blank);
    drawFigure(grey);
    EXPECT_EQ(box->image(), blank);
}

TEST_F(PictureBoxTest, NewBackColourClearsAndGrowingKeepsTheTopLeft)
{
    box->PSet(5, 5, QColor(Qt::red));
    // 4500 twips is 300 pixels; growing keeps the pixel drawn at the top left.
    box->setWidth(4500);
    EXPECT_EQ(box->image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(box->pixelSize(), QSize(300, 265));

    // A new back colour repaints the whole canvas, so the red pixel is gone.
    box->SetBackColor(Qt::yellow);
    EXPECT_EQ(box->image().pixelColor(5, 5), QColor(Qt::yellow));
}

// Each handler gets a button number (1 left, 2 right), a shift number (1 Shift, 2 Control) and x
// and y in the scale current at that event. For example, the move at pixel (25, 45) under twips
// reports (375, 675). After Scale(0, 265, 265, 0), y runs from 265 at the top to 0 at the bottom,
// so pixel y 45 reports 220.
TEST_F(PictureBoxTest, MouseReportsButtonShiftAndPositionInTheBoxScale)
{
    struct Event {
        int button, shift;
        double x, y;
    };
    std::vector<Event> downs, moves, ups;
    box->MouseDown.connect(box, [&](int b, int s, double x, double y) { downs.push_back({b, s, x, y}); });
    box->MouseMove.connect(box, [&](int b, int s, double x, double y) { moves.push_back({b, s, x, y}); });
    box->MouseUp.connect(box, [&](int b, int s, double x, double y) { ups.push_back({b, s, x, y}); });

    sendMouse(QEvent::MouseButtonPress, QPointF(24, 35), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    box->SetScaleMode(rt::ScaleTwips);
    sendMouse(QEvent::MouseMove, QPointF(25, 45), Qt::NoButton, Qt::LeftButton);
    box->Scale(0, 265, 265, 0);
    sendMouse(QEvent::MouseButtonRelease, QPointF(25, 45), Qt::RightButton, Qt::NoButton, Qt::ControlModifier);

    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].button, 1);
    EXPECT_EQ(downs[0].shift, 1);
    EXPECT_DOUBLE_EQ(downs[0].x, 24);
    EXPECT_DOUBLE_EQ(downs[0].y, 35);
    ASSERT_EQ(moves.size(), 1u);
    // The move carries no button of its own, so the held buttons are reported.
    EXPECT_EQ(moves[0].button, 1) << "the buttons held while moving";
    EXPECT_DOUBLE_EQ(moves[0].x, 375);
    EXPECT_DOUBLE_EQ(moves[0].y, 675);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].button, 2);
    EXPECT_EQ(ups[0].shift, 2);
    EXPECT_DOUBLE_EQ(ups[0].y, 220) << "y grows upwards in this scale";
}

TEST_F(PictureBoxTest, ClickOnALeftReleaseInsideAndDoubleClick)
{
    // Click counts only a left release inside the box: the release at x 300 falls outside the
    // 265-pixel box, so only the first press and release count. The double-click event counts
    // once.
    int clicks = 0;
    int doubleClicks = 0;
    box->Click.connect(box, [&] { ++clicks; });
    box->DblClick.connect(box, [&] { ++doubleClicks; });

    sendMouse(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(12, 11), Qt::LeftButton, Qt::NoButton);
    sendMouse(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, QPointF(300, 11), Qt::LeftButton, Qt::NoButton); // released outside
    sendMouse(QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

} // namespace
