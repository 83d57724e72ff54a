#pragma once
// Placing controls in the scale units of the drawing they stand on: a window's (or a picture
// box's) millimetres, pixels or user scale, where the controls themselves keep twips of
// their container. The drawing covers its container from the top-left corner, one device
// pixel to 15 twips.
//
//   rt::MoveInScale(*Label5, surface(), 12.5, 40);              // its top-left at (12.5 mm, 40 mm)
//   rt::CentreOn(*Label3(h), surface(), std::cos(a), std::sin(a)); // an auto-sized label on a dial point

#include "common/drawing/image_canvas.h"

#include <QPointF>

namespace rt {

// The place in twips of the container of a point given in the drawing's scale units.
QPointF TwipsAt(const ImageCanvas &surface, double x, double y);
// The point in scale units of a place given in twips of the container.
QPointF UnitsAt(const ImageCanvas &surface, double leftTwips, double topTwips);
// A length along x or y in scale units, in twips (never negative, whichever way the axis runs).
double TwipsAlongX(const ImageCanvas &surface, double length);
double TwipsAlongY(const ImageCanvas &surface, double length);

// Moves a control so that its top-left corner stands at (left, top) in scale units; the
// width and height, when given, are scale units too.
template <class C>
void MoveInScale(C &control, const ImageCanvas &surface, double left, double top)
{
    const QPointF at = TwipsAt(surface, left, top);
    control.Move(at.x(), at.y());
}

template <class C>
void MoveInScale(C &control, const ImageCanvas &surface, double left, double top, double width, double height)
{
    const QPointF at = TwipsAt(surface, left, top);
    control.Move(at.x(), at.y(), TwipsAlongX(surface, width), TwipsAlongY(surface, height));
}

// Moves a control, at its present size (an auto-sized label: after its caption is set), so
// that its centre stands on (x, y) in scale units.
template <class C>
void CentreOn(C &control, const ImageCanvas &surface, double x, double y)
{
    const QPointF centre = TwipsAt(surface, x, y);
    control.Move(centre.x() - control.Width() / 2, centre.y() - control.Height() / 2);
}

} // namespace rt
