#include "patterns/user_list.h"

#include "patterns/pattern_store.h"

#include <QFileInfo>

namespace {

// Longest file name (in UTF-8 bytes) that common file systems accept.
constexpr qsizetype MaxFileNameBytes = 255;

bool HoldsForbiddenCharacter(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            return true;
    }
    return false;
}

} // namespace

std::optional<QStringList> ReadUserListFile()
{
    if (!QFileInfo::exists(UserListFile))
        return std::nullopt;
    QStringList names;
    rt::TextFileReader reader(UserListFile);
    if (!reader.isOpen())
        return names;
    while (const std::optional<QString> line = reader.readLine())
        names.append(*line);
    return names;
}

rt::WriteResult WriteUserListFile(const QStringList &names)
{
    return rt::WriteLinesCp932(UserListFile, names);
}

bool IsValidUserName(const QString &name)
{
    if (name.isEmpty() || name.contains(QStringLiteral("..")) || HoldsForbiddenCharacter(name))
        return false;
    if (!rt::IsCp932Representable(name))
        return false;
    return PatternStore::PatternFileNameFor(name).toUtf8().size() <= MaxFileNameBytes;
}
