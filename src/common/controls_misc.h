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

// Change whenever the value changes, by the user or from code; Click and MouseUp when the mouse
// button is released over the slider. Values are kept inside Min .. Max.
class Slider : public Control<QSlider> {
public:
    explicit Slider(QWidget *parent);

    int Value() const { return value(); }
    int Min() const { return minimum(); }
    void setMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void setMax(int max) { setMaximum(max); }

    Event<> Change;
};

// A value shown as a bar, kept inside Min .. Max.
class ProgressBar : public Control<QProgressBar> {
public:
    explicit ProgressBar(QWidget *parent);

    int Value() const { return value(); }
    void setValue(int value);
    int Min() const { return minimum(); }
    void setMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void setMax(int max) { setMaximum(max); }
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

    QList<QLabel *> panels_;
};

} // namespace rt
