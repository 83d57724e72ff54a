// The clock windows' dials as the screen shows them, measured as sheets are: in the modes of
// the analog clock, at its opening size and enlarged, and on both dials of the 時計 window and its
// world clock, no numeral, dot, hand, rim, read-out or control runs into a numeral's glyphs; and
// every ring of numerals stands on one circle.

#include "tools/clocks/analog_clock_window.h"
#include "tools/clocks/clock_face_window.h"

#include "support/circle_fit.h"
#include "support/program_fonts.h"
#include "support/rendered_ink_gap.h"
#include "support/screen_audit.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"

#include <QLineF>
#include <cmath>
#include <string>

namespace {

class ClockScreenInk : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;
    // The minute hand on 「10」's place, the second hand on 「11」's.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 4, 1), QTime(10, 50, 55))};
};

std::string Faults(const std::vector<std::string> &faults)
{
    std::string text;
    for (size_t i = 0; i < faults.size() && i < 30; ++i)
        text += "\n  " + faults[i];
    return text;
}

// The centre of a caption's glyph ink, in its parent's pixels.
QPointF GlyphCentre(QLabel &label)
{
    const QRect ink = testsupport::CaptionInk(label);
    return QRectF(ink).center() + label.pos();
}

void ExpectRingsRound(const rt::ControlArray<rt::Label> &ring, int count, const std::string &what)
{
    std::vector<QPointF> centres;
    for (int i = 1; i <= count; ++i) {
        if (ring[i] && ring[i]->isVisibleTo(ring[i]->parentWidget()))
            centres.push_back(GlyphCentre(*ring[i]));
    }
    if (centres.size() < 3u)
        return;
    // Half a pixel of rounding of each place, and a pixel of hinting.
    EXPECT_LE(testsupport::StrayFromCircle(centres), 1.5) << what << ": pixels off their circle";
}

void ExpectDialsClean(Form88 &form, const std::string &what)
{
    const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client());
    EXPECT_TRUE(faults.empty()) << what << Faults(faults);
    ExpectRingsRound(form.Suuji, 12, what + ", hour numerals");
    ExpectRingsRound(form.Suuji2, 60, what + ", minute numerals");
}

TEST_F(ClockScreenInk, AnalogClockInEveryModeAtItsOpeningSizeAndEnlarged)
{
    for (const double outer : {5800.0, 13500.0}) {
        const std::string size = outer == 5800 ? "opening size" : "900 x 900";
        Form88 &form = rt::Windows::show<Form88>();
        form.setOuterHeight(outer);
        form.setOuterWidth(outer);
        ExpectDialsClean(form, size + ", opening");
        // Each mode with its walking marker in both steps.
        const auto expectModeClean = [&](rt::CommandButton *mode, const std::string &what) {
            testsupport::Click(mode);
            form.Timer1->Tick();
            for (int step = 0; step < 2; ++step) {
                form.Timer3->Tick();
                ExpectDialsClean(form, size + ", " + what);
            }
        };
        expectModeClean(form.Command8, "時計");
        expectModeClean(form.Command12, "何時でしょう");
        expectModeClean(form.Command9, "タイマー");
        rt::Windows::unload<Form88>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A numeral whose digits stand close is read whole: the second hand on 「11」 at 900 x 900 shows
// nowhere within the box of its digits, where it would read as a stroke (「lN」).
TEST_F(ClockScreenInk, HandYieldsOverANumeralOfCloseDigitsAsOne)
{
    Form88 &form = rt::Windows::show<Form88>();
    form.setOuterHeight(13500);
    form.setOuterWidth(13500);
    testsupport::Click(form.Command8); // the clock
    form.Timer1->Tick();
    QLabel &eleven = *form.Suuji[11];
    ASSERT_EQ(eleven.text(), QStringLiteral("11"));
    const QRect box = testsupport::CaptionInk(eleven).translated(eleven.pos());
    int handPixels = 0;
    for (rt::Line *hand : {form.Ji, form.Hun, form.Byou}) {
        const QImage ink = testsupport::InkAlone(*hand, box);
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                handPixels += qAlpha(ink.pixel(x, y)) >= 128;
    }
    EXPECT_EQ(handPixels, 0);
}

TEST_F(ClockScreenInk, ClockFaceWindow)
{
    Form8 &form = rt::Windows::show<Form8>();
    const auto expectClean = [&](const std::string &what) {
        const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client());
        EXPECT_TRUE(faults.empty()) << what << Faults(faults);
        ExpectRingsRound(form.Suuji, 12, what + ", left dial");
        ExpectRingsRound(form.Suuji2, 12, what + ", right dial");
    };
    expectClean("時計");
    form.Combo2->setListIndex(9); // 10 o'clock: the hour hand on 「10」
    expectClean("時計 at 10 o'clock");
    testsupport::Click(form.Command3); // the world clock: the read-outs "am 10:50:55" on the dials
    form.Timer1->Tick();
    expectClean("世界時計");
}

} // namespace
