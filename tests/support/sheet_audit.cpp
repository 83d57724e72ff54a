#include "support/sheet_audit.h"

#include "common/drawing/arc.h"
#include "common/fit_to_room.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {

namespace {

// A device pixel of rounding either way is not a breach.
constexpr double PixelTolerance = 1.0;
// Two texts whose line boxes meet keep at least this share of the smaller one's line height
// between their inks: closer, they read as one ("(10)3×1＝"). Dots of a figure only must not
// touch.
constexpr double InkGapShare = 0.2;
// Texts are measured this many times their size, where a screen pixel is a small part of a glyph.
constexpr double OutlineScale = 20;
// Points along a drawn arc when its extent is measured.
constexpr int ArcSamples = 72;

// Device pixels per unit of the surface's current scale, along x.
double PixelsPerUnit(rt::Surface &surface)
{
    return std::fabs(surface.ToDevice(1, 0).x() - surface.ToDevice(0, 0).x());
}

// Sets a text record's font on the surface for as long as it lives, then puts the surface's own
// font back.
class RecordFont {
public:
    RecordFont(rt::Surface &surface, const rt::DrawRecord &text)
        : m_surface(surface), m_name(surface.FontName()), m_size(surface.FontSize()), m_bold(surface.FontBold())
    {
        surface.SetFontName(text.fontName);
        surface.SetFontSize(text.fontSize);
        surface.SetFontBold(text.fontBold);
    }
    RecordFont(const RecordFont &) = delete;
    RecordFont &operator=(const RecordFont &) = delete;
    ~RecordFont()
    {
        m_surface.SetFontName(m_name);
        m_surface.SetFontSize(m_size);
        m_surface.SetFontBold(m_bold);
    }

private:
    rt::Surface &m_surface;
    QString m_name;
    double m_size;
    bool m_bold;
};

// A text without the blanks at its end, which print nothing.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The ink of a text: where its glyphs put black, not the whole line box with its leading (a
// fraction's bar stands between numerator and denominator whose line boxes overlap it).
QRectF TextExtent(rt::Surface &surface, const rt::DrawRecord &text)
{
    const RecordFont recordFont(surface, text);
    // Blanks at either end print nothing: the ink begins after the leading ones.
    const QString visible = WithoutTrailingBlanks(text.text);
    qsizetype leading = 0;
    while (leading < visible.size() && visible.at(leading).isSpace())
        ++leading;
    // The outlines, measured large and unhinted: a glyph's box at screen size is rounded to
    // whole screen pixels, several device pixels at 600 dpi.
    QFont font = surface.CurrentFont();
    font.setPointSizeF(font.pointSizeF() * OutlineScale);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const double pixelsPerMetric =
        surface.TextWidth(visible) * PixelsPerUnit(surface) / std::max(metrics.horizontalAdvance(visible), 1e-9);
    QPainterPath outline;
    outline.addText(metrics.horizontalAdvance(visible.left(leading)), 0, font, visible.mid(leading));
    const QRectF ink = outline.boundingRect();
    const QPointF lineTop = text.toDevice.map(text.points.at(0));
    return QRectF(lineTop + QPointF(ink.left(), metrics.ascent() + ink.top()) * pixelsPerMetric,
                  ink.size() * pixelsPerMetric);
}

QRectF CircleExtent(const rt::DrawRecord &circle)
{
    const QPointF centre = circle.toDevice.map(circle.points.at(0));
    const rt::EllipseRadii radii =
        rt::ResolveRadii(circle.radius, circle.aspect, circle.toDevice.m11(), circle.toDevice.m22());
    const rt::ArcSweep sweep = rt::ResolveArcSweep(circle.start, circle.end);
    QPolygonF drawn;
    if (sweep.radiusToStart || sweep.radiusToEnd)
        drawn << centre;
    for (int i = 0; i <= ArcSamples; ++i) {
        const double angle = sweep.startRadians + sweep.spanRadians * i / ArcSamples;
        drawn << centre + QPointF(radii.x * std::cos(angle), -radii.y * std::sin(angle));
    }
    return drawn.boundingRect();
}

QRectF PointsExtent(const rt::DrawRecord &record)
{
    QPolygonF points;
    for (const QPointF &point : record.points)
        points << record.toDevice.map(point);
    return points.boundingRect();
}

bool Visible(const rt::DrawRecord &record)
{
    if (record.kind != rt::DrawKind::Text)
        return record.kind != rt::DrawKind::Clear && record.kind != rt::DrawKind::NewPage;
    return std::any_of(record.text.begin(), record.text.end(), [](QChar c) { return !c.isSpace(); });
}

QString Describe(const rt::DrawRecord &record)
{
    switch (record.kind) {
    case rt::DrawKind::Text: return QStringLiteral("text \"%1\" at %2 pt").arg(record.text).arg(record.fontSize);
    case rt::DrawKind::Circle: return QStringLiteral("circle of radius %1").arg(record.radius);
    case rt::DrawKind::Line: return QStringLiteral("line");
    case rt::DrawKind::Box:
    case rt::DrawKind::FilledBox: return QStringLiteral("box");
    case rt::DrawKind::Polyline: return QStringLiteral("polyline");
    case rt::DrawKind::Point: return QStringLiteral("point");
    default: return QStringLiteral("picture");
    }
}

QString Where(const QRectF &box)
{
    return QStringLiteral("(%1, %2)-(%3, %4) px")
        .arg(box.left(), 0, 'f', 0)
        .arg(box.top(), 0, 'f', 0)
        .arg(box.right(), 0, 'f', 0)
        .arg(box.bottom(), 0, 'f', 0);
}

bool Inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - PixelTolerance && inner.top() >= outer.top() - PixelTolerance &&
           inner.right() <= outer.right() + PixelTolerance && inner.bottom() <= outer.bottom() + PixelTolerance;
}

