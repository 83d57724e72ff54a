// The page frame, the problem lists, the answer strip and the answer list as drawn:
// positions in twips, font sizes and where a short answer list stops.
#include "worksheet/list_sheet.h"
#include "worksheet/sheet_texts.h"
#include "worksheet/worksheet_print.h"
#include "worksheet_fixtures.h"
#include "support/sheet_audit.h"

#include <QRectF>
#include <gtest/gtest.h>

namespace {

using gen::CountChoice;
using rt::DrawKind;
using rt::DrawRecord;
using namespace worksheet_test;

// The first point of a record. at() throws if the record has none.
QPointF At(const DrawRecord &record) { return record.points.at(0); }

DrawRecord TextOn(const rt::DrawingLog &log, const QString &text)
{
    const std::optional<DrawRecord> found = log.findText(text);
    // The exception ends the test as a failure, with the missing text in the message.
    if (!found)
        throw std::logic_error("not printed: " + text.toStdString());
    return *found;
}

void ExpectAt(const DrawRecord &record, double x, double y, double fontSize)
{
    // Places may differ by at most 0.01 twip, while the font size must match exactly.
    EXPECT_NEAR(At(record).x(), x, 0.01) << record.text.toStdString();
    EXPECT_NEAR(At(record).y(), y, 0.01) << record.text.toStdString();
    EXPECT_EQ(record.fontSize, fontSize) << record.text.toStdString();
}

TEST(PageFrame, WorkshopNameBandAndTitleWhereverTheSurfaceWasLeft)
{
    auto surface = A4Surface();
    surface->SetFillStyle(rt::FillSolid); // as another sheet may leave the printer
    // Thirteen ideographic blanks between the two words.
    const QString title = QStringLiteral("練習") + QString(13, QChar(0x3000)) + QStringLiteral("名前");

    worksheet::DrawPageFrame(*surface, title);

    const rt::DrawingLog &log = surface->log();
    // The workshop name carries two trailing blanks and sits at the top right in size 10. The
    // title is at (230, 230) in size 20.
    ExpectAt(TextOn(log, QStringLiteral("TAKIBI工房  ")), 9500, 100, 10);
    ExpectAt(TextOn(log, title), 230, 230, 20);
    const auto boxes = log.ofKind(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    const double width = surface->ScaleWidth();
    // Two outlines, the inner one inset 10 twips on every side: (width-200, 1200)-(200, 1300) and
    // (width-190, 1210)-(210, 1310).
    EXPECT_EQ(boxes[0].points, (std::vector<QPointF>{{width - 200, 1200}, {200, 1300}}));
    EXPECT_EQ(boxes[1].points, (std::vector<QPointF>{{width - 190, 1210}, {210, 1310}}));
    for (const DrawRecord &box : boxes) {
        EXPECT_EQ(box.width, 5);
        EXPECT_EQ(box.fillStyle, rt::FillTransparent) << "an outline, the title band stays white";
    }
    // The frame puts the draw width back to 3 and leaves the caller's fill style as it was, even
    // though the boxes are drawn transparent.
    EXPECT_EQ(surface->DrawWidth(), 3);
    EXPECT_EQ(surface->FillStyle(), rt::FillSolid);
}

// ---- problem lists

struct ListPlace {
    CountChoice count;
    // The problem number; numberX/Y is its label's place and problemX/Y the place of the problem
    // text "P<number>".
    int number;
    double numberX, numberY;
    double problemX, problemY;
    double problemSize;
};

class ProblemListPlaces : public ::testing::TestWithParam<ListPlace> {};

TEST_P(ProblemListPlaces, NumberAndProblemStandWhereTheColumnPutsThem)
{
    const ListPlace &p = GetParam();
    auto surface = A4Surface();
    // Thirty-six problems, so every place in every layout has a text to find.
    worksheet::DrawProblemList(*surface, worksheet::ListLayoutOf(p.count, PageWidth), Numbered(36).problems);

    ExpectAt(TextOn(surface->log(), worksheet::ProblemNumber(p.number)), p.numberX, p.numberY, 15);
    ExpectAt(TextOn(surface->log(), QStringLiteral("P%1").arg(p.number)), p.problemX, p.problemY, p.problemSize);
}

constexpr double Half = PageWidth / 2;
constexpr double Third = PageWidth / 3;

// First and last of each column.
INSTANTIATE_TEST_SUITE_P(
    FirstAndLastOfEachColumn, ProblemListPlaces,
    ::testing::Values(ListPlace{CountChoice::Twelve, 1, 500, 2000, 1100, 2000, 30},
                      ListPlace{CountChoice::Twelve, 12, 500, 15200, 1100, 15200, 30},
                      ListPlace{CountChoice::TwentyFour, 1, 500, 1700, 1100, 1700, 25},
                      ListPlace{CountChoice::TwentyFour, 23, 500, 13800, 1100, 13800, 25},
                      ListPlace{CountChoice::TwentyFour, 2, Half + 500, 1700, Half + 1100, 1700, 25},
                      ListPlace{CountChoice::TwentyFour, 24, Half + 500, 13800, Half + 1100, 13800, 25},
                      ListPlace{CountChoice::ThirtySix, 1, 500, 1700, 1100, 1600, 25},
                      ListPlace{CountChoice::ThirtySix, 34, 500, 13800, 1100, 13700, 25},
                      ListPlace{CountChoice::ThirtySix, 2, Third + 300, 1700, Third + 900, 1600, 25},
                      ListPlace{CountChoice::ThirtySix, 35, Third + 300, 13800, Third + 900, 13700, 25},
                      ListPlace{CountChoice::ThirtySix, 3, 2 * Third + 300, 1700, 2 * Third + 900, 1600, 25},
                      ListPlace{CountChoice::ThirtySix, 36, 2 * Third + 300, 13800, 2 * Third + 900, 13700, 25},
                      // the written-calculation count lists its twelve problems
                      ListPlace{CountChoice::Written, 12, 500, 15200, 1100, 15200, 30}));

TEST(ProblemList, ColumnsAreFilledOneAfterTheOtherAndMissingProblemsLeaveTheirNumber)
{
    auto surface = A4Surface();
    // Three problems on a layout for 24. Each place still prints its number and a problem text,
    // empty when missing, which gives 48 texts. The left column's twelve pairs come first, so
    // texts[24] is "(2)".
    worksheet::DrawProblemList(*surface, worksheet::ListLayoutOf(CountChoice::TwentyFour, PageWidth),
                               Numbered(3).problems);

    const std::vector<QString> texts = surface->log().texts();
    ASSERT_EQ(texts.size(), 48u);
    EXPECT_EQ(std::vector<QString>(texts.begin(), texts.begin() + 5),
              (std::vector<QString>{"(1)", "P1", "(3)", "P3", "(5)"}));
    EXPECT_EQ(texts[4 + 1], QString()) << "problem 5 is missing";
    EXPECT_EQ(texts[24], QStringLiteral("(2)"));
    EXPECT_EQ(texts[47], QString());
}

TEST(ProblemList, NoCountSelectedListsNothing)
{
    auto surface = A4Surface();
    // With no count, not even a number label is drawn.
    worksheet::DrawProblemList(*surface, worksheet::ListLayoutOf(CountChoice::None, PageWidth), Numbered(12).problems);
    EXPECT_TRUE(surface->log().records().empty());
}

// ---- answer strip

struct StripPlace {
    const char *name;
    // Layout under test: the count of entries it prints, its left edge and its place pitch.
    worksheet::StripLayout layout;
    int answer;
    double x, y;
};

void PrintTo(const StripPlace &p, std::ostream *out) { *out << p.name << " answer " << p.answer; }

class AnswerStripPlaces : public ::testing::TestWithParam<StripPlace> {};

TEST_P(AnswerStripPlaces, EntryStandsOnItsLine)
{
    const StripPlace &p = GetParam();
    auto surface = A4Surface();
    // With enough answers the strip draws exactly layout.answers entries and returns true.
    EXPECT_TRUE(worksheet::DrawAnswerStrip(*surface, p.layout, Numbered(36).answers));

    EXPECT_EQ(surface->log().texts().size(), static_cast<std::size_t>(p.layout.answers));
    // An answer "＝n" becomes the entry "(n)n ".
    ExpectAt(TextOn(surface->log(), QStringLiteral("(%1)%1 ").arg(p.answer)), p.x, p.y, 10);
}

const worksheet::StripLayout Strip12 = *worksheet::ListStripOf(CountChoice::Twelve);
const worksheet::StripLayout Strip24 = *worksheet::ListStripOf(CountChoice::TwentyFour);
const worksheet::StripLayout Strip36 = *worksheet::ListStripOf(CountChoice::ThirtySix);

// First and last answer of each line.
INSTANTIATE_TEST_SUITE_P(
    FirstAndLastOfEachLine, AnswerStripPlaces,
    ::testing::Values(StripPlace{"12", Strip12, 1, 200, 15880}, StripPlace{"12", Strip12, 6, 6200, 15880},
                      StripPlace{"12", Strip12, 7, 200, 16120}, StripPlace{"12", Strip12, 12, 6200, 16120},
                      StripPlace{"24", Strip24, 8, 8600, 14500}, StripPlace{"24", Strip24, 9, 200, 14800},
                      StripPlace{"24", Strip24, 17, 200, 15100}, StripPlace{"24", Strip24, 24, 8600, 15100},
                      StripPlace{"36", Strip36, 9, 9800, 14500}, StripPlace{"36", Strip36, 10, 200, 14800},
                      StripPlace{"36", Strip36, 28, 200, 15400}, StripPlace{"36", Strip36, 36, 9800, 15400},
                      StripPlace{"written", worksheet::WrittenSheetStrip, 1, 200, 15500},
                      StripPlace{"written", worksheet::WrittenSheetStrip, 9, 7640, 15500},
                      StripPlace{"written", worksheet::WrittenSheetStrip, 10, 200, 15800},
                      StripPlace{"written", worksheet::WrittenSheetStrip, 12, 2060, 15800}));

TEST(AnswerStrip, StopsBeforeTheFirstEmptyOrMissingAnswer)
{
    auto surface = A4Surface();
    // Seven answers for a twelve-entry strip: all seven print, and false reports that the strip
    // stopped early.
    EXPECT_FALSE(worksheet::DrawAnswerStrip(*surface, Strip12, Numbered(7).answers));
    EXPECT_EQ(surface->log().texts().back(), QStringLiteral("(7)7 "));
    EXPECT_EQ(surface->log().texts().size(), 7u);

    auto gap = A4Surface();
    // An empty second answer stops the strip after the first, even though a third follows.
    EXPECT_FALSE(worksheet::DrawAnswerStrip(*gap, Strip12, {QStringLiteral("＝1"), QString(), QStringLiteral("＝3")}));
    EXPECT_EQ(gap->log().texts(), std::vector<QString>{QStringLiteral("(1)1 ")});
}

TEST(AnswerTexts, OnlyALeadingEqualsSignIsDroppedAndTheStripTrimsBlanks)
{
    struct Case {
        QString row;
        std::optional<QString> printed;
        std::optional<QString> stripEntry;
    };
    // Only a leading ＝ is dropped, and inner blanks stay in the printed answer. The strip entry
    // trims blanks and adds one after. An empty row gives nullopt for both.
    const std::vector<Case> cases{
        {QStringLiteral("＝12"), QStringLiteral("12"), QStringLiteral("(1)12 ")},
        {QStringLiteral("＝ 12 "), QStringLiteral(" 12 "), QStringLiteral("(1)12 ")},
        {QStringLiteral("＝-5"), QStringLiteral("-5"), QStringLiteral("(1)-5 ")},
        {QStringLiteral("＝3…2"), QStringLiteral("3…2"), QStringLiteral("(1)3…2 ")},
        // fraction answers keep their first character
        {QStringLiteral(" 5/ 6"), QStringLiteral(" 5/ 6"), QStringLiteral("(1)5/ 6 ")},
        {QStringLiteral("（ 5/ 6）"), QStringLiteral("（ 5/ 6）"), QStringLiteral("(1)（ 5/ 6） ")},
        {QString(), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(worksheet::PrintedAnswer(c.row), c.printed) << c.row.toStdString();
        EXPECT_EQ(worksheet::AnswerStripEntry(1, c.row), c.stripEntry) << c.row.toStdString();
    }
}

// ---- a whole list sheet with its strip

struct TextBox {
    QString text;
    QRectF rect;
};

// Every text printed, as the box its line takes at its font size.
std::vector<TextBox> TextBoxes(rt::RecordingSurface &surface)
{
    std::vector<TextBox> boxes;
    for (const DrawRecord &record : surface.log().ofKind(DrawKind::Text)) {
        // The surface is set to each record's size so its width and height are measured as
        // printed. It is left at the last record's size.
        surface.SetFontSize(record.fontSize);
        boxes.push_back({record.text, QRectF(At(record), QSizeF(surface.TextWidth(record.text),
                                                                  surface.TextHeight(record.text)))});
    }
    return boxes;
}

TEST(ListSheet, NoTextStandsOverAnotherAndEveryTextStaysOnThePrintableArea)
{
    for (const CountChoice count : {CountChoice::Twelve, CountChoice::TwentyFour, CountChoice::ThirtySix}) {
        SCOPED_TRACE(static_cast<int>(count));
        auto surface = A4Surface();
        const ProblemSet set = Additions(36);
        worksheet::WorksheetContent content;
        content.PrintLayout = gen::LayoutProblemList;
        content.count = count;
        content.title = QStringLiteral("たし算の練習") + QString(8, QChar(0x3000)) + QStringLiteral("名前");
        content.problems = set.problems;
        content.answers = set.answers;
        content.answerStrip = true;

        worksheet::DrawWorksheetPage(*surface, PageWidth, content);

        const std::vector<TextBox> boxes = TextBoxes(*surface);
        // The printable area is taken as starting at (0, 0) and spanning ScaleWidth by
        // ScaleHeight.
        const QRectF printable(0, 0, surface->ScaleWidth(), surface->ScaleHeight());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(printable.contains(boxes[i].rect)) << boxes[i].text.toStdString();
            // Every pair is compared once, so two texts that touch anywhere fail with both names
            // shown.
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].rect.intersects(boxes[j].rect))
                    << boxes[i].text.toStdString() << " / " << boxes[j].text.toStdString();
        }
    }
}

