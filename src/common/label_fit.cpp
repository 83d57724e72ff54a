#include "common/label_fit.h"

#include "common/controls.h"

#include <QFontMetrics>

namespace {

bool Fits(const rt::Label &label)
{
    const QFontMetrics metrics(label.font());
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 100000), flags, label.Caption());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

} // namespace

namespace rt {

void ShrinkFontToFit(rt::Label &label, double minimumPoints)
{
    constexpr double Step = 0.75;
    while (!Fits(label) && label.FontSize() - Step >= minimumPoints)
        label.setFontSize(label.FontSize() - Step);
}

} // namespace rt
