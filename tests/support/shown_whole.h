#pragma once
// Whether a control shows its whole value, judged from what it draws: a caption with all of its
// ink inside the control, a text box that shows the same from its first and from its last
// character, an option's circle or a check box's box inside the control and standing out from
// its back colour.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>
#include <gtest/gtest.h>

namespace testsupport {

// The pixels the label's caption adds to the label as it is drawn, border and background alike.
inline QRect CaptionInk(QLabel &label)
{
    const QString shown = label.text();
    const QImage withCaption = label.grab().toImage();
    label.setText(QString());
    const QImage without = label.grab().toImage();
    label.setText(shown);
    QRect ink;
    for (int y = 0; y < withCaption.height(); ++y)
        for (int x = 0; x < withCaption.width(); ++x)
            if (withCaption.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A one-line caption shows whole: its ink is as wide and as high as its glyphs, none of it
// wrapped out of sight, clipped, or hidden under a border; in a bordered label it stands clear
// of the bottom border.
inline ::testing::AssertionResult ShowsWholeCaption(QLabel &label)
{
    const QRect ink = CaptionInk(label);
    const QRect glyphs = QFontMetrics(label.font()).tightBoundingRect(label.text());
    if (label.frameWidth() > 0 && ink.bottom() >= label.contentsRect().bottom())
        return ::testing::AssertionFailure() << '"' << label.text().toStdString() << "\" reaches its bottom border";
    // Anti-aliasing may take away a faint pixel row or column at an edge.
    constexpr int Faint = 1;
    if (ink.width() >= glyphs.width() - Faint && ink.height() >= glyphs.height() - Faint)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << label.text().toStdString() << "\" drawn " << ink.width() << 'x'
                                         << ink.height() << " of its " << glyphs.width() << 'x' << glyphs.height()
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

// Unticked, the indicator still shows on the control's back colour: a good part of it differs
// from that colour by more than a third of the lightness scale.
inline ::testing::AssertionResult IndicatorStandsOut(QAbstractButton &button)
{
    const QRect indicator = IndicatorRect(button);
    const QImage image = button.grab().toImage();
    const int back = button.palette().color(button.backgroundRole()).lightness();
    int standingOut = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            standingOut += std::abs(image.pixelColor(x, y).lightness() - back) > 255 / 3 ? 1 : 0;
    if (standingOut * 4 >= indicator.width() * indicator.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << button.text().toStdString() << "\": " << standingOut << " of "
                                         << indicator.width() * indicator.height()
                                         << " indicator pixels stand out from its back colour";
}

} // namespace testsupport
