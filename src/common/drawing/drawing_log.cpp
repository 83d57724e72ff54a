/*
 * Linear scans over the log's records, each returning copies in drawing order; none of them
 * changes the log.
 */
#include "common/drawing/drawing_log.h"

namespace rt {

std::vector<DrawRecord> DrawingLog::ofKind(DrawKind kind) const
{
    std::vector<DrawRecord> found;
    for (const DrawRecord &record : m_records)
        if (record.kind == kind)
            found.push_back(record);
    return found;
}

std::vector<QString> DrawingLog::texts() const
{
    std::vector<QString> found;
    for (const DrawRecord &record : m_records)
        if (record.kind == DrawKind::Text)
            found.push_back(record.text);
    return found;
}

// Only the first match is returned, as a copy; later records with the same text are never reached.
std::optional<DrawRecord> DrawingLog::findText(const QString &text) const
{
    for (const DrawRecord &record : m_records)
        if (record.kind == DrawKind::Text && record.text == text)
            return record;
    return std::nullopt;
}

} // namespace rt
