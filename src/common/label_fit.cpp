#include "common/label_fit.h"

#include "common/controls.h"

#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace {

bool Fits(const rt::Label &label)
{
    const QFontMetrics metrics(label.font());
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 100000), flags, label.Caption());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Whether the box's texts fit its text field in the given font.
bool Fits(const rt::ComboBox &combo, const QFont &font)
{
    const QFontMetrics metrics(font);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.fontMetrics = metrics;
    option.editable = combo.isEditable();
    const int room =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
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

// What the size that fits a box depends on: its font, its size and frame, and its texts.
QString FitKey(const rt::ComboBox &combo, double minimumPoints)
{
    QStringList key{combo.font().key(), QString::number(minimumPoints), QString::number(combo.width()),
                    QString::number(combo.height()), QString::number(combo.isEditable()),
                    QString::number(combo.hasFrame()), combo.Text()};
    for (int i = 0; i < combo.ListCount(); ++i)
        key.append(combo.List(i));
    return key.join(QChar(0));
}

bool Fits(const rt::TextBox &box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect field = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    // The line edit keeps two pixels either side of its text, and a pixel for the cursor.
    constexpr int TextMargins = 2 * 2 + 1;
    const int room = field.width() - margins.left() - margins.right() - TextMargins;
    return QFontMetrics(box.font()).horizontalAdvance(box.Text()) <= room;
}

constexpr double Step = 0.75;

} // namespace

namespace rt {

void ShrinkFontToFit(rt::Label &label, double minimumPoints)
{
    while (!Fits(label) && label.FontSize() - Step >= minimumPoints)
        label.setFontSize(label.FontSize() - Step);
}

// The size is found on the font alone and then set once: every size set on the box would lay
// out its text and its drop-down list again. Boxes alike (a panel's rows of digit boxes) fit
// alike, so the size found is kept for the font, the box's size and style, and the texts.
void ShrinkFontToFit(rt::ComboBox &combo, double minimumPoints)
{
    static QHash<QString, double> fittedSizes;
    const QString key = FitKey(combo, minimumPoints);
    auto fitted = fittedSizes.constFind(key);
    if (fitted == fittedSizes.cend()) {
        // A box refitted as the teacher types adds a text each time; the store stays small.
        constexpr qsizetype MostKept = 256;
        if (fittedSizes.size() >= MostKept)
            fittedSizes.clear();
        QFont font = combo.font();
        while (!Fits(combo, font) && font.pointSizeF() - Step >= minimumPoints)
            font.setPointSizeF(font.pointSizeF() - Step);
        fitted = fittedSizes.insert(key, font.pointSizeF());
    }
    if (*fitted != combo.FontSize())
        combo.setFontSize(*fitted);
}

void ShrinkFontToFit(rt::TextBox &box, double minimumPoints)
{
    while (!Fits(box) && box.FontSize() - Step >= minimumPoints)
        box.setFontSize(box.FontSize() - Step);
}

namespace {

template <class Control, class Signal>
void RefitOn(Control &control, Signal changed, double minimumPoints)
{
    const double points = control.FontSize();
    QObject::connect(&control, changed, &control, [&control, points, minimumPoints] {
        control.setFontSize(points);
        ShrinkFontToFit(control, minimumPoints);
    });
    ShrinkFontToFit(control, minimumPoints);
}

} // namespace

void KeepTextFitting(rt::TextBox &box, double minimumPoints)
{
    RefitOn(box, &QLineEdit::textChanged, minimumPoints);
}

void KeepTextFitting(rt::ComboBox &combo, double minimumPoints)
{
    RefitOn(combo, &QComboBox::editTextChanged, minimumPoints);
}

} // namespace rt
