// The paper windows in the program's fonts show every value whole: the numbers over the
// schematic number line, the strips' fractions and the denominator, and the graph paper's
// option circles.

#include "tools/papers/bar_graph_window.h"
#include "tools/papers/fraction_strip_window.h"
#include "tools/papers/number_line_window.h"

#include "support/program_fonts.h"
#include "support/shown_whole.h"
#include "support/tool_window_test.h"

namespace {

using testsupport::ShowsWholeCaption;

// The ProgramFonts member lives as long as each test, so whatever it sets up stays in place while
// the windows below are shown and measured.
class PaperWindowsLegible : public testsupport::ToolWindowTest {
protected:
    testsupport::ProgramFonts fonts;
};

TEST_F(PaperWindowsLegible, NumberLineNumbersShowWhole)
{
    Form3 &form = rt::Windows::show<Form3>();
    // The starts range from four digits to twelve, and include negative ones whose minus sign adds
    // width. Each start is checked as typed and again after Option6 moves the line on.
    for (const char *start : {"1000", "-250", "-2500", "123456789012"}) {
        SCOPED_TRACE(start);
        form.Text1->setText(QString::fromLatin1(start));
        EXPECT_TRUE(ShowsWholeCaption(*form.Label3));
        testsupport::Choose(form.Option6); // one unit on: start + 1000
        EXPECT_TRUE(ShowsWholeCaption(*form.Label3));
        EXPECT_TRUE(ShowsWholeCaption(*form.Label2));
        // Choosing Option8 at the end of each pass leaves the window on that option when the next
        // start is typed.
        testsupport::Choose(form.Option8);
    }
    // This runs after the twelve-digit start, the widest one. Label3 must end left of Label2's x,
    // so the two numbers never run into each other.
    EXPECT_LT(form.Label3->geometry().right(), form.Label2->x()) << "the start ends before the next number";
    form.Text1->setText(QStringLiteral("1000"));
    // With a four-digit start typed back in, the label is back at size 9, so a start that fits is
    // not drawn smaller.
    EXPECT_EQ(form.Label3->FontSize(), 9) << "a start of four digits keeps the window's type";
}

TEST_F(PaperWindowsLegible, StripFractionsShowWholeUpToTheLargestDenominator)
{
    Form12 &form = rt::Windows::show<Form12>();
    // 32767 and -32768 are the ends of a 16-bit signed integer, the widest denominators. 10 comes
    // last so the size check after the loop sees 1/10.
    for (const char *denominator : {"32767", "-32768", "10"}) {
        SCOPED_TRACE(denominator);
        form.Combo1->setText(QString::fromLatin1(denominator));
        testsupport::Click(form.Command2);
        // Command2 applies the typed denominator, and then all six strip labels Label5[0] to
        // Label5[5] are checked.
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(ShowsWholeCaption(*form.Label5[k])) << k;
    }
    EXPECT_EQ(form.Label5[0]->FontSize(), 9) << "1/10 keeps the window's type";
}

TEST_F(PaperWindowsLegible, TheDenominatorShowsWhole)
{
    Form12 &form = rt::Windows::show<Form12>();
    for (const char *denominator : {"100", "10", "32767"}) {
        form.Combo1->setText(QString::fromLatin1(denominator));
        EXPECT_TRUE(testsupport::ShowsWholeText(*form.Combo1->lineEdit()));
    }
    form.Combo1->setText(QStringLiteral("100"));
    EXPECT_EQ(form.Combo1->FontSize(), 20.25) << "three digits keep the large type";
    EXPECT_GE(form.Combo1->height(), QFontMetrics(form.Combo1->font()).height()) << "as high as its digits";
}

TEST_F(PaperWindowsLegible, BarGraphOptionCirclesShowWhole)
{
    Form13 &form = rt::Windows::show<Form13>();
    // Every radio button under the window, however many there are, must draw its indicator circle
    // inside its own bounds.
    for (const QRadioButton *option : form.findChildren<QRadioButton *>())
        EXPECT_TRUE(testsupport::IndicatorInside(*option));
}

} // namespace
