/*
 * Reads the condition-panel restore file into at most 60 lines, checks them and builds a panel
 * restore from them. The order is read, then CheckPanelRestoreRead, then PanelRestoreFromLines
 * only when no refusal came back, because the latter indexes lines without checking them; a
 * refusal becomes text through PanelRestoreRefusalMessage.
 */
#include "blackboard/panel_restore_file.h"

#include "common/textfile.h"

#include <QFileInfo>

namespace blackboard {

using Column = PatternRecord::Column;

namespace {

constexpr int ColumnLineCount = 45;     // lines 0..44
constexpr int ContiguousLineCount = 43; // lines 0..42 are columns 3..45

} // namespace

Column PanelRestoreColumn(int line)
{
    const int first = static_cast<int>(Column::AHundredsSetting);
    if (line < ContiguousLineCount)
        return static_cast<Column>(first + line);
    return static_cast<Column>(static_cast<int>(Column::AExcludeOne) + line - ContiguousLineCount);
}

std::optional<PanelRestoreRefusal> CheckPanelRestoreLines(const QStringList &lines)
{
    if (lines.size() < PanelRestoreLineCount)
        return PanelRestoreRefusal{.line = static_cast<int>(lines.size()), .shortFile = true, .readFailure = {}};
    for (int line = 0; line < ColumnLineCount; ++line) {
        if (!PatternRecord::Reads(PatternRecord::FormOf(PanelRestoreColumn(line)), lines.at(line)))
            return PanelRestoreRefusal{.line = line, .shortFile = false, .readFailure = {}};
    }
    return std::nullopt;
}

std::optional<PanelRestoreRefusal> CheckPanelRestoreRead(const PanelRestoreRead &read)
{
    if (!read.readFailure.isEmpty())
        return PanelRestoreRefusal{.line = 0, .shortFile = false, .readFailure = read.readFailure};
    return CheckPanelRestoreLines(read.lines);
}

PanelRestore PanelRestoreFromLines(const QStringList &lines, const PatternRecord &current)
{
    // Columns the file does not hold keep the current record's values.
    PanelRestore restore{.record = current, .carryTexts = {}};
    for (int line = 0; line < ColumnLineCount; ++line)
        restore.record[PanelRestoreColumn(line)] = lines.at(line);
    for (int i = 0; i < 3; ++i)
        restore.carryTexts[i] = lines.at(PanelRestoreCarryLine + i);
    return restore;
}

std::optional<PanelRestoreRead> ReadPanelRestoreFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    rt::TextFileReader reader(path, PanelRestoreFileBounds);
    if (!reader.isOpen())
        return PanelRestoreRead{.lines = {}, .readFailure = reader.failureCause()};
    PanelRestoreRead read;
    // Lines past the 60th are never read; a shorter file ends the loop early.
    while (read.lines.size() < PanelRestoreLineCount) {
        const std::optional<QString> line = reader.readLine();
        if (!line)
            break;
        read.lines.append(*line);
    }
    return read;
}

QString PanelRestoreRefusalMessage(const PanelRestoreRefusal &refusal)
{
    QString detail;
    if (!refusal.readFailure.isEmpty())
        detail = QStringLiteral("（%1）").arg(refusal.readFailure);
    else if (refusal.shortFile)
        detail = QStringLiteral("（%1行しかありません）").arg(refusal.line);
    else
        detail = QStringLiteral("（%1行目）").arg(refusal.line + 1);
    return QStringLiteral("%1 を読み込めなかったため、条件を復元しませんでした。%2").arg(PanelRestoreFileName, detail);
}

} // namespace blackboard
