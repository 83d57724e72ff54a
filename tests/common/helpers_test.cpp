/*
 * Tests small helpers: degree-to-radian conversion, file names suggested from a time, and the
 * check on user text that becomes part of a file name.
 */
#include "common/helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(DegreesToRadians, RoundsOnceFromDouble)
{
    // The expected floats are compared exactly, so they pin down a conversion done in double and
    // rounded to float once.
    const struct {
        float degrees;
        float expected;
    } cases[] = {
        {0.0f, 0.0f},
        {180.0f, 3.1415927f},
        {90.0f, 1.5707964f},
        {-90.0f, -1.5707964f},
        {360.0f, 6.2831855f},
        // Worked in single precision throughout these would end one unit higher.
        {1.0f, 0.01745329238474369f},
        {0.1f, 0.001745329238474369f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::DegreesToRadians(c.degrees), c.expected) << c.degrees << " degrees";
}

TEST(SuggestedFileName, FieldsWithoutLeadingZerosRunTogether)
{
    // Month, day, hour and minute are joined without leading zeros, and seconds are dropped. For
    // example, 12/25 9:07 gives "12"+"25"+"9"+"7" = "122597", and 10:10:59 on 10/10 gives
    // "10101010".
    const struct {
        QDateTime time;
        const char *extension;
        const char *expected;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 25), QTime(9, 7)), ".sansu", "122597.sansu"},
        {QDateTime(QDate(2026, 2, 3), QTime(9, 5)), ".ebb", "2395.ebb"},
        {QDateTime(QDate(2026, 12, 25), QTime(14, 7)), ".ebb", "1225147.ebb"},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0)), ".sansu", "1100.sansu"},
        {QDateTime(QDate(2027, 10, 10), QTime(10, 10, 59)), ".ebb", "10101010.ebb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rt::SuggestedFileName(c.time, QString::fromUtf8(c.extension)), QString::fromUtf8(c.expected));
}

TEST(IsSafeFileNamePart, RefusesWhatCouldLeaveTheFolderOrNotBeWritten)
{
    const struct {
        QString text;
        bool safe;
    } cases[] = {
        {QString::fromUtf8("A組"), true},
        {QString::fromUtf8("たろう　先生"), true},
        {QString(), true},
        {QStringLiteral("..a"), true},
        {QString(rt::MaxFileNamePartLength, u'x'), true},
        {QString(rt::MaxFileNamePartLength + 1, u'x'), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("../up"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("C:x"), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("tab\there"), false},
        {QStringLiteral("line\nbreak"), false},
        {QStringLiteral("del\x7f"), false},
        {QString::fromUtf8("café"), false},
        {QString::fromUtf8("😀"), false},
    };
    for (const auto &c : cases) {
        // Starting why as non-empty shows whether the call clears it on success and fills it on
        // refusal.
        QString why = QStringLiteral("untouched");
        EXPECT_EQ(rt::IsSafeFileNamePart(c.text, &why), c.safe) << c.text.toStdString();
        // The cases accept Japanese text, a full-width space and a leading "..". They refuse
        // separators, a drive colon, "." and "..", control characters, "café", an emoji, and
        // anything longer than MaxFileNamePartLength.
        EXPECT_EQ(why.isEmpty(), c.safe) << c.text.toStdString() << ": " << why.toStdString();
    }
    EXPECT_FALSE(rt::IsSafeFileNamePart(QStringLiteral("a/b"))); // why is optional
}

} // namespace
