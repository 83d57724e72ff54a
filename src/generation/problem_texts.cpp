/*
 * Builds the problem and answer lines for the four operations from exact decimal operands, leaving
 * every intermediate text and value in the caller's ProblemTexts. WriteProblem writes both
 * operands, lets the unit settings convert them, computes the answer and hands it to AnswerLine.
 * AnswerLine either groups the digits by four or appends the unit of A. WriteDivisionProblem
 * computes the floor quotient and truncated remainder once and shapes the answer by the remainder
 * mode. It puts the unit of A after the quotient only when that unit differs from B's.
 */
#include "generation/problem_texts.h"

#include "common/numbers.h"

namespace gen {

namespace {

const QString Equals = QStringLiteral("＝");
const QString Ellipsis = QStringLiteral("…");

std::optional<ExactDecimal> Compute(const QString &op, const ExactDecimal &a, const ExactDecimal &b)
{
    if (op == PlusSign)
        return a + b;
    if (op == MinusSign)
        return a - b;
    if (op == TimesSign)
        return a * b;
    // Any other operator, such as ÷, gives no answer: AnswerValue becomes a default ExactDecimal
    // and AnswerText becomes empty.
    return std::nullopt;
}

// The answer line of an addition, subtraction or multiplication.
QString AnswerLine(const PanelSettings &settings, ProblemTexts &texts)
{
    // With "４桁コンマ" set to commas, the answer is grouped by four digits and no unit is appended.
    if (!settings.Option31Selected) {
        texts.GroupedAnswerText = GroupByFourDigits(texts.AnswerText);
        return Equals + texts.GroupedAnswerText;
    }
    const UnitSettings &units = settings.units;
    // The unit of A ends the answer only when the answer carries no unit of its own
    // (a stale answer unit would otherwise give "630gg").
    if (units.Combo9Text.isEmpty() && !units.Combo8Text.isEmpty() && units.Label21Caption.isEmpty())
        return Equals + texts.AnswerText + units.Combo8Text;
    return Equals + texts.AnswerText;
}

// The unit of A after a quotient, when the two operands' units differ.
QString QuotientUnit(const UnitSettings &units)
{
    return units.Combo9Text != units.Combo8Text ? units.Combo8Text : QString();
}

// Position and length of the first run of digits: the whole-number part.
std::pair<qsizetype, qsizetype> WholeNumberDigits(const QString &text)
{
    // For example, "-12345.6" gives start 1 and length 5. Only the first run of digits counts, so
    // the digits after the decimal point stay ungrouped.
    qsizetype start = 0;
    while (start < text.size() && !text[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return {start, end - start};
}

} // namespace

QString NumberText(const ExactDecimal &value) { return value.plainText(); }

QString GroupByFourDigits(const QString &text)
{
    const auto [start, length] = WholeNumberDigits(text);
    QString grouped = text;
    // For "1234567890" (start 0, length 10), the first comma goes in at 2, giving "12,34567890".
    // The second goes in at 10 - 4 + 1 = 7, where the + 1 allows for the comma already inserted,
    // giving "12,3456,7890".
    if (length >= 9)
        grouped.insert(start + length - 8, u',');
    if (length >= 5)
        grouped.insert(start + length - 4 + (length >= 9 ? 1 : 0), u',');
    return grouped;
}

ProblemLine WriteProblem(const PanelSettings &settings, const ExactDecimal &a, const ExactDecimal &b,
                         ProblemTexts &texts)
{
    texts.OperandAText = NumberText(a);
    texts.OperandBText = NumberText(b);
    ConvertOperandUnits(settings.units, texts.OperandAText, texts.OperandBText);
    texts.ProblemText = texts.OperandAText + settings.operatorText + texts.OperandBText;
    const std::optional<ExactDecimal> answer = Compute(settings.operatorText, a, b);
    texts.AnswerValue = answer.value_or(ExactDecimal());
    texts.AnswerText = answer ? NumberText(*answer) : QString();
    ConvertAnswerUnit(settings.units, texts.AnswerText);
    return {texts.ProblemText, AnswerLine(settings, texts)};
}

DivisionResult Divide(const ExactDecimal &a, const ExactDecimal &b)
{
    return {ExactDecimal::floorQuotient(a, b), ExactDecimal::truncatedRemainder(a, b)};
}

std::optional<ProblemLine> WriteDivisionProblem(const PanelSettings &settings, const ExactDecimal &a,
                                                const ExactDecimal &b, ProblemTexts &texts)
{
    const UnitSettings &units = settings.units;
    texts.OperandAText = NumberText(a);
    texts.OperandBText = NumberText(b);
    const DivisionResult result = Divide(a, b);
    texts.AnswerValue = result.quotient;
    texts.RemainderValue = result.remainder;
    // Each operand carries its own unit here, and no operand conversion runs for division.
    texts.ProblemText = texts.OperandAText + units.Combo8Text + DivideSign + texts.OperandBText + units.Combo9Text;
    const QString quotientText = NumberText(result.quotient);
    QString answerLine;
    switch (settings.remainder) {
    case RemainderMode::ExactQuotient:
        texts.AnswerText = quotientText;
        answerLine = Equals + texts.AnswerText + QuotientUnit(units);
        break;
    case RemainderMode::WithRemainder:
        // For 17 ÷ 5 with both units "m", the quotient is 3 and the remainder 2. Only the
        // remainder carries "m", because matching units leave the quotient without one.
        texts.AnswerText = quotientText + QuotientUnit(units) + Ellipsis + NumberText(result.remainder)
            + units.Combo8Text;
        answerLine = Equals + texts.AnswerText;
        break;
    case RemainderMode::DivideOut:
        // This mode writes the exact quotient through rt::CStr, while AnswerValue still holds the
        // floor quotient.
        texts.AnswerText = rt::CStr(ExactDecimal::quotient(a, b));
        answerLine = Equals + texts.AnswerText + QuotientUnit(units);
        break;
    // The operand texts, both values and ProblemText are already set when no line is returned.
    case RemainderMode::None:
        return std::nullopt;
    }
    return ProblemLine{texts.ProblemText, answerLine};
}

} // namespace gen
