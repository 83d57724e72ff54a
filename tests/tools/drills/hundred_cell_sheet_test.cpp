// The hundred-cell drill sheet on a recording surface in millimetres: the cell widths, the
// grid and its double lines, the header numbers, the answer table and the sheet without
// numbers.

#include "tools/drills/hundred_cell_sheet.h"

#include "common/drawing/recording_surface.h"
#include "common/drawing/scale.h"

#include "support/sheet_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace drills;
using rt::DrawKind;
using rt::DrawRecord;

// Headers filters texts by this exact string, so it must match the title handed to the settings.
const QString Title = QStringLiteral("ひきざん　　　　なまえ");

// A printable A4 portrait page in millimetres, with its lines and texts at hand.
struct SheetSurface : testsupport::PortraitMillimetrePage {
    // The filters keep drawing order, and the tests rely on it through front() and index
    // positions.
    std::vector<DrawRecord> lines() const { return log().ofKind(DrawKind::Line); }
    std::vector<DrawRecord> texts() const { return log().ofKind(DrawKind::Text); }
};

struct Sheet {
    // The defaults give the 13 mm fallback width, multiplication, ordered headers, no answer table
    // and the full grid.
    QString widthText = UnchosenCells;
    int rowsLeftOut = 0;
    QString sign = TimesSign;
    HeaderOrder order = HeaderOrder::Ordered;
    bool answers = false;

    // Drawn as a print draws it: the drill prepared, header numbers in order.
    void drawOn(SheetSurface &surface) const
    {
        HundredCellSheetInput input;
        // The fields go in this order: title, width text, header order, sign, and whether to print
        // answers.
        input.settings = {Title, widthText, order, sign, answers};
        input.drill.RowsLeftOut = rowsLeftOut;
        // A source that always gives 0.0 takes the first digit left each time, so even Random
        // order would come out ordered here.
        input.drill.PrepareForPrint(input.settings, [] { return 0.0; });
        DrawHundredCellSheet(surface, input);
    }
};

// A line counts as vertical when both ends share x; a zero-length line would count as vertical
// too.
bool Vertical(const DrawRecord &line) { return line.points[0].x() == line.points[1].x(); }

std::vector<DrawRecord> Verticals(const SheetSurface &surface)
{
    std::vector<DrawRecord> result;
    for (const DrawRecord &line : surface.lines())
        if (Vertical(line))
            result.push_back(line);
    return result;
}

std::vector<DrawRecord> Horizontals(const SheetSurface &surface)
{
    std::vector<DrawRecord> result;
    for (const DrawRecord &line : surface.lines())
        if (!Vertical(line))
            result.push_back(line);
    return result;
}

// Only the first point's coordinate is compared, within 1e-6, because the positions come from sums
// of doubles.
long CountAt(const std::vector<DrawRecord> &lines, double position, bool vertical)
{
    return std::count_if(lines.begin(), lines.end(), [&](const DrawRecord &line) {
        return std::abs((vertical ? line.points[0].x() : line.points[0].y()) - position) < 1e-6;
    });
}

// Every text but the title.
std::vector<DrawRecord> Headers(const SheetSurface &surface)
{
    std::vector<DrawRecord> result;
    for (const DrawRecord &text : surface.texts())
        if (text.text != Title)
            result.push_back(text);
    return result;
}

// The texts of the answer table, rows of nine, by their places.
std::vector<QStringList> AnswerRows(const SheetSurface &surface)
{
    // The answer table starts at y 205 mm with 5 mm rows, and its columns start at x 10 mm, 6 mm
    // apart. For example, a text at (22, 215) lands in row 2, column 2. Each new row is padded to
    // nine empty strings, so a missing answer shows up as empty.
    std::vector<QStringList> rows;
    for (const DrawRecord &text : surface.texts()) {
        const QPointF at = text.points[0];
        // Texts above 205 mm are the title and the grid headers.
        if (at.y() < 205)
            continue;
        const auto row = static_cast<std::size_t>(std::lround((at.y() - 205) / 5));
        const auto column = static_cast<int>(std::lround((at.x() - 10) / 6));
        if (rows.size() <= row)
            rows.resize(row + 1, QStringList(9, QString()));
        rows[row][column] = text.text;
        EXPECT_EQ(text.fontSize, 10);
    }
    return rows;
}

