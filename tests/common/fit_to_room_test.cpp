// The shared rule that keeps a printed text or figure inside its room: a text wider than its
// room printed smaller on one line, a figure larger than its cell scaled about its anchor,
// and what fits left exactly as laid out.

#include "common/fit_to_room.h"
#include "common/largest_fitting_size.h"

#include "support/sheet_pages.h"

#include <gtest/gtest.h>

namespace {

using rt::DrawKind;

const QString LongComment = QStringLiteral("みぎがわのとけいにもながいせつめいをかいてみます");

// The one search for the largest fitting size: the start where it fits, else the largest step
// down that does, else the smallest step down the floor allows; the steps and floor are the
// caller's.
TEST(LargestFittingSize, TheLargestStepDownThatFitsNeverBelowTheFloor)
{
    const struct {
        const char *name;
        double start, floor, step, largestFitting;
        double expected;
    } cases[] = {
        {"the start fits", 12, 6, 0.25, 20, 12},
        {"a quarter point down", 12, 6, 0.25, 11.8, 11.75},
        {"far down in steps of 0.75", 12, 8.25, 0.75, 9.1, 9},
        {"exactly at the floor", 12, 6, 0.25, 6, 6},
        {"nothing fits: the floor", 12, 6, 0.25, 1, 6},
        {"nothing fits: the last step above a floor between steps", 12, 8.25, 1, 2, 9},
        {"a start already under the floor stays", 5, 6, 0.25, 1, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int tries = 0;
        const double size = rt::LargestFittingSize(c.start, c.floor, c.step, [&](double points) {
            ++tries;
            return points <= c.largestFitting;
        });
        EXPECT_DOUBLE_EQ(size, c.expected);
        EXPECT_LE(tries, 10) << "halved between, not walked step by step";
    }
}

TEST(TextInRoom, ATextWiderThanItsRoomIsPrintedSmallerOnOneLineAndEndsInIt)
{
    testsupport::PortraitMillimetrePage page;
    const double size = rt::PrintInRoom(page, {20, 30}, LongComment, 20, 100, rt::CommentBoxName);

    const auto printed = page.log().findText(LongComment);
    ASSERT_TRUE(printed);
    EXPECT_LT(size, 20);
    EXPECT_EQ(printed->fontSize, size);
    EXPECT_EQ(printed->points.at(0), QPointF(20, 30));
    page.SetFontSize(size);
    EXPECT_LE(20 + page.TextWidth(LongComment), 100);
    page.SetFontSize(size + 0.25);
    EXPECT_GT(20 + page.TextWidth(LongComment), 100) << "the largest size that fits, not any smaller one";
}

TEST(TextInRoom, ATextThatFitsIsPrintedAtItsOwnSizeAndPlace)
{
    testsupport::PortraitMillimetrePage page;
    const double size = rt::PrintInRoom(page, {20, 30}, QStringLiteral("とけい"), 20, 100, rt::CommentBoxName);

    EXPECT_EQ(size, 20);
    const auto printed = page.log().findText(QStringLiteral("とけい"));
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->fontSize, 20);
    EXPECT_EQ(printed->points.at(0), QPointF(20, 30));
}

// However narrow the room, the fit gives a size at the legible floor or above, and never
// fails: a text that needs less is refused by the print, naming its box, not printed smaller.
TEST(TextInRoom, NoRoomIsTooNarrowForTheFitAndNoSizeIsUnderTheFloor)
{
    testsupport::PortraitMillimetrePage page;
    const QString longComment = LongComment.repeated(17); // about 400 characters
    for (const double room : {100.0, 0.5, 0.1, 0.0, -3.0}) {
        SCOPED_TRACE(room);
        for (const QString &text : {longComment, QStringLiteral("とけい")}) {
            double width = 0;
            ASSERT_NO_THROW(width = rt::FontSizeToFit(page, text, 20, room));
            EXPECT_GE(width, rt::LegibleFloorPoints);
            double both = 0;
            ASSERT_NO_THROW(both = rt::FontSizeToFit(page, text, 20, QSizeF(room, room)));
            EXPECT_GE(both, rt::LegibleFloorPoints);
            EXPECT_EQ(rt::FitsLegibly(page, text, 20, QSizeF(room, 1000)), room == 100.0 && text.size() < 10);
        }
    }
    EXPECT_EQ(rt::FontSizeToFit(page, LongComment, 4, 1.0), 4) << "a text printed smaller already is left so";
}

TEST(TextInRoom, ATextThatFitsOnlyUnderTheFloorIsRefusedNamingItsBoxAndNothingIsPrinted)
{
    testsupport::PortraitMillimetrePage page;
    const QString longComment = LongComment.repeated(17);
    EXPECT_FALSE(rt::FitsLegibly(page, longComment, 20, QSizeF(180, 50)));
    try {
        rt::PrintInRoom(page, {20, 30}, longComment, 20, 200, rt::CommentBoxName);
        FAIL() << "printed";
    } catch (const rt::IllegibleTextError &refusal) {
        EXPECT_TRUE(refusal.message().contains(QStringLiteral("「コメント」"))) << refusal.message().toStdString();
    }
    EXPECT_TRUE(page.log().texts().empty());

    // The longest text that still fits at the floor is printed at it.
    QString longest = LongComment;
    while (rt::FitsLegibly(page, longest + QStringLiteral("あ"), 20, QSizeF(180, 50)))
        longest += QStringLiteral("あ");
    EXPECT_EQ(rt::PrintInRoom(page, {20, 30}, longest, 20, 200, rt::CommentBoxName), rt::LegibleFloorPoints);
}

TEST(TextInRoom, ATextTooTallForItsBandTakesASizeThatFitsBothWays)
{
    testsupport::PortraitMillimetrePage page;
    const QSizeF band(150, 8);
    const double size = rt::FontSizeToFit(page, QStringLiteral("方眼紙"), 35, band);

    EXPECT_LT(size, 35);
    EXPECT_LE(page.TextHeight(QStringLiteral("方眼紙")), band.height());
    EXPECT_EQ(rt::FontSizeToFit(page, QStringLiteral("方眼紙"), 10, band), 10) << "a small text keeps its size";
}

TEST(FigureInRoom, AFigureLargerThanItsCellIsScaledAboutItsAnchorToTheCellsEdge)
{
    const QRectF cell(10, 30, 100, 80);
    const struct {
        const char *name;
        QRectF extent;
        QPointF anchor;
        double factor;
    } cases[] = {
        {"beyond the right edge", QRectF(10, 30, 132, 60), {10, 30}, 100.0 / 132},
        {"beyond the foot", QRectF(10, 30, 50, 160), {10, 30}, 0.5},
        {"beyond the top and the left, anchored inside", QRectF(-40, 0, 100, 80), {60, 80}, 0.5},
        {"beyond two sides, the farther one counts", QRectF(10, 30, 200, 100), {10, 30}, 0.5},
        {"fits", QRectF(20, 40, 50, 50), {20, 40}, 1.0},
        {"fits, away from its anchor", QRectF(20, 40, 50, 50), {10, 30}, 1.0},
        {"beyond the right edge, away from its anchor", QRectF(60, 40, 100, 20), {10, 30}, 100.0 / 150},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double factor = rt::ScaleToFit(c.extent, c.anchor, cell);
        EXPECT_NEAR(factor, c.factor, 1e-9);
        const QRectF scaled(rt::ScaledAbout(c.extent.topLeft(), c.anchor, factor),
                            rt::ScaledAbout(c.extent.bottomRight(), c.anchor, factor));
        EXPECT_TRUE(rt::InsideRoom(scaled, cell));
    }
}

TEST(FigureInRoom, AFigureWithLettersOfFixedSizeIsScaledUntilItsTestHoldsAndNoFurther)
{
    // A side of 100 from the anchor at 0 with a letter 10 wide at its end: room to 60.
    const auto fitsAt = [](double factor) { return 100 * factor + 10 <= 60; };
    const double factor = rt::ScaleToFit(fitsAt);
    EXPECT_TRUE(fitsAt(factor));
    EXPECT_NEAR(factor, 0.5, 0.001);
    EXPECT_EQ(rt::ScaleToFit([](double) { return true; }), 1.0) << "what fits stays as it is";
}

} // namespace
