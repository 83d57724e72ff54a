/*
 * Draws the six digits of operands A and B from the panel's digit settings, retrying until the
 * pair passes the carry code and the remainder option. Each attempt in GenerateOperands runs in a
 * set order: ReadDigitLimits resets every slot's limit and offset, DrawDigits draws all six,
 * ApplyFixedDigits overrides fixed settings, PassesCarryCode may reject or add ten to A's
 * hundreds, ApplyWildcard redraws wildcard ones, and JudgeRemainder decides. Multipliers and
 * wildcard extras carry over between attempts, so PrepareZeroMultipliers sets them before a set or
 * replacement. DrawingSession bounds one problem's attempts and pumps events at a fixed interval.
 */
#include "generation/operand_drawing.h"

#include "common/numbers.h"
#include "common/random.h"
#include "generation/carry_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gen {

namespace {

const QString LowRange = QStringLiteral("0～4");
const QString HighRange = QStringLiteral("5～9");
const QString RandomSetting = QStringLiteral("RND");
const QString RangeLimit = QStringLiteral("4");

// A typed setting far beyond any digit counts as this, so that digits stay whole
// numbers that the exact arithmetic can hold.
constexpr double LargestSettingValue = 999999.0;

// Infinities go to the matching bound and NaN, neither above nor below 0, goes to 0; 1e9 gives
// 999999.
double Bounded(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? LargestSettingValue : (value < 0 ? -LargestSettingValue : 0.0);
    return std::clamp(value, -LargestSettingValue, LargestSettingValue);
}

// The limit of the slot as read; parsed again only when the limit changed.
const LimitReading &ReadingOf(DigitSlot &slot)
{
    // The cached reading holds while the limit text is unchanged; isSharedWith checks for shared
    // string data before the full comparison. Limit "7" reads leading 7, whole 7, zero false.
    LimitReading &reading = slot.reading;
    if (slot.Limit.isSharedWith(reading.text) || slot.Limit == reading.text)
        return reading;
    const QString &limit = slot.Limit;
    const std::optional<double> whole = rt::NumericValue(limit);
    reading.text = limit;
    reading.leading = Bounded(rt::Val(limit));
    // A setting that is no number counts with its leading numeric value (a wildcard counts 0).
    reading.whole = whole ? Bounded(*whole) : reading.leading;
    reading.zero = limit == u"0";
    reading.onesZero = reading.zero || limit == u"00" || limit == u"000" || limit == u"0000" || limit == u"00000";
    reading.random = limit == RandomSetting;
    return reading;
}

// Int(Rnd × range) + offset.
int RandomDigit(double range, int offset)
{
    // With a draw r, floor(r × range) + offset: range 4, offset 5 and r = 0.6 give floor(2.4) + 5
    // = 7.
    return static_cast<int>(std::floor(rt::Rnd() * range)) + offset;
}

int WholeDigit(double value) { return static_cast<int>(std::floor(value)); }

// 10, 100, 1000, 10000 for "00".."00000"; none for any other text.
std::optional<int> TrailingZeroMultiplier(const QString &text)
{
    if (text == u"00") return 10;
    if (text == u"000") return 100;
    if (text == u"0000") return 1000;
    if (text == u"00000") return 10000;
    return std::nullopt;
}

// 10, 100, 1000 for "**", "***", "****"; none for any other text.
std::optional<int> WildcardMultiplier(const QString &text)
{
    if (text == u"**") return 10;
    if (text == u"***") return 100;
    if (text == u"****") return 1000;
    return std::nullopt;
}

int DecimalPlaces(int divisor)
{
    switch (divisor) {
    case 10: return 1;
    case 100: return 2;
    case 1000: return 3;
    default: return 0;
    }
}

// The digit value is widened to WholeNumber before multiplying. Digit value 123, multiplier 10,
// extra 4 and divisor 100 give 1234 with 2 places, that is 12.34.
ExactDecimal OperandValue(long long digitValue, int multiplier, int extra, int divisor)
{
    return ExactDecimal(WholeNumber(digitValue) * multiplier + extra,
                        DecimalPlaces(divisor));
}

// A hundreds digit raised by the carry rule counts in full, so digits 12, 3, 4 give 1234.
long long DigitValue(const OperandState &state, DigitIndex hundreds)
{
    return 100LL * state.digits[hundreds].Digit + 10LL * state.digits[hundreds + 1].Digit
        + state.digits[hundreds + 2].Digit;
}

// Draws every digit from its limit: a leading digit below the limit, a ones digit that
// avoids 1 when "１を除く" is ticked.
void DrawDigits(const PanelSettings &settings, OperandState &state)
{
    for (int i = 0; i < DigitCount; ++i) {
        DigitSlot &slot = state.digits[i];
        const LimitReading &limit = ReadingOf(slot);
        const bool ones = i == AOnes || i == BOnes;
        if (!ones) {
            // A zero limit gives 0 outright; otherwise limit "9" with offset 1 draws floor(r × 9)
            // + 1.
            slot.Digit = limit.zero ? 0 : RandomDigit(limit.leading, slot.Offset);
            continue;
        }
        const bool excludeOne = i == AOnes ? settings.excludeOneA : settings.excludeOneB;
        // The zero check comes first, so a ones setting of "0".."00000" stays 0 even with "１を除く"
        // ticked. With it ticked, limit "9" and offset 1 draw floor(r × 8) + 2, so the lowest ones
        // digit is 2; "RND" draws floor(r × 10) + 2.
        if (limit.onesZero)
            slot.Digit = 0;
        else if (!excludeOne)
            slot.Digit = RandomDigit(limit.leading, slot.Offset);
        else if (limit.random)
            slot.Digit = RandomDigit(10, slot.Offset + 1);
        else
            slot.Digit = RandomDigit(limit.whole - 1, slot.Offset + 1);
    }
}

// Overrides the digits of fixed settings: a fixed setting is the digit itself; only the
// ranges and "RND" draw.
void ApplyFixedDigits(const PanelSettings &settings, OperandState &state)
{
    for (int i = 0; i < DigitCount; ++i) {
        const DigitSetting &setting = settings.digits[i];
        if (!setting.fixed)
            continue;
        DigitSlot &slot = state.digits[i];
        if (setting.text == LowRange || setting.text == HighRange) {
            slot.Limit = RangeLimit;
            // A fixed low range starts at 1 only for B's ones with B's "１を除く" ticked; the high
            // range starts at 5.
            slot.Offset = setting.text == HighRange ? 5 : (i == BOnes && settings.excludeOneB ? 1 : 0);
            slot.Digit = RandomDigit(4, slot.Offset);
        } else if (setting.text == RandomSetting) {
            slot.Digit = RandomDigit(8, 1);
        } else {
            // Depends on ReadDigitLimits having run earlier in the same attempt; "7" gives 7.
            slot.Digit = WholeDigit(ReadingOf(slot).whole); // the limit is the setting itself
        }
    }
}

// Whether the digits meet the carry code of the set: false when the operator's carry table
// lists the code and the digits fail it.
bool PassesCarryCode(const PanelSettings &settings, OperandState &state)
{
    CarryOperator op;
    // Only plus and minus have carry tables; any other operator, or a code with no rule for the
    // operator, passes.
    if (settings.operatorText == PlusSign)
        op = CarryOperator::Addition;
    else if (settings.operatorText == MinusSign)
        op = CarryOperator::Subtraction;
    else
        return true;
    const std::optional<CarryRule> rule = FindCarryRule(op, settings.CarryCode);
    if (!rule)
        return true;
    const ColumnDigits digits{state.digit(AHundreds), state.digit(ATens), state.digit(AOnes),
                              state.digit(BHundreds), state.digit(BTens), state.digit(BOnes)};
    if (!MeetsCarryRule(*rule, op, digits))
        return false;
    // Runs after the rule is met, so the rule sees the drawn hundreds digit; hundreds 3 becomes
    // 13, adding 1000 to A's digit value.
    if (rule->addTenToAHundreds)
        state.digits[AHundreds].Digit += 10;
    return true;
}

// For an operand whose ones setting is a wildcard: its multiplier, the drawn low part and
// a redrawn ones digit.
void ApplyWildcard(const QString &onesSetting, int &multiplier, int &extra, DigitSlot &ones)
{
    // Overwrites the multiplier PrepareZeroMultipliers set. For "***": multiplier 100, extra
    // floor(r × 100) and a new ones digit floor(r × 9); without a wildcard all three stay as they
    // are.
    const std::optional<int> wildcard = WildcardMultiplier(onesSetting);
    if (!wildcard)
        return;
    multiplier = *wildcard;
    extra = RandomDigit(*wildcard, 0);
    ones.Digit = RandomDigit(9, 0);
}

enum class RemainderVerdict { Accept, AcceptWithoutCheck, Retry };

// Whether the pair is kept under the remainder option chosen, whatever the operator.
RemainderVerdict JudgeRemainder(const PanelSettings &settings, const OperandState &state)
{
    const ExactDecimal b = state.baseValueB(settings);
    switch (settings.remainder) {
    case RemainderMode::WithRemainder: {
        // A non-whole B is kept without the remainder test, and GenerateOperands then skips the
        // condition check.
        if (!b.isWhole())
            return RemainderVerdict::AcceptWithoutCheck;
        const ExactDecimal roundedB = b.roundedHalfEven();
        if (roundedB.isZero())
            return RemainderVerdict::Retry;
        const ExactDecimal roundedA = state.baseValueA(settings).roundedHalfEven();
        // With a remainder asked for, a pair that divides evenly is redrawn: A 12 and B 4 leave 0
        // and retry; A 13 and B 4 leave 1 and are kept.
        return ExactDecimal::truncatedRemainder(roundedA, roundedB).isZero() ? RemainderVerdict::Retry
                                                                             : RemainderVerdict::Accept;
    }
    case RemainderMode::ExactQuotient:
        return b.isZero() ? RemainderVerdict::Retry : RemainderVerdict::Accept;
    case RemainderMode::DivideOut:
    case RemainderMode::None:
        break;
    }
    return RemainderVerdict::Accept;
}

} // namespace

