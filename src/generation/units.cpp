#include "generation/units.h"

namespace gen {

// For now the units are appended as they stand; the conversion to larger units
// (Option34, "単位変換あり") is still to be built here.

void ConvertOperandUnits(const UnitSettings &units, QString &OperandAText, QString &OperandBText)
{
    OperandAText += units.Combo8Text;
    OperandBText += units.Combo9Text;
}

void ConvertAnswerUnit(const UnitSettings &units, QString &AnswerText)
{
    AnswerText += units.Label21Caption;
}

} // namespace gen
