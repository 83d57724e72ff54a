// The hundred-cell drill's arithmetic without its window: drawing from a pool, the problem
// rows, the header numbers, the answers and the cell width of the width box.

#include "tools/drills/draw_from_pool.h"
#include "tools/drills/hundred_cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace {

using namespace drills;

// Hands out the given numbers in order and counts the draws; a draw past the end fails the test.
class Script {
public:
    // The deque hands out values front first and in the given order, and taking the front of a
    // deque is cheap.
    explicit Script(std::vector<double> values) : m_values(values.begin(), values.end()) {}

    std::function<double()> source()
    {
        // The lambda captures this, so the Script must outlive every call of the returned source.
        // The draw is counted before the empty check, so an over-draw still shows in draws().
        return [this] {
            ++m_draws;
            // An over-draw marks the test failed but carries on with 0.0, which the cases below
            // show takes the first code left.
            if (m_values.empty()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            const double value = m_values.front();
            m_values.pop_front();
            return value;
        };
    }
    int draws() const { return m_draws; }
    bool usedUp() const { return m_values.empty(); }

private:
    std::deque<double> m_values;
    int m_draws = 0;
};

// ---- DrawFromPool

TEST(DrawFromPoolTest, TakesTheCodeAtTheDrawnPositionAndCutsItOut)
{
    // This is just below one, so Int(r × left) + 1 stays on the last code left. 1.0 itself gets a
    // case of its own.
    const double nearlyOne = 0.9999999;
    struct Case {
        const char *name;
        QString pool;
        int width;
        std::vector<double> values;
        QStringList drawn;
    };
    // Each case gives exactly one value per code, because the loop checks usedUp afterwards. Trace
    // of "121234" at width 2: the codes are 12, 12 and 34; 0.4 × 3 = 1.2 gives position 2, the
    // second "12"; then 0.0 takes the other "12", then "34".
    const Case cases[] = {
        {"zero always takes the first", "123456789", 1, std::vector<double>(9, 0.0),
         QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"just under one always takes the last", "123456789", 1, std::vector<double>(9, nearlyOne),
         QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1"}},
        {"one, beyond the codes left, takes the last", "abc", 1, {1.0, 1.0, 1.0}, QStringList{"c", "b", "a"}},
        {"below zero takes the first", "abc", 1, {-0.5, -1.0, -2.0}, QStringList{"a", "b", "c"}},
        // 0.5 × 4 -> position 3; 0.5 × 3 -> 2; 0.9 × 2 -> 2; then the one left.
        {"position Int(r × left) + 1", "abcd", 1, {0.5, 0.5, 0.9, 0.0}, QStringList{"c", "b", "d", "a"}},
        {"two-character codes; an equal code elsewhere stays", "121234", 2, {0.4, 0.0, 0.0},
         QStringList{"12", "12", "34"}},
        {"a shorter rest is a code of its own", "12123", 2, {nearlyOne, 0.0, 0.0}, QStringList{"3", "12", "12"}},
    };
    // Each case gets a fresh Script, so leftover values of one case cannot leak into the next.
    for (const Case &c : cases) {
        Script script(c.values);
        EXPECT_EQ(DrawFromPool(c.pool, c.width, script.source()), c.drawn) << c.name;
        EXPECT_TRUE(script.usedUp()) << c.name; // one draw per code, no more
    }
}

// One Script serves all three calls, so draws() == 0 shows that none of them asked for a number.
TEST(DrawFromPoolTest, DrawsNothingFromAnEmptyPoolOrWithoutACodeWidth)
{
    Script script({});
    EXPECT_TRUE(DrawFromPool(QString(), 1, script.source()).isEmpty());
    EXPECT_TRUE(DrawFromPool(QStringLiteral("1234"), 0, script.source()).isEmpty());
    EXPECT_TRUE(DrawFromPool(QStringLiteral("1234"), -2, script.source()).isEmpty());
    EXPECT_EQ(script.draws(), 0);
}

TEST(DrawFromPoolTest, ANumberThatIsNoNumberStillEndsThePool)
{
    // Every draw is NaN, yet each code still comes out once, first left first, so the drawing ends
    // instead of looping.
    EXPECT_EQ(DrawFromPool(QStringLiteral("xyz"), 1, [] { return std::nan(""); }), (QStringList{"x", "y", "z"}));
}

// ---- problem rows and cell width

TEST(HundredCellTest, ProblemRowsFollowTheRowOptionAndTheOperation)
{
    struct Case {
        int rowsLeftOut;
        int addition;
        int subtraction;
        int multiplication;
    };
    // The pairs do not follow 9 − rowsLeftOut: 5 left out still gives 5 rows. Only subtraction
    // with 0 left out gives 10 rows, because of its extra tenth row.
    const Case cases[] = {{9, 1, 1, 1}, {8, 2, 2, 2}, {5, 5, 5, 5}, {0, 9, 10, 9}};
    for (const Case &c : cases) {
        EXPECT_EQ(ProblemRows(c.rowsLeftOut, PlusSign), c.addition) << c.rowsLeftOut;
        EXPECT_EQ(ProblemRows(c.rowsLeftOut, MinusSign), c.subtraction) << c.rowsLeftOut;
        EXPECT_EQ(ProblemRows(c.rowsLeftOut, TimesSign), c.multiplication) << c.rowsLeftOut;
    }
}

TEST(HundredCellTest, CellWidthAndHeaderSizeFollowTheWidthText)
{
    struct Case {
        QString text;
        int width;
        double fontSize;
    };
    // Only the three exact list texts change the size, to 15 mm/30 pt, 13 mm/25 pt and 10 mm/20
    // pt. The placeholder caption, a different spelling, an empty text and a text with a trailing
    // space all fall back to 13 mm/25 pt.
    const Case cases[] = {
        {QStringLiteral("広い"), 15, 30},   {QStringLiteral("普通"), 13, 25},  {QStringLiteral("狭い"), 10, 20},
        {QStringLiteral("マス目幅"), 13, 25}, {QStringLiteral("ひろい"), 13, 25}, {QString(), 13, 25},
        {QStringLiteral("広い "), 13, 25},
    };
    for (const Case &c : cases) {
        const CellSize size = CellSizeOf(c.text);
        EXPECT_EQ(size.width, c.width) << c.text.toStdString();
        EXPECT_EQ(size.headerFontSize, c.fontSize) << c.text.toStdString();
    }
}

// ---- header numbers and answers

HundredCellDrill OrderedDrill(const QString &sign)
{
    // The headers are set before the answers are computed, since ComputeAnswers works from the
    // header numbers.
    HundredCellDrill drill;
    drill.OperationSign = sign;
    drill.SetOrderedHeaders();
    drill.ComputeAnswers();
    return drill;
}

TEST(HundredCellTest, OrderedAnswersOfEveryCell)
{
    struct Case {
        QString sign;
        int rows;
        std::function<int(int c, int r)> answer;
    };
    // Column c and row r are zero-based, so their headers are c + 1 and r + 1. For subtraction the
    // minuend is r + 11, and 10 in the tenth row. For example, (0,0) gives 11 − 1 = 10 and (0,9)
    // gives 10 − 1 = 9.
    const Case cases[] = {
        {PlusSign, 9, [](int c, int r) { return c + r + 2; }},
        {TimesSign, 9, [](int c, int r) { return (c + 1) * (r + 1); }},
        {MinusSign, 10, [](int c, int r) { return r == 9 ? 9 - c : (r + 11) - (c + 1); }},
    };
    for (const Case &c : cases) {
        const HundredCellDrill drill = OrderedDrill(c.sign);
        for (int column = 0; column < 9; ++column)
            for (int row = 0; row < c.rows; ++row)
                EXPECT_EQ(drill.Answer(column, row), static_cast<float>(c.answer(column, row)))
                    << c.sign.toStdString() << " column " << column << " row " << row;
    }
}

TEST(HundredCellTest, EachCellKeepsItsOwnAnswer)
{
    const HundredCellDrill drill = OrderedDrill(PlusSign);
    // CellAnswers is laid out column by column with ten slots each, at index 10 × column + row. So
    // column 0, row 8 holds 1 + 9 = 10.
    EXPECT_EQ(drill.CellAnswers[10 * 0 + 8], 10.0f); // column number 1, row number 9
    EXPECT_EQ(drill.CellAnswers[10 * 1 + 0], 3.0f);  // column number 2, row number 1
    EXPECT_EQ(drill.CellAnswers[10 * 8 + 0], 10.0f); // column number 9, row number 1
}

TEST(HundredCellTest, AdditionAndMultiplicationLeaveTheTenthRowAlone)
{
    HundredCellDrill drill;
    // Filling with −1 makes any cell the computation leaves untouched stand apart from a computed
    // value.
    drill.CellAnswers.fill(-1);
    drill.OperationSign = TimesSign;
    drill.SetOrderedHeaders();
    drill.ComputeAnswers();
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(drill.Answer(c, 9), -1.0f) << c;
}

// With no operation sign set, every answer stays at the zero a new drill starts with.
TEST(HundredCellTest, NoSignComputesNothing)
{
    HundredCellDrill drill;
    drill.SetOrderedHeaders();
    drill.ComputeAnswers();
    EXPECT_TRUE(std::all_of(drill.CellAnswers.begin(), drill.CellAnswers.end(), [](float a) { return a == 0; }));
}

// Only the first nine of the HeaderSlots entries hold digits; slots 9 and 10 are expected to stay
// empty.
QStringList Digits(const std::array<QString, HeaderSlots> &headers)
{
    return QStringList(headers.begin(), headers.begin() + 9);
}

// Nine draws go to the columns, then nine to the rows. A 0.0 takes the first digit left; 0.99 × 8
// = 7.92 gives position 8 of "23456789", which is "9". So the column draws alternate, while the
// rows always take the last digit left.
TEST(HundredCellTest, RandomHeadersAreTwoIndependentOrdersOfOneToNine)
{
    // Columns: first, last, first, ... of what is left; rows: always the last.
    Script script({0.0, 0.99, 0.0, 0.99, 0.0, 0.99, 0.0, 0.99, 0.0, //
                   0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
    HundredCellDrill drill;
    drill.DrawRandomHeaders(script.source());
    EXPECT_TRUE(script.usedUp());
    EXPECT_EQ(Digits(drill.ColumnHeaders), (QStringList{"1", "9", "2", "8", "3", "7", "4", "6", "5"}));
    EXPECT_EQ(Digits(drill.RowHeaders), (QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    for (const auto *headers : {&drill.ColumnHeaders, &drill.RowHeaders}) {
        EXPECT_TRUE((*headers)[9].isEmpty());
        EXPECT_TRUE((*headers)[10].isEmpty());
    }
}

// The scripted values are arbitrary, so only properties are checked: both headers are orders of
// 1–9, they differ, the tenth row is 10 − column, and the first row is 10 + row header − column.
TEST(HundredCellTest, RandomSubtractionKeepsTheMinuendTenInTheTenthRow)
{
    HundredCellDrill drill;
    drill.OperationSign = MinusSign;
    Script script({0.5, 0.1, 0.7, 0.3, 0.9, 0.2, 0.6, 0.4, 0.8, //
                   0.99, 0.5, 0.0, 0.3, 0.6, 0.1, 0.9, 0.2, 0.7});
    drill.DrawRandomHeaders(script.source());
    drill.ComputeAnswers();
    const std::set<QString> digits{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const QStringList columns = Digits(drill.ColumnHeaders);
    const QStringList rows = Digits(drill.RowHeaders);
    EXPECT_EQ(std::set<QString>(columns.begin(), columns.end()), digits);
    EXPECT_EQ(std::set<QString>(rows.begin(), rows.end()), digits);
    EXPECT_NE(columns, rows);
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(drill.Answer(c, 9), 10 - columns[c].toFloat()) << c;
        EXPECT_EQ(drill.Answer(c, 0), 10 + rows[0].toFloat() - columns[c].toFloat()) << c;
    }
}

TEST(HundredCellTest, APrintSetsWidthSignHeadersAndAnswers)
{
    struct Case {
        HeaderOrder order;
        bool drawn;
    };
    // Random order draws 18 values, nine per header, while Ordered and None draw none. usedUp
    // checks that exact count either way.
    for (const Case c : {Case{HeaderOrder::Random, true}, Case{HeaderOrder::Ordered, false},
                         Case{HeaderOrder::None, false}}) {
        HundredCellSettings settings;
        settings.widthText = QStringLiteral("狭い");
        settings.headerOrder = c.order;
        settings.operationSign = PlusSign;
        HundredCellDrill drill;
        Script script(std::vector<double>(c.drawn ? 18 : 0, 0.99));
        drill.PrepareForPrint(settings, script.source());
        EXPECT_TRUE(script.usedUp());
        // The narrow width text gives 10 mm cells.
        EXPECT_EQ(drill.CellWidth, 10);
        EXPECT_EQ(drill.OperationSign, PlusSign);
        EXPECT_EQ(drill.ColumnHeaders[0], c.drawn ? QStringLiteral("9") : QStringLiteral("1"));
        // With 0.99 draws both headers start at 9, so 9 + 9 = 18. Without drawing they start at 1,
        // so 1 + 1 = 2; HeaderOrder::None still fills the drill's headers this way.
        EXPECT_EQ(drill.Answer(0, 0), c.drawn ? 18.0f : 2.0f);
    }
}

} // namespace
