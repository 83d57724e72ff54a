// The size-of-angles arithmetic: what the boxes set, where the sides end, the list and label
// texts, and the registered angles shifting together when one is removed.
#include "tools/measuring/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace measuring;

// Ends derived from square roots are compared within 0.05 of a unit in distance, which absorbs
// float rounding but not a real misplacement.
bool Near(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.05; }

// An angle told apart from the others by every one of its four settings.
struct Angle {
    // The four settings, in the order Register takes them.
    float side, start, size, mode;
};
// Each setting moves with n, so an entry that shifted only some of its arrays would not match: n =
// 2 gives side 1002, start -90, size 12, mode 0, while n = 3 gives 1003, -135, 13, 1.
Angle Numbered(int n) { return {1000.0f + n, -45.0f * n, 10.0f + n, static_cast<float>(n % 2)}; }

// Gathers one index from the four parallel arrays, so a single check covers all four together.
Angle At(const AngleRegistrations &items, int index)
{
    return {items.ItemSideLength[index], items.ItemStartAngle[index], items.ItemAngle[index],
            items.ItemDisplayMode[index]};
}

// Each setting is checked on its own, and the message carries the index, so a failure names both
// the entry and the setting.
void ExpectSame(const Angle &actual, const Angle &expected, int index)
{
    EXPECT_FLOAT_EQ(actual.side, expected.side) << "index " << index;
    EXPECT_FLOAT_EQ(actual.start, expected.start) << "index " << index;
    EXPECT_FLOAT_EQ(actual.size, expected.size) << "index " << index;
    EXPECT_FLOAT_EQ(actual.mode, expected.mode) << "index " << index;
}

// Afterwards entry k holds Numbered(k); every registration here must succeed, so counts stay
// within the six the tests register.
AngleRegistrations Registered(int count)
{
    AngleRegistrations items;
    for (int n = 0; n < count; ++n) {
        const Angle a = Numbered(n);
        EXPECT_TRUE(items.Register(a.side, a.start, a.size, a.mode));
    }
    return items;
}

TEST(AngleRegistrations, RemovingAnAngleMovesTheLaterOnesUpWithAllTheirSettings)
{
    // Out-of-range indexes, -1 and 4 of four, must leave all four entries where they were.
    const struct {
        int count;
        int removed;
        std::vector<int> left; // the angles left, by the number they were registered with
    } cases[] = {
        {4, 1, {0, 2, 3}},
        {4, 0, {1, 2, 3}},
        {4, 3, {0, 1, 2}},
        {6, 2, {0, 1, 3, 4, 5}},
        {4, -1, {0, 1, 2, 3}}, // no entry chosen
        {4, 4, {0, 1, 2, 3}},  // past the last entry
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " angles, removing " << c.removed);
        AngleRegistrations items = Registered(c.count);
        items.RemoveAt(c.removed);
        // Asserted rather than expected, because the loop below indexes c.left by the entry count.
        ASSERT_EQ(items.Count(), static_cast<int>(c.left.size()));
        for (int index = 0; index < items.Count(); ++index)
            ExpectSame(At(items, index), Numbered(c.left[index]), index);
    }
}

// After entry 1 of four is removed, the three left sit at 0 to 2, so the new angle goes to index
// 3, after Numbered(3), and not into the freed slot 1.
TEST(AngleRegistrations, TheNextRegistrationAfterARemovalTakesTheFreedEnd)
{
    AngleRegistrations items = Registered(4);
    items.RemoveAt(1);
    const Angle next{2000, -90, 75, TextDisplay};

    ASSERT_TRUE(items.Register(next.side, next.start, next.size, next.mode));

    EXPECT_EQ(items.Count(), 4);
    ExpectSame(At(items, 2), Numbered(3), 2);
    ExpectSame(At(items, 3), next, 3);
}

// Six registrations fill the list; the refused seventh must leave each whole array equal to a copy
// taken before, not just the count.
TEST(AngleRegistrations, ASeventhRegistrationChangesNothing)
{
    AngleRegistrations items = Registered(6);
    const AngleRegistrations before = items;

    EXPECT_FALSE(items.Register(2000, -90, 75, TextDisplay));

    EXPECT_EQ(items.Count(), 6);
    EXPECT_EQ(items.ItemSideLength, before.ItemSideLength);
    EXPECT_EQ(items.ItemStartAngle, before.ItemStartAngle);
    EXPECT_EQ(items.ItemAngle, before.ItemAngle);
    EXPECT_EQ(items.ItemDisplayMode, before.ItemDisplayMode);
}

