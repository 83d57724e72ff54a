#pragma once
// Reading the analog clock window in dial terms: where a hand points, and the colour of the
// kept drawing at a place on the dial.

#include "tools/clocks/analog_clock_window.h"

#include "common/scale_place.h"
#include "tools/clocks/clock_face.h"

#include <QTest>
#include <cmath>

namespace analogclocktest {

// The hand's direction in dial units, in degrees clockwise from 12 o'clock (0 .. 360).
inline double HandDegrees(const Form88 &form, const rt::Line &hand)
{
    const QPointF from = rt::UnitsAt(form.surface(), hand.X1(), hand.Y1());
    const QPointF to = rt::UnitsAt(form.surface(), hand.X2(), hand.Y2());
    const double degrees = std::atan2(to.x() - from.x(), to.y() - from.y()) * 180 / M_PI;
    return degrees < -1e-9 ? degrees + 360 : degrees;
}

// The kept drawing's colour at half the dial radius, `degrees` clockwise from 12 o'clock.
inline QColor FaceAt(const Form88 &form, float degrees)
{
    const QPointF at = clocks::DialPoint(0, form.DialRadius / 2, degrees);
    const QPoint pixel = form.surface().ToDevice(at.x(), at.y()).toPoint();
    return form.surface().image().pixelColor(pixel);
}

// A click on the window's own surface, in its bottom-right corner, clear of every control.
inline void ClickWindow(Form88 &form, Qt::MouseButton button)
{
    QWidget *area = form.client();
    QTest::mouseClick(area, button, {}, QPoint(area->width() - 4, area->height() - 4));
}

} // namespace analogclocktest
