#pragma once
// Whether a control shows its whole value, judged from what it draws: a caption with all of its
// ink inside the control, a text box that shows the same from its first and from its last
// character, an option's circle or a check box's box inside the control and standing out from
// its back colour.

#include "common/colors.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace testsupport {

// The pixels in which two pictures of a control differ.
inline QRect InkBetween(const QImage &with, const QImage &without)
{
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The pixels the label's caption adds to the label as it is drawn, border and background alike.
inline QRect CaptionInk(QLabel &label)
{
    const QString shown = label.text();
    const QImage withCaption = label.grab().toImage();
    label.setText(QString());
    const QImage without = label.grab().toImage();
    label.setText(shown);
    return InkBetween(withCaption, without);
}

// The size of the ink of a one-line text in a font, drawn where nothing can cut it.
inline QSize TextInk(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(text) + 2 * metrics.height(), 3 * metrics.height()),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.height(), 2 * metrics.height()), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
    return ink.size();
}

// A one-line caption shows whole: its ink is as wide and as high as the same text drawn where
// nothing can cut it, none of it wrapped out of sight, clipped, or hidden under a border; in a
// bordered label it stands clear of the bottom border.
inline ::testing::AssertionResult ShowsWholeCaption(QLabel &label)
{
    const QRect ink = CaptionInk(label);
    const QSize whole = TextInk(label.font(), label.text());
    if (label.frameWidth() > 0 && ink.bottom() >= label.contentsRect().bottom())
        return ::testing::AssertionFailure() << '"' << label.text().toStdString() << "\" reaches its bottom border";
    // Anti-aliasing may take away a faint pixel row or column at either edge.
    constexpr int Faint = 2;
    if (ink.width() >= whole.width() - Faint && ink.height() >= whole.height() - Faint)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << label.text().toStdString() << "\" drawn " << ink.width() << 'x'
                                         << ink.height() << " of its " << whole.width() << 'x' << whole.height()
                                         << " at " << label.font().pointSizeF() << " pt in " << label.width() << 'x'
                                         << label.height();
}

// A box whose text fits never scrolls it: it looks the same with the cursor before the first
// and after the last character.
inline ::testing::AssertionResult ShowsWholeText(QLineEdit &box)
{
    box.clearFocus();
    const int cursor = box.cursorPosition();
    box.setCursorPosition(0);
    const QImage fromFirst = box.grab().toImage();
    box.setCursorPosition(int(box.text().size()));
    const QImage fromLast = box.grab().toImage();
    box.setCursorPosition(cursor);
    if (fromFirst == fromLast)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << box.text().toStdString() << "\" scrolls in its " << box.width()
                                         << " pixels at " << box.font().pointSizeF() << " pt";
}

// The option's circle or the check box's box, where the style draws it in the control.
inline QRect IndicatorRect(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle::SubElement element =
        qobject_cast<const QRadioButton *>(&button) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return button.style()->subElementRect(element, &option, &button);
}

inline ::testing::AssertionResult IndicatorInside(const QAbstractButton &button)
{
    const QRect indicator = IndicatorRect(button);
    if (button.rect().contains(indicator))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << button.text().toStdString() << "\" cuts its " << indicator.width()
                                         << 'x' << indicator.height() << " indicator at " << indicator.y()
                                         << " in its height of " << button.height();
}

// The indicator shows on the control's back colour, ticked or not: at least a ring's worth of
// its pixels (its rim or its face) has a contrast of 3 : 1 with that colour.
inline ::testing::AssertionResult IndicatorStandsOut(QAbstractButton &button)
{
    const QRect indicator = IndicatorRect(button);
    const QImage image = button.grab().toImage();
    const QColor back = button.palette().color(button.backgroundRole());
    int standingOut = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            standingOut += rt::ContrastRatio(image.pixelColor(x, y), back) >= rt::LegibleContrast ? 1 : 0;
    if (standingOut >= indicator.width() + indicator.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << button.text().toStdString() << "\": " << standingOut << " of "
                                         << indicator.width() * indicator.height()
                                         << " indicator pixels stand out from its back colour";
}

} // namespace testsupport
