// The clock windows in the program's fonts show every value whole: each city of the world
// clock with its time difference inside the window, and the timer's "早回り" box on black.

#include "tools/clocks/analog_clock_window.h"
#include "tools/clocks/clock_face_window.h"
#include "tools/clocks/world_clock.h"

#include "support/program_fonts.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"

#include <algorithm>

namespace {

class ClockWindowsLegible : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;
};

// The width of the widest line of a caption's glyphs.
int WidestLine(const QLabel &label)
{
    int widest = 0;
    for (const QString &line : label.text().split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(label.font()).tightBoundingRect(line).width());
    return widest;
}

TEST_F(ClockWindowsLegible, EveryCityShowsWholeInsideTheWindow)
{
    Form8 &form = rt::Windows::show<Form8>();
    form.Command3->click(); // the world clock
    const std::vector<clocks::City> &cities = clocks::WorldCities();
    for (int index = 0; index < static_cast<int>(cities.size()); ++index) {
        SCOPED_TRACE(cities[index].name.toStdString());
        form.Combo1->setListIndex(index);
        // a long name may run on to a second line before its bracket
        ASSERT_TRUE(QString(form.Label3->Caption()).remove(QStringLiteral("\r\n")).startsWith(cities[index].name));
        EXPECT_TRUE(form.client()->rect().contains(form.Label3->geometry()))
            << form.Label3->geometry().right() << " past " << form.client()->width();
        // Anti-aliasing may take away a faint column at either end.
        EXPECT_GE(testsupport::CaptionInk(*form.Label3).width(), WidestLine(*form.Label3) - 2) << "no line wrapped";
    }
    form.Combo1->setListIndex(0);
    EXPECT_EQ(form.Label3->FontSize(), 9.75) << "a short name keeps the label's type";
}

TEST_F(ClockWindowsLegible, TheFastCountBoxShowsOnBlackWhileOff)
{
    Form88 &form = rt::Windows::show<Form88>();
    testsupport::Click(form.Command9); // the timer
    ASSERT_EQ(form.Check1->Value(), 0);
    EXPECT_TRUE(testsupport::IndicatorInside(*form.Check1));
    EXPECT_TRUE(testsupport::IndicatorStandsOut(*form.Check1));
}

} // namespace
