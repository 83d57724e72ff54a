#pragma once
// The list of registered user names, "sansupM.txt" in the program's folder:
// one name a line in code page 932, in the order of registration.

#include "common/textfile.h"

#include <QString>
#include <QStringList>
#include <optional>

inline const QString UserListFile = QStringLiteral("sansupM.txt");
// A name is a part of a file name (at most 64 characters); a school has tens of teachers.
inline constexpr rt::TextFileBounds UserListBounds{64 * 1024, 256};

// The names in file order; empty when the file does not exist (no user registered).
// A file the text reader refuses (see rt::TextFileReader) gives no names, and refusal
// (when given) receives why, so that the file is not written over with the names shown.
std::optional<QStringList> ReadUserListFile(QString *refusal = nullptr);

// Writes every name, one a line, replacing the file atomically.
rt::WriteResult WriteUserListFile(const QStringList &names);

// A user name becomes the front of a file name in the program's folder, so it must be
// a plain part of a file name, neither empty nor blanks only (see rt::IsSafeFileNamePart). When it is not,
// why receives the message to show.
bool IsValidUserName(const QString &name, QString *why = nullptr);

// A typed user name as it is compared and stored: without the blanks around it (ASCII or
// ideographic).
QString TypedUserName(const QString &typed);

// The registered name that reads like `name`, if any: the same once blanks around are dropped
// and full-width and half-width forms are taken alike (「 たろう」, 「たろう 」 and 「たろう」).
std::optional<QString> RegisteredAlike(const QString &name, const QStringList &registered);
