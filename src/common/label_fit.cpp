#include "common/label_fit.h"

#include "common/controls.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

bool Fits(const rt::Label &label)
{
    const QFontMetrics metrics(label.font());
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 100000), flags, label.Caption());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

bool Fits(const rt::ComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const int room =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
    const QFontMetrics metrics(combo.font());
    // The text field keeps a margin of a pixel or two either side of its text.
    constexpr int TextMargins = 4;
    QStringList texts{combo.Text()};
    for (int i = 0; i < combo.ListCount(); ++i)
        texts.append(combo.List(i));
    for (const QString &text : texts) {
        if (metrics.horizontalAdvance(text) + TextMargins > room)
            return false;
    }
    return true;
}

constexpr double Step = 0.75;

} // namespace

namespace rt {

void ShrinkFontToFit(rt::Label &label, double minimumPoints)
{
    while (!Fits(label) && label.FontSize() - Step >= minimumPoints)
        label.setFontSize(label.FontSize() - Step);
}

void ShrinkFontToFit(rt::ComboBox &combo, double minimumPoints)
{
    while (!Fits(combo) && combo.FontSize() - Step >= minimumPoints)
        combo.setFontSize(combo.FontSize() - Step);
}

} // namespace rt
