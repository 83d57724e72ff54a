#pragma once
// Messages the figure windows share.

#include <QString>

namespace figures {

// A typed number beyond what the window can draw.
inline const QString NumberTooLargeMessage = QStringLiteral("数値が大きすぎます");

} // namespace figures