TEST(HundredCellSheetTest, TheWidthTextSetsCellsHeaderSizeAndTitleBox)
{
    struct Case {
        QString text;
        double right;
        double bottomNine;
        double bottomTen;
        double fontSize;
    };
    // The right edge is 10 + 10 × width: 160, 140 and 110. The bottom is 25 + (rows + 1) × width;
    // for wide cells that is 25 + 10 × 15 = 175 with nine rows and 25 + 11 × 15 = 190 with ten.
    const Case cases[] = {
        {QStringLiteral("広い"), 160, 175, 190, 30},
        {QStringLiteral("普通"), 140, 155, 168, 25},
        {QStringLiteral("狭い"), 110, 125, 135, 20},
        {QStringLiteral("マス目幅"), 140, 155, 168, 25},
        {QStringLiteral("とても広い"), 140, 155, 168, 25},
    };
    for (const Case &c : cases) {
        for (const QString &sign : {TimesSign, MinusSign}) {
            SheetSurface surface;
            Sheet{c.text, 0, sign}.drawOn(surface);
            const std::string name = c.text.toStdString() + " " + sign.toStdString();
            // The eleven grid verticals are drawn first, so index 10 is the right edge and the
            // double line comes after them.
            const DrawRecord corner = Verticals(surface).front();
            const DrawRecord lastColumn = Verticals(surface)[10];
            EXPECT_EQ(corner.points[0], QPointF(10, 25)) << name;
            EXPECT_EQ(lastColumn.points[0].x(), c.right) << name;
            EXPECT_EQ(corner.points[1].y(), sign == MinusSign ? c.bottomTen : c.bottomNine) << name;
            EXPECT_EQ(Horizontals(surface).front().points[1].x(), c.right) << name;

            const auto boxes = surface.log().ofKind(DrawKind::Box);
            ASSERT_EQ(boxes.size(), 1u) << name;
            // The only box is the title box, from (10,5) to the grid's right edge at height 20.
            EXPECT_EQ(boxes[0].points, (std::vector<QPointF>{{10, 5}, {c.right, 20}})) << name;

            const auto signText = surface.log().findText(sign);
            ASSERT_TRUE(signText) << name;
            EXPECT_EQ(signText->fontSize, c.fontSize) << name;
            // The sign sits a sixth of a cell in from the left and a seventh down, with the cell
            // width recovered as (right − 10)/10. For wide cells: 15/6 = 2.5 and 15/7 ≈ 2.14.
            EXPECT_NEAR(signText->points[0].x(), 10 + (c.right - 10) / 10 / 6, 1e-5) << name;
            EXPECT_NEAR(signText->points[0].y(), 25 + (c.right - 10) / 10 / 7, 1e-5) << name;
        }
    }
}

TEST(HundredCellSheetTest, TitleStandsInFifteenPointsInsideItsBox)
{
    SheetSurface surface;
    Sheet{}.drawOn(surface);
    const auto title = surface.log().findText(Title);
    ASSERT_TRUE(title);
    // The title stands 3 mm right of and 2 mm below the box corner (10,5).
    EXPECT_EQ(title->points[0], QPointF(13, 7));
    EXPECT_EQ(title->fontSize, 15);
    // The title is the first text drawn.
    EXPECT_EQ(surface.texts().front().text, Title);
}

