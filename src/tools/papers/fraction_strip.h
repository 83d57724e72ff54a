#pragma once
// The fraction strip window's arithmetic: which typed denominators a strip takes, the caption
// and colour of a strip label after an assignment, the ticks of the upright strip on the
// window and its width. No widgets.

#include "common/input_range.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace papers {

inline constexpr int StripCount = 6;
inline constexpr short LoadDenominator = 10;
inline constexpr short LoadBandWidth = 10;
inline constexpr int MaxBandWidth = 10;

// The denominator box, by its caption, and what it accepts: a whole number from 1 to 100. A
// denominator of 0 or below cuts a strip into no parts; above 100 the ticks of a 100 mm strip
// stand closer than a millimetre and print as one band.
inline const QString DenominatorCaption = QStringLiteral("分母");
inline const rt::InputRange DenominatorRange = rt::InputRange::Number(1, 100);

// The denominator a strip takes from the typed text, read through DenominatorRange (full-width
// digits too, blanks around allowed); nothing for any other text, which the strip refuses.
std::optional<short> StripDenominatorOf(const QString &text);

// A strip's caption: "1/" and the typed text as it stands.
QString StripCaption(const QString &text);

// The strip labels' two colours (&HBBGGRR); an assignment turns the first into the second
// and any other colour into the first.
inline constexpr quint32 StripGreen = 0xC0FFC0u;
inline constexpr quint32 StripPink = 0xC0C0FFu;
QColor StripColour(quint32 colour);
QColor ToggledStripColour(const QColor &colour);


// The upright strip on the window, in twips of its client area: 2500 twips tall from y 120,
// with its ticks to the left of it, from x 240 to 480.
namespace upright_strip {
inline constexpr double Top = 120;
inline constexpr double Length = 2500;
inline constexpr double TickLeft = 240;
inline constexpr double TickRight = 480;
inline constexpr int MaxTick = 10;
inline constexpr double LoadTickPitch = 250;

// Tick i (1..n) of a strip cut into n parts.
double TickY(int i, int n);
// Whether tick i (1..10) shows for a strip cut into n parts.
bool TickShown(int i, int n);
// The strip's width for a thickness setting of the slider: 0 to 2000 in steps of 200.
double WidthFor(int bandWidth, int sliderMax = MaxBandWidth);
} // namespace upright_strip

} // namespace papers