bool Overlap(const QRectF &a, const QRectF &b)
{
    return a.left() + PixelTolerance < b.right() && b.left() + PixelTolerance < a.right() &&
           a.top() + PixelTolerance < b.bottom() && b.top() + PixelTolerance < a.bottom();
}

// The line box of a text's visible part, which holds its ink: quick to measure, so that the
// ink is measured only where line boxes meet or reach beyond the page.
QRectF LineBox(rt::Surface &surface, const rt::DrawRecord &text)
{
    const RecordFont recordFont(surface, text);
    const QString visible = WithoutTrailingBlanks(text.text);
    const double perUnit = PixelsPerUnit(surface);
    const QSizeF size(surface.TextWidth(visible) * perUnit, surface.TextHeight(visible) * perUnit);
    return QRectF(text.toDevice.map(text.points.at(0)), size);
}

struct AuditedText {
    const rt::DrawRecord *record;
    QRectF lineBox;
    bool mark; // a dot of a figure
    std::optional<QRectF> ink;

    const QRectF &Ink(rt::Surface &surface)
    {
        if (!ink)
            ink = TextExtent(surface, *record);
        return *ink;
    }
};

// The distance between two boxes; negative where they overlap (by the smaller overlap).
double Gap(const QRectF &a, const QRectF &b)
{
    const double across = std::max(a.left() - b.right(), b.left() - a.right());
    const double down = std::max(a.top() - b.bottom(), b.top() - a.bottom());
    return std::max(across, down);
}

// Whether two texts read as one: their line boxes meet and their inks are closer than the gap
// that keeps them apart.
bool Touch(rt::Surface &surface, AuditedText &a, AuditedText &b)
{
    if (!Overlap(a.lineBox, b.lineBox))
        return false;
    const double least = a.mark || b.mark ? PixelTolerance
                                          : InkGapShare * std::min(a.lineBox.height(), b.lineBox.height());
    return Gap(a.Ink(surface), b.Ink(surface)) < least;
}

} // namespace

QRectF DeviceExtent(rt::Surface &surface, const rt::DrawRecord &record)
{
    switch (record.kind) {
    case rt::DrawKind::Text: return TextExtent(surface, record);
    case rt::DrawKind::Circle: return CircleExtent(record);
    default: return PointsExtent(record);
    }
}

std::vector<QString> PageFaults(rt::Surface &surface, const rt::DrawingLog &page, QSizeF printablePixels,
                                const QStringList &figureMarks)
{
    const QRectF printable(QPointF(0, 0), printablePixels);
    std::vector<QString> faults;
    std::vector<AuditedText> texts;
    for (const rt::DrawRecord &record : page.records()) {
        if (!Visible(record))
            continue;
        if (record.kind != rt::DrawKind::Text) {
            const QRectF extent = DeviceExtent(surface, record);
            if (!Inside(extent, printable))
                faults.push_back(Describe(record) + QStringLiteral(" leaves the printable area: ") + Where(extent));
            continue;
        }
        AuditedText text{&record, LineBox(surface, record), figureMarks.contains(record.text), std::nullopt};
        if (!Inside(text.lineBox, printable) && !Inside(text.Ink(surface), printable))
            faults.push_back(Describe(record) + QStringLiteral(" leaves the printable area: ") + Where(text.Ink(surface)));
        if (!text.mark && record.fontSize < rt::LegibleFloorPoints)
            faults.push_back(Describe(record) + QStringLiteral(" is under the legible floor"));
        for (AuditedText &other : texts) {
            if (Touch(surface, text, other))
                faults.push_back(Describe(*other.record) + QStringLiteral(" ") + Where(other.Ink(surface)) +
                                 QStringLiteral(" and ") + Describe(record) + QStringLiteral(" ") +
                                 Where(text.Ink(surface)) + QStringLiteral(" touch"));
        }
        texts.push_back(std::move(text));
    }
    return faults;
}

} // namespace testsupport
