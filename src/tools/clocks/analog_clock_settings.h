#pragma once
// The analog clock's settings file "pochi.ini" in the folder the program runs in: one line,
// the path of the chime sound, in code page 932 ended by CR LF.

#include "common/textfile.h"

#include <QString>

namespace analogclock {

inline const QString ChimeSettingsFile = QStringLiteral("pochi.ini");

// Paths longer than this are not taken.
inline constexpr int MaxChimePathLength = 4096;
// One line: the path, perhaps in quotes and among blanks.
inline constexpr rt::TextFileBounds ChimeSettingsBounds{16 * 1024, MaxChimePathLength + 64};

// The chime path kept in the file: its first whole line, blanks around it and one pair of
// enclosing double quotes dropped (so a path with a comma comes back whole). Empty when the
// file is missing, cannot be read or is refused by the text reader (see rt::TextFileReader),
// or its line is empty, holds a control character or is longer than MaxChimePathLength.
QString ReadChimePath(const QString &path = ChimeSettingsFile);

// Writes the chime path as the file's one line, atomically: a failure (a folder that cannot
// be written, a character code page 932 cannot hold, a control character) leaves the old
// file whole and says why.
rt::WriteResult WriteChimePath(const QString &chimePath, const QString &path = ChimeSettingsFile);

} // namespace analogclock
