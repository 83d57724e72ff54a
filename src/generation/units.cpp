/*
 * Gives units their family, area unit and written form, and puts units on the operand and answer
 * texts for the problem writer. A fixed table pairs each convertible unit with its next larger
 * unit, the value from which the larger unit is used, and the factor between the two.
 * WithConvertedUnit looks the unit up there and either splits the rounded value across both units
 * or just appends the unit. ConvertOperandUnits and ConvertAnswerUnit read UnitSettings and
 * convert only while Option35 is not selected. ReplaceAnswerUnit swaps the unit at the end of
 * answer rows.
 */
#include "generation/units.h"

#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gen {

namespace {

const QString Millimetre = QStringLiteral("㎜");
const QString Centimetre = QStringLiteral("㎝");
const QString Metre = QStringLiteral("m");
const QString Kilometre = QStringLiteral("km");
const QString Gram = QStringLiteral("g");
const QString Kilogram = QStringLiteral("kg");
const QString Millilitre = QStringLiteral("mL");
const QString Decilitre = QStringLiteral("dL");
const QString Litre = QStringLiteral("L");
const QString SquareMetre = QStringLiteral("㎡");

// A unit that is written in the next larger unit from `threshold` on.
struct LargerUnit {
    QString unit;
    double threshold;
    QString larger;
    std::int64_t factor;
};

// Built once, on the first call. Each unit appears at most once, so the first match in
// LargerUnitOf is the only one. In every entry the threshold equals the factor, so a converted
// value always has at least 1 in the larger unit. A conversion goes one step only: (1500, "mL")
// gives 15 in "dL" and never reaches "L".
const std::array<LargerUnit, 6> &ConversionTable()
{
    static const std::array<LargerUnit, 6> table{{
        {Gram, 1000, Kilogram, 1000},
        {Millilitre, 100, Decilitre, 100},
        {Decilitre, 10, Litre, 10},
        {Millimetre, 10, Centimetre, 10},
        {Centimetre, 100, Metre, 100},
        {Metre, 1000, Kilometre, 1000},
    }};
    return table;
}

std::optional<LargerUnit> LargerUnitOf(const QString &unit)
{
    for (const LargerUnit &entry : ConversionTable()) {
        if (entry.unit == unit)
            return entry;
    }
    return std::nullopt;
}

// The value rounded to whole units (halves to even) and split into the larger
// unit and the rest, so that rounding can carry into the larger unit.
QString SplitIntoLargerUnit(double value, const LargerUnit &conversion)
{
    // Rounding comes before the split, so a carry lands in the larger unit: 1999.5 g rounds to
    // 2000, giving 2 kg and a rest of 0, so no "g" part is written.
    const std::int64_t rounded = rt::RoundHalfEven(value);
    const std::int64_t larger = rounded / conversion.factor;
    // The value has reached the threshold and is positive, so the rest stays in 0..factor-1.
    const std::int64_t rest = rounded % conversion.factor;
    QString text = rt::Str(static_cast<double>(larger)) + conversion.larger;
    if (rest != 0)
        text += rt::Str(static_cast<double>(rest)) + conversion.unit;
    return text;
}

// Without conversion the unit is only appended, and an empty unit leaves the text as it was.
void ConvertOrAppend(bool convert, QString &text, const QString &unit)
{
    text = convert ? WithConvertedUnit(text, unit) : text + unit;
}

} // namespace

UnitFamily FamilyOf(const QString &unit)
{
    // Square units belong to no family and give None.
    if (unit == Millimetre || unit == Centimetre || unit == Metre || unit == Kilometre)
        return UnitFamily::Length;
    if (unit == Gram || unit == Kilogram)
        return UnitFamily::Mass;
    if (unit == Millilitre || unit == Decilitre || unit == Litre)
        return UnitFamily::Volume;
    return UnitFamily::None;
}

bool IsLengthUnit(const QString &unit) { return FamilyOf(unit) == UnitFamily::Length; }

QStringList UnitsOf(UnitFamily family)
{
    switch (family) {
    case UnitFamily::Length:
        return {Millimetre, Centimetre, Metre, Kilometre};
    case UnitFamily::Mass:
        return {Gram, Kilogram};
    case UnitFamily::Volume:
        return {Millilitre, Decilitre, Litre};
    case UnitFamily::None:
        break;
    }
    return {};
}

QString AreaUnitOf(const QString &lengthUnit)
{
    // Each area unit is its length prefix before "㎡"; metres take no prefix.
    if (lengthUnit == Millimetre)
        return QStringLiteral("m") + SquareMetre;
    if (lengthUnit == Centimetre)
        return QStringLiteral("c") + SquareMetre;
    if (lengthUnit == Metre)
        return SquareMetre;
    if (lengthUnit == Kilometre)
        return QStringLiteral("k") + SquareMetre;
    return {};
}

QString WithConvertedUnit(const QString &numberText, const QString &unit)
{
    // rt::Val reads the number text. A value below the threshold keeps its own unit.
    if (const std::optional<LargerUnit> conversion = LargerUnitOf(unit)) {
        const double value = rt::Val(numberText);
        return value >= conversion->threshold ? SplitIntoLargerUnit(value, *conversion) : numberText + unit;
    }
    // These are the largest units of their families, so they are appended without any conversion.
    if (unit == Kilogram || unit == Litre || unit == Kilometre)
        return numberText + unit;
    return numberText;
}

void ConvertOperandUnits(const UnitSettings &units, QString &OperandAText, QString &OperandBText)
{
    // Option35 ("なし") being selected means units are only appended.
    const bool convert = !units.Option35Selected;
    ConvertOrAppend(convert, OperandAText, units.Combo8Text);
    ConvertOrAppend(convert, OperandBText, units.Combo9Text);
}

void ConvertAnswerUnit(const UnitSettings &units, QString &AnswerText)
{
    ConvertOrAppend(!units.Option35Selected, AnswerText, units.Label21Caption);
}

QStringList ReplaceAnswerUnit(QStringList rows, const QString &from, const QString &to)
{
    // An empty `from` would match every row, because every text ends with an empty text.
    if (from.isEmpty())
        return rows;
    // Rows are taken by value, so the caller's list stays as it was. Lists shorter than twelve
    // rows are covered by the min. Example: "12㎝" from "㎝" to "c㎡" becomes "12c㎡".
    constexpr qsizetype RowsRewritten = 12;
    for (qsizetype i = 0; i < std::min(rows.size(), RowsRewritten); ++i) {
        if (rows[i].endsWith(from))
            rows[i] = rows[i].chopped(from.size()) + to;
    }
    return rows;
}

} // namespace gen
