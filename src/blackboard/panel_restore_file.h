#pragma once
// The condition-panel restore file "sansuTMP.txt" read by the blackboard-mode start:
// 60 lines, each read whole. Lines 0..44 are the pattern columns 3..45, 47 and 48
// (digit settings to the fraction "整数" boxes, then the "１を除く" boxes); lines
// 45..47 are the carry texts of Combo11(0..2); lines 48..59 are read and not used.

#include "common/textfile.h"
#include "patterns/pattern_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace blackboard {

inline const QString PanelRestoreFileName = QStringLiteral("sansuTMP.txt");
inline constexpr int PanelRestoreLineCount = 60;
inline constexpr int PanelRestoreCarryLine = 45;
// Sixty lines of a setting each: numbers, True or False, a carry code.
inline constexpr rt::TextFileBounds PanelRestoreFileBounds{16 * 1024, 256};

// The record the file's lines make from the panel's current record: the columns the
// file holds replaced, the carry code, answer mark and the rest kept.
struct PanelRestore {
    PatternRecord record;
    std::array<QString, 3> carryTexts; // Combo11(0..2)
};

// Why a file gave nothing: a file that could not be read (readFailure says why), too few
// lines (line is then the count read) or a line that does not read in its control's form
// (line is its 0-based number).
struct PanelRestoreRefusal {
    int line = 0;
    bool shortFile = false;
    QString readFailure;
};

// The file's lines (at most 60), or why it could not be read.
struct PanelRestoreRead {
    QStringList lines;
    QString readFailure; // empty when the file was read
};

// The column the restore line (0..44) goes to.
PatternRecord::Column PanelRestoreColumn(int line);

// Checks every line first; nothing is returned but the refusal when one fails.
std::optional<PanelRestoreRefusal> CheckPanelRestoreLines(const QStringList &lines);
// The read's failure, else the check of its lines.
std::optional<PanelRestoreRefusal> CheckPanelRestoreRead(const PanelRestoreRead &read);
// The restore the checked lines make from the panel's current record.
PanelRestore PanelRestoreFromLines(const QStringList &lines, const PatternRecord &current);

// Nothing when the file does not exist; otherwise its lines or why it could not be read
// (a folder of that name, a failed read, or a file the text reader refuses).
std::optional<PanelRestoreRead> ReadPanelRestoreFile(const QString &path);

// "sansuTMP.txt を読み込めなかったため、条件を復元しませんでした。" with the line or the cause named.
QString PanelRestoreRefusalMessage(const PanelRestoreRefusal &refusal);

} // namespace blackboard
