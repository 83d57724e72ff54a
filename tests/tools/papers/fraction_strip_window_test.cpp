// The fraction strip window offscreen, driven by real picks, clicks, keys and mouse releases:
// the upright strip's ticks and width, the strips' assignments and the print.
#include "common/sheet_helpers.h"
#include "number_line_and_strip_page.h"
#include "support/tool_window_test.h"
#include "tools/papers/fraction_strip_window.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::Click;
using rt::DrawKind;
using rt::DrawRecord;

// These are the same values as StripColour gives for green and pink. The tests compare them as
// QRgb, so only the channel values count.
const QColor Green(0xC0, 0xFF, 0xC0);
const QColor Pink(0xFF, 0xC0, 0xC0);

class FractionStripWindow : public testsupport::ToolWindowTest {
protected:
    // Each test opens the window through this call at its start, and every helper below reads that
    // Form12's controls.
    static Form12 &Window() { return rt::Windows::show<Form12>(); }


    // The teacher picks an entry from the denominator's list.
    static void Pick(Form12 &w, const QString &entry)
    {
        // MatchExactly stops "1" from matching "10" or "100" in the denominator list.
        const int row = w.Combo1->findText(entry, Qt::MatchExactly);
        // Inside a void helper, the ASSERT only leaves the helper, so the calling test goes on
        // after a missing entry.
        ASSERT_GE(row, 0) << entry.toStdString();
        w.Combo1->setCurrentIndex(row);
        // In Qt, setCurrentIndex does not emit activated, which is raised only by user
        // interaction. The signal is emitted by hand so the window's pick handler runs as it would
        // for the teacher.
        emit w.Combo1->activated(row);
    }

