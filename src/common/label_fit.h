#pragma once
// The installed Japanese faces run wider and taller than the faces the layouts were drawn for;
// a control whose text would overflow its place takes a smaller size. Text boxes, combo boxes
// and lists that take a number of registrations keep their texts fitting by themselves
// (common/controls_*.h); labels whose caption may outgrow them call ShrinkFontToFit.

#include <functional>

class QFont;

class QEvent;
class QWidget;

namespace rt {

class ComboBox;
class Label;
class ListBox;
class TextBox;

// The step in which a type is made smaller to fit.
inline constexpr double FitStep = 0.75;
// The smallest type a control takes to show its whole value.
inline constexpr double SmallestControlPoints = 6.0;

// The largest size from `points` down in steps of FitStep, not below minimumPoints, at which
// `fits` holds for the font at that size; minimumPoints where none does.
double LargestFittingPointSize(QFont font, double points, double minimumPoints,
                               const std::function<bool(const QFont &)> &fits);

// Lowers the label's font size in steps of FitStep, down to minimumPoints, until its caption,
// wrapped to its width, fits its height.
void ShrinkFontToFit(rt::Label &label, double minimumPoints = 8.25);

// The largest size from `points` down in steps of FitStep, not below minimumPoints, at which:
// the box's whole text fits its text field, where it would otherwise scroll;
double FittingPointSize(const rt::TextBox &box, double points, double minimumPoints);
// the combo box's text and every entry of its list fit its text field;
double FittingPointSize(const rt::ComboBox &combo, double points, double minimumPoints);
// `rows` rows of the list, each as wide as its widest, show whole without a scroll bar.
double FittingPointSize(const rt::ListBox &list, int rows, double points, double minimumPoints);

namespace detail {

// Keeps a control's type at the size its layout gives it (any font set from code) where its
// texts fit, otherwise at the largest smaller size that fits, down to a minimum. A refit waits
// until the control is shown, so a window being built measures each control once.
class TextFitting {
public:
    using Fitting = std::function<double(double points, double minimumPoints)>;
    TextFitting(QWidget &control, double minimumPoints, Fitting fitting);

    double MinimumPoints() const { return minimumPoints_; }
    void setMinimumPoints(double points);
    void refit();
    // A font set from code becomes the layout's size; a control shown runs the refit it waits for.
    void onEvent(const QEvent *event);

private:
    void fitNow();

    QWidget &control_;
    double minimumPoints_;
    Fitting fitting_;
    double layoutPoints_;
    bool pending_ = false;
    bool settingFont_ = false;
};

} // namespace detail

} // namespace rt
