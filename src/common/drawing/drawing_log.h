#pragma once
// The log a recording surface keeps: one record per primitive drawn, with coordinates in
// the surface's own units at the time of drawing and the state that shaped it.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

namespace rt {

enum class DrawKind {
    Line,       // points: start, end
    Box,        // points: two opposite corners (outline; filled when fillStyle is solid)
    FilledBox,  // points: two opposite corners, filled in the line colour
    Circle,     // points: centre; radius, start, end, aspect
    Point,      // points: the point
    Polyline,   // points: every vertex in order
    Text,       // points: top-left corner of the first line; text, font
    Picture,    // points: top-left and bottom-right corners of the target
    Clear,      // the whole surface filled with its background colour
    NewPage,    // a printer page ended and a new one begun
};

struct DrawRecord {
    DrawKind kind = DrawKind::Line;
    std::vector<QPointF> points;
    QColor color;          // line or text colour
    int width = 1;         // line width in device pixels
    int style = 0;         // draw style number
    int fillStyle = 1;     // fill style number
    QColor fillColor;
    double radius = 0;
    std::optional<double> start;
    std::optional<double> end;
    double aspect = 1;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    QTransform toDevice; // the surface's units to device pixels when it was drawn
};

class DrawingLog {
public:
    void add(DrawRecord record) { m_records.push_back(std::move(record)); }
    void clear() { m_records.clear(); }
    const std::vector<DrawRecord> &records() const { return m_records; }
    std::vector<DrawRecord> ofKind(DrawKind kind) const;
    // Every text printed, in order.
    std::vector<QString> texts() const;
    // The first text record whose text equals the given one.
    std::optional<DrawRecord> findText(const QString &text) const;

private:
    std::vector<DrawRecord> m_records;
};

} // namespace rt
