#pragma once
// The hint a box shows on the screen: a small window of its own, shown just under the box, with
// the hint's ink drawn in it. Judged from what is shown and drawn, not from what the box stored.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace testsupport {

// Whether an image has ink of another colour than its corner's (its background).
inline bool HasInk(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb background = image.pixel(image.width() / 2, 1);
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (image.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

// The text of the hint shown now under `box` (a visible tool-tip window whose top edge lies along
// the box's bottom, overlapping it sideways, with ink drawn in it); "" when none is.
inline QString HintShownAt(const QWidget &box)
{
    const QRect boxOnScreen(box.mapToGlobal(QPoint(0, 0)), box.size());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *hint = qobject_cast<QLabel *>(window);
        if (!hint || !hint->isVisible() || hint->windowType() != Qt::ToolTip)
            continue;
        const QRect at = hint->frameGeometry();
        const bool underTheBox = std::abs(at.top() - boxOnScreen.bottom() - 1) <= 4 &&
                                 at.left() < boxOnScreen.right() && boxOnScreen.left() < at.right();
        if (underTheBox && HasInk(hint->grab().toImage()))
            return hint->text();
    }
    return {};
}

} // namespace testsupport
