#pragma once
// Saving under a name the teacher typed in the save dialog: the file's extension is added
// when the name has none, and a file that name then meets (which the dialog did not ask
// about) is replaced only after the teacher's Yes.

#include <QString>
#include <optional>

namespace rt {

// The name as typed, with `extension` (".sansu") added when it has none.
QString WithExtension(const QString &typed, const QString &extension);

// Whether `path` may be written: yes when it is the name the dialog already asked about
// (`typed`) or no file has it; otherwise the teacher is asked.
bool MayReplace(const QString &typed, const QString &path);

struct CommonDialogState;

// Shows the save dialog as `dialog` is set up, then adds the extension and asks before
// replacing as above. The path to write (also left in dialog.FileName), or nothing when the
// teacher cancelled or declined.
std::optional<QString> AskSavePath(CommonDialogState &dialog, const QString &extension);

} // namespace rt
