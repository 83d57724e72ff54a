#pragma once
// The built-in pattern file: the nine default operation names and 108 patterns,
// written when a teacher has no usable pattern file yet.

#include <QStringList>

// Lines 0..108 exactly as they are written to the pattern file.
const QStringList &DefaultPatternLines();
