// Controls of the neighbouring panels that the condition panel's handlers touch:
// the answer unit label, the unit combos and the unit conversion options, the
// "８×８マス" grid option and the fraction digit combos. They join the panel
// with their own handlers; until then these steps have nothing to act on.
#include "generation/condition_panel.h"

// Label21 (the answer unit) becomes empty.
void ConditionPanel::ClearAnswerUnitLabel() {}

// When Combo8 reads "km", "m", "㎝" or "㎜": SetAnswerUnit.
void ConditionPanel::SetAnswerUnitForLengthUnits() {}

// Combo9 (the unit of B) becomes empty and hidden.
void ConditionPanel::HideUnitOfB() {}

// Combo9 is shown.
void ConditionPanel::ShowUnitOfB() {}

// Option35 ("なし", no unit conversion) is selected.
void ConditionPanel::SelectNoUnitConversion() {}

// Option5 ("８×８マス") is enabled.
void ConditionPanel::EnableEightByEightGrid() {}

// Combo51(0..4) and Combo53(0..4) take the colour as back colour.
void ConditionPanel::PaintFractionDigitCombos(const QColor &color) { (void)color; }
