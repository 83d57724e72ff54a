/*
 * Turns a failed file read or write into a Japanese cause for the teacher, checked on the file
 * system in a fixed order: a folder bearing the file's name, a full disk, a missing folder, then
 * read or write permission; only when none of these applies does the file's own error text come
 * back. The errno form routes full-disk and quota errors into the same checks and names a
 * read-only disk itself.
 */
#include "common/file_errors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace rt {

QString FileFailureCause(const QString &path, FileUse use, QFileDevice::FileError error, const QString &errorText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("同じ名前のフォルダーがあります");
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("ディスクの空き容量が足りません");
    if (!folder.isDir())
        return QStringLiteral("フォルダー「%1」が見つかりません").arg(folder.filePath());
    if (use == FileUse::Read) {
        if (!file.exists())
            return QStringLiteral("ファイルが見つかりません");
        if (!file.isReadable())
            return QStringLiteral("ファイルを読み込む権限がありません");
    } else {
        // A new file, and the temporary file of a safe save, are made in the folder.
        if (!folder.isWritable())
            return QStringLiteral("このフォルダーに書き込む権限がありません");
        if (file.exists() && !file.isWritable())
            return QStringLiteral("このファイルに書き込む権限がありません");
    }
    return errorText;
}

QString FileFailureCause(const QString &path, FileUse use, const QFileDevice &file)
{
    return FileFailureCause(path, use, file.error(), file.errorString());
}

QString FileFailureCauseOfErrno(const QString &path, FileUse use, int systemError)
{
    // Both errors go through the resource case with an empty text, so ENOSPC gives the full-disk
    // message unless a folder of the file's name is found first.
    if (systemError == ENOSPC || systemError == EDQUOT)
        return FileFailureCause(path, use, QFileDevice::ResourceError, QString());
    if (systemError == EROFS)
        return QStringLiteral("読み取り専用のディスクには書き込めません");
    // Any other errno falls back on the system's text, decoded from the local 8-bit encoding,
    // which is shown only when no file-system cause is found.
    return FileFailureCause(path, use, QFileDevice::UnspecifiedError, QString::fromLocal8Bit(std::strerror(systemError)));
}

QString RunningFolderPath()
{
    const QString current = QDir::currentPath();
    if (!current.isEmpty())
        return current;
    // Linux keeps the removed folder's path, marked as deleted.
    const QString removedMark = QStringLiteral(" (deleted)");
    QString linked = QFileInfo(QStringLiteral("/proc/self/cwd")).symLinkTarget();
    // For example, "/home/x/work (deleted)" becomes "/home/x/work"; without a link to read, the
    // result is empty.
    if (linked.endsWith(removedMark))
        linked.chop(removedMark.size());
    return linked;
}

} // namespace rt
