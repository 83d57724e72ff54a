#pragma once
// Small helpers shared by many windows.

#include <QDateTime>
#include <QString>

namespace rt {

// Degrees to radians as degrees / 180 * 3.14159265 (pi to eight decimals on
// purpose), worked in double and rounded once to single precision.
float DegreesToRadians(float degrees);

// A file name suggested from a time: month, day, hour (0..23) and minute, each
// without leading zeros, run together, then the extension (".sansu", ".ebb").
// 25 December 9:07 with ".sansu" gives "122597.sansu".
QString SuggestedFileName(const QDateTime &time, const QString &extension);

// Longest name accepted as part of a file name.
inline constexpr int MaxFileNamePartLength = 64;

// Whether a text (such as a user name) may stand as part of a file name in the
// program's folder: no path separator or drive colon, no control character, not
// "." or "..", every character held by code page 932, at most
// MaxFileNamePartLength characters. The empty text passes (the default user).
// When why is given, *why receives the reason (empty when the text passes).
bool IsSafeFileNamePart(const QString &text, QString *why = nullptr);

} // namespace rt
