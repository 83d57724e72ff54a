// The calculator's problem sheet on a recording page in twips: the workshop name, the band and
// the name field, the problems in rows of four, the dotted grid, and a long problem kept in its
// column.

#include "blackboard/calculator.h"
#include "blackboard/calculator_sheet.h"
#include "calculator_test_print.h"
#include "common/drawing/recording_surface.h"
#include "common/drawing/scale.h"

#include <gtest/gtest.h>

namespace {

using namespace blackboard;
using rt::DrawKind;
using rt::DrawRecord;

// The printable A4 portrait area at 600 dpi, in twips.
struct TwipsPage : rt::RecordingSurface {
    // A recording surface in twips, so the drawn positions the tests expect are in twips.
    TwipsPage() : rt::RecordingSurface(QSizeF(4760, 6816), 600) { SetScaleMode(rt::ScaleTwips); }
};

// Lines shaped like a shown column: each ends with the ideographic blank a typed entry is shown
// with.
QStringList Expressions(int n)
{
    QStringList expressions;
    for (int k = 1; k <= n; ++k)
        expressions.append(QStringLiteral("(%1)　 %1　＋　 2　").arg(k));
    return expressions;
}

// The problem texts, in the order printed.
std::vector<DrawRecord> ProblemTexts(const TwipsPage &page)
{
    // Draw order is kept, so index k - 1 is problem k.
    std::vector<DrawRecord> problems;
    for (const DrawRecord &text : page.log().ofKind(DrawKind::Text))
        if (text.text.startsWith(u'('))
            problems.push_back(text);
    return problems;
}

std::vector<DrawRecord> GridLines(const TwipsPage &page, bool across)
{
    std::vector<DrawRecord> lines;
    // A line with the same y at both ends runs across; across picks those lines, otherwise the
    // ones running down.
    for (const DrawRecord &line : page.log().ofKind(DrawKind::Line))
        if ((line.points[0].y() == line.points[1].y()) == across)
            lines.push_back(line);
    return lines;
}

TEST(CalculatorSheetTest, PrintsTheFirstFifteenProblemsInRowsOfFourWithoutTheirAsciiBlanks)
{
    TwipsPage page;
    // Twenty are given and fifteen printed.
    DrawProblemSheet(page, Expressions(20));
    const std::vector<DrawRecord> problems = ProblemTexts(page);
    ASSERT_EQ(problems.size(), 15u);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const DrawRecord &text = problems[k - 1];
        EXPECT_EQ(text.text, QStringLiteral("(%1)　 %1　＋　 2　").arg(k)); // the ideographic blanks stay
        // Four columns 2650 apart from x 30, rows 400 apart from y 1200: problem 6 has k - 1 = 5,
        // so column 1 and row 1, and it prints at (2680, 1600).
        EXPECT_DOUBLE_EQ(text.points[0].x(), 30 + 2650 * ((k - 1) % 4));
        EXPECT_DOUBLE_EQ(text.points[0].y(), 1200 + 400 * ((k - 1) / 4));
        EXPECT_DOUBLE_EQ(text.fontSize, 15);
    }

    TwipsPage blanks;
    // ASCII blanks at both ends are trimmed; the ideographic ones inside stay.
    DrawProblemSheet(blanks, {QStringLiteral("  (1)　 3　＋　 4  ")});
    ASSERT_EQ(ProblemTexts(blanks).size(), 1u);
    EXPECT_EQ(ProblemTexts(blanks)[0].text, QStringLiteral("(1)　 3　＋　 4"));
}

TEST(CalculatorSheetTest, HeadsTheSheetWithTheWorkshopNameTheBandAndTheNameField)
{
    TwipsPage page;
    DrawProblemSheet(page, Expressions(2));
    const double w = page.ScaleWidth();

    const std::optional<DrawRecord> footer = page.log().findText(QStringLiteral("TAKIBI工房  "));
    ASSERT_TRUE(footer);
    // The workshop name with its two trailing spaces, at 6 pt.
    EXPECT_EQ(footer->points[0], QPointF(9500, 100));
    EXPECT_DOUBLE_EQ(footer->fontSize, 6) << "no printed text under the legible floor";

    const std::vector<DrawRecord> boxes = page.log().ofKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    // One solid band, 5 wide, drawn from 200 in from the right edge to 200 from the left, between
    // y 900 and 1000.
    EXPECT_EQ(boxes[0].points[0], QPointF(w - 200, 900));
    EXPECT_EQ(boxes[0].points[1], QPointF(200, 1000));
    EXPECT_EQ(boxes[0].width, 5);
    EXPECT_EQ(boxes[0].style, rt::DrawSolid);

    const std::optional<DrawRecord> name = page.log().findText(QStringLiteral("名前"));
    ASSERT_TRUE(name);
    // The name field sits 500 right of the page's centre, at 20 pt.
    EXPECT_EQ(name->points[0], QPointF(w / 2 + 500, 230));
    EXPECT_DOUBLE_EQ(name->fontSize, 20);
}

