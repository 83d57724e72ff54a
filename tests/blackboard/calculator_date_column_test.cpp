// The calculator's date column as the screen shows it: on every weekday of a date of two-digit
// month and day, at its opening size and at the sizes the teacher drags it to, the column stands
// whole above the chalk tray, nothing of it (its green, its figures) drawn over the tray's band.

#include "calculator_window_fixture.h"

#include "support/shown_whole.h"

#include <string>

namespace {

using calculatortest::CalculatorTest;

// The pixels of the tray's band under the date column that are not the tray's own colours.
int ColumnPixelsOnTheTray(Form202 &form)
{
    const QImage drawn = form.client()->grab().toImage();
    const QRect tray = form.Label13->geometry().intersected(drawn.rect());
    const QColor brown(128, 64, 0);
    const QColor orange(255, 128, 0);
    int stray = 0;
    for (rt::Label *date : {form.Label5, form.Label8, form.Label9, form.Label11, form.Label15}) {
        for (int y = tray.top(); y <= tray.bottom(); ++y) {
            for (int x = date->geometry().left(); x <= date->geometry().right(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                stray += c != brown && c != orange;
            }
        }
    }
    return stray;
}

TEST_F(CalculatorTest, TheDateColumnStandsWholeAboveTheChalkTrayOnEveryWeekday)
{
    // Monday 22 to Sunday 28 December: the longest month and day.
    for (int day = 22; day <= 28; ++day) {
        const rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2025, 12, day), QTime(9, 0))};
        Form202 &form = rt::Windows::show<Form202>();
        const double opening = form.OuterHeight();
        for (const double height : {opening, opening - 1500, opening + 3000}) {
            form.setOuterHeight(height);
            const std::string at = form.Label15->Caption().toStdString() + " at " + std::to_string(int(height));
            EXPECT_EQ(ColumnPixelsOnTheTray(form), 0) << at;
            EXPECT_TRUE(testsupport::ShowsWholeCaption(*form.Label15)) << at;
        }
        rt::Windows::unload<Form202>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