TEST(ListSheet, TheTwelveProblemStripStandsBelowTheLastProblem)
{
    auto surface = A4Surface();
    worksheet::DrawProblemList(*surface, worksheet::ListLayoutOf(CountChoice::Twelve, PageWidth), Numbered(12).problems);
    worksheet::DrawAnswerStrip(*surface, Strip12, Numbered(12).answers);

    const std::vector<TextBox> boxes = TextBoxes(*surface);
    // Problem texts start with P. Strip entries contain ')' and end with a blank, while number
    // labels such as "(1)" end with ')' and are left out.
    double lowestProblem = 0, highestAnswer = surface->ScaleHeight();
    for (const TextBox &box : boxes) {
        if (box.text.startsWith(u'P'))
            lowestProblem = std::max(lowestProblem, box.rect.bottom());
        else if (box.text.contains(u')') && box.text.endsWith(u' '))
            highestAnswer = std::min(highestAnswer, box.rect.top());
    }
    EXPECT_LT(lowestProblem, highestAnswer);
}

// ---- answer list

TEST(AnswerList, TwelveAnswersEachAfterItsNumber)
{
    auto surface = A4Surface();
    EXPECT_TRUE(worksheet::DrawAnswerList(*surface, Numbered(36).answers));

    const rt::DrawingLog &log = surface->log();
    // Thirty-six answers are given, but the list prints twelve numbers and twelve answers.
    EXPECT_EQ(log.texts().size(), 24u) << "twelve answers whatever the count";
    // Number at 500 in size 15, answer at 1500 in size 30, rows 1200 apart down to 15200.
    ExpectAt(TextOn(log, QStringLiteral("(1)")), 500, 2000, 15);
    ExpectAt(TextOn(log, QStringLiteral("1")), 1500, 2000, 30);
    ExpectAt(TextOn(log, QStringLiteral("(12)")), 500, 15200, 15);
    ExpectAt(TextOn(log, QStringLiteral("12")), 1500, 15200, 30);
}

