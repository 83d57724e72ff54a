/*
 * Adds the extension to the typed name and asks before replacing a file the dialog never asked
 * about. AskSavePath runs ShowSave, WithExtension, then MayReplace, and stores the path in the
 * dialog only when each step goes on.
 */
#include "common/save_path.h"

#include "common/filedialog.h"
#include "common/messagebox.h"

#include <QFileInfo>

namespace rt {

QString WithExtension(const QString &typed, const QString &extension)
{
    // "sheet" becomes "sheet.sansu"; "sheet.txt" stays as typed.
    if (!QFileInfo(typed).suffix().isEmpty())
        return typed;
    return typed + extension;
}

bool MayReplace(const QString &typed, const QString &path)
{
    // An unchanged name was already asked about by the dialog.
    if (path == typed || !QFileInfo::exists(path))
        return true;
    const QString question =
        QStringLiteral("%1 は既に存在します。\r\n上書きしますか？").arg(QFileInfo(path).fileName());
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes;
}

std::optional<QString> AskSavePath(CommonDialogState &dialog, const QString &extension)
{
    const std::optional<QString> typed = ShowSave(dialog);
    if (!typed)
        return std::nullopt;
    const QString path = WithExtension(*typed, extension);
    if (!MayReplace(*typed, path))
        return std::nullopt;
    dialog.FileName = path;
    return path;
}

} // namespace rt
