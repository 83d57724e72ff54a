/*
 * Implements the shared drawing state and verbs. Each verb maps its coordinates through the
 * current scale and draws through paint(), which brackets the work with the backend's beginPaint
 * and endPaint and skips drawing when no painter comes back. It then builds a record carrying the
 * drawing state and the unit-to-pixel transform and passes it to record(), which notifies the
 * backend and appends to any attached log. Scale state is either a standard mode computed from the
 * device or a stored user frame. Text is measured on a fixed high-resolution image and scaled to
 * the device.
 */
#include "common/drawing/surface.h"

#include "common/drawing/arc.h"
#include "common/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

// Dash patterns in device pixels, as the classic one-pixel pens draw them.
QList<qreal> dashPattern(int drawStyle)
{
    // Lengths alternate dash and gap; dash-dot is a 9-pixel dash, 6 gap, 3 dot, 6 gap.
    switch (drawStyle) {
    case DrawDash: return {18, 6};
    case DrawDot: return {3, 3};
    case DrawDashDot: return {9, 6, 3, 6};
    case DrawDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

QPen linePen(const QColor &color, int width, int drawStyle)
{
    if (drawStyle == DrawInvisible)
        return QPen(Qt::NoPen);
    // Pens wider than one pixel get round caps and stay solid whatever the style; one-pixel pens
    // get flat caps and the style's dashes.
    QPen pen(color, width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    if (width == 1 && drawStyle != DrawSolid)
        pen.setDashPattern(dashPattern(drawStyle));
    return pen;
}

// Text is measured at 1440 dots per inch, one dot per twip, where every size in twentieths
// of a point is a whole number of dots: a device's rounding of font heights to its own
// pixels would otherwise make a fixed-pitch letter a little more or less than half the
// size wide.
constexpr double MeasuringDpi = 1440.0;

const QImage &measuringDevice()
{
    // Built once on first use; a 1x1 image is enough because only its resolution feeds the font
    // metrics.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Qt stores resolution per metre: 1440 / 0.0254 rounds to 56693 dots per metre.
        const int dotsPerMeter = static_cast<int>(std::lround(MeasuringDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QStringList textLines(const QString &text)
{
    // Splits on CR LF or LF; a lone CR stays in its line, and a trailing line end adds an empty
    // last line, so "a\n" counts as two lines.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n"));
    return text.split(lineEnd);
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

} // namespace

Surface::Surface(const QString &fontName, double fontSize)
    : m_fontName(fontName)
    , m_fontSize(fontSize)
{
}

// ---- scale

ScaleFrame Surface::frame() const
{
    // A standard mode's frame is recomputed from the device each time, so it follows a change of
    // device size; only the user mode stores its frame.
    if (m_scaleMode == ScaleUser)
        return m_userFrame;
    return StandardFrame(m_scaleMode, deviceSize(), deviceDpi());
}

ScaleMapping Surface::mapping() const
{
    if (m_scaleMode == ScaleUser)
        return ScaleMapping::forUserFrame(m_userFrame, deviceSize());
    return ScaleMapping::forStandardMode(m_scaleMode, deviceDpi());
}

void Surface::freezeAsUserFrame()
{
    // Captures the frame in force before switching, so changing one frame value keeps the other
    // three as they were; SetScaleLeft on a twips surface keeps the twips width and height.
    m_userFrame = frame();
    m_scaleMode = ScaleUser;
}

void Surface::SetScaleMode(int mode)
{
    if (!IsKnownScaleMode(mode))
        throw DrawError(QStringLiteral("unknown scale mode %1").arg(mode));
    // Choosing the user mode keeps the current frame rather than restoring an earlier user frame.
    if (mode == ScaleUser)
        freezeAsUserFrame();
    else
        m_scaleMode = mode;
}

void Surface::Scale(double x1, double y1, double x2, double y2)
{
    // Equal coordinates would give a zero width or height and a division by zero in the mapping;
    // reversed ones are accepted as a negative size.
    if (x1 == x2 || y1 == y2)
        throw DrawError(QStringLiteral("a scale needs a width and a height"));
    // Scale(0, 100, 100, 0) gives top 100 and height -100, so y grows upward.
    m_userFrame = ScaleFrame{x1, y1, x2 - x1, y2 - y1};
    m_scaleMode = ScaleUser;
}

void Surface::Scale()
{
    // The stored user frame is not cleared, but a later SetScaleMode(ScaleUser) replaces it with
    // the twips frame.
    m_scaleMode = ScaleTwips;
}

void Surface::SetScaleLeft(double left)
{
    freezeAsUserFrame();
    m_userFrame.left = left;
}

void Surface::SetScaleTop(double top)
{
    freezeAsUserFrame();
    m_userFrame.top = top;
}

void Surface::SetScaleWidth(double width)
{
    // Zero is refused as in Scale; a negative width is kept and mirrors the x axis.
    if (width == 0)
        throw DrawError(QStringLiteral("a scale width of 0"));
    freezeAsUserFrame();
    m_userFrame.width = width;
}

void Surface::SetScaleHeight(double height)
{
    if (height == 0)
        throw DrawError(QStringLiteral("a scale height of 0"));
    freezeAsUserFrame();
    m_userFrame.height = height;
}

QPointF Surface::ToDevice(double x, double y) const
{
    return mapping().toDevice(x, y);
}

QPointF Surface::ToUnits(QPointF devicePixel) const
{
    return mapping().toUnits(devicePixel);
}

// ---- state

void Surface::SetBackColor(const QColor &color)
{
    m_backColor = color;
    // The hook runs after the colour is stored, so it reads the new BackColor.
    backColorChanged();
}

void Surface::SetFillStyle(int style)
{
    if (style != FillSolid && style != FillTransparent)
        throw DrawError(QStringLiteral("unsupported fill style %1").arg(style));
    m_fillStyle = style;
}

void Surface::SetDrawWidth(int width)
{
    if (width < 1)
        throw DrawError(QStringLiteral("line width %1 below 1").arg(width));
    m_drawWidth = width;
}

void Surface::SetDrawStyle(int style)
{
    if (style < DrawSolid || style > DrawInvisible)
        throw DrawError(QStringLiteral("unknown draw style %1").arg(style));
    m_drawStyle = style;
}

void Surface::SetFontSize(double points)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative sizes.
    if (!(points > 0))
        throw DrawError(QStringLiteral("font size %1").arg(points));
    m_fontSize = points;
}

QFont Surface::CurrentFont() const
{
    QFont font = MakeFont(m_fontName, m_fontSize, m_fontBold);
    // Unhinted outlines keep text widths proportional to the size at every resolution;
    // unsmoothed glyphs let text drawn again in the background colour erase it exactly.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

Surface::TextMetrics Surface::metrics() const
{
    // Metrics come from the measuring image, not the device, so text sizes do not depend on the
    // device's own font rounding.
    const QFontMetricsF measured(CurrentFont(), &measuringDevice());
    const double toDevice = deviceDpi() / MeasuringDpi;
    TextMetrics metrics;
    metrics.measured = measured;
    metrics.toDevicePixels = toDevice;
    metrics.ascent = measured.ascent() * toDevice;
    metrics.lineHeight = measured.height() * toDevice;
    return metrics;
}

void Surface::resetCurrentPoint()
{
    m_currentX = 0;
    m_currentY = 0;
}

// ---- recording and painting

DrawRecord Surface::makeRecord(DrawKind kind, std::vector<QPointF> points, const QColor &color) const
{
    DrawRecord record;
    record.kind = kind;
    record.points = std::move(points);
    record.color = color;
    record.width = m_drawWidth;
    record.style = m_drawStyle;
    record.fillStyle = m_fillStyle;
    record.fillColor = m_fillColor;
    record.fontName = m_fontName;
    record.fontSize = m_fontSize;
    record.fontBold = m_fontBold;
    const ScaleMapping map = mapping();
    const QPointF origin = map.toDevice(0, 0);
    // The transform holds pixels per unit on each axis plus the pixel position of the unit origin;
    // a frame with left 10 at 8 pixels per unit puts the origin at -80.
    record.toDevice = QTransform(map.pixelsPerUnitX(), 0, 0, map.pixelsPerUnitY(), origin.x(), origin.y());
    return record;
}

void Surface::record(DrawRecord record)
{
    // The backend hook sees the record before it is moved into the log.
    recorded(record);
    if (m_recorder)
        m_recorder->add(std::move(record));
}

template <typename Paint>
void Surface::paint(Paint &&paintOnDevice)
{
    // Painter state is saved and restored around each verb so a pen, brush or transform set inside
    // one verb does not carry into the next; endPaint runs whether or not a painter came back.
    QPainter *painter = beginPaint();
    if (painter) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        paintOnDevice(*painter);
        painter->restore();
    }
    endPaint();
}

// ---- verbs

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<QColor> color, LineBox box)
{
    // The colour is resolved once and used for both drawing and the record.
    const QColor lineColor = color.value_or(m_foreColor);
    const QPointF from = ToDevice(x1, y1);
    const QPointF to = ToDevice(x2, y2);
    paint([&](QPainter &painter) {
        painter.setPen(linePen(lineColor, m_drawWidth, m_drawStyle));
        if (box == LineBox::None) {
            painter.drawLine(from, to);
            return;
        }
        // A filled box is brushed in the line colour whatever FillStyle is; a plain box gets
        // FillColor only when FillStyle is solid.
        if (box == LineBox::FilledBox)
            painter.setBrush(lineColor);
        else if (m_fillStyle == FillSolid)
            painter.setBrush(m_fillColor);
        // normalized() accepts the corners in any order, as after a flipped scale.
        painter.drawRect(QRectF(from, to).normalized());
    });
    const DrawKind kind = box == LineBox::None ? DrawKind::Line
                          : box == LineBox::Box ? DrawKind::Box
                                                : DrawKind::FilledBox;
    record(makeRecord(kind, {QPointF(x1, y1), QPointF(x2, y2)}, lineColor));
    m_currentX = x2;
    m_currentY = y2;
}

void Surface::LineTo(double x2, double y2, std::optional<QColor> color, LineBox box)
{
    // Line moves the current point to (x2, y2), so successive calls chain into a connected path.
    Line(m_currentX, m_currentY, x2, y2, color, box);
}

void Surface::Circle(double x, double y, double radius, std::optional<QColor> color,
                     std::optional<double> start, std::optional<double> end, double aspect)
{
    const ScaleMapping map = mapping();
    const ArcSweep sweep = ResolveArcSweep(start, end);
    // The radii come back in device pixels and serve directly as the half-width and half-height of
    // the bounding box.
    const EllipseRadii radii = ResolveRadii(radius, aspect, map.pixelsPerUnitX(), map.pixelsPerUnitY());
    const QColor lineColor = color.value_or(m_foreColor);
    const QPointF centre = map.toDevice(x, y);
    const QRectF bounds(centre.x() - radii.x, centre.y() - radii.y, 2 * radii.x, 2 * radii.y);

    paint([&](QPainter &painter) {
        painter.setPen(linePen(lineColor, m_drawWidth, m_drawStyle));
        // Only a whole circle or a pie with both radii encloses an area, so only these take the
        // fill brush.
        const bool closed = sweep.fullCircle || (sweep.radiusToStart && sweep.radiusToEnd);
        if (closed && m_fillStyle == FillSolid)
            painter.setBrush(m_fillColor);
        if (sweep.fullCircle) {
            painter.drawEllipse(bounds);
            return;
        }
        QPainterPath path;
        const double startDegrees = degrees(sweep.startRadians);
        if (sweep.radiusToStart)
            path.moveTo(centre); // arcTo joins the centre to the arc's start
        else
            path.arcMoveTo(bounds, startDegrees);
        // Qt's arc angles are degrees counter-clockwise from 3 o'clock, the same convention as the
        // radians once converted.
        path.arcTo(bounds, startDegrees, degrees(sweep.spanRadians));
        if (sweep.radiusToEnd)
            path.lineTo(centre);
        if (closed)
            path.closeSubpath();
        painter.drawPath(path);
    });

    // The record keeps radius, angles and aspect as given, not the resolved pixel radii.
    DrawRecord circle = makeRecord(DrawKind::Circle, {QPointF(x, y)}, lineColor);
    circle.radius = radius;
    circle.start = start;
    circle.end = end;
    circle.aspect = aspect;
    record(std::move(circle));
    m_currentX = x;
    m_currentY = y;
}

void Surface::PSet(double x, double y, std::optional<QColor> color)
{
    const QColor dotColor = color.value_or(m_foreColor);
    const QPointF at = ToDevice(x, y);
    paint([&](QPainter &painter) {
        // Width 1 sets a single device pixel; wider widths draw a filled disc of that diameter, so
        // width 5 gives radius 2.5.
        if (m_drawWidth == 1) {
            painter.setPen(QPen(dotColor, 1));
            painter.drawPoint(at);
            return;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(dotColor);
        const double half = m_drawWidth / 2.0;
        painter.drawEllipse(at, half, half);
    });
    record(makeRecord(DrawKind::Point, {QPointF(x, y)}, dotColor));
    m_currentX = x;
    m_currentY = y;
}

void Surface::Polyline(const std::vector<QPointF> &points)
{
    QPolygonF devicePoints;
    for (const QPointF &point : points)
        devicePoints << ToDevice(point.x(), point.y());
    paint([&](QPainter &painter) {
        painter.setPen(linePen(m_foreColor, m_drawWidth, m_drawStyle));
        painter.drawPolyline(devicePoints);
    });
    // The record keeps the points in units; the current point is left where it was.
    record(makeRecord(DrawKind::Polyline, points, m_foreColor));
}

double Surface::linesHeightPixels(int lines) const
{
    // Three lines at 13.3 pixels each take about 40 pixels.
    return lines * metrics().lineHeight;
}

void Surface::Print(const QString &text)
{
    const QStringList lines = textLines(text);
    const ScaleMapping map = mapping();
    const TextMetrics textMetrics = metrics();
    const QFont font = CurrentFont();
    // The first line starts at the current point; later lines start at ScaleLeft, whose pixel x is
    // taken at the same y.
    const QPointF firstLine = map.toDevice(m_currentX, m_currentY);
    const double lineLeft = map.toDevice(ScaleLeft(), m_currentY).x();
    paint([&](QPainter &painter) {
        painter.setFont(font);
        painter.setPen(m_foreColor);
        double top = firstLine.y();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double left = i == 0 ? firstLine.x() : lineLeft;
            // drawText places the baseline, so adding the ascent puts the top of the line at top.
            painter.drawText(QPointF(left, top + textMetrics.ascent), lines[i]);
            top += textMetrics.lineHeight;
        }
    });
    DrawRecord printed = makeRecord(DrawKind::Text, {QPointF(m_currentX, m_currentY)}, m_foreColor);
    printed.text = text;
    record(std::move(printed));
    m_currentX = ScaleLeft();
    // Pixels go back to units through the y factor; on a flipped y axis that factor is negative
    // and CurrentY decreases, which still moves down the device.
    m_currentY += linesHeightPixels(lines.size()) / map.pixelsPerUnitY();
}

double Surface::TextWidth(const QString &text) const
{
    const TextMetrics textMetrics = metrics();
    double widest = 0;
    for (const QString &line : textLines(text))
        widest = std::max(widest, textMetrics.measured.horizontalAdvance(line));
    // The widest line goes from measuring dots to device pixels to units, and fabs keeps it
    // positive on a flipped axis: 2880 dots at 96 dpi is 192 pixels, which is 2880 twips.
    return std::fabs(widest * textMetrics.toDevicePixels / mapping().pixelsPerUnitX());
}

double Surface::TextHeight(const QString &text) const
{
    // Counts lines the same way Print does, so a trailing line end adds one line height.
    return std::fabs(linesHeightPixels(textLines(text).size()) / mapping().pixelsPerUnitY());
}

void Surface::Cls()
{
    const QSizeF size = deviceSize();
    paint([&](QPainter &painter) { painter.fillRect(QRectF(QPointF(0, 0), size), m_backColor); });
    record(makeRecord(DrawKind::Clear, {}, m_backColor));
    // Only the current point is reset; scale, colours and font stay as they were.
    resetCurrentPoint();
}

void Surface::PaintPicture(const QImage &image, double x, double y, double width, double height)
{
    // Both corners go through the mapping, so a negative size or a flipped axis gives a reversed
    // rectangle that normalized() straightens; the image is stretched, not mirrored.
    const QRectF target(ToDevice(x, y), ToDevice(x + width, y + height));
    paint([&](QPainter &painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target.normalized(), image);
    });
    // Pictures carry no line colour, so the record gets an invalid QColor.
    record(makeRecord(DrawKind::Picture, {QPointF(x, y), QPointF(x + width, y + height)}, QColor()));
}

void Surface::PaintWidget(QWidget &widget, double x, double y, double width, double height)
{
    const QRectF target = QRectF(ToDevice(x, y), ToDevice(x + width, y + height)).normalized();
    const QSize source = widget.size();
    paint([&](QPainter &painter) {
        // A widget of zero width or height would divide by zero in the scale below, so nothing is
        // drawn, though the verb is still recorded.
        if (source.isEmpty())
            return;
        painter.translate(target.topLeft());
        // The transform stretches the widget's own pixel size onto the target: a 200-pixel-wide
        // widget in a 600-pixel box scales by 3, so the widget renders at the device's resolution.
        painter.scale(target.width() / source.width(), target.height() / source.height());
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    });
    record(makeRecord(DrawKind::Picture, {QPointF(x, y), QPointF(x + width, y + height)}, QColor()));
}

} // namespace rt
