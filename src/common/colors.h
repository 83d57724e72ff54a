#pragma once
// Colours written as &HBBGGRR (blue in the high byte). Values from &H80000000 up
// name system colours (&H800000nn, nn the system colour index), which follow the
// application's palette.

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace rt {

inline constexpr quint32 SystemColorFlag = 0x80000000u;

// Common system colours.
inline constexpr quint32 VbButtonFace = 0x8000000Fu;
inline constexpr quint32 VbWindowBackground = 0x80000005u;
inline constexpr quint32 VbWindowText = 0x80000008u;
inline constexpr quint32 VbButtonText = 0x80000012u;
inline constexpr quint32 VbButtonShadow = 0x80000010u;
inline constexpr quint32 VbHighlight = 0x8000000Du;

// The named colours as &HBBGGRR values.
inline constexpr quint32 VbBlack = 0x000000u;
inline constexpr quint32 VbRed = 0x0000FFu;
inline constexpr quint32 VbGreen = 0x00FF00u;
inline constexpr quint32 VbYellow = 0x00FFFFu;
inline constexpr quint32 VbBlue = 0xFF0000u;
inline constexpr quint32 VbMagenta = 0xFF00FFu;
inline constexpr quint32 VbCyan = 0xFFFF00u;
inline constexpr quint32 VbWhite = 0xFFFFFFu;
inline constexpr quint32 VbGrey = 0xC0C0C0u;

// The &HBBGGRR value of red, green and blue; each part is held to 0..255.
constexpr quint32 RGB(int red, int green, int blue)
{
    auto part = [](int v) { return static_cast<quint32>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return part(red) | (part(green) << 8) | (part(blue) << 16);
}

// The colour of an &HBBGGRR value or a system colour of the given palette.
// An unknown system colour index gives an invalid QColor.
QColor FromVbColor(quint32 value, const QPalette &palette);
// The same against the application's palette.
QColor FromVbColor(quint32 value);

// The contrast of two colours as their relative luminances give it: from 1 (the same
// lightness) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// The least text contrast on screen: a text and its background differ at least this much.
inline constexpr double LegibleContrast = 3.0;
// The contrast a control's text colour must have on its background to stand as asked for, and
// that a mended colour is given: above the least, as a text's antialiased strokes are drawn
// paler than its colour and must still reach LegibleContrast as drawn.
inline constexpr double MendedContrast = 4.5;

// The text colour, darkened or lightened within its hue as little as needed for a contrast of
// `ratio` with the background (whichever way needs the smaller change that gets there); the
// colour itself where it already reaches it.
QColor LegibleOn(const QColor &text, const QColor &background, double ratio = LegibleContrast);

} // namespace rt