long long OperandState::digitValueA() const { return DigitValue(*this, AHundreds); }
long long OperandState::digitValueB() const { return DigitValue(*this, BHundreds); }

ExactDecimal OperandState::valueA(const PanelSettings &settings) const
{
    return OperandValue(digitValueA(), ZeroMultiplierA, WildExtraA, settings.DivisorA);
}

ExactDecimal OperandState::valueB(const PanelSettings &settings) const
{
    return OperandValue(digitValueB(), ZeroMultiplierB, WildExtraB, settings.DivisorB);
}

ExactDecimal OperandState::baseValueA(const PanelSettings &settings) const
{
    return OperandValue(digitValueA(), ZeroMultiplierA, 0, settings.DivisorA);
}

ExactDecimal OperandState::baseValueB(const PanelSettings &settings) const
{
    return OperandValue(digitValueB(), ZeroMultiplierB, 0, settings.DivisorB);
}

// Runs at the start of every attempt, so settings changed while events were pumped take effect on
// the next attempt.
void ReadDigitLimits(const PanelSettings &settings, OperandState &state)
{
    for (int i = 0; i < DigitCount; ++i) {
        const QString &text = settings.digits[i].text;
        DigitSlot &slot = state.digits[i];
        if (text == LowRange || text == HighRange) {
            slot.Limit = RangeLimit;
            slot.Offset = text == HighRange ? 5 : 0;
        } else {
            slot.Limit = text;
            slot.Offset = 1;
        }
    }
}

