#include "support/rendered_ink_gap.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace testsupport {

namespace {

// A pixel is ink where it covers at least a quarter: the faintest antialiased edge is not.
constexpr int InkAlpha = 64;

// The control's own ink, in its parent's coordinates.
QImage InkAlone(QWidget &control, const QRect &area)
{
    QImage ink(area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    control.render(&painter, control.pos() - area.topLeft(), QRegion(), QWidget::DrawChildren);
    return ink;
}

std::vector<QPoint> InkedPixels(const QImage &image)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= InkAlpha)
                pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

} // namespace

int BlankPixelsBetween(QWidget &first, QWidget &second, int most)
{
    const QRect area = first.geometry().united(second.geometry());
    const QImage secondInk = InkAlone(second, area);
    int least = most;
    for (const QPoint &pixel : InkedPixels(InkAlone(first, area))) {
        // The nearest ink of the other within `least` pixels of this one, ring by ring.
        for (int blank = 0; blank < least; ++blank) {
            const QRect ring(pixel - QPoint(blank + 1, blank + 1), QSize(2 * blank + 3, 2 * blank + 3));
            bool found = false;
            for (int y = std::max(ring.top(), 0); y <= std::min(ring.bottom(), secondInk.height() - 1) && !found; ++y) {
                for (int x = std::max(ring.left(), 0); x <= std::min(ring.right(), secondInk.width() - 1); ++x) {
                    if (qAlpha(secondInk.pixel(x, y)) >= InkAlpha) {
                        found = true;
                        break;
                    }
                }
            }
            if (found) {
                least = blank;
                break;
            }
        }
        if (least == 0)
            return 0;
    }
    return least;
}

} // namespace testsupport
