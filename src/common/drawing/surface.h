#pragma once
// The one drawing API of the program: picture boxes, windows that keep what is drawn on
// them and the printer all draw through it. It holds the drawing state (scale, current
// point, colours, line width and style, fill, font) and turns each verb into device pixels;
// a backend supplies the device (its size, resolution and painter).
//
// Conventions: coordinates are in the surface's current units; line widths count device
// pixels; font sizes are points; a text stands with the top-left corner of its line at the
// given point; angles are radians counted counter-clockwise as seen from 3 o'clock.
// Refused values throw DrawError (common/drawing/drawing_error.h).

#include "common/drawing/drawing_error.h"
#include "common/drawing/drawing_log.h"
#include "common/drawing/scale.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace rt {

enum DrawStyleNumber : int {
    DrawSolid = 0,
    DrawDash = 1,
    DrawDot = 2,
    DrawDashDot = 3,
    DrawDashDotDot = 4,
    DrawInvisible = 5,
};

enum FillStyleNumber : int {
    FillSolid = 0,
    FillTransparent = 1,
};

enum class LineBox { None, Box, FilledBox };

class Surface {
public:
    virtual ~Surface() = default;
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    // Scale. A standard mode puts the origin at the top-left corner of the drawable area;
    // setting any of the four frame values, or Scale(...), switches to the user mode.
    int ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(int mode);
    void Scale(double x1, double y1, double x2, double y2);
    void Scale(); // back to twips
    double ScaleLeft() const { return frame().left; }
    double ScaleTop() const { return frame().top; }
    double ScaleWidth() const { return frame().width; }
    double ScaleHeight() const { return frame().height; }
    void SetScaleLeft(double left);
    void SetScaleTop(double top);
    void SetScaleWidth(double width);
    void SetScaleHeight(double height);

    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentX(double x) { m_currentX = x; }
    void SetCurrentY(double y) { m_currentY = y; }

    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor &color) { m_foreColor = color; }
    QColor BackColor() const { return m_backColor; }
    // A surface that keeps its drawing is cleared to the new colour.
    void SetBackColor(const QColor &color);
    QColor FillColor() const { return m_fillColor; }
    void SetFillColor(const QColor &color) { m_fillColor = color; }
    int FillStyle() const { return m_fillStyle; }
    void SetFillStyle(int style);
    int DrawWidth() const { return m_drawWidth; }
    void SetDrawWidth(int width); // device pixels, at least 1
    int DrawStyle() const { return m_drawStyle; }
    void SetDrawStyle(int style); // wider than 1 pixel always draws solid

    QString FontName() const { return m_fontName; }
    void SetFontName(const QString &name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double points); // fractional sizes kept
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool bold) { m_fontBold = bold; }

    // A line from (x1, y1) to (x2, y2), or a box with these opposite corners (outline,
    // filled inside by FillColor when FillStyle is solid; a filled box takes the line
    // colour throughout). The current point moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2,
              std::optional<QColor> color = std::nullopt, LineBox box = LineBox::None);
    // The same from the current point.
    void LineTo(double x2, double y2, std::optional<QColor> color = std::nullopt,
                LineBox box = LineBox::None);
    // A circle, ellipse or arc around (x, y) (see common/drawing/arc.h for angles, radius
    // and aspect); whole circles and pies with both radii are filled as boxes are. The
    // current point moves to the centre.
    void Circle(double x, double y, double radius, std::optional<QColor> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // One point, a round dot DrawWidth pixels across. The current point moves there.
    void PSet(double x, double y, std::optional<QColor> color = std::nullopt);
    // An open polyline through the points in ForeColor; the current point stays.
    void Polyline(const std::vector<QPointF> &points);
    // The text with its first line's top-left corner at the current point; each further
    // line (CR LF or LF) starts at ScaleLeft. Afterwards CurrentX is ScaleLeft and CurrentY
    // one line below the last line printed.
    void Print(const QString &text);
    // Size of a text in the current font, in the current units (widest line; line count
    // times the line height).
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    // Fills the surface with BackColor; the current point goes back to (0, 0).
    void Cls();
    // Draws an image stretched over the box from (x, y) of the given width and height.
    void PaintPicture(const QImage &image, double x, double y, double width, double height);
    // Draws a widget as it shows on the screen, with its children and its own drawing,
    // stretched over the box, at the device's resolution: texts and lines stay sharp on
    // paper. Recorded as a picture.
    void PaintWidget(QWidget &widget, double x, double y, double width, double height);

    // Unit conversions of the current scale.
    QPointF ToDevice(double x, double y) const;
    QPointF ToUnits(QPointF devicePixel) const;

    // Every verb drawn from now on is also added to the log (nullptr stops recording).
    // The caller keeps ownership.
    void SetRecorder(DrawingLog *log) { m_recorder = log; }
    DrawingLog *Recorder() const { return m_recorder; }

    QFont CurrentFont() const;

protected:
    Surface(const QString &fontName, double fontSize);

    // The drawable area in device pixels and the device resolution.
    virtual QSizeF deviceSize() const = 0;
    virtual double deviceDpi() const = 0;
    // A painter on the device for one verb, or nullptr when the backend only records.
    // May throw PrinterError. Each call is followed by one endPaint().
    virtual QPainter *beginPaint() = 0;
    virtual void endPaint() {}
    // Called after BackColor changed.
    virtual void backColorChanged() {}

    // Called with every record the surface makes, whether or not a log is attached.
    virtual void recorded(const DrawRecord &record) {}

    void resetCurrentPoint();
    DrawRecord makeRecord(DrawKind kind, std::vector<QPointF> points, const QColor &color) const;
    void record(DrawRecord record);

private:
    ScaleFrame frame() const;
    ScaleMapping mapping() const;
    void freezeAsUserFrame();
    struct TextMetrics {
        QFontMetricsF measured{QFont()}; // at the measuring resolution
        double toDevicePixels = 1;
        double ascent = 0;     // device pixels
        double lineHeight = 0; // device pixels
    };
    TextMetrics metrics() const;
    double linesHeightPixels(int lines) const;
    template <typename Paint>
    void paint(Paint &&paintOnDevice);

    int m_scaleMode = ScaleTwips;
    ScaleFrame m_userFrame;
    double m_currentX = 0;
    double m_currentY = 0;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    QColor m_fillColor = Qt::black;
    int m_fillStyle = FillTransparent;
    int m_drawWidth = 1;
    int m_drawStyle = DrawSolid;
    QString m_fontName;
    double m_fontSize;
    bool m_fontBold = false;
    DrawingLog *m_recorder = nullptr;
};

} // namespace rt