// A long title (21 characters crossed the box's right side, 37 ran off the page) is printed
// smaller and ends inside its box at every cell width.
TEST(HundredCellSheetTest, ALongTitleEndsInsideItsBoxAtEveryWidth)
{
    // The text is repeated and cut to 37 characters, so both the 21- and 37-character titles are
    // prefixes of one string.
    const QString longTitle = QStringLiteral("九九のひゃくますけいさんにちょうせんしよう").repeated(2).left(37);
    for (const QString &width : {WideCells, NormalCells, NarrowCells}) {
        for (const int length : {21, 37}) {
            SCOPED_TRACE(width.toStdString() + " " + std::to_string(length));
            SheetSurface surface;
            HundredCellSheetInput input;
            input.settings = {longTitle.left(length), width, HeaderOrder::Ordered, TimesSign, false};
            input.drill.PrepareForPrint(input.settings, [] { return 0.0; });
            DrawHundredCellSheet(surface, input);
            const auto title = surface.log().findText(longTitle.left(length));
            ASSERT_TRUE(title);
            EXPECT_EQ(title->points[0], QPointF(13, 7));
            EXPECT_GE(title->fontSize, 6);
            // The surface is set to the title's size so that TextWidth and TextHeight measure it
            // as printed.
            surface.SetFontSize(title->fontSize);
            const double boxRight = 10 + 10 * CellSizeOf(width).width;
            // The box's right edge comes from CellSizeOf for each width, and the title must end
            // strictly before it; its height must stay above the box's bottom at 20.
            EXPECT_LT(13 + surface.TextWidth(title->text), boxRight);
            EXPECT_LE(7 + surface.TextHeight(title->text), 20);
        }
    }
}

TEST(HundredCellSheetTest, HeaderColumnAndRowAreSetOffByOneExtraLineEach)
{
    struct Case {
        int rowsLeftOut;
        QString sign;
        QString widthText;
        int w;
        int problemRows;
    };
    const Case cases[] = {
        {9, PlusSign, QStringLiteral("普通"), 13, 1},
        {9, MinusSign, QStringLiteral("狭い"), 10, 1},
        {0, MinusSign, QStringLiteral("広い"), 15, 10},
        {0, TimesSign, QStringLiteral("普通"), 13, 9},
    };
    for (const Case &c : cases) {
        SheetSurface surface;
        Sheet{c.widthText, c.rowsLeftOut, c.sign}.drawOn(surface);
        const auto verticals = Verticals(surface);
        const auto horizontals = Horizontals(surface);
        const double bottom = 25 + (c.problemRows + 1) * c.w;
        const double right = 10 + 10 * c.w;
        // There are 11 grid verticals plus one double line, and problemRows + 2 grid horizontals
        // plus one double line.
        EXPECT_EQ(verticals.size(), 12u) << c.problemRows;
        EXPECT_EQ(horizontals.size(), static_cast<std::size_t>(c.problemRows + 3)) << c.problemRows;
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(CountAt(verticals, 10 + k * c.w, true), 1) << k;
        for (int k = 0; k <= c.problemRows + 1; ++k)
            EXPECT_EQ(CountAt(horizontals, 25 + k * c.w, false), 1) << k;
        // The double lines lie 1 mm inside the header column and the header row, at 9 + w and 24 +
        // w.
        EXPECT_EQ(CountAt(verticals, 9 + c.w, true), 1);
        EXPECT_EQ(CountAt(horizontals, 24 + c.w, false), 1);
        for (const DrawRecord &line : verticals) {
            EXPECT_EQ(line.points[0].y(), 25);
            EXPECT_EQ(line.points[1].y(), bottom);
        }
        for (const DrawRecord &line : horizontals) {
            EXPECT_EQ(line.points[0].x(), 10);
            EXPECT_EQ(line.points[1].x(), right);
        }
        for (const DrawRecord &line : surface.lines())
            EXPECT_EQ(line.color, QColor(Qt::black));
    }
}

