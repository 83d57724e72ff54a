#pragma once
// Why a file could not be read or written, said in Japanese for the teacher. The system's
// own error texts are English; the common causes are named from the file system instead.

#include <QFileDevice>
#include <QString>

namespace rt {

enum class FileUse { Read, Write };

// The cause of a failed read or write of path: a folder of that name, a missing file or
// folder, no permission, a full disk; otherwise the error text the file gave.
QString FileFailureCause(const QString &path, FileUse use, QFileDevice::FileError error, const QString &errorText);
QString FileFailureCause(const QString &path, FileUse use, const QFileDevice &file);
// The cause of a failed system call on path from its errno: a full disk or quota, a read-only
// disk, and the causes above.
QString FileFailureCauseOfErrno(const QString &path, FileUse use, int systemError);

// The path of the folder the program runs in, also after that folder has been removed (the
// system then no longer gives it as the current folder; its link to the process still names it).
QString RunningFolderPath();

} // namespace rt
