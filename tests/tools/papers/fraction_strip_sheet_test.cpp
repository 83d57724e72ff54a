// The fraction strip sheet on a recording surface: six empty strips in two columns, the ticks
// that cut each into its parts, the thickness, and the workshop name.
#include "number_line_and_strip_page.h"
#include "tools/papers/fraction_strip_sheet.h"

#include <gtest/gtest.h>

namespace {

using papers::FractionStripSheetInput;
using papers_test::Points;
using rt::DrawKind;
using rt::DrawRecord;

// Each call draws on a fresh landscape millimetre page that the caller owns, so no state carries
// between cases.
std::unique_ptr<rt::RecordingSurface> Drawn(const FractionStripSheetInput &input)
{
    auto page = papers_test::LandscapeMillimetrePage();
    papers::DrawFractionStripSheet(*page, input);
    return page;
}

// The records of the page from one strip's box up to the next box (or the footer).
std::vector<std::vector<DrawRecord>> RecordsPerStrip(const rt::DrawingLog &log)
{
    // A box opens a new group and the lines after it join that group; texts are left out so the
    // workshop name never joins the last strip, and records before the first box are dropped.
    std::vector<std::vector<DrawRecord>> strips;
    for (const DrawRecord &record : log.records()) {
        if (record.kind == DrawKind::Box)
            strips.emplace_back();
        if (!strips.empty() && record.kind != DrawKind::Text)
            strips.back().push_back(record);
    }
    return strips;
}

// Box corners in drawing order: the left column at x 20 top to bottom (y 15, 80, 145, 65 apart),
// then the right at x 150.
const Points LoadCorners = {{20, 15}, {20, 80}, {20, 145}, {150, 15}, {150, 80}, {150, 145}};

TEST(FractionStripSheet, AtTheLoadValuesSixTallStripsOfTenParts)
{
    const auto page = Drawn(FractionStripSheetInput{});
    const auto strips = RecordsPerStrip(page->log());

    ASSERT_EQ(strips.size(), 6u);
    for (std::size_t k = 0; k < strips.size(); ++k) {
        SCOPED_TRACE(k);
        const QPointF corner = LoadCorners[k];
        const std::vector<DrawRecord> &records = strips[k];
        // One box and, for ten parts, 10 + 1 ticks.
        ASSERT_EQ(records.size(), 1 + 11u);
        EXPECT_EQ(records[0].points, (Points{corner, corner + QPointF(100, 50)}));
        EXPECT_EQ(records[0].width, 3);
        EXPECT_EQ(records[0].fillStyle, rt::FillTransparent);
        for (int m = 0; m <= 10; ++m) {
            const double x = corner.x() + 10 * m;
            EXPECT_EQ(records[1 + m].kind, DrawKind::Line);
            // Ticks stand 10 mm apart and rise 3 mm above the strip's top edge, the y axis growing
            // downward.
            EXPECT_EQ(records[1 + m].points, (Points{{x, corner.y()}, {x, corner.y() - 3}})) << "tick " << m;
        }
    }
    const std::vector<DrawRecord> texts = page->log().ofKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("TAKIBI工房"));
    EXPECT_EQ(texts[0].points[0], QPointF(page->ScaleWidth() - 30, page->ScaleHeight() - 10));
    EXPECT_EQ(texts[0].fontSize, 10);
}

TEST(FractionStripSheet, EmptyBoxesEvenAfterAPrintLeftASolidFill)
{
    auto page = papers_test::LandscapeMillimetrePage();
    // A solid fill left on the page from an earlier print must not fill the strips.
    page->SetFillStyle(rt::FillSolid);
    papers::DrawFractionStripSheet(*page, FractionStripSheetInput{});
    for (const DrawRecord &box : page->log().ofKind(DrawKind::Box))
        EXPECT_EQ(box.fillStyle, rt::FillTransparent);
}

struct ThicknessCase {
    int bandWidth;
    double height;
};

TEST(FractionStripSheet, StripsAreFiveMillimetresHighPerStepAndAFlatLineAtZero)
{
    // The height is 5 mm per step of bandWidth: 4 gives 20, 1 gives 5 and 0 a flat box.
    for (const ThicknessCase &c : {ThicknessCase{4, 20}, ThicknessCase{0, 0}, ThicknessCase{1, 5}}) {
        SCOPED_TRACE(c.bandWidth);
        FractionStripSheetInput input;
        input.bandWidth = c.bandWidth;
        const auto strips = RecordsPerStrip(Drawn(input)->log());
        ASSERT_EQ(strips.size(), 6u);
        for (std::size_t k = 0; k < strips.size(); ++k) {
            EXPECT_EQ(strips[k][0].points, (Points{LoadCorners[k], LoadCorners[k] + QPointF(100, c.height)}));
            EXPECT_EQ(strips[k].size(), 12u) << "the ticks stay at every thickness";
        }
    }
}

TEST(FractionStripSheet, EachStripIsCutByItsOwnDenominator)
{
    FractionStripSheetInput input;
    // A strip of n parts takes n + 1 ticks; -3 draws none and 1 draws only the two ends.
    input.denominators = {2, 12, 10, -3, 7, 1};
    const auto strips = RecordsPerStrip(Drawn(input)->log());
    ASSERT_EQ(strips.size(), 6u);

    const std::vector<std::size_t> tickCounts = {3, 13, 11, 0, 8, 2};
    for (std::size_t k = 0; k < strips.size(); ++k)
        EXPECT_EQ(strips[k].size() - 1, tickCounts[k]) << "strip " << k;

    // Twelve parts: 13 ticks 8.33 mm apart, the last on the right end.
    const std::vector<DrawRecord> &twelfths = strips[1];
    // Twelve parts of a 100 mm strip from x 20 give 13 ticks, the last at 20 + 100 = 120.
    for (int m = 0; m <= 12; ++m)
        EXPECT_NEAR(twelfths[1 + m].points[0].x(), 20 + m * 100.0 / 12, 1e-9) << "tick " << m;
    EXPECT_DOUBLE_EQ(twelfths[1 + 1].points[0].x() - twelfths[1].points[0].x(), 100.0 / 12);
    EXPECT_DOUBLE_EQ(twelfths.back().points[0].x(), 120);
}

} // namespace