TEST(AnswerList, ATenAnswerSetPrintsTheEleventhNumberAndStops)
{
    auto surface = A4Surface();
    QStringList answers = Numbered(9).answers;
    answers << QStringLiteral(" 5/ 6");

    // Ten answers: the list prints ten pairs and then the eleventh number, and returns false. That
    // gives 21 texts.
    EXPECT_FALSE(worksheet::DrawAnswerList(*surface, answers));

    const std::vector<QString> texts = surface->log().texts();
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_EQ(texts[19], QStringLiteral(" 5/ 6")) << "a fraction answer prints whole";
    EXPECT_EQ(texts[20], QStringLiteral("(11)"));
}

// ---- long answers

// Decimal quotients ("(2)0.0795454545454545", about 104 points at a 60-point pitch) and large
// written-calculation answers ("(10)251600") no longer fit their places: the strip takes a
// smaller size and fewer places a line, every entry whole, none overlapping, all on the page.
TEST(AnswerStrip, LongAnswersAreReflowedWholeInsideThePage)
{
    struct Case {
        const char *name;
        worksheet::StripLayout layout;
        QString answer;
    };
    for (const Case &c : {Case{"36 decimal quotients", *worksheet::ListStripOf(CountChoice::ThirtySix),
                               QStringLiteral("＝0.0795454545454545")},
                          Case{"24 decimal quotients", *worksheet::ListStripOf(CountChoice::TwentyFour),
                               QStringLiteral("＝0.0795454545454545")},
                          Case{"12 decimal quotients", *worksheet::ListStripOf(CountChoice::Twelve),
                               QStringLiteral("＝0.0795454545454545")},
                          Case{"written, large numbers", worksheet::WrittenSheetStrip, QStringLiteral("＝251600")}}) {
        SCOPED_TRACE(c.name);
        auto surface = A4Surface();
        const rt::DrawingLog &log = surface->log();
        // The same answer repeated as many times as the layout has entries.
        EXPECT_TRUE(worksheet::DrawAnswerStrip(*surface, c.layout, QStringList(c.layout.answers, c.answer)));
        ASSERT_EQ(log.texts().size(), static_cast<size_t>(c.layout.answers));
        // The printable size is converted from twips, 1440 to the inch, into Dpi units for
        // PageFaults.
        const QSizeF page(PrintableWidth / 1440 * Dpi, PrintableHeight / 1440 * Dpi);
        EXPECT_EQ(testsupport::PageFaults(*surface, log, page), std::vector<QString>{});
        // Every check reads the first record's size as the strip's size, kept between 6 and
        // StripFontSize.
        EXPECT_GE(log.records().front().fontSize, 6);
        EXPECT_LE(log.records().front().fontSize, worksheet::StripFontSize);
        // The second entry has moved off the layout's usual place left + xPitch, so each place is
        // wider than the layout's pitch.
        EXPECT_NE(log.records()[1].points[0].x(), c.layout.left + c.layout.xPitch) << "the places are wider";
    }
}

} // namespace
