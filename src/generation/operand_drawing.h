#pragma once
// Drawing the two operands A and B of a problem digit by digit from the panel's
// digit settings, until the pair meets the carry code and the remainder rules.

#include "generation/exact_decimal.h"
#include "generation/panel_settings.h"

#include <array>
#include <functional>

namespace gen {

// What a limit text reads as; kept with its digit so that a limit is parsed
// again only when it changes.
struct LimitReading {
    QString text;          // the limit this was read from
    double leading = 0;    // leading numeric value
    double whole = 0;      // the whole text as a number (its leading value when it is none)
    bool zero = false;     // "0"
    bool onesZero = false; // "0", "00", "000", "0000" or "00000"
    bool random = false;   // "RND"
};

// One digit of an operand: the limit and offset read from its setting, and the digit drawn.
struct DigitSlot {
    QString Limit;
    int Offset = 0;
    int Digit = 0; // a whole number; a hundreds digit may exceed 9
    LimitReading reading;
};

struct OperandState {
    std::array<DigitSlot, DigitCount> digits; // A hundreds, tens, ones, B hundreds, tens, ones
    int ZeroMultiplierA = 1;
    int ZeroMultiplierB = 1;
    int WildExtraA = 0;
    int WildExtraB = 0;
    // Stop request for a running set; also set when a problem runs out of attempts.
    bool CancelGeneration = false;

    int digit(DigitIndex index) const { return digits[index].Digit; }
    // 100 × hundreds + 10 × tens + ones.
    long long digitValueA() const;
    long long digitValueB() const;
    // (digit value × multiplier + wildcard extra) / divisor.
    ExactDecimal valueA(const PanelSettings &settings) const;
    ExactDecimal valueB(const PanelSettings &settings) const;
    // digit value × multiplier / divisor, without the wildcard extra.
    ExactDecimal baseValueA(const PanelSettings &settings) const;
    ExactDecimal baseValueB(const PanelSettings &settings) const;
};

// Limits and offsets from the six digit settings: "0～4" gives limit "4" and
// offset 0, "5～9" limit "4" and offset 5, any other text itself and offset 1.
void ReadDigitLimits(const PanelSettings &settings, OperandState &state);

// Multipliers and wildcard extras afresh for a new set or replacement, with the
// trailing-zero settings "00".."00000" of the ones combos applied.
void PrepareZeroMultipliers(const PanelSettings &settings, OperandState &state);

struct DrawingHooks {
    // Runs the window's pending events; called every PumpInterval attempts.
    // It may change the settings being drawn from or set CancelGeneration.
    std::function<void()> pumpEvents;
    // The panel's condition check, run when an attempt is accepted.
    std::function<void()> checkConditions;
};

// Counts the attempts of one problem against its bound and pumps events now and then.
class DrawingSession {
public:
    static constexpr int AttemptsPerProblem = 20000;
    static constexpr int PumpInterval = 256;

    explicit DrawingSession(DrawingHooks hooks = {});

    // A fresh bound of attempts for the next problem.
    void startProblem();
    // Called before every attempt; false when the problem's attempts are spent.
    bool beginAttempt();
    bool exhausted() const { return m_exhausted; }
    void clearExhausted() { m_exhausted = false; }
    void checkConditions() const;

private:
    DrawingHooks m_hooks;
    int m_attemptsLeft = AttemptsPerProblem;
    long long m_attemptsMade = 0;
    bool m_exhausted = false;
};

// Draws attempts until one is accepted (true). False when CancelGeneration is
// set, by a request or because the problem's attempts ran out (then it is set here).
bool GenerateOperands(const PanelSettings &settings, OperandState &state, DrawingSession &session);

} // namespace gen
