#include "common/colors.h"

#include <QGuiApplication>
#include <cmath>
#include <algorithm>
#include <iterator>
#include <optional>

namespace rt {

namespace {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette entry standing for each system colour index (0x00..0x18).
std::optional<SystemColor> SystemColorFor(quint32 index)
{
    constexpr auto Active = QPalette::Active;
    constexpr auto Inactive = QPalette::Inactive;
    constexpr auto Disabled = QPalette::Disabled;
    static const SystemColor table[] = {
        {Active, QPalette::Button},            // 0x00 scroll bars
        {Active, QPalette::Dark},              // 0x01 desktop
        {Active, QPalette::Highlight},         // 0x02 active title bar
        {Inactive, QPalette::Highlight},       // 0x03 inactive title bar
        {Active, QPalette::Window},            // 0x04 menu background
        {Active, QPalette::Base},              // 0x05 window background
        {Active, QPalette::Shadow},            // 0x06 window frame
        {Active, QPalette::WindowText},        // 0x07 menu text
        {Active, QPalette::Text},              // 0x08 window text
        {Active, QPalette::HighlightedText},   // 0x09 active title bar text
        {Active, QPalette::Button},            // 0x0A active border
        {Inactive, QPalette::Button},          // 0x0B inactive border
        {Active, QPalette::Mid},               // 0x0C application workspace
        {Active, QPalette::Highlight},         // 0x0D highlight
        {Active, QPalette::HighlightedText},   // 0x0E highlighted text
        {Active, QPalette::Button},            // 0x0F button face
        {Active, QPalette::Dark},              // 0x10 button shadow
        {Disabled, QPalette::Text},            // 0x11 grey (disabled) text
        {Active, QPalette::ButtonText},        // 0x12 button text
        {Inactive, QPalette::HighlightedText}, // 0x13 inactive title bar text
        {Active, QPalette::Light},             // 0x14 button highlight
        {Active, QPalette::Shadow},            // 0x15 button dark shadow
        {Active, QPalette::Midlight},          // 0x16 button light
        {Active, QPalette::ToolTipText},       // 0x17 tool tip text
        {Active, QPalette::ToolTipBase},       // 0x18 tool tip background
    };
    if (index >= std::size(table))
        return std::nullopt;
    return table[index];
}

} // namespace

QColor FromVbColor(quint32 value, const QPalette &palette)
{
    if (value & SystemColorFlag) {
        const std::optional<SystemColor> system = SystemColorFor(value & ~SystemColorFlag);
        return system ? palette.color(system->group, system->role) : QColor();
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor FromVbColor(quint32 value) { return FromVbColor(value, QGuiApplication::palette()); }

namespace {

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

// The colour at lightness steps from the text's own towards black (direction -1) or white
// (+1), the first that reaches the ratio; nullopt when even black or white does not.
std::optional<QColor> ShiftedUntilLegible(const QColor &text, const QColor &background, double ratio, int direction)
{
    const QColor hsl = text.toHsl();
    constexpr int Steps = 100;
    for (int step = 1; step <= Steps; ++step) {
        const double lightness = std::clamp(hsl.lightnessF() + direction * double(step) / Steps, 0.0, 1.0);
        const QColor shifted = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (ContrastRatio(shifted, background) >= ratio)
            return shifted;
        if (lightness == 0.0 || lightness == 1.0)
            break;
    }
    return std::nullopt;
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor LegibleOn(const QColor &text, const QColor &background, double ratio)
{
    if (!text.isValid() || !background.isValid() || ContrastRatio(text, background) >= ratio)
        return text;
    const std::optional<QColor> darker = ShiftedUntilLegible(text, background, ratio, -1);
    const std::optional<QColor> lighter = ShiftedUntilLegible(text, background, ratio, +1);
    if (darker && lighter) {
        const double textLightness = text.toHsl().lightnessF();
        return std::abs(darker->toHsl().lightnessF() - textLightness) <=
                       std::abs(lighter->toHsl().lightnessF() - textLightness)
                   ? *darker
                   : *lighter;
    }
    if (darker)
        return *darker;
    if (lighter)
        return *lighter;
    // Neither way reaches it (a mid grey background): the end that comes closest.
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                         : QColor(Qt::white);
}

} // namespace rt