// Expected ends are in screen coordinates, where y grows downward, so counterclockwise turns move
// up: a start line of 90 with a size of 30 puts the second side at 120 degrees, 750 left and
// 750·√3 above the centre.
TEST(AngleSideEnds, TheAngleOpensCounterClockwiseAsSeenFromItsStartLine)
{
    const QPointF centre(1800, 1700);
    const double r3 = std::sqrt(3.0);
    const struct {
        const char *name;
        const char *startLine;
        float size;
        const char *side;
        QPointF startEnd;
        QPointF secondEnd;
    } cases[] = {
        {"a start line of 90 points up; 30 more leans up and left", "90", 30, "標準", {1800, 200},
         {1800 - 750, 1700 - 750 * r3}},
        {"a start line of 0 points right; 30 opens upwards", "0", 30, "標準", {3300, 1700},
         {1800 + 750 * r3, 1700 - 750}},
        {"長い lengthens only the second side", "0", 30, "長い", {3300, 1700}, {1800 + 1000 * r3, 1700 - 1000}},
        {"短い shortens it", "180", 90, "短い", {300, 1700}, {1800, 2700}},
        {"a negative size turns clockwise", "0", -45, "標準", {3300, 1700},
         {1800 + 750 * std::sqrt(2.0), 1700 + 750 * std::sqrt(2.0)}},
        {"a size above 360 goes round again", "270", 390, "標準", {1800, 3200}, {1800 + 750, 1700 + 750 * r3}},
    };
    for (const auto &c : cases) {
        // The start line's end lies 1500 from the centre in every case, while the side choice sets
        // only the second side's length; 270 plus 390 gives 660, that is 300 degrees, 750 right
        // and 750·√3 below the centre.
        const AngleSides sides = AngleSideEnds(centre, StartAngleOf(QString::fromUtf8(c.startLine)), c.size, 1500,
                                               *SideLengthOf(QString::fromUtf8(c.side)));
        EXPECT_TRUE(Near(sides.startLineEnd, c.startEnd))
            << c.name << ": " << sides.startLineEnd.x() << "," << sides.startLineEnd.y();
        EXPECT_TRUE(Near(sides.secondSideEnd, c.secondEnd))
            << c.name << ": " << sides.secondSideEnd.x() << "," << sides.secondSideEnd.y();
    }
}

TEST(AngleSettings, StartLineIsHeldNegatedAndSideLengthComesFromItsChoice)
{
    // The stored start angle is the negated choice, so "90" is held as -90.
    for (const QString &choice : StartLineChoices())
        EXPECT_FLOAT_EQ(StartAngleOf(choice), -choice.toFloat()) << choice.toStdString();
    EXPECT_EQ(StartLineChoices().size(), 8);
    EXPECT_EQ(SideLengthOf(QStringLiteral("長い")), 2000.0f);
    EXPECT_EQ(SideLengthOf(QStringLiteral("短い")), 1000.0f);
    EXPECT_EQ(SideLengthOf(QStringLiteral("標準")), 1500.0f);
    // Only the three full choices give a length; a partial word or an empty string gives no value.
    EXPECT_EQ(SideLengthOf(QStringLiteral("長")), std::nullopt);
    EXPECT_EQ(SideLengthOf(QString()), std::nullopt);
}

TEST(AngleTexts, SizeWithItsLeadingBlankAndHowTheEntryShows)
{
    // A positive size gets a blank where a minus sign would stand, so positive and negative texts
    // line up.
    EXPECT_EQ(AngleText(45), QStringLiteral(" 45度"));
    EXPECT_EQ(AngleText(-30), QStringLiteral("-30度"));
    const struct {
        float degrees;
        float mode;
        const char *entry;
    } cases[] = {
        {30, FigureDisplay, " 30度（図形表示）"},
        {45, TextDisplay, " 45度（文字表示）"},
        {-30, FigureDisplay, "-30度（図形表示）"},
        {12.5, TextDisplay, " 12.5度（文字表示）"},
        {0, 2, " 0度（文字表示）"}, // any mode but 0 is text
    };
    // The entry is the size text followed by the display word; 12.5 keeps its decimal.
    for (const auto &c : cases)
        EXPECT_EQ(AngleListEntry(c.degrees, c.mode), QString::fromUtf8(c.entry)) << c.entry;
}

} // namespace
