// The triangle-number cards' instructions read well on the window's light grey face: dark
// enough for the contrast of ordinary text, and still cyan.

#include "tools/drills/triangle_cards_window.h"

#include "common/colors.h"
#include "support/tool_window_test.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of a colour on the screen (sRGB).
double Luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// How much lighter the lighter colour is than the darker one, from 1 (the same) to 21.
double Contrast(const QColor &one, const QColor &other)
{
    const double lighter = std::max(Luminance(one), Luminance(other));
    const double darker = std::min(Luminance(one), Luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

class TriangleInstructionsLegible : public testsupport::ToolWindowTest {};

TEST_F(TriangleInstructionsLegible, DarkCyanOnTheWindowsFace)
{
    Form20 &form = rt::Windows::show<Form20>();
    ASSERT_TRUE(form.Label5->Transparent()) << "the instructions stand on the window's face";
    const QColor text = form.Label5->ForeColor();
    const QColor face = form.BackColor();
    EXPECT_EQ(face, rt::FromVbColor(rt::VbButtonFace));
    EXPECT_GE(Contrast(text, face), 4.5) << text.name().toStdString() << " on " << face.name().toStdString();
    EXPECT_NEAR(text.hslHueF() * 360, 180, 15) << "cyan-toned";
    EXPECT_LT(text.red(), text.green() / 2);
}

} // namespace
