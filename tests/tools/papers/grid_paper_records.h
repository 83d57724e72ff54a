#pragma once
// Reading a recorded grid paper sheet: the grid lines, and a stray mark at the origin, which
// the sheet must not print.

#include "common/drawing/drawing_log.h"
#include "tools/papers/grid_paper.h"

#include <vector>

namespace grid_paper_test {

inline bool IsOriginMark(const rt::DrawRecord &record)
{
    return record.kind == rt::DrawKind::Line && record.points == std::vector<QPointF>{{0, 0}, {0, 1}};
}

// Every line drawn but the marks at the origin, in drawing order.
inline std::vector<rt::DrawRecord> GridLinesIn(const std::vector<rt::DrawRecord> &records)
{
    std::vector<rt::DrawRecord> lines;
    for (const rt::DrawRecord &record : records) {
        if (record.kind == rt::DrawKind::Line && !IsOriginMark(record))
            lines.push_back(record);
    }
    return lines;
}

} // namespace grid_paper_test
