#pragma once
// The blackboard file (".ebb"): the problem lines, one empty line, the answer lines and one
// closing empty line, in code page 932 with CR LF line ends. The main window exports and
// imports problem sets in it; the blackboard calculator saves and loads its history in it.

#include "common/textfile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace blackboard {

inline const QString BlackboardFileExtension = QStringLiteral(".ebb");
inline const QString BlackboardFileFilter = QStringLiteral("問題ファイル(*.ebb)|*.ebb|");

// Every line of the file, each read whole (blanks and commas included, empty lines kept),
// without its line end; nothing when the file cannot be opened or read.
std::optional<QStringList> ReadBlackboardFileLines(const QString &path);

// The file's lines: the problems, an empty line, the answers, an empty line.
QStringList BlackboardFileLines(const QStringList &problems, const QStringList &answers);

// Writes those lines atomically (an old file stays whole when the write fails).
rt::WriteResult WriteBlackboardFile(const QString &path, const QStringList &problems, const QStringList &answers);

} // namespace blackboard
