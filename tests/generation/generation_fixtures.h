#pragma once
// Helpers shared by the operand and problem-set tests.

#include "common/random.h"
#include "support/scripted_services.h"
#include "generation/exact_decimal.h"
#include "generation/panel_settings.h"

#include <QString>

namespace gen::testing {

// Returns the same number at every draw: 0 or just under 1 pins every digit to
// the low or the high end of its range.
class ConstantRandom : public rt::RandomSource {
public:
    explicit ConstantRandom(double value) : m_value(value) {}
    double next() override { return m_value; }

private:
    double m_value;
};

inline constexpr double JustUnderOne = 0.9999999;

// A decimal from its written form, e.g. "2.5" or "-0.25".
inline ExactDecimal DecimalOf(const QString &written)
{
    const qsizetype point = written.indexOf(u'.');
    const int places = point < 0 ? 0 : static_cast<int>(written.size() - point - 1);
    QString digits = written;
    digits.remove(u'.');
    return ExactDecimal(digits.toLongLong(), places);
}

// Settings whose digits are all fixed to the digits of a and b (0..999).
inline PanelSettings FixedOperands(int a, int b, const QString &op)
{
    PanelSettings settings;
    settings.operatorText = op;
    const int values[] = {a / 100, a / 10 % 10, a % 10, b / 100, b / 10 % 10, b % 10};
    for (int i = 0; i < DigitCount; ++i)
        settings.digits[i] = {QString::number(values[i]), true};
    return settings;
}

} // namespace gen::testing
