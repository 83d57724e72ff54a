/*
 * Reads a strip's denominator through DenominatorRange, builds its caption and colour, and places
 * the upright strip's ticks and width.
 */
#include "tools/papers/fraction_strip.h"

#include "common/colors.h"
#include "common/numbers.h"


namespace papers {

std::optional<short> StripDenominatorOf(const QString &text)
{
    const std::optional<double> number = DenominatorRange.Read(text);
    if (!number)
        return std::nullopt;
    return static_cast<short>(*number);
}

QString StripCaption(const QString &text) { return QStringLiteral("1/") + text; }

QColor StripColour(quint32 colour) { return rt::FromVbColor(colour); }

QColor ToggledStripColour(const QColor &colour)
{
    // Only RGB is compared, so alpha is ignored; green becomes pink, and any other colour becomes
    // green.
    return StripColour(colour.rgb() == StripColour(StripGreen).rgb() ? StripPink : StripGreen);
}

namespace upright_strip {

// Example: for n = 4, tick 2 stands at 120 + 2 × 2500 / 4 = 1370.
double TickY(int i, int n) { return Top + i * Length / n; }

bool TickShown(int i, int n) { return i <= n; }

double WidthFor(int bandWidth, int sliderMax) { return bandWidth * 2000.0 / sliderMax; }

} // namespace upright_strip

} // namespace papers
