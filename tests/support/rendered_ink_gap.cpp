/*
 * Measures, from pixels alone, how close a line and a caption draw to each other. InkAlone renders
 * one control with its children onto a transparent image covering an area of the parent.
 * GlyphsAlone renders a label twice, as it is and with its text colours made transparent, and
 * keeps the pixels that differ. BlankPixelsBetween takes the line's ink and the caption's glyphs
 * over their joint rectangle and searches square rings around each glyph pixel for the nearest
 * line ink.
 */
#include "support/rendered_ink_gap.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace testsupport {

namespace {

// A pixel is ink where it covers at least a quarter: the faintest antialiased edge is not.
constexpr int InkAlpha = 64;

} // namespace

QImage InkAlone(QWidget &control, const QRect &area)
{
    QImage ink(area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    // The offset places the control where it stands in the parent: a control at (30,10) in an area
    // starting at (20,0) draws from image pixel (10,10).
    control.render(&painter, control.pos() - area.topLeft(), QRegion(), QWidget::DrawChildren);
    return ink;
}

namespace {

std::vector<QPoint> InkedPixels(const QImage &image)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The faint antialiased fringe is left out, so a gap is counted only from pixels
            // covering a quarter or more.
            if (qAlpha(image.pixel(x, y)) >= InkAlpha)
                pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

} // namespace

QImage GlyphsAlone(QLabel &caption, const QRect &area)
{
    const QImage drawn = InkAlone(caption, area);
    const QPalette kept = caption.palette();
    // Without its own palette the label inherits one; restoring then sets a default QPalette and
    // clears the attribute that setPalette turned on.
    const bool ownPalette = caption.testAttribute(Qt::WA_SetPalette);
    QPalette hidden = kept;
    // All three roles go transparent, so the text vanishes whichever role the style paints it
    // with.
    for (const auto role : {caption.foregroundRole(), QPalette::WindowText, QPalette::Text})
        hidden.setColor(role, Qt::transparent);
    caption.setPalette(hidden);
    const QImage without = InkAlone(caption, area);
    caption.setPalette(ownPalette ? kept : QPalette());
    caption.setAttribute(Qt::WA_SetPalette, ownPalette);
    QImage glyphs(area.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            // Every changed pixel becomes opaque black, so InkedPixels keeps it.
            if (drawn.pixel(x, y) != without.pixel(x, y))
                glyphs.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    }
    return glyphs;
}

int BlankPixelsBetween(QWidget &line, QLabel &caption, int most)
{
    const QRect area = line.geometry().united(caption.geometry());
    const QImage secondInk = InkAlone(line, area);
    // least only shrinks, so later pixels search fewer rings; with no glyph pixel the loop never
    // runs and `most` is returned.
    int least = most;
    for (const QPoint &pixel : InkedPixels(GlyphsAlone(caption, area))) {
        // The nearest ink of the other within `least` pixels of this one, ring by ring.
        for (int blank = 0; blank < least; ++blank) {
            // Ring `blank` is the square of side 2*blank+3 around the pixel: blank 0 checks the
            // 3×3 block, so ink there gives 0 blank pixels, and blank 1 checks 5×5, giving 1.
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