TEST(CalculatorSheetTest, DrawsTheWholeDottedGridWhateverTheNumberOfProblems)
{
    // With no problems, a few, and more than fit, the grid is the same each time.
    for (int problems : {0, 2, 20}) {
        SCOPED_TRACE(problems);
        TwipsPage page;
        DrawProblemSheet(page, Expressions(problems));
        EXPECT_EQ(ProblemTexts(page).size(), static_cast<std::size_t>(std::min(problems, 15)));
        const std::vector<DrawRecord> across = GridLines(page, true);
        const std::vector<DrawRecord> down = GridLines(page, false);
        // 24 lines across and 20 down, 570 apart from (30, 2800): the last across line lies at
        // 2800 + 570 × 23 = 15910, where the down lines end, and the last down line at 30 + 570 ×
        // 19 = 10860, where the across lines end.
        ASSERT_EQ(across.size(), 24u);
        ASSERT_EQ(down.size(), 20u);
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(across[i].points[0], QPointF(30, 2800 + 570 * i));
            EXPECT_EQ(across[i].points[1], QPointF(10860, 2800 + 570 * i));
        }
        for (int j = 0; j < 20; ++j) {
            EXPECT_EQ(down[j].points[0], QPointF(30 + 570 * j, 2800));
            EXPECT_EQ(down[j].points[1], QPointF(30 + 570 * j, 15910));
        }
        // Every grid line is dotted and 1 wide.
        for (const auto *lines : {&across, &down}) {
            for (const DrawRecord &line : *lines) {
                EXPECT_EQ(line.width, 1);
                EXPECT_EQ(line.style, rt::DrawDot);
            }
        }
        // The next job of any window starts from these settings.
        EXPECT_EQ(page.DrawWidth(), 1);
        EXPECT_EQ(page.DrawStyle(), rt::DrawDot);
        EXPECT_DOUBLE_EQ(page.FontSize(), 15);
    }
}

TEST(CalculatorSheetTest, ALongProblemPrintsItsRowSmallerSoItStaysInItsColumnAndTheRowInOneSize)
{
    const QString longProblem = QStringLiteral("(2)　 12345678　×　 87654321　");
    TwipsPage page;
    DrawProblemSheet(page, {QStringLiteral("(1)　 1　＋　 1　"), longProblem, QStringLiteral("(3)　 2　＋　 2　"),
                            QStringLiteral("(4)　 3　＋　 3　"), QStringLiteral("(5)　 4　＋　 4　")});
    const std::vector<DrawRecord> problems = ProblemTexts(page);
    ASSERT_EQ(problems.size(), 5u);
    // The long product shrinks its row below 15 pt, but not under 6.
    EXPECT_LT(problems[1].fontSize, 15);
    EXPECT_GE(problems[1].fontSize, 6);
    // Problems 1, 3 and 4 share the shrunk size, so the row prints in one size.
    for (int i : {0, 2, 3})
        EXPECT_DOUBLE_EQ(problems[i].fontSize, problems[1].fontSize) << "problem " << i + 1 << " of the first row";
    EXPECT_DOUBLE_EQ(problems[4].fontSize, 15); // the next row keeps its size
    const QString visible = longProblem.chopped(1); // the ideographic blank at its end prints nothing
    page.SetFontSize(problems[1].fontSize);
    // Measured at the shrunk size, the long problem ends before the next column starts.
    EXPECT_LE(problems[1].points[0].x() + page.TextWidth(visible), problems[2].points[0].x());
    page.SetFontSize(15);
    // At 15 pt it is wider than the 2650 column pitch.
    EXPECT_GT(page.TextWidth(visible), 2650); // it would have run into the next one
}

TEST(CalculatorSheetTest, TakesTheEntriesShownAndNoMoreThanFifteen)
{
    Calculator calc;
    // Adds n ＋ 1; n is typed as one key, so it must be a single digit.
    auto add = [&calc](int n) {
        calc.PressKey(keys::Keypad0 + n);
        calc.PressKey(keys::KeypadPlus);
        calc.PressKey(keys::Keypad0 + 1);
        calc.PressKey(keys::Enter);
    };
    for (int n = 1; n <= 5; ++n)
        add(n);
    // Five entries, back to three: the sheet takes only the shown ones, as slot lines without the
    // trailing blank.
    calc.History().StepBack();
    calc.History().StepBack();
    EXPECT_EQ(ProblemSheetExpressions(calc.History()),
              (QStringList{"(1)　 1　＋　 1", "(2)　 2　＋　 1", "(3)　 3　＋　 1"}));
    // Clear empties the shown history.
    calc.History().Clear();
    EXPECT_TRUE(ProblemSheetExpressions(calc.History()).isEmpty()); // erased entries stay off the sheet
    // Twenty entries with single-digit first operands; the sheet still takes at most fifteen.
    for (int n = 0; n < 20; ++n)
        add(n % 10);
    EXPECT_EQ(ProblemSheetExpressions(calc.History()).size(), 15);
}

} // namespace
