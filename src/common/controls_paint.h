#pragma once
// Lines and shapes: decorations drawn on their container, under its other controls.
// They take no mouse input; the container's controls and clicks pass through them.

#include "common/controls_base.h"
#include "common/segment_clip.h"

#include <QPointF>
#include <QWidget>
#include <vector>

namespace rt {

// A straight line between two points given in twips of its container. Points far outside any
// window (a computed 1e12) are kept as given; the part drawn is the part that can show.
class Line : public QWidget, public detail::WindowScaled {
public:
    explicit Line(QWidget *parent, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0);

    double X1() const { return from_.x(); }
    double Y1() const { return from_.y(); }
    double X2() const { return to_.x(); }
    double Y2() const { return to_.y(); }
    void setX1(double x) { setPoints(x, Y1(), X2(), Y2()); }
    void setY1(double y) { setPoints(X1(), y, X2(), Y2()); }
    void setX2(double x) { setPoints(X1(), Y1(), x, Y2()); }
    void setY2(double y) { setPoints(X1(), Y1(), X2(), y); }
    // New points draw the whole line again.
    void setPoints(double x1, double y1, double x2, double y2);
    // The parts of the line that are drawn, as fractions of the way from its first point to its
    // second: a hand leaves a gap where it would run over a numeral.
    void setDrawnParts(std::vector<SegmentSpan> parts);
    const std::vector<SegmentSpan> &DrawnParts() const { return parts_; }

    // Width in pixels, 1 .. MaxBorderWidth.
    int BorderWidth() const { return width_; }
    void setBorderWidth(int pixels);
    static constexpr int MaxBorderWidth = 8192;
    QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor &color);

    bool Visible() const { return !isHidden(); }
    void ZOrder(int position = 0) { position == 0 ? raise() : lower(); }

    void copyLookFrom(const Line &other);
    void applyWindowScale() override { place(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPointF from_;
    QPointF to_;
    // The part of the line that is drawn, in pixels of the container.
    QPointF drawnFrom_;
    QPointF drawnTo_;
    std::vector<SegmentSpan> parts_{{0, 1}};
    int width_ = 1;
    QColor color_ = Qt::black;
};

enum class ShapeKind { Rectangle, Ellipse };

// The outline of a rectangle or an ellipse filling the shape's place.
class Shape : public Control<QWidget> {
public:
    explicit Shape(QWidget *parent, ShapeKind kind = ShapeKind::Rectangle);

    ShapeKind Kind() const { return kind_; }
    void setKind(ShapeKind kind);
    int BorderWidth() const { return width_; }
    void setBorderWidth(int pixels);
    QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor &color);

    void copyLookFrom(const Shape &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeKind kind_;
    int width_ = 1;
    QColor color_ = Qt::black;
};

} // namespace rt
