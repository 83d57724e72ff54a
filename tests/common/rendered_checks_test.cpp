// The checks the window sweeps measure with, on planted windows: a text drawn in exactly the
// colour behind it is not seen and fails; a line through a caption touches it, one beside it
// leaves a blank pixel; two captions closer than a fifth of their line touch.

#include "common/controls.h"
#include "support/rendered_contrast.h"
#include "support/rendered_ink_gap.h"
#include "support/screen_audit.h"
#include "support/shown_whole.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A white window of 300 × 120 pixels with one caption in `ink`.
struct CaptionWindow {
    explicit CaptionWindow(const QColor &ink)
    {
        window.resize(300, 120);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        caption = new QLabel(QStringLiteral("かけ算 36"), &window);
        caption->setGeometry(20, 20, 200, 40);
        QFont font = caption->font();
        font.setPixelSize(24);
        caption->setFont(font);
        QPalette text = caption->palette();
        text.setColor(QPalette::WindowText, ink);
        caption->setPalette(text);
    }
    QWidget window;
    QLabel *caption = nullptr;
};

TEST(RenderedChecks, ATextInTheColourBehindItIsNotSeenAndFails)
{
    CaptionWindow invisible(Qt::white);
    EXPECT_NE(testsupport::RenderedContrastFault(invisible.window, *invisible.caption), "");
    CaptionWindow faint(QColor(235, 235, 235));
    EXPECT_NE(testsupport::RenderedContrastFault(faint.window, *faint.caption), "");
    CaptionWindow black(Qt::black);
    EXPECT_EQ(testsupport::RenderedContrastFault(black.window, *black.caption), "");
}

TEST(RenderedChecks, ALineThroughACaptionTouchesItAndOneBesideItDoesNot)
{
    CaptionWindow shown(Qt::black);
    // Pixels are twips / 15: a line from (20, 40) to (220, 40) runs through the caption's middle.
    rt::Line through(&shown.window, 300, 600, 3300, 600);
    EXPECT_EQ(testsupport::BlankPixelsBetween(through, *shown.caption), 0);
    rt::Line below(&shown.window, 300, 1350, 3300, 1350); // 90 pixels down, under the caption's box
    EXPECT_GE(testsupport::BlankPixelsBetween(below, *shown.caption), 1);
}

// Two captions side by side whose glyphs stand `gap` blank pixels apart, as drawn; the second
// drawn in a frame `boxGap` pixels from the first's glyphs when asked.
struct TwoCaptions {
    TwoCaptions(int gap, bool framed = false)
    {
        window.resize(300, 120);
        first = Caption(QStringLiteral("36"), 20);
        second = Caption(QStringLiteral("12"), 150);
        if (framed) {
            second->setFrameShape(QFrame::Box);
            second->setAlignment(Qt::AlignCenter); // its glyphs far inside its box
        }
        const int firstRight = testsupport::CaptionInk(*first).right() + first->x();
        const int secondLeft = testsupport::CaptionInk(*second).left() + second->x();
        second->move(second->x() + firstRight + 1 + gap - secondLeft, second->y());
    }
    QLabel *Caption(const QString &text, int left)
    {
        auto *label = new QLabel(text, &window);
        QFont font = label->font();
        font.setPixelSize(24); // a line of about 28 pixels
        label->setFont(font);
        label->setGeometry(left, 20, 60, 40);
        return label;
    }
    QWidget window;
    QLabel *first = nullptr;
    QLabel *second = nullptr;
};

// Two captions keep a fifth of their line between their glyphs, a caption drawn in a frame by
// its whole box.
TEST(RenderedChecks, CaptionsCloserThanAFifthOfTheirLineTouch)
{
    struct Case {
        int gap;
        bool framed;
        bool touch;
    };
    for (const Case c : {Case{3, false, true}, Case{4, false, true}, Case{8, false, false}, Case{12, true, true},
                         Case{40, true, false}}) {
        TwoCaptions shown(c.gap, c.framed);
        EXPECT_EQ(!testsupport::ScreenInkFaults(shown.window).empty(), c.touch)
            << c.gap << " pixels apart" << (c.framed ? ", the second framed" : "");
    }
}

// CIEDE2000: nothing between a colour and itself, a hundred between black and white, and the
// two deep cyans once used for two marks 11.8 apart (CIE76 gives them 16.6).
TEST(RenderedChecks, DeltaE2000OfKnownPairs)
{
    EXPECT_NEAR(testsupport::DeltaE2000(QColor(0, 121, 121), QColor(0, 121, 121)), 0, 1e-9);
    EXPECT_NEAR(testsupport::DeltaE2000(Qt::black, Qt::white), 100, 0.01);
    EXPECT_NEAR(testsupport::DeltaE2000(QColor(0x00, 0x55, 0x55), QColor(0x00, 0x30, 0x30)), 11.76, 0.05);
    EXPECT_NEAR(testsupport::DeltaE2000(QColor(0x00, 0x30, 0x30), QColor(0x00, 0x55, 0x55)), 11.76, 0.05);
}

} // namespace
