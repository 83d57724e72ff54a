#pragma once
// The number line and fraction strip sheets on A4 landscape in millimetres: the sheets' tests
// draw on a recording surface of that page, the windows' tests check their prints went there.

#include "common/drawing/printer.h"
#include "common/drawing/recording_surface.h"
#include "support/scripted_services.h"
#include "support/sheet_pages.h"

#include <QPointF>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace papers_test {

inline std::unique_ptr<rt::RecordingSurface> LandscapeMillimetrePage()
{
    auto page = std::make_unique<testsupport::LandscapeMillimetrePage>();
    page->SetDrawWidth(3);
    return page;
}

using Points = std::vector<QPointF>;

// The print came out, without a word to the teacher, as one job of one A4 landscape page in
// millimetres.
inline void ExpectOneQuietLandscapePage(const rt::ScriptedMessageBoxes &boxes)
{
    const rt::Printer &printer = rt::Printer::Instance();
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(printer.RecordedDocuments().size(), 1u);
    ASSERT_EQ(printer.RecordedDocuments()[0].pages.size(), 1u);
    EXPECT_EQ(printer.Orientation(), rt::Printer::Landscape);
    EXPECT_EQ(printer.ScaleMode(), rt::ScaleMillimeters);
}

} // namespace papers_test
