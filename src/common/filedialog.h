#pragma once
// The standard open and save dialogs with the runtime's dialog state: a file name
// that persists between uses, a filter in the form "description|pattern|...",
// a 1-based filter index, flags and the choice whether a cancel counts as an error.

#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;

namespace rt {

// Flag values as the dialog state holds them.
enum CommonDialogFlag : int {
    // Asks before an existing file is replaced. The save dialog asks in any case.
    OverwritePrompt = 0x2,
    // The open dialog accepts only the name of an existing file.
    FileMustExist = 0x1000,
};

struct CommonDialogState {
    QString FileName;
    QString Filter;      // "desc|pattern|desc|pattern|"; patterns within an entry separated by ";"
    int FilterIndex = 1; // 1-based; out-of-range values show the nearest entry
    int Flags = 0;       // CommonDialogFlag values
    bool CancelError = false;
    // Set by every ShowOpen/ShowSave: whether the dialog was cancelled.
    bool Cancelled = false;
};

// Both dialogs return the chosen path and leave it in FileName. On a cancel they
// set Cancelled and leave FileName as it was; with CancelError they return
// nothing, without it they return that unchanged FileName (possibly empty).
std::optional<QString> ShowOpen(CommonDialogState &state);
std::optional<QString> ShowSave(CommonDialogState &state);

// The one dialog state shared by the main window's problem-set and blackboard-file dialogs.
CommonDialogState &MainCommonDialog();

// Path of the problem file last chosen in an open dialog; empty at start.
QString LastProblemFilePath();
void SetLastProblemFilePath(const QString &path);

// Filter conversion. Each entry becomes "description (patterns)" with the
// patterns separated by blanks and "*.*" read as every file ("*"); a
// description that already ends with its patterns in parentheses is kept as it is.
// "問題ファイル(*.sansu)|*.sansu|" gives {"問題ファイル(*.sansu)"}.
QStringList ToQtNameFilters(const QString &filter);
// The 1-based entry the dialog shows for a state (0 when the filter is empty).
int ShownFilterIndex(const CommonDialogState &state);

enum class FileDialogKind { Open, Save };

struct FileDialogChoice {
    QString path;
    int filterIndex = 0; // the 1-based entry selected when the dialog closed
};

// What shows a dialog. It receives the state as the caller left it and answers
// the user's choice, or nothing on a cancel; ShowOpen/ShowSave update the state.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<FileDialogChoice> show(FileDialogKind kind, const CommonDialogState &state) = 0;
};

// Installs a service; nullptr restores the real dialogs. The caller keeps ownership.
void SetFileDialogService(FileDialogService *service);

// A folder's type in the dialog's file list.
inline const QString FolderTypeText = QStringLiteral("フォルダー");

// Sets up a Qt file dialog (not native) from the state without showing it: its file list
// writes dates the Japanese way and sizes its columns to their texts.
void ConfigureFileDialog(QFileDialog &dialog, FileDialogKind kind, const CommonDialogState &state);

} // namespace rt
