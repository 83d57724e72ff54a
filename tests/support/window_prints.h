#pragma once
// A window's sheet printed through its own print button, as the teacher prints it: the pages
// the recording printer kept and the messages shown on the way.

#include "common/controls.h"
#include "common/drawing/printer.h"
#include "common/window.h"

#include <QTest>

#include <vector>

namespace testsupport {

// The printable area of the printer's current page in device pixels.
inline QSizeF PrintablePixels(rt::Printer &printer)
{
    const QPointF origin = printer.ToDevice(printer.ScaleLeft(), printer.ScaleTop());
    const QPointF far =
        printer.ToDevice(printer.ScaleLeft() + printer.ScaleWidth(), printer.ScaleTop() + printer.ScaleHeight());
    return QRectF(origin, far).normalized().size();
}

// The buttons of a window captioned "印刷" (blanks inside the caption aside).
inline std::vector<rt::CommandButton *> PrintButtons(const QWidget &window)
{
    std::vector<rt::CommandButton *> buttons;
    for (rt::CommandButton *button : window.findChildren<rt::CommandButton *>()) {
        QString caption = button->Caption();
        caption.remove(QLatin1Char(' ')).remove(QChar(0x3000));
        if (caption == QStringLiteral("印刷"))
            buttons.push_back(button);
    }
    return buttons;
}

// The buttons of a window with the caption, which register what the boxes hold ("登録").
inline std::vector<rt::CommandButton *> ButtonsCaptioned(const QWidget &window, const QString &caption)
{
    std::vector<rt::CommandButton *> buttons;
    for (rt::CommandButton *button : window.findChildren<rt::CommandButton *>()) {
        if (button->Caption() == caption && button->isVisibleTo(&window) && button->isEnabled())
            buttons.push_back(button);
    }
    return buttons;
}

// The pages of the last job, when the click printed one; none when it printed nothing.
inline std::vector<rt::DrawingLog> PagesPrintedBy(rt::CommandButton &print)
{
    rt::Printer &printer = rt::Printer::Instance();
    const std::size_t before = printer.RecordedDocuments().size();
    QTest::mouseClick(&print, Qt::LeftButton);
    if (printer.RecordedDocuments().size() == before)
        return {};
    return printer.RecordedDocuments().back().pages;
}

} // namespace testsupport
