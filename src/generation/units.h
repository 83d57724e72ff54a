#pragma once
// Units of measure on the operand and answer texts of addition, subtraction and
// multiplication problems.

#include <QString>

namespace gen {

// The unit controls as the problem writer reads them.
struct UnitSettings {
    QString Combo8Text;        // unit of A
    QString Combo9Text;        // unit of B
    QString Label21Caption;    // the answer unit
    bool Option35Selected = true; // "なし": no unit conversion
};

// Puts the units on both operand texts.
void ConvertOperandUnits(const UnitSettings &units, QString &OperandAText, QString &OperandBText);
// Puts the answer unit on the answer text.
void ConvertAnswerUnit(const UnitSettings &units, QString &AnswerText);

} // namespace gen
