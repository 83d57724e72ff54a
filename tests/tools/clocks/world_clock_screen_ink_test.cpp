// The world clock as the screen shows it at every city of its list: the city label, the dates
// and the times stand by their whole boxes, frame included, clear of both dials' numerals,
// dots, rims and centre pictures (support/screen_audit.h), at the widest readings and with the
// summer time's picture.

#include "tools/clocks/clock_face_window.h"

#include "support/program_fonts.h"
#include "support/screen_audit.h"
#include "support/tool_window_test.h"

#include <string>
#include <vector>

namespace {

class WorldClockScreenInk : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;
    // Two-digit months and days and an afternoon hour: the widest readings on both dials.
    rt::Installed<rt::FixedClock> clock{QDateTime(QDate(2024, 12, 28), QTime(22, 50, 55))};
};

std::string Faults(const std::vector<std::string> &faults)
{
    std::string text;
    for (size_t i = 0; i < faults.size() && i < 10; ++i)
        text += "\n  " + faults[i];
    return text;
}

// Every city: its label and what stands near it; the whole window at the cities of the longest
// names and with the summer time's picture.
TEST_F(WorldClockScreenInk, EveryCityOfTheList)
{
    Form8 &form = rt::Windows::show<Form8>();
    testsupport::Click(form.Command3); // the world clock
    form.Timer1->Tick();
    const int cities = form.Combo1->ListCount();
    ASSERT_GT(cities, 0);
    // The label against the dial at every city; the hands, which yield over a caption as the
    // next second draws them, are judged with the whole window below.
    const std::vector<rt::Line *> hands = {form.Ji, form.Hun, form.Byou, form.Ji2, form.Hun2, form.Byou2};
    for (rt::Line *hand : hands)
        hand->setVisible(false);
    std::vector<int> longest;
    for (int city = 0; city < cities; ++city) {
        form.Combo1->setListIndex(city);
        const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client(), form.Label3);
        EXPECT_TRUE(faults.empty()) << form.Combo1->List(city).toStdString() << Faults(faults);
        const int length = int(form.Combo1->List(city).size());
        if (longest.empty() || length > int(form.Combo1->List(longest.front()).size()))
            longest = {city};
        else if (length == int(form.Combo1->List(longest.front()).size()))
            longest.push_back(city);
    }
    for (rt::Line *hand : hands)
        hand->setVisible(true);
    for (const int city : longest) {
        form.Combo1->setListIndex(city);
        form.Timer1->Tick();
        const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client());
        EXPECT_TRUE(faults.empty()) << form.Combo1->List(city).toStdString() << ", the whole window" << Faults(faults);
    }
    testsupport::Click(form.Command2); // summer time: the right dial's other picture
    const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client());
    EXPECT_TRUE(faults.empty()) << "summer time" << Faults(faults);
}

} // namespace
