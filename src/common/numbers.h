#pragma once
// Number texts and conversions as the program writes and reads them.
// All functions are locale-independent and pure.

#include <QString>
#include <cstdint>
#include <optional>

namespace rt {

// Blank-led form: one sign position (" " or "-"), no zero before the point
// between -1 and 1, no trailing zeros: 3 -> " 3", 0.5 -> " .5", -2 -> "-2", -0.5 -> "-.5".
// The single-precision overload keeps at most 7 significant digits, the double one 15.
QString Str(double value);
QString StrSingle(float value);

// Plain form: no leading blank, "-" before a negative number, "0" before the point
// strictly between -1 and 1, no trailing zeros, "0" for zero, never an exponent.
// Single: at most 7 significant digits; double: at most 15.
QString CStr(double value);
QString CStrSingle(float value);

// Leading numeric value: blanks (ASCII space, tab) skipped, then an optional sign,
// digits and at most one decimal point; a text that begins with no number is 0.
// "5～9" -> 5, "RND" -> 0, "-3x" -> -3, " .5" -> 0.5.
double Val(const QString &text);

// Strict whole-text conversion: the whole text (blanks around allowed) must be a number
// of the form above (sign, digits, at most one point; no exponent).
std::optional<double> NumericValue(const QString &text);

// Column readers shared by every reader of pattern and problem-set columns.
// Boolean: "True"/"False" in any case, or a number (0 false, other true), blanks around allowed.
std::optional<bool> ReadBoolean(const QString &text);
// Whole number with blanks around allowed (" 0", "11", "-1"); anything else is unreadable.
std::optional<long> ReadWholeNumber(const QString &text);

// Floor, as Int().
double Int(double value);
// Rounding to a whole number with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values beyond 64 bits saturate at the limits; NaN gives 0.
std::int64_t RoundHalfEven(double value);
// a Mod b on operands first rounded half-to-even; the result has the dividend's sign.
// Empty when the rounded divisor is 0 or an operand does not fit in 64 bits.
std::optional<std::int64_t> Mod(double a, double b);

} // namespace rt
