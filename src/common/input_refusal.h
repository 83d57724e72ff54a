#pragma once
// A window reads a typed value only through its box's declaration, and refuses a value beyond
// it: the teacher is told the box's caption and its range, and the window does nothing more
// with the value.

#include "common/input_range.h"

#include <QList>
#include <QString>

class QWidget;

#include <optional>

namespace rt {

class TextBox;
class ComboBox;

// Shows OutOfRangeMessage when `range` does not admit the value read from the box; true when
// the value is refused.
bool RefuseOutOfRange(const QString &caption, const InputRange &range, double value);

// The number a box shows, read through its declaration (InputRange::Read); empty, without a
// word, when the box declares no number or its text is not one the declaration admits. For
// what a window shows while the teacher types.
std::optional<double> NumberShown(const TextBox &box);
std::optional<double> NumberShown(const ComboBox &box);

// The number in the box captioned `caption`, read through its declaration; when the declaration
// does not admit the box's text, the teacher is told OutOfRangeMessage and the result is empty.
std::optional<double> ReadNumber(const QString &caption, const TextBox &box);
std::optional<double> ReadNumber(const QString &caption, const ComboBox &box);

// A combo that takes a row of its list (InputRange::ListRows) but holds a text the teacher typed
// that is none of its rows: the message naming the box by its caption, and that text. Nothing when the combo holds a row,
// nothing, or a text set by the window (its prompt, a value read from a file), or takes any text.
std::optional<QString> UnlistedTextRefusal(const ComboBox &combo);

// The row a combo that takes a row of its list shows, picked or typed (-1 for none): a typed row
// is taken as its pick first (ComboBox::TakeTypedRow, its Click handler run as for a pick). When
// it holds a typed text that is none of its rows, the teacher is told (UnlistedTextRefusal) and
// the result is empty.
std::optional<int> ReadRow(ComboBox &combo);

// Reads the combos before the window acts on them: tells the teacher of the first combo among
// `combos` whose text is not one of its rows, and returns true; else takes each typed row as its
// pick (ComboBox::TakeTypedRow) and returns false.
bool RefuseUnlistedText(const QList<ComboBox *> &combos);
// The same for the combos `window` shows.
bool RefuseUnlistedText(const QWidget &window);

} // namespace rt
