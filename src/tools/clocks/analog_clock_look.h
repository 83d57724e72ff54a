#pragma once
// The colours and captions the analog clock window's modes share (colours as &HBBGGRR values).

#include "common/colors.h"

#include <QColor>
#include <QString>

namespace analogclock {

inline constexpr quint32 OpeningGrey = 0xC0C0C0;
inline constexpr quint32 ClockGreen = 0x004000;
inline constexpr quint32 WhatTimeBrown = 0x404080;
inline constexpr quint32 TimeOutNavy = 0x800000;
inline constexpr quint32 ShadePink = 0xC0C0FF;
inline constexpr quint32 ResetNumeralGreen = 0x00C000;
inline constexpr quint32 DotLightGreen = 0xC0FFC0;
inline constexpr quint32 HintPink = 0xFF80FF;
inline constexpr quint32 FaintYellow = 0xC0FFFF;

inline const QString StartCaption = QStringLiteral("スタート");
inline const QString StopCaption = QStringLiteral("ストップ");

inline QColor Vb(quint32 color) { return rt::FromVbColor(color); }

} // namespace analogclock
