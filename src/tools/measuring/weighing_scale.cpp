/*
 * Keeps the three graduations in one static table and derives from a graduation its captions,
 * numerals, input range and weight check. It also turns weights into needle directions and fills
 * fixed weight slots in the order of the calls.
 */
#include "tools/measuring/weighing_scale.h"

#include "common/numbers.h"

#include <cstdint>

namespace measuring {

const std::array<ScaleGraduation, 3> &ScaleGraduations()
{
    // Built on the first call and kept for the program's life, so the pointers GraduationOf
    // returns stay valid.
    static const std::array<ScaleGraduation, 3> graduations = {{
        {5, 1000, 5, QStringLiteral("５g"), QStringLiteral("最大1000gまで"), QStringLiteral("1000ｇ"), 100, QString()},
        {10, 2000, 10, QStringLiteral("１０g"), QStringLiteral("最大２kgまで"), QStringLiteral("２ｋｇ"), 200, QString()},
        {100, 10000, 50, QStringLiteral("１００g"), QStringLiteral("最大１０kgまで"), QStringLiteral("10kg"), 1,
         QStringLiteral("㎏")},
    }};
    return graduations;
}

const ScaleGraduation *GraduationOf(int grams)
{
    for (const ScaleGraduation &graduation : ScaleGraduations()) {
        if (graduation.grams == grams)
            return &graduation;
    }
    return nullptr;
}

QString GraduationCaption(const ScaleGraduation &graduation)
{
    return QStringLiteral("最小目盛　") + graduation.optionCaption;
}

QString DialNumeral(const ScaleGraduation &graduation, int n)
{
    return rt::Str(graduation.numeralStep * n) + graduation.numeralUnit;
}

rt::InputRange WeightRange(const ScaleGraduation &graduation)
{
    return rt::InputRange::Number(0, graduation.fullScale, 1);
}

QString CheckedWeight(const QString &text, const ScaleGraduation &graduation)
{
    const std::optional<double> weight = rt::NumericValue(rt::HalfWidthNumberText(text));
    if (!weight)
        return text;
    const rt::InputRange range = WeightRange(graduation);
    if (!(*weight >= range.Least() && *weight <= range.Most()))
        return text;
    const std::int64_t rounded = rt::RoundHalfEven(*weight);
    // A 5 g graduation with 12 typed: 12 is not a multiple of 5, 12 / 5 is 2.4, and rt::Int gives
    // 2, so the box reads "10". With 9.6 typed, the rounding gives 10 and the text stays.
    if (rounded % graduation.grams == 0)
        return text;
    return rt::CStr(rt::Int(*weight / graduation.grams) * graduation.grams);
}

float NeedleDirection(float weight, int needleDivisor)
{
    // Divisor 5: 0 g gives -90 (up), 500 g gives 90 (down) and 1000 g gives 270 (up again).
    return (weight / static_cast<float>(needleDivisor) - 100.0f) * 360.0f / 200.0f + 90.0f;
}

QString WeightListEntry(float weight) { return rt::StrSingle(weight) + QStringLiteral("ｇ"); }

QString PreviewReading(const QString &boxText) { return boxText + QStringLiteral("ｇ"); }

QString SheetReading(float weight) { return rt::StrSingle(weight) + QStringLiteral("g"); }

bool WeightRegistrations::Register(float weight, short graduation, int displayKind)
{
    // A seventh call writes nothing, and m_count is the next free slot.
    if (Full())
        return false;
    ItemWeight[m_count] = weight;
    ItemGraduation[m_count] = graduation;
    ItemDisplayKind[m_count] = displayKind;
    ++m_count;
    return true;
}

void WeightRegistrations::Clear()
{
    m_count = 0;
    ItemWeight.fill(0);
    ItemGraduation.fill(0);
    // After this, GraduationOf(0) returns nullptr for every slot, so the sheet draws no caption,
    // numerals or needle.
    ItemDisplayKind.fill(NoWeight);
}

} // namespace measuring
