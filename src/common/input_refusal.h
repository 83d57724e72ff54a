#pragma once
// A window's refusal of a value beyond what its box declares: the teacher is told the box's
// caption and its range, and the window does nothing more with the value.

#include "common/input_range.h"

#include <QString>

namespace rt {

// Shows OutOfRangeMessage when `range` does not admit the value read from the box; true when
// the value is refused.
bool RefuseOutOfRange(const QString &caption, const InputRange &range, double value);

} // namespace rt
