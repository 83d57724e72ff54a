#pragma once
// Units of measure on the operand and answer texts of addition, subtraction and
// multiplication problems, and the unit texts the unit controls work with.

#include <QString>
#include <QStringList>

namespace gen {

// The unit controls as the problem writer reads them.
struct UnitSettings {
    QString Combo8Text;        // unit of A
    QString Combo9Text;        // unit of B
    QString Label21Caption;    // the answer unit
    bool Option35Selected = true; // "なし": no unit conversion
};

enum class UnitFamily { None, Length, Mass, Volume };

// The family of a unit text; None for an empty or unknown text.
UnitFamily FamilyOf(const QString &unit);
bool IsLengthUnit(const QString &unit);
// The units of a family, smallest first, as the unit-of-B list offers them.
QStringList UnitsOf(UnitFamily family);

// The area unit of a length unit: "㎜" -> "m㎡", "㎝" -> "c㎡", "m" -> "㎡", "km" -> "k㎡".
// Only length units have one; any other text gives an empty text.
QString AreaUnitOf(const QString &lengthUnit);

// The number text with its unit, written in the larger unit where the value
// reaches the next unit: (1250, "g") -> " 1kg 250g", (2000, "g") -> " 2kg",
// (250, "g") -> "250g". A unit without a larger one is appended; an empty or
// unknown unit leaves the text as it is.
QString WithConvertedUnit(const QString &numberText, const QString &unit);

// Puts the units on both operand texts.
void ConvertOperandUnits(const UnitSettings &units, QString &OperandAText, QString &OperandBText);
// Puts the answer unit on the answer text.
void ConvertAnswerUnit(const UnitSettings &units, QString &AnswerText);

// The first twelve answer rows with the answer unit `from` at their end replaced
// by `to`; rows that do not end with `from`, and all rows from the thirteenth on,
// are left whole. An empty `from` changes nothing.
QStringList ReplaceAnswerUnit(QStringList rows, const QString &from, const QString &to);

} // namespace gen
