#include "common/colors.h"

#include <QGuiApplication>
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

} // namespace rt
