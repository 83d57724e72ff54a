#include "common/label_fit.h"

#include "common/controls.h"
#include "common/largest_fitting_size.h"

#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

bool Fits(const rt::Label &label)
{
    const QFontMetrics metrics(label.font());
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 100000), flags, label.Caption());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// The width a line edit gives its text without scrolling it.
int TextRoom(const QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect field = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // The line edit keeps two pixels either side of its text, and a pixel for the cursor.
    constexpr int TextMargins = 2 * 2 + 1;
    return field.width() - margins.left() - margins.right() - TextMargins;
}

// The width the combo box gives its text: its line edit's, or the style's text field.
int TextRoom(const rt::ComboBox &combo, const QFontMetrics &metrics)
{
    if (combo.lineEdit())
        return TextRoom(*combo.lineEdit());
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.fontMetrics = metrics;
    // The text field keeps a margin of a pixel or two either side of its text.
    constexpr int TextMargins = 4;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() -
           TextMargins;
}

// Whether the box's texts fit its text field in the given font.
bool Fits(const rt::ComboBox &combo, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int room = TextRoom(combo, metrics);
    QStringList texts{combo.Text()};
    for (int i = 0; i < combo.ListCount(); ++i)
        texts.append(combo.List(i));
    return std::all_of(texts.cbegin(), texts.cend(),
                       [&](const QString &text) { return metrics.horizontalAdvance(text) <= room; });
}

// What the size that fits a box depends on: its font, its size and frame, and its texts.
QString FitKey(const rt::ComboBox &combo, double points, double minimumPoints)
{
    QStringList key{combo.font().key(),          QString::number(points),
                    QString::number(minimumPoints), QString::number(combo.width()),
                    QString::number(combo.height()), QString::number(combo.isEditable()),
                    QString::number(combo.hasFrame()), combo.Text()};
    for (int i = 0; i < combo.ListCount(); ++i)
        key.append(combo.List(i));
    return key.join(QChar(0));
}

bool Fits(const rt::TextBox &box, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(box.Text()) <= TextRoom(box);
}

bool Fits(const rt::ListBox &list, int rows, const QFont &font)
{
    const QFontMetrics metrics(font);
    const QRect room = list.contentsRect();
    int widest = 0;
    for (int i = 0; i < list.ListCount(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list.List(i)));
    // A row keeps a few pixels beside its text.
    constexpr int RowMargins = 4;
    return widest + RowMargins <= room.width() && metrics.height() * rows <= room.height();
}

} // namespace

namespace rt {

double LargestFittingPointSize(QFont font, double points, double minimumPoints,
                               const std::function<bool(const QFont &)> &fits)
{
    return LargestFittingSize(points, minimumPoints, FitStep, [&](double size) {
        font.setPointSizeF(size);
        return fits(font);
    });
}

void ShrinkFontToFit(rt::Label &label, double minimumPoints)
{
    label.setFontSize(LargestFittingSize(label.FontSize(), minimumPoints, FitStep, [&label](double size) {
        label.setFontSize(size);
        return Fits(label);
    }));
}

double FittingPointSize(const rt::TextBox &box, double points, double minimumPoints)
{
    return LargestFittingPointSize(box.font(), points, minimumPoints, [&box](const QFont &font) { return Fits(box, font); });
}

// Boxes alike (a panel's rows of digit boxes) fit alike, so the size found is kept for the
// font, the box's size and style, and the texts.
double FittingPointSize(const rt::ComboBox &combo, double points, double minimumPoints)
{
    static QHash<QString, double> fittedSizes;
    const QString key = FitKey(combo, points, minimumPoints);
    auto fitted = fittedSizes.constFind(key);
    if (fitted == fittedSizes.cend()) {
        // A box refitted as the teacher types adds a text each time; the store stays small.
        constexpr qsizetype MostKept = 256;
        if (fittedSizes.size() >= MostKept)
            fittedSizes.clear();
        const double size = LargestFittingPointSize(combo.font(), points, minimumPoints,
                                           [&combo](const QFont &font) { return Fits(combo, font); });
        fitted = fittedSizes.insert(key, size);
    }
    return *fitted;
}

double FittingPointSize(const rt::ListBox &list, int rows, double points, double minimumPoints)
{
    return LargestFittingPointSize(list.font(), points, minimumPoints,
                          [&list, rows](const QFont &font) { return Fits(list, rows, font); });
}

namespace detail {

TextFitting::TextFitting(QWidget &control, double minimumPoints, Fitting fitting)
    : control_(control), minimumPoints_(minimumPoints), fitting_(std::move(fitting)),
      layoutPoints_(control.font().pointSizeF())
{
}

void TextFitting::setMinimumPoints(double points)
{
    minimumPoints_ = points;
    refit();
}

void TextFitting::refit()
{
    if (control_.isVisible())
        fitNow();
    else
        pending_ = true;
}

void TextFitting::onEvent(const QEvent *event)
{
    if (event->type() == QEvent::FontChange && !settingFont_) {
        layoutPoints_ = control_.font().pointSizeF();
        refit();
    } else if (event->type() == QEvent::Show && pending_) {
        fitNow();
    }
}

void TextFitting::fitNow()
{
    pending_ = false;
    // in a window drawn smaller to fit the screen, the least type is drawn smaller with it
    const double points = fitting_(layoutPoints_, minimumPoints_ * WindowScale(control_));
    if (points == control_.font().pointSizeF())
        return;
    QFont font = control_.font();
    font.setPointSizeF(points);
    settingFont_ = true;
    control_.setFont(font);
    settingFont_ = false;
}

} // namespace detail

} // namespace rt
