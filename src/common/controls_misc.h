#pragma once
// Timers, sliders, progress bars and status bars.

#include "common/controls_base.h"

#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>

namespace rt {

// Raises Tick (the Timer event) every Interval milliseconds while enabled; Interval 0 stops it.
class Timer : public QObject {
public:
    explicit Timer(QObject *parent, int intervalMs = 0, bool enabled = true);

    int Interval() const { return interval_; }
    // Restarts the count when the timer runs.
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    // Enabling a stopped timer starts a full interval; enabling a running one changes nothing.
    void setEnabled(bool on);

    Event<> Tick;

private:
    void update();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

// A horizontal slider.
//   the value changing, by the user or from code      -> Change
//   the thumb dragged to another value                -> Scroll, then Change
//   the left button released after a press on it,
//   over the slider or wherever the drag ended        -> MouseUp, then Click
// Keys and code raise neither Scroll nor Click. Values are kept inside Min .. Max: a value set outside is held at
// the nearer end, and a Min above Max (or a Max below Min) moves the other end along.
class Slider : public Control<QSlider> {
public:
    explicit Slider(QWidget *parent);

    int Value() const { return value(); }
    int Min() const { return minimum(); }
    void setMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void setMax(int max) { setMaximum(max); }
    // The step of an arrow key.
    int SmallChange() const { return singleStep(); }
    void setSmallChange(int step) { setSingleStep(step); }
    // The step of PageUp / PageDown and of a click beside the thumb.
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int step) { setPageStep(step); }

    Event<> Change;
    Event<> Scroll;
};

// A value shown as a bar. The range is never empty: Max stays above Min (so at least 1 with the
// usual Min 0), and the value inside Min .. Max.
//   setMax at or below Min       -> Max = Min + 1; a value above the new Max comes down to it
//   setMin at or above Max       -> refused
//   setValue outside Min .. Max  -> refused, the bar keeps its value
class ProgressBar : public Control<QProgressBar> {
public:
    explicit ProgressBar(QWidget *parent);

    int Value() const { return value(); }
    bool setValue(int value);
    int Min() const { return minimum(); }
    bool setMin(int min);
    int Max() const { return maximum(); }
    void setMax(int max);

private:
    void setBarRange(int min, int max);
};

// Panels of equal width along the bottom of its container, counted 1 .. PanelCount().
// Its Height is its own; its place and width follow the container. It is opaque.
class StatusBar : public Control<QWidget> {
public:
    StatusBar(QWidget *parent, int panelCount);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // "" for a panel that does not exist; writing one that does not exist does nothing.
    QString PanelText(int panel) const;
    void setPanelText(int panel, const QString &text);

protected:
    void applyGeometry() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *panel(int number) const;
    // A text longer than its panel is shown whole in a smaller type.
    void fitPanel(QLabel *label) const;

    QList<QLabel *> panels_;
};

} // namespace rt
