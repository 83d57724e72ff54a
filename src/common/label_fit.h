#pragma once
// The installed Japanese faces run wider and taller than the faces the layouts were
// drawn for; a label or combo box whose text would overflow its place takes a smaller size.

namespace rt {

class ComboBox;
class Label;
class TextBox;

// Lowers the label's font size in steps of 0.75 point, down to minimumPoints, until its
// caption, wrapped to its width, fits its height.
void ShrinkFontToFit(rt::Label &label, double minimumPoints = 8.25);

// Lowers the combo box's font size in the same steps until its text and every entry of its
// list fit the box's text field (the box keeps its place; its list opens wide enough anyway).
void ShrinkFontToFit(rt::ComboBox &combo, double minimumPoints = 6.0);

// Lowers the text box's font size in the same steps until its whole text fits its text field,
// where it would otherwise scroll and hide its first or last characters.
void ShrinkFontToFit(rt::TextBox &box, double minimumPoints = 6.0);

// Keeps a box the teacher types into showing its whole text: from now on every change of its
// text gives the box its present font size back, then the smaller size the text needs.
void KeepTextFitting(rt::TextBox &box, double minimumPoints = 6.0);
void KeepTextFitting(rt::ComboBox &combo, double minimumPoints = 6.0);

} // namespace rt
