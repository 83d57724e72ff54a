// What the automatic clock paints on the window's kept drawing: the current hour's slice in
// pink with the slice before it painted back, or a plain face.

#include "tools/clocks/analog_clock_window.h"

#include "common/colors.h"
#include "support/tool_window_test.h"
#include "tools/clocks/analog_clock_probe.h"

#include <QTest>

namespace {

using analogclocktest::FaceAt;

// Runs Form88 in clock mode offscreen with an installed FixedClock and samples the kept drawing
// through FaceAt, at half the dial radius. Tests press Command11 to toggle shading, move the
// clock, then raise Timer1->Tick() before reading the face. Vb converts the program's colour
// numbers for comparison: 0xC0C0FF is the shaded slice and 0x004000 is the plain face. openClock
// opens the window and presses Command8 to enter clock mode.
class AnalogClockFace : public testsupport::ToolWindowTest {
protected:
    Form88 &openClock()
    {
        Form88 &form = rt::Windows::show<Form88>();
        QTest::mouseClick(form.Command8, Qt::LeftButton);
        return form;
    }

    static QColor Vb(quint32 color) { return rt::FromVbColor(color); }

    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 4, 1), QTime(15, 20))};
};

TEST_F(AnalogClockFace, ShadingPaintsTheCurrentHourPink)
{
    Form88 &form = openClock();
    form.Timer1->Tick(); // the shading of 2 o'clock's hour, to be painted back
    clock.set(QDateTime(QDate(2024, 4, 1), QTime(14, 30)));
    QTest::mouseClick(form.Command11, Qt::LeftButton);
    form.Timer1->Tick();
    // 75° clockwise from 12 lies in the 2 to 3 o'clock slice (60°–90°), 105° in 3 to 4, and 135°
    // in 4 to 5.
    EXPECT_EQ(FaceAt(form, 75), Vb(0xC0C0FF));
    clock.set(QDateTime(QDate(2024, 4, 1), QTime(15, 20)));
    form.Timer1->Tick();
    // After the clock moves from 14:30 to 15:20, one tick must both shade the new hour and return
    // the previous hour's slice to the face colour.
    EXPECT_EQ(FaceAt(form, 105), Vb(0xC0C0FF)) << "3 to 4 o'clock";
    EXPECT_EQ(FaceAt(form, 75), Vb(0x004000)) << "2 to 3 o'clock, painted back";
    EXPECT_EQ(FaceAt(form, 135), Vb(0x004000)) << "4 to 5 o'clock";
}

TEST_F(AnalogClockFace, AtNoonSharpNothingIsShadedAndASecondLaterTheFirstHourIs)
{
    Form88 &form = openClock();
    QTest::mouseClick(form.Command11, Qt::LeftButton);
    clock.set(QDateTime(QDate(2024, 4, 1), QTime(12, 0)));
    form.Timer1->Tick();
    EXPECT_EQ(FaceAt(form, 15), Vb(0x004000));
    // One second past noon the first slice, 0°–30° from 12, must turn pink at 15°.
    clock.advanceSeconds(1);
    form.Timer1->Tick();
    EXPECT_EQ(FaceAt(form, 15), Vb(0xC0C0FF));
}

TEST_F(AnalogClockFace, WithShadingOffTheFaceIsPlain)
{
    Form88 &form = openClock();
    QTest::mouseClick(form.Command11, Qt::LeftButton);
    form.Timer1->Tick();
    ASSERT_EQ(FaceAt(form, 105), Vb(0xC0C0FF));
    QTest::mouseClick(form.Command11, Qt::LeftButton);
    form.Timer1->Tick();
    const QImage face = form.surface().image();
    const QRgb green = Vb(0x004000).rgb();
    // Every pixel is checked, not one angle, so no pink left by the earlier tick can survive
    // shading being switched off.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            ASSERT_EQ(face.pixel(x, y), green) << x << ", " << y;
}

} // namespace
