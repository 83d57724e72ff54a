#include "common/glyph_outline.h"

#include "common/fit_to_room.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QLineF>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace rt {

namespace {

// The outlines are taken this many times the type size: at a small size a glyph's outline
// is hinted to whole pixels.
constexpr double OutlineScale = 20;
// The room one text keeps from another, as a share of the line height.
constexpr double TextGapShare = 0.2;

} // namespace

QPainterPath GrownOutline(const QPainterPath &outline, double clearance)
{
    if (clearance <= 0)
        return outline;
    QPainterPathStroker border;
    border.setWidth(2 * clearance);
    border.setJoinStyle(Qt::RoundJoin);
    border.setCapStyle(Qt::RoundCap);
    return outline.united(border.createStroke(outline)).simplified();
}

namespace {

// Where the segment crosses the edges of the area, as fractions of its way from `from`.
std::vector<double> Crossings(QPointF from, QPointF to, const QPainterPath &area)
{
    std::vector<double> cuts;
    const QLineF segment(from, to);
    for (const QPolygonF &polygon : area.toSubpathPolygons()) {
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QLineF edge(polygon.at(i), polygon.at((i + 1) % polygon.size()));
            QPointF at;
            if (segment.intersects(edge, &at) != QLineF::BoundedIntersection)
                continue;
            const QPointF along = to - from;
            cuts.push_back(QPointF::dotProduct(at - from, along) / QPointF::dotProduct(along, along));
        }
    }
    return cuts;
}

} // namespace

std::vector<SegmentSpan> PartsOutsideAreas(QPointF from, QPointF to, const std::vector<QPainterPath> &areas)
{
    std::vector<double> cuts{0, 1};
    for (const QPainterPath &area : areas) {
        const std::vector<double> crossings = Crossings(from, to, area);
        cuts.insert(cuts.end(), crossings.begin(), crossings.end());
    }
    std::sort(cuts.begin(), cuts.end());
    const auto inside = [&](QPointF point) {
        return std::any_of(areas.begin(), areas.end(), [&](const QPainterPath &area) { return area.contains(point); });
    };
    std::vector<SegmentSpan> parts;
    for (size_t i = 1; i < cuts.size(); ++i) {
        const double enter = std::clamp(cuts[i - 1], 0.0, 1.0);
        const double leave = std::clamp(cuts[i], 0.0, 1.0);
        if (leave <= enter || inside(from + (to - from) * ((enter + leave) / 2)))
            continue;
        if (!parts.empty() && parts.back().leave >= enter)
            parts.back().leave = leave;
        else
            parts.push_back({enter, leave});
    }
    return parts;
}

QPainterPath TextGlyphOutline(const Surface &surface, QPointF at, const QString &text)
{
    QFont font = surface.CurrentFont();
    font.setPointSizeF(font.pointSizeF() * OutlineScale);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    QPainterPath outline;
    outline.addText(0, metrics.ascent(), font, text);
    const QRectF line = TextExtent(surface, at, text);
    const double perX = line.width() / std::max(metrics.horizontalAdvance(text), 1e-9);
    const double perY = line.height() / std::max(metrics.height(), 1e-9);
    return QTransform::fromTranslate(at.x(), at.y()).scale(perX, perY).map(outline);
}

QPainterPath CaptionGlyphOutline(const QLabel &label)
{
    const QFontMetricsF metrics(label.font());
    const QString text = label.text();
    const QRectF room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QRectF line = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                            QSizeF(metrics.horizontalAdvance(text), metrics.height()).toSize(),
                                            room.toRect());
    QPainterPath outline;
    outline.addText(line.left(), line.top() + metrics.ascent(), label.font(), text);
    return outline.translated(label.pos());
}

double WholeTextBlank(double lineWidth, double lineHeight)
{
    return lineWidth + 2 * TextGapShare * lineHeight;
}

namespace {

// The least blank between two neighbouring glyphs of a text, left to right (none for one glyph).
std::optional<double> LeastBlankBetweenGlyphs(const QPainterPath &glyphs)
{
    std::vector<std::pair<double, double>> spans;
    for (const QPolygonF &contour : glyphs.toSubpathPolygons()) {
        const QRectF box = contour.boundingRect();
        spans.emplace_back(box.left(), box.right());
    }
    std::sort(spans.begin(), spans.end());
    std::optional<double> least;
    double reached = spans.empty() ? 0 : spans.front().second;
    for (size_t i = 1; i < spans.size(); ++i) {
        // A contour within the span reached so far belongs to the same glyph (the hole of 「0」).
        if (spans[i].first > reached)
            least = std::min(least.value_or(spans[i].first - reached), spans[i].first - reached);
        reached = std::max(reached, spans[i].second);
    }
    return least;
}

// The glyphs with their counters filled (the hole of 「6」): a line shown inside one reads as a
// stroke of the glyph.
QPainterPath FilledGlyphs(const QPainterPath &glyphs)
{
    QPainterPath filled;
    for (const QPolygonF &contour : glyphs.toSubpathPolygons()) {
        QPainterPath solid;
        solid.addPolygon(contour);
        solid.closeSubpath();
        filled = filled.united(solid);
    }
    return filled;
}

} // namespace

QPainterPath KeptClearOfText(const QPainterPath &glyphs, double clearance, double wholeBelow)
{
    const std::optional<double> blank = LeastBlankBetweenGlyphs(glyphs);
    if (!blank || *blank >= wholeBelow)
        return GrownOutline(FilledGlyphs(glyphs), clearance);
    QPainterPath whole;
    whole.addRoundedRect(glyphs.boundingRect().adjusted(-clearance, -clearance, clearance, clearance), clearance,
                         clearance);
    return whole;
}

std::vector<SegmentSpan> PartsClearOfGlyphs(QPointF from, QPointF to, const std::vector<QPainterPath> &glyphs,
                                            double clearance, double wholeBelow)
{
    // Only the texts the line comes near are grown: growing an outline is slow.
    std::vector<QPainterPath> keptClear;
    for (const QPainterPath &outline : glyphs) {
        const QRectF reach = outline.boundingRect().adjusted(-clearance, -clearance, clearance, clearance);
        if (SegmentInside(from, to, reach))
            keptClear.push_back(KeptClearOfText(outline, clearance, wholeBelow));
    }
    return PartsOutsideAreas(from, to, keptClear);
}

void LineAroundGlyphs(Surface &surface, QPointF from, QPointF to, const std::vector<QPainterPath> &glyphs,
                      double room)
{
    const double pixelsPerUnit = std::fabs(surface.ToDevice(1, 0).x() - surface.ToDevice(0, 0).x());
    const double clearance = room + std::max(surface.DrawWidth(), 1) / 2.0 / std::max(pixelsPerUnit, 1e-9);
    const double length = QLineF(from, to).length();
    const double lineWidth = std::max(surface.DrawWidth(), 1) / std::max(pixelsPerUnit, 1e-9);
    const double wholeBelow = WholeTextBlank(lineWidth, surface.TextHeight(QStringLiteral("0")));
    for (const SegmentSpan &part : PartsClearOfGlyphs(from, to, glyphs, clearance, wholeBelow)) {
        // A piece shorter than the room kept on either side, between two glyphs, would print
        // as a speck.
        if ((part.leave - part.enter) * length < clearance && part.enter > 0)
            continue;
        const QPointF start = from + (to - from) * part.enter;
        const QPointF end = from + (to - from) * part.leave;
        surface.Line(start.x(), start.y(), end.x(), end.y());
    }
}

} // namespace rt
