/*
 * Builds the timer, slider, progress bar and status bar on Qt widgets. The Timer keeps its own
 * interval and enabled state, and update() makes the QTimer match them. The Slider turns Qt
 * signals into its Change and Scroll events. The ProgressBar refuses values and ranges that would
 * leave nothing to show. The StatusBar lays out its panel labels and filters events from its
 * container and from each label: a container resize moves the bar, and a label resize refits that
 * label's text.
 */
#include "common/controls_misc.h"

#include "common/label_fit.h"

#include <QHBoxLayout>
#include <algorithm>
#include <limits>

namespace rt {

// ---- Timer

Timer::Timer(QObject *parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    // With this as the context object, the connection ends when the Timer is destroyed.
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    // The timer starts at once when it is enabled and its interval is not 0.
    update();
}

void Timer::setInterval(int milliseconds)
{
    // A negative interval is held at 0, which stops the timer.
    interval_ = std::max(0, milliseconds);
    // Stopping first matters because update() only starts an inactive timer, so a running timer
    // restarts its count with the new interval.
    timer_.stop();
    update();
}

void Timer::setEnabled(bool on)
{
    // Returning early leaves a running timer's count untouched.
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

void Timer::update()
{
    // An interval of 0 stops the timer even when it is enabled. A timer that is already active is
    // left alone, so its current period carries on.
    if (!enabled_ || interval_ == 0) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start(interval_);
    }
}

// ---- Slider

Slider::Slider(QWidget *parent) : Control<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    setPageStep(5);
    setClickOnRelease(ReleaseClick::Anywhere);
    // A drag moves the thumb (sliderMoved) before it sets the value (valueChanged).
    connect(this, &QSlider::sliderMoved, this, [this] { Scroll(); });
    // valueChanged fires for setValue as well as for the user, so code that sets the value raises
    // Change too.
    connect(this, &QSlider::valueChanged, this, [this] { Change(); });
}

// ---- ProgressBar

ProgressBar::ProgressBar(QWidget *parent) : Control<QProgressBar>(parent)
{
    setTextVisible(false);
    // The bar starts at Min, so it shows a value from the outset.
    QProgressBar::setValue(minimum());
}

bool ProgressBar::setValue(int value)
{
    // A refused value leaves the bar as it was.
    if (value < minimum() || value > maximum())
        return false;
    QProgressBar::setValue(value);
    return true;
}

bool ProgressBar::setMin(int min)
{
    // A Min equal to Max is refused as well. With Max 100, setMin(100) returns false.
    if (min >= maximum())
        return false;
    setBarRange(min, maximum());
    return true;
}

void ProgressBar::setMax(int max)
{
    // With Min 0, setMax(0) gives Max 1.
    setBarRange(minimum(), std::max(max, minimum() + 1));
}

// A bar whose value falls outside its new range would show no value at all (value -1).
void ProgressBar::setBarRange(int min, int max)
{
    // Value 80 followed by setMax(50) keeps 50.
    const int kept = std::clamp(value(), min, max);
    setRange(min, max);
    // This calls the base setValue, so it bypasses the range check in this class.
    QProgressBar::setValue(kept);
}

// ---- StatusBar

StatusBar::StatusBar(QWidget *parent, int panelCount) : Control<QWidget>(parent)
{
    setAutoFillBackground(true); // controls it covers at the bottom edge do not show through
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 2, 1, 1);
    layout->setSpacing(2);
    for (int i = 0; i < panelCount; ++i) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Ignored width keeps a long text from widening its panel, and stretch 1 gives every panel
        // an equal share.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label, 1);
        // Each panel is watched so a change in its size refits its text.
        label->installEventFilter(this);
        panels_.append(label);
    }
    // The container is watched so the bar follows its size.
    if (parent)
        parent->installEventFilter(this);
    // Only the height is set here, converted from the size hint at the window's scale. Place and
    // width come from applyGeometry.
    Move(0, 0, 0, PixelsToTwips(sizeHint().height() / windowScale()));
}

QString StatusBar::PanelText(int panel) const
{
    // A panel number out of range finds no label and gives an empty string.
    const QLabel *label = this->panel(panel);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (QLabel *label = this->panel(panel)) {
        label->setText(text);
        // The text is refitted on every change.
        fitPanel(label);
    }
}

void StatusBar::fitPanel(QLabel *label) const
{
    const int inset = label->margin() + 1; // a pixel each side
    const QRect room = label->contentsRect().adjusted(inset, label->margin(), -inset, -label->margin());
    const auto onOneLine = [&](const QFont &type) {
        return QFontMetrics(type).horizontalAdvance(label->text()) <= room.width();
    };
    const auto onLines = [&](const QFont &type) {
        const QRect needed = QFontMetrics(type).boundingRect(
            QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, label->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // One line in the largest type that fits; a text too long for one line even in the smallest
    // type takes the lines the panel's height holds, in the largest type that fits them.
    const double points = font().pointSizeF();
    double fitted = LargestFittingPointSize(font(), points, SmallestControlPoints, onOneLine);
    QFont type = font();
    type.setPointSizeF(fitted);
    // If the fitted type still does not hold the text on one line, the text is wrapped and
    // refitted against the panel's height.
    const bool wrapped = !onOneLine(type);
    if (wrapped) {
        fitted = LargestFittingPointSize(font(), points, SmallestControlPoints, onLines);
        type.setPointSizeF(fitted);
    }
    // Word wrap is only on when needed, so a short text stays on a single line.
    label->setWordWrap(wrapped);
    label->setFont(type);
}

void StatusBar::applyGeometry()
{
    // A negative stored height is held at 0.
    const int height = std::max(0, detail::SafePixels(storedTwips().height, windowScale()));
    const QWidget *container = parentWidget();
    if (!container) {
        // Without a container, only the height is applied.
        resize(width(), height);
        return;
    }
    // The bar is anchored to the bottom edge. A container 300 pixels high with a 20-pixel bar puts
    // it at y 280, across the full width.
    setGeometry(0, container->height() - height, container->width(), height);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // One filter serves the container and the panels, so the event's source decides what is
    // updated.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        applyGeometry();
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && panels_.contains(label) && event->type() == QEvent::Resize)
        fitPanel(label);
    // Events are passed on, never consumed.
    return Control<QWidget>::eventFilter(watched, event);
}

QLabel *StatusBar::panel(int number) const
{
    // Panels are counted from 1, so panel(0) gives null.
    return number >= 1 && number <= panels_.size() ? panels_[number - 1] : nullptr;
}

} // namespace rt
