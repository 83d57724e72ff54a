// The part of a segment inside a box.

#include "common/segment_clip.h"

#include <gtest/gtest.h>

namespace {

TEST(SegmentInside, GivesWhereTheSegmentEntersAndLeavesTheBox)
{
    const QRectF box(QPointF(0, 0), QPointF(10, 10));
    const struct {
        const char *name;
        QPointF from;
        QPointF to;
        // The span holds fractions of the way from `from` (0) to `to` (1); nullopt means no point
        // of the segment lies in the box.
        std::optional<rt::SegmentSpan> span;
    } cases[] = {
        {"across, left to right", {-10, 5}, {20, 5}, rt::SegmentSpan{1.0 / 3, 2.0 / 3}},
        {"wholly inside", {2, 2}, {8, 3}, rt::SegmentSpan{0, 1}},
        {"from inside out through the top", {5, 5}, {5, -5}, rt::SegmentSpan{0, 0.5}},
        {"diagonal through a corner only", {-5, 5}, {5, -5}, rt::SegmentSpan{0.5, 0.5}},
        {"beside the box", {-5, -5}, {-5, 20}, std::nullopt},
        {"parallel to an edge, outside", {-5, 11}, {20, 11}, std::nullopt},
        {"pointing at the box, ending short", {-10, 5}, {-1, 5}, std::nullopt},
        {"past a corner", {8, -5}, {15, 2}, std::nullopt},
    };
    // Worked example: "across" runs 30 units from x = -10. It meets x = 0 after 10 units (1/3) and
    // x = 10 after 20 units (2/3). The diagonal meets the box only at its corner (0, 0), halfway
    // along, so enter and leave are both 0.5.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<rt::SegmentSpan> span = rt::SegmentInside(c.from, c.to, box);
        ASSERT_EQ(span.has_value(), c.span.has_value());
        if (span) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, so 1.0 / 3 need not match bit
            // for bit.
            EXPECT_DOUBLE_EQ(span->enter, c.span->enter);
            EXPECT_DOUBLE_EQ(span->leave, c.span->leave);
        }
    }
}

} // namespace
