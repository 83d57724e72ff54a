#pragma once
// The boxes printed texts take on a recording surface, for sheet tests that check that every
// text stays inside its room and that no two texts overlap.

#include "common/drawing/drawing_log.h"
#include "common/drawing/surface.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace testsupport {

// The box of a recorded one-line text, measured on the surface it was drawn on (in its
// current units) at the text's own size.
inline QRectF TextBoxOf(rt::Surface &surface, const rt::DrawRecord &text)
{
    const double keptSize = surface.FontSize();
    const bool keptBold = surface.FontBold();
    surface.SetFontSize(text.fontSize);
    surface.SetFontBold(text.fontBold);
    const QRectF box(text.points.at(0), QSizeF(surface.TextWidth(text.text), surface.TextHeight(text.text)));
    surface.SetFontSize(keptSize);
    surface.SetFontBold(keptBold);
    return box;
}

// Whether two boxes share more than an edge.
inline bool Overlap(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The pairs of the given texts whose boxes overlap, each as "first / second".
inline std::vector<QString> OverlappingTexts(rt::Surface &surface, const std::vector<rt::DrawRecord> &texts)
{
    std::vector<QString> pairs;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (Overlap(TextBoxOf(surface, texts[i]), TextBoxOf(surface, texts[j])))
                pairs.push_back(texts[i].text + QStringLiteral(" / ") + texts[j].text);
        }
    }
    return pairs;
}

// Whether `inner` lies inside `outer`, edges included, to within `tolerance`.
inline bool Inside(const QRectF &inner, const QRectF &outer, double tolerance = 1e-6)
{
    const QRectF box = inner.normalized();
    return box.left() >= outer.left() - tolerance && box.top() >= outer.top() - tolerance &&
           box.right() <= outer.right() + tolerance && box.bottom() <= outer.bottom() + tolerance;
}

} // namespace testsupport
