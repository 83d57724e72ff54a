#pragma once
// What a recorded page draws, one line per item (its kind, places, size and text), so that two
// prints can be compared as the teacher would compare the sheets.

#include "common/drawing/drawing_log.h"

#include <QStringList>

namespace testsupport {

inline QStringList PageDrawing(const rt::DrawingLog &page)
{
    QStringList items;
    for (const rt::DrawRecord &record : page.records()) {
        QString item = QString::number(int(record.kind));
        for (const QPointF &point : record.points)
            item += QStringLiteral(" (%1,%2)").arg(point.x()).arg(point.y());
        item += QStringLiteral(" r%1 %2 %3pt").arg(record.radius).arg(record.text).arg(record.fontSize);
        items << item;
    }
    return items;
}

} // namespace testsupport
