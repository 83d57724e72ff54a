/*
 * Checks rt's colour conversions. FromVbColor turns packed integers with red in the low byte and
 * blue in the high byte into QColors, and RGB packs components into the same layout. System values
 * such as 0x80000007 map to palette roles, taken from a given palette or else the application's,
 * while 0x80000040 gives an invalid colour. ContrastRatio runs from 1 for equal colours to 21 for
 * black against white. LegibleOn moves a text colour's lightness within its hue just far enough to
 * reach LegibleContrast against its background.
 */
#include "common/colors.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Red is the low byte, green the middle byte and blue the high byte: 0xFFC0C0 gives red 0xC0 =
// 192, green 0xC0 = 192 and blue 0xFF = 255.
TEST(Colors, BlueIsTheHighByte)
{
    const struct {
        quint32 value;
        QColor expected;
    } cases[] = {
        {0xFFC0C0, QColor(192, 192, 255)},
        {0xC0C000, QColor(0, 192, 192)},
        {0x008000, QColor(0, 128, 0)},
        {0x0000FFFF, QColor(255, 255, 0)},
        {0x000000, QColor(0, 0, 0)},
        {0xFFFFFF, QColor(255, 255, 255)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::FromVbColor(c.value), c.expected) << std::hex << c.value;
}

TEST(Colors, RgbBuildsTheSameNotation)
{
    EXPECT_EQ(rt::RGB(192, 192, 255), 0xFFC0C0u);
    EXPECT_EQ(rt::RGB(255, 0, 0), 0x0000FFu);
    // Out-of-range parts are clamped before packing: red 300 becomes 0xFF in the low byte, green
    // -5 becomes 0, and blue 16 becomes 0x10 in the high byte, giving 0x1000FF.
    EXPECT_EQ(rt::RGB(300, -5, 16), 0x1000FFu);
    EXPECT_EQ(rt::FromVbColor(rt::RGB(12, 34, 56)), QColor(12, 34, 56));
}

TEST(Colors, SystemColoursFollowThePalette)
{
    QPalette palette;
    const QPalette::ColorRole roles[] = {QPalette::Button, QPalette::Base, QPalette::Text, QPalette::ButtonText,
                                         QPalette::Dark, QPalette::Highlight, QPalette::WindowText};
    // Each role gets a distinct colour, 20 apart in red, so a value mapped to the wrong role shows
    // up as a mismatch.
    int shade = 10;
    for (QPalette::ColorRole role : roles) {
        palette.setColor(role, QColor(shade, 255 - shade, 0)); // all different
        shade += 20;
    }

    const struct {
        quint32 value;
        QPalette::ColorRole role;
    } cases[] = {
        {rt::VbButtonFace, QPalette::Button},       {rt::VbWindowBackground, QPalette::Base},
        {rt::VbWindowText, QPalette::Text},         {rt::VbButtonText, QPalette::ButtonText},
        {rt::VbButtonShadow, QPalette::Dark},       {rt::VbHighlight, QPalette::Highlight},
        {0x80000007u, QPalette::WindowText},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::FromVbColor(c.value, palette), palette.color(c.role)) << std::hex << c.value;

    // Without a palette argument, the application's palette is used.
    EXPECT_EQ(rt::FromVbColor(rt::VbWindowBackground), QGuiApplication::palette().color(QPalette::Base));
    EXPECT_FALSE(rt::FromVbColor(0x80000040u, palette).isValid());
}

TEST(Colors, ContrastRatioRunsFromOneToTwentyOne)
{
    EXPECT_NEAR(rt::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(rt::ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9) << "either way round";
    EXPECT_NEAR(rt::ContrastRatio(QColor(192, 192, 192), QColor(192, 192, 192)), 1.0, 1e-9);
    // Pure green on mid grey reaches only about 1.33, which the first legibility case starts from.
    EXPECT_NEAR(rt::ContrastRatio(QColor(0, 255, 0), QColor(192, 192, 192)), 1.33, 0.01);
}

// A text colour short of 3 : 1 on its background is darkened or lightened within its hue, as
// little as gets there; a colour that reaches it already is kept.
TEST(Colors, LegibleOnKeepsTheHueAndReachesThreeToOne)
{
    const struct {
        QColor text, back;
        bool darker;
    } cases[] = {
        {QColor(0, 255, 0), QColor(192, 192, 192), true},   // green captions on grey
        {QColor(255, 0, 0), QColor(0, 255, 0), true},       // red letters on green
        {QColor(128, 0, 0), QColor(0, 0, 0), false},        // dark red on black
        {QColor(255, 150, 200), QColor(255, 255, 255), true}, // a pink hint on white
        {QColor(0, 255, 255), QColor(192, 192, 192), true}, // cyan on grey
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.back.name().toStdString());
        // Each pair must start short of LegibleContrast, or the checks on how far and which way
        // the colour moved would test nothing.
        ASSERT_LT(rt::ContrastRatio(c.text, c.back), rt::LegibleContrast);
        const QColor legible = rt::LegibleOn(c.text, c.back);
        EXPECT_GE(rt::ContrastRatio(legible, c.back), rt::LegibleContrast);
        // The result stays within 0.5 of the threshold, so the colour is changed only as far as it
        // needs to be.
        EXPECT_LT(rt::ContrastRatio(legible, c.back), rt::LegibleContrast + 0.5) << "no further than needed";
        EXPECT_NEAR(legible.toHsl().hslHueF(), c.text.toHsl().hslHueF(), 0.01);
        // Light text on a lighter background gets darker; dark red on black gets lighter.
        EXPECT_EQ(legible.toHsl().lightnessF() < c.text.toHsl().lightnessF(), c.darker);
    }
    // Colours that already reach the threshold come back unchanged.
    EXPECT_EQ(rt::LegibleOn(Qt::black, QColor(0, 255, 0)), QColor(Qt::black));
    EXPECT_EQ(rt::LegibleOn(QColor(255, 255, 0), QColor(0, 128, 0)), QColor(255, 255, 0));
}

} // namespace
