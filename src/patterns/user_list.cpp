#include "patterns/user_list.h"

#include "common/helpers.h"

#include <QFileInfo>


std::optional<QStringList> ReadUserListFile(QString *refusal)
{
    if (!QFileInfo::exists(UserListFile))
        return std::nullopt;
    QStringList names;
    rt::TextFileReader reader(UserListFile, UserListBounds);
    if (!reader.isOpen()) {
        if (refusal)
            *refusal = reader.failureCause();
        return names;
    }
    while (const std::optional<QString> line = reader.readLine())
        names.append(*line);
    return names;
}

rt::WriteResult WriteUserListFile(const QStringList &names)
{
    return rt::WriteLinesCp932(UserListFile, names);
}

bool IsValidUserName(const QString &name, QString *why)
{
    // Blanks alone (ASCII or ideographic) name no one.
    if (name.trimmed().isEmpty()) {
        if (why)
            *why = QStringLiteral("名前を入力してください。");
        return false;
    }
    return rt::IsSafeFileNamePart(name, why);
}