void PrepareZeroMultipliers(const PanelSettings &settings, OperandState &state)
{
    // All four are reset first, so a ones setting no longer "00".."00000" goes back to multiplier
    // 1. A's ones "000" gives multiplier 100, and digits 4, 5, 0 make A 450 × 100 = 45000.
    state.ZeroMultiplierA = 1;
    state.ZeroMultiplierB = 1;
    state.WildExtraA = 0;
    state.WildExtraB = 0;
    if (const std::optional<int> multiplier = TrailingZeroMultiplier(settings.digitText(AOnes))) {
        state.ZeroMultiplierA = *multiplier;
        state.digits[AOnes].Limit = QStringLiteral("0");
    }
    if (const std::optional<int> multiplier = TrailingZeroMultiplier(settings.digitText(BOnes))) {
        state.ZeroMultiplierB = *multiplier;
        state.digits[BOnes].Limit = QStringLiteral("0");
    }
}

DrawingSession::DrawingSession(DrawingHooks hooks)
    : m_hooks(std::move(hooks))
{
}

void DrawingSession::startProblem()
{
    // Only the bound is reset: the total count keeps running across problems, so pumping keeps its
    // interval, and the exhausted flag stays until clearExhausted.
    m_attemptsLeft = AttemptsPerProblem;
}

bool DrawingSession::beginAttempt()
{
    if (m_attemptsLeft <= 0) {
        m_exhausted = true;
        return false;
    }
    --m_attemptsLeft;
    // With PumpInterval 256, events run on the 256th, 512th and later attempts overall, before
    // this attempt draws.
    if (++m_attemptsMade % PumpInterval == 0 && m_hooks.pumpEvents)
        m_hooks.pumpEvents();
    return true;
}

void DrawingSession::checkConditions() const
{
    if (m_hooks.checkConditions)
        m_hooks.checkConditions();
}

bool GenerateOperands(const PanelSettings &settings, OperandState &state, DrawingSession &session)
{
    for (;;) {
        // A spent bound sets CancelGeneration so the caller's loop stops as if cancelled.
        if (!session.beginAttempt()) {
            state.CancelGeneration = true;
            return false;
        }
        // Checked after beginAttempt so a cancel requested during the events just pumped stops
        // before drawing.
        if (state.CancelGeneration)
            return false;
        ReadDigitLimits(settings, state);
        DrawDigits(settings, state);
        ApplyFixedDigits(settings, state);
        // A failed carry code or a Retry verdict costs one attempt of the bound.
        if (!PassesCarryCode(settings, state))
            continue;
        ApplyWildcard(settings.digitText(AOnes), state.ZeroMultiplierA, state.WildExtraA, state.digits[AOnes]);
        ApplyWildcard(settings.digitText(BOnes), state.ZeroMultiplierB, state.WildExtraB, state.digits[BOnes]);
        const RemainderVerdict verdict = JudgeRemainder(settings, state);
        if (verdict == RemainderVerdict::Retry)
            continue;
        if (verdict == RemainderVerdict::Accept)
            session.checkConditions();
        return true;
    }
}

} // namespace gen