    // The teacher types a denominator over the box's text.
    static void Type(Form12 &w, const QString &text)
    {
        QLineEdit *edit = w.Combo1->lineEdit();
        edit->setFocus();
        // Selecting all and deleting clears the opening "10". Without this, the typed keys would
        // join the old digits and give a different number.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // The captions are collected in index order of the Label5 control array, so element k is strip
    // k.
    static QStringList Captions(const Form12 &w)
    {
        QStringList captions;
        for (const int k : w.Label5.indices())
            captions << w.Label5[k]->Caption();
        return captions;
    }

    static std::vector<QRgb> Colours(const Form12 &w)
    {
        std::vector<QRgb> colours;
        for (const int k : w.Label5.indices())
            colours.push_back(w.Label5[k]->BackColor().rgb());
        return colours;
    }

    // Only the first six entries are read, one for each strip label. The array must hold at least
    // six.
    static std::vector<short> Denominators(const Form12 &w)
    {
        return std::vector<short>(w.StripDenominators.begin(), w.StripDenominators.begin() + 6);
    }

    // The y of each visible tick of the upright strip, 0 first.
    static std::vector<double> TickYs(const Form12 &w)
    {
        // Only visible ticks count, so after a pick of n there are n + 1 values, starting with
        // tick 0 at 120. Each tick must be horizontal, with Y1 equal to Y2.
        std::vector<double> ys;
        for (const int i : w.Line2.indices()) {
            if (w.Line2[i]->Visible()) {
                EXPECT_DOUBLE_EQ(w.Line2[i]->Y1(), w.Line2[i]->Y2());
                ys.push_back(w.Line2[i]->Y1());
            }
        }
        return ys;
    }

    // This reads the last page of the last job, so callers first assert that a job exists.
    static std::vector<DrawRecord> PrintedBoxes() { return Jobs().back().pages.back().ofKind(DrawKind::Box); }
};

TEST_F(FractionStripWindow, OpensWithSixGreenTenthsAndElevenTicks)
{
    Form12 &w = Window();

    EXPECT_EQ(w.Caption(), QStringLiteral("分数直線"));
    EXPECT_DOUBLE_EQ(w.ClientWidth(), 5295);
    EXPECT_DOUBLE_EQ(w.ClientHeight(), 3210);
    EXPECT_EQ(Captions(w), QStringList(6, QStringLiteral("1/10")));
    EXPECT_EQ(Colours(w), std::vector<QRgb>(6, Green.rgb()));
    EXPECT_EQ(Denominators(w), std::vector<short>(6, 10));
    EXPECT_EQ(w.ScaleDenominator, 10);
    EXPECT_EQ(w.BandWidth, 10);
    EXPECT_EQ(w.Combo1->Text(), QStringLiteral("10"));
    EXPECT_EQ(w.Slider1->Value(), 10);
    EXPECT_DOUBLE_EQ(w.Label1->Width(), 1995);
    // For tenths, the ticks run from 120 to 2620 in steps of 250, and tick 0 makes eleven.
    EXPECT_EQ(TickYs(w), (std::vector<double>{120, 370, 620, 870, 1120, 1370, 1620, 1870, 2120, 2370, 2620}));
    for (const int i : w.Line2.indices()) {
        EXPECT_DOUBLE_EQ(w.Line2[i]->X1(), 240);
        EXPECT_DOUBLE_EQ(w.Line2[i]->X2(), 480);
    }
    // The casts to QWidget* give the braced list a single element type. The loop then checks that
    // each control lies fully inside the client area.
    for (QWidget *control : {static_cast<QWidget *>(w.Command1), static_cast<QWidget *>(w.Label5[5]),
                             static_cast<QWidget *>(w.Label4[0]), static_cast<QWidget *>(w.Slider1)})
        EXPECT_TRUE(w.client()->rect().contains(control->geometry())) << control->metaObject()->className();
}

TEST_F(FractionStripWindow, APickMovesTheTicksAndLeavesTheStrips)
{
    Form12 &w = Window();
    Pick(w, QStringLiteral("4"));

    EXPECT_EQ(w.ScaleDenominator, 4);
    EXPECT_EQ(TickYs(w), (std::vector<double>{120, 745, 1370, 1995, 2620}));
    for (int i = 5; i <= 10; ++i)
        EXPECT_FALSE(w.Line2[i]->Visible()) << i;
    EXPECT_EQ(Captions(w), QStringList(6, QStringLiteral("1/10")));
    EXPECT_EQ(Denominators(w), std::vector<short>(6, 10));

    // Picking 10 again brings all eleven ticks back, so hidden lines are shown again on a later
    // pick.
    Pick(w, QStringLiteral("10"));
    EXPECT_EQ(TickYs(w).size(), 11u);
}

TEST_F(FractionStripWindow, AClickOnAStripAssignsTheDenominatorAndFlipsItsColour)
{
    Form12 &w = Window();
    Pick(w, QStringLiteral("4"));

    Click(w.Label5[2]);
    EXPECT_EQ(w.Label5[2]->Caption(), QStringLiteral("1/4"));
    EXPECT_EQ(w.StripDenominators[2], 4);
    EXPECT_EQ(w.Label5[2]->BackColor().rgb(), Pink.rgb());
    EXPECT_EQ(w.Label5[1]->Caption(), QStringLiteral("1/10"));
    EXPECT_EQ(w.Label5[1]->BackColor().rgb(), Green.rgb());

    // The second click assigns the same 1/4 yet still flips pink back to green.
    Click(w.Label5[2]);
    EXPECT_EQ(w.Label5[2]->Caption(), QStringLiteral("1/4"));
    EXPECT_EQ(w.Label5[2]->BackColor().rgb(), Green.rgb()) << "every assignment flips the colour";
}

TEST_F(FractionStripWindow, AssigningToAllFlipsEveryColourFromWhatItWas)
{
    Form12 &w = Window();
    // This click gives strip 2 the opening tenths and turns it pink before the pick of 3.
    Click(w.Label5[2]); // 1/10 on pink
    Pick(w, QStringLiteral("3"));

    // Command2 assigns thirds to all six strips and flips each colour from its own state: five
    // greens become pink and strip 2's pink becomes green.
    Click(w.Command2);

    EXPECT_EQ(Captions(w), QStringList(6, QStringLiteral("1/3")));
    EXPECT_EQ(Denominators(w), std::vector<short>(6, 3));
    EXPECT_EQ(Colours(w), (std::vector<QRgb>{Pink.rgb(), Pink.rgb(), Green.rgb(), Pink.rgb(), Pink.rgb(), Pink.rgb()}));
}

TEST_F(FractionStripWindow, ATypedDenominatorIsAssignedButLeavesTheScreenTicks)
{
    Form12 &w = Window();
    // Typing does not emit activated, so ScaleDenominator and the screen ticks stay at 10. The
    // strip click still takes the typed 12.
    Type(w, QStringLiteral("12"));
    Click(w.Label5[4]);

    EXPECT_EQ(w.Label5[4]->Caption(), QStringLiteral("1/12"));
    EXPECT_EQ(w.StripDenominators[4], 12);
    EXPECT_EQ(w.ScaleDenominator, 10);
    EXPECT_EQ(TickYs(w).size(), 11u);

    Click(w.Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    int ticksOnStrip4 = 0;
    for (const DrawRecord &line : Jobs()[0].pages[0].ofKind(DrawKind::Line))
        ticksOnStrip4 += line.points[0].y() == 80 && line.points[0].x() >= 150 ? 1 : 0;
    EXPECT_EQ(ticksOnStrip4, 13);
}

// Texts a strip refuses, typed into the box; the strips and the ticks stay as they were.
class FractionStripRefusal : public FractionStripWindow, public ::testing::WithParamInterface<const char *> {};

TEST_P(FractionStripRefusal, TellsTheTeacherAndChangesNothing)
{
    Form12 &w = Window();
    Pick(w, QStringLiteral("4"));
    Click(w.Label5[0]); // 1/4 on pink
    Type(w, QString::fromUtf8(GetParam()));

    // Both the strip click and the assign-to-all button see the refused text, so the message
    // appears twice and nothing changes.
    Click(w.Label5[0]);
    Click(w.Command2);

    EXPECT_EQ(boxes.texts(),
              QStringList(2, QStringLiteral("「分母」には 1 から 100 までの数を入れてください。")));
    EXPECT_EQ(Captions(w), (QStringList{"1/4", "1/10", "1/10", "1/10", "1/10", "1/10"}));
    EXPECT_EQ(Denominators(w), (std::vector<short>{4, 10, 10, 10, 10, 10}));
    EXPECT_EQ(Colours(w), (std::vector<QRgb>{Pink.rgb(), Green.rgb(), Green.rgb(), Green.rgb(), Green.rgb(), Green.rgb()}));
    // The pick of 4 at the start still holds, so five ticks remain visible.
    EXPECT_EQ(TickYs(w).size(), 5u);
}

// "1e2" and "12ab" go beyond the value test's table and check that the window refuses them too.
INSTANTIATE_TEST_SUITE_P(Texts, FractionStripRefusal, ::testing::Values("0", "-5", "-32768", "abc", "1e2", "12ab", "", "101", "32767"));

// A negative denominator is refused (above), so every printed strip is cut into its parts.
TEST_F(FractionStripWindow, EveryPrintedStripHasItsTicks)
{
    Form12 &w = Window();
    // Because "-2" is refused, strip 0 keeps 1/10. Every strip then prints with eleven lines,
    // giving 66 in all.
    Type(w, QStringLiteral("-2"));
    Click(w.Label5[0]);
    EXPECT_EQ(w.Label5[0]->Caption(), QStringLiteral("1/10"));

    Click(w.Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(PrintedBoxes().size(), 6u);
    EXPECT_EQ(Jobs()[0].pages[0].ofKind(DrawKind::Line).size(), 6 * 11u);
}

// ---- the thickness

TEST_F(FractionStripWindow, TheThicknessIsTakenWhenTheMouseIsReleasedOverTheSlider)
{
    Form12 &w = Window();
    w.Slider1->setFocus();
    // Six Left keys step the slider from 10 to 4, but neither the label width nor BandWidth
    // follows until a release.
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(w.Slider1, Qt::Key_Left);
    ASSERT_EQ(w.Slider1->Value(), 4);
    EXPECT_DOUBLE_EQ(w.Label1->Width(), 1995) << "keys alone are taken at the next release";
    EXPECT_EQ(w.BandWidth, 10);

    // A release at (1, 1) on the slider is enough to apply the value. Step 4 then gives width 800,
    // that is 4 × 200.
    QTest::mouseRelease(w.Slider1, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_DOUBLE_EQ(w.Label1->Width(), 800);
    EXPECT_EQ(w.BandWidth, 4);

    Click(w.Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    const std::vector<DrawRecord> strips = PrintedBoxes();
    ASSERT_EQ(strips.size(), 6u);
    EXPECT_EQ(strips[0].points[1], QPointF(120, 35)) << "20 mm high";
}

TEST_F(FractionStripWindow, AtZeroTheStripHasNoWidthAndPrintsAsALine)
{
    Form12 &w = Window();
    // setValue sets 0 without a release; the release after it applies the value.
    w.Slider1->setValue(0);
    QTest::mouseRelease(w.Slider1, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_DOUBLE_EQ(w.Label1->Width(), 0);

    Click(w.Command1);
    ASSERT_EQ(Jobs().size(), 1u);
    // At width 0, strip 3's box has the same y at both corners, so it prints as a line.
    EXPECT_EQ(PrintedBoxes()[3].points, (std::vector<QPointF>{{150, 15}, {250, 15}}));
}

// ---- printing

TEST_F(FractionStripWindow, PrintsTheStripsOnALandscapeMillimetrePage)
{
    Form12 &w = Window();
    Click(w.Command1);

    ASSERT_NO_FATAL_FAILURE(papers_test::ExpectOneQuietLandscapePage(boxes));
    const std::vector<DrawRecord> strips = PrintedBoxes();
    ASSERT_EQ(strips.size(), 6u);
    // The last strip's box runs from x 150 to 250 at the default thickness and is drawn at line
    // width 3.
    EXPECT_EQ(strips[5].points, (std::vector<QPointF>{{150, 145}, {250, 195}}));
    EXPECT_EQ(strips[5].width, 3);
    // The workshop name is the only text on the page; the strips carry no captions.
    EXPECT_EQ(Jobs()[0].pages[0].texts(), std::vector<QString>{QStringLiteral("TAKIBI工房")});
}

// A printer missing from the start, failing amid the strips, or at the end of the job: no page
// can come out, so the teacher is told.
class FractionStripPrintFailure : public FractionStripWindow, public ::testing::WithParamInterface<int> {};

// Strip 3 is given fifths before the failure, so the test can check that a failed print leaves the
// assignment in place.
TEST_P(FractionStripPrintFailure, TellsTheTeacherOnceAndKeepsTheStrips)
{
    Form12 &w = Window();
    Pick(w, QStringLiteral("5"));
    Click(w.Label5[3]);
    printer().SimulateFailure(GetParam());

    Click(w.Command1);

    EXPECT_EQ(boxes.texts(), QStringList{rt::PrinterNotSetMessage});
    EXPECT_FALSE(printer().DocumentOpen());
    EXPECT_EQ(w.Label5[3]->Caption(), QStringLiteral("1/5"));
    EXPECT_EQ(w.StripDenominators[3], 5);

    printer().SimulateFailure(std::nullopt);
    Click(w.Command1);
    // The second print adds no message, so the count stays at the one from the failure, and
    // exactly one job comes out.
    EXPECT_EQ(boxes.shown().size(), 1u);
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(PrintedBoxes().size(), 6u);
}

// Each number is handed to SimulateFailure as the point at which the printer fails.
INSTANTIATE_TEST_SUITE_P(FailurePoints, FractionStripPrintFailure, ::testing::Values(0, 20, 70));

TEST_F(FractionStripWindow, SixMixedStripsPdfReadsBack)
{
    Form12 &w = Window();
    const QStringList denominators = {"2", "3", "4", "6", "8", "10"};
    // Each strip gets a different denominator by picking it and then clicking that strip.
    for (int k = 0; k < 6; ++k) {
        Pick(w, denominators[k]);
        Click(w.Label5[k]);
    }
    w.Slider1->setValue(6);
    QTest::mouseRelease(w.Slider1, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    PrintToPdf();

    Click(w.Command1);

    // Blanks are removed before comparing, so the spacing in the PDF text does not matter.
    const QString text = testsupport::WithoutBlanks(LastPdfText()).trimmed();
    EXPECT_EQ(text, QStringLiteral("TAKIBI工房")) << "the strips carry no texts";
}

} // namespace
