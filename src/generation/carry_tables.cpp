/*
 * Holds the rule tables for three-digit addition and subtraction problems, keyed by a three-digit
 * code, and checks a problem's column digits against a rule. A code is first read as exactly three
 * ASCII digits and then looked up by a linear scan of the operator's table. MeetsCarryRule first
 * applies the rule's hundreds-zero condition. It then combines each column's digits with the
 * operator, as a sum or a difference, and tests the hundreds, tens and ones bounds. CarryCodes
 * lists a table's codes in table order, so addition's list ends with 201 and 202.
 */
#include "generation/carry_tables.h"

#include <QStringList>
#include <iterator>

namespace gen {

namespace {

// The default bound is the one the tables use for a column left free.
constexpr ColumnBound any{};
constexpr ColumnBound atLeast(int bound) { return {ColumnBound::Kind::AtLeast, bound}; }
constexpr ColumnBound atMost(int bound) { return {ColumnBound::Kind::AtMost, bound}; }

// Addition: h, t, o are the column sums. A tens or hundreds bound "at least 9"
// counts the carry that arrives from the right; "at most 8" leaves room for it.
const CarryRule AdditionTable[] = {
    {111, atLeast(9), atLeast(9), atLeast(10)},
    {112, atLeast(9), atLeast(10), atMost(9)},
    {113, atLeast(9), atLeast(10), any},
    {121, atLeast(10), atMost(8), atLeast(10)},
    {122, atLeast(10), atMost(9), atMost(9)},
    {123, atLeast(10), atMost(8), any},
    {131, atLeast(10), any, atLeast(10)},
    {132, atLeast(10), any, atMost(9)},
    {133, atLeast(10), any, any},
    {211, atMost(8), atLeast(9), atLeast(10)},
    {212, atMost(8), atLeast(10), atMost(9)},
    {213, atMost(8), atLeast(10), any},
    {221, atMost(9), atMost(8), atLeast(10)},
    {222, atMost(9), atMost(9), atMost(9)},
    {223, atMost(9), atMost(8), any},
    {231, atMost(8), any, atLeast(10)},
    {232, atMost(8), any, atMost(9)},
    {233, atMost(8), any, any},
    {311, any, atLeast(9), atLeast(10)},
    {312, any, atLeast(10), atMost(9)},
    {313, any, atLeast(10), any},
    {321, any, atMost(8), atLeast(10)},
    {322, any, atMost(9), atMost(9)},
    {323, any, atMost(8), any},
    {331, any, any, atLeast(10)},
    {332, any, any, atMost(9)},
    {333, any, any, any},
    {201, any, any, atLeast(10), true},
    {202, any, any, atMost(9), true},
};

// Subtraction: h, t, o are the column differences A − B. Rows 312, 313, 321 and
// 331 depart from the plain column rule on purpose; keep them as they are.
const CarryRule SubtractionTable[] = {
    {111, any, atMost(-1), atMost(-1), false, true},
    {112, any, atMost(-1), atLeast(0), false, true},
    {113, any, atMost(-1), any, false, true},
    {121, any, atLeast(1), atMost(-1), false, true},
    {122, any, atLeast(0), atLeast(0), false, true},
    {123, any, atLeast(1), any, false, true},
    {131, any, any, atMost(-1), false, true},
    {132, any, any, atLeast(0), false, true},
    {133, any, any, any, false, true},
    {211, atLeast(1), atMost(-1), atMost(-1)},
    {212, atLeast(1), atMost(-1), atLeast(0)},
    {213, atLeast(1), atMost(-1), any},
    {221, atLeast(0), atLeast(1), atMost(-1)},
    {222, atLeast(0), atLeast(0), atLeast(0)},
    {223, atLeast(1), atLeast(1), any},
    {231, atLeast(1), any, atMost(-1)},
    {232, atLeast(1), any, atLeast(0)},
    {233, atLeast(1), any, any},
    {311, any, atMost(-1), atMost(-1)},
    {312, any, atMost(-1), atLeast(0), false, true},
    {313, any, atMost(-1), atLeast(0)},
    {321, atLeast(0), atLeast(1), atMost(-1)},
    {322, any, atLeast(0), atLeast(0)},
    {323, any, atLeast(1), any},
    {331, any, atLeast(0), atMost(-1)},
    {332, any, any, atLeast(0)},
    {333, any, any, any},
};

// The code as a number when it is three ASCII digits.
std::optional<int> CodeNumber(const QString &code)
{
    // A code of any other length, such as "12" or "1234", finds no rule.
    if (code.size() != 3)
        return std::nullopt;
    int number = 0;
    for (const QChar c : code) {
        // A space, a sign or a full-width digit makes the code invalid, unlike a general number
        // parse.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For example, "213" builds up as 2, then 21, then 213.
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// The first rule with the code is returned. A well-formed code absent from the table, such as
// "444" or "201" for subtraction, gives an empty result.
template <std::size_t N>
std::optional<CarryRule> FindIn(const CarryRule (&table)[N], const QString &code)
{
    const std::optional<int> number = CodeNumber(code);
    if (!number)
        return std::nullopt;
    for (const CarryRule &rule : table) {
        if (rule.code == *number)
            return rule;
    }
    return std::nullopt;
}

template <std::size_t N>
QStringList CodesOf(const CarryRule (&table)[N])
{
    // The codes are all from 111 upward, so QString::number gives three digits with nothing lost.
    QStringList codes;
    for (const CarryRule &rule : table)
        codes << QString::number(rule.code);
    return codes;
}

// A subtraction column may be negative; for example, 3 − 7 gives −4. This is the value the
// subtraction table's negative bounds compare against.
int Combine(CarryOperator op, int a, int b) { return op == CarryOperator::Addition ? a + b : a - b; }

} // namespace

std::optional<CarryRule> FindCarryRule(CarryOperator op, const QString &code)
{
    // Any operator other than Addition uses the subtraction table.
    return op == CarryOperator::Addition ? FindIn(AdditionTable, code) : FindIn(SubtractionTable, code);
}

bool MeetsCarryRule(const CarryRule &rule, CarryOperator op, const ColumnDigits &d)
{
    // A rule asking for zero hundreds digits fails at once when either hundreds digit is nonzero,
    // whatever its bounds.
    if (rule.hundredsDigitsZero && (d.aHundreds != 0 || d.bHundreds != 0))
        return false;
    // Each column is combined on its own, with no carry added in. For example, 258 + 369 gives 5,
    // 11 and 17 for the hundreds, tens and ones. The table's bounds are chosen to allow for the
    // carry arriving from the right.
    return rule.hundreds.holds(Combine(op, d.aHundreds, d.bHundreds))
        && rule.tens.holds(Combine(op, d.aTens, d.bTens))
        && rule.ones.holds(Combine(op, d.aOnes, d.bOnes));
}

QStringList CarryCodes(CarryOperator op)
{
    // As in FindCarryRule, any operator other than Addition lists the subtraction codes.
    return op == CarryOperator::Addition ? CodesOf(AdditionTable) : CodesOf(SubtractionTable);
}

} // namespace gen
