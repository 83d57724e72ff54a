#pragma once
// The installed Japanese faces run wider and taller than the faces the layouts were
// drawn for; a label whose text would overflow its place takes a smaller size.

namespace rt {

class Label;

// Lowers the label's font size in steps of 0.75 point, down to minimumPoints, until its
// caption, wrapped to its width, fits its height.
void ShrinkFontToFit(rt::Label &label, double minimumPoints = 8.25);

} // namespace rt
