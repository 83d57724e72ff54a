#pragma once
// The operation signs the drill windows write, as the sheets print them.

#include <QString>

namespace drills {

inline const QString PlusSign = QStringLiteral("＋");  // U+FF0B
inline const QString MinusSign = QStringLiteral("－"); // U+FF0D
inline const QString TimesSign = QStringLiteral("×");  // U+00D7
inline const QString EqualsSign = QStringLiteral("＝"); // U+FF1D

} // namespace drills
