#include "tools/measuring/protractor.h"

#include "common/fit_to_room.h"
#include "common/sheet_helpers.h"
#include "tools/measuring/sheet_drawing.h"

#include <QString>

namespace measuring {

namespace {

constexpr int RimWidth = 10;
constexpr int TickWidth = 5;
constexpr int SpokeWidth = 10;
constexpr double NumeralPoints = 20;
// The upper half of a rim runs counter-clockwise from 3 o'clock over the top to 9 o'clock.
constexpr double HalfRimEnd = 3.14159;

constexpr double Rims[] = {ProtractorRadius, ProtractorRadius - 200, ProtractorRadius - 400};
constexpr double FineTickInner = ProtractorRadius - 200;   // every 5 degrees
constexpr double CoarseTickInner = ProtractorRadius - 400; // every 10 degrees

// What a kind of protractor covers: directions from `first` on, clockwise as seen.
struct ProtractorSpan {
    double first;
    int fineTicks;
    int coarseTicks;
    int spokes; // every 30 degrees, the first and last of a half forming its base line
};
constexpr ProtractorSpan FullSpan{0, 72, 36, 12};
constexpr ProtractorSpan HalfSpan{180, 36, 18, 7};

// A numeral stands with its top-left corner at the rim in its direction, moved by an offset.
struct Numeral {
    const char16_t *text;
    float direction;
    QPointF offset;
    bool fullOnly;
};
constexpr Numeral Numerals[] = {
    {u"0", 0, {100, -200}, false},
    {u"90", 270, {-200, -500}, false},
    {u"180", 180, {-700, -200}, false},
    {u"270", 90, {-300, 100}, true},
};

void DrawRims(rt::Surface &surface, QPointF centre, ProtractorKind kind, double scale)
{
    surface.SetDrawWidth(RimWidth);
    for (const double radius : Rims) {
        if (kind == ProtractorKind::Full)
            surface.Circle(centre.x(), centre.y(), radius * scale, QColor(Qt::black));
        else
            surface.Circle(centre.x(), centre.y(), radius * scale, QColor(Qt::black), 0.0, HalfRimEnd);
    }
}

bool Shown(const Numeral &numeral, ProtractorKind kind) { return !numeral.fullOnly || kind == ProtractorKind::Full; }

// The top-left corner of a numeral: at the rim in its direction, moved by its offset.
QPointF NumeralPlace(const Numeral &numeral, QPointF centre, double scale)
{
    return DialPoint(centre, ProtractorRadius * scale, numeral.direction) + numeral.offset * scale;
}

void DrawNumerals(rt::Surface &surface, QPointF centre, ProtractorKind kind, double scale)
{
    surface.SetFontSize(NumeralPoints);
    for (const Numeral &numeral : Numerals) {
        if (Shown(numeral, kind))
            rt::PrintAt(surface, NumeralPlace(numeral, centre, scale), QString::fromUtf16(numeral.text));
    }
}

} // namespace

void DrawProtractor(rt::Surface &surface, QPointF centre, ProtractorKind kind, double scale)
{
    const ProtractorSpan &span = kind == ProtractorKind::Full ? FullSpan : HalfSpan;
    DrawRims(surface, centre, kind, scale);
    surface.SetDrawWidth(TickWidth);
    DrawTicks(surface, centre, span.fineTicks, span.first, 5, FineTickInner * scale, ProtractorRadius * scale);
    DrawNumerals(surface, centre, kind, scale);
    DrawTicks(surface, centre, span.coarseTicks, span.first, 10, CoarseTickInner * scale, ProtractorRadius * scale);
    surface.SetDrawWidth(SpokeWidth);
    DrawTicks(surface, centre, span.spokes, span.first, 30, 0, ProtractorRadius * scale);
}

QRectF ProtractorExtent(rt::Surface &surface, QPointF centre, ProtractorKind kind, double scale)
{
    const double radius = ProtractorRadius * scale;
    const double below = kind == ProtractorKind::Full ? radius : 0;
    QRectF extent(QPointF(centre.x() - radius, centre.y() - radius), QPointF(centre.x() + radius, centre.y() + below));
    surface.SetFontSize(NumeralPoints);
    for (const Numeral &numeral : Numerals) {
        if (Shown(numeral, kind))
            extent |= rt::TextExtent(surface, NumeralPlace(numeral, centre, scale), QString::fromUtf16(numeral.text));
    }
    return extent;
}

} // namespace measuring
