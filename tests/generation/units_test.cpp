/*
 * Tests the free unit functions. WithConvertedUnit writes a number with its unit split into a
 * larger and a smaller unit. ConvertOperandUnits and ConvertAnswerUnit either append units or
 * convert them, depending on Option35Selected. FamilyOf and AreaUnitOf classify units, and
 * ReplaceAnswerUnit rewrites answer rows. UnitSettings is built positionally as unit of A, unit of
 * B, answer unit, then Option35Selected.
 */
#include "generation/units.h"

#include "generation/problem_texts.h"

#include <gtest/gtest.h>

namespace gen {
namespace {

struct ConversionCase {
    const char *text;
    const char *unit;
    const char *converted;
};

class UnitConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, LargerUnitFromItsThresholdOn)
{
    const ConversionCase &c = GetParam();
    // Each converted part is preceded by a space, and a zero smaller part is dropped: 1250g gives
    // " 1kg 250g", 2000g gives " 2kg". The number is rounded before it is split, so 1999.6g
    // becomes " 2kg". Negative numbers, units with no larger unit, area units, unknown units and
    // an empty unit are not split.
    EXPECT_EQ(WithConvertedUnit(QString::fromUtf8(c.text), QString::fromUtf8(c.unit)), QString::fromUtf8(c.converted));
}

INSTANTIATE_TEST_SUITE_P(
    Units, UnitConversion,
    ::testing::Values(ConversionCase{"250", "g", "250g"}, ConversionCase{"999", "g", "999g"},
                      ConversionCase{"1000", "g", " 1kg"}, ConversionCase{"1250", "g", " 1kg 250g"},
                      ConversionCase{"2000", "g", " 2kg"},
                      // rounded before it is split: the decimals never show, and may carry
                      ConversionCase{"1250.5", "g", " 1kg 250g"}, ConversionCase{"1999.6", "g", " 2kg"},
                      ConversionCase{"150", "mL", " 1dL 50mL"}, ConversionCase{"12", "dL", " 1L 2dL"},
                      ConversionCase{"9", "dL", "9dL"}, ConversionCase{"25", "㎜", " 2㎝ 5㎜"},
                      ConversionCase{"250", "㎝", " 2m 50㎝"}, ConversionCase{"1500", "m", " 1km 500m"},
                      ConversionCase{"-2000", "g", "-2000g"},
                      // no larger unit
                      ConversionCase{"5000", "kg", "5000kg"}, ConversionCase{"20", "L", "20L"},
                      ConversionCase{"3000", "km", "3000km"},
                      // an area unit, an unknown unit and no unit leave the number alone
                      ConversionCase{"12", "c㎡", "12"}, ConversionCase{"1500", "cm", "1500"},
                      ConversionCase{"1500", "", "1500"}));

TEST(Units, WithoutConversionEveryUnitIsAppended)
{
    UnitSettings units{QStringLiteral("g"), QStringLiteral("kg"), QStringLiteral("c㎡"), true};
    QString a = QStringLiteral("1250");
    QString b = QStringLiteral("3");
    QString answer = QStringLiteral("12");
    // With Option35Selected set, every unit is appended to its own text unchanged, the area unit
    // included.
    ConvertOperandUnits(units, a, b);
    ConvertAnswerUnit(units, answer);
    EXPECT_EQ(a, QStringLiteral("1250g"));
    EXPECT_EQ(b, QStringLiteral("3kg"));
    EXPECT_EQ(answer, QStringLiteral("12c㎡"));
}

TEST(Units, WithConversionEachTextIsConvertedByItsOwnUnit)
{
    UnitSettings units{QStringLiteral("g"), QStringLiteral("mL"), QStringLiteral("c㎡"), false};
    QString a = QStringLiteral("1250");
    QString b = QStringLiteral("2000");
    QString answer = QStringLiteral("12");
    // With conversion on, 1250 g becomes " 1kg 250g", and 2000 mL goes up one unit to " 20dL" but
    // not on to L. The area unit is neither converted nor appended, so the answer stays 12.
    ConvertOperandUnits(units, a, b);
    ConvertAnswerUnit(units, answer);
    EXPECT_EQ(a, QStringLiteral(" 1kg 250g"));
    EXPECT_EQ(b, QStringLiteral(" 20dL"));
    EXPECT_EQ(answer, QStringLiteral("12")); // an area unit has no place in the table
}

TEST(Units, GramsProblemWithAndWithoutConversion)
{
    PanelSettings settings;
    settings.units = {QStringLiteral("g"), QStringLiteral("g"), QStringLiteral("g"), true};
    ProblemTexts texts;
    ProblemLine line = WriteProblem(settings, ExactDecimal(250, 0), ExactDecimal(380, 0), texts);
    EXPECT_EQ(line.problem, QStringLiteral("250g＋380g"));
    EXPECT_EQ(line.answer, QStringLiteral("＝630g"));

    settings.units.Option35Selected = false;
    // With conversion on, 1250g＋750g gives 2000 g, which the answer writes as " 2kg" after ＝.
    line = WriteProblem(settings, ExactDecimal(1250, 0), ExactDecimal(750, 0), texts);
    EXPECT_EQ(line.problem, QStringLiteral(" 1kg 250g＋750g"));
    EXPECT_EQ(line.answer, QStringLiteral("＝ 2kg"));
}

TEST(Units, FamiliesAndAreaUnits)
{
    // なし and the empty string both fall in no family. AreaUnitOf maps only length units and gives
    // an empty string for g.
    EXPECT_EQ(FamilyOf(QStringLiteral("㎝")), UnitFamily::Length);
    EXPECT_EQ(FamilyOf(QStringLiteral("kg")), UnitFamily::Mass);
    EXPECT_EQ(FamilyOf(QStringLiteral("dL")), UnitFamily::Volume);
    EXPECT_EQ(FamilyOf(QStringLiteral("なし")), UnitFamily::None);
    EXPECT_EQ(FamilyOf(QString()), UnitFamily::None);
    EXPECT_EQ(AreaUnitOf(QStringLiteral("㎜")), QStringLiteral("m㎡"));
    EXPECT_EQ(AreaUnitOf(QStringLiteral("㎝")), QStringLiteral("c㎡"));
    EXPECT_EQ(AreaUnitOf(QStringLiteral("m")), QStringLiteral("㎡"));
    EXPECT_EQ(AreaUnitOf(QStringLiteral("km")), QStringLiteral("k㎡"));
    EXPECT_EQ(AreaUnitOf(QStringLiteral("g")), QString());
}

TEST(Units, AnswerUnitIsReplacedOnlyInTheFirstTwelveRowsThatEndWithIt)
{
    // 24 rows, mostly ＝12m㎡. Row 2 lacks the unit and row 5 is a bare ＝, so both must survive
    // unchanged. Rows from 12 on are outside the replaced range, and an empty old unit returns the
    // rows untouched.
    QStringList rows(24, QStringLiteral("＝12m㎡"));
    rows[2] = QStringLiteral("＝630");
    rows[5] = QStringLiteral("＝");
    const QStringList replaced = ReplaceAnswerUnit(rows, QStringLiteral("m㎡"), QStringLiteral("m"));
    ASSERT_EQ(replaced.size(), 24);
    EXPECT_EQ(replaced[0], QStringLiteral("＝12m"));
    EXPECT_EQ(replaced[2], QStringLiteral("＝630"));
    EXPECT_EQ(replaced[5], QStringLiteral("＝"));
    EXPECT_EQ(replaced[11], QStringLiteral("＝12m"));
    EXPECT_EQ(replaced[12], QStringLiteral("＝12m㎡"));
    EXPECT_EQ(ReplaceAnswerUnit(rows, QString(), QStringLiteral("m")), rows);
}

} // namespace
} // namespace gen