// A minuend stands from the grid's left edge at 10 mm, or a little left of it where its ink would
// come close to the header column's double line; never so far that it leaves its blank.
void ExpectMinuendPlace(const DrawRecord &text)
{
    // A minuend may move left of the edge, but by less than half a millimetre.
    EXPECT_LE(text.points[0].x(), 10) << text.text.toStdString();
    EXPECT_GT(text.points[0].x(), 9.5) << text.text.toStdString();
}

TEST(HundredCellSheetTest, OrderedSubtractionShowsTheMinuendsDownTheSideAndEveryAnswer)
{
    SheetSurface surface;
    Sheet{QStringLiteral("普通"), 0, MinusSign, HeaderOrder::Ordered, true}.drawOn(surface);
    const double w = 13;
    QStringList side;
    QStringList top;
    for (const DrawRecord &text : Headers(surface)) {
        // Texts from 205 mm down belong to the answer table, not the headers.
        if (text.points[0].y() >= 205)
            continue;
        // Texts in the first cell row are the sign and the column numbers; the texts below it are
        // the minuends down the side.
        if (text.points[0].y() < 25 + w) {
            EXPECT_EQ(text.fontSize, 25) << text.text.toStdString();
            top << text.text;
        } else {
            side << text.text;
        }
        if (text.points[0].y() > 25 + w)
            ExpectMinuendPlace(text);
    }
    EXPECT_EQ(top, (QStringList{MinusSign, "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // The minuends carry a leading space, and the tenth row's minuend 10 comes after 11 to 19.
    EXPECT_EQ(side, (QStringList{" 11", " 12", " 13", " 14", " 15", " 16", " 17", " 18", " 19", " 10"}));
    const auto tenth = surface.log().findText(QStringLiteral(" 10"));
    ASSERT_TRUE(tenth);
    // With w = 13: 25 + 130 + 13/7.
    EXPECT_NEAR(tenth->points[0].y(), 25 + 10 * w + w / 7, 1e-5);

    const std::vector<QStringList> rows = AnswerRows(surface);
    ASSERT_EQ(rows.size(), 10u);
    // The first answer row is 11 − column number and the last is 10 − column number.
    EXPECT_EQ(rows.front(), (QStringList{" 10", " 9", " 8", " 7", " 6", " 5", " 4", " 3", " 2"}));
    EXPECT_EQ(rows.back(), (QStringList{" 9", " 8", " 7", " 6", " 5", " 4", " 3", " 2", " 1"}));
}

// The minuends " 11" ... " 19" and " 10" end before the header column's double line at every
// width, each at the largest size that does so, and keep their places (" 14", whose "4" would
// come close to the double line, a fraction of a millimetre left of it).
TEST(HundredCellSheetTest, MinuendsStayInsideTheHeaderColumnAtEveryWidth)
{
    const struct {
        QString widthText;
        double w;
        double headerSize;
    } cases[] = {{QStringLiteral("狭い"), 10, 20}, {QStringLiteral("普通"), 13, 25}, {QStringLiteral("広い"), 15, 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widthText.toStdString());
        SheetSurface surface;
        Sheet{c.widthText, 0, MinusSign, HeaderOrder::Ordered, false}.drawOn(surface);
        int minuends = 0;
        for (const DrawRecord &text : Headers(surface)) {
            if (text.points[0].y() < 25 + c.w)
                continue;
            ++minuends;
            ExpectMinuendPlace(text);
            EXPECT_LE(text.fontSize, c.headerSize);
            surface.SetFontSize(text.fontSize);
            // A minuend must end no further right than 9 + w, the header column's double line.
            EXPECT_LE(10 + surface.TextWidth(text.text), 10 - 1 + c.w) << text.text.toStdString();
            surface.SetFontSize(text.fontSize + 0.25);
            // A quarter point larger must cross that line, so the size used is within a quarter
            // point of the largest that fits.
            EXPECT_GT(10 + surface.TextWidth(text.text), 10 - 1 + c.w) << "not smaller than it must be";
        }
        // There are ten minuends, one for each subtraction row.
        EXPECT_EQ(minuends, 10);
    }
}

TEST(HundredCellSheetTest, RowNumbersOfAdditionStandInTheHeaderColumn)
{
    SheetSurface surface;
    // With narrow 10 mm cells and 8 rows left out, addition has 2 problem rows.
    Sheet{QStringLiteral("狭い"), 8, PlusSign}.drawOn(surface);
    // The row numbers come after the sign and the nine column numbers.
    const std::vector<DrawRecord> headers = Headers(surface);
    // The headers come as the sign at index 0, columns at 1 to 9 and rows at 10 and 11.
    ASSERT_EQ(headers.size(), 12u); // sign, nine columns, two rows
    EXPECT_EQ(headers[10].text, QStringLiteral("1"));
    // A row number is placed like the sign, w/6 in and w/7 down, but one cell lower: 25 + 10 +
    // 10/7.
    EXPECT_NEAR(headers[10].points[0].x(), 10 + 10.0 / 6, 1e-5);
    EXPECT_NEAR(headers[10].points[0].y(), 25 + 10 + 10.0 / 7, 1e-5);
    EXPECT_EQ(headers[11].text, QStringLiteral("2"));
    EXPECT_NEAR(headers[11].points[0].y(), 25 + 20 + 10.0 / 7, 1e-5);
    EXPECT_NEAR(headers[9].points[0].x(), 10 + 9 * 10 + 10.0 / 6, 1e-5); // column number 9
}

TEST(HundredCellSheetTest, FiveRowsInTheGridAndEveryComputedRowInTheTable)
{
    struct Case {
        QString sign;
        std::size_t answerRows;
    };
    for (const Case &c : {Case{PlusSign, 9}, Case{TimesSign, 9}, Case{MinusSign, 10}}) {
        SheetSurface surface;
        // With 5 rows left out the grid has 5 problem rows, bottom at 25 + 6 × 13 = 103, yet the
        // answer table still lists every computed row.
        Sheet{UnchosenCells, 5, c.sign, HeaderOrder::Ordered, true}.drawOn(surface);
        EXPECT_EQ(Horizontals(surface).size(), 5u + 3u) << c.sign.toStdString();
        EXPECT_EQ(Verticals(surface).front().points[1].y(), 25 + 6 * 13) << c.sign.toStdString();
        const std::vector<QStringList> rows = AnswerRows(surface);
        ASSERT_EQ(rows.size(), c.answerRows) << c.sign.toStdString();
        for (const QStringList &row : rows)
            EXPECT_FALSE(row.contains(QString())) << c.sign.toStdString();
        if (c.sign == TimesSign) {
            // The last cell of multiplication is 9 × 9, printed with a leading space like the
            // other answers.
            EXPECT_EQ(rows[8][8], QStringLiteral(" 81"));
        }
    }
}

TEST(HundredCellSheetTest, NoNumbersLeavesTitleBoxAndEmptyGridOnly)
{
    for (const QString &sign : {PlusSign, MinusSign, TimesSign}) {
        SheetSurface surface;
        Sheet{QStringLiteral("広い"), 0, sign, HeaderOrder::None, true}.drawOn(surface);
        // With no numbers, even with answers ticked, the only text is the title: no sign, no
        // headers and no table.
        EXPECT_EQ(surface.log().texts(), std::vector<QString>{Title}) << sign.toStdString();
        EXPECT_EQ(surface.log().ofKind(DrawKind::Box).size(), 1u);
        const std::size_t rows = sign == MinusSign ? 10 : 9;
        EXPECT_EQ(surface.lines().size(), 12u + rows + 3u) << sign.toStdString();
        // The records are one text, one box, 12 verticals and rows + 3 horizontals. For
        // subtraction that is 1 + 1 + 12 + 13 = 27.
        EXPECT_EQ(surface.log().records().size(), 1u + 1u + 12u + rows + 3u) << sign.toStdString();
    }
}

} // namespace
