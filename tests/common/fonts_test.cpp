/*
 * Tests the font substitution table that maps requested family names to installed families. It
 * checks the table, fonts built from it, Qt's global substitutions, and the metrics of the printer
 * face.
 */
#include "common/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Each requested name is paired with the family it must resolve to. Full-width and half-width
// spellings of one name map to the same family.
const struct {
    const char *name;
    const char *family;
} Mappings[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS Pゴシック", "IPAPGothic"},     {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},    {"ＭＳ 明朝", "IPAMincho"},         {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"},
};

TEST(Fonts, TableMapsNamesAndPassesUnknownOnesThrough)
{
    for (const auto &m : Mappings)
        EXPECT_EQ(rt::SubstituteFontFamily(QString::fromUtf8(m.name)), QString::fromUtf8(m.family)) << m.name;
    // Latin names are matched regardless of case, and names not in the table pass through
    // unchanged.
    EXPECT_EQ(rt::SubstituteFontFamily(QStringLiteral("times new roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(rt::SubstituteFontFamily(QStringLiteral("IPAPGothic")), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(rt::SubstituteFontFamily(QStringLiteral("Some Font")), QStringLiteral("Some Font"));
    EXPECT_EQ(rt::DefaultUiFontFamily(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(rt::DefaultPrinterFontFamily(), QStringLiteral("IPAMincho"));
}

TEST(Fonts, MappedFamiliesAreInstalled)
{
    for (const auto &m : Mappings) {
        const QFont font = rt::MakeFont(QString::fromUtf8(m.name), 14.25, true);
        EXPECT_EQ(font.pointSizeF(), 14.25);
        EXPECT_TRUE(font.bold());
        // QFontInfo reports the family actually resolved, so this fails when the mapped font is
        // not installed.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(m.family)) << m.name;
    }
}

TEST(Fonts, InstalledSubstitutionsResolveOriginalNames)
{
    rt::InstallFontSubstitutions();
    for (const auto &m : Mappings)
        EXPECT_EQ(QFont::substitute(QString::fromUtf8(m.name)).compare(QString::fromUtf8(m.family), Qt::CaseInsensitive), 0)
            << m.name; // QFont keeps substitutes in lower case
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 12)).family(), QStringLiteral("IPAPGothic"));
}

TEST(Fonts, PrinterFaceHasHalfWidthLatin)
{
    const QFontMetricsF metrics(QFont(rt::DefaultPrinterFontFamily(), 20));
    const qreal a = metrics.horizontalAdvance(QStringLiteral("A"));
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("W")), a);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("i")), a);
    // Every Latin letter advances the same width, and a kana advances exactly twice that.
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("あ")), 2 * a);
}

} // namespace
