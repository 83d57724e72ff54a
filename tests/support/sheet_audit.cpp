#include "support/sheet_audit.h"

#include "common/drawing/arc.h"
#include "common/fit_to_room.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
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
// Points along a drawn arc at the least, and the most device pixels its chords stray from it.
constexpr int ArcSamples = 72;
constexpr double ArcStray = 0.25;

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

// The ink of a text in device pixels: the outlines of its glyphs, not the whole line box with
// its leading (a fraction's bar stands between numerator and denominator whose line boxes
// overlap it).
QPainterPath TextInk(rt::Surface &surface, const rt::DrawRecord &text)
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
    outline.addText(metrics.horizontalAdvance(visible.left(leading)), metrics.ascent(), font, visible.mid(leading));
    const QPointF lineTop = text.toDevice.map(text.points.at(0));
    return QTransform::fromTranslate(lineTop.x(), lineTop.y()).scale(pixelsPerMetric, pixelsPerMetric).map(outline);
}

QRectF TextExtent(rt::Surface &surface, const rt::DrawRecord &text) { return TextInk(surface, text).boundingRect(); }

// The line a circle or arc draws, in device pixels and in its drawing order: the radius to its
// start, the arc in steps that keep within a fraction of a pixel of the curve, the radius back
// from its end.
QPolygonF CircleLine(const rt::DrawRecord &circle)
{
    const QPointF centre = circle.toDevice.map(circle.points.at(0));
    const rt::EllipseRadii radii =
        rt::ResolveRadii(circle.radius, circle.aspect, circle.toDevice.m11(), circle.toDevice.m22());
    const rt::ArcSweep sweep = rt::ResolveArcSweep(circle.start, circle.end);
    // A chord of angle a strays r·a²/8 from its arc.
    const double stepRadians = std::sqrt(8 * ArcStray / std::max({radii.x, radii.y, ArcStray}));
    const int steps = std::max(ArcSamples, static_cast<int>(std::ceil(sweep.spanRadians / stepRadians)));
    QPolygonF drawn;
    if (sweep.radiusToStart)
        drawn << centre;
    for (int i = 0; i <= steps; ++i) {
        const double angle = sweep.startRadians + sweep.spanRadians * i / steps;
        drawn << centre + QPointF(radii.x * std::cos(angle), -radii.y * std::sin(angle));
    }
    if (sweep.radiusToEnd)
        drawn << centre;
    return drawn;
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

// A line or box that covers less than this many device pixels either way prints only a dot;
// standing apart from every other line, it is a stray mark no sheet means (a figure's dots are
// points or marks of their own; a short chord of a small curve meets its neighbours).
constexpr double StrayMarkPixels = 2;

bool DotSized(const rt::DrawRecord &record, const QRectF &extent)
{
    const bool lineOrBox = record.kind == rt::DrawKind::Line || record.kind == rt::DrawKind::Box ||
                           record.kind == rt::DrawKind::FilledBox;
    return lineOrBox && extent.width() < StrayMarkPixels && extent.height() < StrayMarkPixels;
}

// The dot-sized lines and boxes that meet no other figure's ink.
void AddStrayMarkFaults(const std::vector<std::pair<const rt::DrawRecord *, QRectF>> &figures,
                        std::vector<QString> &faults)
{
    for (const auto &[record, extent] : figures) {
        if (!DotSized(*record, extent))
            continue;
        const QRectF near = extent.adjusted(-StrayMarkPixels, -StrayMarkPixels, StrayMarkPixels, StrayMarkPixels);
        const bool meetsAnother = std::any_of(figures.begin(), figures.end(), [&](const auto &other) {
            return other.first != record && other.second.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(near);
        });
        if (!meetsAnother)
            faults.push_back(Describe(*record) + QStringLiteral(" prints a stray dot at ") + Where(extent));
    }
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
    std::optional<QPainterPath> outline;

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

// A part of a figure's ink on the device: a straight stroke of its line's width, or a filled
// area. A figure is cut into such parts so that each is tried only against the texts near it.
struct FigurePart {
    const rt::DrawRecord *record;
    QLineF stroke;
    double width = 0;
    QPainterPath area; // a filled part when not empty

    // The part grown by `clearance` on every side.
    QPainterPath Grown(double clearance) const
    {
        if (!area.isEmpty()) {
            QPainterPathStroker border;
            border.setWidth(2 * clearance);
            return clearance > 0 ? area.united(border.createStroke(area)) : area;
        }
        QPainterPath centreLine(stroke.p1());
        centreLine.lineTo(stroke.p2());
        QPainterPathStroker pen;
        pen.setWidth(width + 2 * clearance);
        pen.setCapStyle(Qt::RoundCap);
        return pen.createStroke(centreLine);
    }
    QRectF Extent(double clearance) const
    {
        const double reach = area.isEmpty() ? width / 2 + clearance : clearance;
        const QRectF core = area.isEmpty() ? QRectF(stroke.p1(), stroke.p2()).normalized() : area.boundingRect();
        return core.adjusted(-reach, -reach, reach, reach);
    }
};

// Whether a fill puts ink of its own on the paper: a white fill only blanks what is behind.
bool Inked(const QColor &fill) { return fill.isValid() && fill != QColor(Qt::white); }

void AddStrokes(std::vector<FigurePart> &parts, const rt::DrawRecord &record, const QPolygonF &line)
{
    for (qsizetype i = 1; i < line.size(); ++i)
        parts.push_back({&record, QLineF(line.at(i - 1), line.at(i)), double(std::max(record.width, 1)), {}});
}

void AddArea(std::vector<FigurePart> &parts, const rt::DrawRecord &record, const QPolygonF &outline)
{
    QPainterPath area;
    area.addPolygon(outline);
    area.closeSubpath();
    parts.push_back({&record, {}, 0, area});
}

QPolygonF BoxOutline(const rt::DrawRecord &box)
{
    const QRectF corners = QRectF(box.toDevice.map(box.points.at(0)), box.toDevice.map(box.points.at(1))).normalized();
    return QPolygonF(corners);
}

// The parts of a figure's ink: its lines stroked at their width, with the inside of what is
// filled in a colour of its own.
void AddFigureParts(std::vector<FigurePart> &parts, const rt::DrawRecord &record)
{
    const bool filled = record.fillStyle == rt::FillSolid && Inked(record.fillColor);
    switch (record.kind) {
    case rt::DrawKind::Line:
    case rt::DrawKind::Polyline:
        AddStrokes(parts, record, record.toDevice.map(QPolygonF(QList<QPointF>(record.points.begin(), record.points.end()))));
        return;
    case rt::DrawKind::Box:
        AddStrokes(parts, record, BoxOutline(record));
        if (filled)
            AddArea(parts, record, BoxOutline(record));
        return;
    case rt::DrawKind::FilledBox:
        AddStrokes(parts, record, BoxOutline(record));
        AddArea(parts, record, BoxOutline(record));
        return;
    case rt::DrawKind::Circle: {
        const QPolygonF line = CircleLine(record);
        AddStrokes(parts, record, line);
        const rt::ArcSweep sweep = rt::ResolveArcSweep(record.start, record.end);
        if (filled && (sweep.fullCircle || (sweep.radiusToStart && sweep.radiusToEnd)))
            AddArea(parts, record, line);
        return;
    }
    case rt::DrawKind::Point: {
        const QPointF at = record.toDevice.map(record.points.at(0));
        parts.push_back({&record, QLineF(at, at), double(std::max(record.width, 1)), {}});
        return;
    }
    default: return;
    }
}

// The least room between a text's ink and a figure's line, as a share of the text's line
// height: closer, the line reads as running into the text.
constexpr double FigureGapShare = 0.03;

// The room one text keeps from another, as a share of the line height.
constexpr double TextGapShare = 0.2;

// A text's glyph contours from left to right.
QList<QPolygonF> ContoursLeftToRight(const QPainterPath &outline)
{
    QList<QPolygonF> contours = outline.toSubpathPolygons();
    std::sort(contours.begin(), contours.end(), [](const QPolygonF &a, const QPolygonF &b) {
        return a.boundingRect().left() < b.boundingRect().left();
    });
    return contours;
}

// The places inside a number's ink where a line reads as a stroke of it: the counters of its
// glyphs (the hole of 「6」, the triangle of 「4」, each its own shape, not the box round it) and
// the blanks between two digits standing close (a hand between the digits of 「11」 reads 「lN」).
std::vector<QPainterPath> StrokeLikePlaces(const QPainterPath &outline, double lineWidth, double lineHeight)
{
    const QList<QPolygonF> contours = ContoursLeftToRight(outline);
    std::vector<QPainterPath> places;
    double reached = contours.empty() ? 0 : contours.front().boundingRect().right();
    for (qsizetype i = 1; i < contours.size(); ++i) {
        const QRectF contour = contours[i].boundingRect();
        if (contour.right() <= reached) {
            QPainterPath counter; // a counter within its glyph
            counter.addPolygon(contours[i]);
            counter.closeSubpath();
            places.push_back(counter);
        }
        reached = std::max(reached, contour.right());
    }
    for (const QRectF &blank : CloseGlyphBlanks(outline, lineWidth, lineHeight)) {
        QPainterPath place;
        place.addRect(blank);
        places.push_back(place);
    }
    return places;
}

bool IsNumber(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Whether a figure's part runs through a text's ink or passes closer to it than the room kept
// between them, or through a number where it reads as a stroke of it.
bool Reaches(rt::Surface &surface, AuditedText &text, const FigurePart &part)
{
    const double clearance = std::max(FigureGapShare * text.lineBox.height(), PixelTolerance);
    if (!part.Extent(clearance).intersects(text.Ink(surface)))
        return false;
    if (!text.outline)
        text.outline = TextInk(surface, *text.record);
    const QPainterPath drawn = part.Grown(clearance);
    if (drawn.intersects(*text.outline))
        return true;
    if (!IsNumber(text.record->text.trimmed()))
        return false;
    const std::vector<QPainterPath> places = StrokeLikePlaces(*text.outline, part.width, text.lineBox.height());
    return std::any_of(places.begin(), places.end(), [&](const QPainterPath &place) { return drawn.intersects(place); });
}

// Every text a figure's line runs into or passes too close to, once for each text and figure.
void AddFigureFaults(rt::Surface &surface, std::vector<AuditedText> &texts, const std::vector<FigurePart> &parts,
                     std::vector<QString> &faults)
{
    for (AuditedText &text : texts) {
        if (text.mark)
            continue;
        const rt::DrawRecord *reported = nullptr;
        for (const FigurePart &part : parts) {
            if (part.record == reported || !Reaches(surface, text, part))
                continue;
            reported = part.record;
            faults.push_back(Describe(*part.record) + QStringLiteral(" ") + Where(DeviceExtent(surface, *part.record)) +
                             QStringLiteral(" runs into ") + Describe(*text.record) + QStringLiteral(" ") +
                             Where(text.Ink(surface)));
        }
    }
}

} // namespace

std::vector<QRectF> CloseGlyphBlanks(const QPainterPath &outline, double lineWidth, double lineHeight)
{
    const QList<QPolygonF> contours = ContoursLeftToRight(outline);
    const QRectF ink = outline.boundingRect();
    std::vector<QRectF> blanks;
    double reached = contours.empty() ? 0 : contours.front().boundingRect().right();
    for (qsizetype i = 1; i < contours.size(); ++i) {
        const QRectF contour = contours[i].boundingRect();
        if (contour.left() > reached && contour.left() - reached < lineWidth + 2 * TextGapShare * lineHeight)
            blanks.emplace_back(QPointF(reached, ink.top()), QPointF(contour.left(), ink.bottom()));
        reached = std::max(reached, contour.right());
    }
    return blanks;
}

QPainterPath TextInkOutline(rt::Surface &surface, const rt::DrawRecord &text) { return TextInk(surface, text); }

double DistanceToInk(const QPainterPath &outline, QPointF point)
{
    if (outline.contains(point))
        return 0;
    double least = std::numeric_limits<double>::max();
    for (const QPolygonF &polygon : outline.toSubpathPolygons()) {
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
            const QPointF a = polygon.at(i);
            const QPointF ab = polygon.at(i + 1) - a;
            const double squared = QPointF::dotProduct(ab, ab);
            const double t = squared > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / squared, 0.0, 1.0) : 0;
            least = std::min(least, QLineF(point, a + ab * t).length());
        }
    }
    return least;
}

