/*
 * Reads and writes the registered-user list through the rt text-file helpers, and checks and
 * compares typed names. ReadUserListFile tells a missing file (no value) from a refused one (an
 * empty list with the cause). TypedUserName and RegisteredAlike drop the blanks around a name, and
 * IsValidUserName refuses a name of blanks alone.
 */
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
        // An empty list, not nullopt, so the caller can tell a refused file from a missing one.
        return names;
    }
    while (const std::optional<QString> line = reader.readLine())
        names.append(*line);
    return names;
}

rt::WriteResult WriteUserListFile(const QStringList &names)
{
    // The list is read line by line, as the writer reads every file back.
    return rt::WriteLinesCp932(UserListFile, names, UserListBounds);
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

QString TypedUserName(const QString &typed) { return typed.trimmed(); }

std::optional<QString> RegisteredAlike(const QString &name, const QStringList &registered)
{
    // NFKC normalization treats full-width and half-width forms alike, and trimming afterwards
    // also drops blanks that normalization turned into ASCII spaces.
    const auto key = [](const QString &text) { return text.normalized(QString::NormalizationForm_KC).trimmed(); };
    const QString wanted = key(name);
    for (const QString &other : registered) {
        if (key(other) == wanted)
            return other;
    }
    return std::nullopt;
}
