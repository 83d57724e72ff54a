// The はかり window's dial as the screen shows it, measured as its sheet is: on every
// graduation, with the needle at every twentieth of the full scale (every 50 g of 1000 g), the
// needle keeps clear of the graduation's caption and of the reading, the blanks between their
// words included.

#include "tools/measuring/weighing_scale_window.h"

#include "support/program_fonts.h"
#include "support/screen_audit.h"
#include "support/tool_window_test.h"

#include <string>

namespace {

class WeighingScaleScreenInk : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;
};

TEST_F(WeighingScaleScreenInk, TheNeedleRunsIntoNoTextAtAnyWeight)
{
    Form9 &form = rt::Windows::show<Form9>();
    const struct {
        rt::OptionButton *option;
        int fullScale;
    } graduations[] = {{form.Option4, 1000}, {form.Option5, 2000}, {form.Option6, 10000}};
    for (const auto &graduation : graduations) {
        testsupport::Click(graduation.option);
        for (rt::OptionButton *kind : {form.Option1, form.Option3}) {
            testsupport::Click(kind);
            for (int twentieths = 0; twentieths <= 20; ++twentieths) {
                const std::string weight = std::to_string(graduation.fullScale * twentieths / 20);
                form.Text1->setText(QString::fromStdString(weight));
                testsupport::Click(form.Command3); // draws the dial again, registering nothing
                const std::vector<std::string> faults = testsupport::ScreenInkFaults(*form.client());
                std::string text;
                for (const std::string &fault : faults)
                    text += "\n  " + fault;
                EXPECT_TRUE(faults.empty()) << weight << " g of " << graduation.fullScale << " g" << text;
            }
        }
    }
}

} // namespace
