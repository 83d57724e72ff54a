#pragma once
// Putting items into a random order, as the drill and card windows do: the codes of the items
// stand one after another in a text, the pool, and each draw cuts one code out of it.

#include <QString>
#include <QStringList>
#include <functional>

namespace drills {

// The codes of `pool` in the order drawn. The pool is cut into codes of `codeWidth`
// characters (a shorter rest at the end is a code of its own). Each draw takes a number r
// from `random` (uniform in [0, 1)), takes the code at position p = Int(r × the number of
// codes left) + 1 and removes it from the pool at that position, so equal codes elsewhere in
// the pool stay. A position beyond the codes left takes the last one, one before the first
// the first one. A pool of n codes takes exactly n draws; a width below 1 gives no codes.
QStringList DrawFromPool(const QString &pool, int codeWidth, const std::function<double()> &random);

} // namespace drills
