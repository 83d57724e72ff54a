#pragma once
// Making a control inside its container at its place (twips, relative to the container),
// the one way every window lays out its design-time controls.

#include "common/controls_basic.h"

#include <QString>

class QWidget;

namespace rt {

// A new C (Label, Frame, CommandButton, OptionButton, ...) with its caption, moved to its place.
template <class C>
C *PlaceControl(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    auto *control = new C(parent, caption);
    control->Move(left, top, width, height);
    return control;
}

// A label at its place that shows its container through it.
inline Label *PlaceTransparentLabel(QWidget *parent, const QString &caption, double left, double top, double width,
                                    double height)
{
    Label *label = PlaceControl<Label>(parent, caption, left, top, width, height);
    label->setTransparent(true);
    return label;
}

} // namespace rt
