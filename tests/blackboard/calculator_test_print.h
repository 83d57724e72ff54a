#pragma once
// Failure messages of the calculator's tests show texts as text.

#include "blackboard/calculator.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace blackboard {
inline void PrintTo(const InputLines &input, std::ostream *out)
{
    *out << '[' << input.first.toStdString() << " | " << input.sign.toStdString() << " | "
         << input.second.toStdString() << ']';
}
} // namespace blackboard