QRectF DeviceExtent(rt::Surface &surface, const rt::DrawRecord &record)
{
    switch (record.kind) {
    case rt::DrawKind::Text: return TextExtent(surface, record);
    case rt::DrawKind::Circle: return CircleLine(record).boundingRect();
    default: return PointsExtent(record);
    }
}

std::vector<QString> PageFaults(rt::Surface &surface, const rt::DrawingLog &page, QSizeF printablePixels,
                                const QStringList &figureMarks)
{
    const QRectF printable(QPointF(0, 0), printablePixels);
    std::vector<QString> faults;
    std::vector<AuditedText> texts;
    std::vector<FigurePart> figureParts;
    std::vector<std::pair<const rt::DrawRecord *, QRectF>> figureExtents;
    for (const rt::DrawRecord &record : page.records()) {
        if (!Visible(record))
            continue;
        if (record.kind != rt::DrawKind::Text) {
            const QRectF extent = DeviceExtent(surface, record);
            if (!Inside(extent, printable))
                faults.push_back(Describe(record) + QStringLiteral(" leaves the printable area: ") + Where(extent));
            figureExtents.emplace_back(&record, extent);
            AddFigureParts(figureParts, record);
            continue;
        }
        AuditedText text{&record, LineBox(surface, record), figureMarks.contains(record.text), std::nullopt, std::nullopt};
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
    AddFigureFaults(surface, texts, figureParts, faults);
    AddStrayMarkFaults(figureExtents, faults);
    return faults;
}

} // namespace testsupport
