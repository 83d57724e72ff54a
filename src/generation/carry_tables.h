#pragma once
// The carry (addition) and borrow (subtraction) codes and the column conditions
// each code puts on a pair of operands.

#include <QString>
#include <QStringList>
#include <optional>

namespace gen {

// A bound on one column: the column's sum (addition) or difference (subtraction).
struct ColumnBound {
    enum class Kind { Any, AtLeast, AtMost };
    Kind kind = Kind::Any;
    int bound = 0;

    bool holds(int value) const
    {
        switch (kind) {
        case Kind::AtLeast: return value >= bound;
        case Kind::AtMost: return value <= bound;
        case Kind::Any: break;
        }
        return true;
    }
};

struct CarryRule {
    int code; // the three characters hundreds, tens, ones as a number
    ColumnBound hundreds;
    ColumnBound tens;
    ColumnBound ones;
    // Both hundreds digits must be 0 (addition codes "201" and "202").
    bool hundredsDigitsZero = false;
    // A's hundreds digit gains 10 once the condition holds (subtraction: A becomes
    // a four-digit number beginning with 1).
    bool addTenToAHundreds = false;
};

enum class CarryOperator { Addition, Subtraction };

// The row of the table for the code, compared as a whole text; none for a code
// the table does not list.
std::optional<CarryRule> FindCarryRule(CarryOperator op, const QString &code);

// The digits of both operands, hundreds, tens and ones.
struct ColumnDigits {
    int aHundreds = 0, aTens = 0, aOnes = 0;
    int bHundreds = 0, bTens = 0, bOnes = 0;
};

// Whether the digits meet the rule: the columns are summed for addition and
// subtracted (A − B) for subtraction.
bool MeetsCarryRule(const CarryRule &rule, CarryOperator op, const ColumnDigits &digits);

// Every code listed for the operator, in table order.
QStringList CarryCodes(CarryOperator op);

} // namespace gen
