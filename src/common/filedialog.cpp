#include "common/filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace rt {

namespace {

struct FilterEntry {
    QString description;
    QString patterns;
};

QList<FilterEntry> ParseFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<FilterEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            continue;
        entries.append({parts[i], parts[i + 1]});
    }
    return entries;
}

QString QtPatterns(const QString &patterns)
{
    QStringList converted;
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        converted.append(trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return converted.join(QLatin1Char(' '));
}

QString QtNameFilter(const FilterEntry &entry)
{
    const QString patterns = QtPatterns(entry.patterns);
    const QString inParentheses = QLatin1Char('(') + patterns + QLatin1Char(')');
    if (entry.description.endsWith(inParentheses))
        return entry.description;
    return entry.description + QLatin1Char(' ') + inParentheses;
}

// The columns of the dialog's detail view, as Qt's file system model numbers them.
enum FileColumn { NameColumn, SizeColumn, TypeColumn, DateColumn };

// The dialog's file list in Japanese: a file's date in the application's locale (the file
// system model writes it in the C library's, which may be any) and a folder's type in words
// of its own.
class JapaneseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(file), QStringLiteral("yyyy/MM/dd HH:mm"));
        if (index.column() == TypeColumn && files->isDir(file))
            return FolderTypeText;
        return QIdentityProxyModel::data(index, role);
    }
};

// Every column of the detail view as wide as its longest text, so that nothing is cut.
void SizeColumnsToContents(QFileDialog &dialog)
{
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;
    details->header()->setStretchLastSection(false);
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// The places beside the file list (the computer, the home folder) at least as wide as their
// longest name; the splitter gives the file list what is left.
void SizePlacesToContents(QFileDialog &dialog)
{
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    if (!places)
        return;
    int widest = 0;
    for (int row = 0; row < places->model()->rowCount(); ++row)
        widest = std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
    const int frame = 2 * places->frameWidth();
    places->setMinimumWidth(widest + frame);
}

// Room for the places and the four columns of a usual folder, inside the screen.
void WidenToShowTheColumns(QFileDialog &dialog)
{
    constexpr int UsualWidth = 960;
    const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : UsualWidth;
    const int width = std::min(UsualWidth, available);
    if (dialog.width() < width)
        dialog.resize(width, dialog.height());
}

class QtFileDialogs : public FileDialogService {
public:
    std::optional<FileDialogChoice> show(FileDialogKind kind, const CommonDialogState &state) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        ConfigureFileDialog(dialog, kind, state);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const int picked = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
        return FileDialogChoice{dialog.selectedFiles().constFirst(), picked > 0 ? picked : ShownFilterIndex(state)};
    }
};

FileDialogService *installedService = nullptr;

FileDialogService &CurrentService()
{
    static QtFileDialogs realService;
    return installedService ? *installedService : realService;
}

std::optional<QString> ShowDialog(FileDialogKind kind, CommonDialogState &state)
{
    state.Cancelled = false;
    const std::optional<FileDialogChoice> choice = CurrentService().show(kind, state);
    if (!choice) {
        state.Cancelled = true;
        if (state.CancelError)
            return std::nullopt;
        return state.FileName;
    }
    // The index stays as the caller set it unless the user picked another entry.
    if (choice->filterIndex > 0 && choice->filterIndex != ShownFilterIndex(state))
        state.FilterIndex = choice->filterIndex;
    state.FileName = choice->path;
    return choice->path;
}

QString &LastProblemFilePathText()
{
    static QString path;
    return path;
}

} // namespace

QStringList ToQtNameFilters(const QString &filter)
{
    QStringList filters;
    for (const FilterEntry &entry : ParseFilter(filter))
        filters.append(QtNameFilter(entry));
    return filters;
}

int ShownFilterIndex(const CommonDialogState &state)
{
    const int count = static_cast<int>(ParseFilter(state.Filter).size());
    return count == 0 ? 0 : std::clamp(state.FilterIndex, 1, count);
}

void ConfigureFileDialog(QFileDialog &dialog, FileDialogKind kind, const CommonDialogState &state)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!dynamic_cast<JapaneseFileColumns *>(dialog.proxyModel()))
        dialog.setProxyModel(new JapaneseFileColumns(&dialog));
    SizeColumnsToContents(dialog);
    SizePlacesToContents(dialog);
    WidenToShowTheColumns(dialog);
    // The save dialog always asks before replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const bool open = kind == FileDialogKind::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Must-exist only applies to opening: a save names a file that may not exist yet.
    const bool mustExist = open && (state.Flags & FileMustExist);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = ToQtNameFilters(state.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.at(ShownFilterIndex(state) - 1));
    }
    if (!state.FileName.isEmpty())
        dialog.selectFile(state.FileName);
}

std::optional<QString> ShowOpen(CommonDialogState &state)
{
    return ShowDialog(FileDialogKind::Open, state);
}

std::optional<QString> ShowSave(CommonDialogState &state)
{
    return ShowDialog(FileDialogKind::Save, state);
}

CommonDialogState &MainCommonDialog()
{
    static CommonDialogState state;
    return state;
}

QString LastProblemFilePath()
{
    return LastProblemFilePathText();
}

void SetLastProblemFilePath(const QString &path)
{
    LastProblemFilePathText() = path;
}

void SetFileDialogService(FileDialogService *service)
{
    installedService = service;
}

} // namespace rt
