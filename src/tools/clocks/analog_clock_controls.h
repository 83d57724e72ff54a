#pragma once
// Two controls of the analog clock as the window shows them:
// - a button that shows its background colour flat, its picture and its caption wrapped to
//   its width, as the coloured mode and hand buttons do (a plain push button tints its colour
//   and cuts a long caption);
// - a picture that looks the same whether or not it takes clicks (a plain image greys its
//   picture while it is not enabled, and the centre badge is not enabled before the clock mode).

#include "common/controls_basic.h"

namespace analogclock {

class PictureButton : public rt::CommandButton {
public:
    using rt::CommandButton::CommandButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class SteadyImage : public rt::Image {
public:
    using rt::Image::Image;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace analogclock
